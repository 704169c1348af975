// The armour change through the host's entries: the held armour by edition,
// the equipped row and the initial row, the panel (skills by name through
// the skill table, defence, resistances), a bow user's cut and description,
// the question's accept outside and during a preparation, the turn towards
// 40 degrees, and the list frame drawn before the rows.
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
#include "town/StateProtectorChange.h"
#include "ui/MenuButton.h"

namespace towntest {
namespace {

using PDM = PlayerDataManager;
using Strings = std::vector<std::string>;
using Ints = std::vector<int>;

// The list scrolls under a fixed place: the selected row lies at y 164 and its neighbours 40 above
// and below. A tap here therefore hits whichever row is selected.
constexpr int kSelectedRowX = 300, kSelectedRowY = 164;
constexpr int kYesX = 164, kAnswerY = 204;

// Runs the tests on the plain and on the doubled display. The base class depends on Display, so
// its helpers must be reached through this->.
template <class Display>
class ArmorChangeTest : public ChangeScreenTest<Display, StateProtectorChange> {
 protected:
  // The screen takes its list and selection from PlayerDataManager, so a test sets the held and
  // equipped armour before calling this.
  StateProtectorChange* start() { return this->show(new StateProtectorChange()); }
  static std::string textOf(int id) { return DataBaseManager::getStringData(id).toCharArray(); }
  // The selected row decided and YES tapped once the question is up.
  void accept() {
    this->tapFrame(kSelectedRowX, kSelectedRowY);
    this->frames(5);
    this->tapFrame(kYesX, kAnswerY);
  }
};

using Displays = ::testing::Types<menutest::MenuTest, menutest::MenuTestDoubled>;
TYPED_TEST_SUITE(ArmorChangeTest, Displays);

TYPED_TEST(ArmorChangeTest, TheHeldArmourIsListedAndTheEquippedPieceMarkedAndSelected) {
  PDM::setHaveArmor(1, 2);
  PDM::setHaveArmor(5, 1);
  PDM::setHaveArmor(22, 1);  // beyond edition 3's twenty-one
  PDM::m_iEquipArmor = 5;
  StateProtectorChange* screen = this->start();
  // Rows run by armour id. Armour 0 is listed although the test never gives it, and 22 is left
  // out, which puts the equipped armour 5 in row 2.
  EXPECT_EQ(this->rowIds(), (Ints{0, 1, 5}));
  EXPECT_EQ(screen->m_iSelectIndex, 2);
  EXPECT_EQ(std::string(screen->getMenuButton(2)->m_sStringPower.toCharArray()), "E\u3000 ");
  EXPECT_EQ(screen->getMenuButton(2)->m_iStrColorB, 127);
  // The label is one less than the held level: armour 1 is held at level 2 and shows +1.
  EXPECT_EQ(std::string(screen->getMenuButton(1)->m_sStringSub.toCharArray()), "+1");
  EXPECT_EQ(screen->getMenuButton(0)->m_eIcon, static_cast<MenuButton::eIconID>(8));
  EXPECT_EQ(std::string(screen->m_sTitle.toCharArray()), "Armor");
  EXPECT_EQ(screen->m_pSwitchL, nullptr) << "no arrows";
}

TYPED_TEST(ArmorChangeTest, WithTheEquippedArmourNotListedRowZeroIsSelectedUnmarked) {
  PDM::setHaveArmor(3, 1);
  PDM::m_iEquipArmor = 24;  // not held
  StateProtectorChange* screen = this->start();
  EXPECT_EQ(this->rowIds(), (Ints{0, 3}));
  EXPECT_EQ(screen->m_iSelectIndex, 0);
  EXPECT_EQ(std::string(screen->getMenuButton(0)->m_sStringPower.toCharArray()), "");
}

TYPED_TEST(ArmorChangeTest, TheSkillLinesNameTheSkillsAndTheValuesCompareWithTheEquipped) {
  PDM::setHaveArmor(2, 1);
  PDM::m_iEquipArmor = 0;
  StateProtectorChange* screen = this->start();
  EXPECT_EQ(this->text(1), " － ") << "armour 0 has no skills";
  // The rows are armour 0 and 2, so the row 40 below the selected one is armour 2. Armour 0 stays
  // equipped, and the panel compares the two.
  this->tapFrame(kSelectedRowX, kSelectedRowY + 40);
  this->frames(8);
  ASSERT_EQ(screen->m_iSelectIndex, 1);
  // Skills 13, 14 and 15 are named by texts 599, 600 and 601 (598 + id % 12),
  // not by texts 13 to 15.
  EXPECT_EQ(this->text(1), this->textOf(599));
  EXPECT_EQ(this->text(2), this->textOf(600));
  EXPECT_EQ(this->text(3), this->textOf(601));
  EXPECT_NE(this->text(1), this->textOf(13));
  // Defence 48 against 40; resistances (0, 1, 2, 0, -1) against zeros.
  EXPECT_EQ(this->text(17), "Defense");
  EXPECT_EQ(this->text(18), "40");
  EXPECT_EQ(this->text(19), "48");
  const Strings labels = {"Fire", "Water", "Thunder", "Ice", "Dragon"};
  const Strings values = {"0", "1", "2", "0", "-1"};
  // The resistances take three texts apiece from text 20 on: the name, the equipped armour's
  // value, the selected armour's value. Thunder (k = 2) is texts 26, 27 and 28.
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(this->text(20 + 3 * k), labels[k]);
    EXPECT_EQ(this->text(21 + 3 * k), "0");
    EXPECT_EQ(this->text(22 + 3 * k), values[k]);
  }
  // Text 34 is 22 + 3 x 4, the selected armour's dragon value. Its -1 is below the equipped 0, so
  // it takes the colour for a loss.
  EXPECT_EQ(screen->m_pParamText[34]->m_iStrColorG, 128) << "lower: red";
  // An armour's own description is text 388 + its id, here 390.
  EXPECT_EQ(std::string(screen->m_sInformation.toCharArray()), this->textOf(388 + 2));
}

TYPED_TEST(ArmorChangeTest, ABowUserSeesTheBowCutAndItsDescription) {
  PDM::m_iVersion = 4;  // 27 pieces: armour 23 is listed
  PDM::setHaveArmor(23, 1);
  PDM::m_iEquipArmor = 23;
  PDM::m_iEquipWeapon = 136;
  StateProtectorChange* screen = this->start();
  GraphicsMC* g = screen->getGraphicsMC();
  EXPECT_EQ(slotModelName(g, 0), "skarnh/ar/bowbody");
  EXPECT_EQ(slotTextureCode(g, 3), textureCode("skarnh/ar/body_b23"));
  // Armour 23's description is text 411: a bow user reads 415.
  EXPECT_EQ(std::string(screen->m_sInformation.toCharArray()), this->textOf(415));
  this->frame();
  // One figure only: this screen shows the body without the weapon, where the equipment overview
  // draws both.
  ASSERT_EQ(figureDraws().size(), 1u);
  EXPECT_EQ(boundActionCode(figureDraws()[0]), actionCode(0, 6));
  EXPECT_EQ(figureDraws()[0]->frame, 2.0f);
}

TYPED_TEST(ArmorChangeTest, ABladeUserReadsTheArmoursOwnDescription) {
  PDM::m_iVersion = 4;
  PDM::setHaveArmor(23, 1);
  PDM::m_iEquipArmor = 23;
  // No weapon is set here, so the test relies on the fixture leaving one that is not a bow. The
  // description is then 388 + 23 = 411.
  StateProtectorChange* screen = this->start();
  EXPECT_EQ(std::string(screen->m_sInformation.toCharArray()), this->textOf(411));
  EXPECT_EQ(slotModelName(screen->getGraphicsMC(), 0), "skarnh/ar/body");
}

TYPED_TEST(ArmorChangeTest, AcceptingOutsideAPreparationEquipsWithoutSaving) {
  PDM::setHaveArmor(1, 1);
  PDM::m_iEquipArmor = 1;
  this->start();
  this->tapFrame(kSelectedRowX, kSelectedRowY - 40);  // row 0
  this->frames(8);
  this->accept();
  this->frames(4);
  EXPECT_EQ(PDM::m_iEquipArmor, 0);
  EXPECT_NE(dynamic_cast<StateEquipment*>(this->current()), nullptr);
  EXPECT_FALSE(this->saved());
}

TYPED_TEST(ArmorChangeTest, AcceptingDuringAPreparationSaves) {
  PDM::setHaveArmor(1, 1);
  PDM::m_iEquipArmor = 1;
  // This flag decides both where the screen leads after YES and whether the choice is written to
  // the save file.
  PDM::m_bBattleReady = true;
  StateProtectorChange* screen = this->start();
  this->tapFrame(kSelectedRowX, kSelectedRowY - 40);
  this->frames(8);
  this->accept();
  this->frames(4);
  EXPECT_TRUE(screen->m_bListHidden) << "fading out";
  EXPECT_FALSE(this->saved());
  // The save comes with the change of screen, one frame after the checks above. What is read from
  // screen must be read before this frame, which replaces it.
  this->frame();
  Bundle saved;
  ASSERT_TRUE(GameFiles::loadBundle(&saved, "playerData.bbf"));
  // The default -1 tells a missing key from armour 0, the value expected here.
  EXPECT_EQ(saved.getS32("PDM_EQ_ARMOR", -1), 0);
  EXPECT_NE(dynamic_cast<StateMissionReady*>(this->current()), nullptr)
      << "back to the preparation";
  // A separate check, so that the extra preparation cannot pass for the plain one.
  EXPECT_EQ(dynamic_cast<StateMissionExtraReady*>(this->current()), nullptr);
}

TYPED_TEST(ArmorChangeTest, TheHunterTurnsTowardsFortyAndNotWhileTheQuestionIsUp) {
  StateProtectorChange* screen = this->start();
  SimpleFigure* figure = screen->m_preview.figure();
  this->touchBegin(115, 100);
  this->frame();
  EXPECT_EQ(figure->getRotateY(), 40.0f) << "x 115 is 40 degrees";
  this->touchEnd(115, 100);
  this->frame();
  // The angle is x - 75: 115 gives the resting 40, and 0 gives -75, far enough from rest for the
  // spring back to show.
  this->touchBegin(0, 100);
  this->frame();
  EXPECT_EQ(figure->getRotateY(), -75.0f);
  this->touchEnd(0, 100);
  this->frame();
  EXPECT_FLOAT_EQ(figure->getRotateY(), -52.0f) << "(-75 - 40) x 0.8 + 40";
  this->tapFrame(kSelectedRowX, kSelectedRowY);
  // Read after the tap, since the frames up to the question may still move the figure. From here
  // on it must stand exactly still.
  const float asked = figure->getRotateY();
  this->frames(4);
  EXPECT_EQ(figure->getRotateY(), asked) << "still under the question";
}

TYPED_TEST(ArmorChangeTest, TheListFrameIsDrawnBeforeTheRows) {
  StateProtectorChange* screen = this->start();
  int track = -1, row = -1, index = 0;
  // Takes the first piece cut from (496, 0), the list frame, and the first cut from (0, 40), a
  // row, and compares their places in the draw order.
  for (const menutest::Drawn& d : this->drawnFrom(screen->getGraphicsMC(), 1)) {
    if (d.sx == 496 && d.sy == 0 && track < 0) track = index;
    if (d.sx == 0 && d.sy == 40 && row < 0) row = index;
    ++index;
  }
  // An index stays -1 if its piece was never drawn. Without these asserts a missing frame would
  // pass the comparison below, as -1 is less than any row index.
  ASSERT_GE(track, 0);
  ASSERT_GE(row, 0);
  EXPECT_LT(track, row);
}

}  // namespace
}  // namespace towntest
