#pragma once

#include <cstdint>

#include "engine/String.h"
#include "menus/base/StateMenuBase.h"
#include "ui/ImageString.h"

class MenuButton;

// The social posting screen, an overlay over the screen that made it: a
// question from a set of ten (the next one on every visit), an answer typed
// in the host's text editor and shown as four lines of 36 characters with
// the hashtag added when there is room, a count of the characters left, and
// the Tweet button, which hands the joined lines to the host's "tweet" and
// polls the host until the post is done. Account Set-Up opens the account
// screen over this one.
//
// What goes outward is filtered: the editor's result, before the hashtag
// is added (so the lines show what will go), and again the joined text
// handed to "tweet", each through the posts' banned-word list until nothing
// changes. Lengths are UTF-8 characters.
//
// The parent stays protected while this screen lives and is handed back on
// Back; the screen owns its seven images.
class StateTwitter : public StateMenuBase {
 public:
  static constexpr int kClassID = 10;
  static constexpr int kLineCount = 4;
  // The editor's limit, the characters a line shows, and the longest answer
  // that still takes the hashtag.
  static constexpr int kPostLimit = 140;
  static constexpr int kLineCharacters = 36;
  static constexpr int kHashtagRoom = 129;
  // Texture slots after the base's background and UI sheet.
  static constexpr int kBannerSlot = 2;  // "UI-02"
  static constexpr int kHeaderSlot = 3;  // "UI-04"
  static constexpr int kLogoSlot = 4;    // "talvenor-logo": the text box and the Tweet button

  // Two buttons, the parent protected; nothing is built until initialize.
  explicit StateTwitter(IStateBase* parent);
  // Deletes the seven images.
  ~StateTwitter() override;

  int getClassID() override { return kClassID; }
  void onStateChange(IGameState*) override {}
  void run() override;
  void draw() override;
  // Chooses the question (saving the progress), builds the labels, the text
  // box and the two buttons; Tweet starts selected.
  StateTwitter* initialize() override;
  // Five slots: background, UI sheet, UI-02, UI-04, talvenor-logo.
  void initializeTexture() override;
  // The tap rule on the two buttons, then their handlers, then their motion.
  void CheckClickMenuButton() override;
  // The base's, marking the screen as leaving from the tap until Back.
  void CheckClickRetButton() override;
  void setTitleStartAnimation() override;
  void setTitleEndAnimation() override;
  // The parent, unprotected, becomes the next state.
  void BackState() override;

  // The Tweet button: posts the joined lines when decided by a tap.
  virtual void CheckClickVolumeButton();
  // Account Set-Up: once decided, the end animation, then the account screen.
  virtual void CheckClickLanguageButton();

  // An option-row button of this screen.
  void SetOptionButton(MenuButton* button, int x, int y, int w, int h, String label, String value);

  // The text with every banned word of the posts' list starred out, the
  // filter repeated until nothing changes.
  static String filterPost(const String& text);
  // The text id of the question shown on a visit after the one numbered
  // `last` (1 to 10): the next of texts 1669 to 1678, wrapping. Before the
  // first visit (0) a draw from a generator seeded with the time picks one,
  // draws 0 and 1 both giving 1669; a stored number out of 0 to 10 starts
  // the cycle again at 1669.
  static int chooseQuestion(int last, int timeSeed);

  // ---- Fields, after those of StateMenuBase ----

  IStateBase* m_pParent;  // not owned
  bool m_bEditorOpen = false;
  String m_sQuestion;
  String m_sPostLine[kLineCount];
  String m_sPost;  // what the editor opens on
  int32_t m_iTweetButton = 0;
  int32_t m_iAccountButton = 1;
  bool m_bInputEnable = true;
  bool m_bLeaving = false;
  bool m_bAccountPending = false;
  bool m_bPosting = false;
  ImageString* m_pQuestionLabel = nullptr;  // owned, like the images below
  ImageString* m_pLineLabel[kLineCount] = {};
  ImageString* m_pCounterLabel = nullptr;
  Image* m_pTextBox = nullptr;

 private:
  void makeLabels();
  void makeButtons();
  // A tap on the text box opens the editor on the post.
  void checkTextBox();
  // The editor's finished text becomes the post.
  void checkEditorResult();
  // The host's answer to a sent post.
  void pollTweet();
  // Lines, post and question emptied; the counter shows the whole limit.
  void clearPost();
  // The counter label: text 1639, then the characters left.
  void showCounter(int left, bool blank);
  void showLines();
  // The seven images, in drawing order: the text box, the four lines, the
  // question and the counter.
  template <class Action>
  void eachImage(Action action);
};

template <class Action>
void StateTwitter::eachImage(Action action) {
  action(m_pTextBox);
  for (ImageString* line : m_pLineLabel) action(line);
  action(m_pQuestionLabel);
  action(m_pCounterLabel);
}
