#pragma once

#include <cstdint>

#include "menus/base/StateMenuBase.h"

class Image;
class ImageString;

// The screen between choosing a quest and the hunt: the quest's number over
// a background that marks its kind, the monster as a dark silhouette, the
// supply items the quest hands out, and Shop, Equipment and Depart on
// Quest, all three standing selected so that the first tap decides. Depart
// reveals the monster and the arena, shows a panel for the equipped
// weapon's class under a white flash, hands hunter 0's equipment and name
// to the battle globals, fills the pouch with the supplies and, 34 frames
// after the tap, starts the hunt (or, under the battle-skip developer flag,
// the reward screen).
//
// While the tutorial runs the first two buttons open the controls and the
// game-screen pages instead, and the screen has a way back only once a
// stage has been played. The extra preparation and the co-op lobby derive
// from this screen.
class StateMissionReady : public StateMenuBase {
 public:
  enum eReadyButton : int32_t {
    READY_BUTTON_SHOP = 0,
    READY_BUTTON_EQUIPMENT = 1,
    READY_BUTTON_DEPART = 2,
  };
  static constexpr int kButtonCount = 3;
  static constexpr int kSupplySlots = 3;
  static constexpr int kPanelCount = 9;
  // Frames from the tap on Depart to the hunt.
  static constexpr int kDepartureFrames = 34;
  static constexpr int kMaskStep = 25;

  // clang-format off
  enum eReadySlot : int32_t {
    SLOT_HEADER = 2,        // UI-02
    SLOT_QUEST_WORDS = 3,   // UI-04
    SLOT_EXTRA_SHEET = 5,   // UI-09
    SLOT_MONSTER_NAME = 6,  // enemy-name01
    SLOT_FIELD_MAP = 8,     // the arena's map
    SLOT_MONSTER = 9,       // the monster's picture
    SLOT_ITEM_ICON = 10,
    SLOT_PICTURE = 11,      // the quest kind's background
    SLOT_PANEL = 12,        // UI-17
    SLOT_COUNT = 13,
  };
  // clang-format on

  // select: the button whose information opens the screen (every button
  // stands selected).
  explicit StateMissionReady(int select);
  ~StateMissionReady() override;

  int getClassID() override { return 24; }
  void onStateChange(IGameState*) override {}
  void run() override;
  void draw() override;
  StateMissionReady* initialize() override;
  // Thirteen slots: the base's two, the sheets, the arena's map, the
  // monster's picture, the icons, the quest kind's background and the panel.
  void initializeTexture() override;
  // Every button selected, then i's information.
  void SetSelectIndex(int i) override;
  // The white flash of the departure.
  void drawMask(int r, int g, int b) override;
  void CheckClickMenuButton() override;
  void setButtonStartAnimation(int i) override;
  void setButtonNormalAnimation(int i) override;
  void setButtonEndAnimation(int i) override;
  void setTitleStartAnimation() override;
  void setTitleEndAnimation() override;
  void NextTitle(int) override {}
  void NextState(int i) override;
  void BackState() override;
  void InformationSelect(int) override {}
  // 8 for a selected button, 9 for a decided one but Depart, which is silent.
  void playSoundSelectItem(int i) override;

  virtual void setProvisionItemStartAnimation();
  virtual void setProvisionItemEndAnimation();
  // The panel's sources for the equipped weapon's class, and its slide in.
  virtual void setLoadingAnimation();
  using StateMenuBase::OptionState;
  virtual void OptionState(int) {}

  void initializeLayout();
  void initializeMonsterModel() {}
  // The departure display: reveal, header at its departure places, panel,
  // white flash.
  void showMonsterData();
  // The shown supply rows: a slot with an item id of 0 or more and a count
  // above 0 takes the next row, so a skipped slot leaves no gap.
  void setProvisionItem(int item0, int count0, int item1, int count1, int item2, int count2);
  // The pouch: every held item to 0, then each shown slot's count added
  // (capped at 99).
  void provideItem();

  // The tutorial runs while its flag is set or the first one is not over.
  static bool isTutorialRunning();
  // The screen a town screen goes back to while a hunt is prepared: the
  // co-op lobby in co-op play, else the extra preparation in extra mode,
  // else the normal one, made and initialised with the argument (1 from the
  // town); none when it cannot be made.
  static StateMenuBase* makeForReturn(int select);
  // The number of shown supply rows.
  int shownSupplyRows() const;

  // ---- Fields, after those of StateMenuBase ----

  Image* m_pBackground = nullptr;  // owned, like every widget below
  Image* m_pHeaderBar = nullptr;
  Image* m_pQuestLabel = nullptr;   // the extra-mode plate in extra mode
  Image* m_pFirstDigit = nullptr;   // the level digit in extra mode
  Image* m_pSecondDigit = nullptr;  // the quest digit in extra mode
  Image* m_pMonsterName = nullptr;
  Image* m_pMonsterPicture = nullptr;
  ImageString* m_pSupplyCaption = nullptr;
  ImageString* m_pSupplyName[kSupplySlots] = {};
  Image* m_pSupplyTens[kSupplySlots] = {};
  Image* m_pSupplyUnits[kSupplySlots] = {};
  Image* m_pSupplyPlate[kSupplySlots] = {};
  Image* m_pSupplyIcon[kSupplySlots] = {};
  int32_t m_iSupplyItem[kSupplySlots] = {};
  int32_t m_iSupplyCount[kSupplySlots] = {};
  Image* m_pPanel[kPanelCount] = {};
  bool m_bDeparted = false;

 protected:
  // What the extra preparation and the lobby change.
  // The header images (label and digits, or the extra header).
  virtual void initializeHeader();
  // The header's images moved to their departure places and slid in.
  virtual void showHeaderDeparture();
  // The header's images in the title's start and end animations.
  virtual void startHeaderAnimation(bool in);
  virtual void runHeader();
  virtual void drawHeader();
  // The supply slots 0 and 1 from the quest's row of the monster data.
  virtual int supplyColumn() const;
  // The supply rows of the battle monster's quest from those columns; slot
  // 2 hands out nothing.
  void setQuestSupplies();
  virtual void openQuestList();
  // The quest kind's background (texture slot 11).
  virtual String pictureName() const;
  // The hunt begins: the globals and the pouch, then the hunt itself or the
  // reward screen.
  void depart();
  void startImage(Image* image, Image::eImageMotionSlide slide, Image::eImageMotionFade fade);
  // The screen stays on a route not built yet: the start animation again
  // with every button selected.
  void stayHere(int i);

  // The motion of every picture, the header, the supply rows and the panel.
  void runImages();
  void drawSupplyRows();

 private:
  void runSupplyRows();
  void setDigit(Image* digit, int x, int y, int d, bool setA);
  // The hunt itself, the one road into it.
  void startHunt();
};
