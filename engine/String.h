#pragma once

#include <cstdint>

// The engine's one text type: file and resource names, save keys, the texts
// of the text table, player names, messages to the host. It holds bytes
// (UTF-8 text) and is passed by value everywhere, so copies are cheap: a copy
// or a suffix substring shares the character buffer and counts its holders,
// and a write copies the buffer first while someone else still holds it.
//
// Buffers are over-allocated (at least 301 bytes, about twice the text) so
// that repeated appends to an unshared String mostly write in place.
//
// A String without a buffer (all fields zero) reads as the empty text
// everywhere. Numbers are always written with "%d", unsigned types included,
// so an unsigned int of 2^31 or more reads as a negative number; callers and
// stored files rely on that.
//
// Used on the engine thread only: the holder count is a plain integer.
class String {
 public:
  String();
  String(const char* text);  // null gives the empty String without a buffer
  String(const String& other);
  // lenA bytes of a followed by lenB bytes of b; a null pointer is an empty range.
  String(const char* a, int lenA, const char* b, int lenB);
  // len bytes from data + start.
  String(const char* data, int start, int len);
  String(int value);
  String(unsigned int value);
  String(short value);
  String(unsigned short value);
  String(char c);
  ~String();

  String& operator=(const String& other);
  String& operator=(const char* text);
  String& operator=(int value);
  String& operator=(unsigned int value);
  String& operator=(short value);
  String& operator=(unsigned short value);
  String& operator=(char c);

  String& operator+=(const String& other);
  String& operator+=(const char* text);
  String& operator+=(int value);
  String& operator+=(unsigned int value);
  String& operator+=(short value);
  String& operator+=(unsigned short value);
  String& operator+=(signed char value);    // appends digits, not a character
  String& operator+=(unsigned char value);  // appends digits, not a character
  String& operator+=(char c);

  // A new String holding this text followed by the other; this one is unchanged.
  String operator+(const String& other) const;
  String operator+(const char* text) const;
  String operator+(char c) const;
  String operator+(int value) const;
  String operator+(unsigned int value) const;
  String operator+(short value) const;
  String operator+(unsigned short value) const;
  String operator+(signed char value) const;
  String operator+(unsigned char value) const;

  // Bytewise, as strcmp: unsigned bytes, a shorter prefix sorts first.
  bool operator==(const String& other) const;
  bool operator!=(const String& other) const;
  bool operator<(const String& other) const;
  bool operator>(const String& other) const;
  bool operator<=(const String& other) const;
  bool operator>=(const String& other) const;
  bool operator==(const char* text) const;  // a null text reads as empty
  bool operator!=(const char* text) const;
  bool equals(const String& other) const;

  // The terminated text, never null. A String without a buffer is first
  // given an empty one, as the engine always did.
  char* toCharArray();
  // The same for read-only use; a String without a buffer yields "".
  const char* toCharArray() const;

  int length() const { return m_iLength; }      // in bytes
  int capacity() const { return m_iCapacity; }  // of the buffer, in bytes
  // How many Strings hold this buffer (0 without a buffer).
  int referenceCount() const { return m_pRefCount ? *m_pRefCount : 0; }

  // The text from begin to the end, sharing the buffer (no allocation).
  String substring(int begin) const;
  // The bytes [begin, end) in a new buffer; end is limited to the length,
  // and the result is empty when begin is not below the length or above end.
  String substring(int begin, int end) const;
  static String substring(const char* text, unsigned int begin, unsigned int end);

  int indexOf(char c, int from) const;
  int indexOf(const char* needle, int from) const;
  // Searches downward from from - 1 (from itself is not examined), or from
  // the last byte when from is outside the text.
  int lastIndexOf(char c, int from) const;
  // Compares windows of exactly three bytes with the needle, so only a
  // three-byte needle can be found; searches downward from n - 3, n being
  // from when it lies inside the text and the length otherwise.
  int lastIndexOf(const char* needle, int from) const;

  bool startsWith(const String& prefix, int pos) const;
  bool startsWith(const char* prefix, int pos) const;
  static bool startsWith(const char* text, const char* prefix, int pos);

  // A copy with 'a'..'z' in capitals; every other byte (UTF-8 included) is kept.
  String toUpperCase();
  String toUpperCase() const;

  // Characters of a UTF-8 text: a byte below 0x80 is one single-byte
  // character; any other byte starts a multi-byte character spanning as many
  // bytes as it has leading one bits (its two lowest bits ignored). Either
  // out pointer may be null; returns the sum of both counts.
  static int stringLength(const char* text, int* multiByteCount, int* singleByteCount);

  // printf-style formatting. Output longer than strlen(format) + 149 bytes
  // is cut there.
  static String getFormatString(const char* format, ...)
#if defined(__GNUC__)
      __attribute__((format(printf, 1, 2)))
#endif
      ;

  // Releases this holder's share of the buffer; the String becomes empty
  // without a buffer.
  void clear();

 private:
  // Releases this holder's share of its buffer and takes buffer (capacity
  // bytes, length of them text) as its own, shared with nobody yet.
  void adopt(char* buffer, int32_t capacity, int32_t length);
  void create(const char* text);
  void reCreate(const char* a, int lenA, const char* b, int lenB);
  void reCreate(const char* data, int start, int len);
  void set(const char* text, int len);
  void _copy(const String& other);
  void _addString(const char* text, int len);
  void setNumber(int value);
  void addNumber(int value);
  String plusNumber(int value) const;
  const char* text() const;

  // Field order and widths are part of the type's layout.
  int32_t m_iLength;
  int32_t m_iCapacity;
  char* m_pBuffer;
  int32_t* m_pRefCount;
  int32_t m_iOffset;
};

// A C text on the left, for symmetry with the members.
bool operator==(const char* text, const String& s);
bool operator!=(const char* text, const String& s);
String operator+(const char* text, const String& s);
