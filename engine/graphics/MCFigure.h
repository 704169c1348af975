#pragma once

#include <cstdint>

#include "engine/graphics/MCResource.h"
#include "platform/mce/mce.h"

class MCActionTable;
class MCAppearance;
class MCTextureTable;
class MCTransformTree;
class Transform;

// A model loaded from a ".mcm" file: the library figure (owned), its bone
// count, its transform tree and one appearance per index buffer, in the
// library's order. The appearances and the tree belong to the model; their
// wrappers live as long as this object.
class MCFigure : public MCResource {
 public:
  // Blend modes of the library's appearances, passed unchanged. A figure
  // holds eBlendModeNotSet while it leaves the model's own setting alone.
  enum eBlendMode : int32_t {
    eBlendModeAlpha = 0,
    eBlendModeAdd = 1,
    eBlendModeMultiply = 2,
    eBlendModeSubtract = 3,
    eBlendModeNone = 4,
    eBlendModeNotSet = static_cast<int32_t>(0xFEFEFEFEu),
  };
  enum eCullingMode : int32_t {
    eCullingModeBack = 0,
    eCullingModeFront = 1,
    eCullingModeNone = 2,
  };

  // Models see at most this many bones and index buffers.
  static constexpr int kMaxSeen = 128;

  // A new model from the file (the name includes ".mcm"), or none.
  static MCFigure* createInstance(String name, IFileSystem* fileSystem);
  ~MCFigure() override;

  tagFigure* getModel() const { return m_model; }
  int getBoneCount() const { return m_iBoneCount; }
  // Whether the transform tree has the bone (the uncounted last one too).
  bool hasBone(int bone) const { return bone >= 0 && bone < m_iBonesFound; }
  int getAppearanceCount() const { return m_iAppearanceCount; }
  // The appearance of index buffer i, or none outside 0..count - 1.
  MCAppearance* getAppearance(int i) const;
  MCTransformTree* getTransformTree() const { return m_transformTree; }

  // Used by the next posing and drawing; none binds none.
  void bindTexture(MCTextureTable* table);
  void bindAction(MCActionTable* action);
  void setFrame(float frame);
  void updatePosture(Transform* transform);
  // Both colours of every part become r, g, b, each part keeping its alphas.
  void setMaterialColor(int r, int g, int b);
  void resetMaterialColor();

 private:
  MCFigure();

  int m_iAppearanceCount = 0;
  tagFigure* m_model = nullptr;
  int m_iBoneCount = 0;
  int m_iBonesFound = 0;
  MCTransformTree* m_transformTree = nullptr;
  MCAppearance** m_appearances = nullptr;
};
