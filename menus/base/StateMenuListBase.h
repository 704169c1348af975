#pragma once

#include <cstdint>

#include "data/DataBaseManager.h"
#include "menus/base/StateMenuBase.h"
#include "ui/SimpleDialog.h"

class Image;

// The base of every list screen: the rows are the menu buttons (at most 128),
// shown five at a time in a box at the right with a scroll bar. The list
// glides towards the selected row, follows a finger dragged over it or held
// on the bar, selects a row with a first tap and decides it with a second,
// and then either hands over (NextState) or opens a dialog over the list
// whose decided button comes back through SelectDialogItem. The details of
// a row (setItemParam, the information line, setLargrIcon) change only once
// the list has settled on it.
//
// The left column holds the parameter panel that the weapon and armour
// screens fill through the fillers (setStringSkill to setParam); the base
// makes, animates, draws and deletes its texts and marks.
//
// Per frame only the six rows around the scroll position are drawn and the
// six around the selected row animated, whatever the list's length.
class StateMenuListBase : public StateMenuBase {
 public:
  static constexpr int kParamTextCount = 35;
  static constexpr int kParamMarkCount = 6;
  // The row icons' texture slot.
  static constexpr int kIconSlot = 2;

  // The menu base with row 0 selected.
  StateMenuListBase();
  ~StateMenuListBase() override;

  void run() override;
  void draw() override;
  // The menu base's, then the scroll bar and the panel images.
  StateMenuListBase* initialize() override;
  // Four slots: background, UI sheet, the row icons in 2; 3 is the screen's.
  void initializeTexture() override;
  // n rows showing icon, number and item labels; called once.
  void initializeButtons(int n) override;
  // Puts the list on the selected index first (screens set it to i).
  void SetSelectIndex(int i) override;
  void runMenuButton() override;
  void drawBase() override;
  void drawMenuButton() override;
  // Rows are handled by CheckClickListItem.
  void CheckClickMenuButton() override {}
  // Each does nothing while the dialog is shown.
  void CheckClickRetButton() override;
  void CheckClickOptButton() override;
  void CheckClickLRButton() override;
  void setButtonStartAnimation(int i) override;
  void setButtonEndAnimation(int i) override;

  // A row: the context, texture slot 1, its rectangles, font size 12 and
  // its label (shrunk one size when wider than widthLimit).
  virtual void SetCommonList1(MenuButton* row, int x, int y, String label, int widthLimit);
  // The amount followed by "z" at the top right.
  virtual void SetMoney(int amount);
  virtual void setLargrIcon(int row);
  // The dialog of the type, made on first use; hidden.
  virtual void initDialogType(SimpleDialog::eDialogType type);
  // A YES/NO dialog with three lines and an opaque window; hidden.
  virtual void SetDialog(String first, String second, String third);
  // Labels and places the two dialog buttons for types 0 to 4; hides it.
  virtual void SetDialogButtom(SimpleDialog::eDialogType type);
  virtual void runListParts();
  virtual void runListScroll();
  virtual void runParam();
  virtual void drawListParts();
  virtual void drawParam();
  virtual void CheckClickListScroll();
  virtual bool CheckClickListBox();
  virtual void CheckClickListItem();
  virtual void CheckClickDialogButton();
  virtual void setListTouchSelectItem();
  virtual void setBarTouchSelectItem();
  // Shows the dialog and starts its opening; screens fill it first.
  virtual void StartDialog(int row);
  virtual void SelectDialogItem(SimpleDialog::eDialogButton button);
  // The decide sound (button 0) or the return sound (button 1) once that
  // button is decided, else the select sound.
  virtual void SelectDialogSound(SimpleDialog::eDialogButton button);
  virtual void setItemParam();

  // The panel's fillers.
  virtual void setStringSkill(int id1, int id2, int id3);
  virtual void setStringMaterial(int material1, int count1, int material2, int count2,
                                 int material3, int count3);
  virtual void setStringParam(String label, int newValue, int currentValue);
  virtual void setStringResist(int fireNew, int fireCurrent, int waterNew, int waterCurrent,
                               int thunderNew, int thunderCurrent, int iceNew, int iceCurrent,
                               int dragonNew, int dragonCurrent);
  virtual void setStringAttr(DataBaseManager::eDBWeaponAttrCategory element, int newValue,
                             int currentValue);
  virtual void setParam(int row, ImageString* label, ImageString* current, ImageString* next,
                        int difference);

  bool isDialogShown() const { return m_pDialog != nullptr && m_pDialog->m_bVisible; }
  // Parameter text k (0 to 34), made on first use at its place; none
  // outside the range or when it cannot be made.
  ImageString* paramText(int k);

  // ---- Fields, after those of StateMenuBase ----

  String m_sIconTexturePath;
  NormalButton* m_pScrollBar = nullptr;  // owned, like every widget below
  NormalButton* m_pScrollThumb = nullptr;
  NormalButton* m_pScrollUp = nullptr;
  NormalButton* m_pScrollDown = nullptr;
  Image* m_pParamPanelUpper = nullptr;
  Image* m_pParamPanelLower = nullptr;
  int32_t m_iLastShownRow = 0;
  float m_fScrollPosition = 0.0f;  // the row in the middle slot
  int32_t m_iScrollTarget = 0;
  int32_t m_iVisibleRows = 5;
  int32_t m_iBoxX = 208;
  int32_t m_iBoxY = 64;
  int32_t m_iRowWidth = 248;
  int32_t m_iRowHeight = 40;
  int32_t m_iBarX = 464;
  int32_t m_iBarY = 64;
  bool m_bThumbHeld = false;
  bool m_bListDragged = false;
  int32_t m_iHoldFrames = 0;
  int32_t m_iDragStartRow = 0;
  int32_t m_iDragStartY = 0;  // raw touch coordinates
  int32_t m_iRowID[kMaxButtons] = {};
  bool m_bRowFlag1[kMaxButtons];
  bool m_bRowFlag2[kMaxButtons];
  bool m_bDetail = true;  // the screens' own detail view; not read here
  ImageString* m_pParamText[kParamTextCount] = {};
  Image* m_pParamMark[kParamMarkCount] = {};
  ImageString* m_pMoney = nullptr;
  SimpleDialog* m_pDialog = nullptr;
  eMenuSound m_eDecideSound = MENU_SOUND_DECIDE;

 protected:
  // Touch point 0's y in raw touch coordinates, or 0 without a touch.
  int touchPointY();
  Image* paramMark(int row);
  // The row becomes the selected one, when it is not already.
  void selectRow(int row);
  // The three texts of value row 1 emptied and its mark moved off screen.
  void clearValueRow(int row);
  // The narrow row of the record lists (the hunt log's orders, the
  // replays): 32 narrower than the list's rows, drawn from the sheet's
  // narrow row pictures, font size 14, its label at the left.
  void setNarrowRow(MenuButton* row, int x, int y, const String& label);
};
