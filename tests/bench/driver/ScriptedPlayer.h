#pragma once

// The scripted player of the measuring driver's live hunt: a round of 300
// frames, played over and over, of what a player does against a monster
// (taps and combos, runs both ways, the two flicks, a charge released by
// lifting, a roll out of a charge, a two-finger guard, the left item
// button) through the host's touch entries, as the desktop host feeds them
// between frames. When the continue dialog is up it answers YES, so a hunt
// runs on to its clock's end.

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
  void answerContinue(StateAction* hunt);
  int m_width;
  int m_height;
  int m_dialogTapFrame = -1;  // 0 while YES is held down
  int m_dialogWait = 0;
  int m_potionStep = 0;  // 1 to 4 while drinking, below 0 resting after
};
