#pragma once

#include <cstdint>

#include "menus/base/StateMenuBase.h"

class IPauseMenuParent;
class MenuButton;
class OptionData;

// The base of the options overlays. Opened over a running screen (the
// parent), it protects the parent, keeps it alive while it runs and hands it
// back on Back. Its buttons come from one slot table: each kind of button
// (volume, language, screen orientation, default, controls, pause, play
// again, delete replay, return) has a slot holding its button index, or -1
// where the variant does not show it. What the buttons change lives in
// OptionData and is written to "option.bbf" whenever the screen closes.
//
// The variants build themselves in their constructors; their creator hands
// them over without calling initialize.
class StateOptions : public StateMenuBase {
 public:
  // A kind of button, by its place in the handlers' order.
  enum eOptionKind : int32_t {
    OPTION_VOLUME = 0,
    OPTION_LANGUAGE,
    OPTION_ROTATE,
    OPTION_DEFAULT,
    OPTION_HOW_TO_PLAY,
    OPTION_PAUSE,
    OPTION_START_REPLAY,
    OPTION_DELETE_REPLAY,
    OPTION_RETURN_TITLE,
    OPTION_KIND_COUNT,
  };

  // A screen with every slot -1 over the parent (protected); nothing makes
  // one but the variants.
  StateOptions(IStateBase* parent, int selected);
  // Deletes the version line, if any.
  ~StateOptions() override;

  int getClassID() override { return 2; }
  void onStateChange(IGameState*) override {}
  void run() override;
  // Every button with a new touch follows the tap rule; then the kinds'
  // handlers, then every button moves one frame.
  void CheckClickMenuButton() override;
  // The tap rule, except that deciding the volume or the default button is
  // silent here: their handlers play the decide sound themselves.
  void setButtonNextState(int i) override;
  // Saves the options and hands the parent back.
  void BackState() override;
  void InformationSelect(int i) override;

  virtual void CheckClickVolumeButton();
  virtual void CheckClickLanguageButton();
  virtual void CheckClickRotateButton();
  virtual void CheckClickDefaultButton();
  virtual void CheckClickHowToPlayButton();
  virtual void CheckClickPauseButton();
  virtual void CheckClickReturnTitleButton();
  virtual void CheckClickDeleteReplayButton();
  virtual void CheckClickStartReplayButton();

  // The title, the buttons of the slots and their value labels.
  virtual void initSetting();
  // Stores the volume, passes it to the sound manager, restarts the music
  // once when it is raised from 0 on a screen opened at 0, and shows the
  // step ("0" to "3").
  void setVolumeParam(float volume);
  // Stores the language (texts and textures follow it) and shows its name.
  void setLanguageParam(int language);
  // A button of the options: an item row with the label and a value label.
  void SetOptionButton(MenuButton* button, int x, int y, String label, String value);
  // The "ver." line with the application's version; no screen calls it and
  // nothing draws it.
  void setVersionString();

  // The kind of button i, or OPTION_KIND_COUNT when no slot holds i.
  eOptionKind kindOfButton(int i) const;
  // A kind's label and information texts; the return button's follow the
  // situation (a replay, a tutorial, the first tutorial).
  static int labelTextOf(eOptionKind kind);
  static int informationTextOf(eOptionKind kind);

  // ---- Fields, after those of StateMenuBase ----

  bool m_bHideRotate = false;
  IStateBase* m_pParent;  // not owned until a leaving button deletes it
  OptionData* m_pOptionData;
  int32_t m_iVolumeSlot = -1;
  int32_t m_iLanguageSlot = -1;
  int32_t m_iRotateSlot = -1;
  int32_t m_iDefaultSlot = -1;
  int32_t m_iHowToPlaySlot = -1;
  int32_t m_iPauseSlot = -1;
  int32_t m_iReturnTitleSlot = -1;
  int32_t m_iStartReplaySlot = -1;
  int32_t m_iDeleteReplaySlot = -1;
  ImageString* m_pVersion = nullptr;  // owned
  float m_fRememberedVolume = 0.0f;

 protected:
  // Whether the button of a slot has a new touch and is decided.
  bool isDecidedNow(int slot);
  // The leaving buttons' sequence: from the decision the end state and its
  // animations; true once the counter has passed 4 (the action is due).
  bool isLeavingDue(int slot);
  // A route whose screen is not built yet: nothing is saved or left, the
  // button is selected again and the screen animates in again.
  void stayOnInertRoute(int slot);
  // Saves the progress and the options, as every leaving button does.
  void saveAll();
  // The leaving buttons' end of the hunt: everything saved, the music
  // stopped, the hunt under the options deleted, then a new Screen
  // (initialised) handed over.
  template <class Screen>
  void leaveHuntFor();
  // Volume 0.5, language 0, rotation 1, and the decide sound.
  void applyDefaults();
  // The hunt under a pause menu, or none for another parent.
  IPauseMenuParent* pauseMenuParent();
  // The pause menus' Back: the options saved, the hunt's menu closed, the
  // hunt handed back.
  void backToHunt();
};
