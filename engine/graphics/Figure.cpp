/*
 * Keeps one figure's frame, flags, colours and resource choices, and applies them to a shared
 * model when it is drawn. setGraphics comes first, because the slot setters look their resources
 * up at once and keep the pointers; a slot refilled later is not noticed until its setter runs
 * again. A draw then binds the action and textures if asked to, sets the frame, writes the
 * settings to each appearance that has draw flags, and passes the model to the 3D context.
 */
#include "engine/graphics/Figure.h"

#include <cmath>
#include <new>

#include "engine/graphics/ActionTable.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/graphics/MCActionTable.h"
#include "engine/graphics/MCAppearance.h"
#include "engine/graphics/MCGraphics3D.h"
#include "engine/graphics/MCTextureTable.h"
#include "engine/graphics/MCTransformTree.h"
#include "engine/graphics/Transform.h"
#include "engine/graphics/Vector3D.h"

namespace {

// Appearance property bits the draw switches.
const uint32_t kPropertyNoTextureAndReflection = 0x101;
const uint32_t kPropertyUnlit = 0x40;
const uint32_t kPropertyDepth = 0x18;  // depth test and depth write

// The texture blend mode of unit 0 that goes with a figure's blend mode once
// it is set: 3 with blend mode 2, 4 with every other.
const int kTextureBlendAdd = 3;
const int kTextureBlendModulate = 4;

// Beyond this many turns of the animation, whole turns are taken off at once
// so that the wrapping steps end.
const float kLargestStepped = 65536.0f;

}  // namespace

Figure::Figure() {}

Figure::~Figure() { delete[] m_indexBufferDrawFlags; }

void Figure::setFigureFlag(int bits, bool on) {
  if (on) {
    m_iFigureFlags |= bits;
  } else {
    m_iFigureFlags &= ~bits;
  }
}

void Figure::setBlendMode(MCFigure::eBlendMode mode) { m_eBlendMode = mode; }

MCFigure::eBlendMode Figure::getBlendMode() { return m_eBlendMode; }

void Figure::setCullingMode(MCFigure::eCullingMode mode) { m_eCullingMode = mode; }

void Figure::setAlpha(float alpha) {
  // Written as a negated test so that NaN, which fails every comparison, ends up as 0.
  if (!(alpha > 0.0f)) {
    m_fAlpha = 0.0f;
  } else if (alpha >= 1.0f) {
    m_fAlpha = 1.0f;
  } else {
    m_fAlpha = alpha;
  }
}

float Figure::getAlpha() { return m_fAlpha; }

bool Figure::isFigureFlagEnable(int bits) { return (m_iFigureFlags & bits) != 0; }

void Figure::setIndexBufferDrawFlag(int index, int bits, bool on) {
  if (index < 0 || index >= m_iIndexBufferCount) return;
  if (on) {
    m_indexBufferDrawFlags[index] |= bits;
  } else {
    m_indexBufferDrawFlags[index] &= ~bits;
  }
}

int Figure::indexOfBufferID(int id) {
  if (m_model == nullptr) return -1;
  const int count = m_model->getAppearanceCount();
  // Bounded by the flag count as well as the model's, so an index found here is valid in the flags
  // array. With duplicate ids the lowest index wins.
  for (int i = 0; i < count && i < m_iIndexBufferCount; ++i) {
    if (m_model->getAppearance(i)->getUserId() == id) return i;
  }
  return -1;
}

void Figure::setIndexBufferDrawFlagFromID(int id, int bits, bool on) {
  const int index = indexOfBufferID(id);
  if (index >= 0) setIndexBufferDrawFlag(index, bits, on);
}

bool Figure::getIndexBufferDrawFlagFromID(int id, int bits) {
  const int index = indexOfBufferID(id);
  return index >= 0 && getIndexBufferDrawFlag(index, bits);
}

int Figure::getIndexBufferCount() { return m_model != nullptr ? m_model->getAppearanceCount() : 0; }

bool Figure::getIndexBufferDrawFlag(int index, int bits) {
  if (index < 0 || index >= m_iIndexBufferCount) return false;
  return (m_indexBufferDrawFlags[index] & bits) != 0;
}

float Figure::getAnimationSpeed() { return m_fAnimationSpeed; }

void Figure::setAnimationSpeed(float speed) { m_fAnimationSpeed = speed; }

