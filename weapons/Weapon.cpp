// The weapon figure: construction, set-up, the per-frame follow, drawing,
// resources, the afterimage history and the plain setters.
#include "weapons/Weapon.h"

#include <new>

#include "data/DataBaseManager.h"
#include "data/GameFiles.h"
#include "data/PlayerDataManager.h"
#include "engine/Common.h"
#include "engine/Random.h"
#include "engine/Sphere.h"
#include "engine/files/Bundle.h"
#include "engine/files/ByteDataControl.h"
#include "engine/graphics/Figure.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/graphics/MCFigure.h"
#include "engine/graphics/PositionTransformer.h"
#include "hunt/Effect.h"
#include "hunt/Field.h"
#include "hunt/Player.h"
#include "monsters/Monster.h"
#include "weapons/WeaponType.h"

namespace {

constexpr float kSphereRadius = 0.5f;  // initialize's radius before the kinds size them
constexpr int kStartSharpness = 100;
constexpr int kSharpnessStep = 20;
constexpr float kZanzouAlpha1 = 0.6f;
constexpr float kZanzouAlpha2 = 0.3f;
// The local hunter's afterimages are tinted blue.
constexpr int kZanzouTint[3] = {30, 110, 255};
constexpr int kZanzouFigureFlag = 4;
constexpr int kTrailLifetime = 10;  // frames a swing trail lives
const char kCommonScript[] = "skarnh/script/player/weapon00.dat";

// The starter weapon of each kind, shown in a training lesson.
constexpr int kTrainingWeapon[WEAPON_TYPE_COUNT] = {0, 27, 136, 81, 108, 122, 54};
constexpr int kGunLanceTrainingCategory = 7;

}  // namespace

// Allocation failures do not throw here: the pointer stays null, which is why later code tests the
// spheres and the afterimage figure before use.
Weapon::Weapon() {
  for (Sphere*& sphere : m_hitSpheres) sphere = new (std::nothrow) Sphere(0.0f);
  m_zanzouFigure = new (std::nothrow) Figure();
  m_transformer = new (std::nothrow) PositionTransformer();
  m_replayBundle = new (std::nothrow) Bundle();
}

// Frees only what the weapon owns; the swing trails stay with the effect pool. For hunters other
// than 0 the replay records are null, which delete[] accepts.
Weapon::~Weapon() {
  for (Sphere*& sphere : m_hitSpheres) {
    delete sphere;
    sphere = nullptr;
  }
  delete m_transformer;
  delete m_kindScript;
  delete m_commonScript;
  delete m_zanzouFigure;
  delete m_npcTable;
  delete m_replayBundle;
  delete[] m_rotateRecord;
  delete[] m_codeRecord;
  delete[] m_paramRecord;
  delete[] m_eventLog;
}

// ---- Set-up ----

