/*
 * Draws the 2D layer, hands cameras and lights to the shared 3D context, and keeps models,
 * textures and action tables in numbered slots. Loaders fill a slot, and the draw by slot number
 * looks the texture up there and passes it to the draw by table. Each 2D draw takes the current
 * colour word, reverses its bytes for the library, adds the 2D origin offset and goes out through
 * one primitive appearance shared by rectangles and images. That appearance keeps its blend mode
 * and texture between draws, so each draw sets the texture it needs. The slot tables must be sized
 * with their init methods before a loader can succeed.
 */
#include "engine/graphics/GraphicsMC.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "engine/Common.h"
#include "engine/files/ResourceFileSystem.h"
#include "engine/files/ResourceFolder.h"
#include "engine/graphics/ActionTable.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MCCamera.h"
#include "engine/graphics/MCFigure.h"
#include "engine/graphics/MCGraphics3D.h"
#include "engine/graphics/MCTextureTable.h"
#include "engine/graphics/Transform.h"
#include "engine/graphics/Vector3D.h"
#include "engine/host/SKIF.h"

namespace {

// The library's blend mode and unit 0's texture blend mode per primitive
// blend mode.
struct PrimitiveBlend {
  int blendMode;
  int textureBlendMode;
};
// Indexed directly by ePrimitiveBlendMode, so the rows must stay in the order of that enum's
// values.
const PrimitiveBlend kPrimitiveBlends[] = {
    {4, 0},  // opaque: the texel replaces the frame
    {0, 4},  // alpha: the texel tinted by the colour, blended by alpha
    {1, 4},  // add
    {2, 3},  // multiply
};
// The upper bound for the mode check in setPrimitiveBlendMode; it follows the table when a row is
// added.
const int kPrimitiveBlendCount = sizeof kPrimitiveBlends / sizeof kPrimitiveBlends[0];

// The last argument of drawRect: the textured value goes with a source region, the plain one with
// none.
const int kRectTextured = 2;
const int kRectPlain = 0;

// Texture suffixes by language number: 0 "JP", 1 "EN" (the plain file),
// 2 "SP", 3 "FR", 4 "KN", 5 "HN".
const char* const kLanguageSuffixes[] = {"_JP", "", "_SP", "_FR", "_KN", "_HN"};

bool isDoubled() { return SKIF::displayType == 1; }

// Doubled in unsigned arithmetic: a value past the int range wraps (the
// library keeps only 16 bits of it anyway) instead of overflowing.
int twice(int v) { return static_cast<int>(static_cast<unsigned int>(v) * 2u); }

// An angle in turns brought into [0, 1).
float wrapTurns(float turns) {
  while (turns < 0.0f) turns += 1.0f;
  while (turns >= 1.0f) turns -= 1.0f;
  // Whole turns are added or removed, so the direction is unchanged: -0.25 comes out as 0.75, and
  // 1.0 as 0.0.
  return turns;
}

}  // namespace

// Both allocations may yield none, which is why the methods that use the camera or the appearance
// test it first.
GraphicsMC::GraphicsMC()
    : m_graphics3D(MCGraphics3D::getInstance()),
      m_camera(new (std::nothrow) MCCamera()),
      m_primitiveAppearance(new (std::nothrow) MCAppearance()) {
  // Needs the appearance built in the initialiser list; without one the call does nothing.
  setPrimitiveBlendMode(ePrimitiveBlendAlpha);
  setColorRGBA(255, 255, 255, 255);
}

GraphicsMC::~GraphicsMC() {
  // The tables go before the camera and the appearance; m_graphics3D is shared by the process and
  // is not deleted here.
  m_textures.release();
  m_actionTables.release();
  m_figures.release();
  delete m_camera;
  delete m_primitiveAppearance;
}

void GraphicsMC::drawBegin() {
  if (m_graphics3D != nullptr) m_graphics3D->resetView();
}

void GraphicsMC::drawEnd() {}

MCGraphics3D* GraphicsMC::getGraphics3D() { return m_graphics3D; }

