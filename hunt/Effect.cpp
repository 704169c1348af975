// The effect's construction, its reset for a new use, its script, setters,
// register refresh and drawing.
#include "hunt/Effect.h"

#include <new>

#include "engine/Common.h"
#include "engine/Sphere.h"
#include "engine/files/ByteDataControl.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/PositionTransformer.h"
#include "engine/graphics/TransformCreaterZXY.h"
#include "hunt/ScriptNumbers.h"
#include "monsters/Monster.h"

using scriptnumbers::headingOfTurns;

namespace {

const char kScriptFolder[] = "skarnh/script/effect/";
// Header columns an effect reads beyond the interpreter's.
constexpr int kColumnBillboard = 4;
constexpr int kColumnMonsterLight = 5;
// The figure flags the hunt's figures switch (the figure chain gives them
// no meaning).
constexpr int kFigureFlag2 = 2;
constexpr int kFigureFlag4 = 4;
// More mesh parts than an effect model has.
constexpr int kReservedParts = 32;

}  // namespace

// Released from the start, so the pool can hand it out at once, and hidden by the field's default
// until create makes it visible.
Effect::Effect()
    : m_targetVec(new (std::nothrow) Vector3D()),
      m_bReleased(1),
      m_sweepSphere(new (std::nothrow) Sphere(0.0f)) {
  setPositionTransformer(new (std::nothrow) PositionTransformer());
  for (int bone = 0; bone < kHitSphereCount; ++bone) {
    setBoneSphere(bone, new (std::nothrow) Sphere(0.0f));
  }
  if (m_targetVec != nullptr) *m_targetVec = Vector3D{0.0f, 0.0f, 0.0f};
  setTransformCreater(new (std::nothrow) TransformCreaterZXY());
  // The pool hands the effect out again and again: room for its model's
  // part flags and its texture now, so that create allocates nothing.
  reserve(kReservedParts, 1);
}

Effect::~Effect() {
  // Only these two are deleted here: the position transformer, the bone spheres and the transform
  // creator were handed to inherited setters.
  delete m_targetVec;
  delete m_sweepSphere;
}

