// The frame scripts driven from the JVM through the desktop host: a script
// table written into the folder the host reports (scrambled, with the
// fixture tool), read through the application's real ResourceFileSystem, and
// a script whose command rows play sounds through the hunt's cue layer over
// the test application's sound service, so that what reaches the host shows
// in the host's record. The natives run on the engine thread between the
// host's entry calls, as UiExercises do, so every host call goes through the
// environment that StartEngine kept.
//
// Actions (ScriptProbe.action), words separated by spaces:
//   setup FOLDER/   writes skarnh/script/sound.dat under the folder
//   volume V        the sound service's master volume
//   sound           runs the sound script (below) for five frames
#include <jni.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/graphics/Vector3D.h"
#include "engine/sound/ISoundManager.h"
#include "engine/sound/SKSoundManager.h"
#include "hunt/SKCamera.h"
#include "hunt/Script.h"
#include "tests/jvm/hunt/native/ExerciseSound.h"
#include "tests/jvm/native/Probe.h"
#include "tests/support/TestFolders.h"
#include "tools/fixtures/DatTableFixture.h"

namespace {

// Script 1: plays sound id 5 at frame 0, id 6 at frame 1, id 5 again at 2,
// then mutes (the stamp command) and asks for id 5 once more at 3.
const char* const kSoundTable =
    "columns s4 s4 s4 s4 s4 s4\n"
    "1 9 5 0 0 0\n"
    "0 0 19 0 5 3\n"
    "1 0 19 0 6 4\n"
    "2 0 19 0 5 7\n"
    "3 0 32 1 0 0\n"
    "3 0 19 0 5 9\n";

class SoundScript : public Script {
 public:
  void motion() override {}
};

std::string setup(const std::string& folder) {
  std::vector<uint8_t> bytes;
  std::string error;
  if (!buildDatFile(kSoundTable, &bytes, &error)) return "setup failed: " + error;
  testsupport::makeFolders(folder + "skarnh/script");
  const std::string path = folder + "skarnh/script/sound.dat";
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return "setup cannot write " + path;
  const size_t written = std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
  return written == bytes.size() ? "setup 0" : "setup short write";
}

std::string sound() {
  ISoundManager* manager = exercises::soundService();
  if (manager == nullptr) return "no sound manager";
  SKSoundManager cues;
  cues.setManager(manager);
  SKCamera camera;
  *camera.m_eye = Vector3D{100, 50, 100};
  SoundScript script;
  script.m_soundManager = &cues;
  script.m_camera = &camera;
  script.getResourceData("skarnh/script/sound.dat");
  if (script.getScriptTable() == nullptr) return "no table";
  script.getSoundSlot(0)->id = 5;
  script.getSoundSlot(0)->cue = 60;
  script.getSoundSlot(1)->id = 6;
  script.getSoundSlot(1)->cue = 61;
  if (!script.setScript(1, false)) return "no script 1";
  // Where the figure stands in each frame.
  const Vector3D places[] = {{30, 7, 40}, {1000, 0, 1000}, {500, 0, 100}, {100, 0, 100}, {0, 0, 0}};
  for (const Vector3D& place : places) {
    *script.getWorkPosition() = place;
    script.script();
  }
  return "frames 5 refused " + std::to_string(script.getRefusedLookupCount()) + " muted " +
         std::to_string(script.isMute() ? 1 : 0);
}

std::string act(const std::string& action) {
  std::string verb, argument;
  exercises::split(action, &verb, &argument);
  if (verb == "setup") return setup(argument);
  if (verb == "volume") return exercises::setVolume(argument);
  if (verb == "sound") return sound();
  return "unknown action " + action;
}

}  // namespace

extern "C" JNIEXPORT jstring JNICALL Java_org_skengine_test_ScriptProbe_action(JNIEnv* env, jclass,
                                                                               jstring action) {
  return probe::answer(env, action, &act);
}
