/*
 * Reads a screen layout into texture slots and a list of draws, and finds the layout files of a
 * content folder. readScreenLayout picks a branch by the first word of a line. The drawing lines
 * begin with numbers at fixed positions, read by wholeAt, and pass the rest to options. The draw
 * list keeps file order. Slot numbers and rectangles are stored as given and not compared with the
 * slots or textures here.
 */
#include "tools/skcontent/ScreenLayout.h"

#include <algorithm>
#include <filesystem>

#include "tools/skcontent/TexturePaint.h"

namespace content {

namespace {

// A missing token and one that is no whole number fail alike, and *value is then left as it was.
// Callers can thus chain these reads without checking the token count first.
bool wholeAt(const SourceLine& line, std::size_t at, int* value) {
  long long v = 0;
  if (at >= line.tokens.size() || !parseWhole(line.tokens[at].text, &v)) return false;
  *value = static_cast<int>(v);
  return true;
}

// Reads the tokens from `from` on, in any order; an option given again replaces the earlier value.
// A value out of range, such as blend=4, fails its branch and ends in the "unknown option" error.
bool options(const SourceLine& line, std::size_t from, ScreenDraw* draw, std::string* error) {
  for (std::size_t t = from; t < line.tokens.size(); ++t) {
    std::string name, value;
    long long v = 0;
    if (!splitAssignment(line.tokens[t], &name, &value)) {
      // Only a label takes free text, it must be quoted, and a second text is refused once the
      // first is not empty.
      if (draw->kind == ScreenDraw::kLabel && line.tokens[t].quoted && draw->text.empty()) {
        draw->text = line.tokens[t].text;
        continue;
      }
      *error = line.where("unexpected " + line.tokens[t].text);
      return false;
    }
    if (name == "blend" && parseWhole(value, &v) && v >= 0 && v <= 3) {
      draw->blend = static_cast<int>(v);
    } else if (name == "colour") {
      Rgba c;
      if (!parseColour(value, &c)) {
        *error = line.where("colour=#rrggbb[aa]");
        return false;
      }
      // Adding 0.5 before the cast rounds to the nearest step: 1.0 gives 255 and 0.5 gives 128.
      auto byte = [](double d) { return static_cast<unsigned>(d * 255.0 + 0.5); };
      // Red goes in the top byte and alpha in the lowest, the reverse of the pixel words that pack
      // in SkinSource.cpp builds.
      draw->colour = byte(c.r) << 24 | byte(c.g) << 16 | byte(c.b) << 8 | byte(c.a);
    } else if (name == "size" && parseWhole(value, &v)) {
      draw->size = static_cast<int>(v);
    } else if (name == "id" && parseWhole(value, &v)) {
      draw->textId = v;
    } else if (name == "align") {
      draw->align = value;
    } else {
      *error = line.where("unknown option " + name + "=" + value);
      return false;
    }
  }
  return true;
}

}  // namespace

bool readScreenLayout(const std::string& file, ScreenLayout* layout, std::string* error) {
  std::string text;
  if (!readSource(file, &text, error)) return false;
  std::vector<SourceLine> lines;
  if (!splitSource(file, text, &lines, error)) return false;
  *layout = ScreenLayout();
  layout->file = file;
  for (const SourceLine& line : lines) {
    const std::string& key = line.tokens[0].text;
    // A new draw for each line, so options left out fall back to the defaults and nothing carries
    // over from the line before.
    ScreenDraw draw;
    draw.line = line;
    if (key == "screen" && line.tokens.size() >= 2) {
      layout->name = line.tokens[1].text;
      for (std::size_t t = 2; t < line.tokens.size(); ++t) {
        std::string name, value;
        long long v = 0;
        if (!splitAssignment(line.tokens[t], &name, &value) || name != "language" ||
            !parseWhole(value, &v)) {
          *error = line.where("screen NAME [language=N]");
          return false;
        }
        layout->language = static_cast<int>(v);
      }
    } else if (key == "slot" && line.tokens.size() == 3) {
      int slot = 0;
      // The upper limit also bounds how far the resize below can grow the list.
      if (!wholeAt(line, 1, &slot) || slot < 0 || slot > 300) {
        *error = line.where("slot N NAME");
        return false;
      }
      // The list only grows, so slots may come in any order and gaps hold empty names: "slot 5"
      // first makes six entries, the first five empty.
      if (static_cast<int>(layout->slots.size()) <= slot) layout->slots.resize(slot + 1);
      layout->slots[slot] = line.tokens[2].text;
    } else if (key == "draw") {
      draw.kind = ScreenDraw::kImage;
      // The order matters: the chain stops at the first failure, and the test for 11 tokens comes
      // before tokens[6] is read. Options then start at token 11, after the four source numbers.
      if (!wholeAt(line, 1, &draw.slot) || !wholeAt(line, 2, &draw.x) ||
          !wholeAt(line, 3, &draw.y) || !wholeAt(line, 4, &draw.w) || !wholeAt(line, 5, &draw.h) ||
          line.tokens.size() < 11 || line.tokens[6].text != "from" || !wholeAt(line, 7, &draw.sx) ||
          !wholeAt(line, 8, &draw.sy) || !wholeAt(line, 9, &draw.sw) ||
          !wholeAt(line, 10, &draw.sh)) {
        *error = line.where("draw SLOT X Y W H from SX SY SW SH [blend=N] [colour=#..]");
        return false;
      }
      if (!options(line, 11, &draw, error)) return false;
      layout->draws.push_back(draw);
    } else if (key == "fill" || key == "label") {
      draw.kind = key == "fill" ? ScreenDraw::kFill : ScreenDraw::kLabel;
      if (!wholeAt(line, 1, &draw.x) || !wholeAt(line, 2, &draw.y) || !wholeAt(line, 3, &draw.w) ||
          !wholeAt(line, 4, &draw.h)) {
        *error = line.where(key + " X Y W H ...");
        return false;
      }
      if (!options(line, 5, &draw, error)) return false;
      layout->draws.push_back(draw);
    } else {
      *error = line.where("unknown line " + key);
      return false;
    }
  }
  if (layout->name.empty()) {
    *error = file + ": a layout starts with screen NAME";
    return false;
  }
  return true;
}

std::vector<std::string> screenFiles(const std::string& contentDir) {
  std::vector<std::string> files;
  std::error_code code;
  // With the error code, a folder that cannot be opened gives an empty list instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(contentDir + "/screens", code)) {
    if (entry.path().extension() == ".screen") files.push_back(entry.path().string());
  }
  // Directory iteration has no defined order; sorting makes the result the same from run to run.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace content
