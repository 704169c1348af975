/*
 * Keeps values in a list of keyed entries and moves them to and from a buffer. The keyed getters
 * and setters reach an entry through getData, which searches the list and appends a blank entry
 * when the key is missing; findForGet and findOrAdd wrap it and fill in the key. serialize writes
 * a count and then each entry's key, type and value. deserialize reads the same sequence and
 * passes each value to the matching setter, so the two must change together.
 */
#include "engine/files/Bundle.h"

#include "engine/files/DataInputStream.h"
#include "engine/files/DataOutputStream.h"

#include <cstring>
#include <new>

namespace {

// Copies the four bytes as they are instead of converting the number: 1.0f becomes 0x3F800000, and
// bitsFloat turns that back into exactly 1.0f.
int floatBits(float value) {
  int bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

float bitsFloat(int bits) {
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

}  // namespace

Bundle::BundleData::BundleData() : type(0), value(0), array(nullptr), arraySize(0) {}

Bundle::BundleData::~BundleData() { delete[] array; }

Bundle::Bundle() {}

Bundle::~Bundle() {
  for (BundleData* entry : m_entries) delete entry;
}

Bundle::BundleData* Bundle::getData(const String& key, bool* created) {
  if (created != nullptr) *created = false;
  for (BundleData* entry : m_entries) {
    if (entry->key == key) return entry;
  }
  // The key is left blank here. The caller must fill it in at once, or the next search for it
  // would miss this entry and append another.
  BundleData* entry = new (std::nothrow) BundleData();
  if (entry == nullptr) return nullptr;
  m_entries.push_back(entry);
  if (created != nullptr) *created = true;
  return entry;
}

Bundle::BundleData* Bundle::findOrAdd(const String& key) {
  bool created = false;
  BundleData* entry = getData(key, &created);
  if (entry != nullptr) entry->key = key;
  return entry;
}

Bundle::BundleData* Bundle::findForGet(const String& key, int type, bool* created) {
  BundleData* entry = getData(key, created);
  // An entry already present keeps its own type, even when a getter of another type asks for it.
  if (entry != nullptr && *created) {
    entry->key = key;
    entry->type = type;
  }
  return entry;
}

const Bundle::BundleData* Bundle::getEntry(int index) const {
  if (index < 0 || index >= getEntryCount()) return nullptr;
  return m_entries[static_cast<std::size_t>(index)];
}

int Bundle::getS32(const String& key, int defaultValue) {
  bool created = false;
  BundleData* entry = findForGet(key, eTypeNumber, &created);
  if (entry == nullptr) return defaultValue;
  if (created) entry->value = defaultValue;
  return entry->value;
}

float Bundle::getFloat(const String& key, float defaultValue) {
  bool created = false;
  BundleData* entry = findForGet(key, eTypeNumber, &created);
  if (entry == nullptr) return defaultValue;
  if (created) {
    entry->value = floatBits(defaultValue);
    return defaultValue;
  }
  return bitsFloat(entry->value);
}

unsigned char* Bundle::getArray(const String& key, int* size) {
  if (size != nullptr) *size = 0;
  bool created = false;
  BundleData* entry = findForGet(key, eTypeArray, &created);
  if (entry == nullptr) return nullptr;
  if (size != nullptr && entry->array != nullptr) *size = entry->arraySize;
  return entry->array;
}

String Bundle::getString(const String& key, const String& defaultValue) {
  bool created = false;
  BundleData* entry = findForGet(key, eTypeString, &created);
  if (entry == nullptr) return defaultValue;
  if (created) entry->stringValue = defaultValue;
  return entry->stringValue;
}

void Bundle::setS32(const String& key, int value) {
  BundleData* entry = findOrAdd(key);
  if (entry == nullptr) return;
  entry->type = eTypeNumber;
  entry->value = value;
}

// Floats share the number type with integers, so nothing stored tells the two apart; a key set
// here has to be read with getFloat.
void Bundle::setFloat(const String& key, float value) { setS32(key, floatBits(value)); }

void Bundle::setArray(const String& key, const void* data, int size) {
  BundleData* entry = findOrAdd(key);
  if (entry == nullptr) return;
  if (data == nullptr || size < 0) size = 0;
  // The copy is made before the old array goes: data may point into it.
  unsigned char* copy = new (std::nothrow) unsigned char[size];
  if (copy != nullptr && size > 0) std::memcpy(copy, data, static_cast<std::size_t>(size));
  delete[] entry->array;
  entry->type = eTypeArray;
  entry->array = copy;
  // When the allocation fails the entry holds no array and length 0, so pointer and length still
  // agree.
  entry->arraySize = copy != nullptr ? size : 0;
}

void Bundle::setString(const String& key, const String& value) {
  BundleData* entry = findOrAdd(key);
  if (entry == nullptr) return;
  entry->type = eTypeString;
  entry->stringValue = value;
}

void Bundle::serialize(IBufferWriter* writer) {
  if (writer == nullptr) return;
  DataOutputStream out(writer);
  // The cap keeps the count inside a signed 16-bit field: 32768 would read back as -32768, and the
  // loop in deserialize would then take no entry at all.
  const int count = getEntryCount() < kMaxEntries ? getEntryCount() : kMaxEntries;
  out.writeS16(static_cast<short>(count));
  for (int i = 0; i < count; ++i) {
    const BundleData* entry = m_entries[static_cast<std::size_t>(i)];
    out.writeString(entry->key);
    out.writeS32(entry->type);
    if (entry->type == eTypeArray) {
      out.writeFile(entry->array, entry->arraySize);
    } else if (entry->type == eTypeString) {
      out.writeString(entry->stringValue);
    } else {
      out.writeS32(entry->value);
    }
  }
}

void Bundle::deserialize(IBufferReader* reader) {
  if (reader == nullptr) return;
  DataInputStream in(reader);
  const int count = in.readS16();
  for (int i = 0; i < count && !in.hasFailed(); ++i) {
    const String key = in.readString();
    const int type = in.readS32();
    if (in.hasFailed()) return;
    if (type == eTypeArray) {
      int size = 0;
      unsigned char* data = in.readFile(&size);
      // setArray keeps its own copy, so the buffer from readFile is freed here whether the read
      // succeeded or not.
      if (!in.hasFailed()) setArray(key, data, size);
      delete[] data;
    } else if (type == eTypeString) {
      const String value = in.readString();
      if (!in.hasFailed()) setString(key, value);
    } else {
      // Type 0, and any code not known, is a four-byte number.
      const int value = in.readS32();
      if (!in.hasFailed()) setS32(key, value);
    }
  }
}
