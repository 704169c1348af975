// A model: its skeleton, vertices, parts (index buffers with appearances) and
// nodes, all children of the figure, plus what is bound to it for the next
// posing and drawing: an action, a list of texture tables, a frame and an
// optional camera of its own. Every binding holds a reference.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/mce/Object.h"

struct tagActionTable;
struct tagAppearance;
struct tagCamera;
struct tagIndexBuffer;
struct tagNodeDeformer;
struct tagTexture;
struct tagTextureTable;
struct tagTransformTree;
struct tagVertexBuffer;

struct tagFigure final : mce::Object {
  static constexpr int32_t kClass = MCE_CLASS_FIGURE;
  tagFigure() : mce::Object(kClass) {}

  void bindAction(tagActionTable* action);
  void bindTexture(tagTextureTable* table);
  void setCamera(tagCamera* camera);
  // Poses the skeleton at the bound action and the set frame.
  void pose(const float* root);
  // What unit 0 of a part's appearance draws: its own texture, else texture
  // 0 of the bound table the part names, else none.
  tagTexture* textureFor(const tagAppearance& appearance) const;

  std::string name;
  tagTransformTree* tree = nullptr;  // children
  tagVertexBuffer* vertices = nullptr;
  std::vector<tagIndexBuffer*> parts;
  tagNodeDeformer* deformer = nullptr;

  tagActionTable* action = nullptr;  // bindings
  std::vector<tagTextureTable*> textures;
  tagCamera* camera = nullptr;
  float frame = 0.0f;

 protected:
  void releaseBindings() override;
};
