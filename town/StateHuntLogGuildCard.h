#pragma once

#include "menus/base/StateMenuBase.h"

class GuildCardDialog;

// The first page of the hunter's log: the hunter's guild card, a card window
// filled from the saved progress (name, hunter rank, shown title, the
// equipped weapon and armour with their attack and defence, the total play
// time and the time of the last save). The card fades in and out with the
// page. The page arrows lead to the hunting record (right) and the titles
// (left); Back returns to the main menu with the log's button selected.
class StateHuntLogGuildCard : public StateMenuBase {
 public:
  // The card's window on the page, and its font size.
  static constexpr int kCardX = 56;
  static constexpr int kCardY = 72;
  static constexpr int kCardW = 368;
  static constexpr int kCardH = 208;
  static constexpr int kCardFontSize = 14;

  // No menu buttons and no card yet.
  StateHuntLogGuildCard();
  // Deletes the card.
  ~StateHuntLogGuildCard() override;

  int getClassID() override { return 17; }
  void onStateChange(IGameState*) override {}
  void run() override;
  void draw() override;
  StateHuntLogGuildCard* initialize() override;
  // Three slots: the log's background, the UI sheet, the window sheet.
  void initializeTexture() override;
  void setButtonStartAnimation(int i) override;
  void setButtonEndAnimation(int i) override;
  void NextState(int) override {}
  void BackState() override;
  void OptionState() override {}
  void SwitchL() override;
  void SwitchR() override;

  // What a card shows of one hunter; levels are held levels (1 to 4), the
  // values being read at the upgrade level one below.
  struct CardValues {
    String name;
    int hunterRank = 1;
    int titleId = 0;
    int weaponId = 0;
    int weaponLevel = 1;
    int armorId = 0;
    int armorLevel = 1;
    int playTime = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
  };

  // The card's fifteen fields from the progress.
  virtual void setGCData(GuildCardDialog* card);
  // The card's fifteen fields from the values (the co-op lobby shows the
  // other hunters' cards so), the date as the language writes it.
  static void fillCard(GuildCardDialog* card, const CardValues& values, int language);

  // 1 plus the levels cleared in a row from level 0 (1 to 7).
  static int hunterRank();
  // Seconds as hours, then minutes and seconds of two digits: "1:02:05".
  static String playTimeText(int seconds);
  // The last save as the language orders a date, then the hour and the
  // minute of two digits: "2012/3/5 9:05" in Japanese.
  static String lastUpdateText(int language);

  GuildCardDialog* m_pGuildCard = nullptr;  // owned
};
