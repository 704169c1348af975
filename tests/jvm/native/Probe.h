#pragma once

#include <jni.h>

#include <istream>
#include <string>

class IStateBase;

// The test application's side of the JVM tests: what the application and its
// states did (events that the Java side takes and asserts on), and the
// actions that the Java side asks the next running state to take inside its
// frame, as the game's own code would.
namespace probe {

void event(const std::string& text);
// Every event since the last take, one a line.
std::string takeEvents();

// Bytes as events write them: "[0a ff ...]", two lowercase hex digits a
// byte, one space between bytes.
std::string hex(const void* data, int size);

void queueAction(const std::string& action);
// The queued actions, oldest first; the queue is emptied.
bool hasActions();
std::string nextAction();

// The folder the host names for the resources ("" when it names none).
std::string resourceFolder();

// The answer of an exercise library's action native: the Java text handed
// to act, act's result back as a Java text (none when the text cannot be read).
jstring answer(JNIEnv* env, jstring action, std::string (*act)(const std::string&));

// The SKIF exercises: each call of a group made with fixed arguments, every
// result reported as an event. False for an unknown group.
bool runSkifGroup(const std::string& group);

// The sound exercises through the test application's sound manager.
bool runSoundAction(const std::string& action);

// The ad-hoc transport exercises (tests/jvm/net). False for an unknown action.
bool runNetAction(const std::string& action);

// The menu screens (tests/jvm/menus): the screen an action names, made and
// initialised for the running state to hand over to; none for an unknown one.
IStateBase* makeMenuScreen(const std::string& name);

// The frame actions the widget and HUD exercises share: "raster 0|1" turns
// the stand-in's rasterising on or off, "png PATH" writes the last frame.
// False (result untouched) for another verb.
bool runFrameAction(const std::string& verb, std::istream& words, std::string* result);

}  // namespace probe
