// The monster's hit effects: the bursts at the struck point, the head blow,
// the bounce, the element effects, the blood, and which of them a hit makes.
// Every random draw here is made whether or not the pool has an effect to
// give: replays rely on the count.
#include "engine/Common.h"
#include "engine/Random.h"
#include "engine/Sphere.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/PositionTransformer.h"
#include "engine/sound/SKSoundManager.h"
#include "hunt/Effect.h"
#include "hunt/Player.h"
#include "hunt/SKCamera.h"
#include "monsters/Monster.h"
#include "monsters/MonsterTables.h"
#include "weapons/Weapon.h"
#include "weapons/WeaponType.h"

namespace {

constexpr int kHitTexture = 26;
constexpr MCFigure::eBlendMode kUnset = MCFigure::eBlendModeNotSet;

// The cues of the hits.
constexpr int kCueHit = 35;
// Not only for head blows: hitEffects() passes this cue, or kCueHeadElement, to the normal hit as
// well.
constexpr int kCueHead = 36;
constexpr int kCueBounce = 37;
// Replaces kCueBounce when a poison or paralysis hit bounces without carrying its ailment.
constexpr int kCueBounceElement = 38;
constexpr int kCueHeadElement = 39;
constexpr int kHitVolume = 70;
constexpr int kBounceVolume = 40;

// One effect of an element's burst: its figure, action table (-1 none) and
// texture, which of the four scale arguments it takes, how far towards the
// monster it stands, its fade (speed and first frame; speed 0 none), its
// delete time, rise and forward speed, its start delay, and whether it takes
// a random turn of its own on top of the burst's.
struct ElementPiece {
  int figure;
  // If the first piece of a burst has an action, it starts at frame 1; later pieces are left at
  // their default frame.
  int action;
  int texture;
  int scale;  // 0 a, 1 b, 2 c, 3 d
  // Negated before it goes to transformPosition(), because positive distances there lead towards
  // the camera. At 0 the piece stays on the struck point.
  float towards;
  float fade;
  int fadeFrom;
  int deleteTime;
  float rise;
  float forward;
  int start;
  // Each true costs one more random draw, so changing a flag changes the draw count that replays
  // rely on.
  bool ownTurn;
};

// The table below is indexed by the element's number, so its rows must follow the order of the
// enum, with an empty row for no element. Only the first count pieces are read.
struct ElementBurst {
  int count;
  ElementPiece pieces[4];
};

// clang-format off
// Element 1 (fire) is the model the others follow.
constexpr ElementBurst kElementBursts[] = {
    {0, {}},
    {3, {{74, 65, 26, 0, 0.0f, 0.3f,  1,  0, 0.0f,  0.0f, 4, false},
         {75, 66, 54, 1, 0.1f, 0.0f,  0,  0, 0.0f,  0.0f, 4, false},
         {76, -1, 55, 2, 0.5f, 0.2f, 10, 15, 0.8f, -1.0f, 4, false}}},
    {4, {{77, 67, 26, 0, 0.0f, 0.3f,  1,  0, 0.0f,  0.0f, 2, false},
         {78, 68, 26, 1, 0.1f, 0.25f, 2,  0, 0.0f,  0.0f, 2, false},
         {79, -1, 26, 2, 0.3f, 0.2f,  6, 14, 0.5f, -0.5f, 3, false},
         {80, -1, 26, 3, 0.5f, 0.2f,  8, 15, 0.3f,  0.0f, 4, false}}},
    {3, {{83, 70, 26, 0, 0.0f, 0.3f,  1,  0, 0.0f,  0.0f, 2, false},
         {84, -1, 26, 1, 0.1f, 0.2f,  4, 12, 0.0f,  0.0f, 2, false},
         {83, 70, 26, 2, 0.2f, 0.3f,  3,  0, 0.0f,  0.0f, 5, true}}},
    {2, {{81, -1, 26, 0, 0.0f, 0.2f,  4, 14, 0.0f,  0.0f, 2, false},
         {82, 69, 26, 1, 0.1f, 0.25f, 2,  0, 0.0f,  0.0f, 3, false}}},
    {4, {{85, 71, 26, 0, 0.0f, 0.3f,  1,  0, 0.0f,  0.0f, 2, false},
         {86, 71, 26, 1, 0.1f, 0.3f,  2,  0, 0.0f,  0.0f, 3, true},
         {87, -1, 26, 2, 0.3f, 0.2f,  6, 14, 0.6f,  0.0f, 4, false},
         {88, -1, 26, 3, 0.5f, 0.2f,  8, 15, 0.0f, -0.8f, 4, false}}},
    {2, {{89, -1, 26, 0, 0.0f, 0.1f,  6, 20, 0.4f,  0.0f, 0, false},
         {89, -1, 26, 1, 0.2f, 0.1f,  8, 24, 0.6f,  0.0f, 3, true}}},
    {2, {{91, -1, 26, 0, 0.0f, 0.2f,  4, 14, 0.0f,  0.0f, 2, false},
         {90, 72, 26, 1, 0.1f, 0.25f, 2,  0, 0.0f,  0.0f, 2, false}}},
};
// clang-format on

// The poison burst grows through a scale channel and takes a purple light.
constexpr int kPoisonLight = static_cast<int>(0xC85AC8FFu);
constexpr float kPoisonGrowth = 0.05f;
constexpr int kPoisonGrowthFrames = 12;

// The burst of a normal hit: the main factor M, the extra factor X and the
// extra effects by blow (cut, impact, shot) and hit kind (0 to 2).
struct NormalBurst {
  // Turned into a scale by hitEffects() as factor * 15 + 10: 1.4 gives 31, or 21.7 for the sword
  // kinds, which are drawn at 0.7.
  float main;
  float extra;
  int count;  // -1: 1 for the light blades and the bow, else 2
};

// clang-format off
constexpr NormalBurst kNormalBursts[3][3] = {
    {{1.4f, 1.1f, -1}, {2.1f, 1.6f, 3}, {2.8f, 2.2f, 3}},  // cut
    {{1.0f, 0.8f,  2}, {1.5f, 1.4f, 2}, {2.0f, 1.9f, 3}},  // impact
    {{0.0f, 0.6f,  3}, {0.0f, 1.4f, 3}, {1.0f, 2.0f, 3}},  // shot
};
// Used for blows without a row of their own, such as the fixed kinds: a main effect of scale 25
// and no extras.
constexpr NormalBurst kPlainBurst = {1.0f, 1.0f, 0};

// The element burst's four arguments by element (6 and 7 only for a hit
// that carries the ailment).
constexpr float kElementValues[8][4] = {
    {0, 0, 0, 0},
    {2.1f, 24.5f, 2.1f, 0}, {35, 35, 70, 35}, {10.2f, 80, 10.2f, 0}, {24, 21, 0, 0},
    {21, 21, 26.4f, 24},    {20, 20, 0, 0},   {24, 21, 0, 0},
};
// clang-format on

int randomTurn(Random* random) { return random != nullptr ? random->nextS32() % 90 - 45 : -45; }

// A missing generator counts as a draw of 0, which gives the smallest blood drop and the smallest
// turn step.
int nextDraw(Random* random) { return random != nullptr ? random->nextS32() : 0; }

}  // namespace

