// The HUD object: construction, the hunt's set-up calls and initialize
// (what it resets and what it keeps, the first held item, the bottom line
// and the line figure, a second run), the checked indexes of the set-up
// calls, the touch areas per display type and the item menu.
#include <gtest/gtest.h>

#include "data/DataBaseManager.h"
#include "engine/graphics/MCFigure.h"
#include "hud/Effect2dto3d.h"
#include "tests/hud/HudTestEnvironment.h"
#include "ui/ImageString.h"

namespace {

using hudtest::HudTest;

// This object is built without the fixture, so the checks see what the constructor alone leaves,
// before any set-up call or initialize. An unused caption entry is -1 and not 0, the same mark the
// caption rows use for a place without a texture.
TEST(HudObject, StartsZeroedWithNoCaptionTextures) {
  SKActionUI hud;
  for (const auto& row : hud.m_iCaptionTexture) {
    for (int slot : row) EXPECT_EQ(slot, -1);
  }
  EXPECT_EQ(hud.m_lineFigure, nullptr);
  EXPECT_EQ(hud.m_bottomLine, nullptr);
  EXPECT_EQ(hud.getSelectItem(), 0);
  EXPECT_EQ(hud.m_sPlayerName[3].length(), 0);
  EXPECT_FALSE(hud.m_animationInstance[2][7].active);
  EXPECT_EQ(hud.m_animationTable[16].keyType[7][7], 0) << "tables are zeroed until read";
}

class HudSetup : public HudTest {};

// Each field that must be reset is first given a value other than the expected one, so a reset
// that initialize skips shows up. The last three writes are the opposite case: they come before
// initialize in a real hunt too, and clearing them there would lose the hunt's set-up.
TEST_F(HudSetup, InitializeResetsTheTransientStateAndKeepsWhatTheHuntWroteBefore) {
  hud->m_bErase = true;
  hud->m_bResult = true;
  hud->m_bStamp = true;
  hud->m_bLine = true;
  hud->m_bFlash = true;
  hud->m_bMonsterHpShake = true;
  hud->m_bMessage = true;
  hud->m_bEvaluation = true;
  hud->m_bHelpPanel = true;
  hud->m_iActionBonusCount[3] = 9;
  hud->m_iMonsterMapIcon = 5;
  hud->m_iMenuY = 0;
  hud->m_iPauseAlpha = 0;
  hud->m_iWeaponIconG = 7;
  hud->m_iWeaponBackB = 7;
  hud->m_iTimeBlinkAlpha = 40;
  hud->m_bTimeBlinkUp = false;
  hud->m_bMonsterGaugeHidden = true;  // the hunt sets it before initialize
  hud->m_iItemButton[1] = 4;          // the hunter's initialize writes these before
  hud->m_iHaveItemCount = 2;
  hud->initialize();
  EXPECT_FALSE(hud->m_bErase || hud->m_bResult || hud->m_bStamp || hud->m_bLine || hud->m_bFlash ||
               hud->m_bMonsterHpShake || hud->m_bMessage || hud->m_bEvaluation ||
               hud->m_bHelpPanel);
  EXPECT_EQ(hud->m_iActionBonusCount[3], 0);
  EXPECT_EQ(hud->m_iMonsterMapIcon, 0);
  // The menu position goes back to 76, not to zero. The pause alpha and the icon colours likewise
  // return to full 255, so a plain clearing of the whole object would fail here.
  EXPECT_EQ(hud->getMenuY(), 76);
  EXPECT_EQ(hud->m_iPauseAlpha, 255);
  EXPECT_EQ(hud->m_iWeaponIconG, 255);
  EXPECT_EQ(hud->m_iWeaponBackB, 255);
  EXPECT_EQ(hud->m_iTimeBlinkAlpha, 0);
  EXPECT_TRUE(hud->m_bTimeBlinkUp) << "the clock blink starts rising";
  EXPECT_TRUE(hud->m_bItemGlowUp);
  EXPECT_TRUE(hud->m_bSkillGlowUp);
  EXPECT_TRUE(hud->m_bMonsterGaugeHidden);
  EXPECT_EQ(hud->m_iItemButton[1], 4);
  EXPECT_EQ(hud->m_iHaveItemCount, 2);
}

// The starting selection 9 is an item with no count, which tells a kept selection from a newly
// chosen one. In the second row items 0 and 1 are passed over and 2 is taken. In the third, -1
// does not count as held, so nothing is found and 9 stays.
TEST_F(HudSetup, InitializeSelectsTheFirstHeldItemOrKeepsTheSelection) {
  struct Case {
    int counts[3];  // items 0, 1, 2 (the others hold none)
    int before;
    int selected;
    const char* why;
  };
  const Case cases[] = {
      {{3, 0, 12}, 9, 0, "item 0 is held"},
      {{0, 0, 12}, 9, 2, "the first with a count above 0"},
      {{0, -1, 0}, 9, 9, "nothing held: the selection stays"},
  };
  for (const Case& c : cases) {
    // The HUD holds pointers to these same item objects, so writing the count here is enough.
    // Items 3 to 11 are emptied on each pass, or one of them could be selected in the row where
    // nothing is held.
    for (int k = 0; k < 12; ++k) items[k]->m_iCount = k < 3 ? c.counts[k] : 0;
    hud->setSelectItem(c.before);
    hud->initialize();
    EXPECT_EQ(hud->getSelectItem(), c.selected) << c.why;
  }
}

TEST_F(HudSetup, InitializeMakesTheBottomLineAndLoadsTheLineFigure) {
  // The body never calls initialize: the line and the figure it reads were made while the fixture
  // was set up.
  ImageString* line = hud->m_bottomLine;
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->m_iTextureNum, 37);
  EXPECT_EQ(line->m_iDrawX, 0);
  // The strip covers y 288 to 288 + 32 = 320, the bottom edge of the 480 x 320 layout. Its clip
  // area starts at row 480 of the texture and ends at 512.
  EXPECT_EQ(line->m_iDrawY, 288);
  EXPECT_EQ(line->m_iDrawW, 480);
  EXPECT_EQ(line->m_iDrawH, 32);
  EXPECT_EQ(line->m_iClipX, 0);
  EXPECT_EQ(line->m_iClipY, 480);
  EXPECT_EQ(line->m_iClipW, 480);
  EXPECT_EQ(line->m_iClipH, 32);
  EXPECT_EQ(line->m_eStringPosW, ImageString::STRING_POS_W_LEFT);
  EXPECT_TRUE(line->m_sString == DataBaseManager::getStringData(836));

