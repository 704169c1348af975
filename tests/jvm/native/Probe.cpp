/*
 * Keeps two global queues between the Java tests and the application: events, taken all at once as
 * text, and actions, taken singly from the front. Neither has a lock, so calls on different
 * threads must not overlap. The remaining helpers turn bytes, the host's folder and JNI strings
 * into text.
 */
#include "tests/jvm/native/Probe.h"

#include <cstdlib>
#include <deque>
#include <vector>

#include "engine/files/ResourceFolder.h"

namespace probe {

namespace {
std::vector<std::string> g_events;
std::deque<std::string> g_actions;
}  // namespace

void event(const std::string& text) { g_events.push_back(text); }

std::string takeEvents() {
  std::string all;
  for (const std::string& line : g_events) {
    all += line;
    all += '\n';
  }
  g_events.clear();
  return all;
}

std::string hex(const void* data, int size) {
  static const char digits[] = "0123456789abcdef";
  const unsigned char* bytes = static_cast<const unsigned char*>(data);
  std::string text = "[";
  for (int i = 0; i < size; ++i) {
    if (i > 0) text += ' ';
    // The high four bits come first: byte 10 gives "0a".
    text += digits[bytes[i] >> 4];
    text += digits[bytes[i] & 15];
  }
  return text + "]";
}

void queueAction(const std::string& action) { g_actions.push_back(action); }

bool hasActions() { return !g_actions.empty(); }

// Call hasActions() first: front() on an empty deque is undefined.
std::string nextAction() {
  std::string action = g_actions.front();
  g_actions.pop_front();
  return action;
}

std::string resourceFolder() {
  char* folder = queryResourceFolder();
  const std::string path = folder != nullptr ? folder : "";
  std::free(folder);
  return path;
}

jstring answer(JNIEnv* env, jstring action, std::string (*act)(const std::string&)) {
  const char* chars = env->GetStringUTFChars(action, nullptr);
  if (chars == nullptr) return nullptr;
  const std::string result = act(chars);
  env->ReleaseStringUTFChars(action, chars);
  return env->NewStringUTF(result.c_str());
}

}  // namespace probe