// The direction from the point looked at to the eye, on the ground plane only, so the camera's
// height has no influence. Without a camera it is 0.
float Monster::cameraAngle() {
  if (m_camera == nullptr) return 0.0f;
  const Camera* camera = m_camera;
  return monster_tables::heading(camera->m_lookAt->x, camera->m_lookAt->z, camera->m_eye->x,
                                 camera->m_eye->z);
}

// Moves the centre of the bone's sphere by its radius towards the camera, so that effects stand on
// the near side of the sphere and not inside it. On false, out is left untouched; damage() ignores
// the result, so m_hitPosition then keeps its earlier value.
bool Monster::getHitPoint(int bone, Vector3D* out) {
  Sphere* sphere = bone >= 0 && bone < kBones ? getBoneSphere(bone) : nullptr;
  if (sphere == nullptr || out == nullptr || m_positionTransformer == nullptr) return false;
  m_positionTransformer->transformPosition(sphere->m_center, cameraAngle(), sphere->m_fRadius, out);
  return true;
}

// Falls back to the monster's own position when there is no head bone or it has no sphere.
void Monster::getHeadPoint(Vector3D* out) {
  Sphere* sphere = m_iHeadBone >= 0 ? getBoneSphere(m_iHeadBone) : nullptr;
  *out = sphere != nullptr ? *sphere->m_center : *getPosition();
}

