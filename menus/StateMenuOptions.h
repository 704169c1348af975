#pragma once

#include "menus/StateOptions.h"
#include "ui/SelectLanguageDialog.h"

// The main menu's options: sound volume, the language (chosen in a language
// window) and the reset to defaults. A change of language shows at once in
// the screen's texts and the menu's; Back rebuilds the main menu.
class StateMenuOptions : public StateOptions {
 public:
  // Builds the whole screen over the parent (the main menu).
  StateMenuOptions(IStateBase* parent, int selected);
  // Deletes the language window.
  ~StateMenuOptions() override;

  void run() override;
  void draw() override;
  // Only while the language window is closed.
  void CheckClickMenuButton() override;
  void CheckClickRetButton() override;
  // Saves the options, rebuilds the parent and hands it back.
  void BackState() override;
  // Opens the language window.
  void CheckClickLanguageButton() override;
  // The reset, then every text in the new language, the parent's too.
  void CheckClickDefaultButton() override;
  // Volume, language and default; the language window, closed.
  void initSetting() override;

  // Opens the window with the language's button selected.
  void StartDialog(int language);
  // The window's opening, its buttons' taps and its closing.
  void CheckClickDialogButton();
  // The window closed on language L.
  void SelectDialogItem(SelectLanguageDialog::eLanguageDialogButton language);
  void SelectDialogSound(SelectLanguageDialog::eLanguageDialogButton language);
  // Labels, value labels and the information line again, in the language.
  void resetString();

  bool isLanguageWindowOpen() const {
    return m_pLanguageDialog != nullptr && m_pLanguageDialog->m_bVisible;
  }

  SelectLanguageDialog* m_pLanguageDialog = nullptr;  // owned

 private:
  // The parent main menu's labels in the new language.
  void resetParentStrings();
};
