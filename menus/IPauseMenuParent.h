#pragma once

// What the pause menus opened over a running hunt or replay (the battle and
// replay options) need of the hunt under them. The hunt state implements it
// and opens the menus with itself as their parent.
class IPauseMenuParent {
 public:
  virtual ~IPauseMenuParent() = default;

  // The menu has closed: the hunt's menu-open flag and the HUD's mark on its
  // menu button are cleared.
  virtual void closePauseMenu() = 0;
  // The hunt freezes and shows its pause display until the next touch, then
  // resumes with its sound.
  virtual void pauseHunt() = 0;
  // The application was suspended under the menu: the hunt resumes its
  // sound when its pause ends.
  virtual void markSoundSuspended() = 0;
};
