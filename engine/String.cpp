/*
 * Keeps text in heap buffers that several Strings can share through a common reference count,
 * while each holder has its own offset and length. Copies and tail substrings only raise the
 * count; set and _addString write in place when this String is the sole holder and the text fits,
 * and otherwise build a new buffer, which adopt installs after releasing the old one. A String may
 * also have no buffer at all, which text() presents as "". The count is a plain integer, so
 * Strings sharing a buffer must not be copied, changed or destroyed on different threads at once.
 */
#include "engine/String.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

// Small texts (names, keys, numbers) all fit the smallest buffer.
constexpr int32_t kMinimumCapacity = 301;

// A buffer made from a C text.
int32_t textCapacity(int32_t length) {
  // Room for twice the text plus the terminator, so that later appends can stay in place: 200
  // characters get 401 bytes, 150 or fewer get 301.
  int32_t wanted = 2 * length + 1;
  return wanted > kMinimumCapacity ? wanted : kMinimumCapacity;
}

// A buffer made from byte ranges (concatenation, bounded substring, growth).
int32_t rangeCapacity(int32_t length) {
  // One byte more than textCapacity for long texts: 200 characters get 402.
  int32_t wanted = 2 * (length + 1);
  return wanted > kMinimumCapacity ? wanted : kMinimumCapacity;
}

// "%d" for every integer type: an unsigned value is read as the signed
// 32-bit number of the same bits.
int formatNumber(char (&out)[16], int value) { return std::snprintf(out, sizeof out, "%d", value); }

// Null counts as empty, and the comparison ends at the first zero byte, whatever m_iLength says.
int compareTexts(const char* a, const char* b) { return std::strcmp(a ? a : "", b ? b : ""); }

}  // namespace

// The other constructors delegate here first, because the operations they call next test the
// buffer or release it through clear and must find null pointers, not garbage.
String::String()
    : m_iLength(0), m_iCapacity(0), m_pBuffer(nullptr), m_pRefCount(nullptr), m_iOffset(0) {}

String::String(const char* text) : String() { create(text); }

String::String(const String& other) : String() { _copy(other); }

String::String(const char* a, int lenA, const char* b, int lenB) : String() {
  reCreate(a, lenA, b, lenB);
}

String::String(const char* data, int start, int len) : String() { reCreate(data, start, len); }

String::String(int value) : String() { setNumber(value); }
String::String(unsigned int value) : String() { setNumber(static_cast<int>(value)); }
String::String(short value) : String() { setNumber(value); }
// The short types widen to int with their value kept, so 65535 prints as "65535".
String::String(unsigned short value) : String() { setNumber(value); }

String::String(char c) : String() {
  char text[2] = {c, '\0'};
  create(text);
}

String::~String() { clear(); }

// --- inner operations -------------------------------------------------------

void String::clear() {
  // Gives up this String's hold; the last holder deletes the count and the buffer together. The
  // fields are then reset, so a second call does nothing and the String can be filled again.
  if (m_pRefCount) {
    --*m_pRefCount;
    if (*m_pRefCount <= 0) {
      delete m_pRefCount;
      delete[] m_pBuffer;
    }
  }
  m_iLength = 0;
  m_iCapacity = 0;
  m_pBuffer = nullptr;
  m_pRefCount = nullptr;
  m_iOffset = 0;
}

// Takes ownership of a buffer made with new[], whose text must already end in a zero at
// buffer[length]. It releases the old buffer first, so callers must have finished reading from
// that one.
void String::adopt(char* buffer, int32_t capacity, int32_t length) {
  clear();
  m_pBuffer = buffer;
  m_pRefCount = new int32_t(1);
  m_iCapacity = capacity;
  m_iLength = length;
  m_iOffset = 0;
}

void String::create(const char* text) {
  // Null leaves the String without a buffer, whereas "" gets a real buffer holding only the
  // terminator.
  if (!text) {
    clear();
    return;
  }
  // The new buffer is filled before the old one is released, so the text may
  // lie in the old buffer.
  int32_t length = static_cast<int32_t>(std::strlen(text));
  int32_t capacity = textCapacity(length);
  char* buffer = new char[capacity];
  std::memcpy(buffer, text, static_cast<size_t>(length) + 1);
  adopt(buffer, capacity, length);
}

