// The unsupported-device notice through the host's entries: its ten lines
// over black, and the wait before a touch counts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/StateTalvenorLogo.h"
#include "menus/StateUnsupport.h"
#include "tests/menus/MenuTestEnvironment.h"

namespace menutest {
namespace {

TEST_F(MenuTest, TheNoticeShowsTenLinesOverBlackFromItsFirstFrame) {
  push((new StateUnsupport())->initialize());
  sound().take();  // the menu sounds the base loads
  EXPECT_EQ(current()->getClassID(), 5);
  frame();
  const std::vector<int> ys = {26, 40, 54, 82, 96, 110, 124, 138, 166, 180};
  ASSERT_EQ(texts().size(), ys.size());
  for (size_t i = 0; i < ys.size(); ++i) {
    EXPECT_EQ(texts()[i].x, 16) << i;
    EXPECT_EQ(texts()[i].y, ys[i]) << i;
    EXPECT_EQ(texts()[i].size, 14) << i;
    EXPECT_EQ(texts()[i].horizontal, 1) << i;
    EXPECT_EQ(texts()[i].vertical, 1) << i;
  }
  EXPECT_EQ(texts()[0].text, "ご使用中の端末は非対応機種になります。");
  EXPECT_EQ(texts()[4].text, "iPhone3GS");
  EXPECT_EQ(texts()[9].text, "A1288 は第2世代です。非対応となりますのでご注意ください。");
  // The black over the whole screen, and the lines' sprites fully transparent.
  const std::vector<Drawn> all = drawn();
  ASSERT_FALSE(all.empty());
  EXPECT_EQ(all[0].w, 480);
  EXPECT_EQ(all[0].alpha(), 255);
  EXPECT_EQ(all[0].blendMode, kBlendAlpha);
  frames(20);
  EXPECT_EQ(sound().take(), std::vector<std::string>{}) << "the notice plays nothing";
}

TEST_F(MenuTest, ATouchFromTheTwelfthFrameOpensTheLogoWithItsSoundSetUp) {
  StateUnsupport* notice = push((new StateUnsupport())->initialize());
  // Held from the first frame: the first frame sets up, ten frames wait.
  touchBegin(240, 160);
  frames(11);
  EXPECT_EQ(current(), notice);
  frame();
  ASSERT_NE(current(), notice);
  ASSERT_EQ(current()->getClassID(), 3);
  EXPECT_TRUE(static_cast<StateTalvenorLogo*>(current())->m_bSoundAlreadySetUp);
  touchEnd(240, 160);
}

TEST_F(MenuTest, ATapAfterTheWaitOpensTheLogoOnItsFrame) {
  StateUnsupport* notice = push((new StateUnsupport())->initialize());
  frames(15);
  EXPECT_EQ(current(), notice);
  tapFrame(10, 300);
  EXPECT_EQ(current()->getClassID(), 3);
}

}  // namespace
}  // namespace menutest
