// The hunt state before its first frame: what the constructor builds from
// the battle globals (the monster kind, the weapon kinds and elements, the
// seed, texts, items, textures and lights), the set-up calls of the creating
// screens, the host's pause, the release and the destruction.
#include "hunt/StateAction.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <list>
#include <string>
#include <typeinfo>
#include <vector>

#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "engine/Random.h"
#include "engine/app/IApplicationManager.h"
#include "engine/files/Localize.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MCTextureTable.h"
#include "engine/graphics/Vector3D.h"
#include "engine/host/SKIF.h"
#include "hud/SKActionUI.h"
#include "hunt/ItemData.h"
#include "hunt/Player.h"
#include "hunt/SKNetworkManager.h"
#include "monsters/Monster.h"
#include "monsters/kinds/Abyssmaw.h"
#include "monsters/kinds/Emberking.h"
#include "monsters/kinds/Emberqueen.h"
#include "monsters/kinds/Frostmane.h"
#include "monsters/kinds/Furyape.h"
#include "monsters/kinds/Grubmaw.h"
#include "monsters/kinds/Palewyrm.h"
#include "monsters/kinds/PalewyrmAsyu.h"
#include "monsters/kinds/Quillbeak.h"
#include "monsters/kinds/QuillbeakAsyu.h"
#include "monsters/kinds/Quillfang.h"
#include "monsters/kinds/Roarclaw.h"
#include "monsters/kinds/Rockling.h"
#include "monsters/kinds/Rockmaul.h"
#include "monsters/kinds/RockmaulAsyu.h"
#include "monsters/kinds/Shellmarshal.h"
#include "monsters/kinds/Shellwarden.h"
#include "monsters/kinds/Sorvexa.h"
#include "monsters/kinds/SorvexaAsyu.h"
#include "monsters/kinds/SorvexaKisyo.h"
#include "monsters/kinds/Sorvexo.h"
#include "monsters/kinds/SorvexoAsyu.h"
#include "monsters/kinds/SorvexoKisyo.h"
#include "monsters/kinds/Sparkmane.h"
#include "monsters/kinds/Spikehorn.h"
#include "monsters/kinds/Twinhorn.h"
#include "platform/mce/mce_inspect.h"
#include "tests/hunt/HuntTestEnvironment.h"
#include "tests/hunt/doubles/HuntLog.h"
#include "tests/support/PinnedClock.h"
#include "tools/fixtures/FixtureFile.h"
#include "weapons/kinds/Claymore.h"
#include "weapons/kinds/Sword.h"

