// The developer save-data menu: its fifteen buttons and information lines,
// each effect read back from the "playerData.bbf" it saves (starting from a
// progress the fixture tool writes), button 8's press count, the version
// label by edition, the developer-mode zone and Back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "side/StateMenuDebug.h"
#include "tests/side/SideTestEnvironment.h"
#include "ui/MenuButton.h"

namespace sidetest {
namespace {

// A progress with something in every field the buttons touch: 123 z;
// weapons 27 at level 1 and 28 at level 4 (29 not held), armour 0 at 1 and
// 3 at 2; skill 4; 95 of material 0 and 3 of material 1; 5 of item 0;
// title 3; quest 0 cleared 9,995 times with grade 4, quest 1 never; levels
// 0 and 1 open, level 0 cleared twice; quest 2 cleared once in extra mode;
// the extra quests open, the extra ending of edition 2 seen; 97 Power
// Drinks and 2 Slow Drinks, the Slow Drink taken; weapon 28 and armour 3
// craftable.
std::vector<int> only(int index) {
  std::vector<int> flags(index + 1, 0);
  flags[index] = 1;
  return flags;
}

std::string busyProgress() {
  return progressStart() + "int PDM_HAVE_MONEY 123\n" +
         intArray("PDM_HAVE_WEAPON", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 4},
                  PDM::kWeaponCount) +
         intArray("PDM_HAVE_ARMOR", {1, 0, 0, 2}, PDM::kArmorCount) +
         flagArray("PDM_HAVE_SKILL", {0, 0, 0, 0, 1}, PDM::kSkillCount) +
         intArray("PDM_HAVE_MATERIAL", {95, 3}, PDM::kMaterialCount) +
         intArray("PDM_HAVE_ITEM", {5}, PDM::kItemCount) +
         flagArray("PDM_HAVE_ORDER", {0, 0, 0, 1}, PDM::kOrderCount) +
         intArray("PDM_STAGE_CLEARNUM", {9995}, PDM::kStageCount) +
         intArray("PDM_STAGE_BESTGRADE", {4}, PDM::kStageCount) +
         flagArray("PDM_ENABLE_LEVEL", {1, 1}, PDM::kLevelCount) +
         intArray("PDM_LEVEL_CLEARNUM", {2}, PDM::kLevelCount) +
         intArray("PDM_LEVEL_EXTRA_CLEARNUM", {0, 0, 1}, PDM::kStageCount) +
         "int PDM_EXTRA_FLAG_BOOL 1\nint PDM_EXTRA_FLAG_NUM 2\n" +
         intArray("PDM_HAVE_DRINK", {97, 2}, PDM::kDrinkCount) +
         flagArray("PDM_EQ_DRINK", {0, 1}, PDM::kDrinkCount) +
         flagArray("PDM_ENABLE_WEAPON", only(28), PDM::kWeaponCount) +
         flagArray("PDM_ENABLE_ARMOR", {0, 0, 0, 1}, PDM::kArmorCount);
}

template <class Display>
class MenuDebug : public SideTestBase<Display> {
 protected:
  StateMenuDebug* start(int selection) {
    screen = this->show((new StateMenuDebug(selection))->initialize());
    this->frames(6);
    this->sound().take();
    return screen;
  }
  // A tap on button i.
  void tapButton(int i) {
    if (i == StateMenuDebug::kButtonCount - 1) {
      this->tapFrame(240, 264);
    } else {
      this->tapFrame((i % 2 == 0 ? 20 : 260) + 100, 48 + 28 * (i / 2) + 12);
    }
  }
  // Button i decided (it is the selected one) and its effect run.
  void press(int i) {
    tapButton(i);
    this->frames(5);
  }
  StateMenuDebug* now() { return dynamic_cast<StateMenuDebug*>(this->current()); }

