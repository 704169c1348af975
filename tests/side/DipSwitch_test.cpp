// The developer flags' list from a "DebugFlagData.bbf" the fixture tool
// writes: the rows of titled and untitled flags, the descriptions, the
// switch with the rule for flags 5 and 6 (nothing saved), ALL RESET, and
// Back writing both files.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "side/StateMenuDipSwitch.h"
#include "tests/side/SideTestEnvironment.h"
#include "ui/MenuButton.h"

namespace sidetest {
namespace {

// The 50 flags as a file's block, flag i by byte i.
std::string flagFile(const std::vector<int>& on) {
  std::vector<int> flags(DEBUG_FLAG_COUNT, 0);
  for (int flag : on) flags[flag] = 1;
  return flagArray("DEBUG_FLAG_MANAGE", flags, DEBUG_FLAG_COUNT);
}

template <class Display>
class DipSwitch : public SideTestBase<Display> {
 protected:
  // Flags 0, 3, 5, 6 and 8 on, as the file has them.
  void SetUp() override {
    SideTestBase<Display>::SetUp();
    this->loadProgress(progressStart());
    this->writeSave("DebugFlagData.bbf", flagFile({0, 3, 5, 6, 8}));
    delete PDM::mDebugManager;
    PDM::mDebugManager = new DebugFlagManager();
  }
  StateMenuDipSwitch* start(int selection) {
    list = this->show((new StateMenuDipSwitch(selection))->initialize());
    this->frames(6);
    this->sound().take();
    return list;
  }
  StateMenuDipSwitch* now() { return dynamic_cast<StateMenuDipSwitch*>(this->current()); }
  // The selected row decided; five frames later the switch and a new list.
  void decideSelected() {
    this->tapFrame(300, 164);
    this->frames(5);
  }
  void selectNext() {
    this->tapFrame(300, 204);
    this->frames(6);
  }

  StateMenuDipSwitch* list = nullptr;
};

using Displays = ::testing::Types<menutest::MenuTest, menutest::MenuTestDoubled>;
TYPED_TEST_SUITE(DipSwitch, Displays);

TYPED_TEST(DipSwitch, RowsShowTheTitledFlagsWithTheirStateAndTheOthersAsADashLine) {
  struct Case {
    int row;
    const char* label;
    const char* value;  // "" for none
    int red, blue;      // the label's colour
    bool decidable;
    const char* information;
  };
  const Case cases[] = {
      {0, "01　 起動時ロゴスキップ", "ON", 255, 128, true, "起動時のロゴをタッチでスキップできる"},
      {1, "02　 戦闘スキップ", "OFF", 255, 255, true,
       "戦闘をスキップして報酬獲得画面に直行 <#R>※マルチプレイでの動作は非保障"},
      {3, "04　 エンディング再生時間表示", "ON", 255, 128, true,
       "エンディングにて画面右下に再生時間を表示する (24fps動作前提)"},
      {4, "05　 Cpu有り", "OFF", 255, 255, true, "Cpu有りで一人用をプレイ可能にする"},
      {5, "06　 －－－－－", "", 128, 128, false, "未設定"},
      {6, "07　 －－－－－", "", 128, 128, false, "未設定"},
      {7, "08　 FPS表示", "OFF", 255, 255, true, "戦闘中のFPS表示の切り替え"},
      {8, "09　 プレイヤー名制限解除", "ON", 255, 128, true, "禁止プレイヤー名の制限を解除する"},
      {9, "10　 クエストフレーム制御", "OFF", 255, 255, true,
       "録画用に追加したフレーム制御処理を有効にする"},
      {10, "11　 －－－－－", "", 128, 128, false, "未設定"},
      {49, "50　 －－－－－", "", 128, 128, false, "未設定"},
  };
  StateMenuDipSwitch* list = this->start(0);
  EXPECT_EQ(list->m_sTitle, String("DIP SWITCH"));
  EXPECT_EQ(list->m_pOptButton, nullptr);
  for (const Case& c : cases) {
    const MenuButton* row = list->getMenuButton(c.row);
    ASSERT_NE(row, nullptr) << c.row;
    EXPECT_STREQ(row->m_sString.toCharArray(), c.label) << c.row;
    EXPECT_STREQ(row->m_sStringPower.toCharArray(), c.value) << c.row;
    EXPECT_EQ(row->m_iStrColorR, c.red) << c.row;
    EXPECT_EQ(row->m_iStrColorB, c.blue) << c.row;
    EXPECT_EQ(list->m_bDecideEnable[c.row], c.decidable) << c.row;
    list->InformationSelect(c.row);
    EXPECT_STREQ(list->m_sInformation.toCharArray(), c.information) << c.row;
  }
  // The reset button at the top right, labelled, from the option rows' cell.
  this->frame();
  bool reset = false;
  for (const menutest::Drawn& d : this->drawnFrom(list->getGraphicsMC(), 1)) {
    if (d.sx == 192 && d.sy == 360 && d.sw == 208) {
      reset = true;
      EXPECT_EQ(d.x, 384 * this->scale());
      EXPECT_EQ(d.y, 8 * this->scale());
      EXPECT_EQ(d.w, 80 * this->scale());
    }
  }
  EXPECT_TRUE(reset);
  const Strings texts = this->textStrings();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "ALL RESET"), texts.end());
}

