#pragma once

#include <map>
#include <string>
#include <vector>

// Words baked into textures, rendered with FreeType from the Debian DejaVu
// fonts (fonts-dejavu-core). Fonts are named by role: "sans", "sans-bold",
// "serif", "serif-bold", "mono-bold".
namespace content {

// A line of text as a coverage mask (0..1), in pixels: the width is the
// pen's advance, the height ascender to descender; the baseline lies
// `baseline` rows from the top.
struct TextMask {
  int width = 0;
  int height = 0;
  int baseline = 0;
  int pad = 0;                  // columns before the pen's start (and after its end)
  std::vector<float> coverage;  // width x height, rows from the top

  float at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0.0f;
    return coverage[static_cast<std::size_t>(y) * width + x];
  }
};

// The CJK font (fonts-wqy-zenhei) that draws Japanese words, as the host
// draws its CJK texts; a FontLibrary opens it by this path.
const std::string& cjkFontFile();

class FontLibrary {
 public:
  explicit FontLibrary(const std::string& fontFolder);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // Lays out UTF-8 text in the font at a size in pixels (fractions allowed),
  // with kerning. False with a message when the font cannot be opened.
  bool render(const std::string& font, const std::string& text, double pixelSize, TextMask* mask,
              std::string* error);
  // The advance of the text at the size, in pixels.
  bool measure(const std::string& font, const std::string& text, double pixelSize, double* width,
               std::string* error);

 private:
  void* face(const std::string& font, std::string* error);

  std::string m_folder;
  void* m_library = nullptr;
  std::map<std::string, void*> m_faces;
};

}  // namespace content
