// The weapon tests' environment (WeaponTestEnvironment.h) and their
// application: the createAppilcation seam answers one that builds nothing.
#include "tests/weapons/WeaponTestEnvironment.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

#include "data/PlayerDataManager.h"
#include "engine/app/ApplicationHooks.h"
#include "engine/files/ByteDataControl.h"
#include "engine/files/ResourceFileSystem.h"
#include "engine/files/ResourceFolder.h"
#include "engine/host/SKIF.h"
#include "engine/input/TouchHandlers.h"
#include "engine/input/TouchManager.h"
#include "tests/hunt/HudShows.h"
#include "tests/hunt/doubles/HuntLog.h"
#include "tests/support/IdleTestApplication.h"
#include "tests/support/TestFolders.h"
#include "tools/fixtures/DatTableFixture.h"
#include "tools/fixtures/ResourceScramble.h"

// Gives each weapon test its own small game world and helpers to drive and read it. SetUp makes a
// temporary folder tree, resets the static player data, builds the managers and a hunter holding a
// TestWeapon, and wires both to the fixture's doubles; TearDown takes it apart again. A test that
// needs a real weapon calls useKind, which replaces that hunter. hold and lift play finger paths
// through the Android touch handlers, one update per loop, and hudShows turns the HUD's fields
// into comparable lines.
IApplication* createAppilcation() { return new IdleTestApplication(); }