void Weapon::initialize() {
  // 1. Spheres on the bones of the weapon model (readResource has loaded it
  // into figure number 1); a bone the model lacks keeps its sphere at the
  // origin.
  m_trailA = nullptr;
  m_trailB = nullptr;
  if (getGraphics() != nullptr) setFigure(m_iFigureNumber1);
  const int bones = getBoneCount();
  for (int i = 0; i < kSphereCount; ++i) {
    Sphere* sphere = m_hitSpheres[i];
    if (sphere == nullptr) continue;
    *sphere->m_center = Vector3D{0.0f, 0.0f, 0.0f};
    sphere->m_fRadius = kSphereRadius;
    // With a model of 12 bones, spheres 0 to 11 move to their bones and 12 to 29 stay at the
    // origin.
    if (i < bones) getBonePosition(i, sphere->m_center);
  }

  // 2.
  for (float& factor : m_fPowerLevel) factor = 1.0f;
  m_bVisible = true;
  m_bHit = false;
  m_bHitStop = false;
  m_bBouncePending = false;
  m_iSharpness = kStartSharpness;
  m_iSharpnessStep = kSharpnessStep;
  m_iActionTable0 = 0;

  // 3.
  readKyoutuuScript(String(kCommonScript));
  m_bZanzou = false;

  // 4. The afterimage figure, tinted for this device's hunter.
  if (m_zanzouFigure != nullptr) {
    m_zanzouFigure->setGraphics(getGraphics());
    m_fZanzouAlpha[0] = kZanzouAlpha1;
    m_fZanzouAlpha[1] = kZanzouAlpha2;
    m_zanzouFigure->setFigure(kZanzouFigureSlot);
    // The tint goes onto the model in a figure slot that the hunters share. If every weapon set
    // it, the last one initialised would decide the colour.
    if (isLocalHunter()) {
      setZanzouColor(kZanzouTint[0], kZanzouTint[1], kZanzouTint[2]);
    }
    m_zanzouFigure->setFigureFlag(kZanzouFigureFlag, true);
    m_zanzouFigure->setBlendMode(MCFigure::eBlendModeAdd);
  }

  // 5.
  readNpcData();

  // 6. The power of the owner's battle weapon at its upgrade level.
  if (m_owner != nullptr) {
    const int weapon = PlayerDataManager::getBattlePlayerWeapon(m_owner->getNumber());
    // In play the stored value is one above the table's level, so a value of 1 reads level 0. A
    // replay passes its recorded value unchanged.
    const int level = m_owner->m_bReplay ? PlayerDataManager::m_iReplayHaveWeapon
                                         : PlayerDataManager::getHaveWeapon(weapon) - 1;
    m_iDefaultPower = DataBaseManager::getWeaponData(weapon, DataBaseManager::WEAPON_ATTACK, level);
  }
  m_iPower = m_iDefaultPower;
  m_iPower2 = 0;

  // 7. Hunter 0 records (and plays back) the hunt.
  if (m_owner != nullptr && m_owner->getNumber() == 0 && m_codeRecord == nullptr) {
    // The null test on m_codeRecord keeps a second initialize from replacing existing records. The
    // trailing parentheses zero the arrays, so an unwritten frame reads as TOUCH_CODE_STOP with
    // parameter 0.
    m_rotateRecord = new (std::nothrow) float[kReplayFrameCount]();
    m_codeRecord = new (std::nothrow) uint8_t[kReplayFrameCount]();
    m_paramRecord = new (std::nothrow) uint8_t[kReplayFrameCount]();
    m_eventLog = new (std::nothrow) uint8_t[kReplayEventCount * kReplayEventSize]();
    // The three per-frame arrays exist together or not at all, so a test of one covers the others.
    // The event log is outside this rule and needs its own null test.
    if (m_rotateRecord == nullptr || m_codeRecord == nullptr || m_paramRecord == nullptr) {
      delete[] m_rotateRecord;
      delete[] m_codeRecord;
      delete[] m_paramRecord;
      m_rotateRecord = nullptr;
      m_codeRecord = nullptr;
      m_paramRecord = nullptr;
    }
  }

  // 8. Every hunter draws here: replays rely on it.
  const int draw = m_random != nullptr ? m_random->nextS32() : 0;
  // A draw of 17 leaves 5 and so starts the timer at 25; the value is always a multiple of 5.
  m_iCpuTimer = (draw % 6) * 5;
}

int Weapon::checkWeaponID() {
  if (m_owner == nullptr) return 0;
  if (!m_owner->m_bTrainingLesson)
    return PlayerDataManager::getBattlePlayerWeapon(m_owner->getNumber());
  const int kind = m_owner->getWeaponType();
  if (kind < 0 || kind >= WEAPON_TYPE_COUNT) return 0;
  // This query also writes shared state: each call in a gun lance lesson sets the training
  // category, so readResource and readZanzou trigger it too.
  if (kind == WEAPON_TYPE_GUNLANCE)
    PlayerDataManager::m_iTrainingCategory = kGunLanceTrainingCategory;
  return kTrainingWeapon[kind];
}

// Needs the figure and texture slot numbers set and the owner wired first; without an owner the
// files of weapon 0 are loaded. It has to run before initialize, which places the hit spheres on
// this model's bones.
void Weapon::readResource() {
  GraphicsMC* graphics = getGraphics();
  if (graphics == nullptr) return;
  const int weapon = checkWeaponID();
  IFileSystem* files = GameFiles::getFileSystem();
  graphics->readFigure(m_iFigureNumber1,
                       DataBaseManager::getWeaponFileName(weapon, DataBaseManager::WEAPON_MODEL),
                       files);
  graphics->readTexture(m_iTextureNumber1,
                        DataBaseManager::getWeaponFileName(weapon, DataBaseManager::WEAPON_TEXTURE),
                        files);
}

