#pragma once

#include "menus/base/StateMenuBase.h"

class Image;

// The shop's entrance: the shopkeeper and three buttons that open the weapon
// shop (on the page of the equipped weapon's kind), the armour shop and the
// item shop. Each shop comes back here with its own button selected, the
// materials list's sell mode with a button that does not exist. Leaving the
// shop always saves the progress, whether or not anything was bought.
class StateShopRoot : public StateMenuBase {
 public:
  enum eShopButton : int32_t {
    SHOP_BUTTON_WEAPON = 0,
    SHOP_BUTTON_ARMOR = 1,
    SHOP_BUTTON_ITEM = 2,
    SHOP_BUTTON_COUNT = 3,
  };
  // selected: the button to select (an index without a button selects none).
  explicit StateShopRoot(int selected);
  ~StateShopRoot() override;

  int getClassID() override { return 29; }
  void onStateChange(IGameState*) override {}
  void run() override;
  StateShopRoot* initialize() override;
  // Three slots: the background, the UI sheet, the shopkeeper.
  void initializeTexture() override;
  // Background, shopkeeper, the next title, title, information line and the
  // return button.
  void drawBase() override;
  // Every button comes in from the right.
  void setButtonStartAnimation(int i) override;
  void setTitleStartAnimation() override;
  void setTitleEndAnimation() override;
  void NextTitle(int i) override;
  void NextSubTitle(int) override {}
  void NextState(int i) override;
  // Saves, then the main menu, or the preparation of the quest being
  // prepared.
  void BackState() override;
  void InformationSelect(int i) override;
  using StateMenuBase::OptionState;
  virtual void OptionState(int) {}

  // The shop kind of a weapon (the town's weapon kinds, town/WeaponKind.h),
  // from its class (weapon column 3): sword and shield 0, great sword 1,
  // dual blades 2, hammer 3, lance and gunlance 4, bow 5; any other class 0.
  static int getShopKind(int weapon);

  Image* m_pShopkeeper = nullptr;  // owned
};