MCAppearance* GraphicsMC::getPrimitiveAppearance() { return m_primitiveAppearance; }

// Builds a rotation from the light's direction: a yaw from x and z first, then a pitch from z and
// y. A part whose two components are both zero has no angle and is skipped, so (0, 1, 0) gets a
// pitch but no yaw.
void GraphicsMC::bindDevice(int index, Light* light) {
  Transform turn;
  Vector3D* direction = light != nullptr ? light->m_direction : nullptr;
  if (direction != nullptr) {
    // This changes the light's own vector in place, not a copy.
    direction->normalize();
    if (direction->z != 0.0f || direction->x != 0.0f) {
      Transform yaw;
      // Subtracting half a turn can take the angle below zero, hence the wrap; the pitch below
      // does the same with a quarter turn.
      yaw.setRotateY(wrapTurns(Common::positionToAngle(direction->x, direction->z) - 0.5f));
      turn.multiply(&yaw);
    }
    if (direction->z != 0.0f || direction->y != 0.0f) {
      Transform pitch;
      pitch.setRotateX(wrapTurns(Common::positionToAngle(direction->z, direction->y) - 0.25f));
      turn.multiply(&pitch);
    }
  }
  bindDevice(index, light, &turn);
}

void GraphicsMC::bindDevice(int index, Light* light, Transform* transform) {
  if (m_graphics3D != nullptr) m_graphics3D->setLight(index, light, transform);
}

void GraphicsMC::bindDevice(Camera* camera) {
  if (camera == nullptr || m_graphics3D == nullptr || m_camera == nullptr) return;
  // The library camera is set up anew at each bind, so later changes to the camera's fields take
  // effect only when it is bound again.
  if (camera->m_bPerspective) {
    // The first argument is the aspect ratio, 1.5 for 480 by 320. The field of view goes from
    // degrees to turns, so 45 becomes 0.125.
    m_camera->setPerspectiveFov(camera->m_fWidth / camera->m_fHeight,
                                camera->m_fFieldOfView / 360.0f, camera->m_fNear, camera->m_fFar);
  } else {
    m_camera->setParallel(camera->m_fWidth, camera->m_fHeight, camera->m_fNear, camera->m_fFar);
  }
  // setCameraAt takes a viewing direction, not a target point, so the eye is subtracted from the
  // look-at point. Both points must exist, because they are read without a test.
  Vector3D direction = {camera->m_lookAt->x - camera->m_eye->x,
                        camera->m_lookAt->y - camera->m_eye->y,
                        camera->m_lookAt->z - camera->m_eye->z};
  m_graphics3D->setCameraAt(m_camera, camera->m_eye, &direction, camera->m_up);
}

void GraphicsMC::initFigures(int count) { m_figures.init(count); }

MCFigure* GraphicsMC::getFigure(int slot) { return m_figures.get(slot); }

int GraphicsMC::readFigure(int slot, String name, IFileSystem* fileSystem) {
  if (!m_figures.contains(slot)) return kLoadFailed;
  // The old model goes before the new one is read, so the two are not held together and a failed
  // load leaves the slot empty. Pointers to the old model are invalid from here on, even on
  // failure.
  m_figures.erase(slot);
  m_figures.put(slot, MCFigure::createInstance(name + ".mcm", fileSystem));
  return m_figures.get(slot) != nullptr ? kLoadOk : kLoadFailed;
}

void GraphicsMC::setFigure(int slot, MCFigure* figure) {
  if (figure == nullptr) {
    m_figures.erase(slot);
  } else {
    m_figures.put(slot, figure);
  }
}

void GraphicsMC::initActionTables(int count) { m_actionTables.init(count); }

int GraphicsMC::readAction(int slot, String name, IFileSystem* fileSystem) {
  if (!m_actionTables.contains(slot)) return kLoadFailed;
  // Unlike readFigure, a filled slot is kept whatever name is asked for. To load another series,
  // empty the slot first with setActionTable(slot, nullptr).
  if (m_actionTables.get(slot) != nullptr) return kLoadAlreadyHeld;
  m_actionTables.put(slot, ActionTable::createInstance(name, fileSystem));
  return m_actionTables.get(slot) != nullptr ? kLoadOk : kLoadFailed;
}

