/*
 * Draws each screen layout at two display sizes and saves the pictures as PNGs. For each picture
 * the engine's globals are set and its objects built, the textures are loaded into the layout's
 * slots, fills and images are drawn, and the finished frame is read back so that the labels can be
 * painted over it. The pack path, resource folder query, raster switch and graphics instance are
 * shared global state, so runs must not overlap. The query is put back and the raster switched off
 * at the end, also after a failed picture.
 */
#include "tools/skcontent/Gallery.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/app/ApplicationManager.h"
#include "engine/app/GameStateManager.h"
#include "engine/files/Localize.h"
#include "engine/files/ResourceFolder.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/graphics/MCGraphics3D.h"
#include "engine/host/SKIF.h"
#include "platform/mce/mce_frame.h"
#include "tools/skcontent/Canvas.h"
#include "tools/skcontent/EnglishTexts.h"
#include "tools/skcontent/FontText.h"
#include "tools/skcontent/ScreenLayout.h"
#include "tools/skcontent/TextureShapes.h"

namespace content {

namespace {

// Held at file scope because the query is a plain function without arguments and has no other way
// to learn the folder.
std::string g_pack;
// Each call hands out its own heap copy, so a caller that frees it leaves g_pack untouched.
char* answerPack() { return strdup(g_pack.c_str()); }

// Expects the textures to be in their slots already. Draws run in layout order, so later ones lie
// over earlier ones; labels are left to paintLabels.
void drawLayout(const ScreenLayout& layout, GraphicsMC* graphics) {
  graphics->drawBegin();
  graphics->setColorRGBA(0, 0, 0, 255);
  // Opaque black first, so that blended draws start from a known background.
  graphics->setPrimitiveBlendMode(GraphicsMC::ePrimitiveBlendOpaque);
  graphics->clear();
  for (const ScreenDraw& draw : layout.draws) {
    if (draw.kind == ScreenDraw::kLabel) continue;
    // The layout's blend number is cast straight to the engine's enum, so the two must keep the
    // same numbering.
    graphics->setPrimitiveBlendMode(static_cast<GraphicsMC::ePrimitiveBlendMode>(draw.blend));
    graphics->setColorRGBAi(draw.colour);
    if (draw.kind == ScreenDraw::kFill) {
      graphics->fillRect(draw.x, draw.y, draw.w, draw.h);
    } else {
      graphics->drawImage(draw.x, draw.y, draw.w, draw.h, 0.0f, draw.slot, draw.sx, draw.sy,
                          draw.sw, draw.sh, MCAppearance::eTextureFilterNearest);
    }
  }
  graphics->drawEnd();
}

// The labels over the frame, in the layout's units, as the host would draw them.
bool paintLabels(const ScreenLayout& layout, const EnglishTexts& texts, FontLibrary& fonts,
                 const uint8_t* rgba, int width, int height, double scale, std::string* path,
                 std::string* error) {
  // Width and height are in pixels while labels are placed in layout units; the scale joins the
  // two, with 2 for the 960-pixel frame.
  Canvas canvas(width, height, scale);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint8_t* p = rgba + (static_cast<std::size_t>(y) * width + x) * 4;
      // The frame's own alpha byte is ignored and each pixel goes in opaque.
      canvas.over(x, y, Rgba{p[0] / 255.0, p[1] / 255.0, p[2] / 255.0, 1.0}, 1.0);
    }
  }
  for (const ScreenDraw& draw : layout.draws) {
    if (draw.kind != ScreenDraw::kLabel) continue;
    // An id of 0 or more picks a line from the loaded texts; a negative one means the layout
    // carries the words itself.
    const std::string text = draw.textId >= 0 ? texts.text(draw.textId) : draw.text;
    if (text.empty()) continue;
    TextStyle style;
    // The host draws CJK texts with a CJK font; DejaVu has none.
    bool wide = false;
    // In UTF-8 a lead byte of 0xE3 or more starts at U+3000, where CJK punctuation and kana begin;
    // accented Latin and typographic quotes have lower lead bytes. If the CJK file is absent, the
    // style keeps its default font.
    for (unsigned char c : text) wide = wide || c >= 0xE3;
    if (wide && std::filesystem::exists(cjkFontFile())) style.font = cjkFontFile();
    style.size = draw.size;
    style.align = draw.align;
    // The label's own colour, as the screen hands it to the host.
    const Rgba colour{(draw.colour >> 24 & 0xFF) / 255.0, (draw.colour >> 16 & 0xFF) / 255.0,
                      (draw.colour >> 8 & 0xFF) / 255.0, (draw.colour & 0xFF) / 255.0};
    // The colour is packed with red in the top byte and alpha in the lowest: 0xFF800040 gives red
    // 1, green 128/255, blue 0 and alpha 64/255.
    style.top = style.bottom = colour;
    style.outline = 0.8;
    style.outlineColour = Rgba{0, 0, 0, 0.75};
    if (!drawText(&canvas, fonts, text, draw.x, draw.y, draw.w, draw.h, style, error)) {
      return false;
    }
  }
  const std::vector<uint32_t> packed = canvas.packed();
  std::vector<uint8_t> bytes(packed.size() * 4);
  for (std::size_t i = 0; i < packed.size(); ++i) {
    // Unpacks the lowest byte first, whatever the machine's byte order: 0x44332211 becomes 11 22
    // 33 44.
    for (int k = 0; k < 4; ++k) bytes[i * 4 + k] = static_cast<uint8_t>(packed[i] >> (8 * k));
  }
  std::size_t size = 0;
  uint8_t* png = mceFrame_encodePng(bytes.data(), width, height, &size);
  if (png == nullptr) {
    *error = "no PNG of " + layout.name;
    return false;
  }
  std::ofstream out(*path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(png), static_cast<std::streamsize>(size));
  // The encoder's buffer is released before the stream is checked, so the failure return does not
  // leak it.
  std::free(png);
  if (!out) {
    *error = *path + ": cannot be written";
    return false;
  }
  return true;
}

}  // namespace

