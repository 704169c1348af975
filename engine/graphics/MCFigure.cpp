/*
 * Loads a library figure from a file, prepares it once, then forwards texture, action, frame and
 * posture calls to it. createInstance takes over the reference that readFile returns, counts the
 * bones, strips helper nodes, and wraps the transform tree and the appearance of each index buffer
 * found. The wrappers own nothing in the library, so the destructor deletes them and then drops
 * the single model reference.
 */
#include "engine/graphics/MCFigure.h"

#include <new>

#include "engine/graphics/MCActionTable.h"
#include "engine/graphics/MCAppearance.h"
#include "engine/graphics/MCTextureTable.h"
#include "engine/graphics/MCTransformTree.h"
#include "engine/graphics/Transform.h"

namespace {

// Library class numbers of the parts of a model.
const int32_t kClassIndexBuffer = 4;
const int32_t kClassTransformTree = 5;
const int32_t kClassNodeHelper = 17;  // modelling helpers, stripped after loading
const int32_t kClassBone = 19;

}  // namespace

MCFigure::MCFigure() {}

MCFigure* MCFigure::createInstance(String name, IFileSystem* fileSystem) {
  void* model = readFile(name, fileSystem, MCE_CLASS_FIGURE);
  if (model == nullptr) return nullptr;
  MCFigure* figure = new (std::nothrow) MCFigure();
  if (figure == nullptr) {
    mceObject3D_unref(model);
    return nullptr;
  }
  figure->setFileInfo(name, fileSystem);
  figure->m_model = static_cast<tagFigure*>(model);
  mceFigure_setCamera(figure->m_model, nullptr);

  // One array serves both searches, so the bone results must be used up before the index buffer
  // search overwrites them.
  void* found[kMaxSeen];
  // A last bone with a negative user id is marked as no bone of the model's
  // own: it is kept out of the count that figures and their owners see.
  int bones = mceObject3D_findObject3D_a(model, kClassBone, MCE_ANY_USER_ID, found, kMaxSeen);
  // The two clamps keep later indexing of found within its 128 slots, whatever count the search
  // reports.
  if (bones < 0) bones = 0;
  if (bones > kMaxSeen) bones = kMaxSeen;
  // Stored before the decrement below. With 20 bones found and the last one marked, getBoneCount()
  // gives 19, yet hasBone(19) is still true.
  figure->m_iBonesFound = bones;
  if (bones > 0 && mceObject3D_getUserId(found[bones - 1]) < 0) --bones;
  figure->m_iBoneCount = bones;

  if (tagNodeDeformer* deformer = mceFigure_getNodeDeformer(figure->m_model)) {
    // Goes from the last node to the first, so that removing one does not shift the indices still
    // to be visited.
    for (int index = mceNodeDeformer_getNodeNum(deformer) - 1; index >= 0; --index) {
      int32_t status = MCE_OK;
      tagNodeDeformerNode* node = mceNodeDeformer_getNode(deformer, index, &status);
      if (node != nullptr && mceObject3D_getClassType(node) == kClassNodeHelper) {
        mceNodeDeformerNode_removeFromParent(node);
      }
    }
  }

  tagTransformTree* tree = static_cast<tagTransformTree*>(
      mceObject3D_findObject3D(model, kClassTransformTree, MCE_ANY_USER_ID));
  figure->m_transformTree = new (std::nothrow) MCTransformTree(tree, false);

  int buffers =
      mceObject3D_findObject3D_a(model, kClassIndexBuffer, MCE_ANY_USER_ID, found, kMaxSeen);
  if (buffers < 0) buffers = 0;
  if (buffers > kMaxSeen) buffers = kMaxSeen;
  if (buffers > 0) {
    figure->m_appearances = new (std::nothrow) MCAppearance*[buffers];
    // Without the array the figure carries on with no appearances; a single wrapper that cannot be
    // allocated discards the whole figure further down.
    if (figure->m_appearances == nullptr) buffers = 0;
  }
  for (int j = 0; j < buffers; ++j) {
    tagAppearance* appearance =
        mceIndexBuffer_getAppearance(static_cast<tagIndexBuffer*>(found[j]));
    figure->m_appearances[j] = new (std::nothrow) MCAppearance(appearance, false);
  }
  // Set only once every slot has been written, because the destructor deletes that many entries. A
  // null slot is harmless to delete.
  figure->m_iAppearanceCount = buffers;

  if (figure->m_transformTree == nullptr) {
    delete figure;
    return nullptr;
  }
  for (int j = 0; j < buffers; ++j) {
    if (figure->m_appearances[j] == nullptr) {
      delete figure;
      return nullptr;
    }
  }
  return figure;
}

MCFigure::~MCFigure() {
  for (int j = 0; j < m_iAppearanceCount; ++j) delete m_appearances[j];
  delete[] m_appearances;
  delete m_transformTree;
  if (m_model != nullptr) mceObject3D_unref(m_model);
}

MCAppearance* MCFigure::getAppearance(int i) const {
  return i >= 0 && i < m_iAppearanceCount ? m_appearances[i] : nullptr;
}

void MCFigure::bindTexture(MCTextureTable* table) {
  mceFigure_bindTexture(m_model, table != nullptr ? table->getTextureTable() : nullptr);
}

void MCFigure::bindAction(MCActionTable* action) {
  mceFigure_bindAction(m_model, action != nullptr ? action->getActionTable() : nullptr);
}

void MCFigure::setFrame(float frame) { mceFigure_setFrame(m_model, frame); }

void MCFigure::updatePosture(Transform* transform) { mceFigure_updatePosture(m_model, transform); }

void MCFigure::setMaterialColor(int r, int g, int b) {
  // Colour types 0 and 1 are both written, through a call that keeps the alpha of each.
  for (int j = 0; j < m_iAppearanceCount; ++j) {
    m_appearances[j]->setMaterialColorRGB(0, r, g, b);
    m_appearances[j]->setMaterialColorRGB(1, r, g, b);
  }
}

void MCFigure::resetMaterialColor() { setMaterialColor(255, 255, 255); }
