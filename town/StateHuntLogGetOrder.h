#pragma once

#include <cstdint>

#include "menus/base/StateMenuListBase.h"

class Image;

// The titles page of the hunter's log: the edition's titles as a list, held
// ones by name, the others as "？？？" (greyed, not decidable). Settling on a
// held title shows its condition and its large emblem in a frame at the
// left; deciding it asks "Use this title?", and YES makes it the title the
// guild card shows and saves the progress (the only page of the log that
// saves). The page arrows lead to the guild card (right) and the weapon
// usage (left).
class StateHuntLogGetOrder : public StateMenuListBase {
 public:
  static constexpr int kTitleCount = 50;
  // The minimum edition of a title that is never listed.
  static constexpr int kNeverListed = 255;
  // Texture slots of the emblem frame and the first emblem sheet (sixteen
  // emblems a sheet, four sheets).
  static constexpr int kFrameSlot = 3;
  static constexpr int kEmblemFirstSlot = 4;

  // The list base with room for every title; the minimum editions; no frame
  // and no emblem yet.
  StateHuntLogGetOrder();
  ~StateHuntLogGetOrder() override;

  int getClassID() override { return 19; }
  void onStateChange(IGameState*) override {}
  void run() override;
  void draw() override;
  StateHuntLogGetOrder* initialize() override;
  // Eight slots: the log's background, the UI sheet, the row icons, UI-12
  // (the frame) and the four emblem sheets.
  void initializeTexture() override;
  // The page takes no option input.
  void CheckClickOptButton() override {}
  // The base's arrows; besides, the emblem and its frame slide out when an
  // arrow is decided.
  void CheckClickLRButton() override;
  void setTitleStartAnimation() override;
  void setTitleEndAnimation() override;
  void setLargrIcon(int row) override;
  void InformationSelect(int row) override;
  void SelectDialogItem(SimpleDialog::eDialogButton button) override;
  void NextState(int) override {}
  void BackState() override;
  void OptionState() override {}
  void SwitchL() override;
  void SwitchR() override;

  // A row of the list: narrower than the base's, its label left in font 14.
  using StateMenuListBase::SetCommonList1;
  virtual void SetCommonList1(MenuButton* row, int x, int y, String label);
  // Stops the image's animation and slides it 200 units over five frames.
  virtual void IconAnimation(Image* image, Image::eImageMotionSlide slide,
                             Image::eImageMotionFade fade);

  // Recolours the held rows: the shown title yellow, the rest white.
  void updataListItem();
  // The title of a row (none outside the rows: -1).
  int titleOfRow(int row) const;
  // The label of a row's title: held, a blank (languages 1 to 3), an
  // ideographic space and the name; else the space and "？？？".
  static String rowLabel(int title, int language);

  int32_t m_iOrderVersion[kTitleCount];  // the minimum edition of each title
  Image* m_pFrame = nullptr;             // owned
  Image* m_pLargeIcon = nullptr;         // owned; made on first use

 private:
  void colourRow(int row);
};
