// The hunter's construction and set-up: the defaults of a new player, the
// eleven steps of initialize in order (graphics slots, the weapon's wiring,
// the shadows, the player table, skills, items, defence with the drinks,
// resistances, HP and the stand), and the rows of "player.dat". The tables
// are made with the fixture tool and read through the real file system; the
// body is a model of the stand-in's writers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/Sphere.h"
#include "engine/graphics/Figure.h"
#include "tests/hunt/HuntSceneSupport.h"
#include "tests/support/ExpectVector.h"
#include "weapons/kinds/Bow.h"
#include "weapons/kinds/Claymore.h"
#include "weapons/kinds/GunLance.h"
#include "weapons/kinds/Hammer.h"
#include "weapons/kinds/Lance.h"
#include "weapons/kinds/Sword.h"
#include "weapons/kinds/TwoSword.h"

namespace {

// The weapon is of the class of its kind.
bool isKind(Weapon* weapon, eWeaponType kind) {
  switch (kind) {
    case WEAPON_TYPE_CLAYMORE:
      return dynamic_cast<Claymore*>(weapon) != nullptr;
    case WEAPON_TYPE_SWORD:
      return dynamic_cast<Sword*>(weapon) != nullptr;
    case WEAPON_TYPE_BOW:
      return dynamic_cast<Bow*>(weapon) != nullptr;
    case WEAPON_TYPE_HAMMER:
      return dynamic_cast<Hammer*>(weapon) != nullptr;
    case WEAPON_TYPE_LANCE:
      return dynamic_cast<Lance*>(weapon) != nullptr;
    case WEAPON_TYPE_GUNLANCE:
      return dynamic_cast<GunLance*>(weapon) != nullptr;
    case WEAPON_TYPE_TWOSWORD:
      return dynamic_cast<TwoSword*>(weapon) != nullptr;
    default:
      return false;
  }
}

using huntscene::armourRow;
using testsupport::expectVector;
using Lines = std::vector<std::string>;

// Armour 3 is the battle armour (defence 40, run and six-point skills),
// armour 4 a plain one of defence 43, armour 5 the equipped one whose
// resistances every player takes (fire 5, water 6, thunder 7, ice 8,
// dragon 9).
std::string armourTable() {
  std::string rows;
  for (int id = 0; id < 27; ++id) {
    if (id == 3) {
      rows += armourRow(id, 40, {1, 1, 1, 1, 1}, {16, 17, -1});
    } else if (id == 4) {
      rows += armourRow(id, 43, {0, 0, 0, 0, 0}, {-1, -1, -1});
    } else if (id == 5) {
      rows += armourRow(id, 10, {5, 6, 7, 8, 9}, {12, 30, -5});
    } else {
      rows += armourRow(id, 20, {0, 0, 0, 0, 0}, {-1, -1, -1});
    }
  }
  return rows;
}

// The player table of these tests: the Sword's rows (kind 1) and rows of
// other kinds and types that must change nothing.
const char kPlayerTable[] =
    "0 150 0 0 0\n"    // maximum HP
    "2 100 0 0 0\n"    // maximum stun points
    "3 50 40 30 0\n"   // poison, paralysis, sleep thresholds
    "4 0 5 7 0\n"      // guard levels of the great sword: not this hunter's
    "4 1 20 60 0\n"    // the Sword's guard levels
    "5 35 0 0 0\n"     // every body sphere 3.5
    "6 1 15 0 0\n"     // the Sword's run speed 1.5
    "6 3 99 0 0\n"     // the hammer's
    "7 2 9 0 0\n"      // item 2: 9 (the held count replaces it)
    "8 11 12 0 0\n"    // kept, unread
    "9 25 40 0 0\n"    // critical rates 2.5 and 4
    "10 150 0 0 0\n"   // 1.5, unread
    "11 1 50 30 10\n"  // the Sword's guard factors
    "11 2 90 90 90\n"  // the bow's
    "14 1 4 0 0\n"     // the Sword's skill points at the start
    "1 777 0 0 0\n"    // types 1, 12 and 13 are skipped
    "12 777 0 0 0\n"
    "13 777 0 0 0\n"
    "9999 0 0 0 0\n"
    "0 999 0 0 0\n";  // past the end row: never read

class PlayerSetup : public huntscene::SceneTest {
 protected:
  void SetUp() override {
    huntscene::SceneTest::SetUp();
    openArmour(armourTable());
    writePlayerTable(kPlayerTable);
    writeHunterFiles();
    makeItems();
    PlayerDataManager::setBattlePlayerArmor(0, 3);
    PlayerDataManager::setBattlePlayerArmor(1, 3);
    PlayerDataManager::setHaveArmor(3, 3);  // upgrade level 2
    PlayerDataManager::setHaveArmor(5, 1);
    PlayerDataManager::m_iEquipArmor = 5;
    PlayerDataManager::setHaveItem(2, 3);
    PlayerDataManager::setHaveItem(5, 1);
    PlayerDataManager::setHaveItem(9, 2);
  }