// The afterimage has its own slot, so its tint does not colour the weapon in hand. A later call by
// another hunter's weapon loads into the same slot.
void Weapon::readZanzou() {
  GraphicsMC* graphics = getGraphics();
  if (graphics == nullptr) return;
  graphics->readFigure(
      kZanzouFigureSlot,
      DataBaseManager::getWeaponFileName(checkWeaponID(), DataBaseManager::WEAPON_MODEL),
      GameFiles::getFileSystem());
}

// The colour is stored before the early returns, so the getter reports it even when nothing was
// tinted. A model loaded afterwards needs another call to take the tint.
void Weapon::setZanzouColor(int r, int g, int b) {
  m_iZanzouColor[0] = r;
  m_iZanzouColor[1] = g;
  m_iZanzouColor[2] = b;
  GraphicsMC* graphics = getGraphics();
  if (graphics == nullptr) return;
  MCFigure* model = graphics->getFigure(kZanzouFigureSlot);
  if (model != nullptr) model->setMaterialColor(r, g, b);
}

void Weapon::setTeammate(Player* teammate, int i) {
  if (i >= 0 && i < kTeammateCount) m_teammates[i] = teammate;
}

void Weapon::setItemData(ItemData* item, int i) {
  if (i >= 0 && i < kItemCount) m_items[i] = item;
}

// ---- The frame ----

void Weapon::motion() {
  if (m_owner == nullptr) return;
  const int state = m_owner->getState();

  // 1. A charge lives only while running or attacking.
  if (state != PLAYER_STATE_RUN && state != PLAYER_STATE_ATTACK) {
    // Leaving both states drops the charge for good: going back to running does not resume it,
    // since the flag is cleared here.
    m_bCharging = false;
    m_bChargeHold = false;
  } else if (m_bCharging) {
    m_owner->charge(m_bChargeStopsAtTop);
  }

  // 2. Follow the owner.
  setPosition(m_owner->getPosition());
  setRotate(m_owner->getRotate());
  m_iActionTableNumber = m_owner->m_iActionTableNumber;
  setActionIndex(m_owner->getActionIndex());
  setFrame(m_owner->getFrame());

  // 3. Trails live ten frames.
  if (m_trailA != nullptr && m_trailA->getActionTime() > kTrailLifetime) {
    // At an action time of 10 the trail still shows, at 11 it is hidden. The pointer goes too,
    // because the effect is the pool's and may come to serve something else.
    m_trailA->setVisible(false);
    m_trailA = nullptr;
  }
  if (m_trailB != nullptr && m_trailB->getActionTime() > kTrailLifetime) {
    m_trailB->setVisible(false);
    m_trailB = nullptr;
  }

  // 4. What an attack leaves behind once the owner is out of it.
  if (m_owner->getState() != PLAYER_STATE_ATTACK) {
    // The state is asked for again instead of reusing the copy from the top, so a change made by
    // charge() in this frame counts. These resets repeat on every frame outside an attack.
    m_bZanzou = false;
    if (m_field != nullptr) m_field->endAnten();
    m_owner->endSkill();
    m_bHitStop = false;
    m_owner->m_iArmor = 0;
    m_owner->m_bSkillCost = 1;
  }

  // 5.
  memoryData();
}

// Copies from the oldest end towards the newest, so each entry is read before it is overwritten;
// entry 19 falls out. motion() calls this last, after the follow, so entry 0 holds the pose of the
// current frame.
void Weapon::memoryData() {
  for (int i = kHistoryCount - 1; i > 0; --i) {
    m_positionHistory[i] = m_positionHistory[i - 1];
    m_frameHistory[i] = m_frameHistory[i - 1];
    m_tableHistory[i] = m_tableHistory[i - 1];
    m_actionHistory[i] = m_actionHistory[i - 1];
    m_rotationHistory[i] = m_rotationHistory[i - 1];
  }
  const Vector3D* position = getPosition();
  m_positionHistory[0] = *position;
  m_frameHistory[0] = getFrame();
  // Stores the table meant for the afterimage figure, not the weapon's own action table, because
  // drawZanzou plays the entry on that figure.
  m_tableHistory[0] = m_iZanzouTable;
  m_actionHistory[0] = getActionIndex();
  m_rotationHistory[0] = getRotateY();
}

