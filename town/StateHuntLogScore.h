#pragma once

#include <cstdint>

#include "menus/base/StateMenuBase.h"

class Image;
class ImageString;
class NormalButton;

// The hunting record of the hunter's log: one record page a level, with the
// four quests of the level (the monster's name once the quest has been
// cleared, the best score, the number of clears, the best grade), the total
// of every best score and the page number. Its own arrows at the sides turn
// the record pages with a seven-frame slide and wrap at both ends; the
// pages shown stop at the first level never cleared. The page arrows at the
// top lead to the weapon usage (right) and the guild card (left).
class StateHuntLogScore : public StateMenuBase {
 public:
  static constexpr int kRows = 4;
  static constexpr int kLineCount = 18;
  static constexpr int kPlateCount = 4;
  // Plate 3 has no texture: the white separator line under the headings.
  static constexpr int kSeparatorPlate = 3;
  // The texts: headings, the rows' names, scores and clear counts, totals.
  enum eLine : int32_t {
    LINE_MONSTER_HEADING = 0,
    LINE_MONSTER_FIRST = 1,  // 1 to 4
    LINE_SCORE_HEADING = 5,
    LINE_SCORE_FIRST = 6,  // 6 to 9
    LINE_HUNTED_HEADING = 10,
    LINE_HUNTED_FIRST = 11,  // 11 to 14
    LINE_TOTAL_LABEL = 15,
    LINE_TOTAL = 16,
    LINE_PAGE = 17,
  };
  // The turn of a record page: out at counter 0, the new page in at 3, done
  // once the counter has passed 5.
  static constexpr int kTurnInFrame = 3;
  static constexpr int kTurnLastFrame = 5;

  // No menu buttons; the record page count fixed from the progress.
  StateHuntLogScore();
  ~StateHuntLogScore() override;

  int getClassID() override { return 17; }
  void onStateChange(IGameState*) override {}
  void run() override;
  void draw() override;
  StateHuntLogScore* initialize() override;
  // Four slots: the log's background, the UI sheet, the window sheet, UI-09.
  void initializeTexture() override;
  // The page takes no option input.
  void CheckClickOptButton() override {}
  void setButtonStartAnimation(int i) override;
  void setButtonNormalAnimation(int i) override;
  void setButtonEndAnimation(int i) override;
  // The base's, then the pieces of a page turn stop where they are meant to.
  void setTitleNormalAnimation() override;
  void NextState(int) override {}
  void BackState() override;
  void OptionState() override {}
  void SwitchL() override;
  void SwitchR() override;

  // Record page `page` (wrapping at both ends) into the rows and the page line.
  virtual void setPage(int page);
  virtual void setMonsterName(int page);
  virtual void setScore(int page);
  virtual void setKillNum(int page);
  virtual void setGrade(int page);
  // Stops the image's animation and slides it 48 units over three frames.
  virtual void ScoreAnimation(Image* image, Image::eImageMotionSlide slide,
                              Image::eImageMotionFade fade);
  virtual void CheckClickScoreLRButton();

  // The record page count: 3, 4, 5 or 6 levels by edition (7 in edition 4
  // once quest 24 or 25 was cleared), cut at the first level never cleared.
  static int recordPageCount();

  int32_t m_iPageNum;  // N
  int32_t m_iPage = 0;
  Image* m_pPlate[kPlateCount] = {};  // owned, like every widget below
  ImageString* m_pLine[kLineCount] = {};
  Image* m_pGrade[kRows] = {};
  NormalButton* m_pScoreL = nullptr;  // only with more than one record page
  NormalButton* m_pScoreR = nullptr;

 private:
  // The quest of row `row` on record page `page`, or -1 for an empty row.
  static int questOf(int page, int row);
  // The pieces that slide in a page turn (the window plate, the separator,
  // the headings and rows, the grade images) start a slide.
  void turnPieces(Image::eImageMotionSlide slide, Image::eImageMotionFade fade);
  // One frame of the turn of a decided record arrow towards page + step.
  void turnStep(NormalButton* arrow, int step, Image::eImageMotionSlide out,
                Image::eImageMotionSlide in);
  // Every plate, text and grade image (those that exist) starts a fade.
  void fadePieces(Image::eImageMotionFade fade);
};