void String::reCreate(const char* a, int lenA, const char* b, int lenB) {
  // A null or negative part counts as nothing. Even two empty parts yield a buffer, so the result
  // differs from a default String in that respect.
  if (!a || lenA < 0) lenA = 0;
  if (!b || lenB < 0) lenB = 0;
  int32_t length = lenA + lenB;
  int32_t capacity = rangeCapacity(length);
  char* buffer = new char[capacity];
  if (lenA > 0) std::memcpy(buffer, a, static_cast<size_t>(lenA));
  if (lenB > 0) std::memcpy(buffer + lenA, b, static_cast<size_t>(lenB));
  buffer[length] = '\0';
  // Only now may the old buffer go: _addString passes a pointer into it as the first part.
  adopt(buffer, capacity, length);
}

void String::reCreate(const char* data, int start, int len) {
  // start is not checked here; data + start must have len readable bytes.
  reCreate(data ? data + start : nullptr, len, nullptr, 0);
}

void String::set(const char* text, int len) {
  // As the sole holder this String may overwrite the buffer from its own offset on. With capacity
  // 301 and offset 5, up to 295 characters fit beside the terminator.
  if (m_pBuffer && *m_pRefCount <= 1) {
    if (len <= m_iCapacity - m_iOffset - 1) {
      char* dst = m_pBuffer + m_iOffset;
      // memmove, because the new text may be a piece of the old one in the same buffer.
      std::memmove(dst, text, static_cast<size_t>(len));
      dst[len] = '\0';
      m_iLength = len;
    } else {
      reCreate(text, len, nullptr, 0);
    }
  } else {
    // No buffer, or one that others hold: they keep reading the old text.
    create(text);
  }
}

void String::_copy(const String& other) {
  // Raise the other's count before releasing our own: assigning a String to
  // itself (or to a holder of the same buffer) keeps the buffer alive.
  if (other.m_pRefCount) ++*other.m_pRefCount;
  // Read into locals before clear, which would wipe these fields when other is this very String.
  int32_t length = other.m_iLength;
  int32_t capacity = other.m_iCapacity;
  char* buffer = other.m_pBuffer;
  int32_t* refCount = other.m_pRefCount;
  int32_t offset = other.m_iOffset;
  clear();
  m_iLength = length;
  m_iCapacity = capacity;
  m_pBuffer = buffer;
  m_pRefCount = refCount;
  m_iOffset = offset;
}

void String::_addString(const char* text, int len) {
  if (len <= 0 || !text) return;
  // create measures the text itself and ignores len, so text must be zero-terminated even though a
  // length is given.
  if (!m_pBuffer) {
    create(text);
    return;
  }
  // The strict comparison leaves a byte for the terminator: with capacity 301, offset 0 and length
  // 290, 10 more characters fit and 11 do not. A shared buffer is never extended, since that would
  // overwrite the zero that ends the other holders' text.
  if (*m_pRefCount == 1 && m_iCapacity - m_iOffset > m_iLength + len) {
    char* dst = m_pBuffer + m_iOffset + m_iLength;
    // The text may be our own (appending a String to itself): the zero is
    // written after the copy, since the copy overwrites the old one.
    std::memmove(dst, text, static_cast<size_t>(len));
    dst[len] = '\0';
    m_iLength += len;
    return;
  }
  // Copies both parts into a larger buffer and drops the offset: 290 plus 11 characters get 604
  // bytes.
  reCreate(m_pBuffer + m_iOffset, m_iLength, text, len);
}

void String::setNumber(int value) {
  // The longest result, "-2147483648", takes 12 bytes with its terminator.
  char digits[16];
  int len = formatNumber(digits, value);
  set(digits, len);
}

void String::addNumber(int value) {
  char digits[16];
  int len = formatNumber(digits, value);
  _addString(digits, len);
}

