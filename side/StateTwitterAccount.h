#pragma once

#include <cstdint>

#include "engine/String.h"
#include "menus/base/StateMenuBase.h"
#include "ui/SimpleDialog.h"

class Image;
class ImageString;
class MenuButton;

// The social account screen, an overlay over the posting screen: the
// account name and password typed in the host's editor, signing in and out
// through the host, following the maker's account "iTALVENOR" (the first
// success gives one Slow Drink), the switch for posting results
// automatically, and the licence pages behind its option button.
//
// The password is a secret: it lives in memory only, in
// PlayerDataManager::m_TwitterPass (and this screen's copy) for the life of
// the process. It is typed into an editor opened on an empty text, shown
// only as one "●" a character, handed to nothing but the host's sign-in, and
// never saved (its key in "playerData.bbf" stays an empty text).
//
// While a sign-in or a follow is being polled, or the dialog is open,
// nothing else is taken. The parent stays protected while this screen lives;
// Back saves the progress and hands the parent back with its first button
// selected. The screen owns its labels and its dialog.
class StateTwitterAccount : public StateMenuBase {
 public:
  static constexpr int kClassID = 10;
  static constexpr int kLabelCount = 6;
  // Which text the host's editor is open on.
  enum eEditField : int32_t {
    EDIT_NONE = -1,
    EDIT_NAME = 1,
    EDIT_PASSWORD = 2,
  };
  // The longest name and password shown whole; a longer name shows its
  // first kNameShownCharacters and "…".
  static constexpr int kShownWhole = 13;
  static constexpr int kNameShownCharacters = 12;
  static constexpr int kEditorLimit = 140;

  // Three buttons, the parent protected; nothing is built until initialize.
  explicit StateTwitterAccount(IStateBase* parent);
  // Deletes the labels and the dialog.
  ~StateTwitterAccount() override;

  int getClassID() override { return kClassID; }
  void onStateChange(IGameState*) override {}
  void run() override;
  void draw() override;
  StateTwitterAccount* initialize() override;
  // Five slots: background, UI sheet, UI-02, UI-04, talvenor-logo.
  void initializeTexture() override;
  // The tap rule on the three buttons, their handlers, then their motion.
  void CheckClickMenuButton() override;
  // The base's, marking the screen as leaving from the tap until Back.
  void CheckClickRetButton() override;
  // The licence button: end animation, then the licence pages.
  void CheckClickOptButton() override;
  void setTitleStartAnimation() override;
  void setTitleEndAnimation() override;
  // Saves; the parent, with its first button selected, becomes the next state.
  void BackState() override;
  // The licence pages over this screen.
  void OptionState() override;

  virtual void CheckClickVolumeButton();    // Log In, Log Out
  virtual void CheckClickLanguageButton();  // Auto-Tweet
  virtual void CheckClickRotateButton();    // Follow iTALVENOR
  virtual void CheckClickDefaultButton() {}
  virtual void CheckClickHowToPlayButton() {}
  virtual void CheckClickDialogButton();
  virtual void SelectDialogSound(SimpleDialog::eDialogButton button);

  // The dialog's operations, as the list screens have them.
  void SetDialog(String first, String second, String third);
  void SetDialogButtom(SimpleDialog::eDialogType type);
  void StartDialog(int row);
  // The dialog closed with this button: the follow reward when it is due.
  void SelectDialogItem(SimpleDialog::eDialogButton button);
  // An option-row button of this screen.
  void SetOptionButton(MenuButton* button, int x, int y, int w, int h, String label, String value);

  // What the labels show: the name whole, or its first 12 characters and
  // "…" beyond 13; one "●" for each character of the password, or
  // "●●●●…●●●●" beyond 13.
  static String shownName(const String& name);
  static String maskedPassword(const String& password);

  bool isDialogShown() const { return m_pDialog != nullptr && m_pDialog->m_bVisible; }

  // ---- Fields, after those of StateMenuBase ----

  IStateBase* m_pParent;  // not owned
  String m_sName;         // as typed: what the sign-in receives
  String m_sShownName;
  String m_sPassword;  // never shown, saved or handed to anything but the sign-in
  String m_sMaskedPassword;
  int32_t m_iLoginButton = 0;
  int32_t m_iAutoTweetButton = 1;
  int32_t m_iFollowButton = 2;
  eEditField m_eEditing = EDIT_NONE;
  bool m_bSigningIn = false;
  bool m_bFollowing = false;
  bool m_bRewardPending = false;
  bool m_bLeaving = false;
  SimpleDialog* m_pDialog = nullptr;  // owned, like the labels
  ImageString* m_pNameCaption = nullptr;
  ImageString* m_pPasswordCaption = nullptr;
  Image* m_pNameBox = nullptr;
  Image* m_pPasswordBox = nullptr;
  ImageString* m_pNameValue = nullptr;
  ImageString* m_pPasswordValue = nullptr;

 private:
  void makeLabels();
  void makeButtons();
  // The three button checks of a frame outside editing.
  void checkButtons();
  // The boxes open the editor while not signed in.
  void checkBoxes();
  // The editor's finished text becomes the name or the password.
  void checkEditorResult();
  void pollSignIn();
  void pollFollow();
  // The dialog with three lines and its OK button, opened.
  void showDialog(String first, String second, String third);
  // Whether the handlers may act: no dialog, nothing being polled.
  bool isIdle() const;
  // The follow reward: one Slow Drink and its dialog.
  void giveReward();
  // Every label of the screen and of its buttons hidden, or shown again.
  void hideLabels(bool hidden);
};
