// hunt_driver: the real game on the sample content's pack, driven the way the
// desktop host drives it (start, then one loop and one draw per frame, the
// touches between frames) but without a JVM, for measuring. It boots on a
// copy of a save preset to the title's first frame, then starts quest 0's
// hunt as the quest preparation's Depart does and either plays it live with
// a scripted player (--record: the hunter's records are written to a file at
// the end, as a clear keeps them) or plays such a file back as the replay
// list does (--play). The 3D stand-in records every draw but rasterises
// nothing, so what is measured is the engine's own work plus the stand-in's
// bookkeeping.
//
// Under callgrind (--callgrind) each running frame of the hunt is dumped on
// its own, so tools/measure reads the instructions of every frame and splits
// the stand-in's part off by the inclusive cost of the calls into its
// library. Every figure is printed as "key=value", one a line.
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define RUNNING_ON_VALGRIND 0
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS
#define CALLGRIND_DUMP_STATS_AT(name)
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "engine/WallClock.h"
#include "engine/app/GameStateManager.h"
#include "engine/app/IStateBase.h"
#include "engine/files/ResourceFolder.h"
#include "engine/host/HostEntry.h"
#include "engine/input/TouchHandlers.h"
#include "hunt/Player.h"
#include "hunt/StateAction.h"
#include "monsters/Monster.h"
#include "platform/mce/mce_frame.h"
#include "platform/mce/mce_inspect.h"
#include "tests/bench/driver/ScriptedPlayer.h"
#include "weapons/Weapon.h"

namespace fs = std::filesystem;
using PDM = PlayerDataManager;

namespace {

constexpr int kTitleClassID = 5;
constexpr int kReplaySlot = 5;  // the slot file the played record is copied into
constexpr int kWidth = 480;
constexpr int kHeight = 320;
constexpr int kBootLoopCap = 2000;
constexpr int kHuntFrameCap = 9000;  // the records hold 9300 frames
constexpr int kLoseStamp = 6;        // the hunt's loss steps
constexpr int kLoseTimeUp = 100;
// The wall clock's moment for every run (a live hunt's seed is the clock's
// second), so that the scripted hunt is the same hunt every time.
constexpr int64_t kMoment = 1798411123;

struct Options {
  std::string content;              // the build tree's content folder (pack/ and saves/)
  std::string preset = "unlocked";  // the strongest hunter lasts longest
  std::string record;               // write the hunter's records here at the end
  std::string play;                 // play these records back
  std::string trace;                // every running frame's state, one a line
  int frames = kHuntFrameCap;
  bool callgrind = false;
  bool record3d = true;  // the stand-in keeps its record of the draws
};

std::string& packFolder() {
  static std::string folder;
  return folder;
}
char* reportPack() { return strdup(packFolder().c_str()); }

double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
double wallSeconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The heap in use: what the engine holds (the driver's own is a few
// strings), sampled after every frame for its peak.
size_t heapInUse() {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
#else
  return 0;
#endif
}

long maxRssKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

bool parse(int argc, char** argv, Options* o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](std::string* out) {
      if (i + 1 >= argc) return false;
      *out = argv[++i];
      return true;
    };
    std::string number;
    if (a == "--content") {
      if (!value(&o->content)) return false;
    } else if (a == "--preset") {
      if (!value(&o->preset)) return false;
    } else if (a == "--record") {
      if (!value(&o->record)) return false;
    } else if (a == "--play") {
      if (!value(&o->play)) return false;
    } else if (a == "--frames") {
      if (!value(&number)) return false;
      o->frames = std::atoi(number.c_str());
      if (o->frames <= 0 || o->frames > kHuntFrameCap) return false;
    } else if (a == "--trace") {
      if (!value(&o->trace)) return false;
    } else if (a == "--no-3d-record") {
      o->record3d = false;
    } else if (a == "--callgrind") {
      o->callgrind = true;
    } else {
      return false;
    }
  }
  return !o->content.empty() && (o->record.empty() != o->play.empty());
}