String String::plusNumber(int value) const {
  char digits[16];
  int len = formatNumber(digits, value);
  // Built from text(), so it also works without a buffer, and this String stays unchanged.
  return String(text(), m_iLength, digits, len);
}

// Never null, so callers can compare and copy without a check. The "" is a literal and must not be
// written to.
const char* String::text() const { return m_pBuffer ? m_pBuffer + m_iOffset : ""; }

// --- assignment and append ----------------------------------------------------

String& String::operator=(const String& other) {
  // Shares the buffer; no characters are copied. The const char* form below copies them instead.
  _copy(other);
  return *this;
}

String& String::operator=(const char* text) {
  if (!text) {
    clear();
    return *this;
  }
  set(text, static_cast<int>(std::strlen(text)));
  return *this;
}

String& String::operator=(int value) {
  setNumber(value);
  return *this;
}
String& String::operator=(unsigned int value) {
  setNumber(static_cast<int>(value));
  return *this;
}
String& String::operator=(short value) {
  setNumber(value);
  return *this;
}
String& String::operator=(unsigned short value) {
  setNumber(value);
  return *this;
}
String& String::operator=(char c) {
  char text[2] = {c, '\0'};
  set(text, 1);
  return *this;
}

String& String::operator+=(const String& other) {
  // The length is passed by value before anything changes, so appending "ab" to itself gives
  // "abab" and stops.
  _addString(other.m_pBuffer ? other.m_pBuffer + other.m_iOffset : nullptr, other.m_iLength);
  return *this;
}
String& String::operator+=(const char* text) {
  if (text) _addString(text, static_cast<int>(std::strlen(text)));
  return *this;
}
String& String::operator+=(int value) {
  addNumber(value);
  return *this;
}
String& String::operator+=(unsigned int value) {
  addNumber(static_cast<int>(value));
  return *this;
}
String& String::operator+=(short value) {
  addNumber(value);
  return *this;
}
String& String::operator+=(unsigned short value) {
  addNumber(value);
  return *this;
}
// signed char and unsigned char are numbers here: the value 65 appends "65", while a plain char
// 'A' appends "A". The + operators make the same distinction.
String& String::operator+=(signed char value) {
  addNumber(value);
  return *this;
}
String& String::operator+=(unsigned char value) {
  addNumber(value);
  return *this;
}
String& String::operator+=(char c) {
  char text[2] = {c, '\0'};
  _addString(text, 1);
  return *this;
}

// --- concatenation --------------------------------------------------------------

String String::operator+(const String& other) const {
  return String(text(), m_iLength, other.text(), other.m_iLength);
}
String String::operator+(const char* other) const {
  return String(text(), m_iLength, other, other ? static_cast<int>(std::strlen(other)) : 0);
}
// No terminator is needed behind c, since exactly one byte is copied.
String String::operator+(char c) const { return String(text(), m_iLength, &c, 1); }
String String::operator+(int value) const { return plusNumber(value); }
String String::operator+(unsigned int value) const { return plusNumber(static_cast<int>(value)); }
String String::operator+(short value) const { return plusNumber(value); }
String String::operator+(unsigned short value) const { return plusNumber(value); }
String String::operator+(signed char value) const { return plusNumber(value); }
String String::operator+(unsigned char value) const { return plusNumber(value); }

// --- comparison -------------------------------------------------------------------

bool String::operator==(const String& other) const {
  return compareTexts(text(), other.text()) == 0;
}
bool String::operator!=(const String& other) const { return !(*this == other); }
// Ordered by byte value, not by number or alphabet: "10" comes before "9" and "Z" before "a".
bool String::operator<(const String& other) const { return compareTexts(text(), other.text()) < 0; }
bool String::operator>(const String& other) const { return compareTexts(text(), other.text()) > 0; }
bool String::operator<=(const String& other) const {
  return compareTexts(text(), other.text()) <= 0;
}
bool String::operator>=(const String& other) const {
  return compareTexts(text(), other.text()) >= 0;
}
bool String::operator==(const char* other) const { return compareTexts(text(), other) == 0; }
bool String::operator!=(const char* other) const { return !(*this == other); }
bool String::equals(const String& other) const { return *this == other; }

