// The natives of org.skengine.test.Inspect: a small library loaded beside the
// shipped engine library. It links the same 3D engine stand-in (so it reads
// the very record and frames the engine draws into), turns rasterising on,
// writes frames as PNGs, counts live objects, and paints the boot logo's two
// pictures into a resource folder with the fixture writers. It knows nothing
// of the engine itself.
#include <jni.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/mce/mce_frame.h"
#include "platform/mce/mce_inspect.h"
#include "tools/fixtures/FixtureFile.h"
#include "tools/fixtures/MctWriter.h"
#include "tools/fixtures/ResourceScramble.h"

namespace {

std::string text(JNIEnv* env, jstring value) {
  const char* chars = env->GetStringUTFChars(value, nullptr);
  if (chars == nullptr) return std::string();
  std::string out(chars);
  env->ReleaseStringUTFChars(value, chars);
  return out;
}

uint32_t rgba(int r, int g, int b, int a = 255) {
  return static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b) << 16 |
         static_cast<uint32_t>(a) << 24;
}

// Capital letters of a 5 x 7 pattern, for the maker's word mark.
const char* const* letter(char c) {
  static const char* const kT[7] = {"11111", "00100", "00100", "00100", "00100", "00100", "00100"};
  static const char* const kA[7] = {"01110", "10001", "10001", "11111", "10001", "10001", "10001"};
  static const char* const kL[7] = {"10000", "10000", "10000", "10000", "10000", "10000", "11111"};
  static const char* const kV[7] = {"10001", "10001", "10001", "10001", "10001", "01010", "00100"};
  static const char* const kE[7] = {"11111", "10000", "10000", "11110", "10000", "10000", "11111"};
  static const char* const kN[7] = {"10001", "11001", "10101", "10011", "10001", "10001", "10001"};
  static const char* const kO[7] = {"01110", "10001", "10001", "10001", "10001", "10001", "01110"};
  static const char* const kR[7] = {"11110", "10001", "10001", "11110", "10100", "10010", "10001"};
  switch (c) {
    case 'T':
      return kT;
    case 'A':
      return kA;
    case 'L':
      return kL;
    case 'V':
      return kV;
    case 'E':
      return kE;
    case 'N':
      return kN;
    case 'O':
      return kO;
    default:
      return kR;
  }
}

bool writeTexture(const std::string& path, const MctTexture& texture) {
  std::vector<uint8_t> bytes = writeMct(texture);
  scrambleResource(bytes);
  std::string error;
  return writeBytesFile(path, bytes, &error);
}

// "loading": a whole screen (960 x 640 texture pixels, stored at half size)
// of dusk blue with a pale sun over dark hills.
MctTexture loadingPicture() {
  MctTexture t;
  t.width = 960;
  t.height = 640;
  t.storedWidth = 480;
  t.storedHeight = 320;
  t.pixels.resize(480 * 320);
  for (int y = 0; y < 320; ++y) {
    for (int x = 0; x < 480; ++x) {
      const int sky = 40 + y / 4;
      uint32_t c = rgba(sky / 2, sky / 2 + 10, 90 + y / 3);
      const int dx = x - 240, dy = y - 150;
      if (dx * dx + dy * dy < 50 * 50) c = rgba(250, 230, 170);
      const int hill = 230 + (x % 160 < 80 ? x % 80 : 80 - x % 80) / 3;
      if (y > hill) c = rgba(20, 40, 30);
      t.pixels[static_cast<size_t>(y) * 480 + x] = c;
    }
  }
  return t;
}

// "talvenor-logo": a 1024 sheet whose band at (0, 176) to (820, 336) texture
// pixels (source 0, 88, 410, 80) holds the maker's word mark.
MctTexture logoSheet() {
  MctTexture t;
  t.width = 1024;
  t.height = 1024;
  t.storedWidth = 512;
  t.storedHeight = 512;
  t.pixels.assign(512 * 512, 0u);
  const char* word = "TALVENOR";
  for (int y = 88; y < 168; ++y) {
    for (int x = 0; x < 410; ++x) t.pixels[static_cast<size_t>(y) * 512 + x] = rgba(16, 16, 24);
  }
  for (int i = 0; i < 8; ++i) {
    const char* const* rows = letter(word[i]);
    for (int row = 0; row < 7; ++row) {
      for (int col = 0; col < 5; ++col) {
        if (rows[row][col] != '1') continue;
        for (int py = 0; py < 8; ++py) {
          for (int px = 0; px < 8; ++px) {
            const int x = 14 + i * 50 + col * 8 + px;
            const int y = 100 + row * 8 + py;
            t.pixels[static_cast<size_t>(y) * 512 + x] = rgba(230, 190, 90);
          }
        }
      }
    }
  }
  return t;
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_org_skengine_test_Inspect_rasterize(JNIEnv*, jclass, jboolean on) {
  mceFrame_setRasterEnabled(on ? 1 : 0);
}

JNIEXPORT void JNICALL Java_org_skengine_test_Inspect_resetRecord(JNIEnv*, jclass) {
  mceTest_resetRecord();
}

// The 2D draws recorded since the last reset, one a line: "rect X,Y,W,H
// color=AABBGGRR" and " texture" when the draw was textured; then the
// record is reset.
JNIEXPORT jstring JNICALL Java_org_skengine_test_Inspect_takeRects(JNIEnv* env, jclass) {
  std::string lines;
  for (int32_t i = 0; i < mceTest_recordCount(); ++i) {
    const mceTestRecord* r = mceTest_record(i);
    if (r->kind != MCE_REC_DRAW_RECT) continue;
    char line[96];
    std::snprintf(line, sizeof line, "rect %d,%d,%d,%d color=%08x%s\n", r->rect.x, r->rect.y,
                  r->rect.w, r->rect.h, r->rect.color, r->rect.hasRegion ? " texture" : "");
    lines += line;
  }
  mceTest_resetRecord();
  return env->NewStringUTF(lines.c_str());
}

JNIEXPORT jint JNICALL Java_org_skengine_test_Inspect_writePng(JNIEnv* env, jclass, jstring path) {
  return mceFrame_writePng(nullptr, text(env, path).c_str());
}

JNIEXPORT jint JNICALL Java_org_skengine_test_Inspect_liveObjects(JNIEnv*, jclass) {
  return mceTest_liveObjects(-1);
}

JNIEXPORT jboolean JNICALL Java_org_skengine_test_Inspect_paintLogoPictures(JNIEnv* env, jclass,
                                                                            jstring folder) {
  const std::string textures = text(env, folder) + "skarnh/Texture/";
  return writeTexture(textures + "loading.mct", loadingPicture()) &&
                 writeTexture(textures + "talvenor-logo.mct", logoSheet())
             ? JNI_TRUE
             : JNI_FALSE;
}

}  // extern "C"