TYPED_TEST(DipSwitch, DecidingARowSwitchesItsFlagWithFlag5OverFlag6AndSavesNothing) {
  const std::vector<uint8_t> file = this->saveBytes("DebugFlagData.bbf");
  this->start(0);
  this->selectNext();  // flag 1, off
  this->decideSelected();
  EXPECT_TRUE(PDM::isDebugFlag(1));
  // Both 5 and 6 were on: 5 stays, 6 goes.
  EXPECT_TRUE(PDM::isDebugFlag(5));
  EXPECT_FALSE(PDM::isDebugFlag(6));
  ASSERT_NE(this->now(), this->list);
  EXPECT_EQ(this->now()->m_iSelectIndex, 1);
  EXPECT_STREQ(this->now()->getMenuButton(1)->m_sStringPower.toCharArray(), "ON");
  EXPECT_EQ(this->now()->getMenuButton(1)->m_iStrColorB, 128);
  this->frames(6);
  // And back off, on the new list.
  this->sound().take();
  this->decideSelected();
  EXPECT_FALSE(PDM::isDebugFlag(1));
  EXPECT_EQ(this->saveBytes("DebugFlagData.bbf"), file);
}

TYPED_TEST(DipSwitch, AnUntitledRowCannotBeSwitched) {
  this->start(5);
  this->decideSelected();
  EXPECT_EQ(this->sound().take(), Strings{"playSE(10, 0)"});
  EXPECT_EQ(this->current(), this->list);
  EXPECT_TRUE(PDM::isDebugFlag(5));
  EXPECT_TRUE(PDM::isDebugFlag(6));
}

TYPED_TEST(DipSwitch, AllResetClearsTheTitledFlagsOnly) {
  const std::vector<uint8_t> file = this->saveBytes("DebugFlagData.bbf");
  PDM::setDebugFlag(30, true);
  this->start(3);
  this->tapFrame(424, 24);
  EXPECT_EQ(this->sound().take(), Strings{"playSE(9, 0)"});
  for (int flag : {0, 3, 8}) EXPECT_FALSE(PDM::isDebugFlag(flag)) << flag;
  for (int flag : {5, 6, 30}) EXPECT_TRUE(PDM::isDebugFlag(flag)) << flag;
  ASSERT_NE(this->now(), this->list);
  EXPECT_EQ(this->now()->m_iSelectIndex, 0);
  EXPECT_STREQ(this->now()->getMenuButton(0)->m_sStringPower.toCharArray(), "OFF");
  EXPECT_EQ(this->saveBytes("DebugFlagData.bbf"), file);
}

TYPED_TEST(DipSwitch, BackSavesTheProgressAndTheFlags) {
  this->start(0);
  this->decideSelected();  // flag 0 off
  this->frames(6);
  this->selectNext();
  this->selectNext();
  this->selectNext();
  this->selectNext();
  this->decideSelected();  // flag 4 on
  this->frames(6);
  this->tapFrame(20, 20);
  this->frames(5);
  ASSERT_EQ(this->current()->getClassID(), 6);
  EXPECT_EQ(static_cast<StateMenuBase*>(this->current())->m_iSelectIndex, 0);
  // The 50 bytes: 3, 4, 5 and 8 on (6 went with the first switch).
  EXPECT_EQ(this->saveBytes("DebugFlagData.bbf"), this->fixtureBytes(flagFile({3, 4, 5, 8})));
  EXPECT_EQ(this->savedNumber("PDM_VERSION"), 3);
}

}  // namespace
}  // namespace sidetest
