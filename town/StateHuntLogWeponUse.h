#pragma once

#include <cstdint>

#include "menus/base/StateMenuBase.h"

class Image;
class ImageString;

// The weapon usage page of the hunter's log: a bar chart of how often each
// weapon class has gone on a hunt, one coloured bar a class the edition
// offers, over a black panel, against a scale of 100, 500, 1000, 5000 or
// 10000 hunts whose height a red line marks. The bars fade in and out with
// the page. The page arrows lead to the titles (right) and the hunting
// record (left).
class StateHuntLogWeponUse : public StateMenuBase {
 public:
  // Weapon classes 1 to 7 (DataBaseManager::eDBWeaponKindCategory).
  static constexpr int kClassCount = 7;
  // A count equal to the scale draws a bar this high; no bar is higher
  // than kBarMax and no count label stands higher than kLabelRise.
  static constexpr int kScaleHeight = 186;
  static constexpr int kBarMax = 208;
  static constexpr int kLabelRise = 192;
  static constexpr int kBarBottom = 264;
  static constexpr int kBarWidth = 24;

  // No menu buttons; the scale fixed from the progress; bar alpha 0.
  StateHuntLogWeponUse();
  ~StateHuntLogWeponUse() override;

  int getClassID() override { return 18; }
  void onStateChange(IGameState*) override {}
  void run() override;
  void draw() override;
  StateHuntLogWeponUse* initialize() override;
  // Three slots: the log's background, the UI sheet, the item icons.
  void initializeTexture() override;
  // The labels and icons fade in; the bars start from transparent.
  void setButtonStartAnimation(int i) override;
  void setButtonNormalAnimation(int i) override;
  void setButtonEndAnimation(int i) override;
  void NextState(int) override {}
  void BackState() override;
  void OptionState() override {}
  void SwitchL() override;
  void SwitchR() override;

  // The first of 100, 500, 1000, 5000 and 10000 not below the largest use
  // count of the classes (10000 for anything larger).
  virtual int getLimitUseNum();
  // Places the icon and the count label of each class the edition shows.
  virtual void initDrawUseBar();
  virtual void setDrawUseBarParam(int x, int y, int weaponClass);
  // One bar and its icon.
  virtual void drawUseBar(int x, int y, int weaponClass);

  // The bars of an edition, left to right: their x places and classes
  // (count of them into *count); editions other than 1 to 3 as edition 4.
  static const int* barPlaces(int edition, int* count);
  static const int* barClasses(int edition);
  // A bar's height before the cap: count x 186 / scale, worked out in 64
  // bits; a negative count gives 0.
  static int64_t barHeight(int count, int scale);

  int32_t m_iLimitUseNum = 0;               // S
  int32_t m_iBarAlpha = 0;                  // 0 to 255
  ImageString* m_pScaleLabel = nullptr;     // owned, like every widget below
  Image* m_pIcon[kClassCount] = {};         // by class - 1
  ImageString* m_pCount[kClassCount] = {};  // by class - 1

 private:
  // Every label and icon starts a fade.
  void fadePieces(Image::eImageMotionFade fade);
};