bool drawGallery(const std::string& contentDir, const std::string& packDir,
                 const std::string& textsFile, const std::string& fontFolder,
                 const std::string& outDir, std::string* error) {
  EnglishTexts texts;
  // Returns before any global state is changed, so there is nothing to restore.
  if (!texts.load(textsFile, error)) return false;
  FontLibrary fonts(fontFolder);
  std::error_code code;
  // The code is not examined; a folder that cannot be made shows up when the first PNG cannot be
  // written.
  std::filesystem::create_directories(outDir, code);
  g_pack = packDir + "/";
  const ResourceFolderQuery previous = getResourceFolderQuery();
  setResourceFolderQuery(&answerPack);
  mceFrame_setRasterEnabled(1);
  bool ok = true;
  for (const std::string& file : screenFiles(contentDir)) {
    ScreenLayout layout;
    if (!readScreenLayout(file, &layout, error)) {
      ok = false;
      break;
    }
    for (int type = 0; type <= 1 && ok; ++type) {
      const int w = type == 0 ? 480 : 960, h = type == 0 ? 320 : 640;
      // Set before the engine objects are built, so that they start with this picture's display
      // type and language.
      SKIF::displayType = type;
      SKIF::m_languageID = layout.language;
      ApplicationManager* application = new ApplicationManager(w, h, w, h);
      GameStateManager* states = new GameStateManager(application, nullptr, nullptr);
      GraphicsMC* graphics = new GraphicsMC();
      IFileSystem* files = application->getLocalize()->getFileSystem();
      graphics->initTextures(static_cast<int>(layout.slots.size()));
      for (std::size_t s = 0; s < layout.slots.size(); ++s) {
        // An empty name leaves its slot without a texture but still counts, so the slot numbers
        // used by the draws stay right.
        if (!layout.slots[s].empty()) {
          graphics->readTexture(static_cast<int>(s), String(layout.slots[s].c_str()), files);
        }
      }
      drawLayout(layout, graphics);
      int32_t fw = 0, fh = 0;
      // The pixels come from the graphics context, so the labels are painted before the objects
      // are deleted below.
      const uint8_t* pixels = mceFrame_pixels(MCGraphics3D::instance->getContext(), &fw, &fh);
      std::string path = outDir + "/" + layout.name + "-type" + std::to_string(type) + ".png";
      // The scale is the type plus 1, which gives 1 for 480 x 320 and 2 for 960 x 640.
      ok = pixels != nullptr &&
           paintLabels(layout, texts, fonts, pixels, fw, fh, type + 1.0, &path, error);
      if (pixels == nullptr) *error = "no frame for " + layout.name;
      // Runs after a failure too, since ok is tested only afterwards. The instance pointer is
      // cleared so that the next round does not find a deleted object.
      delete graphics;
      delete MCGraphics3D::instance;
      MCGraphics3D::instance = nullptr;
      delete states;
      delete application;
    }
    // Leaves by break and not by return, so that the lines after the loop still run. PNGs already
    // written stay.
    if (!ok) break;
  }
  mceFrame_setRasterEnabled(0);
  setResourceFolderQuery(previous);
  return ok;
}

}  // namespace content
