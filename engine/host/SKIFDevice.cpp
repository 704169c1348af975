/*
 * Asks the host activity for clock, device and resource data, each request through a temporary
 * HostCall that lasts for one statement. The signature string has to agree with the arguments
 * passed and with the call method chosen, such as J with callLong.
 */
#include <cstdlib>
#include <cstring>

#include "engine/host/HostCall.h"
#include "engine/host/SKIF.h"

int64_t SKIF::getCurrentTimeMillis() { return HostCall("getCurrentTimeMillis", "()J").callLong(0); }

char* SKIF::getVersionName() {
  return HostCall("getVersionName", "()Ljava/lang/String;").callText();
}

// The comparison is exact and case-sensitive: "JP" gives 0, while "jp", "EN" or a null result
// gives 1. The text is only read here; it then passes to the caller, who must free it.
char* SKIF::getTerminalLanguage() {
  char* code = HostCall("getTerminalLanguage", "()Ljava/lang/String;").callText();
  m_languageID = (code != nullptr && std::strcmp(code, "JP") == 0) ? 0 : 1;
  return code;
}

char* SKIF::GetResourcePath() {
  return HostCall("GetResourcePath", "()Ljava/lang/String;").callText();
}

void SKIF::memCheck(int step) { HostCall("memCheck", "(I)V").callVoid(jint(step)); }

void SKIF::controlFPS(bool on) {
  HostCall("controlFPS", "(Z)V").callVoid(jboolean(on ? JNI_TRUE : JNI_FALSE));
}

// The host method takes an int, so a constant 0 is passed to match (I)V.
void SKIF::ExitApp() { HostCall("ExitActivity", "(I)V").callVoid(jint(0)); }

int SKIF::getFPS() { return HostCall("getFPS", "()I").callInt(0); }

void SKIF::Vibration(int value) { HostCall("Vibration", "(I)V").callVoid(jint(value)); }

void SKIF::ChangeStereoMode(int mode) { HostCall("changeStereoMode", "(I)V").callVoid(jint(mode)); }

char* SKIF::getModelName() { return HostCall("getModelName", "()Ljava/lang/String;").callText(); }

int SKIF::getVersionCode() { return HostCall("getVersionCode", "()I").callInt(0); }

void SKIF::controlOrientationFix(bool on) {
  HostCall("controlOrientationFix", "(Z)V").callVoid(jboolean(on ? JNI_TRUE : JNI_FALSE));
}
