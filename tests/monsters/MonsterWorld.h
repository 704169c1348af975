#pragma once

// The world the monster's tests and benchmark run in: a drawing context sized
// as the hunt sizes it, the hunt camera, the effect pool, four real hunters,
// the hunt's sound layer over a recording sound service, the HUD, a seeded
// generator, and a test kind of monster that loads its files like a kind: a
// figure of 30 bones (45 for the benchmark) with four mesh parts, a status
// table, a behaviour table, a frame script, a camera table and its lists,
// all written with the fixture tool and the stand-in's writers into the
// resource folder of a running display (which the owner of the world
// starts).
//
// The hunt's hand-over around the monster's frame is the world's driver
// (frame()): before the hunters move (in paused frames too) the idle flag is
// answered and a queued action started; just before the monster's motion,
// single play's copies of the pending values are made.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/DataBaseManager.h"
#include "data/GameFiles.h"
#include "data/PlayerDataManager.h"
#include "engine/Random.h"
#include "engine/Sphere.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/graphics/Light.h"
#include "engine/sound/SKSoundManager.h"
#include "engine/sound/Sound.h"
#include "hud/SKActionUI.h"
#include "hunt/Effect.h"
#include "hunt/EffectManager.h"
#include "hunt/Player.h"
#include "hunt/SKCamera.h"
#include "monsters/Monster.h"
#include "monsters/MonsterTables.h"
#include "tests/hunt/doubles/HuntLog.h"
#include "tools/fixtures/DatTableFixture.h"
#include "tools/fixtures/McaWriter.h"
#include "tools/fixtures/McmShapes.h"
#include "tools/fixtures/McmWriter.h"
#include "tools/fixtures/MctWriter.h"
#include "tools/fixtures/MonsterTableFixture.h"

class IFileSystem;