  Lines weaponLines() { return huntlog::starting(huntlog::take(), "weapon "); }
};

TEST(PlayerMade, WithTheDefaultsAndTheWeaponOfItsKind) {
  huntlog::clear();
  for (int kind = 0; kind < 7; ++kind) {
    Player player(static_cast<eWeaponType>(kind));
    ASSERT_NE(player.getWeapon(), nullptr);
    EXPECT_TRUE(isKind(player.getWeapon(), static_cast<eWeaponType>(kind))) << kind;
    EXPECT_EQ(player.getNpcState(), 1001);
    EXPECT_EQ(player.m_iSkillPointStart, 6);
    EXPECT_EQ(player.getNextAction(), -1);
    EXPECT_EQ(player.getCurrentAction(), -1);
    EXPECT_EQ(player.m_iGaugeMax, 1000);
    EXPECT_EQ(player.getAttackType(), 0) << "zero until initialize";
    EXPECT_EQ(player.getWeaponType(), kind);
    for (int i = 0; i < Player::kSphereCount; ++i) {
      ASSERT_NE(player.getSphere(i), nullptr);
      EXPECT_EQ(player.getSphere(i)->m_fRadius, 0.0f);
    }
    EXPECT_NE(player.m_transformer, nullptr);
    EXPECT_NE(player.m_zanzouFigure, nullptr);
    EXPECT_FALSE(player.isVisible());
  }
  // Another kind: a player without a weapon.
  Player none(static_cast<eWeaponType>(7));
  EXPECT_EQ(none.getWeapon(), nullptr);
  EXPECT_TRUE(huntlog::starting(huntlog::take(), "weapon made").empty());
  // The bare figure: nothing made.
  Player bare;
  EXPECT_EQ(bare.getWeapon(), nullptr);
  EXPECT_EQ(bare.getSphere(0), nullptr);
  EXPECT_EQ(bare.m_transformer, nullptr);
  EXPECT_EQ(bare.m_zanzouFigure, nullptr);
}

TEST_F(PlayerSetup, InitializeWiresTheWeaponInOrder) {
  Player* player = makePlayer(WEAPON_TYPE_SWORD, 1);  // not this device's hunter
  player->setWeaponElement(Weapon::ELEMENT2_NONE);
  huntlog::clear();
  player->initialize();
  // The kind's slots the hunter calls, in order: 4. initialize and use, 6.
  // the stand, 11. the stand again, then stop's.
  EXPECT_EQ(weaponLines(), (Lines{"weapon initialize", "weapon use(0)", "weapon use(0)",
                                  "weapon use(0)", "weapon use(0)"}));
  // 3. the weapon's slots of slot 1 and 4. the wiring, as the base keeps it.
  Weapon* weapon = player->getWeapon();
  EXPECT_EQ(weapon->getFigureNumber1(), 9);
  EXPECT_EQ(weapon->getFigureNumber2(), 10);
  EXPECT_EQ(weapon->getActionTableNumber1(), 7);
  EXPECT_EQ(weapon->getActionTableNumber2(), 8);
  EXPECT_EQ(weapon->getTextureNumber1(), 15);
  EXPECT_EQ(weapon->getTextureNumber2(), 16);
  EXPECT_EQ(weapon->getTextureNumber3(), 17);
  EXPECT_EQ(weapon->getOwner(), player);
  EXPECT_EQ(weapon->getElement2(), Weapon::ELEMENT2_NONE);
  // 6. the guard levels of the table.
  EXPECT_EQ(weapon->getGuardLevel(0), 20);
  EXPECT_EQ(weapon->getGuardLevel(1), 60);
}

TEST_F(PlayerSetup, InitializeTakesTheTablesTheArmourAndTheItems) {
  Player* player = makePlayer(WEAPON_TYPE_SWORD, 0);
  player->setWeaponElement(Weapon::ELEMENT2_NONE);
  player->initialize();

  // 1. Skills of the battle armour 3 (16 and 17; a negative cell sets none).
  for (int skill = 0; skill < ARMOR_SKILL_COUNT; ++skill) {
    EXPECT_EQ(player->isUseArmorSkill(skill), skill == 16 || skill == 17) << skill;
  }
  EXPECT_EQ(player->m_iContinues, 2);
  EXPECT_EQ(player->m_iContinuesAtStart, 2);
  // 2. Flags and the stand's values.
  EXPECT_TRUE(player->m_bNoItemUsed);
  EXPECT_TRUE(player->m_bUntouched);
  EXPECT_TRUE(player->isVisible());
  EXPECT_TRUE(player->m_bEnableDraw);
  EXPECT_EQ(player->getMaxItem(), 10);
  EXPECT_EQ(player->getItemCount(), 10);
  EXPECT_EQ(player->getInterfaceAlpha(), 255);
  EXPECT_EQ(player->getInterfaceBgAlpha(), 100);
  EXPECT_EQ(player->getAttackType(), -1);
  EXPECT_EQ(player->m_fAnimationSpeed, 0.3f) << "the Sword's";
  // 3. The body in the slots of slot 0, the motions in action table 0.
  EXPECT_EQ(player->m_iBodyFigure, 0);
  EXPECT_NE(graphics->getFigure(0), nullptr);
  EXPECT_NE(graphics->getFigure(15), nullptr) << "this device's hunter: the afterimage model";
  EXPECT_NE(graphics->getTexture(0), nullptr);
  EXPECT_NE(graphics->getActionTable(0), nullptr);
  EXPECT_EQ(player->getModel(), graphics->getFigure(0));
  EXPECT_EQ(player->m_iActionTableNumber, 0);
  // 5. The two foot shadows: figure 59, texture 26, scale 2, at height 0.1.
  ASSERT_NE(player->m_shadow[0], nullptr);
  ASSERT_NE(player->m_shadow[1], nullptr);
  EXPECT_EQ(player->m_shadow[0]->getBlendMode(), MCFigure::eBlendModeNotSet);
  EXPECT_EQ(player->m_shadow[1]->getBlendMode(), MCFigure::eBlendModeAlpha);
  for (Effect* shadow : player->m_shadow) {
    EXPECT_EQ(shadow->getScale()->x, 2.0f);
    EXPECT_EQ(shadow->getPositionY(), 0.1f);
    EXPECT_FALSE(shadow->m_bHaveAction);
    EXPECT_EQ(shadow->getAnimationSpeed(), 0.0f);
  }
  // 6. The table's rows for the Sword.
  EXPECT_EQ(player->m_iParamMaxHp, 150);
  EXPECT_EQ(player->getMaxStunPoint(), 100);
  EXPECT_EQ(player->m_iPoisonLimit, 50);
  EXPECT_EQ(player->m_iParalysisLimit, 40);
  EXPECT_EQ(player->m_iSleepLimit, 30);
  EXPECT_EQ(player->getWeapon()->getGuardLevel(0), 20);
  EXPECT_EQ(player->getWeapon()->getGuardLevel(1), 60);
  EXPECT_EQ(player->getCriticalRate(), 2.5f);
  EXPECT_EQ(player->getMikiriCriticalRate(), 4.0f);
  EXPECT_EQ(player->m_fParam10, 1.5f);
  EXPECT_EQ(player->m_iParam8[0], 11);
  EXPECT_EQ(player->m_iParam8[1], 12);
  EXPECT_EQ(player->m_fGuardFactor[0], 0.5f);
  EXPECT_EQ(player->m_fGuardFactor[1], 0.3f);
  EXPECT_EQ(player->m_fGuardFactor[2], 0.1f);
  // 7. Six points with skill 17 (the table's 4 gives way); skill 16 adds 0.44.
  EXPECT_EQ(player->getSkillPoint(), 6);
  EXPECT_EQ(player->getRunSpeed(), 1.5f + 0.44f);
  // 8. The held counts replace the table's; the first two held items go on
  // the HUD's buttons.
  EXPECT_EQ(items[2]->m_iCount, 3);
  EXPECT_EQ(items[5]->m_iCount, 1);
  EXPECT_EQ(items[9]->m_iCount, 2);
  EXPECT_EQ(items[0]->m_iCount, 0);
  EXPECT_EQ(ui.m_iItemButton[0], 2);
  EXPECT_EQ(ui.m_iItemButton[1], 5);
  EXPECT_EQ(ui.m_iHaveItemCount, 3);
  EXPECT_TRUE(player->isHaveItem());
  // 9. Defence 40 at level 2: 90. Resistances of the equipped armour 5 by
  // columns 5, 6, 8, 7, 9.
  EXPECT_EQ(player->m_iArmorDefence, 90);
  EXPECT_EQ(player->m_iDefence, 90);
  const int resist[6] = {0, 5, 6, 8, 7, 9};
  for (int e = 0; e < 6; ++e) EXPECT_EQ(player->m_iResist[e], resist[e]) << e;
  // 10. and 11.
  EXPECT_EQ(player->getHp(), 150);
  EXPECT_EQ(player->getMaxHp(), 150);
  EXPECT_EQ(player->getState(), PLAYER_STATE_STOP);
  EXPECT_FALSE(player->isFigureFlagEnable(4));
  EXPECT_EQ(player->getWeapon()->m_light0, ambient);
  EXPECT_EQ(player->getWeapon()->m_light1, directional);
  EXPECT_EQ(player->m_fLight0Intensity, 1.75f);
  EXPECT_EQ(player->m_fLight1Intensity, 1.0f);
  EXPECT_EQ(player->m_iLightColorR, 255);
  EXPECT_FALSE(player->m_bBlink);
  EXPECT_TRUE(player->m_bBlinkRising);
  EXPECT_EQ(player->m_iBlinkPeriod, 20);
  EXPECT_EQ(player->m_zanzouFigure->getBlendMode(), MCFigure::eBlendModeAdd);
}

TEST_F(PlayerSetup, DefenceTakesTheDrinksOnlyOutsideReplaysAndCoop) {
  struct DefenceCase {
    const char* what;
    int armour;
    bool replay, net, drink0, drink3;
    int expected;
  };
  const DefenceCase cases[] = {
      {"no drink: 40 at level 2", 3, false, false, false, false, 90},
      {"drink 0 doubles it", 3, false, false, true, false, 180},
      {"drink 3 gives x 2.5", 3, false, false, false, true, 225},
      {"both: only the doubling", 3, false, false, true, true, 180},
      {"x 2.5 is truncated: 43 at level 0 gives 107", 4, false, false, false, true, 107},
      {"a replay takes the replay's level 1 and no drink", 3, true, false, true, false, 65},
      {"a co-op player takes none", 3, false, true, true, true, 90},
  };
  PlayerDataManager::setHaveArmor(4, 1);
  PlayerDataManager::m_iReplayHaveArmor = 1;
  for (const DefenceCase& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerDataManager::setBattlePlayerArmor(0, c.armour);
    PlayerDataManager::setEquipDrink(0, c.drink0);
    PlayerDataManager::setEquipDrink(3, c.drink3);
    Player* player = makePlayer(WEAPON_TYPE_SWORD, 0);
    player->m_bReplay = c.replay;
    player->setNet(c.net);
    player->initialize();
    EXPECT_EQ(player->m_iDefence, c.expected);
  }
}

TEST_F(PlayerSetup, ExtraModeLeavesNoContinueAndTheTrainingGaugeStartsFull) {
  PlayerDataManager::m_bExtraMode = true;
  Player* player = makePlayer(WEAPON_TYPE_SWORD, 0);
  player->m_bTrainingLesson = 1;
  player->initialize();
  EXPECT_EQ(player->m_iContinues, 0);
  EXPECT_EQ(player->m_iContinuesAtStart, 2);
  EXPECT_EQ(player->m_iGauge, 1000);
  EXPECT_TRUE(player->m_bGaugeFull);
}

TEST_F(PlayerSetup, InitializeStartsTheRapidHitChainAtTheGoalOfTheWeaponKind) {
  for (int kind = 0; kind < WEAPON_TYPE_COUNT; ++kind) {
    SCOPED_TRACE(kind);
    Player* player = makePlayer(static_cast<eWeaponType>(kind), 1);
    player->m_iRapidHitCount = 7;  // left from a hunt before
    player->initialize();
    EXPECT_EQ(player->m_iRapidHitCount, 0);
    EXPECT_EQ(player->m_iRapidHitGoal, 10) << "the same goal for every kind";
  }
}

TEST_F(PlayerSetup, TheLocalHunterLoadsTheAfterimageModelAndOthersDoNot) {
  for (int slot : {0, 2}) {
    SCOPED_TRACE(slot);
    graphics->setFigure(15, nullptr);
    Player* player = makePlayer(WEAPON_TYPE_BOW, slot);
    huntlog::clear();
    player->initialize();
    // readZanzou fills the weapon's afterimage slot 16 for this device's
    // hunter only (the weapon table names the model).
    EXPECT_EQ(graphics->getFigure(15) != nullptr, slot == 0);
    EXPECT_NE(graphics->getFigure(slot), nullptr) << "the bow's body from columns 22 and 23";
    EXPECT_EQ(player->m_fAnimationSpeed, 0.2f) << "the bow's";
  }
}

TEST_F(PlayerSetup, AnElementGivesTheWeaponItsSecondPower) {
  writeTable("skarnh/ItemDataBase/weapon_db.dat",
             "columns s2 s2 s2 s2 s2 s2 s2 s2\n"
             "0 0 0 1 480 0 2 31\n");
  DataBaseManager::openDB(DataBaseManager::DB_WEAPON);
  Player* player = makePlayer(WEAPON_TYPE_SWORD, 0);
  player->setWeaponElement(Weapon::ELEMENT2_FIRE);
  player->initialize();
  EXPECT_EQ(player->getWeapon()->getElement2(), 1);
  EXPECT_EQ(player->getWeapon()->getPower2(), 31) << "weapon column 7";
}

TEST_F(PlayerSetup, ReadParamAppliesTheRowsOfThisKindOnly) {
  struct RowCase {
    const char* what;
    const char* rows;
    std::function<void(Player&)> check;
  };
  const RowCase cases[] = {
      {"another kind's guard levels change nothing", "4 0 1 2 0\n9999 0 0 0 0\n",
       [](Player& p) { EXPECT_EQ(p.getWeapon()->getGuardLevel(0), 0); }},
      {"another kind's run speed", "6 2 40 0 0\n",
       [](Player& p) { EXPECT_EQ(p.getRunSpeed(), 0.0f); }},
      {"another kind's skill points", "14 3 2 0 0\n",
       [](Player& p) { EXPECT_EQ(p.m_iSkillPointStart, 6); }},
      {"types 1, 12 and 13 are skipped", "1 5 0 0 0\n12 5 0 0 0\n13 5 0 0 0\n0 7 0 0 0\n",
       [](Player& p) { EXPECT_EQ(p.m_iParamMaxHp, 7); }},
      {"the walk ends at 9999", "0 7 0 0 0\n9999 0 0 0 0\n0 8 0 0 0\n",
       [](Player& p) { EXPECT_EQ(p.m_iParamMaxHp, 7); }},
      {"and at the end of the table", "0 7 0 0 0\n0 9 0 0 0\n",
       [](Player& p) { EXPECT_EQ(p.m_iParamMaxHp, 9); }},
      {"an item slot outside 0 to 11 is ignored", "7 12 5 0 0\n7 -1 5 0 0\n7 11 4 0 0\n",
       [this](Player&) {
         EXPECT_EQ(items[11]->m_iCount, 4);
         for (int k = 0; k < 11; ++k) EXPECT_EQ(items[k]->m_iCount, 0) << k;
       }},
  };
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.what);
    writePlayerTable(c.rows);
    for (ItemData* item : items) item->m_iCount = 0;
    Player* player = makePlayer(WEAPON_TYPE_SWORD, 0);
    player->readParam();
    ASSERT_NE(player->m_param, nullptr);
    c.check(*player);
  }
}

