// The checker's models and motions: each .mcm and .mca of the pack loaded as
// the engine loads it, the hunter's rig and the models on it held to their
// bones, the action series to the lengths the engine plays, and the skins'
// textures noted for the texture rules.
#include <algorithm>
#include <map>

#include "engine/graphics/MCActionTable.h"
#include "engine/graphics/MCFigure.h"
#include "tools/skcontent/CheckerParts.h"
#include "tools/skcontent/ModelSource.h"
#include "tools/skcontent/MotionSource.h"
#include "tools/skcontent/SkinSource.h"

namespace content {

namespace {

constexpr int kHunterBones = 24;
constexpr int kWeaponBones = 30;  // the hunter's and six blade bones

bool endsWith(const std::string& s, const char* tail) {
  const std::string t(tail);
  return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

// The fixed bones of the hunter's rig, by index.
struct FixedBone {
  int index;
  const char* name;
};
constexpr FixedBone kFixedBones[] = {{0, "hips"}, {3, "foot_l"}, {6, "foot_r"}, {14, "chest"}};

// The shortest series the engine plays, by the start of its name.
struct SeriesLength {
  const char* prefix;
  int actions;
};
constexpr SeriesLength kSeriesLengths[] = {{"skarnh/pl/m_pl", 34}, {"skarnh/we/mca/m_we_", 28}};

// The arena draws its field unlit (figure flag 2): a part shows its diffuse
// colour times its texture, so a near-black one leaves the field dark.
constexpr char kFieldFolder[] = "skarnh/field/";
constexpr uint32_t kDarkestFieldChannel = 0x40;

void checkFieldColours(CheckContext* context, const CompiledModel& model) {
  for (const McmPart& part : model.model.parts) {
    const uint32_t d = part.diffuse;  // red in the low byte
    const uint32_t brightest = std::max({d & 0xFF, d >> 8 & 0xFF, d >> 16 & 0xFF});
    if (brightest < kDarkestFieldChannel) {
      context->report("mcm.field-dark", model.file + ": part " + std::to_string(part.userId) +
                                            " is drawn unlit with a near-black diffuse colour");
    }
  }
}

}  // namespace

bool checkModels(CheckContext* context, std::string* error) {
  const std::string& contentDir = context->input->contentDir;
  for (const std::string& file : skinSources(contentDir)) {
    std::vector<CompiledSkin> skins;
    if (!compileSkins(contentDir, file, &skins, error)) return false;
    for (const CompiledSkin& skin : skins) context->skinTextures.push_back(skin.name + ".mct");
  }
  for (const std::string& file : modelSources(contentDir)) {
    CompiledModel model;
    if (!compileModel(contentDir, file, &model, error)) return false;
    if (model.name.compare(0, sizeof kFieldFolder - 1, kFieldFolder) == 0) {
      checkFieldColours(context, model);
    }
    if (model.rig.name != "hunter") continue;
    const int bones = static_cast<int>(model.rig.bones.size());
    if (bones != kHunterBones && bones != kWeaponBones) {
      context->report("mcm.bones", file + ": " + std::to_string(bones) +
                                       " bones on the hunter's rig (24, or 30 for a weapon)");
    }
    for (const FixedBone& fixed : kFixedBones) {
      if (fixed.index >= bones || model.rig.bones[fixed.index].name != fixed.name) {
        context->report("mcm.bones",
                        file + ": bone " + std::to_string(fixed.index) + " is not " + fixed.name);
      }
    }
  }
  std::map<std::string, int> series;  // name, files from _00 on
  for (const std::string& name : context->packFiles) {
    if (endsWith(name, ".mcm")) {
      MCFigure* figure = MCFigure::createInstance(String(name.c_str()), context->files);
      if (figure == nullptr) {
        context->report("mcm.parse", name + ": the engine's model loader refuses it");
      }
      delete figure;
    } else if (endsWith(name, ".mca")) {
      MCActionTable* action = MCActionTable::createInstance(String(name.c_str()), context->files);
      if (action == nullptr) {
        context->report("mca.parse", name + ": the engine's action loader refuses it");
      }
      delete action;
      if (name.size() > 7) series[name.substr(0, name.size() - 7)];
    }
  }
  for (auto& entry : series) {
    int count = 0;
    while (context->inPack(seriesFile(entry.first, count))) ++count;
    for (const SeriesLength& length : kSeriesLengths) {
      if (entry.first.compare(0, std::string(length.prefix).size(), length.prefix) == 0 &&
          count < length.actions) {
        context->report("mca.series", entry.first + ": " + std::to_string(count) +
                                          " actions from _00, the engine plays up to " +
                                          std::to_string(length.actions));
      }
    }
  }
  return true;
}

}  // namespace content
