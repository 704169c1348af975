/*
 * Turns a line of UTF-8 text into its width or a coverage mask with FreeType. Measuring and
 * rendering take the same path: the face is found or opened, its size is set, and the line is laid
 * out as glyphs with pen positions in 1/64 pixel; rendering then loads each glyph again to draw
 * it. Open faces are kept under the name they were asked for and shared by later calls, so a size
 * set on a face holds only until the next call, and each call sets its own.
 */
#include "tools/skcontent/FontText.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>

namespace content {

namespace {

const std::map<std::string, std::string>& fontFiles() {
  static const std::map<std::string, std::string> files = {
      {"sans", "DejaVuSans.ttf"},
      {"sans-bold", "DejaVuSans-Bold.ttf"},
      {"serif", "DejaVuSerif.ttf"},
      {"serif-bold", "DejaVuSerif-Bold.ttf"},
      {"mono-bold", "DejaVuSansMono-Bold.ttf"},
  };
  return files;
}

// The code points of UTF-8 text; a broken sequence gives U+FFFD.
std::vector<uint32_t> codePoints(const std::string& text) {
  std::vector<uint32_t> out;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // The lead byte gives the count of bytes that follow: 0xE3 >> 4 is 14, so two. A stray
    // continuation byte such as 0x81 fits no pattern and gives -1.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    // The last byte of a sequence must lie inside the text; the added 1 keeps a plain ASCII byte
    // at the very end from failing this test.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size() + (extra == 0 ? 1 : 0)) {
      out.push_back(0xFFFD);
      // Only one byte is skipped, so a text cut off after E3 81 gives two U+FFFD.
      ++i;
      continue;
    }
    // The shifted mask keeps the lead byte's payload bits: E3 81 82 starts as 3, becomes 0xC1 and
    // ends as U+3042.
    uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k)
      cp = cp << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    out.push_back(cp);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

struct Placed {
  FT_UInt glyph;
  long penX;  // 26.6
};

// Needs the size set on the face beforehand, because advances and kerning come back in that size.
// Glyphs are appended to placed, which the caller passes in empty.
bool layoutLine(FT_Face face, const std::string& text, std::vector<Placed>* placed, long* advance) {
  const bool kerning = FT_HAS_KERNING(face);
  long pen = 0;
  FT_UInt previous = 0;
  for (uint32_t cp : codePoints(text)) {
    const FT_UInt glyph = FT_Get_Char_Index(face, cp);
    // Index 0 is the font's missing glyph and also marks the start of the line; neither forms a
    // kerning pair.
    if (kerning && previous != 0 && glyph != 0) {
      FT_Vector delta;
      if (FT_Get_Kerning(face, previous, glyph, FT_KERNING_DEFAULT, &delta) == 0) pen += delta.x;
    }
    if (FT_Load_Glyph(face, glyph, FT_LOAD_DEFAULT) != 0) return false;
    placed->push_back(Placed{glyph, pen});
    // The face has one glyph slot that the next load overwrites, so the advance is taken now.
    pen += face->glyph->advance.x;
    previous = glyph;
  }
  *advance = pen;
  return true;
}

}  // namespace

const std::string& cjkFontFile() {
  static const std::string file = "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc";
  return file;
}

// A failed start leaves m_library null, and the first attempt to open a face reports it.
FontLibrary::FontLibrary(const std::string& fontFolder) : m_folder(fontFolder) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) == 0) m_library = library;
}

FontLibrary::~FontLibrary() {
  // Faces go before the library, since FT_Done_FreeType destroys the faces still open and their
  // handles would dangle.
  for (auto& entry : m_faces) FT_Done_Face(static_cast<FT_Face>(entry.second));
  if (m_library != nullptr) FT_Done_FreeType(static_cast<FT_Library>(m_library));
}