TEST_F(PlayerSetup, TheSphereRowSizesTheBodyAndTheWeaponsSpheresWhereTheyExist) {
  writePlayerTable("5 35 0 0 0\n");
  struct SphereCase {
    const char* what;
    int first, second;
    std::vector<int> sized;  // spheres that get the weapon's size 6
  };
  const SphereCase cases[] = {
      {"both of the weapon's spheres", 4, 7, {4, 7}},
      {"no second sphere (-1)", 4, -1, {4}},
      {"a sphere number past 29 is ignored", 30, 29, {29}},
      {"a negative first sphere is ignored", -3, 31, {}},
  };
  for (const SphereCase& c : cases) {
    SCOPED_TRACE(c.what);
    Player* player = makePlayer(WEAPON_TYPE_SWORD, 0);
    player->setGraphics(graphics);
    loadFigure(0, "skarnh/ar/pl_body", huntscene::hunterModel());
    player->setFigure(0);
    weapondouble::Script& weapon = weapondouble::of(player->getWeapon());
    weapon.sphereNumber = c.first;
    weapon.sphereNumber2 = c.second;
    weapon.sphereSize = 6.0f;
    weapondouble::apply(player->getWeapon());
    player->readParam();
    for (int i = 0; i < Player::kSphereCount; ++i) {
      const bool sized = std::find(c.sized.begin(), c.sized.end(), i) != c.sized.end();
      EXPECT_EQ(player->getSphere(i)->m_fRadius, sized ? 6.0f : 3.5f) << i;
    }
    // Each sphere centred on its bone: the head (bone 2) stands at 18.
    expectVector(*player->getSphere(2)->m_center, 0, 18, 0);
    expectVector(*player->getSphere(6)->m_center, 2, 0.5f, 0);
    expectVector(*player->getSphere(12)->m_center, 0, 0, 0);  // no bone 12
  }
}

