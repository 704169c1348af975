// The sound service and the hunt's cue layer driven from inside a frame, so
// that what reaches the host can be checked in the host's record.
#include <cstdlib>
#include <string>

#include "engine/sound/ISoundManager.h"
#include "engine/sound/SKSoundManager.h"
#include "tests/jvm/native/Probe.h"
#include "tests/jvm/native/TestApplication.h"

namespace {

using probe::event;

ISoundManager* service() {
  return TestApplication::instance != nullptr ? TestApplication::instance->getSoundManager()
                                              : nullptr;
}

void plays(ISoundManager* sound) {
  event("playBGM=" + std::to_string(sound->playBGM(3, true)));
  event("playSE=" + std::to_string(sound->playSE(30, 100, true)));
  event("pushBGM=" + std::to_string(sound->pushBGM(4, false)));
  event("now=" + std::to_string(sound->getNowBgmIndex()));
}

void cues(ISoundManager* sound) {
  SKSoundManager cues;
  cues.play(28, true, 0);  // no sound manager yet: nothing happens
  cues.setManager(sound);
  cues.play(28, true, 0);
  cues.play(29, false, 200);
  cues.push(29, true);
  cues.push(5, false);
  Vector3D position = {1000.0f, 0.0f, 0.0f};
  Vector3D listener = {0.0f, 0.0f, 0.0f};
  cues.playSE(5, 10, &position, &listener);
  cues.readSound(28, "iphone_sk_b05");
  cues.readSoundAif(30, "iphone_sk_s003");
  cues.stopBGM();
  cues.pause();
  cues.resume();
  cues.release(40);
}

// Effects around a listener at (100, 50, 100); the Java side checks the gain.
void positioned(ISoundManager* sound) {
  Vector3D listener = {100.0f, 50.0f, 100.0f};
  SKSoundManager cues;
  cues.setManager(sound);
  Vector3D above = {100.0f, 550.0f, 100.0f};  // height only: full volume
  cues.playSE(35, 1, &above, &listener);
  Vector3D near = {280.0f, 0.0f, 100.0f};  // 180 units: the reference distance
  cues.playSE(35, 2, &near, &listener);
  Vector3D far = {640.0f, 0.0f, 820.0f};  // 900 units (540, 720): a sixth
  cues.playSE(35, 3, &far, &listener);
  Vector3D beyond = {100.0f, 0.0f, 5100.0f};  // past the maximum distance: still a sixth
  cues.playSE(35, 4, &beyond, &listener);
  sound->setAlDistanceModel(0);  // no model: gain 1 everywhere
  cues.playSE(35, 5, &beyond, &listener);
  sound->setAlDistanceModel(0xD002);
}

void reads(ISoundManager* sound) {
  sound->readSound(3, String("bgm_menu"), ISoundData::eFileTypeAac, nullptr, 2);
  sound->readSound(4, String("bgm_loop"), ISoundData::eFileTypeAac, nullptr, 10, 20, 6);
  sound->readSound(5, String(), ISoundData::eFileTypeWave, nullptr, 0);
  sound->release(3, 1);
}

}  // namespace

namespace probe {

bool runSoundAction(const std::string& action) {
  ISoundManager* sound = service();
  if (sound == nullptr) {
    event("no sound manager");
    return true;
  }
  if (action == "plays") {
    plays(sound);
  } else if (action.rfind("volume=", 0) == 0) {
    sound->setMasterVolume(std::strtof(action.c_str() + 7, nullptr));
    event("master=" + std::to_string(sound->getMasterVolume()));
  } else if (action == "cues") {
    cues(sound);
  } else if (action == "positioned") {
    positioned(sound);
  } else if (action == "reads") {
    reads(sound);
  } else if (action == "loop-calls") {
    sound->stopBGM();
    sound->pause();
    sound->resume();
    sound->onSuspend();
    sound->onResume();
  } else {
    return false;
  }
  return true;
}

}  // namespace probe
