#pragma once

// The social network's side of the test host, laid over the text host of the
// menu tests (tests/ui/FakeTextHost.h) for as long as the object lives: the
// host's getSubString (characters, as the desktop host cuts them), its
// sign-in, post and follow calls, and their states, which a test sets
// between frames as the desktop host's fields are scripted. Every other
// host method goes on to the text host underneath.
//
// Each social call is recorded as "tweet(TEXT)", "isTwitterLogin=2" and so
// on; the sign-in's password is recorded masked, as the desktop host records
// it, and kept apart in lastLoginPassword.

#include <jni.h>

#include <cstdarg>
#include <string>
#include <vector>

#include "engine/host/HostContext.h"

namespace socialtest {

class SocialHost {
 public:
  SocialHost() {
    below_ = mEnv;
    table_ = *mEnv->functions;
    table_.GetMethodID = &getMethodID;
    table_.CallIntMethodV = &callIntMethodV;
    table_.CallObjectMethodV = &callObjectMethodV;
    env_.functions = &table_;
    current() = this;
    mEnv = &env_;
  }
  ~SocialHost() {
    if (mEnv == &env_) mEnv = below_;
    current() = nullptr;
  }
  SocialHost(const SocialHost&) = delete;
  SocialHost& operator=(const SocialHost&) = delete;

  // What the host answers, until a test changes it.
  int loginState = 0;   // 1 busy, 2 signed in, anything else not signed in
  int tweetState = 0;   // 1 busy, 2 done, anything else failed
  int followState = 0;  // 1 busy, 2 done, anything else failed

  // Every social call and getSubString, in order; the last sign-in's
  // password, kept in memory only.
  std::vector<std::string> calls;
  std::string lastLoginPassword;

  // The calls of one name ("tweet", "getSubString") as recorded.
  std::vector<std::string> callsOf(const std::string& name) const {
    std::vector<std::string> out;
    for (const std::string& call : calls) {
      if (call.compare(0, name.size(), name) == 0 &&
          (call.size() == name.size() || call[name.size()] == '(' || call[name.size()] == '=')) {
        out.push_back(call);
      }
    }
    return out;
  }

 private:
  enum Method { SUB_STRING, LOGIN, LOGIN_STATE, TWEET, TWEET_STATE, FOLLOW, FOLLOW_STATE };
  struct MethodEntry {
    const char* name;
    const char* signature;
    Method method;
  };

  static SocialHost*& current() {
    static SocialHost* host = nullptr;
    return host;
  }
  static const MethodEntry* methods() {
    static const MethodEntry kMethods[] = {
        {"getSubString", "(Ljava/lang/String;II)Ljava/lang/String;", SUB_STRING},
        {"twitterLogin", "(Ljava/lang/String;Ljava/lang/String;)I", LOGIN},
        {"isTwitterLogin", "()I", LOGIN_STATE},
        {"tweet", "(Ljava/lang/String;)I", TWEET},
        {"getTweetState", "()I", TWEET_STATE},
        {"follow", "(Ljava/lang/String;)I", FOLLOW},
        {"getFollowState", "()I", FOLLOW_STATE},
        {nullptr, nullptr, SUB_STRING},
    };
    return kMethods;
  }
  static const MethodEntry* entryOf(jmethodID id) {
    for (const MethodEntry* m = methods(); m->name != nullptr; ++m) {
      if (reinterpret_cast<jmethodID>(const_cast<MethodEntry*>(m)) == id) return m;
    }
    return nullptr;
  }

  static jmethodID JNICALL getMethodID(JNIEnv* env, jclass type, const char* name,
                                       const char* signature) {
    for (const MethodEntry* m = methods(); m->name != nullptr; ++m) {
      if (std::string(m->name) == name && std::string(m->signature) == signature) {
        return reinterpret_cast<jmethodID>(const_cast<MethodEntry*>(m));
      }
    }
    return current()->below_->functions->GetMethodID(env, type, name, signature);
  }

  std::string textOf(jstring text) const {
    if (text == nullptr) return "null";
    const char* chars = below_->functions->GetStringUTFChars(below_, text, nullptr);
    std::string out = chars != nullptr ? chars : "";
    below_->functions->ReleaseStringUTFChars(below_, text, chars);
    return out;
  }

  static jint JNICALL callIntMethodV(JNIEnv* env, jobject host, jmethodID id, va_list args) {
    SocialHost* self = current();
    const MethodEntry* m = entryOf(id);
    if (m == nullptr) return self->below_->functions->CallIntMethodV(env, host, id, args);
    switch (m->method) {
      case LOGIN: {
        const std::string account = self->textOf(va_arg(args, jstring));
        jstring password = va_arg(args, jstring);
        self->lastLoginPassword = self->textOf(password);
        self->calls.push_back("twitterLogin(" + account + ", " +
                              (password == nullptr ? "null" : "***") + ")");
        return 0;
      }
      case TWEET:
        self->calls.push_back("tweet(" + self->textOf(va_arg(args, jstring)) + ")");
        return 0;
      case FOLLOW:
        self->calls.push_back("follow(" + self->textOf(va_arg(args, jstring)) + ")");
        return 0;
      case LOGIN_STATE:
        return self->answer("isTwitterLogin", self->loginState);
      case TWEET_STATE:
        return self->answer("getTweetState", self->tweetState);
      case FOLLOW_STATE:
        return self->answer("getFollowState", self->followState);
      default:
        return 0;
    }
  }
  int answer(const char* name, int state) {
    calls.push_back(std::string(name) + "=" + std::to_string(state));
    return state;
  }

  // The characters (not bytes) from begin up to end, both held inside the text.
  static std::string characters(const std::string& utf8, int begin, int end) {
    std::vector<size_t> starts;
    for (size_t i = 0; i < utf8.size(); ++i) {
      if ((static_cast<unsigned char>(utf8[i]) & 0xC0u) != 0x80u) starts.push_back(i);
    }
    const int count = static_cast<int>(starts.size());
    const int from = begin < 0 ? 0 : (begin > count ? count : begin);
    int to = end > count ? count : end;
    if (to < from) to = from;
    const size_t first = from < count ? starts[from] : utf8.size();
    const size_t last = to < count ? starts[to] : utf8.size();
    return utf8.substr(first, last - first);
  }

  static jobject JNICALL callObjectMethodV(JNIEnv* env, jobject host, jmethodID id, va_list args) {
    SocialHost* self = current();
    const MethodEntry* m = entryOf(id);
    if (m == nullptr) return self->below_->functions->CallObjectMethodV(env, host, id, args);
    const std::string text = self->textOf(va_arg(args, jstring));
    const int begin = va_arg(args, jint);
    const int end = va_arg(args, jint);
    const std::string part = characters(text, begin, end);
    self->calls.push_back("getSubString(" + text + ", " + std::to_string(begin) + ", " +
                          std::to_string(end) + ")=" + part);
    return self->below_->functions->NewStringUTF(self->below_, part.c_str());
  }

  JNIEnv* below_ = nullptr;
  JNINativeInterface_ table_;
  JNIEnv env_;
};

}  // namespace socialtest
