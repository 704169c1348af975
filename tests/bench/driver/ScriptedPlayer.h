#pragma once

// The scripted player of the measuring driver's live hunt, through the
// host's touch entries as the desktop host feeds them between frames: a
// round of 600 frames played over and over, a two-tap combo and a flick,
// then the guard held with two fingers, lowered for a potion from the item
// buttons (left and right by turns) whenever the hunter's life runs low.
// When the continue dialog is up it answers YES. Against quest 0's monster
// this hunter lasts the clock's whole 3:00.00 to the time over.

class StateAction;

class ScriptedPlayer {
 public:
  ScriptedPlayer(int width, int height) : m_width(width), m_height(height) {}
  // The touches due before running frame `frame` of the hunt: the round's
  // when `playing` (a live hunt), the continue dialog's answer always (a
  // replay's dialog is answered by touch as well).
  void feed(int frame, StateAction* hunt, bool playing);

 private:
  void round(int step, StateAction* hunt);
  void guard(int step, StateAction* hunt);
  void answerContinue(StateAction* hunt);
  int itemX() const;

  int m_width;
  int m_height;
  bool m_dialogTapDown = false;  // YES held down for this frame
  int m_dialogWait = 0;
  int m_potions = 0;     // potions taken
  int m_potionStep = 0;  // 1 to 4 while taking one, below 0 resting after
  int m_potionWait = 0;  // frames waited for the hunter to stand
};