ActionTable* GraphicsMC::getActionTable(int slot) { return m_actionTables.get(slot); }

void GraphicsMC::setActionTable(int slot, ActionTable* table) {
  if (table == nullptr) {
    m_actionTables.erase(slot);
  } else {
    m_actionTables.put(slot, table);
  }
}

// The word must be packed as setColorRGBA packs it, red in the top byte, because getColorABGR
// reverses it on that assumption.
void GraphicsMC::setColorRGBAi(unsigned int color) { m_uColor = color; }

void GraphicsMC::initTextures(int count) { m_textures.init(count); }

String GraphicsMC::languageVariant(const String& name) {
  const int language = SKIF::m_languageID;
  const int languages = static_cast<int>(sizeof kLanguageSuffixes / sizeof kLanguageSuffixes[0]);
  // The range test keeps an unknown language number from reading past the suffix table.
  const char* suffix = language >= 0 && language < languages ? kLanguageSuffixes[language] : "";

  // The probe goes straight to the platform's files, in the folder the host
  // reports. A variant whose path would pass the limit of every path the file
  // system builds could never be loaded, so it counts as absent.
  char* folder = queryResourceFolder();
  const char* folderText = folder != nullptr ? folder : "";
  const char* nameText = name.toCharArray();
  // The 4 counts the characters of ".mct". The terminating zero is not counted here; the buffer
  // has one extra byte for it.
  const size_t length = std::strlen(folderText) + std::strlen(nameText) + std::strlen(suffix) + 4;
  char path[ResourceFileSystem::kMaxPathLength + 1];
  const bool fits = length <= static_cast<size_t>(ResourceFileSystem::kMaxPathLength);
  if (fits) std::snprintf(path, sizeof path, "%s%s%s.mct", folderText, nameText, suffix);
  // Freed only now because folderText points into it while the path is built; free accepts a null
  // folder.
  std::free(folder);
  if (!fits || suffix[0] == 0) return name;

  // Opening the file only tests that it exists. The texture itself is read later through the
  // caller's file system.
  FILE* file = std::fopen(path, "rb");
  if (file == nullptr) return name;
  std::fclose(file);
  // Returned without the extension, which readTexture appends to either result.
  return name + suffix;
}

// Both texture loaders end here after checking that the slot exists. The old texture is deleted
// first, so a failure leaves the slot empty.
int GraphicsMC::storeTexture(int slot, const String& fileName, IFileSystem* fileSystem) {
  m_textures.erase(slot);
  m_textures.put(slot, MCTextureTable::createInstance(fileName, fileSystem));
  return m_textures.get(slot) != nullptr ? kLoadOk : kLoadFailed;
}

int GraphicsMC::readTexture(int slot, String name, IFileSystem* fileSystem) {
  if (!m_textures.contains(slot)) return kLoadFailed;
  // A plain path that is too long fails in the file system like any other.
  return storeTexture(slot, languageVariant(name) + ".mct", fileSystem);
}

int GraphicsMC::readTextureBMP(int slot, String name, IFileSystem* fileSystem) {
  if (!m_textures.contains(slot)) return kLoadFailed;
  return storeTexture(slot, name + ".bmp", fileSystem);
}

MCTextureTable* GraphicsMC::getTexture(int slot) { return m_textures.get(slot); }

void GraphicsMC::setTexture(int slot, MCTextureTable* texture) {
  if (texture == nullptr) {
    m_textures.erase(slot);
  } else {
    m_textures.put(slot, texture);
  }
}

void GraphicsMC::clear() {
  // The clear colour goes through the same byte reversal as the colours of the 2D draws.
  if (m_graphics3D != nullptr) m_graphics3D->clear(3, static_cast<int>(getColorABGR()));
}