// Swaps the operands so that the member comparison, with its handling of null, does the work.
bool operator==(const char* text, const String& s) { return s == text; }
bool operator!=(const char* text, const String& s) { return s != text; }

String operator+(const char* text, const String& s) {
  return String(text, text ? static_cast<int>(std::strlen(text)) : 0, s.toCharArray(), s.length());
}

// --- access and search ------------------------------------------------------------

char* String::toCharArray() {
  // Gives a String without a buffer one of its own, so the pointer is never null and may be
  // written through. Such writes show in every String sharing the buffer and do not update
  // m_iLength; the pointer is valid only while that buffer lives.
  if (!m_pBuffer) create("");
  return m_pBuffer + m_iOffset;
}

const char* String::toCharArray() const { return text(); }

String String::substring(int begin) const {
  // Out-of-range starts are held to the text rather than pointing outside it.
  if (begin < 0) begin = 0;
  if (begin > m_iLength) begin = m_iLength;
  // The tail shares the buffer and its terminator, so only offset and length move: "Replay.bbf"
  // from 7 gives "bbf" with the offset raised by 7 and length 3. The raised count keeps set and
  // _addString from changing it under either holder.
  String result(*this);
  if (result.m_pBuffer) {
    result.m_iOffset += begin;
    result.m_iLength -= begin;
  }
  return result;
}

String String::substring(int begin, int end) const {
  if (begin < 0) begin = 0;
  // Also catches a String without a buffer, whose length is 0, so m_pBuffer is valid in the copy
  // below.
  if (begin >= m_iLength) return String();
  if (end > m_iLength) end = m_iLength;
  if (begin > end) return String();
  // A piece that ends early needs a terminator of its own, hence a copy instead of sharing. end is
  // exclusive: 0 to 6 of "Replay.bbf" is "Replay".
  return String(m_pBuffer + m_iOffset + begin, end - begin, nullptr, 0);
}

String String::substring(const char* text, unsigned int begin, unsigned int end) {
  if (!text) return String(nullptr, 0, nullptr, 0);
  // Held to the C text so that no byte past its terminator is read.
  size_t length = std::strlen(text);
  // For "abc", 1 to 10 becomes 1 to 3 and gives "bc"; a begin past the end gives an empty text.
  if (end > length) end = static_cast<unsigned int>(length);
  if (begin > end) begin = end;
  return String(text + begin, static_cast<int>(end - begin), nullptr, 0);
}

int String::indexOf(char c, int from) const {
  if (from < 0) from = 0;
  const char* t = text();
  // Positions count from this String's own start, not from the start of a shared buffer.
  for (int p = from; p < m_iLength; ++p) {
    if (t[p] == c) return p;
  }
  return -1;
}

int String::indexOf(const char* needle, int from) const {
  if (!needle) return -1;
  if (from < 0) from = 0;
  if (from > m_iLength) return -1;
  int needleLength = static_cast<int>(std::strlen(needle));
  const char* t = text();
  // The bound keeps the compared bytes inside the text. An empty needle matches at once at from,
  // even when from equals the length.
  for (int p = from; p + needleLength <= m_iLength; ++p) {
    if (std::memcmp(t + p, needle, static_cast<size_t>(needleLength)) == 0) return p;
  }
  return -1;
}

int String::lastIndexOf(char c, int from) const {
  // A from inside the text is exclusive: in "a.b.c", from 3 starts at index 2 and finds the dot at
  // 1. Any other from searches the whole text and finds the one at 3.
  int start = (from >= 0 && from < m_iLength) ? from - 1 : m_iLength - 1;
  const char* t = text();
  for (int p = start; p >= 0; --p) {
    if (t[p] == c) return p;
  }
  return -1;
}

int String::lastIndexOf(const char* needle, int from) const {
  if (!needle) return -1;
  int n = (from >= 0 && from < m_iLength) ? from : m_iLength;
  const char* t = text();
  for (int p = n - 3; p >= 0; --p) {
    const char window[4] = {t[p], t[p + 1], t[p + 2], '\0'};
    if (std::strcmp(window, needle) == 0) return p;
  }
  return -1;
}

