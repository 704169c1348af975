// The hunt's drawing of a running frame, read from the 3D stand-in's record:
// the full clear first, the camera, the arena and the effects behind, one
// depth clear, the HUD, the dialog's buttons and pictures, the hunt's fade
// (not after a loss), the HUD's fade, and in a replay the replay mark last;
// image 2 never; nothing at all in a skipped frame; only the clear once the
// hunt has released its scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PlayerDataManager.h"
#include "engine/graphics/Fade.h"
#include "platform/mce/mce_inspect.h"
#include "tests/hunt/RunningHunt.h"
#include "ui/Image.h"

namespace {

using Lines = std::vector<std::string>;

// The colours the test gives the two fades, as the 3D library is handed
// them (red in the low byte).
constexpr uint32_t kHuntFadeWord = 0x11223380u;  // red 0x11 ... alpha 0x80
constexpr uint32_t kHuntFadeDrawn = 0x80332211u;
constexpr uint32_t kHudFadeDrawn = 0x64665544u;  // (0x44, 0x55, 0x66) at alpha 100

struct Drawn {
  std::vector<std::string> tags;
  int find(const std::string& tag) const {
    for (size_t i = 0; i < tags.size(); ++i) {
      if (tags[i] == tag) return static_cast<int>(i);
    }
    return -1;
  }
  int findLast(const std::string& prefix) const {
    for (size_t i = tags.size(); i-- > 0;) {
      if (tags[i].compare(0, prefix.size(), prefix) == 0) return static_cast<int>(i);
    }
    return -1;
  }
  int count(const std::string& tag) const {
    int n = 0;
    for (const std::string& t : tags) n += t == tag ? 1 : 0;
    return n;
  }
};

std::string rectTag(const mceTestRectDraw& r) {
  if (r.color == kHuntFadeDrawn) return "hunt fade";
  if (r.color == kHudFadeDrawn) return "hud fade";
  return "rect " + std::to_string(r.x) + " " + std::to_string(r.y) + " " + std::to_string(r.w) +
         " " + std::to_string(r.h);
}

class HuntDrawing : public hunttest::RunningHunt {
 protected:
  // A running frame with every layer present: the dialog's buttons and
  // window shown, both fades part way.
  void dress() {
    hunt->m_bShowYesButton = true;
    hunt->m_bShowNoButton = true;
    hunt->m_bShowImage[0] = true;
    hunt->m_fade->m_uColor = kHuntFadeWord;
    hud()->m_iFadeR = 0x44;
    hud()->m_iFadeG = 0x55;
    hud()->m_iFadeB = 0x66;
    hud()->m_iFadeAlpha = 100;
  }
  Drawn draw() {
    mceTest_resetRecord();
    hunt->draw();
    Drawn out;
    for (int32_t i = 0; i < mceTest_recordCount(); ++i) {
      const mceTestRecord* r = mceTest_record(i);
      switch (r->kind) {
        case MCE_REC_CLEAR:
          out.tags.push_back("clear " + std::to_string(r->args[0]));
          break;
        case MCE_REC_SET_CAMERA:
          out.tags.push_back("camera");
          break;
        case MCE_REC_DRAW_FIGURE:
          out.tags.push_back(std::string("figure ") + mceTest_figureName(r->figure.model));
          break;
        case MCE_REC_DRAW_RECT:
          out.tags.push_back(rectTag(r->rect));
          break;
        case MCE_REC_DRAW_SPRITES:
          out.tags.push_back("sprites");
          break;
        default:
          break;
      }
    }
    return out;
  }
  std::string imageTag(int k) {
    const Image* image = hunt->m_images[k];
    return "rect " + std::to_string(image->m_iDrawX) + " " + std::to_string(image->m_iDrawY) + " " +
           std::to_string(image->m_iDrawW) + " " + std::to_string(image->m_iDrawH);
  }
};

TEST_F(HuntDrawing, ARunningFrameDrawsInTheFixedOrder) {
  start();
  frame();
  dress();
  figures();
  const Drawn d = draw();
  ASSERT_FALSE(d.tags.empty());
  EXPECT_EQ(d.tags[0], "clear 3") << "colour and depth first";
  EXPECT_EQ(d.tags[1], "camera");
  const int arena = d.find("figure field/morioka/map_00");
  const int depth = d.find("clear 1");
  const int menuBox = d.find("rect 0 0 72 24");  // the HUD's menu button
  const int yes = d.find("rect 88 138 152 48");
  const int no = d.find("rect 240 138 152 48");
  const int window = d.find(imageTag(0));
  const int huntFade = d.find("hunt fade");
  const int hudFade = d.find("hud fade");
  EXPECT_GT(arena, 1);
  EXPECT_EQ(d.count("clear 1"), 1) << "one depth clear between the two effect passes";
  EXPECT_GT(depth, arena);
  EXPECT_GT(depth, d.findLast("figure ef/")) << "the effects behind come before it";
  EXPECT_GT(menuBox, depth) << "the HUD over the scene";
  EXPECT_GT(yes, menuBox) << "the buttons over the HUD";
  EXPECT_GT(no, yes);
  EXPECT_GT(window, no) << "the pictures over the buttons";
  EXPECT_GT(huntFade, window);
  EXPECT_GT(hudFade, huntFade) << "the HUD's fade over the hunt's";
  EXPECT_EQ(hudFade, static_cast<int>(d.tags.size()) - 1) << "and nothing after it";
  EXPECT_EQ(figures(), Lines{"monster draw"}) << "the monster, once";
}

TEST_F(HuntDrawing, ImageTwoIsNeverDrawnAndNoHuntFadeAfterALoss) {
  start();
  frame();
  dress();
  hunt->m_bShowImage[2] = true;  // the pause display belongs to the HUD
  Drawn d = draw();
  EXPECT_EQ(d.find(imageTag(2)), -1);
  hunt->m_bLose = true;
  d = draw();
  EXPECT_EQ(d.find("hunt fade"), -1) << "after a loss";
  EXPECT_NE(d.find("hud fade"), -1) << "the HUD's fade still is";
}

TEST_F(HuntDrawing, AReplayDrawsItsMarkLastWhateverItsFlag) {
  PlayerDataManager::m_bReplay = true;
  start();
  frame();
  dress();
  hunt->m_bShowImage[27] = false;
  Drawn d = draw();
  const std::string mark = imageTag(27);
  EXPECT_EQ(d.tags.back(), mark);
  EXPECT_EQ(d.count(mark), 1);
  hunt->m_bShowImage[27] = true;
  d = draw();
  EXPECT_EQ(d.tags.back(), mark);
  EXPECT_EQ(d.count(mark), 2) << "also with the pictures when its flag is set";
  EXPECT_LT(d.find(mark), d.find("hud fade"));
}

TEST_F(HuntDrawing, ASkippedFrameDrawsNothingAndAReleasedHuntOnlyClears) {
  start();
  frame();
  hunt->m_bSkipDraw = true;
  EXPECT_TRUE(draw().tags.empty()) << "not even the clear";
  hunt->m_bSkipDraw = false;
  dress();
  hunt->release();
  EXPECT_EQ(draw().tags, (std::vector<std::string>{"clear 3", "camera"}));
}

}  // namespace