void Figure::nextAnimationFrame() {
  // With a last frame of 10, speed 1 takes frame 9.5 to 10.5, which becomes 0.5 when looping and
  // 10 otherwise.
  setFrame(normalizedFrame(getFrame() + getAnimationSpeed(), isFigureFlagEnable(kFlagLoop)));
}

void Figure::setGraphics(GraphicsMC* graphics) { m_graphics = graphics; }

GraphicsMC* Figure::getGraphics() { return m_graphics; }

void Figure::setBindType(eBindType type) { m_eBindType = type; }

void Figure::setFigure(int slot) {
  MCFigure* model = slot >= 0 && m_graphics != nullptr ? m_graphics->getFigure(slot) : nullptr;
  m_model = model;
  if (model == nullptr) return;
  const int count = model->getAppearanceCount();
  const int needed = count > 0 ? count : 1;
  // The flags array is kept while it is large enough, so rebinding a figure
  // (the effect pool does at every effect it hands out) allocates nothing.
  if (m_indexBufferDrawFlags != nullptr && needed <= m_iIndexBufferCapacity) {
    // Cleared so that parts hidden on the previous model do not stay hidden on this one.
    for (int i = 0; i < needed; ++i) m_indexBufferDrawFlags[i] = 0;
    m_iIndexBufferCount = count;
    return;
  }
  // The trailing parentheses zero the new array, matching the reuse path above. If the allocation
  // fails, count and capacity both become 0, so later flag calls and the loop in draw touch no
  // entry.
  int* flags = new (std::nothrow) int[needed]();
  delete[] m_indexBufferDrawFlags;
  m_indexBufferDrawFlags = flags;
  m_iIndexBufferCapacity = flags != nullptr ? needed : 0;
  m_iIndexBufferCount = flags != nullptr ? count : 0;
}

void Figure::setActionIndex(int index) {
  m_iActionIndex = index;
  setFrame(0.0f);
}

int Figure::getBoneCount() { return m_model != nullptr ? m_model->getBoneCount() : 0; }

int Figure::getActionIndex() { return m_iActionIndex; }

void Figure::setOtherActionIndex(int index) {
  if (index != getActionIndex()) setActionIndex(index);
}

int Figure::getActionIndex() const { return m_iActionIndex; }

void Figure::setActionTableNumber(int slot) {
  m_actionTable = slot >= 0 && m_graphics != nullptr ? m_graphics->getActionTable(slot) : nullptr;
}

void Figure::addTexture(int slot) {
  if (slot < 0) return;
  // An empty slot still adds a null entry, which keeps the later textures at their positions in
  // the list.
  m_textures.push_back(m_graphics != nullptr ? m_graphics->getTexture(slot) : nullptr);
}

void Figure::resetTexture() { m_textures.clear(); }

void Figure::reserve(int parts, int textures) {
  if (textures > 0) m_textures.reserve(static_cast<size_t>(textures));
  if (parts <= m_iIndexBufferCapacity) return;
  int* flags = new (std::nothrow) int[parts]();
  if (flags == nullptr) return;
  // Flags in use survive the growth and the count stays as it was: going from 3 parts to room for
  // 8 copies three values and leaves five zeros. A failed allocation returned earlier with the old
  // array intact.
  for (int i = 0; i < m_iIndexBufferCount; ++i) flags[i] = m_indexBufferDrawFlags[i];
  delete[] m_indexBufferDrawFlags;
  m_indexBufferDrawFlags = flags;
  m_iIndexBufferCapacity = parts;
}

void Figure::bindResources() {
  if (m_model == nullptr) return;
  // The index is looked up at binding time, so the action index and the action table may be set in
  // either order.
  m_model->bindAction(m_actionTable != nullptr ? m_actionTable->getActionTable(m_iActionIndex)
                                               : nullptr);
  for (MCTextureTable* texture : m_textures) m_model->bindTexture(texture);
}

void Figure::updatePostures() {
  if (m_model == nullptr) return;
  // Figures sharing the model overwrite each other's pose, so call this just before reading bones.
  // It binds nothing: the pose comes from the action last bound to the model.
  m_model->setFrame(getFrame());
  m_model->updatePosture(nullptr);
}

Transform* Figure::getBoneTransform(int bone, Transform* out) {
  if (m_model != nullptr && m_model->hasBone(bone)) {
    m_model->getTransformTree()->getToWorldTransform(bone, out);
  }
  return out;
}

