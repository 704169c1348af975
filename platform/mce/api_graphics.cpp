// The exported graphics-context functions: each checks its context (a refusal
// is recorded), records what it was asked, and draws when rasterising is on.
#include <cstring>

#include "platform/mce/Appearance.h"
#include "platform/mce/Camera.h"
#include "platform/mce/Figure.h"
#include "platform/mce/Graphics3D.h"
#include "platform/mce/IndexBuffer.h"
#include "platform/mce/Light.h"
#include "platform/mce/Math.h"
#include "platform/mce/Observers.h"
#include "platform/mce/Record.h"
#include "platform/mce/RectRasterizer.h"
#include "platform/mce/Snapshot.h"
#include "platform/mce/Texture.h"
#include "platform/mce/VertexBuffer.h"

using mce::Record;
using mce::RecordEntry;

namespace {

// Largest width or height a context may take, itself allowed. At four bytes a pixel, 8192 by 8192
// comes to 256 MiB.
constexpr int32_t kMaxContextSide = 8192;

// Live asks that the handle resolves; Synced also asks that mceGraphics3D_syncContext has been
// called on it. Clearing, drawing and flushing need Synced, while setting state does with Live, so
// a context may be set up before it is synced.
enum class Need { Live, Synced };

// The context a call may use, or none, in which case the refusal is recorded.
tagGraphics3D* contextFor(tagGraphics3D* handle, int32_t kind, const char* call, Need need) {
  tagGraphics3D* context = mce::resolve<tagGraphics3D>(handle, call);
  if (context == nullptr) {
    Record::instance().refused(kind, handle, 0, MCE_REFUSED_NO_CONTEXT);
    return nullptr;
  }
  if (need == Need::Synced && !context->synced) {
    Record::instance().refused(kind, handle, context->serial(), MCE_REFUSED_NOT_SYNCED);
    return nullptr;
  }
  return context;
}

// Used after contextFor has answered, since it reads the context. It returns the error code so
// that a caller can record the refusal and leave in one statement.
int32_t refuseArgument(tagGraphics3D* context, int32_t kind) {
  Record::instance().refused(kind, context->handle(), context->serial(), MCE_REFUSED_ARGUMENT);
  return MCE_ERR_ARGUMENT;
}

RecordEntry& entryFor(tagGraphics3D* context, int32_t kind) {
  return Record::instance().append(kind, context->handle(), context->serial());
}

// Replaces a null transform in the draw calls and mceGraphics3D_setLight, so the code after it
// needs no null case.
tagTransform identityTransform() {
  tagTransform t;
  mce::matIdentity(t.m);
  t.flags[0] = 1, t.flags[1] = 0, t.flags[2] = 0;
  return t;
}

// Shared by the viewport, 2D viewport and clip calls, which differ in record kind and in the two
// members they pass: box picks the rectangle to write, has its flag. The numbers are stored as
// given, and the flag tells a box that was set from one that was not.
int32_t setBox(tagGraphics3D* handle, int32_t kind, const char* call, int32_t x, int32_t y,
               int32_t w, int32_t h, tagGraphics3D::Box tagGraphics3D::*box,
               bool tagGraphics3D::*has) {
  tagGraphics3D* context = contextFor(handle, kind, call, Need::Live);
  if (context == nullptr) return MCE_ERR_ARGUMENT;
  RecordEntry& e = entryFor(context, kind);
  e.pub.args[0] = x, e.pub.args[1] = y, e.pub.args[2] = w, e.pub.args[3] = h;
  context->*box = tagGraphics3D::Box{x, y, w, h};
  context->*has = true;
  return MCE_OK;
}

}  // namespace

