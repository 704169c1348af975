/*
 * Forwards sound requests to the host, which does the loading and playing; only readSound needs a
 * named HostCall, to turn the file name into a Java string first.
 */
#include "engine/host/HostCall.h"
#include "engine/host/SKIF.h"

void SKIF::readSound(int index, const char* name, int option) {
  HostCall call("readSound", "(ILjava/lang/String;I)V");
  jstring hostName = call.text(name);
  call.callVoid(jint(index), hostName, jint(option));
}

// The host method is found by this string, so it must stay "unloadSound" even if the C++ name
// changes.
void SKIF::releaseSound(int index, int option) {
  HostCall("unloadSound", "(II)V").callVoid(jint(index), jint(option));
}

void SKIF::setMasterVolume(float volume) {
  HostCall("setMasterVolume", "(F)V").callVoid(jfloat(volume));
}

void SKIF::StopJSoundBGM() { HostCall("StopBGM", "()V").callVoid(); }

int SKIF::PlayJSoundBGM(int index, float volume, int flag, int push) {
  return HostCall("SetBGM", "(IFII)I")
      .callInt(0, jint(index), jfloat(volume), jint(flag), jint(push));
}

void SKIF::PlayJSoundSE(int index, float volume, int value, int flag) {
  HostCall("SetSE", "(IFII)V").callVoid(jint(index), jfloat(volume), jint(value), jint(flag));
}

void SKIF::onSoundLoop() { HostCall("onSoundLoop", "()V").callVoid(); }

void SKIF::PauseSound() { HostCall("PauseSound", "()V").callVoid(); }

void SKIF::ResumeSound() { HostCall("ResumeSound", "()V").callVoid(); }