void usage() {
  std::fprintf(stderr,
               "usage: hunt_driver --content DIR (--record FILE | --play FILE)\n"
               "                   [--preset NAME] [--frames N] [--trace FILE] [--no-3d-record]\n"
               "                   [--callgrind]\n"
               "  DIR: the build tree's content folder (pack/, saves/)\n"
               "  --record: quest 0 played by the scripted player; the records to FILE\n"
               "  --play: FILE played back as a replay\n"
               "  --frames: at most N running frames of the hunt (default %d)\n"
               "  --trace FILE: each running frame's state, a line each, to FILE\n"
               "  --no-3d-record: the 3D stand-in keeps no record of the draws\n"
               "  --callgrind: dump callgrind's counts after each running frame\n",
               kHuntFrameCap);
}

// A fresh save folder holding a copy of the preset; empty on failure.
std::string prepareSaves(const Options& o, const std::string& root) {
  const fs::path preset = fs::path(o.content) / "saves" / o.preset;
  std::error_code error;
  fs::remove_all(root, error);
  fs::create_directories(root, error);
  if (error || !fs::is_directory(preset)) return std::string();
  fs::copy(preset, root, fs::copy_options::recursive, error);
  return error ? std::string() : root + "/";
}

void frame() {
  RunningLoop();
  RunningDraw();
}

IGameState* current() {
  return GameStateManager::instance != nullptr ? GameStateManager::instance->getCurrentState()
                                               : nullptr;
}

// The globals quest 0's hunt is made from, as the game mode selection, the
// quest list and the preparation's Depart leave them (live), or as the replay
// list leaves them for a slot (playback).
void setUpQuest(bool replay) {
  PDM::m_iBattleMode = 0;
  PDM::m_iBattlePlayerNum = 1;
  PDM::m_bExtraMode = false;
  PDM::m_iBattleMonsterID = 0;
  PDM::m_iBattleFieldID = DataBaseManager::getMonsterData(0, DataBaseManager::MONSTER_FIELD);
  PDM::m_iBattleLevel = 0;
  PDM::m_iBattleStageNum = 0;
  PDM::m_iBattleTotalScore = 0;
  PDM::m_bBattleReady = false;
  PDM::m_iBattlePlayerID = 0;
  PDM::setBattlePlayerWeapon(0, PDM::m_iEquipWeapon);
  PDM::setBattlePlayerArmor(0, PDM::m_iEquipArmor);
  PDM::setBattlePlayerName(0, PDM::m_sMyName);
  // The pouch: the quest's supply alone, as the preparation hands it out.
  for (int item = 0; item < PDM::kItemCount; ++item) PDM::setHaveItem(item, 0);
  for (int pair = 0; pair < 2; ++pair) {
    const int first = DataBaseManager::MONSTER_SUPPLY_SOLO + 2 * pair;
    const int item = DataBaseManager::getMonsterData(0, first);
    const int count = DataBaseManager::getMonsterData(0, first + 1);
    if (count > 0 && item >= 0) PDM::setHaveItem(item, PDM::getHaveItem(item) + count);
  }
  PDM::m_bReplay = replay;
  if (replay) {
    // The slot keeps the upgrade levels the store saw (the preset's, as in
    // the live run); the list hands them on one lower.
    PDM::m_iReplayHaveWeapon = PDM::getHaveWeapon(PDM::m_iEquipWeapon) - 1;
    PDM::m_iReplayHaveArmor = PDM::getHaveArmor(PDM::m_iEquipArmor) - 1;
    PDM::m_iReplayDataIndex = kReplaySlot;
  }
}

bool copyFile(const std::string& from, const std::string& to) {
  std::error_code error;
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
  return !error;
}

std::string bits(float f) {
  uint32_t u;
  std::memcpy(&u, &f, sizeof u);
  char out[9];
  std::snprintf(out, sizeof out, "%08x", u);
  return out;
}

