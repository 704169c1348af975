// The weapon change through the host's entries: the rows (held candidates of
// the kind by edition, packed; lances and gunlances alternating), the
// equipped row's mark and the initial row, the panel, the model of the
// selected row, the question (accept outside and during a preparation,
// cancel), the arrows wrapping within the edition's kinds, the screen under
// the question (labels hidden, the veil, nothing turns), and a damaged save
// without an initial row or without rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GameFiles.h"
#include "data/PlayerDataManager.h"
#include "engine/files/Bundle.h"
#include "menus/StateMissionExtraReady.h"
#include "menus/StateMissionReady.h"
#include "tests/town/TownTestEnvironment.h"
#include "town/SimpleFigure.h"
#include "town/StateEquipment.h"
#include "town/StateWeponChange.h"
#include "ui/MenuButton.h"
#include "ui/NormalButton.h"

namespace towntest {
namespace {

using PDM = PlayerDataManager;
using Strings = std::vector<std::string>;
using Ints = std::vector<int>;

// The selected row stands in the list's middle slot, at y 144.
constexpr int kSelectedRowX = 300, kSelectedRowY = 164;
// The question's YES and NO.
constexpr int kYesX = 164, kNoX = 316, kAnswerY = 204;

// Runs each test on both display types. Taps are given in the same units on either display; just
// the checks on drawn sizes multiply by scale(). A test sets the player data first, calls start(),
// then plays touches and frames and looks at the screen, the player data or the save file.
template <class Display>
class WeaponChangeTest : public ChangeScreenTest<Display, StateWeponChange> {
 protected:
  // Player data has to be set before this call, since the tests expect rows, mark and initial row
  // to be ready as soon as it returns.
  StateWeponChange* start(int kind) { return this->show(new StateWeponChange(kind)); }
  // The selected row decided: the question opens and takes taps five frames on.
  void askToEquip() {
    // A tap on the row that is already selected decides it instead of selecting it. A test that
    // wants another row therefore selects it first and lets the list come to rest, so that it
    // stands in the middle slot.
    this->tapFrame(kSelectedRowX, kSelectedRowY);
    this->frames(5);
    // Drops the sounds of the opening question, so that the next take() holds just those of the
    // answer.
    this->sound().take();
  }
  // Reads the file back instead of asking the player data, which would pass without a save. The
  // two failures stay apart: -999 when the file can't be loaded, -998 when the key is missing, and
  // neither can be mistaken for a weapon number.
  int savedNumber(const char* key) {
    Bundle saved;
    if (!GameFiles::loadBundle(&saved, "playerData.bbf")) return -999;
    return saved.getS32(key, -998);
  }
};

using Displays = ::testing::Types<menutest::MenuTest, menutest::MenuTestDoubled>;
TYPED_TEST_SUITE(WeaponChangeTest, Displays);

TYPED_TEST(WeaponChangeTest, TheHeldWeaponsOfTheKindAreListedInOrderAndTheEquippedOneMarked) {
  PDM::setHaveWeapon(28, 2);
  PDM::setHaveWeapon(30, 1);
  PDM::setHaveWeapon(47, 4);
  PDM::setHaveWeapon(48, 1);  // candidate 21: beyond edition 3's twenty-one
  PDM::m_iEquipWeapon = 28;
  StateWeponChange* screen = this->start(0);
  // Weapon 27 is not set here, so it is already held when the test begins. Rows are packed over
  // the gaps: 29 is not held, so row 2 is weapon 30 and row 3 is weapon 47. A row index is
  // therefore not a candidate index.
  EXPECT_EQ(this->rowIds(), (Ints{27, 28, 30, 47})) << "held ones, packed; 48 is past the list";
  EXPECT_EQ(screen->m_iSelectIndex, 1) << "the equipped row";
  MenuButton* equipped = screen->getMenuButton(1);
  // The mark is compared in full: the letter, an ideographic space and a plain space. Rows that
  // are not equipped carry an empty string in the same place.
  EXPECT_EQ(std::string(equipped->m_sStringPower.toCharArray()), "E\u3000 ");
  EXPECT_EQ(equipped->m_iStrColorR, 255);
  EXPECT_EQ(equipped->m_iStrColorB, 127) << "half the blue";
  EXPECT_EQ(equipped->m_iIconColorB, 127);
  EXPECT_EQ(equipped->m_iIconColorA, 255);
  // The label is one less than the held value: 2 gives +1 here, and the 4 of weapon 47 gives +3 in
  // row 3.
  EXPECT_EQ(std::string(equipped->m_sStringSub.toCharArray()), "+1");
  EXPECT_EQ(std::string(screen->getMenuButton(3)->m_sStringSub.toCharArray()), "+3");
  EXPECT_EQ(std::string(screen->getMenuButton(0)->m_sStringPower.toCharArray()), "");
  EXPECT_EQ(screen->getMenuButton(0)->m_iStrColorB, 255);
  EXPECT_EQ(screen->getMenuButton(0)->m_eIcon, static_cast<MenuButton::eIconID>(2));
  EXPECT_EQ(std::string(screen->m_sTitle.toCharArray()), "Sword & Shield");
  EXPECT_EQ(std::string(screen->m_sSubTitle.toCharArray()), "Sword & Shield");
  // A weapon's description is text 198 plus its table row, so the selected weapon 28 reads text
  // 226. This ties the information line to the weapon and not to row index 1.
  EXPECT_EQ(std::string(screen->m_sInformation.toCharArray()),
            DataBaseManager::getStringData(198 + 28).toCharArray());
  // The arrow test taps ten units to the right of these places, at 138 and 338, so moving the
  // arrows means changing its cases too.
  EXPECT_EQ(screen->m_pSwitchL->m_iDrawX, 128);
  EXPECT_EQ(screen->m_pSwitchR->m_iDrawX, 328);
}

TYPED_TEST(WeaponChangeTest, TheLancePageAlternatesLancesAndGunlancesWithOneMore) {
  // Holds all 28 weapons of the page, lances 108 to 121 and gunlances 122 to 135, so that nothing
  // but the edition's limit can shorten the list.
  for (int w = 108; w <= 135; ++w) PDM::setHaveWeapon(w, 1);
  PDM::m_iVersion = 3;
  StateWeponChange* screen = this->start(4);
  const Ints ids = this->rowIds();
  ASSERT_EQ(ids.size(), 22u) << "21 + 1 in edition 3";
  EXPECT_EQ((Ints{ids[0], ids[1], ids[2], ids[3]}), (Ints{108, 122, 109, 123}));
  // Odd candidates are gunlances, counted from 122: candidate 21 gives 122 + 10 = 132. The last
  // lance listed is candidate 20, which is 108 + 10 = 118.
  EXPECT_EQ(ids[21], 132);
  EXPECT_EQ(screen->getMenuButton(1)->m_eIcon, static_cast<MenuButton::eIconID>(6)) << "gunlance";
  EXPECT_EQ(screen->getMenuButton(0)->m_eIcon, static_cast<MenuButton::eIconID>(5)) << "lance";
  EXPECT_EQ(std::string(screen->m_sTitle.toCharArray()), "Lance");
}

TYPED_TEST(WeaponChangeTest, AnotherKindsWeaponEquippedSelectsTheKindsLastWeapon) {
  PDM::setHaveWeapon(2, 1);
  PDM::setHaveWeapon(5, 1);
  PDM::m_iEquipWeapon = 27;  // sword and shield
  PDM::m_iEquipLastWeaponGreatSword = 5;
  StateWeponChange* screen = this->start(1);
  // Great sword 0 is held without being set here. Packed, the last weapon 5 lands in row 2, which
  // is the index expected next.
  EXPECT_EQ(this->rowIds(), (Ints{0, 2, 5}));
  EXPECT_EQ(screen->m_iSelectIndex, 2) << "the last great sword";
  // The initial row is merely selected. The equipped weapon belongs to another kind, so no row of
  // this page may carry the mark.
  for (int row = 0; row < 3; ++row) {
    EXPECT_EQ(std::string(screen->getMenuButton(row)->m_sStringPower.toCharArray()), "") << row;
  }
}

TYPED_TEST(WeaponChangeTest, ThePanelComparesTheSelectedWeaponWithTheEquippedOne) {
  PDM::setHaveWeapon(28, 2);
  PDM::m_iEquipWeapon = 27;
  this->start(0);
  // Weapon 27 selected (equipped): attack 370 against itself.
  EXPECT_EQ(this->text(17), "Attack");
  // Text 18 is the equipped weapon's value and 19 the selected one's. They agree while the
  // equipped row is selected; after the selection moves, 18 has to stay at 370 and 19 alone
  // changes.
  EXPECT_EQ(this->text(18), "370");
  EXPECT_EQ(this->text(19), "370");
  EXPECT_EQ(this->screen->m_pParamText[19]->m_iStrColorB, 255) << "equal: white";
  EXPECT_EQ(this->text(20), "") << "no element row";
  // The next row: weapon 28 at level 1 (405), thunder 150 against none.
  this->tapFrame(kSelectedRowX, kSelectedRowY + 40);
  // Gives the list time to bring the tapped row to the middle slot.
  this->frames(8);
  EXPECT_EQ(this->screen->m_iSelectIndex, 1);
  EXPECT_EQ(this->text(18), "370");
  EXPECT_EQ(this->text(19), "405");
  EXPECT_EQ(this->screen->m_pParamText[19]->m_iStrColorR, 128) << "higher: blue";
  // One of the two weapons having an element is enough to fill texts 20 to 22: the name, the
  // equipped value and the selected value. The weapon without the element shows 0, not an empty
  // text.
  EXPECT_EQ(this->text(20), "Thunder");
  EXPECT_EQ(this->text(21), "0");
  EXPECT_EQ(this->text(22), "150");
  GraphicsMC* g = this->screen->getGraphicsMC();
  EXPECT_EQ(slotTextureCode(g, 3), textureCode("skarnh/we/mct/ss01_1")) << "weapon 28's texture";
  this->frame();
  // The model is drawn once in a frame. This has to be an ASSERT, because the next check indexes
  // the first draw.
  ASSERT_EQ(figureDraws().size(), 1u);
  EXPECT_EQ(boundActionCode(figureDraws()[0]), actionCode(2, 20)) << "the display action";
}

TYPED_TEST(WeaponChangeTest, AcceptingOutsideAPreparationEquipsAndReturnsWithoutSaving) {
  PDM::setHaveWeapon(28, 1);
  PDM::m_iEquipWeapon = 27;
  StateWeponChange* screen = this->start(0);
  this->tapFrame(kSelectedRowX, kSelectedRowY + 40);  // select row 1
  this->frames(8);
  this->sound().take();
  this->askToEquip();
  // Must stop the test on failure, since the dialog's text and the answer below mean nothing
  // without an open question.
  ASSERT_TRUE(screen->isDialogShown());
  EXPECT_EQ(std::string(screen->m_pDialog->m_sString.toCharArray()), "Equip?");
  this->tapFrame(kYesX, kAnswerY);
  EXPECT_EQ(this->sound().take(), Strings{"playSE(13, 0)"}) << "YES opens selected: decided";
  // The tap's own frame is the first of five. After three more the old weapon is still equipped
  // and the screen still current; the fifth frame equips and leaves in one go.
  this->frames(3);
  EXPECT_EQ(this->current(), screen);
  EXPECT_EQ(PDM::m_iEquipWeapon, 27);
  this->frame();
  EXPECT_EQ(PDM::m_iEquipWeapon, 28);
  EXPECT_EQ(PDM::m_iEquipLastWeaponSingleSword, 28) << "recorded as the kind's last";
  EXPECT_NE(dynamic_cast<StateEquipment*>(this->current()), nullptr);
  // Outside a preparation the change stays in memory, and the save file is left alone.
  EXPECT_FALSE(this->saved());
}

TYPED_TEST(WeaponChangeTest, AcceptingDuringAPreparationFadesToBlackAndSaves) {
  PDM::setHaveWeapon(28, 1);
  PDM::m_iEquipWeapon = 27;
  // Set before the screen is built; this flag is what makes the same YES fade, save and lead to
  // the preparation.
  PDM::m_bBattleReady = true;
  StateWeponChange* screen = this->start(0);
  this->tapFrame(kSelectedRowX, kSelectedRowY + 40);
  this->frames(8);
  this->askToEquip();
  this->tapFrame(kYesX, kAnswerY);
  EXPECT_EQ(screen->m_eAnimationState, StateMenuBase::MENU_ANIMATION_END);
  // The fade adds 51 a frame and begins in the tap's frame: 51, 102, 153, 204, 255. Five steps
  // reach full black exactly.
  EXPECT_EQ(screen->m_iMaskStep, 51);
  EXPECT_TRUE(screen->m_bListHidden);
  ASSERT_FALSE(this->fills().empty());
  EXPECT_EQ(this->fills().back().alpha(), 51) << "the fade to black starts at once";
  const Ints masks = {102, 153, 204, 255};
  for (int alpha : masks) {
    this->frame();
    ASSERT_FALSE(this->fills().empty());
    EXPECT_EQ(this->fills().back().alpha(), alpha) << "the fade to black";
    // Checked at every step, full black included: the save waits for the frame after the screen
    // has gone black.
    EXPECT_FALSE(this->saved());
  }
  this->frame();
  EXPECT_EQ(this->savedNumber("PDM_EQ_WEAPON"), 28) << "saved on the fifth frame";
  EXPECT_EQ(this->savedNumber("PDM_EQ_LASTWEAPON_SS"), 28);
  // Back to the preparation, the extra one in extra mode.
  EXPECT_NE(dynamic_cast<StateMissionReady*>(this->current()), nullptr);
  // The first cast would also succeed if the extra preparation were a kind of the ordinary one, so
  // this second one is needed to tell them apart.
  EXPECT_EQ(dynamic_cast<StateMissionExtraReady*>(this->current()), nullptr);
  (void)screen;
}

TYPED_TEST(WeaponChangeTest, CancellingNeedsTwoTapsAndKeepsTheEquippedWeapon) {
  PDM::setHaveWeapon(28, 1);
  PDM::m_iEquipWeapon = 27;
  StateWeponChange* screen = this->start(0);
  this->tapFrame(kSelectedRowX, kSelectedRowY + 40);
  this->frames(8);
  this->askToEquip();
  // The question opens with YES selected. The first tap on NO only moves the selection, with sound
  // 8; the second decides, with sound 11. YES needs a single tap for the same reason.
  this->tapFrame(kNoX, kAnswerY);
  EXPECT_EQ(this->sound().take(), Strings{"playSE(8, 0)"});
  this->tapFrame(kNoX, kAnswerY);
  EXPECT_EQ(this->sound().take(), Strings{"playSE(11, 0)"});
  // Lets the question close. The screen has to stay current and the player data unchanged
  // afterwards.
  this->frames(6);
  EXPECT_FALSE(screen->isDialogShown());
  EXPECT_EQ(PDM::m_iEquipWeapon, 27);
  EXPECT_EQ(this->current(), screen);
}

TYPED_TEST(WeaponChangeTest, UnderTheQuestionTheLabelsHideAVeilDrawsAndNothingTurns) {
  StateWeponChange* screen = this->start(0);
  this->askToEquip();
  this->frame();
  EXPECT_TRUE(screen->getMenuButton(0)->m_bTextHidden);
  bool veil = false;
  // Looks through all the fills, so the veil's place in the drawing order is left open. It is
  // known by its alpha of 128 and by spanning the full width, 480 units times the display's scale.
  for (const menutest::Drawn& d : this->fills()) {
    veil = veil || (d.alpha() == 128 && d.w == 480 * this->scale());
  }
  EXPECT_TRUE(veil);
  SimpleFigure* figure = screen->m_preview.figure();
  // The same touch as in the turning test, where it brings both angles to 0 within a frame. Here
  // the resting angles 10 and 14 must survive three frames of it.
  this->touchBegin(101, 105);
  this->frames(3);
  this->touchEnd(101, 105);
  EXPECT_EQ(figure->getRotateX(), 10.0f);
  EXPECT_EQ(figure->getRotateY(), 14.0f);
}

TYPED_TEST(WeaponChangeTest, TheModelTurnsUnderTheFingerAndSpringsBack) {
  StateWeponChange* screen = this->start(0);
  SimpleFigure* figure = screen->m_preview.figure();
  this->touchBegin(101, 105);
  this->frame();
  // This touch point stands for an angle of 0 both ways, so the spring below starts from exact
  // zeros.
  EXPECT_EQ(figure->getRotateX(), 0.0f);
  EXPECT_EQ(figure->getRotateY(), 0.0f);
  this->touchEnd(101, 105);
  this->frame();
  // Each frame after the release covers a fifth of what is left to the resting angles 10 and 14.
  // From 0 that is 10 / 5 = 2 and 14 / 5 = 2.8; then 2 + 8 / 5 = 3.6 and 2.8 + 11.2 / 5 = 5.04.
  // The steps are fractions, hence the tolerant comparison.
  EXPECT_FLOAT_EQ(figure->getRotateX(), 2.0f);
  EXPECT_FLOAT_EQ(figure->getRotateY(), 2.8f);
  this->frame();
  EXPECT_FLOAT_EQ(figure->getRotateX(), 3.6f);
  EXPECT_FLOAT_EQ(figure->getRotateY(), 5.04f);
}

TYPED_TEST(WeaponChangeTest, TheArrowsWrapWithinTheEditionsKinds) {
  struct Case {
    int kind, edition, x, expected;
    const char* why;
  };
  const Case cases[] = {
      {4, 3, 338, 0, "R from the highest of edition 3 to 0"},
      {0, 3, 138, 4, "L from 0 to the highest"},
      {1, 1, 338, 2, "R within edition 1"},
      {0, 4, 138, 5, "edition 4 offers the bow"},
  };
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // The edition has to be in place before the screen is built and the arrow tapped. It sets the
    // wrap: five kinds in edition 3 make 4 the highest, six in edition 4 make it 5.
    PDM::m_iVersion = c.edition;
    if (first) {
      this->start(c.kind);
      first = false;
    } else {
      // From the second case on a screen is already current, so the new one takes its place
      // instead of being started afresh.
      this->screen = this->replaceWith((new StateWeponChange(c.kind))->initialize());
      this->frames(6);
    }
    this->tapFrame(c.x, 24);
    this->frames(5);
    auto* next = dynamic_cast<StateWeponChange*>(this->current());
    ASSERT_NE(next, nullptr);
    // An arrow leads to a new screen object; it does not change the kind of the one being shown.
    ASSERT_NE(next, this->screen);
    EXPECT_EQ(next->m_iKind, c.expected);
    // Keeps the fixture's pointer on the screen that is current now, as the next round compares
    // against it.
    this->screen = next;
  }
}

TYPED_TEST(WeaponChangeTest, BackReturnsToTheOverviewWithoutSaving) {
  this->start(0);
  // A tap in the top left corner is Back.
  this->tapFrame(20, 20);
  this->frames(5);
  EXPECT_NE(dynamic_cast<StateEquipment*>(this->current()), nullptr);
  EXPECT_FALSE(this->saved());
}

TYPED_TEST(WeaponChangeTest, WithoutAnInitialRowThereIsNoSelectionPanelOrModel) {
  PDM::m_iEquipWeapon = 27;
  PDM::m_iEquipLastWeaponHammer = 99;  // not held: a damaged save
  StateWeponChange* screen = this->start(3);
  EXPECT_EQ(this->rowIds(), (Ints{81}));
  // Neither source gives a row: the equipped weapon 27 is of another kind, and the last hammer 99
  // is not in the list. The index is then -1 and does not fall back to row 0, so code that uses it
  // must check first.
  EXPECT_EQ(screen->m_iSelectIndex, -1);
  EXPECT_EQ(screen->m_preview.figure(), nullptr) << "no model";
  EXPECT_EQ(screen->m_pParamText[17], nullptr) << "no panel";
  EXPECT_EQ(slotModelName(screen->getGraphicsMC(), 0), "") << "nothing read for a row";
  EXPECT_TRUE(figureDraws().empty());
  // A tap on the row selects it: the panel and the model follow, the
  // model's files read then (the model, 28 actions, the texture).
  const int loads = mceTest_loadCalls();
  // With nothing selected, row 0 stands one slot below the middle, which is why the tap goes 40
  // units lower than the selected row's place.
  this->tapFrame(kSelectedRowX, kSelectedRowY + 40);
  this->frames(8);
  EXPECT_EQ(mceTest_loadCalls() - loads, 1 + 28 + 1);
  EXPECT_EQ(screen->m_iSelectIndex, 0);
  EXPECT_NE(screen->m_preview.figure(), nullptr);
  EXPECT_EQ(this->text(19), "910");
}

TYPED_TEST(WeaponChangeTest, AKindWithNothingHeldShowsAnEmptyListAndGoesBack) {
  PDM::setHaveWeapon(54, 0);  // a damaged save: not even the starter
  StateWeponChange* screen = this->start(2);
  EXPECT_EQ(screen->m_iButtonNum, 0);
  EXPECT_EQ(screen->m_preview.figure(), nullptr);
  // Aims at the place where a selected row would stand. With no rows the tap must find nothing to
  // select or decide, and Back must still work after it.
  this->tapFrame(kSelectedRowX, kSelectedRowY);
  this->frames(3);
  this->tapFrame(20, 20);
  this->frames(5);
  EXPECT_NE(dynamic_cast<StateEquipment*>(this->current()), nullptr);
}

}  // namespace
}  // namespace towntest
