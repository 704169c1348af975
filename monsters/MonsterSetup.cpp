// The monster's construction, its per-hunt set-up, the register refresh, the
// spheres, drawing and the life queries.
#include <new>

#include "data/DataBaseManager.h"
#include "data/GameFiles.h"
#include "data/PlayerDataManager.h"
#include "engine/Random.h"
#include "engine/Sphere.h"
#include "engine/files/ByteDataControl.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MCFigure.h"
#include "engine/graphics/PositionTransformer.h"
#include "hunt/Effect.h"
#include "hunt/EffectManager.h"
#include "hunt/Player.h"
#include "hunt/SKCamera.h"
#include "monsters/Monster.h"
#include "monsters/MonsterTables.h"

namespace {

// Fixed graphics of the base: the ground marker and the shared hit-effect
// figures that the set-up tints.
constexpr int kGroundMarkerFigure = 58;
constexpr int kGroundMarkerTexture = 31;
constexpr float kGroundMarkerHeight = 0.15f;
constexpr int kTintedFigures[] = {62, 63, 30, 33, 34};

// Scripts the set-up starts.
constexpr int kOpeningScript = 36;
constexpr int kTrainingScript = 63;

// Part codes of the two head bones; both take part record 0.
constexpr int kHeadCode = 33;
constexpr int kSecondHeadCode = 65;

// Gives a zeroed vector, or null when memory runs out, so users of the result have to test it.
Vector3D* newVector() { return new (std::nothrow) Vector3D{}; }

}  // namespace

Monster::Monster() {
  m_iLightColorR = 255;
  m_iLightColorG = 255;
  m_iLightColorB = 255;
  setPositionTransformer(new (std::nothrow) PositionTransformer());
  m_targetPosition = newVector();
  m_hitPosition = newVector();
  m_spareVector = newVector();
  m_sweepSphere = new (std::nothrow) Sphere(0.0f);
}

// m_positionCopy is made by initialize and not by the constructor; deleting it while still null
// does nothing.
Monster::~Monster() {
  delete m_targetPosition;
  delete m_hitPosition;
  delete m_spareVector;
  delete m_positionCopy;
  delete m_sweepSphere;
  // m_prevWeaponCentre points into the monster itself.
}

int Monster::status(int row, int column) { return DataBaseManager::getMonsterSTData(row, column); }

// A figure may have more bones than the per-bone arrays hold. Loops that index those arrays by
// bone take this limit to stay inside them.
int Monster::boneLimit() {
  const int count = getBoneCount();
  return count < kBones ? count : kBones;
}

void Monster::setPlayer(Player* player, int i) {
  if (i >= 0 && i < kHunterCount) m_players[i] = player;
}

Player* Monster::getLocalPlayer() const { return getPlayer(PlayerDataManager::m_iBattlePlayerID); }

// Copies the target's position into the vector that setData falls back on. With no target the last
// position stays.
void Monster::setTargetVec() {
  Player* target = getPlayer(m_iTargetIndex);
  if (target == nullptr || m_targetPosition == nullptr) return;
  *m_targetPosition = *target->getPosition();
}

// Returns null when there is no manager or the manager makes no effect, so the caller must test
// the result before using it.
Effect* Monster::createEffect(Vector3D* position, int figure, int action, int texture,
                              float animationSpeed, float scale, bool billboard,
                              MCFigure::eBlendMode blend, float alpha) {
  if (m_effectManager == nullptr) return nullptr;
  Effect* effect = m_effectManager->createEffect(position, figure, action, texture);
  if (effect == nullptr) return nullptr;
  effect->setAnimationSpeed(animationSpeed);
  effect->setScale(scale);
  effect->setBillBoard(billboard);
  effect->setBlendMode(blend);
  effect->setAlpha(alpha);
  return effect;
}