// The state a replay must reach as the live run did.
std::string endState(StateAction* hunt) {
  std::string s = "clock " + std::to_string(hunt->m_iTimeMinute) + ":" +
                  std::to_string(hunt->m_iTimeSecond) + "." + bits(hunt->m_fTimeHundredth);
  for (int i = 0; i < StateAction::kPlayerCount; ++i) {
    Player* p = hunt->m_players[i];
    if (p == nullptr) continue;
    s += " hunter" + std::to_string(i) + " hp " + std::to_string(p->getHp()) + " state " +
         std::to_string(p->getState()) + " at " + bits(p->getPositionX()) + "," +
         bits(p->getPositionY()) + "," + bits(p->getPositionZ());
  }
  if (Monster* m = hunt->m_monster) {
    s += " monster hp " + std::to_string(m->m_iHp) + " at " + bits(m->getPositionX()) + "," +
         bits(m->getPositionZ());
  }
  s += " continues " + std::to_string(hunt->m_iContinueCount);
  return s;
}

// Why the hunt stopped running, or null while it runs on.
const char* outcome(StateAction* hunt) {
  if (hunt->m_bClear) return "clear";
  if (hunt->m_iTimeMinute == 0 && hunt->m_iTimeSecond == 0 && hunt->m_fTimeHundredth == 0.0f &&
      hunt->m_iLoseStep != 0) {
    return "time-over";
  }
  // The failure stamp: no continue left, or the continue declined.
  if (hunt->m_iLoseStep >= kLoseStamp && hunt->m_iLoseStep < kLoseTimeUp) return "failed";
  return nullptr;
}

