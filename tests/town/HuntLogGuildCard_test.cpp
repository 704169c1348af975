// The guild card page from save files: its fifteen fields in every
// language (rank, title, attack and defence at the owned level, play time,
// the date of the last save), the card window and its fade, the background
// by co-op plays, and the page cycle of the whole log with Back to the main
// menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OptionData.h"
#include "menus/StateMainMenu.h"
#include "tests/town/HuntLogTestEnvironment.h"
#include "town/HuntLogPages.h"
#include "town/StateHuntLogGetOrder.h"
#include "town/StateHuntLogGuildCard.h"
#include "town/StateHuntLogScore.h"
#include "town/StateHuntLogWeponUse.h"
#include "ui/GuildCardDialog.h"

namespace huntlogtest {
namespace {

using menutest::MenuTest;
using menutest::MenuTestDoubled;

// A hunter who cleared levels 0 and 1 (not 2; level 3 does not count), shows
// title 2, holds weapon 28 at level 3 and armour 9 at level 2, played 3725
// seconds and last saved on 5 March 2012 at 9:05.
SaveFixture typicalHunter() {
  SaveFixture save;
  // Each sparse list gives an index and its value, as in weapon 28 at level 3, after the length of
  // the array. The fixture is returned by value, so a test can chain one more field onto it.
  // Setting PDM_LEVEL_CLEARNUM again has to replace the list given here, or the rank case with no
  // clears would still count levels 0 and 1.
  save.number("PDM_VERSION", 3)
      .text("PDM_MYNAME", "Aki")
      .ints("PDM_LEVEL_CLEARNUM", 6, {{0, 2}, {1, 1}, {3, 4}})
      .number("PDM_EQ_ORDER", 2)
      .number("PDM_EQ_WEAPON", 28)
      .ints("PDM_HAVE_WEAPON", 163, {{28, 3}})
      .number("PDM_EQ_ARMOR", 9)
      .ints("PDM_HAVE_ARMOR", 27, {{9, 2}})
      .number("PDM_PLAYTIME", 3725)
      .number("PDM_LASTUPDATA_YEAR", 2012)
      .number("PDM_LASTUPDATA_MONTH", 3)
      .number("PDM_LASTUPDATA_DAY", 5)
      .number("PDM_LASTUPDATA_HOUR", 9)
      .number("PDM_LASTUPDATA_MIN", 5);
  return save;
}

// Every test of this suite runs once for each display type. Places and sizes of drawn cells are
// multiplied by s(), while source cells and host texts keep the unscaled units, so only the former
// carry the factor in the expectations.
template <class Display>
class GuildCardTest : public HuntLogTest<Display> {
 protected:
  StateHuntLogGuildCard* openCard(int startFrames = 5) {
    return this->open(new StateHuntLogGuildCard(), startFrames);
  }
  // The card's fields of the last frame, in the order the card hands them over.
  Strings cardTexts() const {
    Strings out;
    for (const uitest::HostText& t : this->texts()) {
      // The page's own heading carries the flag and is left out here. A frame hands over sixteen
      // texts, and the fifteen that remain are the card's, so index 1 of the result is the rank.
      if (!t.flag) out.push_back(t.text);
    }
    return out;
  }
};

using Displays = ::testing::Types<MenuTest, MenuTestDoubled>;
TYPED_TEST_SUITE(GuildCardTest, Displays);

TYPED_TEST(GuildCardTest, TheFifteenFieldsInEveryLanguage) {
  struct Case {
    eLanguageCode language;
    const char* lastUpdate;  // the date as the language orders it
  };
  const Case cases[] = {
      {LANGUAGE_JP, "2012/3/5 9:05"}, {LANGUAGE_EN, "3/5/2012 9:05"},
      {LANGUAGE_SP, "5/3/2012 9:05"}, {LANGUAGE_FR, "5/3/2012 9:05"},
      {LANGUAGE_KN, "2012-3-5 9:05"}, {LANGUAGE_HN, "2012-3-5 9:05"},
  };
  this->loadSave(typicalHunter());
  for (const Case& c : cases) {
    // The language is set before the page is built, and each language gets a new page, so no text
    // made for the previous one can linger.
    OptionData::getInstance()->setLanguage(c.language);
    this->show(new StateHuntLogGuildCard());
    this->frames(6);
    // Name, rank and title are one text each, label and value joined. The other six entries are a
    // label and a value apart, which makes 3 + 6 x 2 = 15. Title 2 has the text 610 + 2 = 612, and
    // 3725 seconds are 1 x 3600 + 2 x 60 + 5, shown as 1:02:05.
    auto t = [](int id) { return TestFixture::text(id); };
    // Attack 100 + 28 of weapon 28 and 25 for each of its two upgrades;
    // defence 40 + 4 x 9 of armour 9 and 25 for its one upgrade.
    const Strings expected = {
        t(771) + "：Aki", t(772) + "：3", t(773) + "：" + t(612), t(774),
        "：178",          t(775),         "：" + t(63),           t(776),
        "：101",          t(777),         "：" + t(370),          t(778),
        "1:02:05",        t(779),         c.lastUpdate,
    };
    EXPECT_EQ(this->cardTexts(), expected) << "language " << c.language;
  }
}

// No language is chosen here, so the literal English strings rest on the fixture starting each
// test in English, whatever the test before it selected.
TYPED_TEST(GuildCardTest, InEnglishTheCardReadsAsAPlayerSeesIt) {
  this->loadSave(typicalHunter());
  this->openCard(6);
  EXPECT_EQ(
      this->cardTexts(),
      (Strings{"Name：Aki", "Hunter Rank：3", "Title：" + TestFixture::text(612), "Attack", "：178",
               "Weapon", "：Quill Sword", "Defense", "：101", "Armor", "：Quillfang Armor",
               "Total Play Time", "1:02:05", "Last Updated", "3/5/2012 9:05"}));
  // The page's own title, then the fields at their places in the window at
  // (56, 72), each handed over at its top plus the font size 14.
  const std::vector<uitest::HostText>& shown = this->texts();
  // This must stop the test on failure, because the loop below reads up to index 15.
  ASSERT_EQ(shown.size(), 16u);
  EXPECT_EQ(shown[0].text, "Guild Card");
  const int places[15][2] = {{16, 8},   {16, 26},  {16, 44},   {16, 74},  {88, 74},
                             {16, 94},  {88, 94},  {16, 114},  {88, 114}, {16, 134},
                             {88, 134}, {16, 158}, {160, 158}, {16, 178}, {160, 178}};
  // Index 0 is the heading, hence the shift by one. For example, field 4, the attack value at (88,
  // 74) in the window, is expected at x 56 + 88 = 144 and y 72 + 74 + 14 = 160.
  for (int id = 0; id < 15; ++id) {
    const uitest::HostText& field = shown[1 + id];
    EXPECT_EQ(field.size, 14) << id;
    EXPECT_EQ(field.x, 56 + places[id][0]) << id;
    EXPECT_EQ(field.y, 72 + places[id][1] + 14) << id;
    EXPECT_EQ(field.alpha, 255) << id;
    EXPECT_EQ(field.horizontal, 0) << id;
    EXPECT_EQ(field.vertical, 0) << id;
  }
}

// The rank is one plus the number of levels with a positive clear count, taken from level 0 up to
// the first level without one. With levels 0, 1, 3, 4 and 5 cleared the run stops at level 2,
// which gives 1 + 2 = 3.
TYPED_TEST(GuildCardTest, TheHunterRankCountsTheLevelsClearedInARowFromTheFirst) {
  struct Case {
    std::map<int, int> clears;
    int rank;
    const char* why;
  };
  const Case cases[] = {
      {{}, 1, "no level cleared"},
      {{{0, 1}}, 2, "level 0 only"},
      {{{0, 2}, {1, 1}, {3, 4}, {4, 1}, {5, 1}},
       3,
       "level 2 breaks the row: later ones do not count"},
      {{{1, 5}, {2, 5}}, 1, "without level 0 nothing counts"},
      {{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}, 7, "all six levels"},
      {{{0, -3}, {1, 1}}, 1, "a negative count is no clear"},
  };
  for (const Case& c : cases) {
    this->loadSave(typicalHunter().ints("PDM_LEVEL_CLEARNUM", 6, c.clears));
    // The rank is read straight from the loaded player data through a static method, so no page
    // needs to be open for these cases.
    EXPECT_EQ(StateHuntLogGuildCard::hunterRank(), c.rank) << c.why;
  }
  // And on the card.
  this->loadSave(typicalHunter().ints("PDM_LEVEL_CLEARNUM", 6,
                                      {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}));
  this->openCard(6);
  EXPECT_EQ(this->cardTexts()[1], "Hunter Rank：7");
}

TEST(GuildCardText, PlayTimeShowsHoursThenTwoDigitMinutesAndSeconds) {
  struct Case {
    int seconds;
    const char* shown;
  };
  // Hours are neither padded nor cut to two digits. The last case is 9999 x 3600 + 59 x 60 + 59 =
  // 35999999 seconds, the largest value tried.
  const Case cases[] = {
      {0, "0:00:00"},    {59, "0:00:59"},     {60, "0:01:00"},
      {3725, "1:02:05"}, {36000, "10:00:00"}, {35999999, "9999:59:59"},  // the cap
  };
  for (const Case& c : cases) {
    EXPECT_EQ(std::string(StateHuntLogGuildCard::playTimeText(c.seconds).toCharArray()), c.shown)
        << c.seconds;
  }
}

TEST(GuildCardText, TheLastSaveKeepsTheHourAndMonthUnpaddedAndTheMinuteInTwoDigits) {
  // The formatter reads these static fields, so the test fills them directly and loads no save.
  // They keep their values afterwards, which is why a test that shows the date must load its own
  // save first.
  PlayerDataManager::m_iLastUpdataYear = 2013;
  PlayerDataManager::m_iLastUpdataMonth = 12;
  PlayerDataManager::m_iLastUpdataDay = 31;
  PlayerDataManager::m_iLastUpdataHour = 23;
  PlayerDataManager::m_iLastUpdataMin = 0;
  EXPECT_STREQ(StateHuntLogGuildCard::lastUpdateText(LANGUAGE_JP).toCharArray(),
               "2013/12/31 23:00");
  EXPECT_STREQ(StateHuntLogGuildCard::lastUpdateText(LANGUAGE_FR).toCharArray(),
               "31/12/2013 23:00");
  // At midnight the hour is a single 0, while minute 9 still gets its leading zero.
  PlayerDataManager::m_iLastUpdataHour = 0;
  PlayerDataManager::m_iLastUpdataMin = 9;
  EXPECT_STREQ(StateHuntLogGuildCard::lastUpdateText(LANGUAGE_EN).toCharArray(), "12/31/2013 0:09");
  EXPECT_STREQ(StateHuntLogGuildCard::lastUpdateText(LANGUAGE_HN).toCharArray(), "2013-12-31 0:09");
}

TYPED_TEST(GuildCardTest, TheCardWindowFadesInAndOutWithThePage) {
  this->loadSave(typicalHunter());
  // No start frames are run, so the loop below sees the first step of the fade. With the default
  // of five the card would already be opaque.
  StateHuntLogGuildCard* page = this->openCard(0);
  // The card draws into a graphics object of its own, so its cell has to be looked up there and
  // not in the page's.
  GraphicsMC* window = page->m_pGuildCard->m_windowGraphics;
  const int s = this->s();
  // The card (window2's cell at (0, 264)) and its fields, 51 more a frame.
  const int rising[] = {51, 102, 153, 204, 255, 255};
  // Five steps of 51 reach exactly 255. The sixth frame checks that the value then stays there.
  for (int alpha : rising) {
    this->frame();
    const std::vector<Drawn> card = this->cells(window, 0, 0, 264);
    ASSERT_EQ(card.size(), 1u);
    EXPECT_EQ(card[0].alpha(), alpha);
    EXPECT_EQ(card[0].x, 56 * s);
    EXPECT_EQ(card[0].y, 72 * s);
    EXPECT_EQ(card[0].w, 368 * s);
    EXPECT_EQ(card[0].h, 208 * s);
    EXPECT_EQ(card[0].sw, 368);
    EXPECT_EQ(card[0].sh, 208);
    EXPECT_EQ(this->textsSaying("Name：Aki").at(0).alpha, alpha);
  }
  // Back: the card fades out over the end frames with the return sound.
  this->tapFrame(20, 20);
  EXPECT_EQ(this->sound().take(), Strings{"playSE(11, 0)"});
  const int falling[] = {191, 127, 63, 0};
  // The tap runs a frame itself, so the first step is already drawn and the loop starts at 1. Each
  // step takes a quarter of 255 and drops the fraction: 191.25 becomes 191, 127.5 becomes 127.
  EXPECT_EQ(this->cells(window, 0, 0, 264).at(0).alpha(), falling[0]);
  for (int k = 1; k < 4; ++k) {
    this->frame();
    EXPECT_EQ(this->cells(window, 0, 0, 264).at(0).alpha(), falling[k]) << k;
  }
}

TYPED_TEST(GuildCardTest, TheBackgroundGrowsRicherWithCoopPlays) {
  struct Case {
    int plays;
    int card;  // guildcard-0N
  };
  // The cases stand on both sides of each threshold: 3, 10, 20, 50, 100 and 200 plays each bring
  // the next background, and beyond 200 the seventh stays.
  const Case cases[] = {{0, 1},  {2, 1},  {3, 2},  {9, 2},   {10, 3},  {19, 3},  {20, 4},
                        {49, 4}, {50, 5}, {99, 5}, {100, 6}, {199, 6}, {200, 7}, {99999999, 7}};
  for (const Case& c : cases) {
    this->loadSave(typicalHunter().number("PDM_MULTIPLAY_NUM", c.plays));
    StateHuntLogGuildCard* card = this->show(new StateHuntLogGuildCard());
    const std::string name = "skarnh/Texture/guildcard-0" + std::to_string(c.card);
    EXPECT_STREQ(card->m_sBackgroundPath.toCharArray(), name.c_str()) << c.plays;
    // The path alone would not show that the picture reached texture slot 0, so its colour is
    // compared too. File names count from 1 and the table from 0: ten plays give guildcard-03,
    // which is entry 2.
    EXPECT_EQ(TestFixture::slotColour(card->getGraphicsMC(), 0), logTextures()[c.card - 1].colour)
        << c.plays;
    this->frame();
    // Drawn opaque over the whole screen.
    const std::vector<Drawn> background = this->drawnFrom(card->getGraphicsMC(), 0);
    ASSERT_EQ(background.size(), 1u) << c.plays;
    EXPECT_EQ(background[0].w, 480 * this->s());
    EXPECT_EQ(background[0].blendMode, menutest::kBlendReplace);
  }
}

TYPED_TEST(GuildCardTest, TheCornersAreTheReturnButtonAndThePageArrows) {
  this->loadSave(typicalHunter());
  StateHuntLogGuildCard* page = this->openCard(6);
  EXPECT_EQ(page->m_pOptButton, nullptr);
  EXPECT_EQ(page->getClassID(), 17);
  const int s = this->s();
  const std::vector<Drawn> left = this->cells(page->getGraphicsMC(), 1, 400, 168);
  const std::vector<Drawn> right = this->cells(page->getGraphicsMC(), 1, 448, 168);
  ASSERT_EQ(left.size(), 1u);
  ASSERT_EQ(right.size(), 1u);
  // At rest the arrows sway outwards: the frame after the normal state began.
  EXPECT_EQ(left[0].y, 0);
  EXPECT_EQ(right[0].y, 0);
  // The sway makes the exact x depend on the frame, so only the side of the resting place is
  // checked: the left arrow at 128 or less, the right one at 328 or more.
  EXPECT_LE(left[0].x, 128 * s);
  EXPECT_GE(right[0].x, 328 * s);
  EXPECT_EQ(this->cells(page->getGraphicsMC(), 1, 0, 120).size(), 1u) << "the return button";
}

// ---- The page cycle ----

template <class Display>
class PageCycleTest : public HuntLogTest<Display> {
 protected:
  // A tap on an arrow of the page at rest, then the five frames to its
  // successor, which becomes current.
  IGameState* turn(int x) {
    // The page must have finished its opening frames, which is why callers run six frames between
    // turns. An x of 340 hits the right arrow and 140 the left one.
    this->tapFrame(x, 20);
    const Strings sounds = this->sound().take();
    EXPECT_FALSE(sounds.empty());
    if (!sounds.empty()) {
      // Only the first sound is compared, because a page may add its own to the arrow's, as the
      // titles page does. The check for an empty list guards front(), which is undefined on one.
      EXPECT_EQ(sounds.front(), "playSE(9, 0)");
    }
    this->frames(5);
    return this->current();
  }
};
TYPED_TEST_SUITE(PageCycleTest, Displays);

TYPED_TEST(PageCycleTest, TheRightArrowGoesCardRecordUsageTitlesCard) {
  this->loadSave(typicalHunter());
  // The bytes are taken before the first page opens, so a write by any of the four pages on the
  // way round would show at the end.
  const std::string saved = this->saveBytes();
  StateHuntLogGuildCard* first = this->open(new StateHuntLogGuildCard(), 6);
  IGameState* page = this->turn(340);
  EXPECT_NE(dynamic_cast<StateHuntLogScore*>(page), nullptr);
  this->frames(6);
  page = this->turn(340);
  EXPECT_NE(dynamic_cast<StateHuntLogWeponUse*>(page), nullptr);
  this->frames(6);
  page = this->turn(340);
  EXPECT_NE(dynamic_cast<StateHuntLogGetOrder*>(page), nullptr);
  this->frames(6);
  page = this->turn(340);
  auto* card = dynamic_cast<StateHuntLogGuildCard*>(page);
  ASSERT_NE(card, nullptr);
  EXPECT_NE(card, first) << "each page is made anew";
  EXPECT_EQ(this->saveBytes(), saved) << "leafing through the log saves nothing";
}

TYPED_TEST(PageCycleTest, TheLeftArrowGoesTheOtherWay) {
  this->loadSave(typicalHunter());
  this->open(new StateHuntLogGuildCard(), 6);
  IGameState* page = this->turn(140);
  EXPECT_NE(dynamic_cast<StateHuntLogGetOrder*>(page), nullptr);
  this->frames(6);
  page = this->turn(140);
  EXPECT_NE(dynamic_cast<StateHuntLogWeponUse*>(page), nullptr);
  this->frames(6);
  page = this->turn(140);
  EXPECT_NE(dynamic_cast<StateHuntLogScore*>(page), nullptr);
  this->frames(6);
  page = this->turn(140);
  EXPECT_NE(dynamic_cast<StateHuntLogGuildCard*>(page), nullptr);
}

TYPED_TEST(PageCycleTest, BackFromEveryPageOpensTheMainMenuOnTheLogsButton) {
  this->loadSave(typicalHunter());
  // The save is loaded before these are built, and all four exist before the first one is shown.
  std::vector<StateMenuBase*> pages = {new StateHuntLogGuildCard(), new StateHuntLogScore(),
                                       new StateHuntLogWeponUse(), new StateHuntLogGetOrder()};
  for (StateMenuBase* page : pages) {
    this->show(page);
    this->frames(6);
    // Sounds left from opening the page are dropped, so the next check sees the tap's alone.
    this->sound().take();
    this->tapFrame(20, 20);
    EXPECT_EQ(this->sound().take(), Strings{"playSE(11, 0)"}) << page->getClassID();
    // The page stays current through the tap's frame and four more while it fades out. The menu
    // takes over only on the frame after that.
    this->frames(4);
    EXPECT_EQ(this->current(), page);
    this->frame();
    auto* menu = dynamic_cast<StateMainMenu*>(this->current());
    ASSERT_NE(menu, nullptr) << page->getClassID();
    EXPECT_EQ(menu->m_iSelectIndex, 1);
  }
}

}  // namespace
}  // namespace huntlogtest