void Monster::initialize() {
  // 1. Mode, lights, placement, the defeat flags.
  setExtraMode(PlayerDataManager::m_bExtraMode);
  // These are the levels endAnten goes back to after anten has dimmed the lights.
  m_fSavedLight0Intensity = m_fLight0Intensity;
  m_fSavedLight1Intensity = m_fLight1Intensity;
  setPosition(0.0f, 0.0f, 0.0f);
  setRotate(0.0f, 0.0f, 0.0f);
  m_rotation = Vector3D{};
  m_bDying = 0;
  m_bDefeatAllowed = 0;
  m_bDefeated = 0;

  // 2. Every popup free.
  for (DamagePopup& popup : m_popups) popup = DamagePopup{};

  // 3.
  m_fGroundHeight = 1.0f;

  // 4. Life in divisions; co-op doubles the life and the division size.
  const float coop = m_bCoop ? 2.0f : 1.0f;
  const int life = status(kStatusRow, monster_tables::kHp);
  // Counts the divisions that follow the current one, hence the minus 1: a life of 4000 gives 8 -
  // 1 = 7. The co-op factor cancels out, because life and division size double together.
  m_iDivisionCount =
      monster_tables::saturate(static_cast<float>(life) * coop / (500.0f * coop) - 1.0f);
  // Outside co-op this floor matches the life floor below: two further divisions and the current
  // one make three of 500, which is 1500.
  if (isExtraMode() && m_iDivisionCount < 2) m_iDivisionCount = 2;
  m_iDivisionsLeft = m_iDivisionCount;
  m_iHp = monster_tables::saturate(static_cast<float>(life) * coop);
  if (isExtraMode() && m_iHp < 1500) m_iHp = 1500;
  m_iDivisionSize = static_cast<int>(500.0f * coop);
  m_iFlinchThreshold = status(kStatusRow, monster_tables::kFlinchThreshold);

  // 5. Build-ups, multipliers, states, timers, the body circle.
  m_iPendingPoison = m_iAppliedPoison = 0;
  m_iPendingParalysis = m_iAppliedParalysis = 0;
  m_iRage = 0;
  m_fFlinchMultiplier = 1.0f;
  m_fAttackMultiplier = 1.0f;
  m_bEnraged = m_bWeakened = m_bPoisoned = 0;
  m_iDefenceDivisor = status(kRewardRow, monster_tables::kDefenceDivisor);
  m_iRageTimer = m_iPoisonTimer = m_iHoldTimer = m_iStunTimer = m_iStunLength = 0;
  m_iStunPoint = 0;
  m_bStunnedOnce = 0;
  m_iSpeed = 199;
  m_iStunDecayTimer = monster_tables::kStunDecayFrames;
  m_iPendingDamage = m_iAppliedDamage = m_iPoisonDamage = 0;
  // The table holds tenths: 25 becomes 2.5.
  m_fBodyCenterOffset =
      static_cast<float>(status(kRewardRow, monster_tables::kBodyCenterOffset)) / 10.0f;
  m_fBodyRadius = static_cast<float>(status(kRewardRow, monster_tables::kBodyRadius)) / 10.0f;

  // 6. Scale.
  m_fScale = static_cast<float>(status(kStatusRow, monster_tables::kScalePercent)) / 100.0f;
  // The scale again as a whole percentage: 1.5 gives 150.
  m_iDefaultMoveFactor = monster_tables::saturate(m_fScale * 100.0f);
  setScale(m_fScale);

  // 7. The ground marker under the monster.
  GraphicsMC* graphics = getGraphics();
  if (graphics != nullptr) {
    graphics->readFigure(kGroundMarkerFigure, String("skarnh/ef/ef_111"),
                         GameFiles::getFileSystem());
  }
  Vector3D feet = {};
  feet.x = getPositionX();
  feet.y = kGroundMarkerHeight;
  feet.z = getPositionZ();
  m_groundMarker = createEffect(&feet, kGroundMarkerFigure, -1, kGroundMarkerTexture, 0.0f, 1.0f,
                                false, MCFigure::eBlendModeAlpha, 1.0f);
  // createEffect may have returned null, in which case the monster goes without a marker.
  if (m_groundMarker != nullptr) {
    m_groundMarker->setScale(static_cast<float>(m_iDefaultMoveFactor / 300));
    m_groundMarker->setVisible(true);
  }

  // 8. The eight part records (columns 74 and 75 are read again each frame,
  // without the co-op factor).
  for (int k = 0; k < kPartRecords; ++k) {
    // The codes must be in place before the bone loop below, which looks up each bone's record by
    // them and copies from them in setBonePart.
    m_iPartCode[k] = partCell(k, monster_tables::kPartCode);
    m_iPartFlinchAction[k] = partCell(k, monster_tables::kPartFlinchAction);
    m_iPartBreaksLeft[k] = partCell(k, monster_tables::kPartBreaks);
    m_iPartBreakValue[k] = partCell(k, monster_tables::kPartBreakValue);
    m_iFlinchHpLeft[k] = 0;
    m_iPartHpLeft[k] = 0;
  }
  m_iHeadPartCode = m_iPartCode[0];

  // 9. Bones: a sphere each, their part codes and the element averages.
  int sums[kElementZones] = {};
  // Bones that found a part record; the divisor of the element averages.
  int withPart = 0;
  m_iHeadBone = -1;
  m_iHeadBone2 = -1;
  const int bones = boneLimit();
  for (int j = 0; j < bones; ++j) {
    setBoneSphere(j, new (std::nothrow) Sphere(0.0f));
    // A bone starts out mapped to itself. An entry of -1 marks it as cut off, and the sphere
    // methods then skip it or give it radius 0.
    m_iBoneIndex[j] = j;
    m_bArmored[j] = 0;
    m_iBoneAttackTimers[j] = 0;
    const int code = status(kBonePartRow, j);
    int record = -1;
    // The head codes go straight to record 0 without a search. If several bones carry the same
    // head code, the last one is kept as the head bone.
    if (code == kHeadCode || code == kSecondHeadCode) {
      if (code == kHeadCode) {
        m_iHeadBone = j;
      } else {
        m_iHeadBone2 = j;
      }
      record = 0;
    } else {
      // The first record with the code wins, and a bone whose code is in no record keeps -1.
      for (int k = 0; k < kPartRecords && record < 0; ++k) {
        if (m_iPartCode[k] == code) record = k;
      }
    }
    // Has to come before the sums, which read the element zones this call writes.
    setBonePart(j, record);
    // Bones without a record hold -1 in their zones and would pull the averages down.
    if (record >= 0) {
      for (int e = 0; e < kElementZones; ++e) sums[e] += m_iElementZone[j][e];
      ++withPart;
    }
  }
  for (int e = 0; e < kElementZones; ++e) {
    // A positive sum means at least one bone was counted, so the division cannot be by zero. Whole
    // numbers are used: zones of 20 and 25 average to 22.
    m_iElementZoneAverage[e] = sums[e] > 0 ? sums[e] / withPart : sums[e];
  }

  // 10. Everything else back to its start.
  for (int32_t& damage : m_iPartDamage) damage = 0;
  m_iBreaksMade = 0;
  for (int32_t& count : m_iBreakCount) count = 0;
  m_iBreakEvent = -1;
  for (int32_t& bone : m_iTailBones) bone = -1;
  m_iWeakPartCode = -1;
  for (int32_t& code : m_iWeakList) code = -1;
  m_iLastAttackType = -1;
  m_iSpecialAnimation = -1;
  m_fWeakMultiplier = 1.0f;
  m_fFlashStunFactor = 1.0f;
  m_iBombReaction = 5;
  m_iWeakReaction = 49;
  m_iNextAction = kOpeningScript;
  m_bNextAction = 0;
  m_bRetarget = m_bActionEnd = m_bTargetRedrawn = 0;
  m_bFirstIdle = m_bRoarDone = 0;
  m_bFlashed = m_bBombHit = 0;
  m_bTrapped = m_bBurn = 0;
  m_iArmorWindowTimer = 0;
  m_iLastAttackSerial = 0;
  m_bLastCombo = 0;
  for (int32_t& timer : m_iShortTimer) timer = 0;
  m_bNoHunterUp = m_bNoBounce = 0;
  m_bPeerPoison = m_bPoisonStartedHere = m_bFlashedHere = m_bTrappedHere = 0;
  m_bPeerParalysis = m_bParalysisStartedHere = m_bHoldStarted = 0;
  m_bBurrowed = 0;
  m_iEnragedEffectCountdown = 0;
  m_iActionTimer = m_iFollowUpTimer = 0;
  m_iLastHitPartCode = m_iLastHitBone = 0;
  m_iLastHunterAction = 0;
  m_iStunStars = 0;
  m_prevWeaponCentre = nullptr;
  m_bPushOut = 1;
  // Made on the first set-up and kept for later ones, so running initialize again does not lose
  // the old vector.
  if (m_positionCopy == nullptr) m_positionCopy = newVector();
  clear();
  // Must be set before the opening below, which looks up the target through it.
  m_iTargetIndex = 0;
  m_bSlot30Flag = 0;

  // 11. The opening: the training dummy, or the opening script run for one
  // frame at once.
  Player* local = getLocalPlayer();
  // The lesson shows the index buffer with ID 0 and hides 1, 2 and 3; the flag given is the hide
  // flag, so false means shown.
  if (local != nullptr && local->m_bTrainingLesson) {
    setScript(kTrainingScript, false);
    m_bSlot30Flag = 1;
    setIndexBufferDrawFlagFromID(0, Figure::kDrawFlagHide, false);
    setIndexBufferDrawFlagFromID(2, Figure::kDrawFlagHide, true);
    setIndexBufferDrawFlagFromID(1, Figure::kDrawFlagHide, true);
    setIndexBufferDrawFlagFromID(3, Figure::kDrawFlagHide, true);
  } else {
    setScript(kOpeningScript, true);
    // The first frame is run here outside co-op only. setData comes before script() so that the
    // registers hold this monster's position and target when the script runs. Without a target its
    // rotation counts as 0.
    if (!m_bCoop) {
      Player* target = getPlayer(m_iTargetIndex);
      checkFlg();
      setData(m_targetPosition, target != nullptr ? target->getRotateY() : 0.0f, 0.0f);
      script();
      kyuchaku();
    }
  }

  // 12. The shared hit-effect figures take the blood tint; an empty slot is
  // left alone.
  if (graphics != nullptr) {
    for (int slot : kTintedFigures) {
      MCFigure* figure = graphics->getFigure(slot);
      if (figure != nullptr) figure->setMaterialColor(128, 40, 40);
    }
  }
  setFigureFlag(4, false);
}

