// The coverage check of a JVM run of the shipped library: the resource
// files the engine did not find (from the preloaded CoveragePreload), the
// files the 3D stand-in refused to load, and the image draws that sample
// outside every cell of their texture's recipe. The stand-in's observers
// see each load and each rectangle draw as it happens, so the check holds
// however often a test empties the record. Its Java side is
// org.skengine.Coverage; README.md beside this file tells how to turn it on.
#include <dlfcn.h>
#include <jni.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/mce/mce.h"
#include "platform/mce/mce_inspect.h"

namespace {

struct Cell {
  double x, y, w, h;  // source units, two texels each, as the screens cut them
};

using Cells = std::vector<Cell>;

// What a loaded texture was loaded from.
struct Loaded {
  std::string name;    // relative to the resource folder
  const Cells* cells;  // none: the texture is one whole cell
};

using BeginFunction = void (*)(const char*);
using NameFunction = int (*)(char*, int);
using IndexedNameFunction = int (*)(int, char*, int);

struct State {
  std::map<std::string, Cells> cells;             // by resource name without its extension
  std::unordered_map<uint32_t, Loaded> textures;  // by the stand-in's serial
  std::vector<std::string> refused;
  std::vector<std::string> outside;
  NameFunction lastOpened = nullptr;
  IndexedNameFunction missing = nullptr;
};

State& state() {
  static State* s = new State();  // outlives the JVM's teardown
  return *s;
}

void addOnce(std::vector<std::string>* lines, const std::string& line) {
  for (const std::string& seen : *lines) {
    if (seen == line) return;
  }
  lines->push_back(line);
}

std::string withoutExtension(const std::string& name) {
  const size_t dot = name.rfind('.');
  const size_t slash = name.rfind('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return name;
  return name.substr(0, dot);
}

// "NAME X Y W H" a line, "#" comments; false when the file cannot be read.
bool readCells(const std::string& file, std::map<std::string, Cells>* out) {
  std::ifstream in(file);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string name;
    Cell cell{};
    if (fields >> name >> cell.x >> cell.y >> cell.w >> cell.h) (*out)[name].push_back(cell);
  }
  return true;
}

std::string latestName() {
  char name[4096];
  State& s = state();
  const int length = s.lastOpened != nullptr ? s.lastOpened(name, sizeof name) : 0;
  return length > 0 && length < static_cast<int>(sizeof name) ? std::string(name) : std::string();
}

void noteLoad(int32_t error, void* const* objects, int32_t count, void*) {
  State& s = state();
  const std::string name = latestName();
  if (name.empty()) return;  // not a file of the resource folder
  if (error != MCE_OK || objects == nullptr || count < 1) {
    addOnce(&s.refused, "refused " + name);
    return;
  }
  auto found = s.cells.find(withoutExtension(name));
  const Loaded loaded{name, found != s.cells.end() ? &found->second : nullptr};
  for (int32_t i = 0; i < count; ++i) {
    if (objects[i] == nullptr) continue;
    s.textures[mceTest_serial(objects[i])] = loaded;
    for (int32_t c = 0; c < mceTest_childCount(objects[i]); ++c)
      s.textures[mceTest_serial(mceTest_child(objects[i], c))] = loaded;
  }
}

bool inside(double x, double y, double w, double h, const Cell& cell) {
  const double slack = 0.01;  // the region's floats, turned back into units
  return x >= cell.x - slack && y >= cell.y - slack && x + w <= cell.x + cell.w + slack &&
         y + h <= cell.y + cell.h + slack;
}

std::string number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

void noteDraw(const mceTestRectDraw* draw, void*) {
  if (draw->mode != MCE_RECT_TEXTURED || draw->textureSerial == 0 || !draw->hasRegion) return;
  State& s = state();
  auto found = s.textures.find(draw->textureSerial);
  if (found == s.textures.end()) return;  // not from a file (a text or a bitmap)
  int16_t levelW = 0, levelH = 0;
  tagTexture* texture = static_cast<tagTexture*>(const_cast<void*>(draw->texture));
  mceTexture_getLevelSize(texture, 0, &levelW, &levelH);
  const tagRegionF& r = draw->region;
  // As the record's lines give it: in source units, turned the right way.
  double x = r.left * levelW / 2, y = r.top * levelH / 2;
  double w = (r.right - r.left) * levelW / 2, h = (r.bottom - r.top) * levelH / 2;
  const std::string line = "outside " + found->second.name + " " + number(x) + "," + number(y) +
                           "," + number(w) + "," + number(h);
  if (w < 0) x += w, w = -w;
  if (h < 0) y += h, h = -h;
  const Cells* cells = found->second.cells;
  if (cells == nullptr) {
    if (inside(x, y, w, h, Cell{0, 0, levelW / 2.0, levelH / 2.0})) return;
  } else {
    for (const Cell& cell : *cells) {
      if (inside(x, y, w, h, cell)) return;
    }
  }
  addOnce(&s.outside, line);
}

// Opens that are no fault though the folder lacks the file. The engine first
// tries a texture's variant for the language (the name with one of these
// before ".mct") and falls back to the plain name; and a screen without a
// background names it empty, which the engine still reads (".mct" alone),
// leaving the slot empty as the screen means it to be.
bool expectedAbsence(const std::string& name) {
  if (name == ".mct") return true;
  static const char* const kSuffixes[] = {"_JP.mct", "_SP.mct", "_FR.mct", "_KN.mct", "_HN.mct"};
  for (const char* suffix : kSuffixes) {
    const size_t n = std::strlen(suffix);
    if (name.size() >= n && name.compare(name.size() - n, n, suffix) == 0) return true;
  }
  return false;
}

std::string javaText(JNIEnv* env, jstring text) {
  if (text == nullptr) return std::string();
  const char* chars = env->GetStringUTFChars(text, nullptr);
  if (chars == nullptr) return std::string();
  std::string out(chars);
  env->ReleaseStringUTFChars(text, chars);
  return out;
}

}  // namespace

