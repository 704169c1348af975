#include "platform/mce/Figure.h"

#include "platform/mce/ActionTable.h"
#include "platform/mce/Appearance.h"
#include "platform/mce/Camera.h"
#include "platform/mce/Texture.h"
#include "platform/mce/TransformTree.h"

void tagFigure::bindAction(tagActionTable* a) {
  // A new binding set: what a draw uses is what was bound since, so repeated
  // draws that bind again do not grow the texture list.
  mce::retain(a);
  mce::release(action);
  action = a;
  for (tagTextureTable* table : textures) mce::release(table);
  textures.clear();
}

void tagFigure::bindTexture(tagTextureTable* table) {
  mce::retain(table);
  textures.push_back(table);
}

void tagFigure::setCamera(tagCamera* c) {
  mce::retain(c);
  mce::release(camera);
  camera = c;
}

void tagFigure::pose(const float* root) {
  if (tree != nullptr) tree->pose(action, frame, root);
}

tagTexture* tagFigure::textureFor(const tagAppearance& a) const {
  if (a.texture[0] != nullptr) return a.texture[0];
  if (a.textureIndex < 0 || static_cast<size_t>(a.textureIndex) >= textures.size()) return nullptr;
  const tagTextureTable* table = textures[static_cast<size_t>(a.textureIndex)];
  return table != nullptr ? table->texture(0) : nullptr;
}

void tagFigure::releaseBindings() {
  bindAction(nullptr);
  setCamera(nullptr);
}