// ---- Drawing ----

void Weapon::draw() {
  if (!m_bVisible) return;
  if (m_bZanzou && m_zanzouFigure != nullptr) {
    // Entry 0 is the newest pose, the one the weapon itself shows, so the images start at entry 1.
    // Image 1 takes alpha 0.6 and image 2 takes 0.3, as initialize sets them.
    for (int i = 1; i <= 2; ++i) {
      Zanzou zanzou;
      zanzou.m_fX = m_positionHistory[i].x;
      zanzou.m_fY = m_positionHistory[i].y;
      zanzou.m_fZ = m_positionHistory[i].z;
      zanzou.m_iActionIndex = m_actionHistory[i];
      zanzou.m_iActionTable = m_tableHistory[i];
      zanzou.m_fFrame = m_frameHistory[i];
      zanzou.m_fRotate = m_rotationHistory[i];
      zanzou.m_fAlpha = m_fZanzouAlpha[i - 1];
      drawZanzou(zanzou);
    }
  }
  GraphicsMC* graphics = getGraphics();
  if (graphics != nullptr) {
    graphics->bindDevice(0, m_light0);
    graphics->bindDevice(1, m_light1);
  }
  Figure::draw();
}

// One figure serves both images: each call overwrites its position, action, frame, opacity and
// heading and draws at once, so none of these carry over from the image before.
void Weapon::drawZanzou(Zanzou zanzou) {
  if (m_zanzouFigure == nullptr) return;
  m_zanzouFigure->setPosition(zanzou.m_fX, zanzou.m_fY, zanzou.m_fZ);
  m_zanzouFigure->setActionTableNumber(zanzou.m_iActionTable);
  m_zanzouFigure->setActionIndex(zanzou.m_iActionIndex);
  m_zanzouFigure->setFrame(zanzou.m_fFrame);
  m_zanzouFigure->setAlpha(zanzou.m_fAlpha);
  m_zanzouFigure->setRotateY(zanzou.m_fRotate);
  m_zanzouFigure->draw();
}

// Hides the effects without deleting them, since the pool owns them. Clearing the pointers also
// stops the time check in motion() from touching them again.
void Weapon::deleteKidouEffect() {
  if (m_trailA != nullptr) m_trailA->setVisible(false);
  if (m_trailB != nullptr) m_trailB->setVisible(false);
  m_trailA = nullptr;
  m_trailB = nullptr;
}

// ---- Plain values ----

void Weapon::setGuardLevel(int i, int level) {
  if (i >= 0 && i < 2) m_iGuardLevel[i] = level;
}

int Weapon::getGuardLevel(int i) const { return i >= 0 && i < 2 ? m_iGuardLevel[i] : 0; }

void Weapon::setPowerLevel(int i, float factor) {
  if (i >= 0 && i < kPowerLevelCount) m_fPowerLevel[i] = factor;
}

// A factor of 1.5 reads as 1 and 0.8 as 0, so a calculation that needs the fraction must use
// m_fPowerLevel directly.
int Weapon::getPowerLevel(int i) const {
  return i >= 0 && i < kPowerLevelCount ? static_cast<int>(m_fPowerLevel[i]) : 0;
}

Sphere* Weapon::getHitSphere(int i) const {
  return i >= 0 && i < kSphereCount ? m_hitSpheres[i] : nullptr;
}

// ---- The base answers of the virtual interface ----

