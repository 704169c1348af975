#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/String.h"
#include "engine/app/IStateBase.h"
#include "menus/base/eMenuSound.h"
#include "ui/Image.h"
#include "ui/ImageString.h"

class IFileSystem;
class MenuButton;
class NormalButton;

// The base of every menu screen: a full-screen background (texture slot 0),
// a title plate with its text, an information line at the bottom, a return
// button, an option button, optional page arrows and up to 128 menu buttons,
// all cut from the UI sheet in texture slot 1. Buttons are tapped once to
// select and again to decide; a three-state clock (start, normal, end) runs
// five-frame start and end animations around the normal state, the only one
// in which taps are taken; an optional fade mask covers the screen while it
// animates in and out.
//
// A screen sets its texts, enable flags, button count and decide flags in
// its constructor, calls initialize() (which it may extend) to build the
// widgets, and fills the hooks NextState, BackState, OptionState, SwitchL,
// SwitchR, InformationSelect, NextTitle and NextSubTitle. Frame by frame:
// the first frame starts the start animations, taps are taken from the
// sixth, and a successor hook runs on the fifth frame after a decision.
//
// The screen owns every widget it makes. Positions are in the 480 x 320
// logical screen; the drawing and touch services double them on display
// type 1.
class StateMenuBase : public IStateBase {
 public:
  enum eMenuAnimation : int32_t {
    MENU_ANIMATION_START = 0,
    MENU_ANIMATION_NORMAL = 1,
    MENU_ANIMATION_END = 2,
  };
  static constexpr int kMaxButtons = 128;
  // Frames of the start and end animations; a hook runs once the counter
  // has passed kAnimationFrames - 1.
  static constexpr int kAnimationFrames = 5;
  static constexpr int kDebugLineCount = 6;
  // The texture slots every menu screen shares: its background, and the UI
  // sheet all the common widgets are cut from.
  static constexpr int kBackgroundSlot = 0;
  static constexpr int kSheetSlot = 1;

  // Sets the fields to their first values and makes no widget.
  explicit StateMenuBase(int selected);
  // Deletes every widget that exists.
  ~StateMenuBase() override;

  void run() override;
  void draw() override;
  void suspend() override {}
  void resume() override {}
  // Loads the effect cues 7 to 17 with flag 0; the menus load their sounds
  // through initMenuSound instead.
  void initSound() override;

  // Builds the screen (textures, text images, return and option buttons,
  // menu sounds) and returns it. It may run again on a screen already built:
  // the textures are read again, the text images are reused, and the return
  // and option buttons are made anew.
  virtual StateMenuBase* initialize();
  // Two texture slots: the background into 0, the UI sheet into 1.
  virtual void initializeTexture();
  // n plain menu buttons, once (an existing array stays); the button count
  // is the screen's to set.
  virtual void initializeButtons(int n);
  virtual void SetTitle(String text);
  virtual void SetSubTitle(String text);
  virtual void SetNextTitle(String text);
  virtual void SetNextSubTitle(String text);
  virtual void SetInformation(String text);
  // Button i selected and its information shown, without a sound and
  // without changing the selected index; nothing outside 0 to count - 1.
  virtual void SetSelectIndex(int i);
  // The 152 x 48 and the 200 x 48 common buttons at x, y with a label.
  virtual void SetCommonButton1(MenuButton* button, int x, int y, String label);
  virtual void SetCommonButton2(MenuButton* button, int x, int y, String label);
  virtual void SetSwitchLButton(int x, int y);
  virtual void SetSwitchRButton(int x, int y);

  // The parts of run().
  virtual void runAnimation();
  virtual void runMenuButton();
  virtual void runBase();
  // The parts of draw().
  virtual void drawBase();
  virtual void drawMenuButton();
  virtual void drawMask(int r, int g, int b);
  // A developer hook at the start of drawMask; it draws nothing.
  virtual void drawDebug();

  // Touch tests on a button's touch rectangle: held, newly touched, newly
  // released. The int forms test menu button i (false outside the array).
  virtual bool isClickButton(int i);
  virtual bool isClickButton(NormalButton* button);
  virtual bool isClickOnceButton(int i);
  virtual bool isClickOnceButton(NormalButton* button);
  virtual bool isReleaseButton(int i);
  virtual bool isReleaseButton(NormalButton* button);

  virtual void CheckClickMenuButton();
  virtual void CheckClickRetButton();
  virtual void CheckClickOptButton();
  virtual void CheckClickLRButton();

  virtual void setButtonNormalState();
  // Button i selected, every other normal, then its sound.
  virtual void setButtonSelectState(int i);
  // The tap rule: every other button to normal; button i advances (normal
  // to select, select to decide) unless it is selected and may not be
  // decided, which plays the disabled sound instead.
  virtual void setButtonNextState(int i);
  virtual void setButtonStartAnimation(int i);
  virtual void setButtonNormalAnimation(int i);
  virtual void setButtonEndAnimation(int i);
  virtual void setTitleStartAnimation();
  virtual void setTitleNormalAnimation();
  virtual void setTitleEndAnimation();
  virtual void AnimationCount();
  virtual void setAnimationState(eMenuAnimation state);

