// The scripted hunt of the replay checks: its world, its touches and the
// state line of a frame.
#include "tests/weapons/ReplayHunt.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "data/PlayerDataManager.h"
#include "engine/app/ApplicationManager.h"
#include "engine/files/ByteDataControl.h"
#include "engine/input/TouchHandlers.h"
#include "engine/input/TouchManager.h"
#include "hunt/Effect.h"
#include "tests/weapons/KindAccess.h"
#include "tools/fixtures/DatTableFixture.h"

namespace replayhunt {

namespace {

// Figure slots of the two weapons (figure number 1 of hunters 0 and 1).
constexpr int kWeaponSlots[2] = {7, 9};

uint32_t bits(float value) {
  uint32_t out;
  std::memcpy(&out, &value, sizeof out);
  return out;
}

void add(Touches* out, int frame, Touch::Kind kind, int x, int y, int id = 0) {
  out->push_back(Touch{frame, kind, x, y, id});
}
void tap(Touches* out, int frame, int x, int y, int id = 0) {
  add(out, frame, Touch::BEGAN, x, y, id);
  add(out, frame + 2, Touch::ENDED, x, y, id);
}

}  // namespace

// ---- The touches ----

Touches recordedTouches() {
  Touches t;
  // A tap: the first attack.
  tap(&t, 5, 240, 160);
  // A run, dragged out to the right and down, held still on frames 55 to
  // 64 (the world's), lifted on 75.
  add(&t, 40, Touch::BEGAN, 240, 160);
  add(&t, 41, Touch::MOVED, 246, 160);
  add(&t, 42, Touch::MOVED, 252, 162);
  add(&t, 43, Touch::MOVED, 258, 165);
  add(&t, 44, Touch::MOVED, 262, 170);
  add(&t, 50, Touch::MOVED, 262, 150);
  add(&t, 75, Touch::ENDED, 262, 150);
  // A horizontal and a vertical flick: the two skills. The trail logs the
  // finger where it went down, then where it went.
  add(&t, 90, Touch::BEGAN, 200, 150);
  add(&t, 92, Touch::MOVED, 240, 150);
  add(&t, 93, Touch::ENDED, 240, 150);
  add(&t, 120, Touch::BEGAN, 240, 110);
  add(&t, 122, Touch::MOVED, 240, 160);
  add(&t, 123, Touch::ENDED, 240, 160);
  // A press that charges, lifted while the hunter is held still.
  add(&t, 150, Touch::BEGAN, 240, 160);
  add(&t, 172, Touch::ENDED, 240, 160);
  // A press that charges; a second finger joins, and a swipe of it lifted
  // with the first finger rolls out of the charge.
  add(&t, 210, Touch::BEGAN, 240, 160);
  add(&t, 222, Touch::BEGAN, 100, 100, 1);
  add(&t, 230, Touch::MOVED, 100, 160, 1);
  add(&t, 230, Touch::ENDED, 100, 160, 1);
  add(&t, 230, Touch::ENDED, 240, 160);
  // Two fingers held: a guard, lowered when they lift.
  add(&t, 260, Touch::BEGAN, 200, 150);
  add(&t, 260, Touch::BEGAN, 280, 150, 1);
  add(&t, 290, Touch::ENDED, 200, 150);
  add(&t, 290, Touch::ENDED, 280, 150, 1);
  // The left item button, then the right one, whose slot is empty.
  tap(&t, 300, 388, 288);
  tap(&t, 340, 420, 288);
  // Struggling while both hunters sleep (from frames 370 and 372): single
  // presses and two at once.
  for (int f = 374; f < 400; f += 2) add(&t, f, Touch::BEGAN, 100, 100);
  for (int f = 375; f < 400; f += 2) add(&t, f, Touch::ENDED, 100, 100);
  add(&t, 400, Touch::BEGAN, 100, 100);
  add(&t, 400, Touch::BEGAN, 300, 100, 1);
  add(&t, 401, Touch::ENDED, 100, 100);
  add(&t, 401, Touch::ENDED, 300, 100, 1);
  // A tap, a run held still on frames 530 to 539, touches while fainted.
  tap(&t, 500, 240, 160);
  add(&t, 520, Touch::BEGAN, 240, 160);
  add(&t, 521, Touch::MOVED, 230, 160);
  add(&t, 522, Touch::MOVED, 222, 155);
  add(&t, 523, Touch::MOVED, 215, 150);
  add(&t, 560, Touch::ENDED, 215, 150);
  tap(&t, 590, 240, 160);
  tap(&t, 600, 388, 288);
  tap(&t, 630, 240, 160);
  return t;
}

Touches unrelatedTouches() {
  Touches t;
  for (int f = 3; f < kFrames - 4; f += 11) tap(&t, f, (f * 37) % 480, (f * 53) % 320);
  // A long drag, a two-finger hold, a two-finger swipe, the item buttons.
  add(&t, 100, Touch::BEGAN, 60, 60, 2);
  for (int f = 101; f < 140; ++f) add(&t, f, Touch::MOVED, 60 + 5 * (f - 100), 60, 2);
  add(&t, 140, Touch::ENDED, 255, 60, 2);
  add(&t, 400, Touch::BEGAN, 150, 200, 3);
  add(&t, 400, Touch::BEGAN, 330, 200, 4);
  add(&t, 430, Touch::MOVED, 150, 120, 3);
  add(&t, 431, Touch::ENDED, 150, 120, 3);
  add(&t, 431, Touch::ENDED, 330, 200, 4);
  tap(&t, 320, 388, 288, 2);
  tap(&t, 480, 420, 288, 2);
  return t;
}

// ---- The scripts ----

std::string kindScript() {
  return
      // 0: the tap's attack; the computer's too (its cancel row).
      "9000 0 1 0 0 0 0 0\n"
      "1001 10 0 0 0 0 0 0\n"
      "0 8 0 80 3 0 0 0\n"
      "1002 0 0 0 0 0 0 0\n"
      "0 4 40 10 0 0 0 0\n"
      "1004 0 0 0 0 0 0 0\n"
      "2 3 0 2 100 200 0 0\n"
      "1008 0 0 0 0 0 0 0\n"
      "5 -1 0 4 0 0 0 0\n"
      "1023 0 0 0 0 0 0 0\n"
      "6 0 0 0 0 0 0 0\n"
      "1007 0 0 0 0 0 0 0\n"
      "1 -1 0 5 10 0 0 0\n"
      // 8: the press's attack, which charges at frame 2.
      "9000 8 4 0 0 0 0 0\n"
      "1001 10 0 0 0 0 0 0\n"
      "0 10 0 100 4 0 0 0\n"
      "1016 0 0 0 0 0 0 0\n"
      "2 0 0 0 0 0 0 0\n"
      "1002 0 0 0 0 0 0 0\n"
      "4 3 30 10 0 0 0 0\n"
      "1004 0 0 0 0 0 0 0\n"
      "4 3 1 0 150 200 0 0\n"
      // 3 and 2: the horizontal and the vertical skill.
      "9000 3 5 0 0 0 0 0\n"
      "1001 10 0 0 0 0 0 0\n"
      "0 6 0 60 5 0 0 0\n"
      "1022 0 0 0 0 0 0 0\n"
      "0 1 0 0 0 0 0 0\n"
      "1004 0 0 1 0 0 0 0\n"
      "1 3 2 0 120 250 0 0\n"
      "9000 2 6 0 0 0 0 0\n"
      "1001 10 0 0 0 0 0 0\n"
      "0 6 0 60 6 0 0 0\n"
      "1022 0 0 0 0 0 0 0\n"
      "0 2 0 0 0 0 0 0\n"
      "1004 0 0 0 0 0 0 0\n"
      "1 3 2 0 120 250 0 0\n"
      // 9: the weapon button.
      "9000 9 7 0 0 0 0 0\n"
      "1001 10 0 0 0 0 0 0\n"
      "0 5 0 50 2 0 0 0\n"
      // 10 and 11: running, and running while charging.
      "9000 10 0 0 0 0 0 0\n"
      "1001 10 0 0 0 0 0 0\n"
      "0 1000 0 100 7 0 0 0\n"
      "9000 11 0 0 0 0 0 0\n"
      "1001 10 0 0 0 0 0 0\n"
      "0 1000 0 100 8 0 0 0\n"
      // 18: the roll, round the monster.
      "9000 18 0 0 0 0 0 0\n"
      "1001 10 0 0 0 0 0 0\n"
      "0 6 0 60 1 0 0 0\n"
      "1021 0 0 0 0 0 0 0\n"
      "0 5 0 0 0 0 0 0\n"
      // 20 and 21: raising and lowering the guard.
      "9000 20 0 0 0 0 0 0\n"
      "1001 10 0 0 0 0 0 0\n"
      "0 3 0 30 13 0 0 0\n"
      "9000 21 0 0 0 0 0 0\n"
      "1001 10 0 0 0 0 0 0\n"
      "0 3 0 30 0 0 0 0\n"
      // 12: drawing the weapon.
      "9000 12 0 0 0 0 0 0\n"
      "1001 10 0 0 0 0 0 0\n"
      "0 2 0 20 6 0 0 0\n"
      "9999 0 0 0 0 0 0 0\n";
}

std::string commonScript() {
  return
      // Items 0 and 2: a potion and a whetstone-like drink.
      "9000 0 0 0 0 0 0 0\n"
      "1001 10 0 0 0 0 0 0\n"
      "0 6 0 60 27 0 0 0\n"
      "1015 0 0 0 0 0 0 0\n"
      "2 0 0 0 0 0 0 0\n"
      "1013 0 0 0 0 0 0 0\n"
      "3 0 30 0 0 0 0 0\n"
      "9000 2 0 0 0 0 0 0\n"
      "1001 10 0 0 0 0 0 0\n"
      "0 6 0 60 27 0 0 0\n"
      "1015 0 0 0 0 0 0 0\n"
      "2 2 0 0 0 0 0 0\n"
      "1013 0 0 0 0 0 0 0\n"
      "3 0 30 0 0 0 0 0\n"
      // 12: blown away; 14 and 15: getting up.
      "9000 12 0 0 0 0 0 0\n"
      "1001 10 0 0 0 0 0 0\n"
      "0 8 0 80 12 0 0 0\n"
      "1002 0 0 0 0 0 0 0\n"
      "0 6 60 10 0 0 0 0\n"
      "9000 14 0 0 0 0 0 0\n"
      "1001 10 0 0 0 0 0 0\n"
      "0 5 0 50 14 0 0 0\n"
      "9000 15 0 0 0 0 0 0\n"
      "1001 10 0 0 0 0 0 0\n"
      "0 3 0 30 15 0 0 0\n"
      // 20 and 21: paralysed and asleep; 22: fainting.
      "9000 20 0 0 0 0 0 0\n"
      "1001 10 0 0 0 0 0 0\n"
      "0 1000 0 100 20 0 0 0\n"
      "9000 21 0 0 0 0 0 0\n"
      "1001 10 0 0 0 0 0 0\n"
      "0 1000 0 100 21 0 0 0\n"
      "9000 22 0 0 0 0 0 0\n"
      "1001 10 0 0 0 0 0 0\n"
      "0 1000 0 100 22 0 0 0\n"
      "9999 0 0 0 0 0 0 0\n";
}

namespace {

std::string row(std::initializer_list<int> cells) {
  std::string out;
  int n = 0;
  for (int c : cells) {
    out += (n++ == 0 ? "" : " ") + std::to_string(c);
  }
  for (; n < 8; ++n) out += " 0";
  return out + "\n";
}

// One block: its action, hit number, the animation (frames, animation
// number), a step forward, a hit row and a cancel row, optionally a charge
// row and arrow sections.
std::string attackBlock(int action, int frames, int animation, bool charge, bool arrows) {
  std::string b = row({9000, action, 1});
  b += row({1001, 10}) + row({0, frames, 0, frames * 10, animation});
  b += row({1002}) + row({0, 4, 40, 10});
  b += row({1004}) + row({2, 3, 0, 2, 100, 200});
  b += row({1008}) + row({5, -1, 0, 4});
  b += row({1023}) + row({6});
  if (charge) b += row({1016}) + row({2});
  if (arrows) {
    // The sections of levels 0 and 1 and of the skill: start, speed,
    // heading, jump and gravity in tenths; the power in percent.
    b += row({1010, 0, 0, 0, 100}) + row({3, 6, 0, 5, -2});
    b += row({1010, 1, 1, 0, 150}) + row({3, 6, 0, 5, -2}) + row({4, 6, 10, 5, -2});
    b += row({1010, -1, 0, 0, 200}) + row({2, 6, -10, 5, -2});
  }
  return b;
}

std::string loopBlock(int action, int animation) {
  return row({9000, action}) + row({1001, 10}) + row({0, 1000, 0, 100, animation});
}

}  // namespace

std::string kindScriptOf(Weapon* kind) {
  const int firstState = kind->getActionNumber_run();
  const bool bow = kind->getChargeAttackNumber() == 0;
  std::string s;
  for (int a = 0; a < firstState; ++a) {
    const bool charge = a == 8 && kind->getMaxLevel() > 0 && !bow;
    const bool arrows = bow && (a == 0 || a == 2 || a == 4 || a == 5);
    s += attackBlock(a, charge ? 20 : 8, 3 + a, charge || (bow && a == 4), arrows);
  }
  // The hammer's two release swings.
  if (kind->getChargeAttackNumber() == 22) {
    s += attackBlock(22, 8, 30, false, false) + attackBlock(23, 10, 31, false, false);
  }
  s += loopBlock(kind->getActionNumber_run(), 7);
  if (kind->getActionNumber_run2() >= 0) s += loopBlock(kind->getActionNumber_run2(), 8);
  s += row({9000, kind->getActionNumber_escape()}) + row({1001, 10}) + row({0, 6, 0, 60, 1});
  s += row({1021}) + row({0, 5});
  s += row({9000, kind->getActionNumber_guard()}) + row({1001, 10}) + row({0, 3, 0, 30, 13});
  s += row({9000, kind->getActionNumber_endGuard()}) + row({1001, 10}) + row({0, 3, 0, 30, 0});
  s += row({9000, kind->getActionNumber_use()}) + row({1001, 10}) + row({0, 2, 0, 20, 6});
  return s + row({9999});
}

ByteDataControl* scriptTable(const std::string& rows) {
  std::vector<uint8_t> bytes;
  std::string error;
  if (!buildDatTable("columns s4 s4 s4 s4 s4 s4 s4 s4\n" + rows, &bytes, &error)) return nullptr;
  ByteDataControl* table = new ByteDataControl(bytes.data(), static_cast<int>(bytes.size()));
  Weapon::checkScriptMax(table);
  return table;
}

// ---- The world ----

ReplayHunt::ReplayHunt(int seed, bool playback, GraphicsMC* graphics)
    : ReplayHunt(seed, playback, graphics, -1) {}

ReplayHunt::ReplayHunt(int seed, bool playback, GraphicsMC* graphics, eWeaponType kind)
    : ReplayHunt(seed, playback, graphics, static_cast<int>(kind)) {}

ReplayHunt::ReplayHunt(int seed, bool playback, GraphicsMC* graphics, int kind) : m_random(seed) {
  m_monster.damageAnswer = 1;
  m_monster.setPosition(0.0f, 0.0f, 100.0f);
  m_monster.m_bSlot30Flag = 1;
  m_monster.m_fBodyRadius = 20.0f;
  *m_camera.m_eye = Vector3D{0.0f, 30.0f, -100.0f};
  *m_camera.m_lookAt = Vector3D{0.0f, 30.0f, 0.0f};
  m_effects.initialize();
  m_effects.motion();
  m_hud.m_iItemButton[0] = 2;
  m_hud.m_iItemButton[1] = 8;
  for (int i = 0; i < Player::kItemCount; ++i) {
    m_items.emplace_back(new ItemData(String("item"), 0));
  }
  m_items[0]->m_iCount = 1;
  m_items[2]->m_iCount = 2;
  m_items[8]->m_iCount = 0;

  const float starts[2][2] = {{0.0f, 0.0f}, {40.0f, 10.0f}};
  for (int i = 0; i < 2; ++i) {
    Player* p = new Player(kind < 0 ? WEAPON_TYPE_CLAYMORE : static_cast<eWeaponType>(kind));
    m_hunters[i].reset(p);
    if (kind < 0) {
      delete p->m_weapon;
      TestWeapon* w = new TestWeapon();
      p->m_weapon = w;
      m_testWeapons[i] = w;
    }
    m_weapons[i] = p->getWeapon();
    p->setNumber(i);
    p->setCpu(i == 1);
    p->m_bReplay = playback;
    p->setVisible(true);
    p->setTarget(&m_monster);
    p->setEffectManager(&m_effects);
    p->setMotionScript(&m_motion);
    p->setCamera(&m_camera);
    p->setRandom(&m_random);
    p->setUI(&m_hud);
    p->setField(&m_field);
    for (int k = 0; k < Player::kItemCount; ++k) p->setItemData(m_items[k].get(), k);
    p->setPosition(starts[i][0], 0.0f, starts[i][1]);
    p->setState(PLAYER_STATE_STOP);
    p->setCurrentAction(PLAYER_ACTION_NONE);
    p->setNextAction(PLAYER_ACTION_NONE);
    p->m_bHaveItem = 1;
    p->m_iItemCount = 10;
    p->m_iSkillPoint = 6;
    p->m_iHp = p->m_iMaxHp = 100;
    p->m_iMaxStunPoint = 100;
    p->m_fRunSpeed = 1.5f;
    p->m_fCriticalRate = 5.0f;
    p->m_fMikiriCriticalRate = 25.0f;
  }
  m_hunters[0]->setTeammate(m_hunters[1].get(), 0);
  m_hunters[1]->setTeammate(m_hunters[0].get(), 0);
  // The weapons, wired as the hunter's set-up wires them.
  for (int i = 0; i < 2; ++i) {
    Weapon* w = m_weapons[i];
    Player* p = m_hunters[i].get();
    TestWeapon* test = m_testWeapons[i];
    if (test != nullptr) {
      test->setFlickSkill(true);
      test->setCpuAttackBound(2);
    }
    w->setGraphics(graphics);
    w->setFigureNumber1(kWeaponSlots[i]);
    w->setUI(&m_hud);
    w->setOwner(p);
    w->setField(&m_field);
    w->setRandom(&m_random);
    w->initialize();
    // The scripts as readScript and readKyoutuuScript would leave them.
    if (test != nullptr) {
      test->setKindScript(scriptTable(kindScript()));
      test->setCommonScript(scriptTable(commonScript()));
    } else {
      KindAccess::setScripts(w, scriptTable(kindScriptOf(w)), scriptTable(commonScript()));
    }
    w->setCamera(&m_camera);
    w->setTarget(&m_monster);
    for (int k = 0; k < Player::kItemCount; ++k) w->setItemData(m_items[k].get(), k);
    w->setTeammate(m_hunters[1 - i].get(), 0);
    w->use(false);
  }
  if (playback) m_weapons[0]->loadReplayData();
}

ReplayHunt::~ReplayHunt() {
  m_hunters[0].reset();
  m_hunters[1].reset();
}

void ReplayHunt::world(int k) {
  Player* h = hunter();
  switch (k) {
    case 55:
    case 165:
    case 530:
      h->m_bStop = 1;
      break;
    case 65:
    case 181:
    case 540:
      h->m_bStop = 0;
      break;
    case 370:
      h->sleep(40);
      break;
    case 372:
      computer()->sleep(30);
      break;
    case 450:
      // Blown away: the common script's flight, then the get-up.
      h->m_iDamageType = 3;
      h->setState(PLAYER_STATE_DAMAGE);
      h->setCurrentAction(PLAYER_ACTION_BLOWN_AWAY);
      m_weapons[0]->setActionStep(0);
      m_weapons[0]->swing();
      break;
    case 580:
      h->die();
      h->m_bDown = 1;
      break;
    case 610:
      h->revival();
      h->m_bDown = 0;
      break;
    default:
      break;
  }
}

void ReplayHunt::frame(int k, const Touches& touches) {
  world(k);
  feed(k, touches);
  loop();
}

void ReplayHunt::feed(int k, const Touches& touches) {
  for (const Touch& t : touches) {
    if (t.frame != k) continue;
    switch (t.kind) {
      case Touch::BEGAN:
        AndroidTouchesBeganHandler(t.x, t.y, t.id);
        break;
      case Touch::MOVED:
        AndroidTouchesMovedHandler(t.x, t.y, t.id);
        break;
      case Touch::ENDED:
        AndroidTouchesEndedHandler(t.x, t.y, t.id);
        break;
    }
  }
}

void ReplayHunt::loop() {
  ApplicationManager::instance->getTouchManager()->update();
  if (m_testWeapons[0] != nullptr) m_testWeapons[0]->lastCode = Weapon::TOUCH_CODE_NONE;
  m_hunters[0]->motion();
  m_hunters[1]->motion();
  m_effects.motion();
}

std::vector<std::string> ReplayHunt::run(const Touches& touches) {
  std::vector<std::string> lines;
  lines.reserve(kFrames);
  for (int k = 0; k < kFrames; ++k) {
    frame(k, touches);
    lines.push_back(snapshot());
  }
  return lines;
}

int ReplayHunt::lastCode() const {
  return m_testWeapons[0] != nullptr ? m_testWeapons[0]->lastCode : Weapon::TOUCH_CODE_NONE;
}

std::string ReplayHunt::snapshot() {
  std::string line;
  char cell[200];
  std::snprintf(cell, sizeof cell, "code %d frame %d |", lastCode(),
                m_weapons[0]->getReplayFrame());
  line += cell;
  for (int i = 0; i < 2; ++i) {
    Player* p = m_hunters[i].get();
    Weapon* w = m_weapons[i];
    std::snprintf(cell, sizeof cell,
                  " s%d a%d n%d i%d hp%d sp%d p%08x,%08x,%08x r%08x y%08x f%08x wf%08x st%d c%d%d "
                  "z%d|",
                  p->getState(), p->getCurrentAction(), p->getNextAction(), p->getActionIndex(),
                  p->getHp(), p->getSkillPoint(), bits(p->getPositionX()), bits(p->getPositionY()),
                  bits(p->getPositionZ()), bits(p->getMovementRotate()), bits(p->getRotateY()),
                  bits(p->getFrame()), bits(w->getAnimationFrame()), w->getActionStep(),
                  w->isCharge() ? 1 : 0, w->isChargeHold() ? 1 : 0, p->m_iSleepFrames);
    line += cell;
  }
  const auto& calls = m_monster.calls;
  for (; m_damageSeen < calls.size(); ++m_damageSeen) {
    const DamageCall& c = calls[m_damageSeen];
    std::snprintf(cell, sizeof cell, " hit %d %d %d %08x,%08x,%08x %08x|",
                  c.hunter != nullptr ? c.hunter->getNumber() : -1, c.power, c.hitNumber,
                  bits(c.centre.x), bits(c.centre.y), bits(c.centre.z), bits(c.radius));
    line += cell;
  }
  uint8_t state[sizeof(Random)];
  std::memcpy(state, &m_random, sizeof state);
  line += " rng ";
  for (uint8_t b : state) {
    std::snprintf(cell, sizeof cell, "%02x", b);
    line += cell;
  }
  return line;
}

}  // namespace replayhunt
