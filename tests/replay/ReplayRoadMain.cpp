// The replay's road (ReplayRoad.h) through the real game without a JVM: the
// engine's own start, loop, draw and touch entries driven by this program,
// the host's calls answering their defaults, the sample content's pack as
// the resource folder. Built on both lanes; tools/replay-across-lanes plays
// each lane's record on the other.
//
//   replay_road record PACK PRESET WORK OUT [DIGESTS]
//       the live leg on a copy of the save preset PRESET (with developer flag
//       4: computer hunters), then the playback leg from the replay list;
//       every frame of the playback must equal the live run's. Writes the
//       save folder the record left (OUT/saves/: the progress with its slot
//       record and "Replay.bbf0"), the digest of the frames (OUT/frames.digest),
//       the last frame's line (OUT/end) and the counts of what the hunt went
//       through (OUT/counts); with DIGESTS, the frames' digest also as
//       DIGESTS/replay-road for tools/compare-lanes.
//   replay_road play PACK SAVES WORK END
//       the playback leg on a copy of the save folder SAVES (another lane's
//       OUT/saves/): its last frame's line must be the one in the file END.
//
// SK_ROAD_TRACE set prints the screen of every loop and every 50th hunt
// frame's line (for tuning the scripted player).
//
// Exit status 0 when the check holds, 1 when it fails, 77 when the pack is
// missing (the 32-bit ARM lane reads the host lane's pack).
// Large-file calls (the 32-bit lane's stat() of a folder on a 64-bit file
// system).
#define _FILE_OFFSET_BITS 64

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/WallClock.h"
#include "engine/files/ResourceFileSystem.h"
#include "engine/files/ResourceFolder.h"
#include "engine/host/HostEntry.h"
#include "engine/input/TouchHandlers.h"
#include "tests/replay/HuntDigest.h"
#include "tests/replay/ReplayRoad.h"
#include "tests/replay/RoadSaves.h"
#include "tests/support/TestFolders.h"

namespace {

using replayroad::RoadPlayer;
using replayroad::Touch;

std::string g_pack;
char* answerPack() { return strdup(g_pack.c_str()); }

void give(const std::vector<Touch>& touches) {
  for (const Touch& t : touches) {
    if (t.kind == Touch::BEGAN) AndroidTouchesBeganHandler(t.x, t.y, t.id);
    if (t.kind == Touch::MOVED) AndroidTouchesMovedHandler(t.x, t.y, t.id);
    if (t.kind == Touch::ENDED) AndroidTouchesEndedHandler(t.x, t.y, t.id);
  }
}

// One leg from a fresh start of the engine on the save folder.
bool runLeg(RoadPlayer* player, const std::string& saves) {
  if (!ResourceFileSystem::setSaveFolder(saves.c_str())) {
    std::cerr << "replay_road: no save folder " << saves << "\n";
    return false;
  }
  Start(480, 320, false, 480, 320);
  for (int loop = 1; !player->done(); ++loop) {
    give(player->before(loop));
    RunningLoop();
    give(player->between(loop));
    RunningDraw();
    player->after(loop);
    if (std::getenv("SK_ROAD_TRACE") != nullptr)
      std::cerr << "loop " << loop << " screen " << replayroad::currentScreen() << "\n";
    if (std::getenv("SK_ROAD_TRACE") != nullptr && loop % 50 == 0 && !player->frames().empty())
      std::cerr << "line " << player->frames().back() << "\n";
  }
  Stop();  // the screen current at the stop is left (its sounds went with the stop)
  if (!player->failure().empty()) {
    std::cerr << "replay_road: " << player->failure() << "\n";
    return false;
  }
  return true;
}

bool writeText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

int record(const std::string& preset, const std::string& work, const std::string& out,
           const std::string& digests) {
  const std::string saves = work + "/saves/";
  testsupport::removeTree(work);
  testsupport::makeFolders(saves);
  if (!replayroad::prepareSaves(preset, saves)) return 1;

  RoadPlayer live(RoadPlayer::LIVE);
  if (!runLeg(&live, saves)) return 1;
  RoadPlayer playback(RoadPlayer::PLAYBACK);
  if (!runLeg(&playback, saves)) return 1;

  const std::vector<std::string>& recorded = live.frames();
  const std::vector<std::string>& played = playback.frames();
  std::cout << "replay_road: " << recorded.size() << " hunt frames live, " << played.size()
            << " played back\n";
  for (size_t k = 0; k < recorded.size() && k < played.size(); ++k) {
    if (recorded[k] != played[k]) {
      std::cerr << "replay_road: frame " << k << " differs\n live: " << recorded[k]
                << "\n back: " << played[k] << "\n";
      return 1;
    }
  }
  if (recorded.size() != played.size() || recorded.empty()) {
    std::cerr << "replay_road: the playback ran " << played.size() << " frames, the live run "
              << recorded.size() << "\n";
    return 1;
  }

  std::string lacking;
  if (!replayroad::coversEverything(live.counts(), &lacking)) {
    std::cerr << "replay_road: the recorded hunt lacks" << lacking << "\n";
    return 1;
  }
  testsupport::removeTree(out);
  testsupport::makeFolders(out + "/saves/");
  if (!replayroad::copySaves(saves, out + "/saves/")) return 1;
  std::ostringstream counts;
  counts << "frames " << recorded.size() << "\n" << replayroad::describe(live.counts());
  std::cout << counts.str();
  const bool written = writeText(out + "/frames.digest", replayroad::digestOf(recorded) + "\n") &&
                       writeText(out + "/end", recorded.back() + "\n") &&
                       writeText(out + "/counts", counts.str());
  if (!digests.empty()) {
    testsupport::makeFolders(digests + "/");
    if (!writeText(digests + "/replay-road", replayroad::digestOf(recorded) + "\n")) return 1;
  }
  return written ? 0 : 1;
}

int play(const std::string& from, const std::string& work, const std::string& endFile) {
  const std::string saves = work + "/saves/";
  testsupport::removeTree(work);
  testsupport::makeFolders(saves);
  if (!replayroad::copySaves(from, saves)) return 1;
  const std::string expected = readText(endFile);
  if (expected.empty()) {
    std::cerr << "replay_road: no end state in " << endFile << "\n";
    return 1;
  }
  RoadPlayer playback(RoadPlayer::PLAYBACK);
  if (!runLeg(&playback, saves)) return 1;
  if (playback.frames().empty() || playback.frames().back() + "\n" != expected) {
    std::cerr << "replay_road: the playback ends in\n "
              << (playback.frames().empty() ? "(no frame)" : playback.frames().back())
              << "\nnot in\n " << expected;
    return 1;
  }
  std::cout << "replay_road: " << playback.frames().size()
            << " frames played back to the recorded end\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 6 || argc > 7 ||
      (std::strcmp(argv[1], "record") != 0 && std::strcmp(argv[1], "play") != 0)) {
    std::cerr
        << "usage: replay_road record PACK PRESET WORK OUT [DIGESTS] | play PACK SAVES WORK END\n";
    return 2;
  }
  g_pack = argv[2];
  if (g_pack.empty() || g_pack.back() != '/') g_pack += '/';
  struct stat info;
  if (stat(g_pack.c_str(), &info) != 0) {
    std::cout << "replay_road: no pack at " << g_pack << "\n";
    return 77;
  }
  setResourceFolderQuery(&answerPack);
  WallClock::pin(replayroad::kRoadClock);
  if (std::strcmp(argv[1], "record") == 0)
    return record(argv[3], argv[4], argv[5], argc > 6 ? argv[6] : "");
  return play(argv[3], argv[4], argv[5]);
}
