#pragma once

#include "menus/base/StateMenuBase.h"

class Image;
class StageSelectButton;

// The picture shown when a level is completed for the first time (and
// after the credits): the level's banner and its four quests (or, in extra
// mode, the extra quests' plate), words for the level cleared and the next
// one unlocked (or the last one finished), a wait of 20 frames and a tap.
// The tap adds the level's guild points and fades to white into the
// notices, which save. No buttons, no way back.
class StateTotalGrade : public StateMenuBase {
 public:
  static constexpr int kPictureCount = 10;  // A to J
  static constexpr int kPlateCount = 4;
  // Taps count only after this many frames of the normal state.
  static constexpr int kTapWait = 20;

  explicit StateTotalGrade(int selection);
  ~StateTotalGrade() override;

  int getClassID() override { return 10; }
  void onStateChange(IGameState*) override {}
  void run() override;
  void draw() override;
  StateTotalGrade* initialize() override;
  // Six slots: the ending's background, the UI sheet, UI-02, UI-04, UI-09
  // and the menus' background.
  void initializeTexture() override;
  void setTitleStartAnimation() override;
  void NextTitle(int) override {}
  void NextState(int i) override;
  void BackState() override {}
  void InformationSelect(int) override {}
  using StateMenuBase::OptionState;
  virtual void OptionState(int) {}

  // The level's guild points: L + 1, held to the cap.
  void updataBestRecord();

  // ---- Fields, after those of StateMenuBase ----

  Image* m_pPicture[kPictureCount] = {};          // owned; A to J, those the case uses
  StageSelectButton* m_pPlate[kPlateCount] = {};  // owned; the quests, or the extra plate

 private:
  void buildSinglePlay(int level, bool english, bool lastLevel);
  void buildExtra();
};