// Source and listener both keep a height of 0, so only the distance on the ground counts. Without
// a camera the listener stands at the origin. Both are members, so the pointers given to playSE()
// stay valid after the return.
void Monster::playHitSound(int cue, int volume, const Vector3D& at) {
  if (m_soundManager == nullptr) return;
  m_soundSource = Vector3D{};
  m_soundSource.x = at.x;
  m_soundSource.z = at.z;
  m_soundListener = Vector3D{};
  if (m_camera != nullptr) {
    m_soundListener.x = m_camera->m_eye->x;
    m_soundListener.z = m_camera->m_eye->z;
  }
  m_soundManager->playSE(cue, volume, &m_soundSource, &m_soundListener);
}

// Makes one main effect and count extras behind it. It makes 1 + count random draws even if the
// bone gives no point, which is why a failed getHitPoint() does not return early.
void Monster::normalHitEffect(int bone, Weapon::eElement kind, int count, float scaleA,
                              float scaleB, bool sound, int cue) {
  const float angle = cameraAngle();
  Vector3D point = {};
  const bool placed = getHitPoint(bone, &point);
  int turn = randomTurn(m_random);
  if (sound && placed) {
    playHitSound(kCueHit, kHitVolume, point);
    playHitSound(cue, kHitVolume, point);
  }
  const bool shot = kind == Weapon::ELEMENT_SHOT;
  Effect* main = placed ? createEffect(&point, shot ? 64 : 62, shot ? 54 : 52, kHitTexture, 1.0f,
                                       scaleA, true, kUnset, 1.0f)
                        : nullptr;
  if (main != nullptr) {
    main->setRotateZ(static_cast<float>(turn));
    main->setAlphaDownSpeed(0.1f);
    main->setAlphaDownStartTime(1);
    main->alphaDown();
    main->setFigureFlag(4, true);
  }
  for (int i = 1; i <= count; ++i) {
    // A bit mask, not a remainder: the result lies between 0 and 45, so each extra turns 45 to 90
    // degrees further than the last. A draw of 50 leaves 32 and turns by 77. The draw must stay
    // ahead of the test for a point, or the count would change.
    turn += (nextDraw(m_random) & 45) + 45;
    if (!placed) continue;
    Vector3D at = {};
    // Each extra stands 0.1 further back than the one before, away from the camera.
    m_positionTransformer->transformPosition(&point, angle, -0.1f * static_cast<float>(i), &at);
    // The height comes from m_hitPosition, which damage() fills just before it calls hitEffects();
    // the two calls must keep that order.
    at.y = m_hitPosition->y;
    Effect* extra = createEffect(&at, shot ? 65 : 63, shot ? 55 : 53, kHitTexture, 1.0f, scaleB,
                                 true, kUnset, 1.0f);
    if (extra == nullptr) continue;
    extra->setRotateZ(static_cast<float>(turn));
    // Extras of a shot go without this flag, although the shot's main effect has it.
    if (!shot) extra->setFigureFlag(4, true);
    // The extras start one after another, at 0, 2 and 4.
    extra->setStartTime(2 * (i - 1));
  }
}

// Two layers on the same point with the same turn. The unnamed flag is not read, so both sounds
// play whenever the bone gives a point.
void Monster::dagekiHeadHitEffect(int bone, float scaleA, float scaleB, bool, int cue) {
  // Drawn before the early return, so a bone without a sphere uses up the same one draw.
  const int turn = randomTurn(m_random);
  Vector3D point = {};
  if (!getHitPoint(bone, &point)) return;
  playHitSound(kCueHit, kHitVolume, point);
  playHitSound(cue, kHitVolume, point);
  Effect* first = createEffect(&point, 66, 56, kHitTexture, 1.0f, scaleA, true, kUnset, 1.0f);
  if (first != nullptr) {
    first->setRotateZ(static_cast<float>(turn));
    first->setAlphaDownSpeed(0.25f);
    first->setAlphaDownStartTime(3);
    first->alphaDown();
    first->setFigureFlag(4, true);
    first->m_bFivePartFlipbook = 1;
    first->m_iFlipSteps = 5;
    first->m_iFlipWait = 0;
    first->m_iFlipFrames = 1;
    first->m_iFlipPart = 0;
  }
  Effect* second = createEffect(&point, 67, 57, kHitTexture, 1.0f, scaleB, true, kUnset, 1.0f);
  if (second != nullptr) {
    second->setRotateZ(static_cast<float>(turn));
    second->setAlphaDownSpeed(0.25f);
    // Fades at the speed of the first layer but starts two frames later, so this layer outlasts
    // it.
    second->setAlphaDownStartTime(5);
    second->alphaDown();
    second->setFigureFlag(4, true);
  }
}