// Copies one part record into the per-bone arrays, or marks the bone as having no part when record
// is negative. The bone number is not checked here, so the caller must keep it below boneLimit(),
// as initialize does.
void Monster::setBonePart(int bone, int record) {
  if (record < 0) {
    m_iBonePartCode[bone] = -1;
    m_iCutZone[bone] = m_iImpactZone[bone] = m_iShotZone[bone] = -1;
    for (int32_t& zone : m_iElementZone[bone]) zone = -1;
    m_iFlinch[bone] = -1;
    m_iBoneFlinchAction[bone] = -1;
    m_iBonePartDamage[bone] = -1;
    m_iBoneBreaksLeft[bone] = -1;
    m_iBoneBreakValue[bone] = -1;
    // The radii take 0 and not -1, because setDamageSphereSize passes over a bone at -1 and would
    // leave its sphere at the old size.
    m_iAttackRadius[bone] = 0;
    m_iDamageRadius[bone] = 0;
    return;
  }
  using namespace monster_tables;
  m_iBonePartCode[bone] = m_iPartCode[record];
  m_iCutZone[bone] = partCell(record, kPartCutZone);
  m_iImpactZone[bone] = partCell(record, kPartImpactZone);
  m_iShotZone[bone] = partCell(record, kPartShotZone);
  for (int e = 0; e < kElementZones; ++e) {
    m_iElementZone[bone][e] = partCell(record, kPartElementZones + e);
  }
  // Flinch and part damage are running sums and start at 0; the -1 above marks a bone that has no
  // part.
  m_iFlinch[bone] = 0;
  m_iBoneFlinchAction[bone] = partCell(record, kPartFlinchAction);
  m_iBonePartDamage[bone] = 0;
  m_iBoneBreaksLeft[bone] = partCell(record, kPartBreaks);
  m_iBoneBreakValue[bone] = partCell(record, kPartBreakValue);
  // Radii are held in tenths and kept as whole numbers: 30 becomes 3.
  m_iAttackRadius[bone] = saturate(static_cast<float>(partCell(record, kPartAttackRadius)) / 10.0f);
  m_iDamageRadius[bone] = saturate(static_cast<float>(partCell(record, kPartDamageRadius)) / 10.0f);
}

