#pragma once

// A host for the widgets' tests without a JVM: a JNI environment of our own
// whose host object answers the calls the widgets make of the host's text
// view (and the start-up's language and resource-folder questions, and the
// clock, which a test sets), so that the texts handed to the host can be
// checked frame by frame on every target, 32-bit ARM included. It records each call as the desktop
// host does and measures texts by the desktop host's rule: half the font size for each character
// below U+1100, the full size above. Any other host method is missing, so its call answers its
// default.
//
// The JVM tests drive the same widgets through the real desktop host.

#include <jni.h>

#include <cstdarg>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/host/HostContext.h"

namespace uitest {

// One text handed to the host's text view.
struct HostText {
  std::string text;
  int size, x, y, red, green, blue, alpha;
  bool flag;
  int horizontal, vertical;
};

class FakeTextHost {
 public:
  FakeTextHost() {
    table_ = JNINativeInterface_{};
    table_.GetObjectClass = &getObjectClass;
    table_.GetMethodID = &getMethodID;
    table_.DeleteLocalRef = &deleteLocalRef;
    table_.ExceptionCheck = &exceptionCheck;
    table_.ExceptionClear = &exceptionClear;
    table_.NewStringUTF = &newStringUTF;
    table_.GetStringUTFChars = &getStringUTFChars;
    table_.ReleaseStringUTFChars = &releaseStringUTFChars;
    table_.CallVoidMethodV = &callVoidMethodV;
    table_.CallIntMethodV = &callIntMethodV;
    table_.CallObjectMethodV = &callObjectMethodV;
    table_.CallLongMethodV = &callLongMethodV;
    env_.functions = &table_;
    current() = this;
    previousEnv_ = mEnv;
    previousObj_ = mObj;
    mEnv = &env_;
    mObj = reinterpret_cast<jobject>(&hostObject_);
  }
  ~FakeTextHost() {
    mEnv = previousEnv_;
    mObj = previousObj_;
    current() = nullptr;
  }
  FakeTextHost(const FakeTextHost&) = delete;
  FakeTextHost& operator=(const FakeTextHost&) = delete;

  // What the host answers.
  std::string resourcePath = "./";
  std::string terminalLanguage = "EN";
  int64_t clockMillis = 0;  // getCurrentTimeMillis

  // The texts set since the last reset of the text view, and every call
  // by name since clear().
  std::vector<HostText> texts;
  std::vector<std::string> calls;
  // The widths asked for, as "text@size".
  std::vector<std::string> measured;

  // The text editor: what isStringOnEditor answers, one answer a call from
  // the front (0, still open, once they are used up); the texts that
  // changeStringOnEditor and getStringOnEditor hand back; and every editor
  // call as "visibleEditor(1, TEXT, 8)", "isStringOnEditor=1",
  // "changeStringOnEditor=TEXT", "getStringOnEditor=TEXT".
  std::deque<int> editorStates;
  std::string editorTyping;
  std::string editorFinal;
  std::vector<std::string> editorCalls;

  void clear() {
    texts.clear();
    calls.clear();
    measured.clear();
    editorCalls.clear();
  }

  static int desktopWidth(const std::string& utf8, int size) {
    int width = 0;
    for (size_t i = 0; i < utf8.size();) {
      const unsigned char lead = static_cast<unsigned char>(utf8[i]);
      uint32_t code = lead;
      size_t length = 1;
      if (lead >= 0xF0) {
        code = lead & 0x07u;
        length = 4;
      } else if (lead >= 0xE0) {
        code = lead & 0x0Fu;
        length = 3;
      } else if (lead >= 0xC0) {
        code = lead & 0x1Fu;
        length = 2;
      }
      for (size_t k = 1; k < length && i + k < utf8.size(); ++k) {
        code = code << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
      }
      width += code < 0x1100 ? size / 2 : size;
      i += length;
    }
    return width;
  }

 private:
  enum Method {
    RESET,
    UPDATE,
    SET_STRING,
    WIDTH,
    RESOURCE_PATH,
    LANGUAGE,
    CLOCK,
    EDITOR_SHOW,
    EDITOR_STATE,
    EDITOR_TYPING,
    EDITOR_FINAL
  };
  struct MethodEntry {
    const char* name;
    const char* signature;
    Method method;
  };

  static FakeTextHost*& current() {
    static FakeTextHost* host = nullptr;
    return host;
  }
  static const MethodEntry* methods() {
    static const MethodEntry kMethods[] = {
        {"resetString2DView", "()V", RESET},
        {"update2DView", "()V", UPDATE},
        {"setString2DView", "(Ljava/lang/String;IIIIIIIZII)V", SET_STRING},
        {"getStingWidth", "(Ljava/lang/String;I)I", WIDTH},
        {"GetResourcePath", "()Ljava/lang/String;", RESOURCE_PATH},
        {"getTerminalLanguage", "()Ljava/lang/String;", LANGUAGE},
        {"visibleEditor", "(ZLjava/lang/String;I)I", EDITOR_SHOW},
        {"isStringOnEditor", "()I", EDITOR_STATE},
        {"changeStringOnEditor", "()Ljava/lang/String;", EDITOR_TYPING},
        {"getStringOnEditor", "()Ljava/lang/String;", EDITOR_FINAL},
        {"getCurrentTimeMillis", "()J", CLOCK},
        {nullptr, nullptr, RESET},
    };
    return kMethods;
  }

