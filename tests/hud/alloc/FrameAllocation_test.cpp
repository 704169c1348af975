// A busy HUD frame allocates nothing but its clock text: every allocation of
// this program is counted while the HUD runs and draws ten frames of a co-op
// hunt with everything on screen at once, and the count must equal ten
// builds of the time text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "engine/host/HostContext.h"
#include "tests/hud/HudTestEnvironment.h"

// Every allocation is counted while counting is on. (The replacements pair
// malloc with free throughout, which the compiler cannot see across the
// replaced operators.)
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
namespace {
bool g_counting = false;
std::size_t g_allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  if (g_counting) ++g_allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  std::abort();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (g_counting) ++g_allocations;
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

const char* const kColumns = "columns s2 s2 s2 s2 s2 s2 s2 s2\n";

class HudAllocation : public hudtest::HudTest {
 protected:
  void prepare() override {
    // A long animation with every kind of key in each layer's slot.
    const char* const rows =
        "9000 0 10 20 30 40 34 0\n"
        "0 0 200 100 50 20 30 200\n"
        "1 0 100 100 50 300 200 0\n"
        "2 0 100 20 30 60 40 0\n"
        "3 100 200 200 50 0 0 0\n"
        "6 0 200 0 180 0 0 0\n"
        "7 50 200 1 0 0 0 0\n"
        "9000 0 0 0 80 60 0 0\n"
        "0 0 200 240 160 40 30 255\n"
        "9999 0 0 0 0 0 0 0\n";
    for (int slot : {0, 14, 15}) writeAnimation(slot, std::string(kColumns) + rows);
  }

  // Everything at once: animations in all three layers with a caption, the
  // message, a stamp, lines, a flash bomb, both gauge shakes, HUD and sprite
  // effects, trap pings, the help panel, the result screen, the HUD fade, a
  // combo, low health and poison, a full skill gauge with stock, the clock
  // blinking under 30 seconds, two teammates and the minimap.
  void busyState() {
    hud->m_soundManager = nullptr;  // the test's sound double records with strings
    hud->m_bCoop = true;
    setClock(0, 25, 10);
    for (int i = 1; i < 3; ++i) {
      player(i).visible = true;
      player(i).hp = 40;
      players[i]->m_iMaxHp = 100;
    }
    hunter().hp = 30;
    hunter().poison = true;
    hunter().gaugeMax = true;
    hunter().skillPoint = 3;
    hunter().hitCount = 42;
    hunter().addHpPoint = -20;
    hud->showAnimationUI(SKActionUI::ANIMATION_UI_01);
    hud->showAnimationUI(SKActionUI::ANIMATION_UI_WEAPON_BACK);
    hud->showAnimationUI(SKActionUI::ANIMATION_UI_ITEM_L_BACK);
    hud->showMessage(SKActionUI::MESSAGE_CHANCE, 100);
    hud->showStamp(SKActionUI::STAMP_0, 100);
    hud->showLine(100, 4);
    hud->changeLineColor(100, 255, 255, 255);
    Vector3D where = {1.0f, 0.0f, 1.0f};
    hud->flash(&where, true);
    hud->shakeGauge(12);
    hud->createEffect(SKActionUI::UI_EFFECT_DIVISION_BURST, 190, 12);
    hud->createEffect(SKActionUI::UI_EFFECT_STOCK_SPENT, 218, 308);
    hud->createEffect(100, 100, 20, 20, 0, 0, 10, 10, 200, 3, 50);
    for (int i = 0; i < 4; ++i) hud->showTrapIcon(i, 10.0f * i, -10.0f * i);
    hud->setHelpText("one", "two", "three");
    hud->m_bHelpPanel = true;
    hud->setScore(100, 200, 300, 400);
    hud->setGrade(0, 1, 2, 3, 4);
    hud->showResult();
    hud->startFade(Fade::eModeRising, 0, 0, 0, 2);
    hud->m_iComboFlashLevel = 255;
    hud->m_iComboFlashStep = 5;
    hud->attackFlash(255, 255, 255);
  }

  void frame() {
    hud->motion();
    hud->draw(false);
    hud->drawResult();
    hud->drawFade();
  }
};

TEST_F(HudAllocation, ABusyFrameAllocatesOnlyItsTimeText) {
  busyState();
  // The host's text view is not part of the engine's heap: its calls go
  // nowhere while counting. The stand-in records nothing, and a first frame
  // lets it make what it keeps for drawing a figure.
  JNIEnv* env = mEnv;
  mEnv = nullptr;
  mceTest_setRecordLimit(0);
  frame();

  g_allocations = 0;
  g_counting = true;
  String text = String::getFormatString("%02d:%02d:%02d", 0, 25, 10);
  g_counting = false;
  const std::size_t timeText = g_allocations;
  EXPECT_GT(timeText, 0u);

  g_allocations = 0;
  g_counting = true;
  for (int f = 0; f < 10; ++f) frame();
  g_counting = false;
  mEnv = env;
  mceTest_setRecordLimit(16384);

  EXPECT_EQ(g_allocations, 10 * timeText);
  EXPECT_TRUE(hud->m_animationInstance[0][0].active) << "the animations ran";
  EXPECT_TRUE(hud->m_animationInstance[2][0].active);
  EXPECT_TRUE(hud->m_bMonsterHpShake);
  EXPECT_TRUE(hud->m_bStamp);
}

}  // namespace
