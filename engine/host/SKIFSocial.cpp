/*
 * Passes login, message and follow requests to the host and returns its int answers. Where a text
 * is sent, the HostCall is a named object, because it must first build the Java string and then
 * make the call with it; requests without arguments use a temporary.
 */
#include "engine/host/HostCall.h"
#include "engine/host/SKIF.h"

int SKIF::twitterLogin(const char* account, const char* password) {
  HostCall call("twitterLogin", "(Ljava/lang/String;Ljava/lang/String;)I");
  jstring hostAccount = call.text(account);
  jstring hostPassword = call.text(password);
  return call.callInt(0, hostAccount, hostPassword);
}

int SKIF::isTwitterLogin() { return HostCall("isTwitterLogin", "()I").callInt(0); }

int SKIF::tweet(const char* text) {
  HostCall call("tweet", "(Ljava/lang/String;)I");
  jstring hostText = call.text(text);
  return call.callInt(0, hostText);
}

int SKIF::follow(const char* account) {
  HostCall call("follow", "(Ljava/lang/String;)I");
  jstring hostAccount = call.text(account);
  return call.callInt(0, hostAccount);
}

// A 0 may be the host's own answer or the default of a call that failed; the caller cannot tell
// them apart.
int SKIF::getTweetState() { return HostCall("getTweetState", "()I").callInt(0); }

int SKIF::getFollowState() { return HostCall("getFollowState", "()I").callInt(0); }

int SKIF::isFollow(const char* account) {
  HostCall call("isFollow", "(Ljava/lang/String;)I");
  jstring hostAccount = call.text(account);
  return call.callInt(0, hostAccount);
}

int SKIF::getIsFollowState() { return HostCall("getIsFollowState", "()I").callInt(0); }