// Fills the registers for the script from the monster's present state. A null target means
// m_targetPosition. The value goes into register 13 as it is, and the angle is subtracted from the
// monster's rotation for register 31.
void Monster::setData(Vector3D* target, float value, float angle) {
  Vector3D* point = target != nullptr ? target : m_targetPosition;
  m_workPosition = *getPosition();
  const Vector3D& at = m_workPosition;
  const float rotationY = m_rotation.y;
  auto set = [this](int n, float x, float y, float z) {
    m_registers[n].x = x;
    m_registers[n].y = y;
    m_registers[n].z = z;
  };
  m_registers[10] = at;
  set(11, rotationY, 0.0f, 0.0f);
  m_registers[12] = *point;
  set(13, value, 0.0f, 0.0f);
  // Both points are put at the ground height, so the distance in register 14 is the horizontal one
  // and a difference in height does not count.
  Vector3D ground = {};
  ground.x = at.x;
  ground.y = m_fGroundHeight;
  ground.z = at.z;
  Vector3D targetGround = {};
  targetGround.x = point->x;
  targetGround.y = m_fGroundHeight;
  targetGround.z = point->z;
  const float distance = ground.getLength(&targetGround);
  set(14, distance, distance, distance);
  set(15, getAngle(&m_workPosition, point), 0.0f, 0.0f);
  // Cleared on each call, so a value left in registers 16 to 25 does not last past the next
  // setData.
  for (int n = 16; n <= 25; ++n) set(n, 0.0f, 0.0f, 0.0f);
  set(26, static_cast<float>(m_iStunTimer), 0.0f, static_cast<float>(m_iPoisonTimer));
  set(27, static_cast<float>(m_iRegister27Value), 0.0f, 0.0f);
  const int remaining = getRemainingHp();
  set(28, static_cast<float>((static_cast<int64_t>(remaining) * 100 + 99) / 100),
      static_cast<float>(remaining), 100.0f);
  set(30, static_cast<float>(m_iRageTimer), 0.0f, 0.0f);
  set(31, static_cast<float>(monster_tables::saturate(rotationY - angle + 360.0f) % 360), 0.0f,
      0.0f);
  set(34, static_cast<float>(monster_tables::saturate(getAngle(point, &m_workPosition)) % 360),
      0.0f, 0.0f);
  set(37, at.x, m_fGroundHeight, at.z);
  // Where the target lies relative to the monster's facing. The 360 is added first because % keeps
  // the sign of a negative number. Facing 350 with the target at 10 gives 20; facing 10 with the
  // target at 350 gives 340, which the next step turns into -20.
  int bearing =
      monster_tables::saturate(getAngle(&m_workPosition, point) - rotationY + 360.0f) % 360;
  if (bearing > 180) bearing -= 360;
  set(38, static_cast<float>(bearing), 0.0f, 0.0f);
}

