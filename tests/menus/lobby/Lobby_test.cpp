// The co-op lobby on one device with a scripted session, frame by frame on
// both display types: the rows and their colours, ready state 1 on the
// first frame, Depart's ready state 2 then every 51 frames, the own record
// ready once the others acknowledged, the departure and the hunt 34 frames
// into the end state with the players' records and the co-op pouch, Quit's
// question, every other player cancelled, the match failing, the guild card
// and its guards, Equipment and back, the supplies by battle mode, the extra
// header and the host's pause.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "coop/AdHocMatchDataManager.h"
#include "hunt/SKNetworkManager.h"
#include "hunt/StateAction.h"
#include "menus/StateMultiLobby.h"
#include "tests/coop/FakeSession.h"
#include "tests/menus/quest/QuestTestEnvironment.h"
#include "town/StateEquipment.h"
#include "ui/GuildCardDialog.h"
#include "ui/MenuButton.h"

namespace questtest {
namespace {

using Roster = AdHocMatchDataManager;
using Bytes = std::vector<unsigned char>;
using L = StateMultiLobby;

// The twelve guild-card values of a ready message, in message order.
struct Card {
  // These defaults are what the guild card test reads back: 3725 seconds show as 1:02:05, and
  // minute 7 shows as 07. The departure test also relies on weapon 54 and armour 5 to tell a
  // peer's record from the own one.
  int weapon = 54, armor = 5, rank = 5, title = 12, weaponLevel = 3, armorLevel = 2;
  int playTime = 3725, year = 2013, month = 12, day = 31, hour = 9, minute = 7;
};

// Writes the value high byte first. The unsigned copy keeps the shifts well defined for negative
// values. 3725 is 0x0E8D and goes out as 00 0E 8D behind a first 00.
void putS32(Bytes* b, int v) {
  const uint32_t u = static_cast<uint32_t>(v);
  for (int shift = 24; shift >= 0; shift -= 8) b->push_back(static_cast<unsigned char>(u >> shift));
}

// A ready message as a peer sends it: its name, its card, the state.
Bytes readyMessage(const std::string& name, int state, const Card& c = Card()) {
  // The name's length takes two bytes, high byte first. The high one is fixed at 0, so a name may
  // have at most 255 bytes. "Jo" becomes 0, 2, 'J', 'o', and the whole message is then 2 + 2 + 48
  // + 4 = 56 bytes.
  Bytes b = {0, static_cast<unsigned char>(name.size())};
  b.insert(b.end(), name.begin(), name.end());
  // The order here is the message's order. Swapping two values would put them into each other's
  // fields on the receiving side without any error.
  for (int v : {c.weapon, c.armor, c.rank, c.title, c.weaponLevel, c.armorLevel, c.playTime, c.year,
                c.month, c.day, c.hour, c.minute}) {
    putS32(&b, v);
  }
  // The state has to stay last, because stateOf reads it from the end of the message.
  putS32(&b, state);
  return b;
}

// Takes the last byte, which is the low byte of the closing state, so it holds for states 0 to
// 255. An empty message gives -99, a value that no expectation names.
int stateOf(const Bytes& message) { return message.empty() ? -99 : message.back(); }

// The base is a template parameter so that the same tests run on both display environments. Since
// that base is dependent, inherited members must be reached through this->, or they don't compile.
template <class Test>
class LobbyTest : public Test {
 protected:
  void SetUp() override {
    Test::SetUp();
    // Levels 0 and 1 cleared: hunter rank 3.
    this->loadProgress(3, {1, 1}, {}, "int PDM_EQ_WEAPON 27\nint PDM_EQ_ARMOR 3\n");
    PDM::m_sMyName = String("Al");
    // Mode 3 is co-op play. It decides which supply columns the lobby reads and that the town's
    // way back leads to the lobby, so a test for another mode has to set it before opening.
    PDM::m_iBattleMode = 3;
    PDM::m_iBattlePlayerNum = 3;
    // The session must be in place before a lobby is made, as only states made afterwards are lent
    // it.
    this->app()->adHoc = &fake;
    Roster::initialize();
  }
  void TearDown() override {
    // The roster is static and would otherwise carry this test's players into the next one.
    Roster::initialize();
    Test::TearDown();
  }
  // The game list: this device first (unless left out), then the peers, all
  // connected.
  void players(const std::vector<std::pair<std::string, std::string>>& peers, bool own = true) {
    // The own entry goes first, which makes this device battle player 0 and puts it in the first
    // row. Leaving it out gives a list where only the peers' answers decide the departure.
    if (own) add(fake.localPeerId, "Al");
    for (const auto& peer : peers) add(peer.first, peer.second);
  }
  void add(const std::string& id, const std::string& name) {
    auto* player = new Roster::MatchPlayer();
    player->peerId = id.c_str();
    player->playerName = name.c_str();
    player->peerState = Roster::kPeerConnected;
    player->readyState = READY_STATE_READY;  // the last lobby's: asked again
    Roster::addGamePlayer(player);
  }
  // The lobby of quest q, shown but not yet run.
  StateMultiLobby* open(int q = 5, int select = 2) {
    PDM::m_iBattleMonsterID = q;
    PDM::m_iBattleFieldID = q % 9;
    // There are four quests to a level, counted from 0: quest 5 and quest 6 both give level 1.
    // These settings are static and are read by the lobby, so they're written before it is made.
    PDM::m_iBattleLevel = q / 4;
    PDM::m_iPlayingSound = -1;
    lobby = this->show((new StateMultiLobby(select))->initialize());
    return lobby;
  }
  // Past the start animation, with the record of it taken.
  StateMultiLobby* settled(int q = 5) {
    open(q);
    // The first frame sends "here" and the start animation ends on the sixth. With fewer frames a
    // tap or a departure would meet a screen that is still coming in.
    this->frames(6);
    take();
    return lobby;
  }
  // Empties the call log and the sent messages together. readySent pairs the two by order, so
  // clearing just one of them would match recipients with the wrong messages.
  void take() {
    this->sound().take();
    fake.take();
    fake.sent.clear();
  }
  // What went out on channel 0 since the last look: recipient and state.
  std::vector<std::string> readySent() {
    std::vector<std::string> out;
    // This consumes the log. A test that also looks for another call, such as destroySession, must
    // copy fake.log before calling readySent.
    const std::vector<std::string> log = fake.take();
    size_t k = 0;
    for (const std::string& line : log) {
      if (line.rfind("sendPacket(0,", 0) != 0) continue;
      // The prefix has 13 characters and the closing bracket one more: "sendPacket(0,P1)" has 16
      // characters, so 2 are taken from position 13, giving "P1".
      const std::string to = line.substr(13, line.size() - 14);
      while (k < fake.sent.size() && fake.sent[k].first != 0) ++k;
      // The log holds the recipient and the sent list holds the bytes, so the k-th channel 0 line
      // belongs to the k-th channel 0 message. A ready message to P1 gives "P1:2", and a line
      // without a message gives -1.
      out.push_back(to + ":" +
                    std::to_string(k < fake.sent.size() ? stateOf(fake.sent[k].second) : -1));
      ++k;
    }
    fake.sent.clear();
    return out;
  }
  // Queues a message on channel 0, and nothing changes until the next frame runs. The name is sent
  // along, so it must be the one the player was added with; otherwise the row's label could change
  // as well.
  void peerSays(const std::string& peer, int state, const Card& card = Card()) {
    const std::string name = peer == "P1" ? "Jo" : peer == "P2" ? "Ka" : "Mo";
    fake.received[0].push_back({peer, readyMessage(name, state, card)});
  }
  // Each of the two lower taps lands 76 right and 24 down from its plate's corner: the plates are
  // drawn at (256, 264) and (72, 264). A plate that moves needs its tap moved too.
  void tapDepart() { this->tapFrame(332, 288); }
  void tapEquipment() { this->tapFrame(148, 288); }
  void tapQuit() { this->tapFrame(48, 22); }
  // The whole text has to match, so "Al" isn't found inside a longer line.
  bool shown(const std::string& t) {
    const Strings texts = this->textStrings();
    return std::find(texts.begin(), texts.end(), t) != texts.end();
  }
  // The texts of the last frame drawn in a colour (red, green, blue).
  bool shownIn(const std::string& t, int r, int g, int b) {
    // One text may be drawn several times in different colours, and a single match in the wanted
    // colour is enough.
    for (const uitest::HostText& h : this->texts()) {
      if (h.text == t && h.red == r && h.green == g && h.blue == b) return true;
    }
    return false;
  }
  int classNow() { return this->current() != nullptr ? this->current()->getClassID() : -1; }

