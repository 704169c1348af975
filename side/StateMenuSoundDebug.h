#pragma once

#include <cstdint>

#include "engine/graphics/Vector3D.h"
#include "menus/base/StateMenuBase.h"

class NormalButton;

// A developer screen for trying the game's music and effects by number: it
// loads the music cue "iphone_sk_b" + two digits or the effect cue
// "iphone_sk_s" + three digits through the sound manager, plays the music
// whole, from its intro or as a loop, plays the effect at a place in space,
// and edits the loop time and the start and end offsets handed to the
// loader. Seven values are shown; touching one makes it the one the page
// arrows (held, faster the longer) change. No screen of the game makes it;
// Back starts the menu music again and opens the main menu.
class StateMenuSoundDebug : public StateMenuBase {
 public:
  enum eSoundParam : int32_t {
    PARAM_BGM = 0,
    PARAM_SE = 1,
    PARAM_LOOP_TIME = 2,
    PARAM_POS_X = 3,
    PARAM_POS_Z = 4,
    PARAM_START_OFFSET = 5,
    PARAM_END_OFFSET = 6,
    PARAM_COUNT = 7,
  };
  static constexpr int kButtonCount = 6;
  static constexpr int kBgmCount = 23;
  static constexpr int kSeCount = 275;

  // Six buttons, the given one selected, the start values (the loop time
  // and the two offsets as the sound manager has them).
  explicit StateMenuSoundDebug(int selection);
  // Deletes the value labels; the sound manager forgets the screen's
  // listener.
  ~StateMenuSoundDebug() override;

  int getClassID() override { return 10; }
  void onStateChange(IGameState*) override {}
  void run() override;
  void draw() override;
  StateMenuSoundDebug* initialize() override;
  // A tap advances a button; a decided button acts and is selected again,
  // so that each further tap acts again.
  void CheckClickMenuButton() override;
  // While an arrow is held the edited value changes: one step at once, then
  // from the sixteenth frame on by 1, 10, 100 and 1000 a frame.
  void CheckClickLRButton() override;
  void NextTitle(int) override {}
  void NextState(int) override {}
  void BackState() override;
  void InformationSelect(int) override {}
  // The buttons make no select sounds.
  void playSoundSelectItem(int) override {}
  using StateMenuBase::OptionState;
  virtual void OptionState(int) {}

  // The value labels, made on first use, with their texts.
  void SetBGMButton();
  void SetSEButton();
  void SetLoopTimeButton();
  // Position x and z, the start and end offsets.
  void SetCrossParamButton();
  // The arrows beside the value being edited.
  void SetPosLR(int param);
  void ChangeParam(int param, int delta);

  // "iphone_sk_b05"; "iphone_sk_s007", "iphone_sk_s042", "iphone_sk_s195".
  static String CreateBGMName(int number);
  static String CreateSEName(int number);
  // The change of the hold counter's frame: 1 on the first, 0 up to the
  // fifteenth, then 1, 10 from the 51st, 100 from the 101st, 1000 from the
  // 151st.
  static int holdStep(int holdFrames);

  // ---- Fields, after those of StateMenuBase ----

  int32_t m_iParam = PARAM_BGM;  // the value being edited
  int32_t m_iBgmNumber = 1;      // 1 to 23
  int32_t m_iSeNumber = 1;       // 1 to 275
  int32_t m_iLoopTime = 0;       // milliseconds
  int32_t m_iPosX = 0;
  int32_t m_iPosZ = 0;
  int32_t m_iStartOffset = 0;
  int32_t m_iEndOffset = 0;
  int32_t m_iHoldFrames = 0;
  Vector3D m_vEffectPosition = {0.0f, 0.0f, 100.0f};
  Vector3D m_vListener = {0.0f, 0.0f, 0.0f};
  NormalButton* m_pValueLabel[PARAM_COUNT] = {};  // owned
  bool m_bListenerLent = false;                   // the sound manager holds m_vListener

 private:
  void act(int button);
  void setValueText(int param, String text);
  float loopSeconds() const;
};