// Makes no random draw, so returning early does not disturb the sequence. It plays only the cue it
// is given, at the lower volume and without the general hit sound.
void Monster::hajikareHitEffect(int bone, float scaleA, float scaleB, bool, int cue) {
  Vector3D point = {};
  if (!getHitPoint(bone, &point)) return;
  playHitSound(cue, kBounceVolume, point);
  Effect* first = createEffect(&point, 68, -1, kHitTexture, 1.0f, scaleA, true, kUnset, 1.0f);
  if (first != nullptr) {
    first->m_bThirteenPartFlipbook = 1;
    first->m_iFlipSteps = 13;
    first->m_iFlipWait = 0;
    first->m_iFlipFrames = 1;
    first->m_iFlipPart = 0;
    first->setFigureFlag(4, true);
  }
  Effect* second = createEffect(&point, 69, 59, kHitTexture, 1.0f, scaleB, true, kUnset, 1.0f);
  if (second != nullptr) second->setFigureFlag(4, true);
}

// The arguments a to d are scales, and each piece picks one through its scale index. The bursts
// come from the table, so a new look needs new rows and no new code.
void Monster::elementHitEffect(int bone, Weapon::eElement2 element, float a, float b, float c,
                               float d, bool) {
  // A bone a peer names that has no sphere here makes nothing.
  Vector3D point = {};
  // This return comes before the draw, unlike in normalHitEffect(): a bone without a point uses no
  // random number here.
  if (!getHitPoint(bone, &point)) return;
  const int turn = randomTurn(m_random);
  // Keeps the table index in range. The burst's turn is already drawn, so an element without a
  // burst still uses one draw.
  if (element < Weapon::ELEMENT2_FIRE || element > Weapon::ELEMENT2_PARALYSIS) return;
  const ElementBurst& burst = kElementBursts[element];
  const float scales[4] = {a, b, c, d};
  const float angle = cameraAngle();
  for (int i = 0; i < burst.count; ++i) {
    const ElementPiece& piece = burst.pieces[i];
    int pieceTurn = turn;
    // Added to the shared turn: with 30 for the burst and -20 here, the piece stands at 10.
    if (piece.ownTurn) pieceTurn += randomTurn(m_random);
    Vector3D at = point;
    if (piece.towards != 0.0f) {
      m_positionTransformer->transformPosition(&point, angle, -piece.towards, &at);
      // Only the ground position moves; the height of the struck point is restored.
      at.y = point.y;
    }
    Effect* effect = createEffect(&at, piece.figure, piece.action, piece.texture, 1.0f,
                                  scales[piece.scale], true, kUnset, 1.0f);
    if (effect == nullptr) continue;
    effect->setRotateZ(static_cast<float>(pieceTurn));
    if (piece.action >= 0 && i == 0) effect->setFrame(1.0f);
    if (piece.fade > 0.0f) {
      effect->setAlphaDownSpeed(piece.fade);
      effect->setAlphaDownStartTime(piece.fadeFrom);
      effect->alphaDown();
    }
    if (piece.deleteTime > 0) effect->setDeleteTime(piece.deleteTime);
    if (piece.rise != 0.0f) effect->rise(piece.rise);
    // Follows the camera angle, so the negative speeds in the table send a piece away from the
    // camera.
    if (piece.forward != 0.0f) effect->forward(piece.forward, angle);
    if (element == Weapon::ELEMENT2_POISON) {
      effect->setLightColor(kPoisonLight);
      effect->magnification(0, kPoisonGrowth);
      effect->setEndMagnification(0, kPoisonGrowthFrames);
    }
    effect->setFigureFlag(4, true);
    effect->setStartTime(piece.start);
  }
}