namespace {

using PDM = PlayerDataManager;
using Lines = std::vector<std::string>;

// Each test writes the static battle globals first, then calls makeHunt(), because the hunt's
// constructor reads those globals once and copies what it needs into members. The checks then read
// the members, the HUD and the graphics slots directly, or compare the sound and hunt logs, which
// are cleared just before the call under test. The globals outlive a hunt, so a value set in one
// loop pass is still there in the next. The replay flag is the exception: deleteHunt() clears it,
// so a test that wants a replay has to delete the old hunt before it sets the flag.
class HuntSetUp : public hunttest::HuntTest {};

TEST_F(HuntSetUp, TheMonsterKindFollowsTheBattleMonsterId) {
  // The index in this table is the battle monster id, so the order of the rows is the expectation
  // itself: id 5 must build QuillbeakAsyu, id 25 SorvexoKisyo. A new kind has to go in at its own
  // id, and the two bounds of 26 have to grow with it.
  const std::type_info* kinds[26] = {
      &typeid(Quillbeak),    &typeid(Grubmaw),       &typeid(Shellwarden),  &typeid(Palewyrm),
      &typeid(Rockling),     &typeid(QuillbeakAsyu), &typeid(Frostmane),    &typeid(Sorvexa),
      &typeid(Quillfang),    &typeid(PalewyrmAsyu),  &typeid(Shellmarshal), &typeid(Spikehorn),
      &typeid(SorvexaAsyu),  &typeid(Roarclaw),      &typeid(Rockmaul),     &typeid(Sorvexo),
      &typeid(Twinhorn),     &typeid(SorvexoAsyu),   &typeid(Sparkmane),    &typeid(Emberqueen),
      &typeid(RockmaulAsyu), &typeid(Emberking),     &typeid(Furyape),      &typeid(Abyssmaw),
      &typeid(SorvexaKisyo), &typeid(SorvexoKisyo)};
  for (int id = 0; id < 26; ++id) {
    PDM::m_iBattleMonsterID = id;
    makeHunt();
    // This has to stop the test: typeid on a dereferenced null pointer throws std::bad_typeid,
    // which would hide the id that failed.
    ASSERT_NE(hunt->m_monster, nullptr) << id;
    // typeid compares the exact dynamic class, where a dynamic_cast would also accept a class
    // derived from the expected one.
    EXPECT_TRUE(typeid(*hunt->m_monster) == *kinds[id]) << id;
    EXPECT_EQ(hunt->m_iMonsterType, id);
  }
}

TEST_F(HuntSetUp, AnIdOutsideTheCatalogueBuildsTheFirstKind) {
  // A damaged replay record can bring any id: never a null monster, never
  // an advice row out of range.
  for (int id : {-1, 26, 1000}) {
    // The ids are the values just below and just above the range 0 to 25, and one far outside it.
    PDM::m_iBattleMonsterID = id;
    makeHunt();
    ASSERT_NE(hunt->m_monster, nullptr) << id;
    EXPECT_TRUE(typeid(*hunt->m_monster) == typeid(Quillbeak)) << id;
    EXPECT_EQ(hunt->m_iMonsterType, 0) << id;
  }
  // The setter is tried on the hunt left by the last pass. 12 lies inside 0 to 25 and is kept, 26
  // is the first id past the end and -3 is below the start, so both fall back to 0. The 12 comes
  // first so that the following 0 is a visible change.
  hunt->setMonsterType(static_cast<eMonsterType>(12));
  EXPECT_EQ(hunt->m_iMonsterType, 12);
  hunt->setMonsterType(static_cast<eMonsterType>(26));
  EXPECT_EQ(hunt->m_iMonsterType, 0) << "the quick start's choice is held to a quest too";
  hunt->setMonsterType(static_cast<eMonsterType>(-3));
  EXPECT_EQ(hunt->m_iMonsterType, 0);
}

TEST_F(HuntSetUp, CheckDBTakesKindsAndElementsFromTheWeaponDatabase) {
  // weapon is the row in the weapon database, kind and element are what the hunt should derive
  // from that row, and why is printed by SCOPED_TRACE when a case fails.
  struct Case {
    int weapon, kind, element;
    const char* why;
  };
  // The kinds are not numbered like the database classes: class 1 is the claymore and class 2 the
  // sword. Ice and thunder give 3 and 4, in that order. The last two bow rows differ in element
  // alone, which shows that kind and element are looked up separately.
  const Case cases[] = {
      {0, WEAPON_TYPE_CLAYMORE, 0, "class 1, no element"},
      {1, WEAPON_TYPE_SWORD, 1, "class 2, fire"},
      {2, WEAPON_TYPE_TWOSWORD, 2, "class 3, water"},
      {3, WEAPON_TYPE_HAMMER, 4, "class 4; thunder gives 4"},
      {4, WEAPON_TYPE_LANCE, 3, "class 5; ice gives 3"},
      {5, WEAPON_TYPE_GUNLANCE, 5, "class 6, dragon"},
      {6, WEAPON_TYPE_BOW, 6, "class 7, poison"},
      {7, WEAPON_TYPE_BOW, 7, "class 7, paralysis"},
      {8, WEAPON_TYPE_CLAYMORE, 0, "outside both tables: a fresh hunt's 0 stays"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // The local hunter is number 2 here, not 0, so a constructor that wrote the equipped weapon
    // into the first slot would fail both this hunter's check and the one for hunter 0.
    PDM::m_iBattlePlayerID = 2;
    PDM::m_iEquipWeapon = c.weapon;
    // Hunter 0 holds weapon 1, the fire sword, in every case, hence the fixed expectation of a
    // sword with element 1 below.
    PDM::setBattlePlayerWeapon(0, 1);
    makeHunt();
    EXPECT_EQ(PDM::getBattlePlayerWeapon(2), c.weapon) << "the local hunter's equipped weapon";
    EXPECT_EQ(hunt->m_iWeaponType[2], c.kind);
    EXPECT_EQ(hunt->m_iWeaponElement[2], c.element);
    EXPECT_EQ(hunt->m_iWeaponType[0], WEAPON_TYPE_SWORD) << "another hunter keeps its weapon";
    EXPECT_EQ(hunt->m_iWeaponElement[0], 1);
    EXPECT_FALSE(hunt->m_bTrainingWeapon);
  }
  // A replay keeps the recorded weapon.
  deleteHunt();
  huntlog::clear();
  // The flag is set after the previous hunt is gone, since deleting a hunt ends the replay and
  // would clear it again.
  PDM::m_bReplay = true;
  PDM::m_iBattlePlayerID = 0;
  // Weapon 6 is a bow, while hunter 0 still has weapon 1 recorded from the loop above. If the
  // replay took the equipped weapon, the kind would come out as a bow instead of a sword.
  PDM::m_iEquipWeapon = 6;
  makeHunt();
  EXPECT_EQ(PDM::getBattlePlayerWeapon(0), 1);
  EXPECT_EQ(hunt->m_iWeaponType[0], WEAPON_TYPE_SWORD);
  EXPECT_NE(dynamic_cast<Sword*>(hunt->m_players[0]->getWeapon()), nullptr)
      << "the hunters are made with their kinds";
  // Hunter 2 still carries weapon 8 from the last case. It is in neither table, so its kind stays
  // at the initial 0, which is the claymore.
  for (int k = 1; k < 4; ++k) {
    EXPECT_NE(dynamic_cast<Claymore*>(hunt->m_players[k]->getWeapon()), nullptr) << k;
  }
  EXPECT_EQ(hunt->m_players[0]->getWeaponType(), WEAPON_TYPE_SWORD);
}

TEST_F(HuntSetUp, ATrainingCategoryGivesEveryHunterItsWeapon) {
  struct Case {
    int category, kind;
    bool training;
  };
  // Categories 3 to 9 each stand for one weapon kind; 2 and 10 are the neighbours on either side
  // and must leave the hunters' own weapons alone. Category 3 gives a sword, the same kind the
  // hunters already hold, so there the flag and the element tell the two apart.
  const Case cases[] = {{3, WEAPON_TYPE_SWORD, true},    {4, WEAPON_TYPE_CLAYMORE, true},
                        {5, WEAPON_TYPE_TWOSWORD, true}, {6, WEAPON_TYPE_HAMMER, true},
                        {7, WEAPON_TYPE_LANCE, true},    {8, WEAPON_TYPE_GUNLANCE, true},
                        {9, WEAPON_TYPE_BOW, true},      {2, WEAPON_TYPE_SWORD, false},
                        {10, WEAPON_TYPE_SWORD, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category);
    PDM::m_bTutorialFlag = true;
    PDM::m_iTrainingCategory = c.category;
    PDM::m_iEquipWeapon = 1;  // a fire sword
    // With the same fire sword in all four slots, one expected kind and element serves for every
    // hunter.
    for (int i = 1; i < 4; ++i) PDM::setBattlePlayerWeapon(i, 1);
    makeHunt();
    EXPECT_EQ(hunt->m_bTrainingWeapon, c.training);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(hunt->m_iWeaponType[i], c.kind) << i;
      // A training weapon has no element, so the sword's fire (1) must be replaced by 0 and not
      // merely left over.
      EXPECT_EQ(hunt->m_iWeaponElement[i], c.training ? 0 : 1) << i;
    }
  }
  PDM::m_bTutorialFlag = false;
  // 5 is a valid training category, so the cleared tutorial flag is the one thing that keeps the
  // training weapon away.
  PDM::m_iTrainingCategory = 5;
  makeHunt();
  EXPECT_FALSE(hunt->m_bTrainingWeapon) << "a category counts only in a training hunt";
  PDM::m_iBattlePlayerNum = 3;
  makeHunt();
  EXPECT_EQ(hunt->m_iPlayerNum, 3);
}

TEST_F(HuntSetUp, TheSeedIsTheWallClockOrTheReplaysSeed) {
  {
    // The clock has to stay pinned while the constructor runs, because that is when the seed is
    // taken.
    testsupport::PinnedClock pinned(1234567);
    makeHunt();
    EXPECT_EQ(hunt->m_iRandomSeed, 1234567);
  }
  // A second generator with the same seed gives the same sequence. The hunt's first draw can be
  // compared with its first draw because nothing has drawn from the hunt's generator yet; a draw
  // added to the constructor would shift it and break this check.
  Random expected(1234567);
  const int first = expected.nextS32();
  EXPECT_EQ(hunt->m_random->nextS32(), first) << "the generator starts from the seed";

  std::string error;
  ASSERT_TRUE(
      writeFixtureFile(savePath("Replay.bbf7"), "int replaySaveDataTable 424242\n", false, &error))
      << error;
  ASSERT_TRUE(writeFixtureFile(savePath("Replay.bbf3"), "int somethingElse 5\n", false, &error))
      << error;
  struct Case {
    int slot, seed;
    const char* why;
  };
  // Slot 7 reads Replay.bbf7 and finds the seed, slot 3 opens Replay.bbf3 but finds no such key,
  // and slot 12 has no file at all. The last two must end at 0, not at the clock's value.
  const Case cases[] = {
      {7, 424242, "the slot file named Replay.bbf followed by the slot"},
      {3, 0, "a file without the seed plays with 0"},
      {12, 0, "a missing slot file plays with 0"},
  };
  for (const Case& c : cases) {
    deleteHunt();  // deleting a hunt ends any replay
    PDM::m_bReplay = true;
    PDM::m_iReplayDataIndex = c.slot;
    makeHunt();
    EXPECT_EQ(hunt->m_iRandomSeed, c.seed) << c.why;
    EXPECT_TRUE(hunt->m_bReplayMode);
  }
}

TEST_F(HuntSetUp, TheConstructorsFlagsClockTextsAndItems) {
  PDM::m_bExtraMode = true;
  PDM::m_bFinishFirstTutorial = false;
  // This flag and the playing sound are given values other than the expected ones, so the checks
  // below prove that the constructor resets them.
  PDM::m_bReplaySaveCondition = true;
  PDM::m_iPlayingSound = 4;
  PDM::setBattlePlayerName(0, "Aki");
  PDM::setBattlePlayerName(3, "Ren");
  SKIF::displayType = 1;
  makeHunt();
  EXPECT_EQ(hunt->m_iContinueCount, 2) << "no continue in an extra quest";
  EXPECT_TRUE(hunt->m_bTutorial) << "the first tutorial is not finished";
  EXPECT_FALSE(PDM::m_bReplaySaveCondition);
  EXPECT_EQ(PDM::m_iPlayingSound, 0);
  EXPECT_EQ(hunt->m_iScale, 2);
  EXPECT_EQ(hunt->m_sPlayerName[0], "Aki");
  EXPECT_EQ(hunt->m_sPlayerName[3], "Ren");
  EXPECT_TRUE(hunt->m_bLoading);
  EXPECT_EQ(hunt->m_iLoadStep, 0);
  EXPECT_EQ(hunt->m_iSendPartner, -1);
  EXPECT_EQ(hunt->m_iRecvPartner, -1);
  EXPECT_EQ(hunt->m_iSessionPlayerNum, 1);
  EXPECT_EQ(hunt->m_iLesson, -1);
  EXPECT_TRUE(hunt->m_bMultiStart);
  EXPECT_EQ(hunt->getClassID(), 1);

  // Monsters 20 to 25 keep the placeholder advice on every page; the others
  // take theirs from the text table, whose lines here are empty or not.
  for (int m : {20, 25}) {
    for (int page = 0; page < 3; ++page) {
      EXPECT_EQ(hunt->m_sAdvice[m][page][0], "※ここに各モンスター攻略の") << m;
      EXPECT_EQ(hunt->m_sAdvice[m][page][1], "アドバイステキストが入ります。") << m;
      EXPECT_EQ(hunt->m_sAdvice[m][page][2], "") << m;
    }
  }
  EXPECT_EQ(hunt->m_sAdvice[19][2][2], DataBaseManager::getStringData(1352 + 9 * 19 + 3 * 2 + 2));
  EXPECT_EQ(hunt->m_sAdvice[0][0][0], DataBaseManager::getStringData(1352));
  EXPECT_EQ(hunt->m_sTrainingHelp[9][2], DataBaseManager::getStringData(1348));
  EXPECT_EQ(hunt->m_sTrainingHelp[0][0], DataBaseManager::getStringData(1319));
  EXPECT_EQ(hunt->m_sGameOverHelp[0], "※ここにゲームオーバー時の");

  // Items 3 and 8 to 11 have icons of their own, 56 apart on the sheet: 56, 112, 168, 224 and 280.
  // The others share the icon at 0.
  const int icons[12] = {0, 0, 0, 56, 0, 0, 0, 0, 112, 168, 224, 280};
  for (int k = 0; k < 12; ++k) {
    ItemData* item = hunt->m_itemData[k];
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->m_iIconX, icons[k]) << k;
    EXPECT_EQ(item->m_iThirdWord, 48);
    EXPECT_EQ(item->m_iCount, 0);
    EXPECT_GT(item->m_sName.length(), 0) << "made with its default name";
  }
}