// The full life, less the divisions used up, less the damage and poison taken in the current one.
// With 4000 life, 5 of 7 divisions left at 500 each, 100 damage and 20 poison, that is 4000 - 1000
// - 120 = 2880.
int Monster::getRemainingHp() const {
  // Wide, then held to the int range: the pending sums saturate, they do not
  // wrap.
  const int64_t left = static_cast<int64_t>(m_iHp) +
                       static_cast<int64_t>(m_iDivisionsLeft - m_iDivisionCount) * m_iDivisionSize -
                       (static_cast<int64_t>(m_iAppliedDamage) + m_iPoisonDamage);
  // The result may be negative; getPerHp turns that into 0.
  return left > INT32_MAX ? INT32_MAX : left < INT32_MIN ? INT32_MIN : static_cast<int>(left);
}

// The share left of the current division, not of the whole life: 100 damage and 25 poison out of
// 500 leave 75 percent. Overshoot gives 0, and a division size of 0 is caught before the divide.
float Monster::getPerHpGauge() {
  if (m_iDivisionSize <= 0) return 0.0f;
  const float share = static_cast<float>(m_iDivisionSize - m_iAppliedDamage - m_iPoisonDamage) /
                      static_cast<float>(m_iDivisionSize) * 100.0f;
  return share > 0.0f ? share : 0.0f;
}

// The share left of the whole life across the divisions, in percent and not below 0.
float Monster::getPerHp() {
  if (m_iHp <= 0) return 0.0f;
  const float share = static_cast<float>(getRemainingHp()) / static_cast<float>(m_iHp) * 100.0f;
  return share > 0.0f ? share : 0.0f;
}

// ---- Spheres ----

void Monster::setSpherePositionAll() {
  const int bones = boneLimit();
  for (int j = 0; j < bones; ++j) {
    Sphere* sphere = getBoneSphere(j);
    // A cut bone's sphere is not moved; the sizing methods give it radius 0 instead.
    if (m_iBoneIndex[j] == -1 || sphere == nullptr || sphere->m_center == nullptr) continue;
    *sphere->m_center = Vector3D{};
    getBonePosition(j, sphere->m_center);
  }
}

// Sizes the spheres for being hit. It writes the same m_fRadius as setAttackSphereSize, so
// whichever ran last decides what a later sphere test sees.
void Monster::setDamageSphereSize() {
  const int bones = boneLimit();
  const bool weakWindow = getTimerSlot(28) > 0 && m_iWeakPartCode != -1;
  for (int j = 0; j < bones; ++j) {
    Sphere* sphere = getBoneSphere(j);
    if (m_iDamageRadius[j] == -1 || sphere == nullptr) continue;
    const float radius = static_cast<float>(m_iDamageRadius[j]);
    // Tested first, so that neither the weak window nor the enlargement below can bring a cut bone
    // back.
    if (m_iBoneIndex[j] == -1) {
      sphere->m_fRadius = 0.0f;
    } else if (weakWindow) {
      // During the weak window a radius of 10 becomes 15 on the weak part and 7 elsewhere. The
      // window takes precedence over the fivefold size below.
      sphere->m_fRadius = m_iBonePartCode[j] == m_iWeakPartCode ? 1.5f * radius : 0.7f * radius;
    } else if (m_iScreenWordCountdown > 0) {
      sphere->m_fRadius = 5.0f * radius;
    } else {
      sphere->m_fRadius = radius;
    }
  }
}