void Effect::create(Vector3D* position, int figure, int action, int texture) {
  m_fLight0Intensity = 1.0f;
  m_fLight1Intensity = 1.0f;
  m_iFlashSide = -1;
  m_bFront = 0;
  m_bVisible = 1;
  // A null position or a negative figure leaves what the last use had, while a negative action
  // does replace the table number.
  if (position != nullptr) setPosition(position);
  if (figure >= 0) setFigure(figure);
  if (action >= 0) {
    m_bHaveAction = 1;
    setActionTableNumber(action);
  } else {
    m_bHaveAction = 0;
    setActionTableNumber(-1);
  }
  setActionIndex(0);
  resetTexture();
  if (texture >= 0) addTexture(texture);
  setAlpha(1.0f);
  setFrame(0.0f);

  // Every flag but the billboard (and those just set) is cleared...
  m_bDoutekiPolygon = 0;
  m_bForward = 0;
  m_bJump = 0;
  m_bLand = 0;
  m_bHitPlayer = 0;
  m_bHitMonster = 0;
  m_bAlphaDown = 0;
  m_bLoop = 0;
  m_bRise = 0;
  m_bPointSprite = 0;
  m_bThrough = 0;
  m_bBurn = 0;
  m_bRemoveOnLanding = 0;
  m_bScriptLoaded = 0;
  m_bAttached = 0;
  m_bFivePartFlipbook = 0;
  m_bThirteenPartFlipbook = 0;
  m_bTrap = 0;
  m_bBomb = 0;
  for (uint8_t& on : m_bMagnification) on = 0;
  m_bFlash = 0;
  m_bSibireWana = 0;
  m_bTaruBakudan = 0;
  m_bDummySibireWana = 0;
  m_bFlashNoDamage = 0;
  m_bEndedByHit = 0;
  m_bTrapTested = 0;
  m_bBombTested = 0;
  m_bCameraFlash = 0;
  // ...and these values are reset; the motions' speeds, the bomb fuse, the
  // flash colour, the target bone and the rest keep their last values, so a
  // creator that switches a motion on also sets its values.
  m_eElement = Weapon::ELEMENT2_NONE;
  m_iActionTime = 0;
  m_iPartCount = 0;
  m_iStartTime = 0;
  m_iDeleteTime = 0;
  m_iPower = 0;
  m_fPower2 = 0.0f;
  m_iElementPower = 0;
  m_fCriticalRate = 0.0f;
  m_iAlphaDownStartTime = 0;
  m_iTrapSprung = 0;
  m_iHitSphere = 0;
  m_iFlashPosition = 0;
  m_iFlipSteps = 0;
  m_iFlipWait = 0;
  m_iFlipFrames = 0;
  m_iFlipPart = 0;
  for (int i = 0; i < kScaleChannels; ++i) {
    // Rate 0, no delay and no end: a creator that calls magnification alone gets a channel that
    // starts at once and runs on.
    m_fMagnificationRate[i] = 0.0f;
    m_iMagnificationDelay[i] = 0;
    m_iMagnificationDuration[i] = -1;
  }
  m_iLightColor = -1;
  m_iNextAnimation = -1;
  m_iAttachBone = -1;
  // Unlike the forward, rise and jump speeds this one gets a default, so alphaDown works without
  // setAlphaDownSpeed.
  m_fAlphaDownSpeed = 0.01f;

  setFigureFlag(kFigureFlag4, false);
  setFigureFlag(kFigureFlag2, false);
  setRotate(0.0f, 0.0f, 0.0f);
  setBaseScale(1.0f);
  setScale(1.0f);
  setParentScript(nullptr);
  setEnable(true);
  setTestFlag1(false);
  setScreenWordWindow(1);
  m_bReleased = 0;
  m_turnTarget = Vector3D{0.0f, 0.0f, 0.0f};
  // create does not clear m_monster, so this reads whichever monster was set before the call,
  // possibly in an earlier use.
  if (m_monster != nullptr) setExtraMode(m_monster->isExtraMode());
}

void Effect::initialize() {
  // Only the owner's turn about the vertical is taken; without an owner the heading is 0. The
  // register is filled before the script is set, so the script finds it ready.
  const float heading = m_figureA != nullptr ? m_figureA->getRotateY() : 0.0f;
  m_rotation = Vector3D{0.0f, heading, 0.0f};
  setScript(kStartScript, true);
}

void Effect::setScriptProcess(String name) {
  m_bScriptLoaded = 1;
  getResourceData(String(kScriptFolder) + name);
}

void Effect::setScriptSpeed(int percent) { setSpeed(percent); }

void Effect::setScript(int id, bool clearFirst) {
  // Script 0, or one whose header is not found, goes through the base call only and leaves the
  // billboard flag and the lights as they were.
  Script::setScript(id, clearFirst);
  if (id == 0) return;
  const int header = findScriptHeader(id);
  if (header < 0) return;
  // Written both ways, so a script whose header has 0 here turns off a billboard that setBillBoard
  // or an earlier script turned on.
  m_bBillBoard = m_scriptTable->getNumber(header, kColumnBillboard) != 0;
  if (m_monster != nullptr && m_scriptTable->getNumber(header, kColumnMonsterLight) == 1) {
    setFigureFlag(kFigureFlag4, false);
    m_fLight1Intensity = m_monster->m_fLight1Intensity;
    Light* own = m_light1;
    Light* monsters = m_monster->m_light1;
    // Colour and direction are copied by value, so changing the effect's light later does not
    // touch the monster's. When both already use the same light there is nothing to copy.
    if (own != nullptr && monsters != nullptr && own != monsters) {
      own->setColorRGBX(monsters->getColorRGBX());
      if (own->m_direction != nullptr && monsters->m_direction != nullptr) {
        *own->m_direction = *monsters->m_direction;
      }
    }
  }
}

void Effect::setMonster(Monster* monster) { m_monster = monster; }
void Effect::setBillBoard(bool billboard) { m_bBillBoard = billboard; }
void Effect::setLoop(bool loop) { m_bLoop = loop; }
void Effect::setFront(bool front) { m_bFront = front; }