extern "C" {

tagGraphics3D* mceGraphics3D_create(int32_t* out) {
  tagGraphics3D* context = mce::create<tagGraphics3D>();
  mce::setOut(out, context != nullptr ? MCE_OK : MCE_ERR_MEMORY);
  if (context != nullptr) entryFor(context, MCE_REC_CREATE);
  return context;
}

int32_t mceGraphics3D_syncContext(tagGraphics3D* handle) {
  tagGraphics3D* context =
      contextFor(handle, MCE_REC_SYNC, "mceGraphics3D_syncContext", Need::Live);
  if (context == nullptr) return MCE_ERR_ARGUMENT;
  // Opens the context to calls that ask for Need::Synced. No function here clears it, so one call
  // lasts.
  context->synced = true;
  entryFor(context, MCE_REC_SYNC);
  return MCE_OK;
}

int32_t mceGraphics3D_setContextSize(tagGraphics3D* handle, int32_t width, int32_t height) {
  tagGraphics3D* context =
      contextFor(handle, MCE_REC_CONTEXT_SIZE, "mceGraphics3D_setContextSize", Need::Live);
  if (context == nullptr) return MCE_ERR_ARGUMENT;
  // Both sides are checked before anything changes, so a refused call keeps the old size; 0 is
  // allowed.
  if (width < 0 || height < 0 || width > kMaxContextSide || height > kMaxContextSide) {
    return refuseArgument(context, MCE_REC_CONTEXT_SIZE);
  }
  RecordEntry& e = entryFor(context, MCE_REC_CONTEXT_SIZE);
  e.pub.args[0] = width, e.pub.args[1] = height;
  context->setSize(width, height);
  return MCE_OK;
}

int32_t mceGraphics3D_setViewport(tagGraphics3D* context, int32_t x, int32_t y, int32_t w,
                                  int32_t h) {
  return setBox(context, MCE_REC_VIEWPORT, "mceGraphics3D_setViewport", x, y, w, h,
                &tagGraphics3D::viewport, &tagGraphics3D::hasViewport);
}

int32_t mceGraphics3D_setViewport2D(tagGraphics3D* context, int32_t x, int32_t y, int32_t w,
                                    int32_t h) {
  return setBox(context, MCE_REC_VIEWPORT_2D, "mceGraphics3D_setViewport2D", x, y, w, h,
                &tagGraphics3D::viewport2D, &tagGraphics3D::hasViewport2D);
}

int32_t mceGraphics3D_setClip(tagGraphics3D* context, int32_t x, int32_t y, int32_t w, int32_t h) {
  return setBox(context, MCE_REC_CLIP, "mceGraphics3D_setClip", x, y, w, h, &tagGraphics3D::clip,
                &tagGraphics3D::hasClip);
}

int32_t mceGraphics3D_clear(tagGraphics3D* handle, uint32_t mask, uint32_t color) {
  tagGraphics3D* context = contextFor(handle, MCE_REC_CLEAR, "mceGraphics3D_clear", Need::Synced);
  if (context == nullptr) return MCE_ERR_ARGUMENT;
  RecordEntry& e = entryFor(context, MCE_REC_CLEAR);
  e.pub.args[0] = static_cast<int32_t>(mask);
  e.pub.color = color;
  // The entry above is made whether or not there is a frame to clear.
  if (mce::FrameBuffer* frame = context->drawingFrame()) {
    // The clear is cut to the clip box, and colour and depth are chosen independently by their
    // mask bits.
    tagGraphics3D::Box c = context->clipBox();
    frame->clear((mask & MCE_CLEAR_COLOR) != 0, color, (mask & MCE_CLEAR_DEPTH) != 0,
                 mce::PixelRect::of(c.x, c.y, c.w, c.h));
  }
  return MCE_OK;
}

int32_t mceGraphics3D_drawFigure(tagGraphics3D* handle, tagFigure* modelHandle,
                                 const tagTransform* transform, int32_t option) {
  tagGraphics3D* context =
      contextFor(handle, MCE_REC_DRAW_FIGURE, "mceGraphics3D_drawFigure", Need::Synced);
  if (context == nullptr) return MCE_ERR_ARGUMENT;
  tagFigure* model = mce::resolve<tagFigure>(modelHandle, "mceGraphics3D_drawFigure");
  if (model == nullptr) return refuseArgument(context, MCE_REC_DRAW_FIGURE);
  // Copied by value because the same matrix goes into the record, the screen place and the
  // renderer, and a null must not reach them.
  const tagTransform object = transform != nullptr ? *transform : identityTransform();
  // Posed before the snapshots, so that record and picture are both taken from the same posture.
  model->pose(nullptr);

  RecordEntry& e = entryFor(context, MCE_REC_DRAW_FIGURE);
  mce::snapshotFigure(*model, e);
  e.pub.figure.transform = object;
  e.pub.figure.option = option;
  // The model's own camera wins over the context's, but eye, direction and up come from the
  // context in both cases.
  mce::snapshotCamera(model->camera != nullptr ? model->camera : context->camera, context->eye,
                      context->direction, context->up, &e.pub.figure.camera);
  const tagGraphics3D::Box box = context->viewportBox();
  const float viewport[4] = {static_cast<float>(box.x), static_cast<float>(box.y),
                             static_cast<float>(box.w), static_cast<float>(box.h)};
  mce::snapshotScreenPlace(*model, object.m,
                           model->camera != nullptr ? model->camera : context->camera, context->eye,
                           context->direction, context->up, viewport, e);
  // All slots are passed to snapshotLight, whether or not a light has been set in them, so the
  // entry's lights keep the slot numbers of the context.
  for (int32_t slot = 0; slot < MCE_LIGHT_SLOTS; ++slot) {
    mce::snapshotLight(context->lights[slot], context->lightTransforms[slot],
                       &e.pub.figure.lights[slot]);
  }

  mce::SceneState scene = context->scene();
  // A missing frame skips the drawing alone; the entry is complete and the call still succeeds.
  if (scene.frame != nullptr) context->renderer.drawFigure(scene, *model, object.m);
  return MCE_OK;
}

int32_t mceGraphics3D_setCamera_at(tagGraphics3D* handle, tagCamera* cameraHandle,
                                   const tagVector3D* eye, const tagVector3D* direction,
                                   const tagVector3D* up) {
  tagGraphics3D* context =
      contextFor(handle, MCE_REC_SET_CAMERA, "mceGraphics3D_setCamera_at", Need::Live);
  if (context == nullptr) return MCE_ERR_ARGUMENT;
  tagCamera* camera = mce::resolve<tagCamera>(cameraHandle, "mceGraphics3D_setCamera_at");
  // The camera may be null but the three vectors may not. The test runs before placeCamera, so a
  // refused call leaves the previous camera in place.
  if ((cameraHandle != nullptr && camera == nullptr) || eye == nullptr || direction == nullptr ||
      up == nullptr) {
    return refuseArgument(context, MCE_REC_SET_CAMERA);
  }
  context->placeCamera(camera, *eye, *direction, *up);
  RecordEntry& e = entryFor(context, MCE_REC_SET_CAMERA);
  mce::snapshotCamera(camera, *eye, *direction, *up, &e.pub.camera);
  return MCE_OK;
}

int32_t mceGraphics3D_drawRect(tagGraphics3D* handle, int16_t x, int16_t y, int16_t w, int16_t h,
                               float rotation, uint32_t color, tagAppearance* appearanceHandle,
                               const tagRegionF* region, int32_t mode) {
  tagGraphics3D* context =
      contextFor(handle, MCE_REC_DRAW_RECT, "mceGraphics3D_drawRect", Need::Synced);
  if (context == nullptr) return MCE_ERR_ARGUMENT;
  tagAppearance* appearance =
      mce::resolve<tagAppearance>(appearanceHandle, "mceGraphics3D_drawRect");
  if (appearanceHandle != nullptr && appearance == nullptr)
    return refuseArgument(context, MCE_REC_DRAW_RECT);

  RecordEntry& e = entryFor(context, MCE_REC_DRAW_RECT);
  // r is part of the record entry and also the source of the rasteriser's settings below, so what
  // is recorded and what is drawn agree.
  mceTestRectDraw& r = e.pub.rect;
  r.x = x, r.y = y, r.w = w, r.h = h;
  r.rotation = rotation;
  r.color = color;
  r.mode = mode;
  r.hasRegion = region != nullptr ? 1 : 0;
  // hasRegion keeps the default region apart from a caller's region with the same four numbers.
  r.region = region != nullptr ? *region : tagRegionF{0.0f, 0.0f, 1.0f, 1.0f};
  // Defaults for a draw without an appearance; one that is given overwrites all three.
  r.blendMode = MCE_BLEND_ALPHA;
  r.textureBlendMode = MCE_TEXBLEND_MODULATE;
  r.properties = MCE_PROP_DEFAULT;
  if (appearance != nullptr) {
    // Rectangles use texture unit 0 alone; other units of the appearance are not read.
    const tagTexture* texture = appearance->texture[0];
    r.appearance = appearance->handle();
    r.appearanceSerial = appearance->serial();
    r.texture = texture != nullptr ? texture->handle() : nullptr;
    r.textureSerial = texture != nullptr ? texture->serial() : 0;
    r.textureFilter[0] = appearance->textureFilter[0][0];
    r.textureFilter[1] = appearance->textureFilter[0][1];
    r.textureBlendMode = appearance->textureBlendMode[0];
    r.blendMode = appearance->blendMode;
    r.properties = appearance->properties;
    r.alphaThreshold = appearance->alphaThreshold;
  }
  // Told before the returns below, so observers also hear of rectangles that are invisible or have
  // no frame.
  mce::Observers::instance().rectDrawn(r);

  mce::FrameBuffer* frame = context->drawingFrame();
  if (frame == nullptr || (r.properties & MCE_PROP_VISIBLE) == 0) return MCE_OK;
  tagGraphics3D::Box v = context->viewport2DBox();
  mce::RectJob job;
  // Positions are relative to the 2D viewport: with its corner at (10, 20), a rectangle at (5, -3)
  // lands on (15, 17).
  job.x = static_cast<float>(v.x + x);
  job.y = static_cast<float>(v.y + y);
  job.w = w;
  job.h = h;
  job.rotation = rotation;
  job.color = mce::unpackColor(color);
  job.region = r.region;
  // Four things must agree before the texture is used: the mode, the properties, an appearance and
  // a texture in unit 0. If one fails, surface.texture is null and the job is marked untextured.
  job.textured = mode == MCE_RECT_TEXTURED && (r.properties & MCE_PROP_NO_TEXTURE) == 0 &&
                 appearance != nullptr && appearance->texture[0] != nullptr;
  job.surface.texture = job.textured ? appearance->texture[0] : nullptr;
  job.surface.textureBlend = r.textureBlendMode;
  job.surface.filterMinify = r.textureFilter[MCE_FILTER_MINIFY];
  job.surface.filterMagnify = r.textureFilter[MCE_FILTER_MAGNIFY];
  job.surface.blendMode = r.blendMode;
  job.surface.alphaThreshold = r.alphaThreshold;
  mce::rasterizeRect(*frame, context->scissor2D(), job);
  return MCE_OK;
}

int32_t mceGraphics3D_setLight(tagGraphics3D* handle, int32_t index, tagLight* lightHandle,
                               const tagTransform* transform) {
  tagGraphics3D* context =
      contextFor(handle, MCE_REC_SET_LIGHT, "mceGraphics3D_setLight", Need::Live);
  if (context == nullptr) return MCE_ERR_ARGUMENT;
  tagLight* light = mce::resolve<tagLight>(lightHandle, "mceGraphics3D_setLight");
  // A null light is accepted for a slot; the index is checked before setLight because it picks the
  // slot.
  if (index < 0 || index >= MCE_LIGHT_SLOTS || (lightHandle != nullptr && light == nullptr)) {
    return refuseArgument(context, MCE_REC_SET_LIGHT);
  }
  const tagTransform t = transform != nullptr ? *transform : identityTransform();
  context->setLight(index, light, t);
  RecordEntry& e = entryFor(context, MCE_REC_SET_LIGHT);
  e.pub.args[0] = index;
  mce::snapshotLight(light, t, &e.pub.light);
  return MCE_OK;
}

int32_t mceGraphics3D_flush(tagGraphics3D* handle) {
  tagGraphics3D* context = contextFor(handle, MCE_REC_FLUSH, "mceGraphics3D_flush", Need::Synced);
  if (context == nullptr) return MCE_ERR_ARGUMENT;
  // Drawing calls rasterise at once, so there is no queue to empty and the flush is merely
  // recorded.
  entryFor(context, MCE_REC_FLUSH);
  return MCE_OK;
}

int32_t mceGraphics3D_drawVertexBuffer(tagGraphics3D* handle, tagVertexBuffer* verticesHandle,
                                       tagIndexBuffer* indicesHandle,
                                       const tagTransform* transform) {
  tagGraphics3D* context =
      contextFor(handle, MCE_REC_DRAW_SPRITES, "mceGraphics3D_drawVertexBuffer", Need::Synced);
  if (context == nullptr) return MCE_ERR_ARGUMENT;
  tagVertexBuffer* vertices =
      mce::resolve<tagVertexBuffer>(verticesHandle, "mceGraphics3D_drawVertexBuffer");
  tagIndexBuffer* indices =
      mce::resolve<tagIndexBuffer>(indicesHandle, "mceGraphics3D_drawVertexBuffer");
  if (vertices == nullptr || indices == nullptr)
    return refuseArgument(context, MCE_REC_DRAW_SPRITES);
  RecordEntry& e = entryFor(context, MCE_REC_DRAW_SPRITES);
  e.pub.object = vertices->handle();
  e.pub.objectSerial = vertices->serial();
  e.pub.bound = indices->handle();
  e.pub.boundSerial = indices->serial();
  // The count of sprite indices, or 0 for a triangle buffer.
  e.pub.args[0] = indices->primitive == MCE_PRIMITIVE_SPRITES
                      ? static_cast<int32_t>(indices->indices.size())
                      : 0;
  const tagTransform object = transform != nullptr ? *transform : identityTransform();
  mce::SceneState scene = context->scene();
  // Triangle buffers are recorded but not drawn by this call, which still answers MCE_OK.
  if (scene.frame != nullptr && indices->primitive == MCE_PRIMITIVE_SPRITES) {
    context->renderer.drawSprites(scene, *vertices, *indices, object.m);
  }
  return MCE_OK;
}

}  // extern "C"