TEST_F(HuntSetUp, TexturesAndLightsOfTheConstructor) {
  makeHunt();
  GraphicsMC* g = hunt->getGraphicsMC();
  for (int slot : {34, 35, 36, 37, 39}) EXPECT_NE(g->getTexture(slot), nullptr) << slot;
  EXPECT_EQ(g->getTexture(38), nullptr);
  EXPECT_EQ(g->getTexture(48), nullptr) << "the loading screen's sheets wait for the loader";
  // The HUD sheet's green (palette entry 0 of the fixture) is see-through.
  const void* sheet = g->getTexture(34)->getSpriteTexture();
  EXPECT_EQ(mceTest_texel(sheet, 0, 0), 0u);
  // The neighbouring texel must keep its colour; otherwise a sheet that was cleared completely
  // would pass the check above.
  EXPECT_NE(mceTest_texel(sheet, 1, 0), 0u);
  ASSERT_NE(hunt->m_lights[1], nullptr);
  // Set to (10000, 10000, 0); binding it to the context normalised it.
  EXPECT_NEAR(hunt->m_lights[1]->m_direction->x, 0.7071068f, 1e-6f);
  // 10000 / sqrt(10000² + 10000²) = 0.7071, the same for x and y. The tolerance covers the
  // rounding of the normalisation, while z stays exactly 0.
  EXPECT_NEAR(hunt->m_lights[1]->m_direction->y, 0.7071068f, 1e-6f);
  EXPECT_EQ(hunt->m_lights[1]->m_direction->z, 0.0f);
  EXPECT_EQ(hunt->m_lights[0]->m_direction, nullptr) << "light 0 is the ambient one";
}

