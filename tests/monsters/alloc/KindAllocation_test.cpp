// Each of the 26 kinds allocates nothing in its frame: every allocation of
// this program is counted while a kind runs 200 frames with its rules
// pulled in turn (break events and the weak look, burrowing, the armour of
// timer slot 5, a flash under ground, the aura's hunter walking in and out,
// flying and standing at exactly 1.0) and is drawn each frame. Only the rules
// that spawn an effect are kept out (the enraged effect, the item effect, a
// part-0 break): a new effect reads its script's file as it starts. The HUD
// and the sound record stay out, as in the base's check: their lines
// allocate.
#include <gtest/gtest.h>

#include "hunt/Player.h"
#include "tests/monsters/kinds/KindTestSupport.h"

// The operators are replaced in MonsterAllocation_test.cpp.
#define SK_ALLOCATION_COUNT_ONLY
#include "tests/support/CountedAllocations.h"

namespace monstertest {
namespace {

class KindAllocation : public KindTest {};

TEST_F(KindAllocation, EachKindsFramesAllocateNothing) {
  for (int id = 0; id < 26; ++id) {
    SCOPED_TRACE(id);
    Monster* monster = makeKind(id);
    monster->m_actionUI = nullptr;
    sound.recording = false;
    for (Player* hunter : hunters) hunter->setUI(nullptr);
    placeHunter(0, 0.0f, 100.0f);
    frames(30);
    warmEffects();
    // The stand-in's record of draws grows; the first draw sizes what later
    // draws reuse.
    mceTest_setRecordLimit(0);
    graphics->bindDevice(&camera);
    graphics->drawBegin();
    monster->draw();
    const std::size_t before = testsupport::allocationCount();
    for (int f = 0; f < 200; ++f) {
      switch (f % 40) {
        case 2:  // a break event of each value in turn
          monster->m_iBreakEvent = 11 + (f / 40) % 5;
          break;
        case 5:  // weakened
          monster->m_iHp = 1;
          break;
        case 8:  // the armour on for a while
          monster->setTimerSlot(5, 6);
          break;
        case 12:  // under ground, flashed
          monster->setPosition(monster->getPositionX(), -10.0f, monster->getPositionZ());
          monster->setTimerSlot(8, 20);
          monster->m_bFlashed = 1;
          break;
        case 20:  // the hunter walks out of the aura
          placeHunter(0, 0.0f, 200.0f);
          break;
        case 25:  // flying, then standing exactly at 1.0
          monster->setPosition(monster->getPositionX(), 30.0f, monster->getPositionZ());
          break;
        case 30:
          monster->setPosition(monster->getPositionX(), 1.0f, monster->getPositionZ());
          placeHunter(0, 0.0f, 100.0f);
          break;
      }
      frame();
      graphics->drawBegin();
      monster->draw();
    }
    EXPECT_EQ(testsupport::allocationCount(), before);
  }
}

}  // namespace
}  // namespace monstertest