bool String::startsWith(const String& prefix, int pos) const {
  int prefixLength = prefix.m_iLength;
  // Tested before pos, so an empty prefix matches at any position.
  if (prefixLength == 0) return true;
  // Subtracting instead of adding to pos avoids overflow for a huge pos. For "abc" and "bc", 1 is
  // the last position accepted.
  if (pos < 0 || pos > m_iLength - prefixLength) return false;
  return std::memcmp(text() + pos, prefix.text(), static_cast<size_t>(prefixLength)) == 0;
}

bool String::startsWith(const char* prefix, int pos) const {
  if (!prefix || !*prefix) return true;
  int prefixLength = static_cast<int>(std::strlen(prefix));
  if (pos < 0 || pos > m_iLength - prefixLength) return false;
  return std::memcmp(text() + pos, prefix, static_cast<size_t>(prefixLength)) == 0;
}

bool String::startsWith(const char* text, const char* prefix, int pos) {
  if (!prefix || !*prefix) return true;
  if (!text || pos < 0) return false;
  // Walk up to pos without passing the terminator.
  for (int i = 0; i < pos; ++i) {
    if (text[i] == '\0') return false;
  }
  for (int i = 0; prefix[i] != '\0'; ++i) {
    // The terminator of text differs from any remaining prefix character, so the loop stops there
    // and reads no further.
    if (text[pos + i] != prefix[i]) return false;
  }
  return true;
}

String String::toUpperCase() {
  toCharArray();
  // The cast selects the const overload; without it this method would call itself endlessly.
  return static_cast<const String&>(*this).toUpperCase();
}

String String::toUpperCase() const {
  // Built from the characters, not copied from *this, which would share the buffer and change
  // other holders' text. The new buffer has offset 0, so m_pBuffer can be indexed directly.
  String result(text());
  char* p = result.m_pBuffer;
  for (int i = 0; i < result.m_iLength; ++i) {
    // Only ASCII letters change; the bytes of multi-byte UTF-8 characters lie outside this range.
    if (p[i] >= 'a' && p[i] <= 'z') p[i] = static_cast<char>(p[i] - 'a' + 'A');
  }
  return result;
}

// --- static helpers -----------------------------------------------------------------

int String::stringLength(const char* text, int* multiByteCount, int* singleByteCount) {
  int multi = 0;
  int single = 0;
  if (text) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (*p != 0) {
      unsigned char lead = *p;
      if (lead < 0x80) {
        ++single;
        ++p;
        continue;
      }
      ++multi;
      // The leading one bits of the first byte give the sequence length: 0xE3 masked is 11100000,
      // so span is 3. The mask limits span to 6, and since the top bit is set here it is at least
      // 1, so the walk always advances.
      int span = 0;
      for (unsigned char bits = lead & 0xFC; bits & 0x80;
           bits = static_cast<unsigned char>(bits << 1)) {
        ++span;
      }
      // A sequence cut short by the terminator ends the walk there.
      for (int i = 0; i < span && *p != 0; ++i) ++p;
    }
  }
  if (multiByteCount) *multiByteCount = multi;
  if (singleByteCount) *singleByteCount = single;
  return multi + single;
}

String String::getFormatString(const char* format, ...) {
  if (!format) return String("");
  // The expanded text may be 149 characters longer than the format; vsnprintf cuts off the rest.
  // "Achievement%03d" has 15 characters, so 165 bytes are used.
  size_t size = std::strlen(format) + 150;
  char stackScratch[512];
  // Formats of up to 362 characters fit the stack buffer; longer ones use the heap.
  char* scratch = size <= sizeof stackScratch ? stackScratch : new char[size];
  va_list args;
  va_start(args, format);
  int written = std::vsnprintf(scratch, size, format, args);
  va_end(args);
  // A formatting error yields an empty text instead of unspecified scratch contents.
  if (written < 0) scratch[0] = '\0';
  // Copies the characters, so the scratch buffer can be deleted next.
  String result(scratch);
  if (scratch != stackScratch) delete[] scratch;
  return result;
}