Vector3D* Figure::getBonePosition(int bone, Vector3D* v) {
  Transform boneTransform;
  getBoneTransform(bone, &boneTransform);
  boneTransform.transVector(v);
  Transform objectTransform;
  getTransform(&objectTransform);
  return objectTransform.transVector(v);
}

float Figure::getFrame() const { return m_fFrame; }

void Figure::setFrame(float frame) { m_fFrame = frame; }

float Figure::getMaxFrame() {
  MCActionTable* action =
      m_actionTable != nullptr ? m_actionTable->getActionTable(m_iActionIndex) : nullptr;
  return action != nullptr ? action->getMaxFrame() : 0.0f;
}

float Figure::normalizedFrame(float frame, bool loop) {
  const float max = getMaxFrame();
  if (!(max > 0.0f)) return 0.0f;
  if (loop) {
    // Infinity would never leave the loops below, since taking the maximum from it changes
    // nothing.
    if (std::isnan(frame) || std::isinf(frame)) return 0.0f;
    // For a huge float, adding or subtracting the maximum can round back to the same value and
    // loop forever. fmod keeps the sign, so the loops are still needed: with a maximum of 10,
    // -655365 becomes -5 and then 5. A frame equal to the maximum is kept, not wrapped to 0.
    if (std::fabs(frame) > max * kLargestStepped) frame = std::fmod(frame, max);
    while (frame < 0.0f) frame += max;
    while (frame > max) frame -= max;
    return frame;
  }
  // Here infinities are simply held to the nearer end; NaN passes both comparisons and needs its
  // own test.
  if (frame > max) return max;
  if (frame < 0.0f) return 0.0f;
  if (std::isnan(frame)) return 0.0f;
  return frame;
}

void Figure::draw() {
  Transform transform;
  getTransform(&transform);
  draw(&transform);
}

void Figure::draw(Transform* transform) {
  if (m_model == nullptr) return;
  // Another figure may have bound its own action and textures to the shared model since the last
  // draw. With manual binding, whatever was bound last is what gets drawn.
  if (m_eBindType == eBindTypeEveryDraw) bindResources();
  // The normalised value goes to the model alone; the stored frame keeps its raw value.
  m_model->setFrame(normalizedFrame(getFrame(), isFigureFlagEnable(kFlagLoop)));

  const bool blendSet = getBlendMode() != MCFigure::eBlendModeNotSet;
  const int textureBlend =
      getBlendMode() == MCFigure::eBlendModeMultiply ? kTextureBlendAdd : kTextureBlendModulate;
  const bool unlit = isFigureFlagEnable(kFlagUnlit);
  const int count = m_model->getAppearanceCount();
  for (int i = 0; i < count && i < m_iIndexBufferCount; ++i) {
    MCAppearance* appearance = m_model->getAppearance(i);
    appearance->setVisible((m_indexBufferDrawFlags[i] & kDrawFlagHide) == 0);
    appearance->setProperties(kPropertyNoTextureAndReflection, false);
    appearance->setProperties(kPropertyUnlit, unlit);
    if (blendSet) {
      appearance->setTextureBlendMode(0, textureBlend);
      appearance->setBlendMode(getBlendMode());
    }
    // Must come before the material colour, which replaces colour 1 including its alpha; swapped,
    // the figure's alpha would win.
    appearance->setAlpha(getAlpha());
    if (m_bMaterialColor) appearance->setColor(1, m_uMaterialColor);
    if (m_bDepthOff) appearance->setProperties(kPropertyDepth, false);
  }

  MCGraphics3D* graphics3D = m_graphics != nullptr ? m_graphics->getGraphics3D() : nullptr;
  if (graphics3D != nullptr) graphics3D->drawFigure(m_model, transform, 0);
}

void Figure::setMaterialColor(bool on, int alpha, int red, int green, int blue) {
  m_bMaterialColor = on;
  // Each component keeps its low byte and is not clamped, so 256 becomes 0. Alpha 255, red 16,
  // green 32 and blue 48 give 0xFF302010.
  m_uMaterialColor =
      (static_cast<uint32_t>(red) & 0xFFu) | (static_cast<uint32_t>(green) & 0xFFu) << 8 |
      (static_cast<uint32_t>(blue) & 0xFFu) << 16 | (static_cast<uint32_t>(alpha) & 0xFFu) << 24;
}

void Figure::setDepthOffFlag(bool off) { m_bDepthOff = off; }
