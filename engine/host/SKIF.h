#pragma once

#include <cstdint>

// One item popped from a Bluetooth queue of the host. The record does not own
// its copies: whoever pops releases the address and the data with free().
struct btPopData {
  char* address;        // the peer's address (heap copy, NUL-terminated)
  int32_t state;        // the peer state of a state-change item (btPopState only)
  unsigned char* data;  // the payload of a received packet (btPopPacket only)
  int32_t size;         // the payload length in bytes (btPopPacket only)
};

// Every call from the engine into the host activity, as static functions, and
// the two process-wide settings that start-up takes from the host.
//
// Each host call looks up the host method by name and JNI signature at every
// call and is made through the environment kept by StartEngine, so it must
// run on the engine thread inside an entry call. Text results are heap copies
// that the caller releases with free(); none (a null pointer) when the host
// returned none. A call that cannot reach its host method (no host, a method
// missing from the host, a host method that throws) answers its default:
// nothing, 0, false or no text.
class SKIF {
 public:
  // The language number: 0 JP, 1 EN, 2 SP, 3 FR, 4 KN, 5 HN. Set from the
  // host's language by getTerminalLanguage, then by the options.
  static int32_t m_languageID;
  // 1 when the host reported a display at least 960 wide or 640 high at start
  // (2D layout and touch rectangles doubled), else 0.
  static int32_t displayType;

  // Sound: slots chosen by the caller; the host loads and plays by slot.
  static void readSound(int index, const char* name, int option);
  static void releaseSound(int index, int option);  // host "unloadSound"
  static void setMasterVolume(float volume);
  static void StopJSoundBGM();                                             // host "StopBGM"
  static int PlayJSoundBGM(int index, float volume, int flag, int push);   // host "SetBGM"
  static void PlayJSoundSE(int index, float volume, int value, int flag);  // host "SetSE"
  static void onSoundLoop();
  static void PauseSound();
  static void ResumeSound();

  // Clock, device and resources.
  static int64_t getCurrentTimeMillis();
  static char* getVersionName();
  // The device language code; also sets m_languageID (0 for "JP", else 1).
  static char* getTerminalLanguage();
  // The folder that resource names are appended to.
  static char* GetResourcePath();
  static void memCheck(int step);
  static void controlFPS(bool on);

  // The 2D text overlay drawn over the 3D view, and the host's text editor.
  static void resetString2DView();
  static void update2DView();
  static void setString2DView(const char* text, int size, int x, int y, int red, int green,
                              int blue, int alpha, bool flag, int horizontalAlignment,
                              int verticalAlignment);
  static int getStingWidth(const char* text, int size);
  static char* getSubString(const char* text, int begin, int end);
  static int visibleEditor(bool show, const char* text, int limit);
  static int isStringOnEditor();
  static char* getStringOnEditor();
  static char* changeStringOnEditor();

  // The social network.
  static int twitterLogin(const char* account, const char* password);
  static int isTwitterLogin();
  static int tweet(const char* text);
  static int follow(const char* account);
  static int getTweetState();
  static int getFollowState();

  // The Bluetooth link. Each pop returns 1 when the host handed over a record
  // and 0 (outputs untouched) when its queue was empty.
  static int btSetup(const char* name, int mode);
  static void btDisconnect();
  static void btSetSessionAvailable(bool on);
  static void btSelectServer(const char* address);
  // 1 when the host sent the bytes (it answered no failure message), else 0.
  // The message, if any, is handed over in *error when error is given.
  static int btSend(unsigned char* data, unsigned length, char** error);
  static char* btGetDeviceName(const char* address);
  static char* btGetMyAddress();
  static char* btGetMyName();
  static int btGetPacketCount();
  static void btStartPopPacket();
  // The packet stays queued in the host until btRemovePacket.
  static int btPopPacket(int index, btPopData* out);
  static void btRemovePacket(unsigned index);
  static void btEndPopPacket();
  static void btClearReceivePackeQueue();
  static int btPopState(btPopData* out);
  static int btPopRequestMember(char** address);
  static int btPopConnectError(char** address);
  static int btPopMatchError(char** message);
  static int btPopUserCancel(int* code);

  // Calls with nothing behind them on this platform.
  static void SetJPreferenceData(int key, int value);
  static int GetJPreferenceData(int key);
  static unsigned char* GetJResourceByteArray(char* folder, char* name);
  static void expectTouch(bool expect);
  // True when the 3D engine library reported stereo hardware.
  static bool IsStereoHard();

  // Host calls that the game does not make; kept so that the bridge covers
  // the host's whole interface.
  static void ExitApp();  // host "ExitActivity"
  static int getFPS();
  static void Vibration(int value);
  static void ChangeStereoMode(int mode);  // host "changeStereoMode"
  static char* getModelName();
  static int getVersionCode();
  static int isFollow(const char* account);
  static int getIsFollowState();
  static void controlOrientationFix(bool on);
  static char* btGetDeviceAddress(unsigned index);
  static int btGetDeviceCount();
  static int btGetMode();
};