  FakeSession fake;
  StateMultiLobby* lobby = nullptr;
};

using Displays = ::testing::Types<QuestTest, QuestTestDoubled>;
// Each test below runs once for each display type.
TYPED_TEST_SUITE(LobbyTest, Displays);

TYPED_TEST(LobbyTest, TheFirstFrameSaysHereAndTheFirstTwoPlayersHaveRows) {
  this->players({{"P1", "Jo"}, {"P2", "Ka"}});
  this->open();
  // No frame has run yet, so it is the opening itself that resets the READY which add() gave every
  // player.
  for (const Roster::MatchPlayer* p : Roster::m_gamePlayerList) {
    EXPECT_EQ(p->readyState, READY_STATE_NONE) << "every answer is asked for again";
  }
  this->frame();
  // One message goes to each peer and none to this device itself.
  EXPECT_EQ(this->readySent(), (Strings{"P1:1", "P2:1"}));
  this->frames(5);
  EXPECT_TRUE(this->readySent().empty()) << "nothing more until Depart";
  // Two rows from the sheet, selected (a player is there); the third
  // player counts but has no row.
  for (int y : {72, 128}) {
    EXPECT_TRUE(this->drewAt(1, 0, 40, 144, y)) << y;
    EXPECT_TRUE(this->drewAt(1, 248, 40, 144, y)) << "the glow " << y;
  }
  EXPECT_TRUE(this->shown("Al"));
  EXPECT_TRUE(this->shown("Jo"));
  EXPECT_FALSE(this->shown("Ka"));
  EXPECT_TRUE(this->shown("Lobby"));
  EXPECT_TRUE(this->shown("Quit"));
  EXPECT_TRUE(this->drewAt(1, 256, 392, 0, 4)) << "Quit's plate";
  EXPECT_TRUE(this->shown("Equipment"));
  EXPECT_TRUE(this->shown("Depart"));
  EXPECT_TRUE(this->drewAt(1, 0, 216, 72, 264));
  EXPECT_TRUE(this->drewAt(1, 0, 216, 256, 264));
  EXPECT_TRUE(this->from(L::SLOT_MONSTER).empty())
      << "no preparation pictures before the departure";
  // Stays set while the lobby is open, even through the visit to Equipment, and is cleared when
  // the hunt starts or the match is left.
  EXPECT_TRUE(PDM::m_bBattleReady);
}

TYPED_TEST(LobbyTest, ASinglePlayersSecondRowIsEmptyAndTheLobbyGivesUp) {
  this->players({});
  this->open();
  EXPECT_EQ(this->lobby->m_ppPlayerButton[1]->m_sStringPlayerName, "------------");
  EXPECT_TRUE(this->lobby->m_ppPlayerButton[1]->IsNormalState());
  this->frame();
  EXPECT_EQ(this->classNow(), 43) << "nobody else is left: the match's error";
}

TYPED_TEST(LobbyTest, DepartReadiesThenEveryoneAnsweredDepartsAndTheHuntStarts34FramesOn) {
  // The last four numbers are the co-op pairs, item 9 three times and item 10 once. The four
  // before them are the pairs used outside co-op, items 4 and 9 once each.
  this->useSupplies({{5, {{1, 2, 10, 12, 4, 1, 9, 1, 9, 3, 10, 1}}}});
  // Every item starts at 50, so the check after the departure shows that the pouch is replaced and
  // not added to: items that aren't supplied must fall to 0.
  for (int i = 0; i < PDM::kItemCount; ++i) PDM::setHaveItem(i, 50);
  this->players({{"P1", "Jo"}, {"P2", "Ka"}});
  this->settled();
  Roster::MatchPlayer* own = Roster::getGamePlayer(String("ME:00"));
  ASSERT_NE(own, nullptr);

  this->tapDepart();
  EXPECT_EQ(this->sound().take(), Strings{}) << "Depart is silent";
  EXPECT_EQ(this->readySent(), (Strings{"P1:2", "P2:2"})) << "ready at once";
  EXPECT_TRUE(this->shownIn("OK", 255, 255, 0)) << "the own row";
  EXPECT_EQ(own->readyState, READY_STATE_NONE) << "until the others acknowledge";
  EXPECT_EQ(this->lobby->m_eAnimationState, StateMenuBase::MENU_ANIMATION_NORMAL);

  // Both acknowledgements are needed. They are taken in during the next frame, and by the frame
  // after that the own record counts as ready.
  this->peerSays("P1", 1);
  this->peerSays("P2", 1);
  this->frame();
  EXPECT_TRUE(this->readySent().empty()) << "acknowledgements are not answered";
  this->frame();
  EXPECT_EQ(own->readyState, READY_STATE_READY);
  EXPECT_FALSE(this->lobby->m_bDeparting) << "the others have not said ready";

  // Sent again on the 51st frame after the tap, and then every 51 frames.
  this->frames(48);
  // Two frames ran for the acknowledgements and 48 more here, which makes 50 since the tap, one
  // short of the repeat.
  EXPECT_TRUE(this->readySent().empty());
  this->frame();
  EXPECT_EQ(this->readySent(), (Strings{"P1:2", "P2:2"}));

  this->peerSays("P1", 2);
  this->frame();
  EXPECT_EQ(this->readySent(), Strings{"P1:1"}) << "P1's ready acknowledged";
  EXPECT_EQ(this->lobby->m_ppPlayerButton[1]->m_sString, "OK");
  EXPECT_EQ(this->lobby->m_ppPlayerButton[1]->m_iStrColorB, 0) << "yellow";
  EXPECT_FALSE(this->lobby->m_bDeparting) << "P2, without a row, still counts";

  // The last missing ready starts the end state within the same frame, because the screen has long
  // finished coming in. That frame is the one the 34 are counted from.
  this->peerSays("P2", 2);
  this->frame();
  EXPECT_TRUE(this->lobby->m_bDeparting);
  EXPECT_EQ(this->lobby->m_eAnimationState, StateMenuBase::MENU_ANIMATION_END);
  EXPECT_EQ(this->sound().take(), (Strings{"readSound(0, iphone_sk_b04, 4, 0)", "playBGM(0, 0)"}));
  EXPECT_FALSE(this->from(L::SLOT_FIELD_MAP).empty()) << "the arena revealed";
  EXPECT_FALSE(this->from(L::SLOT_PANEL).empty());
  EXPECT_FALSE(this->shown("Lobby")) << "the title emptied";
  EXPECT_TRUE(this->cut(1, 0, 40).empty()) << "no rows any more";
  EXPECT_EQ(this->fills().back().alpha(), 230) << "the white flash";

  this->frames(33);
  EXPECT_EQ(this->current(), this->lobby);
  EXPECT_TRUE(PDM::m_bBattleReady);
  // The supplies are handed out at the change to the hunt and not when the departure begins.
  EXPECT_EQ(PDM::getHaveItem(9), 50);
  // Drops everything logged up to here, so that the clearing of the packet queue found below must
  // come from the frame that starts the hunt.
  this->fake.take();
  this->frame();
  EXPECT_EQ(this->classNow(), StateAction::kClassID);
  EXPECT_FALSE(PDM::m_bBattleReady);
  EXPECT_EQ(PDM::m_iBattlePlayerID, 0);
  // The own 27 and 3 come from the progress loaded in SetUp. The peers' 54 and 5 arrived with
  // their ready messages.
  const int weapons[] = {27, 54, 54};
  const int armors[] = {3, 5, 5};
  const char* names[] = {"Al", "Jo", "Ka"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(PDM::getBattlePlayerWeapon(i), weapons[i]) << i;
    EXPECT_EQ(PDM::getBattlePlayerArmor(i), armors[i]) << i;
    EXPECT_STREQ(PDM::getBattlePlayerName(i).toCharArray(), names[i]) << i;
  }
  // The co-op pouch: columns 19 to 22 (item 9 three times, item 10 once).
  for (int i = 0; i < PDM::kItemCount; ++i) {
    EXPECT_EQ(PDM::getHaveItem(i), i == 9 ? 3 : i == 10 ? 1 : 0) << i;
  }
  const Strings log = this->fake.take();
  EXPECT_NE(std::find(log.begin(), log.end(), "clearReceivePacketQueue"), log.end());
}

TYPED_TEST(LobbyTest, TheRowsColoursFollowTheAnswers) {
  // P2 stays silent throughout. That keeps P1's ready from starting the departure and P1's cancel
  // from ending the lobby, so the row can be watched through all four states.
  this->players({{"P1", "Jo"}, {"P2", "Ka"}});
  this->settled();
  MenuButton* row = this->lobby->m_ppPlayerButton[1];
  struct Step {
    int state;
    const char* label;
    int r, g, b;
    const char* why;
  };
  // The steps run on one row and build on each other: state 0 after state 2 shows that "OK" and
  // the yellow are taken back, and state 3 then turns the row red.
  const Step steps[] = {
      {1, "", 255, 255, 255, "an acknowledgement leaves the row as it was"},
      {2, "OK", 255, 255, 0, "ready"},
      {0, "", 255, 255, 255, "no answer yet"},
      {3, "", 255, 0, 0, "cancelled"},
  };
  for (const Step& s : steps) {
    this->peerSays("P1", s.state);
    this->frame();
    EXPECT_EQ(row->m_sString, s.label) << s.why;
    EXPECT_EQ(row->m_iStrColorR, s.r) << s.why;
    EXPECT_EQ(row->m_iStrColorG, s.g) << s.why;
    EXPECT_EQ(row->m_iStrColorB, s.b) << s.why;
    EXPECT_EQ(row->m_sStringPlayerName, "Jo") << s.why;
  }
}

TYPED_TEST(LobbyTest, QuitAsksEvenAfterDepartAndYesCancelsAndLeaves) {
  this->players({{"P1", "Jo"}, {"P2", "Ka"}});
  this->settled();
  // Being ready must not lock the player in, so Quit is tried after Depart.
  this->tapDepart();
  this->take();
  this->tapQuit();
  EXPECT_EQ(this->sound().take(), Strings{"playSE(11, 0)"});
  ASSERT_NE(this->lobby->m_pDialog, nullptr);
  EXPECT_TRUE(this->lobby->m_pDialog->m_bVisible);
  this->frames(5);
  EXPECT_TRUE(this->shown("Disconnect?"));
  EXPECT_TRUE(this->shown("You will leave the Lobby."));
  EXPECT_FALSE(this->shown("Al")) << "the rows' labels hidden under the dialog";
  EXPECT_TRUE(this->lobby->m_pRetButton->IsNormalState());
  // NO, selected and then decided: the dialog closes on the fifth frame
  // counting the deciding tap, nothing else.
  this->tapFrame(316, 204);
  // The first tap on NO just moves the selection there, with sound 8. The second decides, with
  // sound 11.
  EXPECT_EQ(this->sound().take(), Strings{"playSE(8, 0)"});
  this->tapFrame(316, 204);
  EXPECT_EQ(this->sound().take(), Strings{"playSE(11, 0)"});
  this->frames(4);
  EXPECT_FALSE(this->lobby->m_pDialog->m_bVisible);
  EXPECT_EQ(this->current(), this->lobby);
  this->fake.take();
  this->fake.sent.clear();
  // YES: ready state 3 to all, the session closed, the match entry.
  this->tapQuit();
  this->frames(5);
  this->take();
  // One tap is enough here, since it already plays the deciding sound 9.
  this->tapFrame(164, 204);
  EXPECT_EQ(this->sound().take(), Strings{"playSE(9, 0)"});
  // The tap's frame and these three make four. The lobby is left on the fifth, the same count as
  // for NO.
  this->frames(3);
  EXPECT_EQ(this->current(), this->lobby);
  this->fake.sent.clear();
  this->fake.take();
  this->frame();
  // Copied first, because readySent empties the log that destroySession is looked up in.
  const Strings log = this->fake.log;
  EXPECT_EQ(this->readySent(), (Strings{"P1:3", "P2:3"}));
  EXPECT_NE(std::find(log.begin(), log.end(), "destroySession"), log.end());
  EXPECT_EQ(this->classNow(), 37);
  EXPECT_FALSE(PDM::m_bBattleReady);
}

TYPED_TEST(LobbyTest, EveryOtherPlayerCancelledOrTheMatchFailingEndsInTheError) {
  struct Case {
    const char* why;
    std::vector<std::string> cancels;
    int failures;
    bool hostGone;
    int next;
  };
  // Class 24 is the lobby itself and 43 the match's error. The case with the lost host comes last,
  // as it is the one that sets a host id and a peer report.
  const Case cases[] = {
      {"one of two cancelled: the lobby stays", {"P1"}, 0, false, 24},
      {"both cancelled", {"P1", "P2"}, 0, false, 43},
      {"the session's match failure", {}, 1, false, 43},
      {"a joiner's host gone", {}, 0, true, 43},
  };
  for (const Case& c : cases) {
    // All cases share one fixture, so the players of the case before have to go before the same
    // two are added again.
    Roster::initialize();
    this->players({{"P1", "Jo"}, {"P2", "Ka"}});
    this->settled();
    for (const std::string& peer : c.cancels) this->peerSays(peer, 3);
    this->fake.matchFailures = c.failures;
    // The report has to concern the very peer that the roster names as host, so both are set to
    // P1.
    if (c.hostGone) {
      Roster::m_hostPeerId = "P1";
      this->fake.peerReports = {{"P1", 5}};
    }
    this->frame();
    EXPECT_EQ(this->classNow(), c.next) << c.why;
    EXPECT_EQ(PDM::m_bBattleReady, c.next == 24) << c.why;
  }
}

TYPED_TEST(LobbyTest, AGuildCardShowsThePeersValuesUntilATouch) {
  this->players({{"P1", "Jo"}});
  this->settled();
  // The card's values travel with every ready message, even a plain acknowledgement. Without this
  // one the peer's record would not hold the numbers expected below.
  this->peerSays("P1", 1);
  this->frame();
  this->tapFrame(240, 148);  // the second row
  EXPECT_EQ(this->sound().take(), Strings{"playSE(9, 0)"});
  this->frame();
  ASSERT_NE(this->lobby->m_pGuildCard, nullptr);
  const String* f = this->lobby->m_pGuildCard->m_sStrings;
  // Weapon 54 at held level 3: 300 + 25 x 2; armour 5 at level 2: 20 + 25.
  const Strings expected = {"Name：Jo",
                            "Hunter Rank：5",
                            "Title：" + this->text(622),
                            "Attack",
                            "：350",
                            "Weapon",
                            "：" + this->text(35 + 54),
                            "Defense",
                            "：45",
                            "Armor",
                            "：" + this->text(361 + 5),
                            "Total Play Time",
                            "1:02:05",
                            "Last Updated",
                            "12/31/2013 9:07"};
  // The expected lines must stand in the order of the string ids and be as many as
  // STRING_ID_COUNT, now 15, or the loop would read past them.
  for (int i = 0; i < GuildCardDialog::STRING_ID_COUNT; ++i) {
    EXPECT_EQ(f[i].toCharArray(), expected[i]) << "line " << i;
  }
  EXPECT_FALSE(this->shown("Jo")) << "the row's name hidden under the card";
  EXPECT_FALSE(this->fills().empty()) << "the veil";
  this->tapFrame(400, 40);
  EXPECT_EQ(this->sound().take(), Strings{"playSE(11, 0)"});
  EXPECT_FALSE(this->lobby->m_bGuildCardShown);
  this->frame();
  EXPECT_TRUE(this->shown("Jo"));
}

TYPED_TEST(LobbyTest, APeersCardIsHeldToTheTablesBeforeAnyLookup) {
  this->players({{"P1", "Jo"}});
  this->settled();
  // The values are written straight into the roster's record. The card is built from that same
  // record, so no message or frame is needed between the cases.
  Roster::MatchPlayer* peer = Roster::getGamePlayer(String("P1"));
  struct Case {
    int weapon, weaponLevel, armor, armorLevel, title;
    std::string attack, weaponName, defense, armorName, titleName;
    const char* why;
  };
  // Each level above 1 adds 25: weapon 54 at level 4 gives 300 + 75 = 375, and armour 5 gives 20 +
  // 75 = 95. Weapon 999 is held to 162 and armour -4 to 0. Titles start at text 610, so 12 gives
  // 622, while 80 is held to 49 and gives 659.
  const Case cases[] = {
      {54, 0, 5, 0, 12, "：300", this->text(89), "：20", this->text(366), this->text(622),
       "a level of 0 (not held) reads as level 1, not one below the table"},
      {54, 9, 5, 7, 12, "：375", this->text(89), "：95", this->text(366), this->text(622),
       "levels above 4 read as 4"},
      {999, 2, -4, 2, 80, "：325", this->text(35 + 162), "：45", this->text(361), this->text(659),
       "ids outside their tables held to the nearest row"},
  };
  for (const Case& c : cases) {
    peer->weaponId = c.weapon;
    peer->weaponLevel = c.weaponLevel;
    peer->armorId = c.armor;
    peer->armorLevel = c.armorLevel;
    peer->titleId = c.title;
    // Row 1 is the peer, as row 0 is this device. The lines are filled in by this call and can be
    // read at once.
    this->lobby->openGuildCard(1);
    const String* f = this->lobby->m_pGuildCard->m_sStrings;
    EXPECT_EQ(f[GuildCardDialog::STRING_ATTACK].toCharArray(), c.attack) << c.why;
    EXPECT_EQ(f[GuildCardDialog::STRING_WEAPON].toCharArray(), "：" + c.weaponName) << c.why;
    EXPECT_EQ(f[GuildCardDialog::STRING_DEFENSE].toCharArray(), c.defense) << c.why;
    EXPECT_EQ(f[GuildCardDialog::STRING_ARMOR].toCharArray(), "：" + c.armorName) << c.why;
    EXPECT_EQ(f[GuildCardDialog::STRING_TITLE].toCharArray(), "Title：" + c.titleName) << c.why;
    this->lobby->closeGuildCard();
  }
}

TYPED_TEST(LobbyTest, ADepartureWhileComingInStartsOnceTheScreenStands) {
  // A joiner's list without this device: the others' ready states alone
  // decide, and they may come before the screen has animated in.
  this->players({{"P1", "Jo"}, {"P2", "Ka"}}, false);
  this->open();
  this->peerSays("P1", 2);
  this->peerSays("P2", 2);
  this->frame();
  // Departing means that everyone has answered, while departed means that the end state has begun.
  // The two differ only while the start animation still runs.
  EXPECT_TRUE(this->lobby->m_bDeparting);
  EXPECT_EQ(this->lobby->m_eAnimationState, StateMenuBase::MENU_ANIMATION_START);
  // With the frame above this makes five, one short of the start animation's end.
  this->frames(4);
  EXPECT_FALSE(this->lobby->m_bDeparted);
  this->frame();  // the start animation's last frame
  EXPECT_TRUE(this->lobby->m_bDeparted);
  EXPECT_EQ(this->lobby->m_eAnimationState, StateMenuBase::MENU_ANIMATION_END);
  // The count to the hunt runs from the frame that began the end state and not from the one where
  // the answers came.
  this->frames(33);
  EXPECT_EQ(this->current(), this->lobby);
  this->frame();
  EXPECT_EQ(this->classNow(), StateAction::kClassID) << "34 frames into the end state";
}

TYPED_TEST(LobbyTest, EquipmentOpensTheOverviewWhichComesBackToANewLobby) {
  this->players({{"P1", "Jo"}});
  this->settled();
  this->tapEquipment();
  EXPECT_EQ(this->sound().take(), Strings{"playSE(9, 0)"});
  EXPECT_EQ(this->lobby->m_eAnimationState, StateMenuBase::MENU_ANIMATION_END);
  EXPECT_EQ(this->lobby->m_sNextTitle, "Equipment");
  // The tap's frame and these four play the end animation, and the next frame brings the new
  // screen.
  this->frames(4);
  EXPECT_EQ(this->current(), this->lobby);
  this->frame();
  auto* equipment = dynamic_cast<StateEquipment*>(this->current());
  ASSERT_NE(equipment, nullptr);
  EXPECT_TRUE(PDM::m_bBattleReady);
  // Its Lobby button saves and opens a lobby with argument 1, which says
  // "here" again and is not ready until Depart.
  this->take();
  // The hook is called directly instead of tapping the button, and the change of screen follows on
  // the next frame.
  equipment->NextState(0);
  this->frame();
  auto* again = dynamic_cast<StateMultiLobby*>(this->current());
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->m_iSelectIndex, 1);
  this->frame();
  EXPECT_EQ(this->readySent(), Strings{"P1:1"});
  EXPECT_FALSE(again->m_bReady);
  // The town's way back in co-op is the lobby too.
  StateMenuBase* back = StateMissionReady::makeForReturn(1);
  EXPECT_NE(dynamic_cast<StateMultiLobby*>(back), nullptr);
  // This lobby was never shown, so the test still owns it and has to free it.
  delete back;
}

TYPED_TEST(LobbyTest, TheSuppliesAreTheCoopPairsInCoopPlayAndTheInformationNamesThem) {
  struct Case {
    int mode;
    int item0, count0, item1, count1;
    const char* why;
  };
  const Case cases[] = {
      {3, 9, 3, 10, 1, "co-op: columns 19 to 22"},
      {2, 9, 3, 10, 1, "the co-op level tour too"},
      {1, 4, 1, 9, 1, "outside co-op play: columns 15 to 18"},
  };
  for (const Case& c : cases) {
    Roster::initialize();
    // The mode is set before settled(), because the supplies are already chosen when the lobby
    // stands.
    PDM::m_iBattleMode = c.mode;
    this->players({{"P1", "Jo"}});
    this->settled(5);
    EXPECT_EQ(this->lobby->m_iSupplyItem[0], c.item0) << c.why;
    EXPECT_EQ(this->lobby->m_iSupplyCount[0], c.count0) << c.why;
    EXPECT_EQ(this->lobby->m_iSupplyItem[1], c.item1) << c.why;
    EXPECT_EQ(this->lobby->m_iSupplyCount[1], c.count1) << c.why;
    // Item names start at text 580, so items 9 and 10 are texts 589 and 590. The spaces between
    // the parts are full-width ones, and the comparison fails with ordinary spaces.
    const std::string line = "Monster：" + this->text(5) + "　Supply Items：　" +
                             this->text(580 + c.item0) + "×" + std::to_string(c.count0) + "　" +
                             this->text(580 + c.item1) + "×" + std::to_string(c.count1);
    EXPECT_TRUE(this->shown(line)) << c.why;
    EXPECT_TRUE(this->drewAt(1, 0, 480, 0, 224)) << "the information line's place";
  }
}

TYPED_TEST(LobbyTest, AnExtraQuestsHeaderStandsAtItsDeparturePlaces) {
  PDM::m_bExtraMode = true;
  // Without this device in the list no tap on Depart is needed, and the two ready messages below
  // suffice.
  this->players({{"P1", "Jo"}, {"P2", "Ka"}}, false);
  // The header counts from 1: quest 6 gives 6 / 4 + 1 = 2 for the level and 6 % 4 + 1 = 3 for the
  // quest within it.
  this->open(6);
  EXPECT_EQ(this->lobby->m_sBackgroundPath, "skarnh/Texture/Bg-02");
  EXPECT_TRUE(this->from(L::SLOT_EXTRA_SHEET).empty()) << "no header before the departure";
  this->peerSays("P1", 2);
  this->peerSays("P2", 2);
  // Six frames finish the start animation, and the waiting departure begins on the last of them.
  // The six after that give the header time to reach its places.
  this->frames(6);
  ASSERT_TRUE(this->lobby->m_bDeparted);
  this->frames(6);
  // Quest 6: level digit 2, quest digit 3.
  EXPECT_TRUE(this->drewAt(L::SLOT_EXTRA_SHEET, 112, 376, 2, 6));
  EXPECT_TRUE(this->drewAt(L::SLOT_EXTRA_SHEET, 176, 416, 50, 6));
  EXPECT_TRUE(this->drewAt(L::SLOT_EXTRA_SHEET, 272, 456, 82, 6));
  EXPECT_TRUE(this->drewAt(L::SLOT_EXTRA_SHEET, 208, 416, 112, 6));
}

TYPED_TEST(LobbyTest, ThePauseCancelsAndLeavesTheMatch) {
  this->players({{"P1", "Jo"}, {"P2", "Ka"}});
  this->settled();
  static_cast<IStateBase*>(this->current())->suspend();
  // No frame has run since the pause, so everything in this log was sent by suspend() itself.
  const Strings log = this->fake.log;
  EXPECT_EQ(this->readySent(), (Strings{"P1:3", "P2:3"}));
  // Closing the session must be the last call, since the cancel messages still need it.
  EXPECT_EQ(log.back(), "destroySession");
  EXPECT_FALSE(PDM::m_bBattleReady);
  // The pause itself doesn't change the screen; the next frame does.
  this->frame();
  EXPECT_EQ(this->classNow(), 37);
}

}  // namespace
}  // namespace questtest