void Effect::setAreaTime(int a, int b, int c) {
  m_iAreaTime[0] = a;
  m_iAreaTime[1] = b;
  m_iAreaTime[2] = c;
}

void Effect::setAttackFlashColor(int red, int green, int blue) {
  m_iFlashColor[0] = red;
  m_iFlashColor[1] = green;
  m_iFlashColor[2] = blue;
}

void Effect::magnification(int i, float rate) {
  if (i < 0 || i >= kScaleChannels) return;
  m_bMagnification[i] = 1;
  m_fMagnificationRate[i] = rate;
}

void Effect::setStartMagnification(int i, int frames) {
  if (i >= 0 && i < kScaleChannels) m_iMagnificationDelay[i] = frames;
}

void Effect::setEndMagnification(int i, int frames) {
  if (i >= 0 && i < kScaleChannels) m_iMagnificationDuration[i] = frames;
}

void Effect::usePointSprite(int uv, int framesPerStep, int steps) {
  m_bPointSprite = 1;
  // The action time also serves the part table and the delete time, so a late call sets those back
  // too.
  m_iActionTime = 0;
  m_iPointSpriteStep = 0;
  m_iPointSpriteUv = uv;
  m_iPointSpriteFrames = framesPerStep;
  m_iPointSpriteSteps = steps;
}

// Must come before setDoutekiPolygonParam, since it wipes every entry to part -1 with its flag
// off. The column count is left alone; create sets it to 0.
void Effect::useDoutekiPolygon() {
  m_bDoutekiPolygon = 1;
  for (int row = 0; row < kPartRows; ++row) {
    for (int column = 0; column < kPartColumns; ++column) {
      m_iPartId[row][column] = -1;
      m_bPartFlag[row][column] = 0;
    }
  }
}

void Effect::setDoutekiPolygonParam(int a, int b, bool flag) {
  if (a < 0 || a >= kPartRows || b < 0 || b >= kPartColumns) return;
  // The row number itself is kept as the part id; effects rely on it.
  m_iPartId[a][b] = a;
  m_bPartFlag[a][b] = flag;
  // Keeps the highest column plus one, in whatever order the entries arrive: column 3 makes it 4,
  // and column 1 after that leaves it at 4.
  if (m_iPartCount <= b + 1) m_iPartCount = b + 1;
}

void Effect::forward(float speed, float heading) {
  m_bForward = 1;
  m_fForwardSpeed = speed;
  m_fHeading = heading;
  setRotateY(heading);
}

void Effect::rise(float speed) {
  m_bRise = 1;
  m_fRiseSpeed = speed;
  // Cleared here, so a delay has to be set after this call.
  m_iRiseDelay = 0;
}

void Effect::jump(float speed, float gravity, bool removeOnLanding, bool unused) {
  m_bJump = 1;
  m_fJumpSpeed = speed;
  m_fJumpGravity = gravity;
  m_bRemoveOnLanding = removeOnLanding;
  m_bJumpFourth = unused;
}

void Effect::setTargetVec() {
  if (m_targetVec == nullptr || m_figureB == nullptr) return;
  if (m_iTargetBone >= 0) {
    *m_targetVec = Vector3D{0.0f, 0.0f, 0.0f};
    // The vector is zeroed before this call, so no earlier target can reach the result. Without a
    // figure B the last target stays.
    m_figureB->getBonePosition(m_iTargetBone, m_targetVec);
  } else {
    *m_targetVec = *m_figureB->getPosition();
  }
}

void Effect::setHit(Player* player, int sphere, float radius, Player::eDamageType damageType,
                    eGuardType guardType) {
  m_bHitPlayer = 1;
  m_player = player;
  // setHit and setHitMonster share this one field, so arming both leaves the later call's sphere
  // in force, though each radius stays on its own sphere.
  m_iHitSphere = sphere;
  m_eDamageType = damageType;
  m_eGuardType = guardType;
  Sphere* hit = getBoneSphere(sphere);
  if (hit != nullptr) hit->m_fRadius = radius;
}

