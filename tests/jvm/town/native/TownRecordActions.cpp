// The progress a town test sets and reads, and what the 3D engine stand-in
// saw of the town's screens. Actions of org.skengine.test.TownProbe:
//
//   set KEY VALUE...   progress set directly: money, edition, equip-weapon,
//                      equip-armor, weapon ID LEVEL (held and unlocked),
//                      unlock-weapon ID, armor ID LEVEL, unlock-armor ID,
//                      material ID N, drink ID N, drink-active ID 0|1,
//                      battle-ready 0|1
//   progress           the progress held now: name, weapon, armour
//   figures            the figures the last frame drew, one a line:
//                      "MODEL action=MAXFRAME frame=F parts=0,1 alpha=A
//                      z-axis=X,Z"
//   loads              the stand-in's loader calls so far
#include <cstdio>
#include <istream>
#include <string>

#include "data/PlayerDataManager.h"
#include "platform/mce/mce.h"
#include "platform/mce/mce_inspect.h"
#include "tests/jvm/town/native/TownActions.h"

namespace {

using PDM = PlayerDataManager;

std::string applySettings(std::istream& words) {
  std::string key;
  std::string done;
  while (words >> key) {
    int a = 0, b = 0;
    if (key == "money" && words >> a) {
      PDM::m_iHaveMoney = a;
    } else if (key == "edition" && words >> a) {
      PDM::m_iVersion = a;
    } else if (key == "equip-weapon" && words >> a) {
      PDM::setEquipWeapon(a);
    } else if (key == "equip-armor" && words >> a) {
      PDM::m_iEquipArmor = a;
    } else if (key == "weapon" && words >> a >> b) {
      PDM::setHaveWeapon(a, b);
      PDM::setMakeEnableWeapon(a, true);
    } else if (key == "unlock-weapon" && words >> a) {
      PDM::setMakeEnableWeapon(a, true);
    } else if (key == "armor" && words >> a >> b) {
      PDM::setHaveArmor(a, b);
      PDM::setMakeEnableArmor(a, true);
    } else if (key == "unlock-armor" && words >> a) {
      PDM::setMakeEnableArmor(a, true);
    } else if (key == "material" && words >> a >> b) {
      PDM::setHaveMaterial(a, b);
    } else if (key == "drink" && words >> a >> b) {
      PDM::setHaveDrink(a, b);
    } else if (key == "drink-active" && words >> a >> b) {
      PDM::setEquipDrink(a, b != 0);
    } else if (key == "battle-ready" && words >> a) {
      PDM::m_bBattleReady = a != 0;
    } else {
      return "bad setting " + key;
    }
    done += " " + key;
  }
  return "set" + done;
}

std::string figures() {
  std::string out;
  for (int32_t i = 0; i < mceTest_recordCount(); ++i) {
    const mceTestRecord* r = mceTest_record(i);
    if (r->kind != MCE_REC_DRAW_FIGURE) continue;
    const mceTestFigureDraw& f = r->figure;
    const char* name = mceTest_figureName(f.model);
    std::string parts;
    for (int32_t p = 0; p < f.partCount; ++p) {
      if ((f.parts[p].appearance.properties & MCE_PROP_VISIBLE) == 0) continue;
      if (!parts.empty()) parts += ",";
      parts += std::to_string(f.parts[p].userId);
    }
    const float action =
        f.action != nullptr
            ? mceActionTable_getMaxFrame(static_cast<tagActionTable*>(const_cast<void*>(f.action)))
            : -1.0f;
    // The turn about y from the transform: its third column is (sin, 0, cos).
    char line[256];
    std::snprintf(line, sizeof line, "%s action=%g frame=%g parts=%s alpha=%u z-axis=%.3f,%.3f\n",
                  name != nullptr ? name : "?", static_cast<double>(action),
                  static_cast<double>(f.frame), parts.c_str(),
                  f.partCount > 0 ? f.parts[0].appearance.color[1] >> 24 : 0u,
                  static_cast<double>(f.transform.m[8]), static_cast<double>(f.transform.m[10]));
    out += line;
  }
  return out;
}

}  // namespace

namespace townprobe {

bool runRecordAction(const std::string& verb, std::istream& words, std::string* result) {
  if (verb == "set") {
    *result = applySettings(words);
    return true;
  }
  if (verb == "progress") {
    *result = std::string(PDM::m_sMyName.toCharArray()) +
              " weapon=" + std::to_string(PDM::m_iEquipWeapon) +
              " armor=" + std::to_string(PDM::m_iEquipArmor);
    return true;
  }
  if (verb == "figures") {
    *result = figures();
    return true;
  }
  if (verb == "loads") {
    *result = std::to_string(mceTest_loadCalls());
    return true;
  }
  return false;
}

}  // namespace townprobe