// The returned face stays owned by this object. A failed open is not remembered, so the next call
// tries again.
void* FontLibrary::face(const std::string& font, std::string* error) {
  auto found = m_faces.find(font);
  if (found != m_faces.end()) return found->second;
  // A full path names a font file of its own (the gallery's CJK labels).
  auto file = fontFiles().find(font);
  if (file == fontFiles().end() && font.compare(0, 1, "/") != 0) {
    *error = "unknown font " + font;
    return nullptr;
  }
  FT_Face face = nullptr;
  const std::string path = file != fontFiles().end() ? m_folder + "/" + file->second : font;
  if (m_library == nullptr ||
      FT_New_Face(static_cast<FT_Library>(m_library), path.c_str(), 0, &face) != 0) {
    *error = "cannot open the font " + path + " (fonts-dejavu-core)";
    return nullptr;
  }
  m_faces[font] = face;
  return face;
}

namespace {

// The face at the size with the text laid out on it; none with a message.
FT_Face sizedLayout(void* faceHandle, const std::string& text, double pixelSize,
                    std::vector<Placed>* placed, long* advance, std::string* error) {
  FT_Face f = static_cast<FT_Face>(faceHandle);
  // A null handle means face() has already written the message, so it is left as it is.
  if (f == nullptr) return nullptr;
  // At 72 dpi a point is a pixel, and the size is in 1/64 units: 12.5 pixels become 800.
  FT_Set_Char_Size(f, 0, static_cast<FT_F26Dot6>(std::lround(pixelSize * 64)), 72, 72);
  if (!layoutLine(f, text, placed, advance)) {
    *error = "cannot lay out \"" + text + "\"";
    return nullptr;
  }
  return f;
}

}  // namespace

bool FontLibrary::measure(const std::string& font, const std::string& text, double pixelSize,
                          double* width, std::string* error) {
  std::vector<Placed> placed;
  long advance = 0;
  if (sizedLayout(face(font, error), text, pixelSize, &placed, &advance, error) == nullptr) {
    return false;
  }
  *width = advance / 64.0;
  return true;
}

bool FontLibrary::render(const std::string& font, const std::string& text, double pixelSize,
                         TextMask* mask, std::string* error) {
  std::vector<Placed> placed;
  long advance = 0;
  FT_Face f = sizedLayout(face(font, error), text, pixelSize, &placed, &advance, error);
  if (f == nullptr) return false;
  // Both extents round up to whole rows. FreeType's descender is negative below the baseline, so
  // -300 gives (300 + 63) / 64 = 5 rows.
  const int ascender = static_cast<int>((f->size->metrics.ascender + 63) / 64);
  const int descender = static_cast<int>((-f->size->metrics.descender + 63) / 64);
  const int pad =
      static_cast<int>(std::ceil(pixelSize * 0.25));  // overhangs of italics and the like
  mask->width = static_cast<int>((advance + 63) / 64) + 2 * pad;
  mask->height = ascender + descender;
  mask->baseline = ascender;
  mask->pad = pad;
  mask->coverage.assign(static_cast<std::size_t>(mask->width) * mask->height, 0.0f);
  for (const Placed& p : placed) {
    // A glyph that fails here leaves a gap of its own width, because the pen positions are already
    // fixed.
    if (FT_Load_Glyph(f, p.glyph, FT_LOAD_RENDER) != 0) continue;
    const FT_GlyphSlot slot = f->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    // The pen rounds to the nearest pixel: 100 / 64 becomes 2. The pad keeps a glyph with a
    // negative left bearing inside the mask.
    const int left = static_cast<int>((p.penX + 32) / 64) + slot->bitmap_left + pad;
    // bitmap_top counts upward from the baseline while mask rows count downward.
    const int top = mask->baseline - slot->bitmap_top;
    for (unsigned row = 0; row < bitmap.rows; ++row) {
      for (unsigned col = 0; col < bitmap.width; ++col) {
        const int x = left + static_cast<int>(col), y = top + static_cast<int>(row);
        if (x < 0 || y < 0 || x >= mask->width || y >= mask->height) continue;
        const float value = bitmap.buffer[row * bitmap.pitch + col] / 255.0f;
        float& cell = mask->coverage[static_cast<std::size_t>(y) * mask->width + x];
        // Neighbouring glyphs may overlap, so coverage adds up and stops at 1.
        cell = cell + value > 1.0f ? 1.0f : cell + value;
      }
    }
  }
  // The pad stays part of the mask; the advance is the width less the pads.
  return true;
}

}  // namespace content