void Monster::setAttackSphereSize() {
  const int bones = boneLimit();
  for (int j = 0; j < bones; ++j) {
    Sphere* sphere = getBoneSphere(j);
    if (m_iDamageRadius[j] == -1 || sphere == nullptr) continue;
    sphere->m_fRadius = m_iBoneIndex[j] == -1 ? 0.0f : static_cast<float>(m_iAttackRadius[j]);
  }
}

// Pushes the local hunter out of the bone spheres. It uses the radii as they stand, so one of the
// sizing methods and setSpherePositionAll should have run first.
void Monster::checkSphereMerikomi() {
  Player* local = getLocalPlayer();
  if (local == nullptr || m_positionTransformer == nullptr) return;
  const int bones = boneLimit();
  for (int j = 0; j < bones; ++j) {
    Sphere* sphere = getBoneSphere(j);
    // A bone whose attack timer is still running does not push.
    if (m_iBoneIndex[j] == -1 || m_iBoneAttackTimers[j] > 0 || sphere == nullptr) continue;
    const Vector3D& centre = *sphere->m_center;
    // Read again for each bone, so a later bone works from where an earlier push left the hunter.
    Vector3D* at = local->getPosition();
    // With both heights set to 0 the sphere acts as an upright cylinder, whatever the hunter's
    // height.
    Vector3D flatCentre = centre;
    flatCentre.y = 0.0f;
    Vector3D flatHunter = *at;
    flatHunter.y = 0.0f;
    if (flatCentre.getLength(&flatHunter) >= sphere->m_fRadius) continue;
    const float heading = monster_tables::heading(centre.x, centre.z, at->x, at->z);
    Vector3D out = {};
    // The new place lies on the line from the bone to the hunter, 1 unit outside the radius, so
    // the same bone does not catch him again at once. His height is kept.
    m_positionTransformer->transformPosition(&centre, heading, sphere->m_fRadius + 1.0f, &out);
    local->setPosition(out.x, at->y, out.z);
  }
}

// ---- Drawing and the unused light and shake helpers ----

void Monster::draw() {
  // Packs red, green, blue and a full low byte, so three times 255 gives 0xFFFFFFFF. The shifts
  // are done unsigned because 255 << 24 does not fit a signed int.
  const int colour = static_cast<int>(static_cast<uint32_t>(m_iLightColorR) << 24 |
                                      static_cast<uint32_t>(m_iLightColorG) << 16 |
                                      static_cast<uint32_t>(m_iLightColorB) << 8 | 0xFFu);
  GraphicsMC* graphics = getGraphics();
  if (m_light0 != nullptr) {
    m_light0->setColorRGBX(colour);
    m_light0->setIndensity(m_fLight0Intensity);
  }
  if (m_light1 != nullptr) {
    m_light1->setColorRGBX(colour);
    m_light1->setIndensity(m_fLight1Intensity);
  }
  if (graphics != nullptr) {
    // The lights are bound before Figure::draw so that the figure is drawn with this frame's
    // colour and intensity.
    graphics->bindDevice(0, m_light0);
    graphics->bindDevice(1, m_light1);
  }
  Figure::draw();
}

// Changes the stored levels only; the lights themselves follow at the next draw. endAnten undoes
// it.
void Monster::anten() {
  m_fLight0Intensity = 0.5f;
  m_fLight1Intensity = 0.5f;
}

void Monster::endAnten() {
  m_fLight0Intensity = m_fSavedLight0Intensity;
  m_fLight1Intensity = m_fSavedLight1Intensity;
}

// Shakes the camera when player 0 is within the radius, the edge included. The distance is the
// full one, height and all.
void Monster::doShake(float power, float radius) {
  Player* first = getPlayer(0);
  if (first == nullptr || m_camera == nullptr) return;
  if (getPosition()->getLength(first->getPosition()) <= radius) m_camera->shake(power);
}