TEST_F(HuntSetUp, InitNameMeasuresTheLabelsAndEmptiesTheirSlots) {
  PDM::setBattlePlayerName(0, "Aki");
  PDM::setBattlePlayerName(1, "");
  // Two characters, but six bytes in UTF-8. Measured in bytes the label would be 6 x 13 = 78 wide
  // and round up to 128, so the expected 32 shows that characters are counted.
  PDM::setBattlePlayerName(2, "狩人");
  PDM::setBattlePlayerName(3, "Hunterhunter");
  makeHunt();
  GraphicsMC* g = hunt->getGraphicsMC();
  IFileSystem* files = hunt->getAppManager()->getLocalize()->getFileSystem();
  // Slot 75 is filled on purpose: the constructor leaves the label slots unused here, and without
  // a texture in it the check at the end could not tell emptying a slot from never touching it.
  ASSERT_EQ(g->readTexture(75, "skarnh/Texture/UI-04", files), GraphicsMC::kLoadOk);
  huntlog::clear();
  hunt->initName();
  EXPECT_EQ(hunt->m_iNameFontSize, 13);
  // 3 characters x 13 = 39 -> 64; none -> 0; 2 -> 26 -> 32; 12 -> 156 -> 256;
  // the height is that of 26.
  EXPECT_EQ((std::vector<int>(hunt->m_iNameWidth, hunt->m_iNameWidth + 4)),
            (std::vector<int>{64, 0, 32, 256}));
  // The height does not depend on the text: even the empty name, whose width is 0, gets 32.
  EXPECT_EQ((std::vector<int>(hunt->m_iNameHeight, hunt->m_iNameHeight + 4)),
            (std::vector<int>{32, 32, 32, 32}));
  // The HUD has the names and their sizes.
  const SKActionUI* hud = hunt->m_actionUI;
  const char* const names[4] = {"Aki", "", "狩人", "Hunterhunter"};
  const int widths[4] = {64, 0, 32, 256};
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(hud->m_sPlayerName[i] == names[i]) << i;
    EXPECT_EQ(hud->m_iNameWidth[i], widths[i]) << i;
    EXPECT_EQ(hud->m_iNameHeight[i], 32) << i;
  }
  for (int slot = 75; slot < 79; ++slot) EXPECT_EQ(g->getTexture(slot), nullptr) << slot;
}

