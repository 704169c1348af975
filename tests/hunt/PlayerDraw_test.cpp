// Drawing a hunter: its five afterimages and itself farthest first, with
// the weapon's part of each; the lights by the blink; and the stun stars,
// whose rows and rotation show as mesh-part draw flags in the stand-in's
// record.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/mce/mce.h"
#include "tests/hunt/HuntSceneSupport.h"

namespace {

using Lines = std::vector<std::string>;

class PlayerDraw : public huntscene::HunterTest {
 protected:
  std::vector<float> drawnZ() {
    std::vector<float> zs;
    for (const mceTestRecord* r : records(MCE_REC_DRAW_FIGURE))
      zs.push_back(r->figure.transform.m[14]);
    return zs;
  }
};

TEST_F(PlayerDraw, AfterimagesAndTheHunterFarthestFirst) {
  // Heading 0: the records stand 5, 10, ... 25 behind at -z, farther from
  // the camera at (0, 30, 100) than the hunter.
  for (int i = 0; i < 5; ++i) hunter->createZanzou(1.0f, 0.1f);
  for (Zanzou& z : hunter->m_zanzou) z.m_bFade = 1;
  hunter->m_zanzou[1].m_bFade = 0;  // still waiting: not drawn
  mceTest_resetRecord();
  huntlog::clear();
  hunter->draw();
  EXPECT_EQ(drawnZ(), (std::vector<float>{-25, -20, -15, -5, 0}));
  // The weapon's part of each afterimage was drawn with it: its afterimage
  // figure stands where the last (nearest) one did.
  EXPECT_EQ(hunter->getWeapon()->getZanzouFigure()->getPositionZ(), -5.0f);
  // Turned about, the hunter stands farthest and draws first.
  hunter->setPosition(0, 0, -40);
  mceTest_resetRecord();
  hunter->draw();
  EXPECT_EQ(drawnZ().front(), -40.0f);
}

TEST_F(PlayerDraw, AnAfterimageWhereTheHunterStandsIsNotDrawn) {
  hunter->createZanzou(1.0f, 0.1f);
  hunter->m_zanzou[0].m_bFade = 1;
  hunter->m_zanzou[0].m_fZ = 0.0f;  // the hunter's own position
  mceTest_resetRecord();
  hunter->draw();
  EXPECT_EQ(drawnZ(), (std::vector<float>{0}));
}

TEST_F(PlayerDraw, NothingUnlessVisibleAndDrawingEnabled) {
  hunter->setDraw(false);
  mceTest_resetRecord();
  hunter->draw();
  EXPECT_TRUE(records(MCE_REC_DRAW_FIGURE).empty());
  hunter->setDraw(true);
  hunter->setVisible(false);
  hunter->draw();
  EXPECT_TRUE(records(MCE_REC_DRAW_FIGURE).empty());
}

TEST_F(PlayerDraw, TheLightsPulseFromTheBlinkColourTowardsWhite) {
  hunter->draw();
  EXPECT_EQ(ambient->getIndensity(), 1.75f);
  EXPECT_EQ(directional->getIndensity(), 1.0f);
  EXPECT_EQ(ambient->getColorRGBX(), static_cast<int>(0xFFFFFFFFu));
  // Halfway through the period: 130 + 125 / 2 = 192 and 150 + 105 / 2 = 202.
  hunter->m_bBlink = 1;
  hunter->m_iBlinkCount = 10;
  hunter->draw();
  EXPECT_EQ(ambient->getColorRGBX(), static_cast<int>(0xFFC0CAFFu));
  EXPECT_EQ(directional->getColorRGBX(), static_cast<int>(0xFFC0CAFFu));
}

// ---- The stun stars ----

class StunStars : public huntscene::HunterTest {
 protected:
  void SetUp() override {
    huntscene::HunterTest::SetUp();
    loadFigure(42, "skarnh/ef/ef_star", huntscene::starRing());
  }
  // The star parts the stand-in drew as visible.
  std::set<int> shown() {
    mceTest_resetRecord();
    pool.draw(false, &camera);
    pool.draw(true, &camera);
    std::set<int> visible;
    for (const mceTestRecord* r : records(MCE_REC_DRAW_FIGURE)) {
      if (r->figure.partCount != 18) continue;
      for (int i = 0; i < r->figure.partCount; ++i) {
        const mceTestPartDraw& part = r->figure.parts[i];
        if (part.appearance.properties & MCE_PROP_VISIBLE) visible.insert(part.userId);
      }
    }
    return visible;
  }
};

TEST_F(StunStars, SixStarsTurnAPartAFrameAndGoOneByOne) {
  hunter->stun();
  EXPECT_EQ(hunter->getState(), PLAYER_STATE_STUN);
  EXPECT_EQ(hunter->getStunPoint(), 0);
  EXPECT_EQ(hunter->getActionIndex(), PLAYER_ANIMATION_STAGGER);
  ASSERT_NE(hunter->m_stunEffect, nullptr);
  EXPECT_EQ(hunter->m_stunEffect->getPositionY(), 20.0f);
  EXPECT_EQ(shown(), (std::set<int>{0, 3, 6, 9, 12, 15}));
  EXPECT_EQ(hunter->checkStunEffect(), 0);
  EXPECT_EQ(shown(), (std::set<int>{1, 4, 7, 10, 13, 16})) << "one part round";
  for (int frame = 2; frame < 15; ++frame) EXPECT_EQ(hunter->checkStunEffect(), 0);
  EXPECT_EQ(shown(), (std::set<int>{14, 17, 2, 5, 8, 11}));
  EXPECT_EQ(hunter->checkStunEffect(), 0);  // the 15th: a star goes, the row is drawn anew
  EXPECT_EQ(shown(), (std::set<int>{0, 4, 7, 11, 14}));
  int calls = 15;
  int result = 0;
  while (result == 0 && calls < 200) {
    result = hunter->checkStunEffect();
    ++calls;
  }
  EXPECT_EQ(calls, 90) << "15 frames for each of the six stars";
  EXPECT_TRUE(shown().empty());
}

TEST_F(StunStars, ArmourSkill14TakesTenFramesAStar) {
  hunter->m_bArmorSkill[ARMOR_SKILL_FAST_RECOVERY] = 1;
  hunter->stun();
  for (int frame = 1; frame < 10; ++frame) hunter->checkStunEffect();
  EXPECT_EQ(hunter->m_iStunStars, 6);
  hunter->checkStunEffect();
  EXPECT_EQ(hunter->m_iStunStars, 5);
}

TEST_F(StunStars, EveryRowOfStars) {
  hunter->stun();
  const std::set<int> rows[7] = {
      {}, {0}, {0, 8}, {0, 6, 12}, {0, 4, 9, 13}, {0, 4, 7, 11, 14}, {0, 3, 6, 9, 12, 15}};
  for (int stars = 0; stars <= 6; ++stars) {
    SCOPED_TRACE(stars);
    hunter->setStunEffect(stars, hunter->m_stunEffect);
    EXPECT_EQ(shown(), rows[stars]);
  }
  hunter->setStunEffect(7, hunter->m_stunEffect);
  EXPECT_TRUE(shown().empty()) << "another count: every part hidden";
  hunter->setStunEffect(3, nullptr);  // no effect: nothing at all
  hunter->endStun();
  EXPECT_EQ(hunter->m_stunEffect, nullptr);
}

}  // namespace