  ASSERT_NE(hud->m_lineFigure, nullptr);
  EXPECT_NE(graphics->getFigure(93), nullptr);
  EXPECT_NE(graphics->getTexture(80), nullptr);
  EXPECT_NE(graphics->getActionTable(73), nullptr);
  // Figure, texture and action table are numbered separately (93, 80, 73). Comparing pointers
  // shows that the line figure uses the objects held by the graphics slots and not copies of its
  // own.
  EXPECT_EQ(hud->m_lineFigure->getModel(), graphics->getFigure(93));
  EXPECT_EQ(hud->m_lineFigure->getActionTable(), graphics->getActionTable(73));
  EXPECT_EQ(hud->m_lineFigure->m_iFigureNumber, 93);
  EXPECT_EQ(hud->m_lineFigure->m_iActionTableNumber, 73);
  EXPECT_EQ(hud->m_lineFigure->getScale()->x, 1.0f);
}

TEST_F(HudSetup, ASecondInitializeReleasesWhatTheFirstMade) {
  // The count is taken after the fixture's own initialize, so it already includes one full set of
  // objects. Two more runs must leave it unchanged; one object left behind per run would show as
  // live + 2.
  const int live = mceTest_liveObjects(-1);
  hud->initialize();
  hud->initialize();
  // The line figure and the bottom line are new; the old ones are gone
  // (the sanitizer's leak check sees the HUD's own memory), and the slots
  // were refilled rather than added to.
  EXPECT_EQ(mceTest_liveObjects(-1), live);
  EXPECT_NE(hud->m_lineFigure, nullptr);
  EXPECT_NE(hud->m_bottomLine, nullptr);
}

