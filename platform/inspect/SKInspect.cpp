// The desktop inspection library: a small JNI library that a JVM test loads
// beside the engine. It links the same shared object of the 3D engine
// stand-in as the engine, so it sees the engine's draws in the stand-in's
// record, turns rasterising on and writes the frames as PNGs. Its Java side
// is org.skengine.Inspector (platform/java); README.md beside this file
// lists what it offers.
#include <jni.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/mce/mce.h"
#include "platform/mce/mce_frame.h"
#include "platform/mce/mce_inspect.h"

namespace {

std::string number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

// One rectangle draw of the record as a line:
//   image X Y W H level=W'xH' source=SX,SY,SW,SH blend=B colour=0xAABBGGRR
//   fill X Y W H blend=B colour=0xAABBGGRR
//   empty X Y W H          (a textured draw whose texture is gone or none)
// Source rectangles are in the screens' units (two texels each).
std::string describeRect(const mceTestRecord& record) {
  const mceTestRectDraw& r = record.rect;
  const std::string place = std::to_string(r.x) + " " + std::to_string(r.y) + " " +
                            std::to_string(r.w) + " " + std::to_string(r.h);
  char colour[16];
  std::snprintf(colour, sizeof colour, "0x%08x", r.color);
  const std::string tail = " blend=" + std::to_string(r.blendMode) + " colour=" + colour;
  if (r.mode != MCE_RECT_TEXTURED) return "fill " + place + tail;
  tagTexture* texture = static_cast<tagTexture*>(const_cast<void*>(r.texture));
  if (texture == nullptr || r.textureSerial == 0 || mceTest_serial(texture) != r.textureSerial) {
    return "empty " + place;
  }
  int16_t w = 0, h = 0;
  mceTexture_getLevelSize(texture, 0, &w, &h);
  std::string source = "whole";
  if (r.hasRegion) {
    source = number(r.region.left * w / 2) + "," + number(r.region.top * h / 2) + "," +
             number((r.region.right - r.region.left) * w / 2) + "," +
             number((r.region.bottom - r.region.top) * h / 2);
  }
  return "image " + place + " level=" + std::to_string(w) + "x" + std::to_string(h) +
         " source=" + source + tail;
}

// One figure draw of the record as a line (places in the context's pixels,
// y down):
//   figure NAME user=U bones=B action=LENGTH frame=F world=X,Y,Z shown=I,J at=X,Y box=L,T,R,B
// at and box are "none" when no bone was in front of the camera.
std::string describeFigure(const mceTestRecord& record) {
  const mceTestFigureDraw& f = record.figure;
  const char* name = mceTest_figureName(f.model);
  std::string line = std::string("figure ") + (name != nullptr && name[0] != 0 ? name : "-") +
                     " user=" + std::to_string(f.modelUserId) +
                     " bones=" + std::to_string(f.boneCount) + " action=" + number(f.actionLength) +
                     " frame=" + number(f.frame) + " world=" + number(f.world.x) + "," +
                     number(f.world.y) + "," + number(f.world.z);
  // The parts drawn: the user ids of those with triangles and visible.
  std::string shown;
  for (int32_t i = 0; i < f.partCount; ++i) {
    const mceTestPartDraw& part = f.parts[i];
    if (part.triangleCount <= 0 || (part.appearance.properties & MCE_PROP_VISIBLE) == 0) continue;
    shown += (shown.empty() ? "" : ",") + std::to_string(part.userId);
  }
  line += " shown=" + (shown.empty() ? std::string("none") : shown);
  if (f.projected == 0) return line + " at=none box=none";
  return line + " at=" + number(f.screenX) + "," + number(f.screenY) +
         " box=" + number(f.boundsLeft) + "," + number(f.boundsTop) + "," + number(f.boundsRight) +
         "," + number(f.boundsBottom);
}

jobjectArray toJavaLines(JNIEnv* env, const std::vector<std::string>& lines) {
  jclass stringClass = env->FindClass("java/lang/String");
  jobjectArray out = env->NewObjectArray(static_cast<jsize>(lines.size()), stringClass, nullptr);
  for (std::size_t i = 0; out != nullptr && i < lines.size(); ++i) {
    jstring line = env->NewStringUTF(lines[i].c_str());
    env->SetObjectArrayElement(out, static_cast<jsize>(i), line);
    env->DeleteLocalRef(line);
  }
  env->DeleteLocalRef(stringClass);
  return out;
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_org_skengine_Inspector_setRaster(JNIEnv*, jclass, jboolean on) {
  mceFrame_setRasterEnabled(on ? 1 : 0);
}

JNIEXPORT void JNICALL Java_org_skengine_Inspector_resetRecord(JNIEnv*, jclass) {
  mceTest_resetRecord();
}

JNIEXPORT jint JNICALL Java_org_skengine_Inspector_invalidHandles(JNIEnv*, jclass) {
  return static_cast<jint>(mceTest_invalidHandles());
}

JNIEXPORT jint JNICALL Java_org_skengine_Inspector_refusedCalls(JNIEnv*, jclass) {
  return mceTest_countRecords(MCE_REC_REFUSED);
}

JNIEXPORT jobjectArray JNICALL Java_org_skengine_Inspector_rectDraws(JNIEnv* env, jclass) {
  std::vector<std::string> lines;
  for (int32_t i = 0; i < mceTest_recordCount(); ++i) {
    const mceTestRecord* record = mceTest_record(i);
    if (record != nullptr && record->kind == MCE_REC_DRAW_RECT)
      lines.push_back(describeRect(*record));
  }
  return toJavaLines(env, lines);
}

JNIEXPORT jobjectArray JNICALL Java_org_skengine_Inspector_figureDraws(JNIEnv* env, jclass) {
  std::vector<std::string> lines;
  for (int32_t i = 0; i < mceTest_recordCount(); ++i) {
    const mceTestRecord* record = mceTest_record(i);
    if (record != nullptr && record->kind == MCE_REC_DRAW_FIGURE)
      lines.push_back(describeFigure(*record));
  }
  return toJavaLines(env, lines);
}

JNIEXPORT jboolean JNICALL Java_org_skengine_Inspector_writeFrame(JNIEnv* env, jclass,
                                                                  jstring path) {
  const char* file = env->GetStringUTFChars(path, nullptr);
  if (file == nullptr) return JNI_FALSE;
  const int32_t result = mceFrame_writePng(nullptr, file);
  env->ReleaseStringUTFChars(path, file);
  return result == MCE_OK ? JNI_TRUE : JNI_FALSE;
}

// The latest context's frame into a Java int[] of width x height pixels as
// 0xRRGGBB (the window paints them opaque); false when there is no frame of
// that size.
JNIEXPORT jboolean JNICALL Java_org_skengine_Inspector_readFrame(JNIEnv* env, jclass, jintArray out,
                                                                 jint width, jint height) {
  int32_t w = 0, h = 0;
  const uint8_t* rgba = mceFrame_pixels(nullptr, &w, &h);
  if (rgba == nullptr || out == nullptr || w != width || h != height) return JNI_FALSE;
  if (env->GetArrayLength(out) < static_cast<jsize>(w) * h) return JNI_FALSE;
  jint* pixels = static_cast<jint*>(env->GetPrimitiveArrayCritical(out, nullptr));
  if (pixels == nullptr) return JNI_FALSE;
  const std::size_t count = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  for (std::size_t i = 0; i < count; ++i) {
    const uint8_t* p = rgba + 4 * i;
    pixels[i] = static_cast<jint>((uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2]);
  }
  env->ReleasePrimitiveArrayCritical(out, pixels, 0);
  return JNI_TRUE;
}

}  // extern "C"
