#pragma once

#include <jni.h>

#include <cstdint>

// One call into the host activity, made the same way for every host method:
// the class of the host object and the method are looked up anew, text and
// byte arguments become host objects, the method is called, and every local
// reference made on the way is released when the call object goes.
//
// A call that cannot be made answers the caller's fallback instead: before
// StartEngine or after StopEngine (no host), when the host lacks the method
// (the lookup raises NoSuchMethodError), when an argument cannot be converted,
// or when the host method throws. A pending Java exception is always cleared
// here, because any further call through the environment with one pending
// would take the process down.
class HostCall {
 public:
  HostCall(const char* name, const char* signature);
  ~HostCall();

  HostCall(const HostCall&) = delete;
  HostCall& operator=(const HostCall&) = delete;

  // True while the call can still be made: a host is there, the method was
  // found and every argument converted so far could be made. After the call
  // itself: true when the host method returned normally.
  bool isReady() const { return m_method != nullptr; }

  JNIEnv* env() const { return m_env; }

  // A host string for a C text (null stays null); released with the call.
  jstring text(const char* utf);
  // A host byte array holding length bytes of data; released with the call.
  jbyteArray bytes(const unsigned char* data, jsize length);

  // The call itself, by result type. Each answers `fallback` when the call
  // cannot be made or the host method throws.
  template <typename... Args>
  void callVoid(Args... args) {
    if (!isReady()) return;
    m_env->CallVoidMethod(m_host, m_method, args...);
    hostFailed();
  }
  template <typename... Args>
  int32_t callInt(int32_t fallback, Args... args) {
    if (!isReady()) return fallback;
    jint result = m_env->CallIntMethod(m_host, m_method, args...);
    return hostFailed() ? fallback : result;
  }
  template <typename... Args>
  int64_t callLong(int64_t fallback, Args... args) {
    if (!isReady()) return fallback;
    jlong result = m_env->CallLongMethod(m_host, m_method, args...);
    return hostFailed() ? fallback : result;
  }
  // A boolean host result is turned into 1 or 0.
  template <typename... Args>
  int callBoolean(int fallback, Args... args) {
    if (!isReady()) return fallback;
    jboolean result = m_env->CallBooleanMethod(m_host, m_method, args...);
    return hostFailed() ? fallback : (result ? 1 : 0);
  }
  // An object result, released with the call; none when there is none.
  template <typename... Args>
  jobject callObject(Args... args) {
    if (!isReady()) return nullptr;
    jobject result = m_env->CallObjectMethod(m_host, m_method, args...);
    if (hostFailed()) return nullptr;
    keep(result);
    return result;
  }
  // A text result as a heap copy (strdup) that the caller releases with
  // free(); none when the host returned none.
  template <typename... Args>
  char* callText(Args... args) {
    return copyText(static_cast<jstring>(callObject(args...)));
  }

  // A heap copy of a host string (none for none); the string itself stays
  // the caller's. Needs only a live environment.
  static char* copyText(JNIEnv* env, jstring text);

 private:
  char* copyText(jstring text) { return copyText(m_env, text); }
  // Clears a pending exception; true when there was one.
  bool clearFailure();
  // After the host method: clears a pending exception and marks the call
  // failed; true when there was one.
  bool hostFailed();
  // Remembers a local reference to release with the call.
  void keep(jobject local);
  void fail();

  static constexpr int kMaxLocals = 8;

  JNIEnv* m_env = nullptr;
  jobject m_host = nullptr;
  jclass m_class = nullptr;
  jmethodID m_method = nullptr;
  jobject m_locals[kMaxLocals] = {};
  int m_localCount = 0;
};
