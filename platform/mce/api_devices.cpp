// The exported functions of cameras and lights.
#include "platform/mce/Camera.h"
#include "platform/mce/Light.h"

extern "C" {

tagCamera* mceCamera_create(int32_t* out) {
  tagCamera* camera = mce::create<tagCamera>();
  mce::setOut(out, camera != nullptr ? MCE_OK : MCE_ERR_MEMORY);
  return camera;
}

void mceCamera_setPerspectiveFov(tagCamera* handle, float aspect, float fov, float nearZ,
                                 float farZ) {
  tagCamera* camera = mce::resolve<tagCamera>(handle, "mceCamera_setPerspectiveFov");
  if (camera == nullptr) return;
  // Leaves width and height from an earlier mceCamera_setParallel as they were. nearZ and farZ are
  // shared by both projections, so the later of the two calls sets them.
  camera->perspective = true;
  camera->aspect = aspect;
  camera->fov = fov;
  camera->nearZ = nearZ;
  camera->farZ = farZ;
}

void mceCamera_setParallel(tagCamera* handle, int32_t w, int32_t h, float nearZ, float farZ) {
  tagCamera* camera = mce::resolve<tagCamera>(handle, "mceCamera_setParallel");
  if (camera == nullptr) return;
  // aspect and fov keep their old values; the cleared flag marks the camera as parallel.
  camera->perspective = false;
  camera->width = w;
  camera->height = h;
  camera->nearZ = nearZ;
  camera->farZ = farZ;
}

tagLight* mceLight_create(int32_t type, int32_t* out) {
  // Checked before the light is made, so a bad type creates no object, and out tells it from lack
  // of memory.
  if (type != MCE_LIGHT_AMBIENT && type != MCE_LIGHT_DIRECTIONAL) {
    mce::setOut(out, MCE_ERR_ARGUMENT);
    return nullptr;
  }
  tagLight* light = mce::create<tagLight>(type);
  mce::setOut(out, light != nullptr ? MCE_OK : MCE_ERR_MEMORY);
  return light;
}

void mceLight_setColor(tagLight* handle, uint32_t color) {
  if (tagLight* light = mce::resolve<tagLight>(handle, "mceLight_setColor")) light->color = color;
}

uint32_t mceLight_getColor(tagLight* handle) {
  tagLight* light = mce::resolve<tagLight>(handle, "mceLight_getColor");
  // 0 stands for an unresolved handle here and may equally be a stored colour.
  return light != nullptr ? light->color : 0;
}

void mceLight_setIntensity(tagLight* handle, float intensity) {
  // Stored as given, with no limit to a range.
  if (tagLight* light = mce::resolve<tagLight>(handle, "mceLight_setIntensity"))
    light->intensity = intensity;
}

float mceLight_getIntensity(tagLight* handle) {
  tagLight* light = mce::resolve<tagLight>(handle, "mceLight_getIntensity");
  return light != nullptr ? light->intensity : 0.0f;
}

}  // extern "C"
