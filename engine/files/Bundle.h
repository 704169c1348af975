#pragma once

#include "engine/String.h"

#include <vector>

class IBufferReader;
class IBufferWriter;

// The ordered key/value store that every save file of the system is: numbers
// (integers, or floats kept as their IEEE-754 bits), byte arrays and strings,
// written whole in the ".bbf" format and read back merged into the entries
// already held.
//
// Entries keep the order in which their keys were first seen (by a setter, a
// getter of a missing key, or a read) and are never removed. A getter of a
// missing key adds the key with the default, so the next save writes it.
// Getters do not check the entry's type: a number read as a string is the
// empty text, a string read as a number 0.
class Bundle {
 public:
  // Entry types, as stored in the file.
  enum eType {
    eTypeNumber = 0,
    eTypeArray = 1,
    eTypeString = 2,
  };
  // Counts and lengths are stored as signed 16-bit numbers.
  static const int kMaxEntries = 0x7FFF;

  struct BundleData {
    BundleData();
    ~BundleData();
    BundleData(const BundleData&) = delete;
    BundleData& operator=(const BundleData&) = delete;

    int type;
    int value;             // the number, or the float's bits
    unsigned char* array;  // owned; none until an array is set
    int arraySize;
    String stringValue;
    String key;
  };

  Bundle();
  virtual ~Bundle();

  Bundle(const Bundle&) = delete;
  Bundle& operator=(const Bundle&) = delete;

  virtual int getS32(const String& key, int defaultValue);
  virtual float getFloat(const String& key, float defaultValue);
  // The stored bytes, or none for a missing key (which is then added as an
  // empty array). *size, when asked for, receives how many bytes are stored
  // there: callers must copy no more than that.
  virtual unsigned char* getArray(const String& key, int* size = nullptr);
  virtual String getString(const String& key, const String& defaultValue);
  virtual void setS32(const String& key, int value);
  virtual void setFloat(const String& key, float value);
  // Keeps a copy of size bytes of data (a negative size or no data store an
  // empty array).
  virtual void setArray(const String& key, const void* data, int size);
  virtual void setString(const String& key, const String& value);
  // Writes every entry in order; a Bundle of more than kMaxEntries entries
  // writes only the first kMaxEntries, so the file stays readable.
  virtual void serialize(IBufferWriter* writer);
  // Merges the entries of a ".bbf" file. A damaged file (short, or with a
  // length that does not fit) stops the read at the damage: the entries read
  // whole until then are kept, nothing of the damaged one is.
  virtual void deserialize(IBufferReader* reader);

  // The entry of the key, or a new empty entry appended at the end (its key
  // not yet filled in) with *created set to true.
  BundleData* getData(const String& key, bool* created);

  int getEntryCount() const { return static_cast<int>(m_entries.size()); }
  // The entry at a position in the Bundle's order, or none.
  const BundleData* getEntry(int index) const;

 private:
  BundleData* findOrAdd(const String& key);
  // The entry a getter reads: a missing key is added with the getter's type
  // (*created says so), and the getter then stores its default there.
  BundleData* findForGet(const String& key, int type, bool* created);

  std::vector<BundleData*> m_entries;
};