void Effect::setHitMonster(Monster* monster, int sphere, float radius) {
  m_bHitMonster = 1;
  m_monster = monster;
  m_iHitSphere = sphere;
  Sphere* hit = getBoneSphere(sphere);
  if (hit != nullptr) hit->m_fRadius = radius;
}

void Effect::setBomb(int fuse) {
  m_bBomb = 1;
  m_iBombFuse = fuse;
}

void Effect::setData(Vector3D* target, float, float) {
  m_workPosition = *getPosition();
  m_registers[10] = m_workPosition;
  // Only the heading goes in, as the x component. In the next register a null target is replaced
  // by the effect's own position, so a script aiming there aims at where the effect stands.
  m_registers[11].x = m_rotation.y;
  m_registers[12] = target != nullptr ? *target : m_workPosition;
  m_registers[37] = Vector3D{m_workPosition.x, m_fGroundHeight, m_workPosition.z};
  m_registers[41] = Vector3D{0.0f, 0.0f, 0.0f};
}

void Effect::placeBeforeCamera(Camera* camera, PositionTransformer* transformer, int placement,
                               Vector3D* out) {
  // Leaves out untouched when something is missing, so callers fill it first, as draw does with
  // the real position.
  if (camera == nullptr || transformer == nullptr) return;
  const Vector3D eye = *camera->m_eye;
  const Vector3D look = *camera->m_lookAt;
  const float heading = headingOfTurns(Common::positionToAngle(eye.x, eye.z, look.x, look.z));
  Vector3D base = {0.0f, 0.0f, 0.0f};
  if (placement == 0) base = eye;
  if (placement == 1) transformer->transformPosition(&eye, heading - 90.0f, 3.0f, &base);
  if (placement == 2) transformer->transformPosition(&eye, heading + 90.0f, 3.0f, &base);
  transformer->transformPosition(&base, heading, 10.0f, out);
  const Vector3D eyeGround = {eye.x, 0.0f, eye.z};
  const Vector3D lookGround = {look.x, 0.0f, look.z};
  const float distance = eyeGround.getLength(&lookGround);
  // Follows the line from the eye to the look-at point over 10 units: heights 20 and 10 with 50
  // between them on the ground give 20 - 10 * 10 / 50 = 18.
  out->y = distance != 0.0f ? eye.y - (eye.y - look.y) * 10.0f / distance : eye.y;
}

void Effect::draw(Camera* camera) {
  if (m_iStartTime > 0 || !m_bVisible) return;
  // A camera flash is moved only for drawing, so the real position is put back at the end and the
  // next frame works from it. A billboard's rotation is not put back.
  const Vector3D kept = *getPosition();
  if (m_bCameraFlash) {
    Vector3D at = kept;
    placeBeforeCamera(camera, m_positionTransformer, m_iFlashPosition, &at);
    setPosition(&at);
  }
  if (m_light0 != nullptr) {
    m_light0->setIndensity(m_fLight0Intensity);
    m_light0->setColorRGBX(m_iLightColor);
  }
  if (m_light1 != nullptr) {
    m_light1->setIndensity(m_fLight1Intensity);
    m_light1->setColorRGBX(m_iLightColor);
  }
  GraphicsMC* graphics = getGraphics();
  if (graphics != nullptr) {
    graphics->bindDevice(0, m_light0);
    graphics->bindDevice(1, m_light1);
  }
  if (m_bBillBoard && camera != nullptr) {
    const Vector3D& eye = *camera->m_eye;
    const Vector3D& look = *camera->m_lookAt;
    // Measured from the look-at point to the eye, the reverse of placeBeforeCamera, so the figure
    // turns towards the viewer.
    setRotateY(headingOfTurns(Common::positionToAngle(look.x, look.z, eye.x, eye.z)));
    // Only the heights go in, with 0 for both other coordinates, so the ground distance between
    // the two points has no part in the tilt.
    setRotateX(headingOfTurns(Common::positionToAngle(0.0f, look.y, 0.0f, eye.y)));
  }
  Figure::draw();
  setPosition(&kept);
}