void Weapon::attack() {}
void Weapon::use(bool) {}
void Weapon::keep() {}
int Weapon::checkCondition_hit() { return 0; }
int Weapon::checkCondition_playSE() { return -1; }
int Weapon::getAnimation_run() { return 0; }
int Weapon::getAnimation_run2() { return 0; }
int Weapon::getAnimation_escape() { return 0; }
int Weapon::getAnimation_guard() { return 0; }
int Weapon::getAnimation_stop() { return 0; }
int Weapon::getAnimation_use() { return 0; }
int Weapon::getAnimation_drink() { return 0; }
int Weapon::getAnimation_attack() { return 0; }
int Weapon::getAnimation_attack2() { return 0; }
int Weapon::getAnimation_attack3() { return 0; }
int Weapon::getAnimation_attack4() { return 0; }
int Weapon::getAnimation_attack5() { return 0; }
int Weapon::getAnimation_hajikare1() { return 0; }
int Weapon::getAnimation_hajikare2() { return 0; }
int Weapon::getAnimation_sirimoti() { return 0; }
bool Weapon::checkCondition_cancel() { return false; }
bool Weapon::checkCondition_cancelReserve() { return false; }
int Weapon::getStopTime() { return 0; }
int Weapon::checkTouch_skill() { return 0; }
int Weapon::checkTouch_attack() { return 0; }
void Weapon::checkReplay_attack() {}
void Weapon::setLevel(int level) { m_iLevel = level; }
float Weapon::calcPower() { return static_cast<float>(m_iPower); }
int Weapon::checkAutoGuard() { return 0; }
int Weapon::playAnimation_use() { return 1; }
int Weapon::playAnimation_sirimoti() { return 1; }
int Weapon::playAnimation_guard(bool) { return 0; }
void Weapon::playAnimation_hajikare1() {}
void Weapon::playAnimation_hajikare2() {}
void Weapon::attack(ePlayerAction) {}
int Weapon::checkCondition_autoGuard() { return 0; }
void Weapon::scriptArrow(MotionScriptParam*, int) {}
void Weapon::startAttack(ePlayerAction) {}
int Weapon::getActionNumber_run() { return -1; }
int Weapon::getActionNumber_run2() { return -1; }
int Weapon::getActionNumber_guardHajikare1() { return -1; }
int Weapon::getActionNumber_guardHajikare2() { return -1; }
int Weapon::getActionNumber_use() { return -1; }
int Weapon::getActionNumber_sirimoti() { return -1; }
int Weapon::getActionNumber_hirumi() { return -1; }
int Weapon::getActionNumber_escape() { return -1; }
int Weapon::getActionNumber_guard() { return -1; }
int Weapon::getActionNumber_endGuard() { return -1; }
int Weapon::getActionNumber_kenHajikare() { return -1; }
int Weapon::getStartComboAcionNumber() { return -1; }
int Weapon::getYokogiriNumber() { return -1; }
int Weapon::getTategiriNumber() { return -1; }
int Weapon::getChargeAttackNumber() { return -1; }

// Relies on two virtual answers of the kind: the base getChargeAttackNumber gives -1 and the base
// startAttack does nothing, so a kind with a charge must supply both or override this.
void Weapon::releaseAttack() {
  startAttack(static_cast<ePlayerAction>(getChargeAttackNumber()));
  // Set after startAttack so that a frame written there cannot win; the release continues from the
  // frame kept for the charge.
  m_fFrame = m_fChargeStartFrame;
}

// ---- Helpers shared by the topics ----

float Weapon::headingTo(float fromX, float fromZ, float toX, float toZ) {
  // Turns a fraction of a circle into degrees with the sense reversed: 0.25 gives -90, which the
  // first loop lifts to 270. A tiny negative angle can round to exactly 360 in that loop, and the
  // second one brings it back to 0, keeping the result below 360.
  float heading = Common::positionToAngle(fromX, fromZ, toX, toZ) * -360.0f;
  while (heading < 0.0f) heading += 360.0f;
  while (heading >= 360.0f) heading -= 360.0f;
  return heading;
}

void Weapon::faceTo(float x, float z) {
  if (m_owner == nullptr) return;
  m_owner->setMovementRotate(headingTo(m_owner->getPositionX(), m_owner->getPositionZ(), x, z));
}

void Weapon::faceMonster() {
  if (m_target == nullptr) return;
  faceTo(m_target->getPositionX(), m_target->getPositionZ());
}

void Weapon::stopWith(int animation) {
  if (m_owner == nullptr) return;
  m_owner->setState(PLAYER_STATE_STOP);
  m_owner->changeWeaponAnimation(animation, false);
}

// Compares with the battle player id, not with number 0. The recording hunter is number 0, so the
// two tests are not interchangeable.
bool Weapon::isLocalHunter() const {
  return m_owner != nullptr && m_owner->getNumber() == PlayerDataManager::m_iBattlePlayerID;
}

MotionScript* Weapon::motionScript() const {
  return m_owner != nullptr ? m_owner->getMotionScript() : nullptr;
}
