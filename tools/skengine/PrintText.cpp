/*
 * Writes a counted run of bytes between double quotes, so a zero byte inside it prints as \x00
 * instead of ending the text.
 */
#include "tools/skengine/PrintText.h"

void printQuoted(FILE* out, const char* bytes, int length) {
  std::fputc('"', out);
  for (int i = 0; i < length; ++i) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c == '"' || c == '\\') {
      std::fprintf(out, "\\%c", c);
    } else if (c < 0x20 || c == 0x7F) {
      std::fprintf(out, "\\x%02x", c);
    } else {
      std::fputc(c, out);
    }
  }
  std::fputc('"', out);
}