  // The screens' hooks; all do nothing here.
  virtual void NextTitle(int i);
  virtual void NextSubTitle(int i);
  virtual void NextState(int i);
  virtual void BackState();
  virtual void OptionState();
  virtual void SwitchL();
  virtual void SwitchR();
  virtual void InformationSelect(int i);

  // Loads the menu sounds once per process (effects 7 to 17, 21, 22, 23
  // and music 0, with flag 1).
  virtual void initMenuSound();
  // 10 for an index outside the buttons (the disabled sound); else 8 for
  // a selected button, 9 for a decided one, nothing for a normal one.
  virtual void playSoundSelectItem(int i);
  virtual void readMenuSoundWave(eMenuSound sound);
  virtual void readMenuSoundAif(eMenuSound sound);
  virtual void readMenuSoundACC_MPGE4(eMenuSound sound, int flag);
  // Loads and plays a music cue unless it is the one recorded as playing,
  // so screens call it on every initialize without restarting the music.
  virtual void playMenuBGM(eMenuSound sound, bool loop);
  virtual void playMenuSE(eMenuSound sound, bool flag);
  // Forgets the music recorded as playing and stops it.
  virtual void stopMenuBGM();

  // A text line of this screen: the rectangle, a fully transparent sprite
  // (only the label shows), the font size and the placements.
  virtual void CreateImageString(ImageString* line, int x, int y, int w, int h, int fontSize,
                                 ImageString::eStringPosW horizontal,
                                 ImageString::eStringPosH vertical);
  // An n-frame animation with a slide of 100 units and a full fade.
  virtual void StartAnimationImage(Image* image, Image::eImageMotionSlide slide,
                                   Image::eImageMotionFade fade, int n);
  virtual void EndAnimationImage(Image* image, Image::eImageMotionSlide slide,
                                 Image::eImageMotionFade fade, int n);

  // Menu button i, or none outside 0 to count - 1 (or without the array).
  MenuButton* getMenuButton(int i) const;
  // The resource file system, or none.
  IFileSystem* getResourceFileSystem();
  bool isNormalAnimation() const { return m_eAnimationState == MENU_ANIMATION_NORMAL; }

  // ---- Fields, in the order the screens know them ----

  String m_sBackgroundPath;
  String m_sUISheetPath;
  String m_sTitle;
  String m_sNextTitle;
  String m_sSubTitle;
  String m_sNextSubTitle;
  String m_sInformation;
  ImageString* m_pTitle = nullptr;  // owned, like every widget below
  ImageString* m_pNextTitle = nullptr;
  ImageString* m_pSubTitle = nullptr;
  ImageString* m_pNextSubTitle = nullptr;
  ImageString* m_pInformation = nullptr;
  NormalButton* m_pRetButton = nullptr;
  NormalButton* m_pOptButton = nullptr;
  NormalButton* m_pSwitchL = nullptr;
  NormalButton* m_pSwitchR = nullptr;
  MenuButton** m_ppMenuButton = nullptr;  // m_iMenuButtonArraySize buttons
  int32_t m_iMenuButtonArraySize = 0;
  bool m_bRetEnable = true;
  bool m_bOptEnable = true;
  int32_t m_iButtonNum = 0;  // at most kMaxButtons
  int32_t m_iSelectIndex;
  bool m_bDecideEnable[kMaxButtons];
  int32_t m_iAnimationCount = 0;
  eMenuAnimation m_eAnimationState = MENU_ANIMATION_START;
  int32_t m_iMaskAlpha = 0;  // 0 to 255
  int32_t m_iMaskStep = 0;   // 0: no mask
  ImageString* m_pDebugLine[kDebugLineCount] = {};

 protected:
  // The number of menu buttons that exist: the count, held to the array.
  int buttonCount() const;
  // `slots` empty texture slots, then the named textures read into slots 0,
  // 1, ... through the resource file system (the results are not read: a
  // texture that fails leaves its slot empty).
  void readTextureSlots(int slots, std::initializer_list<String> names);
  // The frame cleared to black and the background of slot 0 drawn opaque
  // over the whole screen.
  void drawBackground();
  // The text image of a setter, made on first use at its place.
  ImageString* makeTextImage(ImageString** image, int x, int y, int sx, int sy);
  // An image of this screen's context: the slot, the destination and a
  // source of the same size; none when it cannot be made.
  Image* makeSlotImage(int slot, int x, int y, int w, int h, int sx, int sy);
  // A corner or arrow button from the UI sheet.
  NormalButton* makeSheetButton(int x, int y, int w, int h, int sx, int sy, int selectX,
                                int selectY);
};