extern "C" {

// Clears and begins; false when the preload is not in the process or the
// cells file cannot be read.
JNIEXPORT jboolean JNICALL Java_org_skengine_Coverage_begin(JNIEnv* env, jclass,
                                                            jstring resourceDir,
                                                            jstring cellsFile) {
  State& s = state();
  mceTest_setObservers(nullptr, nullptr, nullptr);
  s.cells.clear();
  s.textures.clear();
  s.refused.clear();
  s.outside.clear();
  auto begin = reinterpret_cast<BeginFunction>(dlsym(RTLD_DEFAULT, "skCoverage_begin"));
  s.lastOpened = reinterpret_cast<NameFunction>(dlsym(RTLD_DEFAULT, "skCoverage_lastOpened"));
  s.missing = reinterpret_cast<IndexedNameFunction>(dlsym(RTLD_DEFAULT, "skCoverage_missing"));
  if (begin == nullptr || s.lastOpened == nullptr || s.missing == nullptr) return JNI_FALSE;
  if (!readCells(javaText(env, cellsFile), &s.cells)) return JNI_FALSE;
  std::string folder = javaText(env, resourceDir);
  if (!folder.empty() && folder.back() != '/') folder += '/';
  begin(folder.c_str());
  mceTest_setObservers(noteDraw, noteLoad, nullptr);
  return JNI_TRUE;
}

JNIEXPORT jobjectArray JNICALL Java_org_skengine_Coverage_faults(JNIEnv* env, jclass) {
  State& s = state();
  std::vector<std::string> lines;
  char name[4096];
  for (int i = 0; s.missing != nullptr; ++i) {
    const int length = s.missing(i, name, sizeof name);
    if (length < 0) break;
    if (!expectedAbsence(name)) lines.push_back(std::string("missing ") + name);
  }
  lines.insert(lines.end(), s.refused.begin(), s.refused.end());
  lines.insert(lines.end(), s.outside.begin(), s.outside.end());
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

}  // extern "C"