// Throws four drops away from the monster and, if asked, adds a spray at the struck bone. Without
// a sphere for the bone, the monster's position stands in for the centre.
void Monster::bloodHitEffect(Vector3D* monsterPosition, int bone, float dropSpeed, float dropFade,
                             float sprayFade, float scale, float sprayScale, int sprayDelay,
                             bool spray) {
  Sphere* struck = bone >= 0 && bone < kBones ? getBoneSphere(bone) : nullptr;
  const Vector3D centre = struck != nullptr ? *struck->m_center : *getPosition();
  const Vector3D& monster = monsterPosition != nullptr ? *monsterPosition : *getPosition();
  const float heading = monster_tables::heading(monster.x, monster.z, centre.x, centre.z);
  // Four drops from the sphere centres of bones 0 to 3, fanned out by bone.
  for (int i = 0; i < 4; ++i) {
    // Gives a size of 10 to 12 for a draw of 0 or more, before scaling. The draw comes before both
    // checks in the loop, so four are made however many drops appear.
    const int size = nextDraw(m_random) % 3 + 10;
    Sphere* source = getBoneSphere(i);
    if (source == nullptr) continue;
    Effect* drop = createEffect(source->m_center, 30, 26, kHitTexture, dropSpeed,
                                static_cast<float>(size) * scale, true, kUnset, 1.0f);
    if (drop == nullptr) continue;
    drop->jump(3.0f, 1.0f, true, true);
    drop->setActionIndex(i);
    // Relative to the heading from monster to wound, the drops fly at -40, -20, 0 and +20 degrees.
    drop->forward(5.0f, heading - 40.0f + 20.0f * static_cast<float>(i));
    drop->setAlphaDownSpeed(dropFade);
    drop->setAlphaDownStartTime(0);
    drop->alphaDown();
    drop->setFigureFlag(4, true);
  }
  if (!spray) return;
  makeSpray(bone, centre, monster, heading, sprayScale, sprayFade, sprayDelay);
}

// Shared by the local hit and by createNetworkEffect(). It makes no random draw, so a spray never
// shifts the sequence.
void Monster::makeSpray(int bone, const Vector3D& centre, const Vector3D& monster, float heading,
                        float sprayScale, float sprayFade, int sprayDelay) {
  Vector3D at = centre;
  Effect* spray = createEffect(&at, 33, 29, kHitTexture, 1.0f, sprayScale, false, kUnset, 1.0f);
  if (spray == nullptr) return;
  float tilt = -Common::positionToAngle(monster.z, monster.z, centre.y, centre.y) * 360.0f;
  while (tilt < -180.0f) tilt += 360.0f;
  while (tilt > 180.0f) tilt -= 360.0f;
  spray->setRotateX(tilt);
  spray->setRotateY(heading);
  spray->setAlphaDownSpeed(sprayFade);
  spray->setAlphaDownStartTime(sprayDelay);
  spray->alphaDown();
  // Ties the spray to this monster and to the struck bone, unlike the drops, which are thrown
  // free.
  spray->setFigureA(this);
  spray->setParentScript(this);
  spray->m_bAttached = 1;
  spray->m_iAttachBone = bone;
  spray->setFigureFlag(4, true);
}

void Monster::createNetworkEffect(int bone) {
  Sphere* struck = bone >= 0 && bone < kBones ? getBoneSphere(bone) : nullptr;
  if (struck == nullptr) return;  // a bone the peer names that has no sphere here
  const Vector3D centre = *struck->m_center;
  const Vector3D monster = *getPosition();
  const float heading = monster_tables::heading(monster.x, monster.z, centre.x, centre.z);
  // The same scale, fade and delay that hitEffects() uses for a hit of kind 2.
  makeSpray(bone, centre, monster, heading, 10.0f, 0.33f, 12);
}

