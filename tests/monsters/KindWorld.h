#pragma once

// The monster's world with the 26 real kinds in it: the kinds' resource
// folder written by the fixture tool (tools/fixtures/MonsterKindFixture.h,
// every file naming itself), a global effect list with the effects the kinds
// spawn (each on a figure slot of its own, so the pool tells them apart),
// and a kind of any battle id made, wired and set up as the hunt does it
// (createMonsterKind, the hunters, the HUD, initialize, the two lists),
// then driven by the world's hand-over and frames.

#include <set>
#include <string>
#include <vector>

#include "hunt/Effect.h"
#include "hunt/EffectManager.h"
#include "monsters/kinds/MonsterKinds.h"
#include "tests/monsters/MonsterWorld.h"
#include "tools/fixtures/MonsterKindFixture.h"

namespace monstertest {

class KindWorld : public MonsterWorld {
 public:
  // The effects of the global list, in its order (figure slots 94 on).
  static constexpr int kGlobalEffects[] = {574, 99, 1, 520, 537, 558};
  static constexpr int kFirstEffectFigure = 94;

  // Over the test kind's world: the kinds' folder and the global effect
  // list; the first tutorial counts as finished (a test of the tutorial says
  // otherwise).
  void writeKinds() {
    PlayerDataManager::m_bFinishFirstTutorial = true;
    std::string error;
    const bool written = monsterkinds::writeMonsterKinds(
        [this](const std::string& name, std::vector<uint8_t> plain) {
          writeResource(name, std::move(plain));
          return true;
        },
        &error);
    if (!written) {
      std::fprintf(stderr, "%s\n", error.c_str());
      std::abort();
    }
    std::vector<EffectRow> rows;
    for (int id : kGlobalEffects) {
      const std::string script = "ef_scr_" + std::to_string(id);
      rows.push_back({id, "ef_kind", "NULL", "ef_tex", script, 0, 100, 100, 0});
      writeTable("skarnh/script/effect/" + script + ".dat", signedColumns(6) + "37 30 0 0 1 0\n");
    }
    writeTable("skarnh/effect_list/effect_info.dat", effectList(rows));
  }

  // The kind of a battle id, made as the hunt makes it, on a fresh effect
  // pool (the one before is gone with the kind before).
  Monster* makeKind(int battleId) {
    delete driven;
    driven = nullptr;
    // Each kind on the slots a fresh hunt gives it: the action table slot
    // keeps a table once loaded, and only some kinds have a second texture.
    graphics->setActionTable(1, nullptr);
    graphics->setTexture(5, nullptr);
    delete effects;
    makeEffects();
    Monster* kind = createMonsterKind(battleId);
    wireAndSetUp(kind);
    return kind;
  }
  Monster* kind() { return driven; }

  // The visible effects of the pool with the figure of a global effect.
  std::vector<Effect*> spawned(int effectId) {
    int figure = -1;
    for (int i = 0; i < 6; ++i) {
      if (kGlobalEffects[i] == effectId) figure = kFirstEffectFigure + i;
    }
    std::vector<Effect*> found;
    for (int i = 0; i < EffectManager::kEffectCount; ++i) {
      Effect* effect = effects->m_effect[i];
      if (effect->isVisible() && effect->m_iFigureNumber == figure) found.push_back(effect);
    }
    return found;
  }

  // The mesh parts 0 to 13 the monster's figure flags hide.
  std::set<int> hiddenParts() {
    std::set<int> hidden;
    for (int part = 0; part < monsterkinds::kMeshParts; ++part) {
      if (kind()->getIndexBufferDrawFlagFromID(part, Figure::kDrawFlagHide)) hidden.insert(part);
    }
    return hidden;
  }

  // Where a bone of the kinds' figure stands, for the monster at its
  // position, heading 0, scale 1.
  Vector3D kindBonePoint(int bone) {
    const McmVec3 place = monsterkinds::bonePlace(bone);
    const Vector3D* at = kind()->getPosition();
    return Vector3D{{at->x + place.x, at->y + place.y, at->z + place.z}};
  }
};

}  // namespace monstertest
