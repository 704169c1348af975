#pragma once

// The replay's road through the real game, as one scripted player walks it,
// for the JVM test of the shipped engine (tests/jvm/replay) and the native
// program that plays the same road without a JVM on both lanes
// (tests/replay/ReplayRoadMain.cpp). Both drive the engine only by the
// host's touch entries; this player decides its touches from the loop count
// and from what it reads of the game (the current screen, the hunt's
// hunters and monster), and never writes into the game.
//
// Two legs, each from a fresh start of the engine on the same save folder:
// - live: the title, the main menu's Solo Hunt, quest 0, its preparation and
//   Depart; the hunt fought to its clear by a scripted hunter (taps, flicks,
//   presses, runs, guards, rolls, a charge released by lifting, both item
//   buttons with one use refused, struggling out of sleep) beside the
//   computer hunters of developer flag 4; on the result screen the save
//   button and YES keep the replay in the first free slot;
// - playback: the title, the main menu's replay button, slot 0 decided,
//   YES: the replay plays while touches of no meaning for it come in (taps
//   and drags away from the pause button, two fingers at once).
// Each running frame of the hunt leaves one state line (HuntDigest.h).

#include <string>
#include <vector>

namespace replayroad {

struct Touch {
  enum Kind { BEGAN, MOVED, ENDED };
  Kind kind;
  int x, y, id;  // the 480 x 320 screen
};

// What the road's recorded hunt went through, counted while it is fought.
struct LiveCounts {
  int taps = 0, flicks = 0, presses = 0, runs = 0, guards = 0, rolls = 0;
  int chargeReleases = 0;  // presses lifted while the charge held
  int itemUses = 0, itemRefusals = 0;
  int sleeps = 0, struggleTouches = 0;
  int computerHunters = 0;
  int faints = 0;
  // Frames the hunter spent in each state (ePlayerState, 0 to 19).
  int stateFrames[20] = {};
};

// One "name count" line each.
std::string describe(const LiveCounts& counts);
// Whether the hunt went through every input the replay checks mean to
// cover (every count above 0, no faint); else what it lacks.
bool coversEverything(const LiveCounts& counts, std::string* lacking);

class RoadPlayer {
 public:
  enum Leg { LIVE, PLAYBACK };
  explicit RoadPlayer(Leg leg) : m_leg(leg) {}

  // The touches to give the host before loop number `loop` (1 for the first
  // loop after the start).
  std::vector<Touch> before(int loop);
  // The touches to give after the loop and before its draw (a menu tap's
  // finger comes up there).
  std::vector<Touch> between(int loop);
  // After the loop's draw: reads the game (and a running hunt frame's line).
  void after(int loop);

  bool done() const { return m_done; }
  // Why the road could not go on (empty while it goes).
  const std::string& failure() const { return m_failure; }
  // The state line of every running frame of the hunt, in order.
  const std::vector<std::string>& frames() const { return m_frames; }
  const LiveCounts& counts() const { return m_counts; }
  // The loop by which a leg must be done.
  static constexpr int kLoopLimit = 12000;

 private:
  std::vector<Touch> hunter(int loop);
  std::vector<Touch> unrelated(int frame);
  void tap(std::vector<Touch>* out, int x, int y, int id = 0);  // a finger goes down
  void liftFingers(std::vector<Touch>* out);  // the gesture goes on
  void liftAll(std::vector<Touch>* out);      // and ends
  void fail(const std::string& why);

  void menuTap(std::vector<Touch>* out, int x, int y);

  Leg m_leg;
  std::vector<Touch> m_ends;
  bool m_done = false;
  std::string m_failure;
  std::vector<std::string> m_frames;
  LiveCounts m_counts;

  bool m_huntSeen = false;
  int m_resultSeen = 0;  // the loop the result screen became current
  int m_doneAt = 0;

  // The scripted hunter's gesture in progress.
  enum Gesture { NONE, RUN, TAP, PRESS, FLICK, GUARD, ROLL, ITEM, STRUGGLE };
  Gesture m_gesture = NONE;
  int m_gestureFrame = 0;  // frames into the gesture
  int m_gestureLength = 0;
  bool m_fingerDown[2] = {};
  int m_fingerX[2] = {}, m_fingerY[2] = {};
  int m_battleFrames = 0;  // running frames since the fight began
  int m_plan = 0;          // which close-range move comes next
  int m_lastState = -1;
  int m_guardedScript = -1;  // the monster's attack already guarded or rolled from
  int m_itemButton = 0;
  int m_nextItemFrame = 200;  // when item button 1 is pressed next
};

}  // namespace replayroad