// Chooses one main effect, a bounce first, then an impact on the head, then the normal hit. The
// element burst and the blood follow independently of that choice. The order also fixes the order
// of the random draws.
void Monster::hitEffects(Player* hunter, int bone, int blow, int hitKind, Weapon::eElement2 element,
                         bool ailment, bool bounce, bool blood) {
  const eWeaponType weaponKind = hunter->getWeaponType();
  const float s =
      weaponKind == WEAPON_TYPE_SWORD || weaponKind == WEAPON_TYPE_TWOSWORD ? 0.7f : 1.0f;
  // damage() leaves ailment true for everything but poison and paralysis, so in its calls this
  // holds only when one of those two fails to carry its ailment.
  const bool plainElement = element != Weapon::ELEMENT2_NONE && !ailment;
  Weapon* weapon = hunter->getWeapon();
  const bool head =
      m_iBonePartCode[bone] == m_iHeadPartCode || bone == m_iHeadBone || bone == m_iHeadBone2;

  if (bounce) {
    hajikareHitEffect(bone, 40.0f * s, 50.0f * s, true,
                      plainElement ? kCueBounceElement : kCueBounce);
  } else if (blow == Weapon::ELEMENT_IMPACT && head && weapon != nullptr &&
             weapon->getLevel() > 0) {
    dagekiHeadHitEffect(bone, 50.0f * s, 50.0f * s, true,
                        plainElement ? kCueHeadElement : kCueHead);
  } else {
    NormalBurst burst = kPlainBurst;
    const int row = blow == Weapon::ELEMENT_CUT      ? 0
                    : blow == Weapon::ELEMENT_IMPACT ? 1
                    : blow == Weapon::ELEMENT_SHOT   ? 2
                                                     : -1;
    // A blow without a row, or a kind outside 0 to 2, keeps the plain burst and never indexes the
    // table.
    if (row >= 0 && hitKind >= 0 && hitKind <= 2) burst = kNormalBursts[row][hitKind];
    if (burst.count < 0) {
      Player* first = getPlayer(0);
      const int kind = first != nullptr ? first->getWeaponType() : -1;
      const bool light =
          kind == WEAPON_TYPE_SWORD || kind == WEAPON_TYPE_TWOSWORD || kind == WEAPON_TYPE_BOW;
      burst.count = light ? 1 : 2;
    }
    // The CPU hunter's normal hit shows the main effect alone, and so makes one draw and no more.
    if (hunter->isCpu()) burst.count = 0;
    // A cut of kind 1 has factors 2.1 and 1.6: scales 41.5 and 34, or 29.05 and 23.8 with s at
    // 0.7.
    normalHitEffect(bone, static_cast<Weapon::eElement>(blow), burst.count,
                    (burst.main * 15.0f + 10.0f) * s, (burst.extra * 15.0f + 10.0f) * s, true,
                    plainElement ? kCueHeadElement : kCueHead);
  }

  // Fire to dragon show their burst on each hit, poison and paralysis only when the hit carries
  // the ailment.
  const bool elementShown =
      element >= Weapon::ELEMENT2_FIRE &&
      (element <= Weapon::ELEMENT2_DRAGON ||
       ((element == Weapon::ELEMENT2_POISON || element == Weapon::ELEMENT2_PARALYSIS) && ailment));
  if (elementShown) {
    const float* v = kElementValues[element];
    elementHitEffect(bone, element, v[0] * s, v[1] * s, v[2] * s, v[3] * s, true);
  }

  // Leaving here also skips the four draws of the drops, so the blood flag has to come out the
  // same in a replay.
  if (!blood) return;
  // clang-format off
  static constexpr float kDrop[3][2] = {{0.4f, 0.1f}, {0.3f, 0.075f}, {0.2f, 0.05f}};
  // clang-format on
  const int kind = hitKind >= 0 && hitKind <= 2 ? hitKind : 0;
  const bool plainSpray = blow == Weapon::ELEMENT_SHOT || kind == 0;
  const float sprayFade = plainSpray ? 0.66f : kind == 1 ? 0.5f : 0.33f;
  const float sprayScale = plainSpray ? 5.0f : kind == 1 ? 7.5f : 10.0f;
  const int sprayDelay = plainSpray ? 6 : kind == 1 ? 9 : 12;
  // Only kinds 1 and 2 of a blow other than a shot add the spray; a shot or a kind 0 hit makes
  // drops alone. A higher kind lowers the drops' speed and fade, so they last longer.
  bloodHitEffect(getPosition(), bone, kDrop[kind][0], kDrop[kind][1], sprayFade, s, sprayScale,
                 sprayDelay, !plainSpray);
}