  static jclass JNICALL getObjectClass(JNIEnv*, jobject) {
    static int hostClass;
    return reinterpret_cast<jclass>(&hostClass);
  }
  static jmethodID JNICALL getMethodID(JNIEnv*, jclass, const char* name, const char* signature) {
    for (const MethodEntry* m = methods(); m->name != nullptr; ++m) {
      if (std::string(m->name) == name && std::string(m->signature) == signature) {
        return reinterpret_cast<jmethodID>(const_cast<MethodEntry*>(m));
      }
    }
    return nullptr;
  }
  static void JNICALL deleteLocalRef(JNIEnv*, jobject) {}
  static jboolean JNICALL exceptionCheck(JNIEnv*) { return JNI_FALSE; }
  static void JNICALL exceptionClear(JNIEnv*) {}
  static jstring JNICALL newStringUTF(JNIEnv*, const char* utf) {
    current()->strings_.emplace_back(utf);
    return reinterpret_cast<jstring>(&current()->strings_.back());
  }
  static const char* JNICALL getStringUTFChars(JNIEnv*, jstring text, jboolean*) {
    return reinterpret_cast<std::string*>(text)->c_str();
  }
  static void JNICALL releaseStringUTFChars(JNIEnv*, jstring, const char*) {}
  static std::string textOf(jstring text) {
    return text != nullptr ? *reinterpret_cast<std::string*>(text) : std::string();
  }

  static void JNICALL callVoidMethodV(JNIEnv*, jobject, jmethodID id, va_list args) {
    FakeTextHost* host = current();
    const MethodEntry* m = reinterpret_cast<const MethodEntry*>(id);
    host->calls.push_back(m->name);
    if (m->method == RESET) {
      host->texts.clear();
    } else if (m->method == SET_STRING) {
      HostText t;
      t.text = textOf(va_arg(args, jstring));
      t.size = va_arg(args, jint);
      t.x = va_arg(args, jint);
      t.y = va_arg(args, jint);
      t.red = va_arg(args, jint);
      t.green = va_arg(args, jint);
      t.blue = va_arg(args, jint);
      t.alpha = va_arg(args, jint);
      t.flag = va_arg(args, int) != 0;  // a jboolean travels promoted to int
      t.horizontal = va_arg(args, jint);
      t.vertical = va_arg(args, jint);
      host->texts.push_back(t);
    }
  }
  static jint JNICALL callIntMethodV(JNIEnv*, jobject, jmethodID id, va_list args) {
    FakeTextHost* host = current();
    const MethodEntry* m = reinterpret_cast<const MethodEntry*>(id);
    host->calls.push_back(m->name);
    if (m->method == EDITOR_SHOW) {
      const int show = va_arg(args, int);  // a jboolean travels promoted to int
      const std::string text = textOf(va_arg(args, jstring));
      const int limit = va_arg(args, jint);
      host->editorCalls.push_back("visibleEditor(" + std::to_string(show) + ", " + text + ", " +
                                  std::to_string(limit) + ")");
      return 0;
    }
    if (m->method == EDITOR_STATE) {
      int state = 0;
      if (!host->editorStates.empty()) {
        state = host->editorStates.front();
        host->editorStates.pop_front();
      }
      host->editorCalls.push_back("isStringOnEditor=" + std::to_string(state));
      return state;
    }
    if (m->method != WIDTH) return 0;
    const std::string text = textOf(va_arg(args, jstring));
    const int size = va_arg(args, jint);
    host->measured.push_back(text + "@" + std::to_string(size));
    return desktopWidth(text, size);
  }
  static jlong JNICALL callLongMethodV(JNIEnv*, jobject, jmethodID id, va_list) {
    FakeTextHost* host = current();
    const MethodEntry* m = reinterpret_cast<const MethodEntry*>(id);
    host->calls.push_back(m->name);
    return m->method == CLOCK ? static_cast<jlong>(host->clockMillis) : 0;
  }
  static jobject JNICALL callObjectMethodV(JNIEnv* env, jobject, jmethodID id, va_list) {
    FakeTextHost* host = current();
    const MethodEntry* m = reinterpret_cast<const MethodEntry*>(id);
    host->calls.push_back(m->name);
    if (m->method == RESOURCE_PATH) return newStringUTF(env, host->resourcePath.c_str());
    if (m->method == LANGUAGE) return newStringUTF(env, host->terminalLanguage.c_str());
    if (m->method == EDITOR_TYPING || m->method == EDITOR_FINAL) {
      const std::string& text = m->method == EDITOR_TYPING ? host->editorTyping : host->editorFinal;
      host->editorCalls.push_back(std::string(m->name) + "=" + text);
      return newStringUTF(env, text.c_str());
    }
    return nullptr;
  }

  JNINativeInterface_ table_;
  JNIEnv env_;
  int hostObject_ = 0;
  std::deque<std::string> strings_;
  JNIEnv* previousEnv_ = nullptr;
  jobject previousObj_ = nullptr;
};

}  // namespace uitest