namespace weapontest {

// Many members take the address of a field inside the player, so a view must not outlive it: one
// made before useKind points into a destroyed Player. p must not be null.
PlayerView::PlayerView(Player* p)
    : state{&p->m_eState},
      cpu{&p->m_bCpu},
      stop{&p->m_bStop},
      haveItem{&p->m_bHaveItem},
      skill{&p->m_bSkill},
      runAttack{&p->m_bRunAttack},
      counterChance{&p->m_bCounterChance},
      gaugeFull{&p->m_bGaugeFull},
      escapeAttack{&p->m_bEscapeAttack},
      healShare{&p->m_bHealShare},
      skillCost{&p->m_bSkillCost},
      showZanzou{&p->m_bZanzou},
      combo{&p->m_bCombo},
      cancelChain{&p->m_bCancelChain},
      releaseAttack{&p->m_bReleaseAttack},
      counter{&p->m_bCounter},
      huttobasiAttack{&p->m_bHuttobasiAttack},
      hitLanded{&p->m_bHitLanded},
      poison{&p->m_bPoison},
      currentAction(p->m_iCurrentAction),
      nextAction(p->m_iNextAction),
      gestureMask(p->m_iGestureMask),
      skillPoint(p->m_iSkillPoint),
      escapeDirection(p->m_iEscapeDirection),
      attackType(p->m_iAttackType),
      attackCount(p->m_iAttackCount),
      guardTime(p->m_iGuardTime),
      itemCount(p->m_iItemCount),
      chargeTime(p->m_iChargeTime),
      hp(p->m_iHp),
      maxHp(p->m_iMaxHp),
      healPoint(p->m_iHealedAmount),
      armor(p->m_iArmor),
      damageType(p->m_iDamageType),
      guardType{&p->m_eGuardType},
      stunPoint(p->m_iStunPoint),
      maxStunPoint(p->m_iMaxStunPoint),
      stunStars(p->m_iStunStars),
      sleepTime(p->m_iSleepFrames),
      paralisysTime(p->m_iParalysisFrames),
      actionTime(p->m_iActionFrame),
      movementRotate(p->m_fMovementRotate),
      speed(p->m_fSpeed),
      criticalRate(p->m_fCriticalRate),
      mikiriCriticalRate(p->m_fMikiriCriticalRate),
      armorSkill(p->m_bArmorSkill),
      kind{&p->m_eWeaponType} {}

namespace {

// The folder query is a plain function pointer and can't carry the fixture, so the path reaches it
// through this static. SetUp overwrites it for each test.
std::string& reportedFolder() {
  static std::string folder;
  return folder;
}

// Each call gives a new malloc copy, so whatever the caller does with it leaves the stored path
// alone.
char* reportFolder() { return strdup(reportedFolder().c_str()); }

// The hunt turns the trails on with these limits.
constexpr int kReleasedTrails = 100;
constexpr int kPointsPerTrail = 20;
constexpr int kFramesKept = 20;

}  // namespace

// The order is fixed: the lines of hudshows::shown, then weapon icon, back flash, sharpness and
// the trap icons by index. Reading the weapon fields resets none of them, so they show again until
// clearHud.
Lines WeaponTest::hudShows() {
  Lines out = hudshows::shown(hud);
  if (hud.m_bWeaponIconColorChange) {
    out.push_back("hud weapon icon " +
                  hudshows::numbers({hud.m_iWeaponIconTargetR, hud.m_iWeaponIconTargetG,
                                     hud.m_iWeaponIconTargetB}));
  }
  if (hud.m_bWeaponBackFlash) {
    out.push_back("hud weapon back flash " +
                  hudshows::numbers(
                      {hud.m_iWeaponBackFlashR, hud.m_iWeaponBackFlashG, hud.m_iWeaponBackFlashB}));
  }
  if (hud.m_bSharpnessRecovered) out.push_back("hud sharpness recovered");
  for (int i = 0; i < SKActionUI::kTrapIconCount; ++i) {
    const SKActionUI::TrapIcon& icon = hud.m_trapIcons[i];
    if (!icon.shown) continue;
    // The casts drop the fraction toward zero, so 12.9 prints as 12.
    out.push_back("hud trap icon " +
                  hudshows::numbers({i, static_cast<int>(icon.x), static_cast<int>(icon.z)}));
  }
  return out;
}

// For the weapon fields only the flags are dropped. Old colours and positions may stay, because
// hudShows reads them only behind their flag.
void WeaponTest::clearHud() {
  hudshows::clear(hud);
  hud.m_bWeaponIconColorChange = false;
  hud.m_bWeaponBackFlash = false;
  hud.m_bSharpnessRecovered = false;
  for (SKActionUI::TrapIcon& icon : hud.m_trapIcons) icon.shown = false;
}

void WeaponTest::SetUp() {
  // mkdtemp writes the unique name over the X's, so this has to be a writable array and not a
  // pointer to a literal.
  char pattern[] = "/tmp/sk-weapon-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  root_ = pattern;
  resources_ = root_ + "/res/";
  saves_ = root_ + "/save/";
  testsupport::makeFolders(resources_);
  testsupport::makeFolders(saves_);
  ASSERT_TRUE(ResourceFileSystem::setSaveFolder(saves_.c_str()));
  reportedFolder() = resources_;
  setResourceFolderQuery(&reportFolder);
  // These statics outlive a test, so they are set again here to keep one test's values from
  // leaking into the next.
  SKIF::displayType = 0;
  PlayerDataManager::initialize();
  PlayerDataManager::m_iBattlePlayerID = 0;
  PlayerDataManager::m_bReplay = false;
  PlayerDataManager::m_iReplayDataIndex = 0;
  huntlog::clear();
  monster.damageAnswer = 1;  // the monster takes every hit unless a test says not

  manager = new ApplicationManager(480, 320, 480, 320);
  states = new GameStateManager(manager, nullptr, nullptr);
  touches()->initLogs(kReleasedTrails, kPointsPerTrail, kFramesKept);
  // The fixed seed makes the random rolls repeat from run to run.
  random.reset(new Random(12345));
  effects.initialize();
  effects.motion();  // every effect released

  for (int i = 0; i < 12; ++i) items.emplace_back(new ItemData(String("item"), 0));
  hunter.reset(new Player(WEAPON_TYPE_CLAYMORE));
  // The test kind in place of the kind's weapon (the swap is not logged).
  huntlog::setEnabled(false);
  delete hunter->m_weapon;
  weapon = new TestWeapon();
  hunter->m_weapon = weapon;
  huntlog::setEnabled(true);
  wireHunter();
  weapon->initialize();
  huntlog::clear();
}

// Shared by SetUp and useKind, so both kinds of hunter start from the same state. The hunter must
// already hold its weapon, and random and the twelve items must exist, because their raw pointers
// are handed to both.
void WeaponTest::wireHunter() {
  Weapon* w = hunter->getWeapon();
  hunter->setNumber(0);
  hunter->setTarget(&monster);
  hunter->setEffectManager(&effects);
  hunter->setMotionScript(&motion);
  hunter->setCamera(&camera);
  hunter->setRandom(random.get());
  hunter->setUI(&hud);
  hunter->setField(&field);
  for (int i = 0; i < 12; ++i) hunter->setItemData(items[i].get(), i);
  hunter->setState(PLAYER_STATE_STOP);
  hunter->setCurrentAction(PLAYER_ACTION_NONE);
  hunter->setNextAction(PLAYER_ACTION_NONE);
  hunter->m_iItemCount = 10;
  hunter->m_iSkillPoint = 6;
  hunter->m_iHp = hunter->m_iMaxHp = 100;
  hunter->m_iMaxStunPoint = 100;
  hunter->m_fRunSpeed = 1.5f;
  hunter->m_fCriticalRate = 5.0f;
  hunter->m_fMikiriCriticalRate = 25.0f;
  w->setOwner(hunter.get());
  w->setTarget(&monster);
  w->setCamera(&camera);
  w->setRandom(random.get());
  w->setUI(&hud);
  for (int i = 0; i < 12; ++i) w->setItemData(items[i].get(), i);
  // The camera looks level along +z, from z -100 through the origin, with the monster ahead at z
  // 100.
  monster.setPosition(0.0f, 0.0f, 100.0f);
  *camera.m_eye = Vector3D{0.0f, 30.0f, -100.0f};
  *camera.m_lookAt = Vector3D{0.0f, 30.0f, 0.0f};
}

// Destroys the previous hunter, so pointers to it or its weapon go stale, and weapon is nulled for
// that reason. The weapon returned belongs to the new hunter. Call it before taking any views.
Weapon* WeaponTest::useKind(eWeaponType kind) {
  hunter.reset(new Player(kind));
  weapon = nullptr;
  wireHunter();
  Weapon* w = hunter->getWeapon();
  w->setGraphics(kindGraphics);
  // The seven numbers all differ, so a number that turns up in a test tells which setter it came
  // through.
  w->setFigureNumber1(7);
  w->setFigureNumber2(8);
  w->setActionTableNumber1(5);
  w->setActionTableNumber2(6);
  w->setTextureNumber1(12);
  w->setTextureNumber2(13);
  w->setTextureNumber3(14);
  w->setField(&field);
  w->initialize();
  w->use(false);
  // Drops what wiring, initialize and use logged, so the test sees only its own calls.
  huntlog::clear();
  return w;
}

// The hunter goes first, while what it was wired to still exists, and states goes before the
// manager it was built with. The query is unset before its folder is removed.
void WeaponTest::TearDown() {
  hunter.reset();
  delete states;
  states = nullptr;
  delete manager;
  manager = nullptr;
  setResourceFolderQuery(nullptr);
  testsupport::removeTree(root_);
}

TouchManager* WeaponTest::touches() { return manager->getTouchManager(); }

void WeaponTest::begin(int x, int y, int id) { AndroidTouchesBeganHandler(x, y, id); }
void WeaponTest::moveTo(int x, int y, int id) { AndroidTouchesMovedHandler(x, y, id); }
void WeaponTest::end(int x, int y, int id) { AndroidTouchesEndedHandler(x, y, id); }
void WeaponTest::frame() { touches()->update(); }

namespace {

// Point i (0 to points - 1) of a finger's path.
int along(int from, int to, int i, int points) {
  // Multiplying before dividing keeps the steps even: 0 to 100 in 4 points gives 0, 33, 66, 100.
  // The last point is exactly the target, and a single point skips the division by zero.
  return points > 1 ? from + (to - from) * i / (points - 1) : to;
}

}  // namespace

// Loop 1 reports the new touch; from loop 2 on each loop logs the point the
// finger stands on (the trail starts on loop 2, the loop after the touch's
// first); the loop after the lift logs the lift's point and the one after
// that releases the trail.
void WeaponTest::hold(const std::vector<Finger>& fingers) {
  // Runs one loop more than the longest path has points, so 5 points take 6 loops. The fingers are
  // still down on return.
  int longest = 0;
  for (const Finger& f : fingers) {
    begin(f.x0, f.y0, f.id);
    if (f.points > longest) longest = f.points;
  }
  frame();  // loop 1
  for (int i = 0; i < longest; ++i) {
    for (const Finger& f : fingers) {
      // Point 0 needs no move because begin already put the finger there. A finger with a shorter
      // path rests on its last point while the others go on.
      if (i > 0 && i < f.points) {
        moveTo(along(f.x0, f.x1, i, f.points), along(f.y0, f.y1, i, f.points), f.id);
      }
    }
    frame();  // logs point i of every finger still on its path
  }
}

void WeaponTest::lift(const std::vector<Finger>& fingers) {
  int longest = 0;
  for (const Finger& f : fingers) {
    begin(f.x0, f.y0, f.id);
    if (f.points > longest) longest = f.points;
  }
  frame();  // loop 1
  for (int i = 0; i < longest; ++i) {
    for (const Finger& f : fingers) {
      // Tested first because the last point of a longer path would also pass as a move. With 4
      // points the finger moves at i 1 and 2 and ends at 3; with 1 point it ends at i 0, a tap.
      // points must be at least 1, or the finger is never ended.
      if (i == f.points - 1) {
        end(along(f.x0, f.x1, i, f.points), along(f.y0, f.y1, i, f.points), f.id);
      } else if (i > 0 && i < f.points) {
        moveTo(along(f.x0, f.x1, i, f.points), along(f.y0, f.y1, i, f.points), f.id);
      }
    }
    frame();
  }
  frame();  // the last trail is released in this loop
}

// bytes comes by value, so the scrambling leaves the caller's data as it was.
void WeaponTest::writeResource(const std::string& name, std::vector<uint8_t> bytes) {
  scrambleResource(bytes);
  const std::string path = resources_ + name;
  // name may hold subfolders: "a/b.dat" creates a under the resource folder. The slash that ends
  // resources_ means rfind always finds one.
  testsupport::makeFolders(path.substr(0, path.rfind('/')));
  FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr) << path;
  ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
  std::fclose(file);
}

// rows supplies only the data, since the header of eight s4 columns is added here. On a build
// error the test is marked failed but goes on, because ASSERT can't be used in a function that
// returns a value, so the caller has to expect null.
ByteDataControl* WeaponTest::scriptTable(const std::string& rows) {
  std::vector<uint8_t> bytes;
  std::string error;
  if (!buildDatTable("columns s4 s4 s4 s4 s4 s4 s4 s4\n" + rows, &bytes, &error)) {
    ADD_FAILURE() << error;
    return nullptr;
  }
  ByteDataControl* table = new ByteDataControl(bytes.data(), static_cast<int>(bytes.size()));
  Weapon::checkScriptMax(table);
  return table;
}

}  // namespace weapontest