TEST_F(HuntSetUp, InitializeMultiPlayBindsAtMostFourAndFreesEveryRecord) {
  makeHunt();
  huntlog::clear();
  std::list<StateAction::NetworkPlayer*> list;
  // The order of this list decides the slots: peerA becomes hunter 0 and the local player, "me",
  // hunter 1. There is one entry more than there are hunters.
  const char* ids[5] = {"peerA", "me", "peerC", "peerD", "peerE"};
  for (const char* id : ids) {
    // The records are handed over with the call below, which frees them. The test must not delete
    // them, and the pointers left in its list must not be used afterwards.
    auto* entry = new StateAction::NetworkPlayer();
    entry->m_sPeerId = id;
    entry->m_sName = "name";
    list.push_back(entry);
  }
  hunt->initializeMultiPlay(nullptr, list, "me");
  // A fifth entry has no hunter to bind: it is freed like the others (the
  // sanitizer run would report a lost record).
  EXPECT_EQ(hunt->m_iSessionPlayerNum, 4);
  EXPECT_TRUE(hunt->m_bMultiPlay);
  EXPECT_FALSE(hunt->m_bStandBy);
  const Lines log = huntlog::take();
  SKNetworkManager* network = hunt->m_networkManager;
  ASSERT_NE(network, nullptr);
  EXPECT_EQ(network->getManager(), nullptr);
  ASSERT_EQ(network->getPlayerCount(), 4);
  for (int slot = 0; slot < 4; ++slot) {
    EXPECT_TRUE(network->getPlayerMap(slot)->peerId == ids[slot]) << slot;
    EXPECT_EQ(network->m_actionUI, hunt->m_actionUI);
  }
  // Everyone but the local player is a teammate, and "me" sits in slot 1. All four hunters, the
  // local one included, are on the net.
  const bool partners[4] = {true, false, true, true};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(hunt->m_players[i]->isTeammate(), partners[i]) << i;
    EXPECT_TRUE(hunt->m_players[i]->isNet()) << i;
    EXPECT_EQ(hunt->m_actionUI->getPlayer(i), hunt->m_players[i]) << "the HUD's hunter " << i;
  }

  // One entry: one session player; the others stay unbound but go on the net.
  makeHunt();
  huntlog::clear();
  auto* only = new StateAction::NetworkPlayer();
  only->m_sPeerId = "stranger";
  hunt->initializeMultiPlay(nullptr, {only}, "me");
  EXPECT_EQ(hunt->m_iSessionPlayerNum, 1);
  const Lines one = huntlog::take();
  EXPECT_TRUE(hunt->m_players[0]->isTeammate())
      << "an own id that matches no entry marks the entry a teammate";
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(hunt->m_players[i]->isNet()) << i;
  for (int i = 1; i < 4; ++i) EXPECT_FALSE(hunt->m_players[i]->isTeammate()) << i;
}