TEST_F(PlayerSetup, AMissingTableChangesNothing) {
  std::remove((folder() + "skarnh/script/player/player.dat").c_str());
  Player* player = makePlayer(WEAPON_TYPE_SWORD, 0);
  player->readParam();
  EXPECT_EQ(player->m_param, nullptr);
  EXPECT_EQ(player->m_iParamMaxHp, 0);
  EXPECT_EQ(player->m_iSkillPointStart, 6);
}

TEST_F(PlayerSetup, APlayerWithoutAWeaponMakesNoWeaponCall) {
  Player* player = makePlayer(static_cast<eWeaponType>(9), 0);
  huntlog::clear();
  player->initialize();
  monster.m_bSlot30Flag = 1;
  for (int frame = 0; frame < 3; ++frame) player->motion();
  player->stop();
  player->escape();
  player->swingBow(1);
  player->charge(false);
  player->kenHajikare();
  Sphere blow(10.0f);
  player->damage(&blow, 50, 0.0f, 30, 0, Weapon::ELEMENT2_NONE, 0, 0);
  player->draw();
  EXPECT_TRUE(weaponLines().empty());
  // Set up and hit all the same: 50 x 100 / 90 gives 55.
  EXPECT_EQ(player->getMaxHp(), 150);
  EXPECT_EQ(player->getHp(), 95);
}

}  // namespace
