#pragma once

#include "engine/String.h"
#include "menus/base/StateMenuBase.h"
#include "town/PreviewStage.h"
#include "town/PreviewTurn.h"

class Image;
class ImageString;
class MenuButton;
class NormalButton;
class SimpleFigure;

// The equipment overview of the town: the hunter as a 3D figure in the
// equipped armour holding the equipped weapon, turned by a finger dragged
// across it; the hunter's name on a button that opens the host's text
// editor; a tile for the equipped weapon and one for the equipped armour with
// their values; the money; the three drink slots. A tile decides on one tap
// and opens the weapon change (for the weapon's kind) or the armour change;
// the menu buttons open the materials list and the drinks, or, in co-op
// play, the lobby. Back saves and returns to the quest preparation when a
// hunt is being prepared, else to the main menu.
//
// The name entry: a tap on the name button empties it, takes all other
// input away and opens the editor with the name and a limit of 8
// characters; every frame the editor is open the button follows the typing,
// and when the host reports the end the name (cut to 8 characters, filtered
// of banned words unless developer flag 8 is on, "Not Set" when empty) is
// stored, saved and shown, and input comes back. The progress holds the
// finished name only, so a stop while typing saves the name as it was.
//
// The two figures and their stage are made, and their files read, by
// initialize; nothing is read per frame.
class StateEquipment : public StateMenuBase {
 public:
  static constexpr int kClassID = 21;
  static constexpr int kButtonCount = 3;
  // The slots of the figures' resources: the body's model, action table and
  // texture, and the weapon's.
  static constexpr int kBodyFigureSlot = 0;
  static constexpr int kBodyTextureSlot = 3;
  static constexpr int kWeaponFigureSlot = 1;
  static constexpr int kWeaponTextureSlot = 4;
  static constexpr int kIconSlot = 2;
  // The indices NextState and NextTitle take beyond the menu buttons.
  static constexpr int kWeaponTile = 3;
  static constexpr int kArmorTile = 4;
  // The editor's limit, in characters.
  static constexpr int kNameLimit = 8;
  static const PreviewStage::View kView;
  static const PreviewTurn kTurn;

  // selected: the menu button selected at the start (1 from the drinks).
  explicit StateEquipment(int selected);
  ~StateEquipment() override;

  int getClassID() override { return kClassID; }
  void onStateChange(IGameState*) override {}
  void run() override;
  void draw() override;
  StateEquipment* initialize() override;
  // Five slots: background, UI sheet, item icons; 3 and 4 take the figures'
  // textures.
  void initializeTexture() override;
  void setButtonStartAnimation(int i) override;
  void setButtonEndAnimation(int i) override;
  void NextTitle(int i) override;
  void NextSubTitle(int) override {}
  void NextState(int i) override;
  void BackState() override;
  void InformationSelect(int) override {}
  using StateMenuBase::OptionState;
  virtual void OptionState(int) {}

  void setUseIcon();
  void setNameButton();
  void SetStringInformation(ImageString* line, int x, int y, String text,
                            ImageString::eStringPosW placement);
  void setEquipInformation();
  void CheckClickEquipWeaponButton();
  void CheckClickEquipArmorButton();
  void setEquip3DModel();
  void runTouch3DModel();
  // One step of the banned-word filter over the name list.
  String checkStringNGWord(String name);

  // The name entry's part of a frame: open the editor, follow it, finish.
  void runNameEntry();

  // ---- Fields, after those of StateMenuBase ----

  NormalButton* m_pNameButton = nullptr;  // owned, like every widget below
  ImageString* m_pNameLabel = nullptr;
  MenuButton* m_pWeaponTile = nullptr;
  ImageString* m_pWeaponLine[4] = {};  // attack caption, value; element caption, value
  MenuButton* m_pArmorTile = nullptr;
  // Defence caption and value, then the five resistances' captions and
  // values, in pairs.
  ImageString* m_pArmorLine[12] = {};
  ImageString* m_pMoneyLine = nullptr;
  SimpleFigure* m_pWeaponFigure = nullptr;
  SimpleFigure* m_pBodyFigure = nullptr;
  PreviewStage m_stage;                       // the camera and the two lights
  float m_fRotation[3] = {0.0f, 0.0f, 0.0f};  // degrees; y follows the finger
  bool m_bInputEnable = true;                 // false while the name entry is open
  Image* m_pDrinkIcon[3] = {};

 private:
  // A tile's tap and decision; index is kWeaponTile or kArmorTile.
  void checkClickTile(MenuButton* tile, int index);
  // The editor has ended: the name stored, saved and shown.
  void finishNameEntry();
  // The screen stays: the button selected again and the start animation
  // replayed (a successor that could not be made).
  void stayHere(int i);
};
