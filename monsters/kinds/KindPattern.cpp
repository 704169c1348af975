// The kinds' common frame and drawing pattern, with each kind's row: map
// icon, enraged effect bone, marker, burrowing, armour, ground fix, and the
// mesh changes of its break events and weak look.
#include "monsters/kinds/KindPattern.h"

#include "engine/Sphere.h"
#include "hud/SKActionUI.h"
#include "hunt/Effect.h"
#include "monsters/Monster.h"

namespace monster_kinds {

namespace {

constexpr int kEnragedEffect = 99;
constexpr int kEnragedEffectPeriod = 9;  // frames between two puffs, less one
constexpr float kLowGround = 1.0f;
constexpr float kFixedGround = 1.5f;

// ---- Building the rows ----

constexpr FrameRules kind(int battleId, int mapIcon, int effectBone, float markerFactor) {
  FrameRules r = {};
  r.battleId = static_cast<int8_t>(battleId);
  r.mapIcon = static_cast<int8_t>(mapIcon);
  r.effectBone = static_cast<int8_t>(effectBone);
  r.markerFactor = markerFactor;
  for (int8_t& part : r.noBounceParts) part = -1;
  return r;
}
// Burrows below the depth, with its marker hidden while burrowed.
constexpr FrameRules burrowing(FrameRules r, float depth) {
  r.burrows = 1;
  r.burrowDepth = depth;
  r.markerHiddenWhileBurrowed = 1;
  return r;
}
// A shelled kind: armoured from the script, no enraged effect under ground,
// timer slot 18 cleared with each break look.
constexpr FrameRules shelled(FrameRules r) {
  r.armourFromScript = 1;
  r.quietWhileBurrowed = 1;
  r.breakClearsSlot18 = 1;
  return r;
}
constexpr FrameRules armoured(FrameRules r) {
  r.armourFromScript = 1;
  return r;
}
constexpr FrameRules groundFixed(FrameRules r) {
  r.groundFix = 1;
  return r;
}
constexpr FrameRules noBounceOnceHidden(FrameRules r, int a, int b, int c) {
  r.noBounceParts[0] = static_cast<int8_t>(a);
  r.noBounceParts[1] = static_cast<int8_t>(b);
  r.noBounceParts[2] = static_cast<int8_t>(c);
  return r;
}
template <class... Rules>
constexpr FrameRules meshes(FrameRules r, Rules... rules) {
  const MeshRule list[] = {rules...};
  for (unsigned i = 0; i < sizeof...(rules); ++i) r.meshRules[i] = list[i];
  return r;
}

// The two looks of a horn or wing broken twice: the first break hides part 0
// and shows part 2, the second hides part 1 and shows part 3.
constexpr MeshRule twoStep(int event) {
  return on(event, ifHidden(0, change(hide(1), show(3))), otherwise(change(hide(0), show(2))));
}
// The first and second break of the fliers and the fire elders.
constexpr MeshRule firstBreak = on(11, change(hide(0), show(1)));
constexpr MeshRule wingsBreak = on(12, change(hide(2), show(3), hide(4), show(5)));

// clang-format off
constexpr FrameRules kRules[] = {
    meshes(kind(0, 1, 19, 2.0f),  // Quillbeak
           twoStep(11),
           on(kWeakLook, ifHidden(0, change(hide(2), show(3))), otherwise(change(hide(0), show(1))))),
    groundFixed(armoured(meshes(kind(1, 5, 5, 1.5f),  // Grubmaw
           firstBreak, on(12, change(hide(4), show(5))), on(13, change(hide(2), show(3)))))),
    shelled(burrowing(meshes(kind(2, 6, 34, 2.0f),  // Shellwarden
           on(12, change(hide(0), show(1))), on(13, change(hide(2), show(3))),
           on(14, change(hide(6), show(7)))), 0.0f)),
    meshes(kind(3, 3, 19, 2.0f),  // Palewyrm
           firstBreak, on(14, change(hide(2), show(3)))),
    meshes(kind(4, 3, 19, 2.0f),  // Rockling
           on(14, change(hide(0), show(1)))),
    groundFixed(armoured(burrowing(meshes(kind(6, 5, 5, 1.5f),  // Frostmane
           on(11, change(hide(2), show(3))), on(13, change(hide(4)))), -5.0f))),
    meshes(kind(7, 3, 19, 2.0f), firstBreak, wingsBreak),  // Sorvexa
    meshes(kind(8, 1, 19, 2.0f),  // Quillfang
           on(11, ifShown(8, change(hide(8), show(9))), ifHidden(2, change(hide(3), show(5))),
              otherwise(change(hide(2), show(4)))),
           on(12, change(hide(10), show(11), hide(12), show(13))),
           on(14, change(hide(6), show(7))),
           on(kWeakLook, change(hide(0), show(1)), ifHidden(2, change(hide(4), show(5))),
              otherwise(change(hide(2), show(3))))),
    noBounceOnceHidden(shelled(burrowing(meshes(kind(10, 6, 30, 2.0f),  // Shellmarshal
           on(12, ifHidden(6, change(hide(4), show(5))), otherwise(change(hide(6), show(7)))),
           on(13, ifHidden(2, change(hide(0), show(1))), otherwise(change(hide(2), show(3)))),
           on(14, change(hide(8), hide(9), hide(10)))), 0.0f)), 8, 9, 10),
    burrowing(meshes(kind(11, 3, 19, 2.0f),  // Spikehorn
           on(11, change(hide(2), show(3)))), 0.0f),
    burrowing(meshes(kind(13, 3, 19, 2.0f),  // Roarclaw
           on(11, change(hide(2), show(3))), on(14, change(hide(8), hide(9), show(10), show(11))),
           on(15, change(hide(4), hide(5), show(6), show(7)))), 0.0f),
    meshes(kind(14, 3, 19, 2.0f),  // Rockmaul
           on(14, ifHidden(0, change(hide(2), hide(3), show(4))),
              otherwise(change(hide(0), show(1), show(2))))),
    meshes(kind(15, 3, 19, 2.0f), firstBreak, wingsBreak),  // Sorvexo
    burrowing(meshes(kind(16, 3, 19, 2.0f), twoStep(11)), 0.0f),  // Twinhorn
    kind(18, 5, 5, 5.0f),  // Sparkmane: its own marker, its own draw
    meshes(kind(19, 3, -1, 1.5f), firstBreak, wingsBreak),   // Emberqueen
    meshes(kind(21, 3, -1, -1.0f), firstBreak, wingsBreak),  // Emberking: marker left alone
    groundFixed(meshes(kind(22, 5, 5, 1.5f),  // Furyape
           twoStep(11),
           on(13, ifNotEnraged(change(hide(4), show(7))), otherwise(change(hide(5), show(8)))))),
    burrowing(meshes(kind(23, 5, 5, 1.5f),  // Abyssmaw
           twoStep(11),
           on(12, ifHidden(6, change(hide(4), show(5))), otherwise(change(hide(6), show(7)))),
           on(14, change(hide(9), show(11))), on(15, change(hide(8), show(10)))), -5.0f),
};
// clang-format on

bool caseHolds(Monster* monster, const MeshCase& c) {
  switch (c.test) {
    case MESH_TEST_ALWAYS:
      return true;
    case MESH_TEST_HIDDEN:
      return isPartHidden(monster, c.part);
    case MESH_TEST_SHOWN:
      return !isPartHidden(monster, c.part);
    case MESH_TEST_NOT_ENRAGED:
      return !monster->m_bEnraged;
    default:
      return false;
  }
}

const MeshRule* ruleFor(const FrameRules& rules, int event) {
  for (const MeshRule& rule : rules.meshRules) {
    if (rule.event == 0) return nullptr;
    if (rule.event == event) return &rule;
  }
  return nullptr;
}

void spawnEnragedEffect(Monster* monster, int bone) {
  // A bone the model lacks has no sphere: then nothing is spawned.
  Sphere* sphere = bone < Monster::kBones ? monster->getBoneSphere(bone) : nullptr;
  if (sphere == nullptr || sphere->m_center == nullptr) return;
  monster->addEffect(kEnragedEffect, sphere->m_center, monster->getRotateY(), bone, monster,
                     monster->getPlayer(monster->m_iTargetIndex));
}

}  // namespace

const FrameRules& frameRules(int battleId) {
  for (const FrameRules& rules : kRules) {
    if (rules.battleId == battleId) return rules;
  }
  return kRules[0];
}

bool isPartHidden(Monster* monster, int part) {
  return monster->getIndexBufferDrawFlagFromID(part, Figure::kDrawFlagHide);
}

void applyMeshChange(Monster* monster, const MeshChange& change) {
  for (int8_t step : change.steps) {
    if (step == 0) return;
    const bool hidden = step > 0;
    monster->setIndexBufferDrawFlagFromID(hidden ? step - 1 : -step - 1, Figure::kDrawFlagHide,
                                          hidden);
  }
}

void applyMeshRule(Monster* monster, const MeshRule& rule) {
  applyMeshChange(monster, rule.plain);
  for (const MeshCase& c : rule.cases) {
    if (c.test == MESH_TEST_NONE) return;
    if (caseHolds(monster, c)) {
      applyMeshChange(monster, c.change);
      return;
    }
  }
}

void runPattern(Monster* monster, const FrameRules& rules, uint8_t* weakLookApplied) {
  // The map icon.
  if (monster->m_actionUI != nullptr) monster->m_actionUI->m_iMonsterMapIcon = rules.mapIcon;

  // The looks of the part broken last; the event is spent either way.
  const int event = monster->m_iBreakEvent;
  const MeshRule* broken = event != kWeakLook ? ruleFor(rules, event) : nullptr;
  if (broken != nullptr) {
    applyMeshRule(monster, *broken);
    if (rules.breakClearsSlot18) monster->setTimerSlot(18, 0);
  }
  monster->m_iBreakEvent = -1;
  if (rules.noBounceParts[0] >= 0) {
    bool allHidden = true;
    for (int8_t part : rules.noBounceParts) allHidden = allHidden && isPartHidden(monster, part);
    if (allHidden) monster->m_bNoBounce = 1;
  }

  // Under ground, and the armour the script puts on.
  if (rules.burrows) monster->m_bBurrowed = monster->getPositionY() < rules.burrowDepth ? 1 : 0;
  if (rules.armourFromScript) {
    const uint8_t armoured = monster->getTimerSlot(5) > 0 ? 1 : 0;
    for (int j = 0; j < Monster::kBones; ++j) {
      if (monster->getBoneSphere(j) != nullptr) monster->m_bArmored[j] = armoured;
    }
  }

  // The weak look, once.
  if (weakLookApplied != nullptr && monster->m_bWeakened && !*weakLookApplied) {
    const MeshRule* look = ruleFor(rules, kWeakLook);
    if (look != nullptr) applyMeshRule(monster, *look);
    *weakLookApplied = 1;
  }

  // The enraged effect, every 10 frames from the first enraged one.
  if (rules.effectBone >= 0 && monster->m_bEnraged) {
    int& countdown = monster->m_iEnragedEffectCountdown;
    if (rules.quietWhileBurrowed && monster->m_bBurrowed) {
      --countdown;
    } else if (countdown <= 0) {
      spawnEnragedEffect(monster, rules.effectBone);
      countdown = kEnragedEffectPeriod;
    } else {
      --countdown;
    }
  }

  // The ground height of the kinds that stand higher.
  if (rules.groundFix && monster->getPositionY() == kLowGround) {
    monster->setPosition(monster->getPositionX(), kFixedGround, monster->getPositionZ());
  }
}

void drawPattern(Monster* monster, const FrameRules& rules) {
  Effect* marker = monster->m_groundMarker;
  if (rules.markerFactor >= 0.0f && marker != nullptr) {
    const bool hidden = rules.markerHiddenWhileBurrowed && monster->m_bBurrowed;
    marker->setScale(hidden ? 0.0f : monster->m_fScale * rules.markerFactor);
  }
  monster->Monster::draw();
}

}  // namespace monster_kinds