namespace monstertest {

// The table writers (tools/fixtures/MonsterTableFixture.h).
using monsterfixture::effectList;
using monsterfixture::EffectRow;
using monsterfixture::FixtureScript;
using monsterfixture::scriptTable;
using monsterfixture::signedColumns;
using monsterfixture::soundList;
using monsterfixture::StatusTable;

// The 30 bones of the test figure: where each sits in the figure (from the
// root, at the figure's origin) and its part code (row 2 of the status
// table).
struct FixtureBone {
  float x, y, z;
  int code;
};
// clang-format off
constexpr FixtureBone kBones[45] = {
    { 0,  0,   0,   0},                                                  // 0 root: no part
    { 0, 10,  -6,   2}, { 0, 10,  -2,   2}, { 0, 10,   2,   2}, { 0, 10,  6, 2},  // 1-4 body
    { 0, 14,  14,  33}, { 0, 10,  14,  65},                              // 5 head, 6 jaw
    { 0, 14,  10,   1}, { 3, 14,  12,   1},                              // 7-8 head
    { 0,  9, -12,   4}, { 0,  8, -18,   4}, { 0,  7, -24,   4}, { 0,  6, -30, 4},  // 9-12 tail
    {-5,  3,   6,   8}, { 5,  3,   6,   8}, {-5,  3,  -6,   8}, { 5,  3,  -6, 8},  // 13-16 legs
    {-5,  1,   6,   8}, { 5,  1,   6,   8}, {-5,  1,  -6,   8}, { 5,  1,  -6, 8},  // 17-20 feet
    { 0, 18,  14, 128}, { 0, 21,  14, 128},                              // 21-22 horn
    { 0, 12,   0,  99},                                                  // 23: no record
    { 0,  0,   0,   0}, { 0,  0,   0,   0}, { 0,  0,   0,   0},          // 24-29 helpers
    { 0,  0,   0,   0}, { 0,  0,   0,   0}, { 0,  0,   0,   0},
    // 30-44: the benchmark's figure goes on with a second body row.
    {-3, 10,  -6,   2}, {-3, 10,  -2,   2}, {-3, 10,   2,   2}, {-3, 10,  6, 2},
    { 3, 10,  -6,   2}, { 3, 10,  -2,   2}, { 3, 10,   2,   2}, { 3, 10,  6, 2},
    {-3, 14,  12,   1}, {-3,  9, -12,   4}, { 3,  9, -12,   4}, {-5,  2,   0, 8},
    { 5,  2,   0,   8}, { 0,  5,   0,   0}, { 0, 16,   8,   1},
};
// clang-format on
constexpr int kFixtureBoneCount = 30;
constexpr int kHeadBone = 5;
constexpr int kJawBone = 6;
constexpr int kFixtureTailBones[4] = {9, 10, 11, 12};

// The test kind's tables, as a hunt-sized kind would carry them.
inline StatusTable defaultStatus() {
  using namespace monster_tables;
  StatusTable t;
  t.at(0, kScalePercent) = 100;
  t.at(0, kHp) = 4000;
  t.at(0, kWeakenedThreshold) = 400;
  t.at(0, kSpeedPercent) = 100;
  t.at(0, kPoisonThreshold) = 120;
  t.at(0, kPoisonDamage) = 45;
  t.at(0, kPoisonLength) = 100;
  t.at(0, kParalysisThreshold) = 150;
  t.at(0, kParalysisLength) = 96;
  t.at(0, kFlinchThreshold) = 150;
  t.at(0, kStunLength) = 120;
  t.at(0, kFlashLength) = 90;
  t.at(0, kTrapLength) = 200;
  //      k code cut imp shot elem flinch act  hp brk value atk dmg
  t.part(0, 1, 60, 70, 55, 20, 300, 46, 300, 1, 11, 60, 55);                   // head
  t.part(1, 2, 45, 45, 50, 10, 500, 48, 400, 2, 12, 70, 80);                   // body
  t.part(2, 4, 50, 30, 40, 15, 200, 40, 250, 1, 13, 60, 50);                   // tail
  t.part(3, 8, 35, 40, 35, 5, 400, 42, 300, 1, 14, 0, 45);                     // legs
  t.part(4, 128, 40, 40, 40, 0, 0, 0, 200, 1, 15, 20, 20);                     // horn
  for (int k = 5; k < 8; ++k) t.part(k, -2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);  // unused
  t.at(0, kRageThreshold) = 900;
  t.at(0, kRageAttackPercent) = 200;
  t.at(0, kRageFlinchPercent) = 100;
  t.at(0, kRageSpeedPercent) = 90;
  t.at(1, kRageLength) = 600;
  t.at(1, kBodyCenterOffset) = 40;
  t.at(1, kBodyRadius) = 140;
  t.at(1, kDefenceDivisor) = 100;
  for (int j = 0; j < 45; ++j) t.at(2, j) = kBones[j].code;
  return t;
}

// The behaviour table: zones 0 (front, 0 to 40), 1 (any side, 0 to 40) and
// 2 (any side, 40 and further); rules in order.
inline std::string defaultBehaviour() {
  return signedColumns(13) +
         "0 45 0 40 0 180 0 40 0 180 40 9999 0\n"
         "0 0 0 0 0 0 0 0 0 0 0 0 0\n"
         "0 0 0 0 0 0 0 0 0 0 0 0 0\n"
         "67 51 40 53 60 0 0 0 0 0 0 0 0\n"    // (1 << 6) | 3: front, enraged
         "85 5 50 6 25 7 25 0 0 0 0 0 0\n"     // (1 << 6) | 21: front
         "149 6 60 7 40 0 0 0 0 0 0 0 0\n"     // (2 << 6) | 21: near
         "213 50 70 53 30 0 0 0 0 0 0 0 0\n";  // (3 << 6) | 21: far
}

inline std::vector<FixtureScript> defaultScripts() {
  std::vector<FixtureScript> scripts = {
      {36, 10, {{0, 0, 12, 30, 1, 0}}},                                 // opening: the fight is on
      {47, 20, {}},                                                     // idle
      {5, 30, {{0, 20, 8, 0, 30, 10}, {5, 10, 7, kHeadBone, 0, 100}}},  // a bite with the head
      {6, 20, {{0, 10, 8, 13, 0, 0}, {0, 10, 7, kHeadBone, 0, 100}}},   // a roar
      {7, 25, {{0, 10, 3, 1, 0, 100}}},                                 // a step
  };
  for (int id : {3, 4, 10, 13, 16, 19, 27, 40, 42, 45, 46, 48, 49, 50, 51, 53, 63}) {
    scripts.push_back({id, 20, {}});
  }
  return scripts;
}

// The camera table: row 0 own values about the monster, row 1 the camera's
// own eye and look-at about the target hunter.
inline std::string defaultCameraTable() {
  return signedColumns(11) +
         "10 20 30 0 5 0 0 0 0 0 1\n"
         "0 0 0 0 0 0 0 0 0 0 2\n";
}

// Where the test kind's files live: quest monster 1's folders.
constexpr int kMonsterId = 1;
const char kStatusFile[] = "skarnh/script/em_045/db_em_045.dat";
const char kBehaviourFile[] = "skarnh/script/em_045/act_em_045.dat";
const char kScriptFile[] = "skarnh/script/em_045/scr_em_045.dat";
const char kCameraFile[] = "skarnh/script/em_045/cam_em_045.dat";
const char kKindSoundFile[] = "skarnh/script/em_045/sound_info_em_045.dat";
const char kKindEffectFile[] = "skarnh/script/em_045/effect_info_em_045.dat";
const char kFigureName[] = "skarnh/em/em_045/f_em_045";
const char kMotionName[] = "skarnh/em/em_045/m_em_045";
const char kTextureName[] = "skarnh/em/em_045/t_em_045";

// ---- The test kind ----

// A monster kind that loads its files as every kind does and otherwise
// leaves the base alone; the protected parts the tests reach are opened.
class FixtureMonster : public Monster {
 public:
  void initialize() override {
    GraphicsMC* graphics = getGraphics();
    IFileSystem* files = GameFiles::getFileSystem();
    if (graphics != nullptr) {
      graphics->readFigure(4, String(kFigureName), files);
      graphics->readAction(1, String(kMotionName), files);
      graphics->readTexture(4, String(kTextureName), files);
    }
    setFigure(4);
    setActionTableNumber(1);
    resetTexture();
    addTexture(4);
    DataBaseManager::openMonsterSTDB(kMonsterId);
    setDataTable(kBehaviourTable, GameFiles::readTable(String(kBehaviourFile)));
    getResourceData(String(kScriptFile));
    setCameraData(String(kCameraFile));
    Monster::initialize();
    if (withTail) {
      m_bTail = 1;
      for (int i = 0; i < 4; ++i) m_iTailBones[i] = kFixtureTailBones[i];
    }
  }
  void initializeEffectList() override {
    setDataTable(kKindEffectTable, GameFiles::readTable(String(kKindEffectFile)));
    Monster::initializeEffectList();
  }
  void initializeSoundList() override {
    setDataTable(kKindSoundTable, GameFiles::readTable(String(kKindSoundFile)));
    Monster::initializeSoundList();
  }

