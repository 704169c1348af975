// The exported functions of models, their skeletons, nodes and parts, and of
// action tables.
#include "platform/mce/ActionTable.h"
#include "platform/mce/Camera.h"
#include "platform/mce/Figure.h"
#include "platform/mce/IndexBuffer.h"
#include "platform/mce/NodeDeformer.h"
#include "platform/mce/Record.h"
#include "platform/mce/Texture.h"
#include "platform/mce/TransformTree.h"

namespace {

// Bindings involve no graphics context, so the entry is appended with a null context and serial 0.
// Handles are stored together with their serials; a null bound is recorded as a null handle with
// serial 0.
void recordBinding(int32_t kind, const tagFigure& model, const mce::Object* bound) {
  mce::RecordEntry& e = mce::Record::instance().append(kind, nullptr, 0);
  e.pub.object = model.handle();
  e.pub.objectSerial = model.serial();
  e.pub.bound = bound != nullptr ? bound->handle() : nullptr;
  e.pub.boundSerial = bound != nullptr ? bound->serial() : 0;
}

}  // namespace

extern "C" {

void mceFigure_setCamera(tagFigure* handle, tagCamera* cameraHandle) {
  tagFigure* model = mce::resolve<tagFigure>(handle, "mceFigure_setCamera");
  tagCamera* camera = mce::resolve<tagCamera>(cameraHandle, "mceFigure_setCamera");
  // A null camera handle is accepted: mceGraphics3D_drawFigure falls back on the context's camera
  // when the model has none. A handle that does not resolve keeps the present one.
  if (model == nullptr || (cameraHandle != nullptr && camera == nullptr)) return;
  model->setCamera(camera);
}

tagNodeDeformer* mceFigure_getNodeDeformer(tagFigure* handle) {
  tagFigure* model = mce::resolve<tagFigure>(handle, "mceFigure_getNodeDeformer");
  // Hands out the model's own deformer, not a copy, so changes made to its nodes act on this
  // model.
  return model != nullptr ? model->deformer : nullptr;
}

int32_t mceNodeDeformer_getNodeNum(tagNodeDeformer* handle) {
  tagNodeDeformer* deformer = mce::resolve<tagNodeDeformer>(handle, "mceNodeDeformer_getNodeNum");
  return deformer != nullptr ? deformer->nodeCount() : 0;
}

tagNodeDeformerNode* mceNodeDeformer_getNode(tagNodeDeformer* handle, int32_t index, int32_t* out) {
  tagNodeDeformer* deformer = mce::resolve<tagNodeDeformer>(handle, "mceNodeDeformer_getNode");
  // Either a bad handle or a null from node(index) ends as MCE_ERR_ARGUMENT in out.
  tagNodeDeformerNode* node = deformer != nullptr ? deformer->node(index) : nullptr;
  mce::setOut(out, node != nullptr ? MCE_OK : MCE_ERR_ARGUMENT);
  return node;
}

void mceNodeDeformerNode_removeFromParent(tagNodeDeformerNode* handle) {
  tagNodeDeformerNode* node =
      mce::resolve<tagNodeDeformerNode>(handle, "mceNodeDeformerNode_removeFromParent");
  // The parent does the detaching; a node that has none is left as it is.
  if (node != nullptr && node->parent() != nullptr) node->parent()->detachChild(node);
}

tagAppearance* mceIndexBuffer_getAppearance(tagIndexBuffer* handle) {
  tagIndexBuffer* buffer = mce::resolve<tagIndexBuffer>(handle, "mceIndexBuffer_getAppearance");
  return buffer != nullptr ? buffer->appearance : nullptr;
}

void mceFigure_bindAction(tagFigure* handle, tagActionTable* actionHandle) {
  tagFigure* model = mce::resolve<tagFigure>(handle, "mceFigure_bindAction");
  tagActionTable* action = mce::resolve<tagActionTable>(actionHandle, "mceFigure_bindAction");
  if (model == nullptr || (actionHandle != nullptr && action == nullptr)) return;
  // A null action handle is passed on and recorded as a null binding; one that does not resolve
  // returns earlier and leaves neither a change nor a binding entry.
  model->bindAction(action);
  recordBinding(MCE_REC_BIND_ACTION, *model, action);
}

void mceFigure_bindTexture(tagFigure* handle, tagTextureTable* tableHandle) {
  tagFigure* model = mce::resolve<tagFigure>(handle, "mceFigure_bindTexture");
  tagTextureTable* table = mce::resolve<tagTextureTable>(tableHandle, "mceFigure_bindTexture");
  if (model == nullptr || (tableHandle != nullptr && table == nullptr)) return;
  model->bindTexture(table);
  recordBinding(MCE_REC_BIND_TEXTURE, *model, table);
}

void mceFigure_setFrame(tagFigure* handle, float frame) {
  tagFigure* model = mce::resolve<tagFigure>(handle, "mceFigure_setFrame");
  // Stores the frame and no more: there is no limit against mceActionTable_getMaxFrame, and no
  // call to pose, which mceFigure_updatePosture and mceGraphics3D_drawFigure make.
  if (model != nullptr) model->frame = frame;
}

float mceFigure_getFrame(tagFigure* handle) {
  tagFigure* model = mce::resolve<tagFigure>(handle, "mceFigure_getFrame");
  return model != nullptr ? model->frame : 0.0f;
}

void mceFigure_updatePosture(tagFigure* handle, const tagTransform* transform) {
  tagFigure* model = mce::resolve<tagFigure>(handle, "mceFigure_updatePosture");
  // A null transform goes to pose as a null matrix, the same call mceGraphics3D_drawFigure makes
  // before it draws.
  if (model != nullptr) model->pose(transform != nullptr ? transform->m : nullptr);
}

int32_t mceTransformTree_getToWorldTransform(tagTransformTree* handle, int32_t bone,
                                             tagTransform* out) {
  tagTransformTree* tree =
      mce::resolve<tagTransformTree>(handle, "mceTransformTree_getToWorldTransform");
  if (tree == nullptr || out == nullptr || bone < 0 || bone >= tree->boneCount())
    return MCE_ERR_ARGUMENT;
  // Reads the matrix as it was last computed; nothing is posed here, so after mceFigure_setFrame a
  // call to mceFigure_updatePosture has to come first.
  const float* m = tree->world[static_cast<size_t>(bone)].m;
  for (int i = 0; i < 16; ++i) out->m[i] = m[i];
  // The flags are set without looking at the values: even an identity matrix is marked as a
  // general one with a linear part and a translation.
  out->flags[MCE_TRANSFORM_FLAG_IDENTITY] = 0;
  out->flags[MCE_TRANSFORM_FLAG_LINEAR] = 1;
  out->flags[MCE_TRANSFORM_FLAG_TRANSLATION] = 1;
  return MCE_OK;
}

int32_t mceTransformTree_getBoneNum(tagTransformTree* handle) {
  tagTransformTree* tree = mce::resolve<tagTransformTree>(handle, "mceTransformTree_getBoneNum");
  return tree != nullptr ? tree->boneCount() : 0;
}

float mceActionTable_getMaxFrame(tagActionTable* handle) {
  tagActionTable* action = mce::resolve<tagActionTable>(handle, "mceActionTable_getMaxFrame");
  return action != nullptr ? action->maxFrame : 0.0f;
}

}  // extern "C"