TEST_F(HudSetup, IndexesOutsideTheirRangesAreIgnored) {
  ItemData stray("stray", 0);
  Player other(WEAPON_TYPE_BOW);
  // 12 and -1 lie just outside the item range 0 to 11, as 4 and -1 do for the players and name
  // sizes, whose range is 0 to 3. The pointer checks below show that no neighbouring entry was
  // replaced.
  hud->setItemData(&stray, 12);
  hud->setItemData(&stray, -1);
  hud->setPlayer(&other, 4);
  hud->setPlayer(&other, -1);
  hud->setNameWidth(99, 4);
  hud->setNameHeight(99, -1);
  for (int k = 0; k < 12; ++k) EXPECT_EQ(hud->m_itemData[k], items[k].get());
  for (int i = 0; i < 4; ++i) EXPECT_EQ(hud->m_players[i], players[i].get());
  // The last and the first index are still accepted. Width and height get different values, so
  // writing one into the other's array would be noticed.
  hud->setNameWidth(99, 3);
  hud->setNameHeight(98, 0);
  EXPECT_EQ(hud->m_iNameWidth[3], 99);
  EXPECT_EQ(hud->m_iNameHeight[0], 98);
}

TEST(HudTouchAreas, WeaponAndItemAreasDoubleOnTheLargeDisplayAndTheOthersNever) {
  struct Area {
    int x, y, w, h;
    bool operator==(const Area& o) const { return x == o.x && y == o.y && w == o.w && h == o.h; }
  };
  struct Case {
    int displayType;
    Area menu, weapon, item, hSrash, vSrash;
    const char* why;
  };
  const Case cases[] = {
      {0,
       {0, 0, 100, 40},
       {0, 240, 80, 80},
       {330, 240, 160, 80},
       {60, 120, 360, 80},
       {200, 60, 80, 200},
       "the 480 x 320 layout"},
      {1,
       {0, 0, 100, 40},
       {0, 480, 160, 160},
       {660, 480, 320, 160},
       {60, 120, 360, 80},
       {200, 60, 80, 200},
       "doubled: display pixels for the two button areas"},
      {2,
       {0, 0, 100, 40},
       {0, 0, 0, 0},
       {0, 0, 0, 0},
       {60, 120, 360, 80},
       {200, 60, 80, 200},
       "an unknown display type: the button areas are empty"},
  };
  SKActionUI hud;
  for (const Case& c : cases) {
    SKIF::displayType = c.displayType;
    // The area starts unset, so each getter has to write all four outputs. That includes the
    // unknown display type, where the two button areas must come back as zeros and not be left
    // untouched.
    Area a;
    hud.getTouchArea_menu(&a.x, &a.y, &a.w, &a.h);
    EXPECT_TRUE(a == c.menu) << c.why;
    hud.getTouchArea_weapon(&a.x, &a.y, &a.w, &a.h);
    EXPECT_TRUE(a == c.weapon) << c.why;
    hud.getTouchArea_item(&a.x, &a.y, &a.w, &a.h);
    EXPECT_TRUE(a == c.item) << c.why;
    hud.getTouchArea_hSrash(&a.x, &a.y, &a.w, &a.h);
    EXPECT_TRUE(a == c.hSrash) << c.why;
    hud.getTouchArea_vSrash(&a.x, &a.y, &a.w, &a.h);
    EXPECT_TRUE(a == c.vSrash) << c.why;
  }
  // The display type is shared state that outlives this test. Without this line later tests would
  // run with type 2, whose button areas are empty.
  SKIF::displayType = 0;
}

TEST_F(HudSetup, TheItemMenuOpensClosesAndPulsesButIsNeverDrawn) {
  EXPECT_FALSE(hud->isDrawItemMenu());
  hud->openItemMenu();
  EXPECT_TRUE(hud->isDrawItemMenu());
  EXPECT_EQ(hud->m_fItemMenuLevel, 255.0f);
  // The level falls by 20 a frame: 15 is left after twelve, and the thirteenth would give -5, so
  // it is held at 0 and the direction turns. The next frame therefore gives 20.
  frames(13);  // 255 - 13 x 20 < 0: held at 0, then rising
  EXPECT_EQ(hud->m_iItemMenuFrames, 4);
  EXPECT_EQ(hud->m_fItemMenuLevel, 0.0f);
  frames(1);
  EXPECT_EQ(hud->m_fItemMenuLevel, 20.0f);
  // Closing keeps the level where it was; only opening sets it to 255 again. The frame after
  // closing shows that the pulse stops as well.
  hud->closeItemMenu();
  EXPECT_FALSE(hud->isDrawItemMenu());
  frames(1);
  EXPECT_EQ(hud->m_fItemMenuLevel, 20.0f) << "a closed menu does not move";
  EXPECT_EQ(hud->getMenuY(), 76);
}

}  // namespace