  bool withTail = false;

  // The script's state the tests set or read.
  using Monster::breakParts;
  using Monster::getHeadPoint;
  using Monster::isAirborne;
  int timerSlot(int slot) const { return getTimerSlot(slot); }
  void setSlot(int slot, int value) { setTimerSlot(slot, value); }
  Vector3D& reg(int n) { return m_registers[n]; }
  Vector3D& workPosition() { return m_workPosition; }
  Vector3D& scriptRotation() { return m_rotation; }
  Vector3D& velocity() { return m_velocity; }
  int moveTimer() const { return m_iMoveTimer; }
  int speed() const { return m_iSpeed; }
  void setSpeedPercent(int speed) { m_iSpeed = speed; }
  int& messageTimer() { return m_iMessageTimer; }
  int& attackLength() { return m_iAttackLength; }
  int& attackWindow() { return m_iAttackWindow; }
  int& boneAttackTimer(int bone) { return m_iBoneAttackTimers[bone]; }
  int& hitE() { return m_iHitE; }
  int& hitF() { return m_iHitF; }
  int& hitG() { return m_iHitG; }
  int& attackB() { return m_iAttackB; }
  int& command38Timer() { return m_iCommand38Timer; }
  int& command38Value() { return m_iCommand38Value; }
  int& counterFrames() { return m_iCounterCameraFrames; }
  int& counterTotal() { return m_iCounterCameraTotal; }
  int& counterParam() { return m_iCounterCameraParam; }
  int& screenWordWindow() { return m_iScreenWordWindow; }
  int& screenWordCountdown() { return m_iScreenWordCountdown; }
  uint8_t& testFlag1() { return m_bTestFlag1; }
  uint8_t& testFlag2() { return m_bTestFlag2; }
  uint8_t& hitLanded() { return m_bHitLanded; }
  uint8_t& topLevel() { return m_bTopLevel; }
  float groundHeight() const { return m_fGroundHeight; }
  int subclassCountdown() const { return getSubclassCountdown(); }
  void setCountdown(int frames) { setSubclassCountdown(frames); }
  Sphere* sphere(int bone) const { return getBoneSphere(bone); }
  ByteDataControl* behaviour() const { return getDataTable(kBehaviourTable); }
};

// ---- The recording sound service ----

// The engine's sound service, with every cue read and every positioned
// effect played kept in order ("read 54 se_global_a", "play 35 70 (x, z)
// listener (x, z)"); what reaches the host stays the service's own.
class RecordingSound : public Sound {
 public:
  int readSound(int slot, String name, ISoundData::eFileType type, IFileSystem* files,
                int option) override {
    lines.push_back("read " + std::to_string(slot) + " " + name.toCharArray());
    return Sound::readSound(slot, name, type, files, option);
  }
  int playSE3D(int slot, int value, Vector3D* position) override;
  void setLisner(Vector3D* listener) override {
    m_heard = listener;
    Sound::setLisner(listener);
  }
  std::vector<std::string> lines;
  // Off for the allocation check and the benchmark: the lines allocate.
  bool recording = true;