void GraphicsMC::setPrimitiveBlendMode(ePrimitiveBlendMode mode) {
  // An unknown mode leaves the previous one in force instead of indexing past the table.
  if (m_primitiveAppearance == nullptr || mode < 0 || mode >= kPrimitiveBlendCount) return;
  // Both settings belong together and stay on the shared appearance for all later rectangles and
  // images until the next call.
  m_primitiveAppearance->setBlendMode(kPrimitiveBlends[mode].blendMode);
  m_primitiveAppearance->setTextureBlendMode(0, kPrimitiveBlends[mode].textureBlendMode);
}

void GraphicsMC::fillRect(int x, int y, int w, int h) {
  if (m_graphics3D == nullptr || m_primitiveAppearance == nullptr) return;
  // Doubling comes before the origin offset, which is not scaled: with an offset of 40, x = 10
  // lands at 60, not at 100.
  if (isDoubled()) {
    x = twice(x);
    y = twice(y);
    w = twice(w);
    h = twice(h);
  }
  normalize2DPosition(&x, &y);
  // The appearance may still hold the texture of the last image, which would otherwise be used for
  // the rectangle.
  m_primitiveAppearance->setTexture(0, nullptr);
  m_graphics3D->drawRect(x, y, w, h, 0.0f, getColorABGR(), m_primitiveAppearance, nullptr,
                         kRectPlain);
}

// The destination is taken as it is, without doubling; only the origin offset is added. The slot
// version below doubles first and then calls this one, so doubling here too would scale its images
// twice.
void GraphicsMC::drawImage(int x, int y, int w, int h, float rotation, MCTextureTable* table,
                           int sx, int sy, int sw, int sh, MCAppearance::eTextureFilter filter) {
  if (table == nullptr || m_graphics3D == nullptr || m_primitiveAppearance == nullptr) return;
  normalize2DPosition(&x, &y);
  m_primitiveAppearance->setTexture(0, table->getSpriteTexture());
  tagRegionF region;
  table->getRegion(&region, sx, sy, sw, sh);
  m_primitiveAppearance->setTextureFilter(0, filter);
  // drawRect takes the rotation in turns: 90 degrees is passed as 0.25.
  m_graphics3D->drawRect(x, y, w, h, rotation / 360.0f, getColorABGR(), m_primitiveAppearance,
                         &region, kRectTextured);
}

void GraphicsMC::drawImage(int x, int y, int w, int h, float rotation, int slot, int sx, int sy,
                           int sw, int sh, MCAppearance::eTextureFilter filter) {
  MCTextureTable* table = m_textures.get(slot);
  if (table == nullptr) return;
  if (isDoubled()) {
    x = twice(x);
    y = twice(y);
    w = twice(w);
    h = twice(h);
  }
  // The source is doubled on every display, the destination only on display type 1. A source width
  // of 16 therefore reads 32 texture pixels, while a destination width of 16 covers 32 display
  // pixels on type 1 and 16 elsewhere.
  drawImage(x, y, w, h, rotation, table, twice(sx), twice(sy), twice(sw), twice(sh), filter);
}

unsigned int GraphicsMC::getColorABGR() {
  const uint32_t c = m_uColor;
  // Swaps the outer bytes and the inner bytes: 0x11223344 becomes 0x44332211.
  return (c >> 24) | ((c >> 8) & 0xFF00u) | ((c << 8) & 0xFF0000u) | (c << 24);
}

void GraphicsMC::normalize2DPosition(int* x, int* y) {
  if (m_graphics3D == nullptr) return;
  *x += m_graphics3D->get2DOffsetX();
  *y += m_graphics3D->get2DOffsetY();
}

int GraphicsMC::isLoadedFigure(String name, IFileSystem* fileSystem) {
  return m_figures.find(name, fileSystem);
}

int GraphicsMC::isLoadedActionTable(String name, IFileSystem* fileSystem) {
  return m_actionTables.find(name, fileSystem);
}

// The name must match the stored one in full, including any language suffix and extension added
// while loading.
int GraphicsMC::isLoadedTextureTable(String name, IFileSystem* fileSystem) {
  return m_textures.find(name, fileSystem);
}

void GraphicsMC::releaseTextureAll() { m_textures.eraseAll(); }