int run(const Options& o) {
  WallClock::pin(kMoment);
  mceFrame_setRasterEnabled(0);
  if (!o.record3d) mceTest_setRecordLimit(0);
  packFolder() = (fs::path(o.content) / "pack").string() + "/";
  setResourceFolderQuery(&reportPack);
  const std::string root =
      (fs::temp_directory_path() / ("sk-hunt-driver-" + std::to_string(getpid()))).string();
  const std::string saves = prepareSaves(o, root);
  if (saves.empty()) {
    std::fprintf(stderr, "hunt_driver: no preset %s under %s/saves\n", o.preset.c_str(),
                 o.content.c_str());
    return 2;
  }
  setenv("SK_SAVE_FOLDER", saves.c_str(), 1);
  if (!o.play.empty() && !copyFile(o.play, saves + "Replay.bbf" + std::to_string(kReplaySlot))) {
    std::fprintf(stderr, "hunt_driver: cannot read %s\n", o.play.c_str());
    return 2;
  }

  // The boot: from the start to the title's first frame drawn (under
  // callgrind a dump of its own, "title").
  const bool counting = o.callgrind && RUNNING_ON_VALGRIND;
  if (counting) CALLGRIND_START_INSTRUMENTATION;
  const double bootCpu = cpuSeconds();
  const double bootWall = wallSeconds();
  Start(kWidth, kHeight, false, kWidth, kHeight);
  const double startCpu = cpuSeconds() - bootCpu;
  int bootFrames = 0;
  bool title = false;
  while (!title && bootFrames < kBootLoopCap) {
    RunningLoop();
    title = current() != nullptr && current()->getClassID() == kTitleClassID;
    RunningDraw();
    mceTest_resetRecord();
    ++bootFrames;
  }
  const double titleCpu = cpuSeconds() - bootCpu;
  if (counting) {
    CALLGRIND_DUMP_STATS_AT("title");
    CALLGRIND_STOP_INSTRUMENTATION;
  }
  const double titleWall = wallSeconds() - bootWall;
  if (!title) {
    std::fprintf(stderr, "hunt_driver: no title after %d frames\n", bootFrames);
    return 1;
  }
  std::printf("boot.start_cpu_ms=%.3f\n", startCpu * 1e3);
  std::printf("boot.title_frames=%d\n", bootFrames);
  std::printf("boot.title_cpu_ms=%.3f\n", titleCpu * 1e3);
  std::printf("boot.title_wall_ms=%.3f\n", titleWall * 1e3);

  // The hunt takes the title's place at the next draw.
  const bool replay = !o.play.empty();
  setUpQuest(replay);
  RunningLoop();
  StateAction* hunt = new (std::nothrow) StateAction();
  if (hunt == nullptr) return 1;
  static_cast<IStateBase*>(current())->setNextState(hunt->initialize());
  RunningDraw();

  const double loadCpu = cpuSeconds();
  int loadFrames = 0;
  while (current() != hunt || hunt->m_bLoading) {
    frame();
    mceTest_resetRecord();
    if (++loadFrames > 200) {
      std::fprintf(stderr, "hunt_driver: the hunt did not load\n");
      return 1;
    }
  }
  std::printf("hunt.mode=%s\n", replay ? "replay" : "live");
  std::printf("hunt.load_frames=%d\n", loadFrames);
  std::printf("hunt.load_cpu_ms=%.3f\n", (cpuSeconds() - loadCpu) * 1e3);
  std::printf("hunt.seed=%d\n", hunt->m_iRandomSeed);

  // The running frames, to the hunt's outcome (or the frame cap).
  ScriptedPlayer player(kWidth, kHeight);
  if (counting) CALLGRIND_START_INSTRUMENTATION;
  size_t heapPeak = heapInUse();
  const double huntCpu = cpuSeconds();
  const double huntWall = wallSeconds();
  int frames = 0;
  const char* end = nullptr;
  FILE* trace = o.trace.empty() ? nullptr : std::fopen(o.trace.c_str(), "w");
  while (frames < o.frames && current() == hunt && (end = outcome(hunt)) == nullptr) {
    player.feed(frames, hunt, !replay);
    if (counting) CALLGRIND_ZERO_STATS;
    frame();
    mceTest_resetRecord();
    if (counting) CALLGRIND_DUMP_STATS;
    if (trace != nullptr) std::fprintf(trace, "%d %s\n", frames, endState(hunt).c_str());
    const size_t heap = heapInUse();
    if (heap > heapPeak) heapPeak = heap;
    ++frames;
  }
  const double cpu = cpuSeconds() - huntCpu;
  if (trace != nullptr) std::fclose(trace);
  const double wall = wallSeconds() - huntWall;
  if (counting) CALLGRIND_STOP_INSTRUMENTATION;
  if (current() != hunt) {
    std::printf("hunt.end=left\n");
    return 1;
  }
  std::printf("hunt.frames=%d\n", frames);
  std::printf("hunt.end=%s\n", end != nullptr ? end : "frame-cap");
  std::printf("hunt.cpu_s=%.6f\n", cpu);
  std::printf("hunt.wall_s=%.6f\n", wall);
  std::printf("hunt.state=%s\n", endState(hunt).c_str());
  std::printf("memory.max_rss_kb=%ld\n", maxRssKilobytes());
  std::printf("memory.heap_peak_bytes=%zu\n", heapPeak);

  if (!replay) {
    // The records as the clear keeps them, then out of the save folder.
    Player* own = hunt->m_players[hunt->m_iPlayerID];
    if (own == nullptr || own->getWeapon() == nullptr) return 1;
    own->getWeapon()->saveReplayData(hunt->m_iRandomSeed);
    if (!copyFile(saves + "Replay.bbf", o.record)) {
      std::fprintf(stderr, "hunt_driver: cannot write %s\n", o.record.c_str());
      return 1;
    }
  }
  // The stop leaves the state current at that moment (the hunt) undeleted,
  // as on the device, where the process ends with it.
  Stop();
  setResourceFolderQuery(nullptr);
  std::error_code error;
  fs::remove_all(root, error);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!parse(argc, argv, &o)) {
    usage();
    return 2;
  }
  return run(o);
}