TEST_F(HuntSetUp, ASingleHuntPausesItsSound) {
  makeHunt();
  hunttest::soundLog().clear();
  hunt->run();  // step 0 gives the hunt's cues the sound service
  // Emptied again so that sounds from the first frame do not mix with those of the pause.
  hunttest::soundLog().clear();
  hunt->suspend();
  EXPECT_TRUE(hunt->m_bShowImage[2]) << "the pause overlay";
  EXPECT_TRUE(hunt->m_bPause);
  EXPECT_TRUE(hunt->m_bSoundPause);
  EXPECT_EQ(hunttest::soundLog(), Lines{"pause"});
  // Returning itself means that the hunt asks for no change of screen and goes on after the pause.
  EXPECT_EQ(hunt->getNextState(), hunt);
}

TEST_F(HuntSetUp, ACoopHuntPausedByTheHostStopsItsMusicAndReleases) {
  makeHunt();
  // An empty player list is enough here: the call itself turns the hunt into a co-op one, and that
  // changes what suspend() does.
  hunt->initializeMultiPlay(nullptr, {}, "me");
  hunt->run();
  hunttest::soundLog().clear();
  huntlog::clear();
  hunt->suspend();
  // The hunt's own calls; the error screen then loads the menu sounds.
  Lines log = hunttest::soundLog();
  // Cut to the four calls of the hunt. The min matters when fewer were logged: resize(4) alone
  // would pad the log with empty strings and blur the failure message.
  log.resize(std::min<size_t>(log.size(), 4));
  EXPECT_EQ(log, (Lines{"stopBGM", "release(25)", "release(27)", "release(26)"}));
  EXPECT_TRUE(hunt->m_bReleased);
  IGameState* next = hunt->getNextState();
  // This must stop the test, because the state is deleted below; if it were the hunt itself, the
  // fixture would be left with a dangling pointer.
  ASSERT_NE(next, hunt);
  EXPECT_EQ(next->getClassID(), 43) << "the co-op error screen";
  delete next;
}

