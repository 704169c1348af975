#pragma once

#include <cstdint>
#include <vector>

#include "menus/base/StateMenuBase.h"
#include "ui/Image.h"
#include "ui/SimpleDialog.h"

class ImageString;

// A joiner's list of the hosts its session found, one host per page: who
// hosts which quest at which level against which monster. L, R and swipes
// page through it; Confirm asks the shown host for a connection, or, for a
// host of another version (or an unreadable session code), shows the
// version dialog. The list is rebuilt on every session event; with no host
// left the joiner searches again.
class StateAdHocMatchSelectHost : public StateMenuBase {
 public:
  static constexpr int kLinesPerHost = 4;
  static constexpr int kSlideFrames = 6;
  // A swipe: held at most this many frames, and moved further than this.
  static constexpr int kSwipeFrames = 19;
  static constexpr int kSwipeDistance = 60;

  StateAdHocMatchSelectHost();
  ~StateAdHocMatchSelectHost() override;

  int getClassID() override { return 45; }
  void onStateChange(IGameState*) override {}
  void run() override;
  void draw() override;
  // As Back: the session closes.
  void suspend() override;
  StateAdHocMatchSelectHost* initialize() override;
  // Four slots: background, UI sheet, "window", "window2".
  void initializeTexture() override;
  void CheckClickMenuButton() override;
  void CheckClickRetButton() override;
  void CheckClickLRButton() override;
  void setButtonStartAnimation(int i) override;
  void setButtonNormalAnimation(int i) override;
  void setTitleStartAnimation() override;
  void setTitleEndAnimation() override;
  void NextTitle(int) override {}
  void NextState(int i) override;
  void BackState() override;
  void OptionState() override {}
  void InformationSelect(int) override {}

  virtual void CheckClickDialogButton();
  virtual void StartDialog();
  virtual void SelectDialogItem(SimpleDialog::eDialogButton) {}
  virtual void SelectDialogSound(SimpleDialog::eDialogButton button);

  void updataHostList();
  void CheckTouchScreen();
  void InstAnimation(Image* image, Image::eImageMotionSlide slide, Image::eImageMotionFade fade);

  bool isDialogShown() const { return m_pDialog != nullptr && m_pDialog->m_bVisible; }
  // Line k (0 to 3) of a host's page, or none.
  ImageString* hostLine(int page, int k) const;

  int32_t m_iPage = 0;
  int32_t m_iPageCount = 0;
  Image* m_pWindow[2] = {nullptr, nullptr};  // owned: the page, the page sliding in
  ImageString** m_ppHostLine = nullptr;      // owned, kLinesPerHost per host
  int32_t m_iHostLineCount = 0;
  // Hosts whose session code cannot be read: never confirmed.
  std::vector<bool> m_unreadable;
  int32_t m_iSwipeStartX = -1;
  int32_t m_iSwipeCurrentX = -1;
  int32_t m_iSwipeEndX = -1;
  int32_t m_iSwipeFrames = -1;
  int32_t m_iCheckedMajor = 0;
  int32_t m_iCheckedMinor = 0;
  SimpleDialog* m_pDialog = nullptr;  // owned: the version dialog, made on first use

 private:
  void deleteHostLines();
  void runLines(int page);
  void drawLines(int page);
  void slideLines(int page, Image::eImageMotionSlide slide, Image::eImageMotionFade fade);
};