 private:
  Vector3D* m_heard = nullptr;
};

// ---- The world ----

class MonsterWorld {
 public:
  static constexpr int kSeed = 4242;

  MonsterWorld() = default;
  virtual ~MonsterWorld() = default;
  MonsterWorld(const MonsterWorld&) = delete;
  MonsterWorld& operator=(const MonsterWorld&) = delete;

  // The owner's display: its resource folder and file system.
  virtual void writeResource(const std::string& name, std::vector<uint8_t> bytes) = 0;
  virtual IFileSystem* files() = 0;

  // The world on a running display, and its end (before the display stops).
  void setUpWorld();
  void tearDownWorld();

  // Writes every resource the test kind reads (tables first from status,
  // behaviour, scripts; then models, textures and lists).
  void writeTables();
  void writeModels();
  void writeLists();
  // A table from a description that must be valid.
  void writeTable(const std::string& name, const std::string& description);

  // Makes, wires and initialises the test kind as the hunt's loader does
  // (hunters, HUD, initialize, the effect list, the sound list).
  void makeMonster(bool withTail = false);
  // Wires and initialises any monster so; a monster other than the test
  // kind is the world's from then on, and the hand-over and the frames drive
  // it instead of the test kind.
  void wireAndSetUp(Monster* subject);
  Monster* subject() { return driven != nullptr ? driven : monster; }
  // Both monsters deleted.
  void dropMonsters();
  // A new monster from the tables as they stand now, with a new effect pool
  // (the pool's effects point at the monster they were made for).
  void remakeMonster(bool withTail = false);
  void makeEffects();
  void makeHunters();
  // The view the tests look through: from (0, 30, -100) at (0, 10, 0).
  void resetCamera();
  // Everything the tables do not hold made anew: hunters, effect pool,
  // generator (from the seed); no monster.
  void freshWorld();

  // The hunt's hand-over and one world frame: the hand-over before the
  // hunters (also in a paused frame), the hunters' frames when asked, the
  // copies before the monster, the monster's frame, the effects' frame.
  void handOverBeforeHunters();
  void handOverBeforeMonster();
  void frame(bool huntersMove = false);
  // Every effect of the pool handed out once and taken back: the first
  // binding of a figure sizes its part flags, later ones reuse them.
  void warmEffects();
  void frames(int count, bool huntersMove = false);

  // Places hunter i at (x, 0, z), up and visible, its body sphere radius r.
  void placeHunter(int i, float x, float z, float radius = 3.0f);
  // A weapon sphere of radius r at (x, y, z).
  Sphere* weaponSphere(float x, float y, float z, float radius);
  // The world position of a bone of the monster standing at its position,
  // heading 0, scale 1.
  Vector3D bonePoint(int bone) {
    const Vector3D* at = monster->getPosition();
    return Vector3D{{at->x + kBones[bone].x, at->y + kBones[bone].y, at->z + kBones[bone].z}};
  }

  // What the monster's calls left in the HUD: the running animations of a
  // slot, and a HUD effect of the kind at (x, y).
  int animationsStarted(int slot) const;
  bool hudEffectAt(int kind, int x, int y) const;

  // How many numbers have been drawn since the start (the generator's next
  // number's position in the seed's sequence, less the checks' own).
  int drawsSoFar();
  static int32_t drawNumber(int n);
  // The position in the seed's sequence of the k-th number the code draws
  // after drawsSoFar() returned `drawn` (its checks' numbers counted).
  int positionOfDraw(int drawn, int k) const { return drawn + m_iChecks + k; }

  // The display the world starts on (a fixture may choose another in its
  // constructor), and the bones of the test kind's figure.
  int displayWidth = 480;
  int displayHeight = 320;
  int displayType = 0;
  int figureBones = kFixtureBoneCount;

  StatusTable status = defaultStatus();
  std::string behaviour = defaultBehaviour();
  std::vector<FixtureScript> scripts = defaultScripts();

  GraphicsMC* graphics = nullptr;
  Light* ambient = nullptr;
  Light* directional = nullptr;
  SKCamera camera;
  EffectManager* effects = nullptr;
  RecordingSound sound;
  SKSoundManager cues;
  SKActionUI ui;
  Random random{kSeed};
  Player* hunters[4] = {};
  FixtureMonster* monster = nullptr;
  Monster* driven = nullptr;  // a kind the world drives in place of the test kind, owned
  std::vector<Sphere*> spheres;

 private:
  int m_iChecks = 0;
};

}  // namespace monstertest