TEST_F(HuntSetUp, ReleaseFreesTheMusicCuesAndTheHuntsTextures) {
  makeHunt();
  // The first frame gives the cues their sound service and brings in the loading sheet of slot 48,
  // which is still empty after the constructor.
  hunt->run();
  GraphicsMC* g = hunt->getGraphicsMC();
  ASSERT_NE(g->getTexture(34), nullptr);
  hunttest::soundLog().clear();
  hunt->release();
  EXPECT_EQ(hunttest::soundLog(), (Lines{"release(25)", "release(27)", "release(26)"}));
  for (int slot = 0; slot < 47; ++slot) EXPECT_EQ(g->getTexture(slot), nullptr) << slot;
  EXPECT_NE(g->getTexture(48), nullptr) << "the loading sheet is not the release's";
  EXPECT_TRUE(hunt->m_bReleased);
}

TEST_F(HuntSetUp, DeletingAHuntUnequipsItsDrinksSavesAndFreesEverything) {
  struct Case {
    bool replay, coop, training, unequipped;
    const char* why;
  };
  const Case cases[] = {
      {false, false, false, true, "an equipped drink lasts one hunt"},
      {true, false, false, false, "a replay leaves the drinks in place"},
      {false, true, false, false, "so does a co-op hunt"},
      {false, false, true, false, "and a training-weapon hunt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    deleteHunt();
    // The drinks are equipped after the previous hunt has been deleted, since that deletion may
    // unequip them, and before the next hunt is made.
    for (int drink = 0; drink < 6; ++drink) PDM::setEquipDrink(drink, true);
    PDM::m_bReplay = c.replay;
    PDM::m_bTutorialFlag = c.training;
    PDM::m_iTrainingCategory = c.training ? 4 : 0;
    // Counted with no hunt alive, so the same number must come back after the deletion. The check
    // after loadAll() that the count has risen keeps the comparison from passing on a hunt that
    // made nothing.
    const int before = mceTest_liveObjects(-1);
    makeHunt();
    if (c.coop) hunt->initializeMultiPlay(nullptr, {}, "me");
    loadAll();
    EXPECT_GT(mceTest_liveObjects(-1), before);
    // Any earlier save is removed first, so a file found after deleteHunt() was written by the
    // deletion.
    std::remove(savePath("playerData.bbf").c_str());
    huntlog::clear();
    deleteHunt();
    for (int drink = 0; drink < 6; ++drink) {
      EXPECT_EQ(PDM::getEquipDrink(drink), !c.unequipped) << drink;
    }
    EXPECT_TRUE(saveExists("playerData.bbf")) << "the progress is saved";
    EXPECT_FALSE(PDM::m_bReplay);
    EXPECT_EQ(mceTest_liveObjects(-1), before) << "every library object of the hunt is gone";
    // The monster and the weapons (real, so they leave no line) are deleted
    // with the hunt: the sanitizers' leak check would find them otherwise.
    EXPECT_EQ(huntlog::take(), Lines{});
  }
}

TEST_F(HuntSetUp, DestructionGoesInItsOrder) {
  makeHunt();
  // Lines logged while the hunt was being made are dropped, so the comparison below covers the
  // deletion alone.
  huntlog::clear();
  deleteHunt();
  // The monster, the four hunters with their weapons, the replay camera,
  // the arena and the pool, then the co-op manager and the HUD: all real,
  // so none leaves a line.
  EXPECT_EQ(huntlog::take(), Lines{});
}

}  // namespace