  StateMenuDebug* screen = nullptr;
};

using Displays = ::testing::Types<menutest::MenuTest, menutest::MenuTestDoubled>;
TYPED_TEST_SUITE(MenuDebug, Displays);

TYPED_TEST(MenuDebug, FifteenButtonsWithTheirLabelsPlacesAndInformationLines) {
  struct Case {
    const char* label;
    const char* information;
  };
  const Case cases[] = {
      {"所持金 +100000z", "所持金が<#B>100000z<#W>増えます"},
      {"所持金 0z", "所持金が<#R>0z<#W>になります"},
      {"所持装備品 ALL +1",
       "すべての装備品（<#R>武器<#B>防具<#W>）を所持します。所持している場合は<#Y>強化レベル＋１<#"
       "W>"
       "します"},
      {"所持装備品 初期状態", "すべての装備品（<#R>武器<#B>防具<#W>）を初期状態に戻します"},
      {"所持素材 +10個",
       "すべての<#G>素材<#W>の所持数を +10個 します 作成可能フラグも<#B>ON<#W>にします"},
      {"所持素材 初期状態",
       "すべての<#G>素材<#W>の所持数を初期状態にします 作成可能フラグも<#R>OFF<#W>にします"},
      {"勲章称号 ALL", "勲章称号をすべて取得します"},
      {"勲章称号 初期状態", "勲章称号をすべて剥奪されます"},
      {"モンスター討伐数 +10頭",
       "モンスター討伐数を全種類 +10頭 します さらに全レベル・モンスターに挑戦可能になります"},
      {"モンスター討伐数 初期状態",
       "モンスター討伐数を初期状態に戻します さらに選択可能レベル・モンスターを初期状態に戻します"},
      {"ドリンク所持数 +1セット",
       "ドリンクの所持数を +1セット します。1セットの個数は<#Y>たぶん6個<#W>です"},
      {"ドリンク所持数 初期状態", "ドリンクの所持数を初期状態に戻します 飲みフラグも戻します"},
      {"バージョンアップ", "バージョンを<#P>ひとつ<#W>上げます"},
      {"バージョン初期化", "バージョンを<#Y>初回配信状態<#W>にします"},
      {"すべて初期化", "<#R>すべてのデータを初期状態にします"},
  };
  StateMenuDebug* screen = this->start(0);
  EXPECT_EQ(screen->m_sTitle, String("DEBUG"));
  EXPECT_EQ(screen->m_pOptButton, nullptr);
  EXPECT_NE(screen->m_pRetButton, nullptr);
  for (int i = 0; i < StateMenuDebug::kButtonCount; ++i) {
    MenuButton* button = screen->getMenuButton(i);
    ASSERT_NE(button, nullptr);
    EXPECT_STREQ(button->m_sString.toCharArray(), cases[i].label) << i;
    EXPECT_EQ(button->m_iFontSize, 14) << i;
    if (i < 14) {
      EXPECT_EQ(button->m_iDrawX, i % 2 == 0 ? 20 : 260) << i;
      EXPECT_EQ(button->m_iDrawY, 48 + 28 * (i / 2)) << i;
      EXPECT_EQ(button->m_iDrawW, 200) << i;
      EXPECT_EQ(button->m_iDrawH, 24) << i;
    }
    // Selecting it shows its line.
    if (i != screen->m_iSelectIndex) this->tapButton(i);
    EXPECT_STREQ(screen->m_sInformation.toCharArray(), cases[i].information) << i;
  }
  MenuButton* wide = screen->getMenuButton(14);
  EXPECT_EQ(wide->m_iDrawX, 140);
  EXPECT_EQ(wide->m_iDrawY, 248);
  EXPECT_EQ(wide->m_iDrawH, 32);
  // The buttons' cells: the panel squeezed into the button, the option row's
  // glow for the selected one, the option row for the wide button.
  this->frame();
  bool panel = false, glow = false, row = false;
  for (const menutest::Drawn& d : this->drawnFrom(screen->getGraphicsMC(), 1)) {
    if (d.sx == 0 && d.sy == 328 && d.sw == 192 && d.sh == 80) panel = true;
    if (d.sx == 192 && d.sy == 328 && d.sw == 208) glow = true;
    if (d.sx == 192 && d.sy == 360 && d.sw == 208) row = true;
  }
  EXPECT_TRUE(panel);
  EXPECT_TRUE(row);
  EXPECT_TRUE(glow) << "button 14 is selected";
}

TYPED_TEST(MenuDebug, EachEffectIsSavedAndTheScreenComesBackWithTheButtonSelected) {
  // A value of the saved file: a number (index -1), an int array's entry,
  // or a flag array's entry.
  enum Kind { NUMBER, INTS, FLAGS };
  struct Saved {
    Kind kind;
    const char* key;
    int index, value;
  };
  struct Case {
    int button;
    std::function<void()> before;  // besides the busy progress
    std::vector<Saved> saved;
  };
  const Case cases[] = {
      {0, [] {}, {{NUMBER, "PDM_HAVE_MONEY", -1, 100123}}},
      {0, [] { PDM::m_iHaveMoney = 99950000; }, {{NUMBER, "PDM_HAVE_MONEY", -1, 99999999}}},
      {1, [] {}, {{NUMBER, "PDM_HAVE_MONEY", -1, 0}}},
      // Every piece one level up, held at 4; a piece not held becomes held.
      {2,
       [] {},
       {{INTS, "PDM_HAVE_WEAPON", 27, 2},
        {INTS, "PDM_HAVE_WEAPON", 28, 4},
        {INTS, "PDM_HAVE_WEAPON", 29, 1},
        {INTS, "PDM_HAVE_WEAPON", 162, 1},
        {INTS, "PDM_HAVE_ARMOR", 0, 2},
        {INTS, "PDM_HAVE_ARMOR", 3, 3},
        {INTS, "PDM_HAVE_ARMOR", 26, 1},
        {FLAGS, "PDM_HAVE_SKILL", 0, 1},
        {FLAGS, "PDM_HAVE_SKILL", 23, 1}}},
      // The starting kit only.
      {3,
       [] {},
       {{INTS, "PDM_HAVE_WEAPON", 0, 1},
        {INTS, "PDM_HAVE_WEAPON", 27, 1},
        {INTS, "PDM_HAVE_WEAPON", 54, 1},
        {INTS, "PDM_HAVE_WEAPON", 81, 1},
        {INTS, "PDM_HAVE_WEAPON", 108, 1},
        {INTS, "PDM_HAVE_WEAPON", 122, 1},
        {INTS, "PDM_HAVE_WEAPON", 136, 1},
        {INTS, "PDM_HAVE_WEAPON", 1, 0},
        {INTS, "PDM_HAVE_WEAPON", 28, 0},
        {INTS, "PDM_HAVE_ARMOR", 0, 1},
        {INTS, "PDM_HAVE_ARMOR", 3, 0},
        {FLAGS, "PDM_HAVE_SKILL", 4, 0}}},
      // Ten more of every material, held at 99; everything craftable.
      {4,
       [] {},
       {{INTS, "PDM_HAVE_MATERIAL", 0, 99},
        {INTS, "PDM_HAVE_MATERIAL", 1, 13},
        {INTS, "PDM_HAVE_MATERIAL", 80, 10},
        {FLAGS, "PDM_ENABLE_WEAPON", 0, 1},
        {FLAGS, "PDM_ENABLE_WEAPON", 162, 1},
        {FLAGS, "PDM_ENABLE_ARMOR", 26, 1}}},
      // No materials and items; only the starting kit craftable.
      {5,
       [] {},
       {{INTS, "PDM_HAVE_MATERIAL", 0, 0},
        {INTS, "PDM_HAVE_MATERIAL", 1, 0},
        {INTS, "PDM_HAVE_ITEM", 0, 0},
        {FLAGS, "PDM_ENABLE_WEAPON", 0, 1},
        {FLAGS, "PDM_ENABLE_WEAPON", 27, 1},
        {FLAGS, "PDM_ENABLE_WEAPON", 136, 1},
        {FLAGS, "PDM_ENABLE_WEAPON", 28, 0},
        {FLAGS, "PDM_ENABLE_ARMOR", 0, 1},
        {FLAGS, "PDM_ENABLE_ARMOR", 3, 0}}},
      {6,
       [] {},
       {{FLAGS, "PDM_HAVE_ORDER", 0, 1},
        {FLAGS, "PDM_HAVE_ORDER", 3, 1},
        {FLAGS, "PDM_HAVE_ORDER", 49, 1}}},
      {7,
       [] {},
       {{FLAGS, "PDM_HAVE_ORDER", 0, 0},
        {FLAGS, "PDM_HAVE_ORDER", 3, 0},
        {FLAGS, "PDM_HAVE_ORDER", 49, 0}}},
      // Ten more clears (held at 9,999), grade 1 set, every level open and
      // cleared once.
      {8,
       [] {},
       {{INTS, "PDM_STAGE_CLEARNUM", 0, 9999},
        {INTS, "PDM_STAGE_CLEARNUM", 1, 10},
        {INTS, "PDM_STAGE_CLEARNUM", 25, 10},
        {INTS, "PDM_STAGE_BESTGRADE", 0, 1},
        {INTS, "PDM_STAGE_BESTGRADE", 25, 1},
        {FLAGS, "PDM_ENABLE_LEVEL", 5, 1},
        {INTS, "PDM_LEVEL_CLEARNUM", 0, 1},
        {INTS, "PDM_LEVEL_CLEARNUM", 5, 1}}},
      // Back to the first level alone.
      {9,
       [] {},
       {{INTS, "PDM_STAGE_CLEARNUM", 0, 0},
        {INTS, "PDM_STAGE_BESTGRADE", 0, 0},
        {FLAGS, "PDM_ENABLE_LEVEL", 0, 1},
        {FLAGS, "PDM_ENABLE_LEVEL", 1, 0},
        {INTS, "PDM_LEVEL_CLEARNUM", 0, 0},
        {INTS, "PDM_LEVEL_EXTRA_CLEARNUM", 2, 0},
        {NUMBER, "PDM_EXTRA_FLAG_BOOL", -1, 0},
        {NUMBER, "PDM_EXTRA_FLAG_NUM", -1, 0}}},
      // A set of six more of each drink, held at 99.
      {10,
       [] {},
       {{INTS, "PDM_HAVE_DRINK", 0, 99},
        {INTS, "PDM_HAVE_DRINK", 1, 8},
        {INTS, "PDM_HAVE_DRINK", 5, 6},
        {FLAGS, "PDM_EQ_DRINK", 1, 1}}},
      {11,
       [] {},
       {{INTS, "PDM_HAVE_DRINK", 0, 0},
        {INTS, "PDM_HAVE_DRINK", 1, 0},
        {FLAGS, "PDM_EQ_DRINK", 1, 0}}},
      {12, [] {}, {{NUMBER, "PDM_VERSION", -1, 4}}},
      {12, [] { PDM::m_iVersion = 4; }, {{NUMBER, "PDM_VERSION", -1, 4}}},
      {13, [] {}, {{NUMBER, "PDM_VERSION", -1, 1}}},
      // A new game, in the first edition.
      {14,
       [] {},
       {{NUMBER, "PDM_VERSION", -1, 1},
        {NUMBER, "PDM_HAVE_MONEY", -1, 0},
        {INTS, "PDM_HAVE_WEAPON", 28, 0},
        {FLAGS, "PDM_HAVE_ORDER", 3, 0},
        {NUMBER, "PDM_FIRST_TUTORIAL", -1, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("button " + std::to_string(c.button));
    this->loadProgress(busyProgress());
    PDM::m_iDebugTouchCnt = 0;
    c.before();
    StateMenuDebug* screen = this->start(c.button);
    this->press(c.button);
    for (const Saved& v : c.saved) {
      const int value = v.kind == NUMBER ? this->savedNumber(v.key)
                        : v.kind == INTS ? this->savedInt(v.key, v.index)
                                         : this->savedFlag(v.key, v.index);
      EXPECT_EQ(value, v.value) << v.key << " " << v.index;
    }
    // A fresh screen with the same button selected.
    ASSERT_NE(this->now(), nullptr);
    EXPECT_NE(this->now(), screen);
    EXPECT_EQ(this->now()->m_iSelectIndex, c.button);
    EXPECT_TRUE(this->now()->getMenuButton(c.button)->IsSelectState());
  }
}

TYPED_TEST(MenuDebug, Button8CyclesThroughHuntsExtraUnlockAndExtraClears) {
  this->loadProgress(busyProgress());
  PDM::m_bExtraModeOnFlag = 0;
  this->start(8);
  const char* lines[3] = {
      "モンスター討伐数を全種類 +10頭 します さらに全レベル・モンスターに挑戦可能になります",
      "ExtraMode 解放", "ExtraMode 全討伐"};
  EXPECT_STREQ(this->now()->m_sInformation.toCharArray(), lines[0]);
  // First: the hunts; second: the extra quests open; third: every extra
  // quest cleared once; the fourth as the first.
  this->press(8);
  EXPECT_EQ(this->savedInt("PDM_STAGE_CLEARNUM", 1), 10);
  EXPECT_EQ(this->savedNumber("PDM_EXTRA_FLAG_BOOL"), 0);
  EXPECT_STREQ(this->now()->m_sInformation.toCharArray(), lines[1]);
  this->frames(6);
  this->press(8);
  EXPECT_EQ(this->savedNumber("PDM_EXTRA_FLAG_BOOL"), 1);
  EXPECT_EQ(this->savedInt("PDM_LEVEL_EXTRA_CLEARNUM", 0), 0);
  EXPECT_EQ(this->savedInt("PDM_STAGE_CLEARNUM", 1), 10);
  EXPECT_STREQ(this->now()->m_sInformation.toCharArray(), lines[2]);
  this->frames(6);
  this->press(8);
  for (int q : {0, 2, 25}) EXPECT_EQ(this->savedInt("PDM_LEVEL_EXTRA_CLEARNUM", q), 1) << q;
  EXPECT_EQ(this->savedInt("PDM_STAGE_CLEARNUM", 1), 10);
  EXPECT_STREQ(this->now()->m_sInformation.toCharArray(), lines[0]);
  this->frames(6);
  this->press(8);
  EXPECT_EQ(this->savedInt("PDM_STAGE_CLEARNUM", 1), 20);
  EXPECT_EQ(PDM::m_iDebugTouchCnt, 1);
}

TYPED_TEST(MenuDebug, TheVersionLabelFollowsTheEdition) {
  struct Case {
    int edition;
    const char* label;
  };
  const Case cases[] = {{1, "ver.1.01.00（仮）"},
                        {2, "ver.1.02.00（仮）"},
                        {3, "ver.1.03.00（仮）"},
                        {4, "ver.x.xx.xx（謎）"},
                        {0, "ver.x.xx.xx（謎）"}};
  for (const Case& c : cases) {
    PDM::m_iVersion = c.edition;
    StateMenuDebug* screen = this->start(0);
    this->frame();
    EXPECT_STREQ(screen->m_pVersion->m_sString.toCharArray(), c.label) << c.edition;
    bool shown = false;
    for (const uitest::HostText& t : this->texts()) {
      // Right-aligned on the label's right edge, at its top (the host's
      // texts stand in the 480 x 320 screen).
      if (t.text == c.label) {
        shown = true;
        EXPECT_EQ(t.x, 480);
        EXPECT_EQ(t.y, 270);
        EXPECT_EQ(t.size, 14);
      }
    }
    EXPECT_TRUE(shown) << c.edition;
  }
}

TYPED_TEST(MenuDebug, TheBottomLeftZoneSwitchesTheDeveloperModeMark) {
  this->loadProgress(busyProgress());
  const std::vector<uint8_t> progress = this->saveBytes("playerData.bbf");
  PDM::m_bDebugMode = false;
  StateMenuDebug* screen = this->start(0);
  EXPECT_EQ(screen->m_pDebugOutput->m_sString, String("Debug：OFF"));
  this->tapFrame(60, 280);
  EXPECT_TRUE(PDM::m_bDebugMode);
  EXPECT_EQ(screen->m_pDebugOutput->m_sString, String("Debug：ON"));
  this->tapFrame(60, 252);
  EXPECT_FALSE(PDM::m_bDebugMode);
  EXPECT_EQ(screen->m_pDebugOutput->m_sString, String("Debug：OFF"));
  // Outside the zone nothing changes; the switch is not saved by itself.
  this->tapFrame(60, 244);
  EXPECT_FALSE(PDM::m_bDebugMode);
  this->tapFrame(60, 280);
  EXPECT_EQ(this->saveBytes("playerData.bbf"), progress);
  EXPECT_EQ(this->current(), screen);
}

TYPED_TEST(MenuDebug, BackSavesAndOpensTheMainMenuWithItsFirstButton) {
  this->loadProgress(busyProgress());
  PDM::m_iHaveMoney = 777;
  this->start(5);
  this->tapFrame(20, 20);
  EXPECT_EQ(this->sound().take(), Strings{"playSE(11, 0)"});
  this->frames(5);
  ASSERT_EQ(this->current()->getClassID(), 6);
  EXPECT_EQ(static_cast<StateMenuBase*>(this->current())->m_iSelectIndex, 0);
  EXPECT_EQ(this->savedNumber("PDM_HAVE_MONEY"), 777);
  EXPECT_TRUE(this->exists("DebugFlagData.bbf"));
}

}  // namespace
}  // namespace sidetest
