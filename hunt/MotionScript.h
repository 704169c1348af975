#pragma once

#include "engine/graphics/GameFigure.h"

class Figure;
class Weapon;

// One time-window record of a weapon-script section: what happens from
// start to start + length (start <= t < start + length) of the action's
// time. The fields mean what the kind of record says (the setters below);
// the weapon owns the arrays of records and refills them for each section.
struct MotionScriptParam {
  float start = 0.0f;
  float length = 0.0f;
  float value1 = 0.0f;  // first frame, distance, hit bone, cancel or effect value...
  float value2 = 0.0f;  // last frame, factor, hit power...
  float value3 = 0.0f;
  float value4 = 0.0f;
  float value5 = 0.0f;
  int number1 = 0;       // action, kind, part id, item, cue, element, jump target...
  int number2 = 0;       // show flag, hit flag, cancel, sound or jump value...
  int number3 = 0;       // hit value
  int number4 = 0;       // action table; -1 keeps the figure's own
  bool forward = false;  // movement direction: set forward, clear backward
};

// A frame-skip record: when the figure's frame reaches the trigger frame,
// it jumps step + 1 frames on, count times.
struct MotionSkipParam {
  bool active = false;
  int triggerFrame = 0;
  int count = 0;
  int step = 0;
};

// The player of weapon-script sections: one stateless evaluator per hunt,
// owned by the hunt and lent to every hunter. Weapon::exeScript fills the
// records of a section with the setters, then calls doutekiPolygon, move,
// hit and last play with the action's time. Nothing here keeps state: the
// records and the weapon's per-row hit marks hold all of it.
class MotionScript {
 public:
  MotionScript();
  ~MotionScript();

  MotionScript(const MotionScript&) = delete;
  MotionScript& operator=(const MotionScript&) = delete;

  // ---- Setters: each fills only the fields it names ----

  // Number 4 becomes -1 (the figure keeps its action table).
  void setAnimationParam(MotionScriptParam* p, float start, float length, float first, float last,
                         int action);
  void setAnimationParam(MotionScriptParam* p, float start, float length, float first, float last,
                         int action, int table);
  void setMoveParam(MotionScriptParam* p, float start, float length, float distance, float factor,
                    bool forward, int n);
  void setEscapeMoveParam(MotionScriptParam* p, float start, float length);
  void setInvincible(MotionScriptParam* p, float start, float length);
  void setZanzou(MotionScriptParam* p, float start, float length);
  void setDoutekiPolygonParam(MotionScriptParam* p, float time, int part, int show);
  void setHitParam(MotionScriptParam* p, float start, float length, int i1, int i2, int i3,
                   float f1, int i4, int i5, float f2, float f3);
  void setCancelParam(MotionScriptParam* p, float time, int first, int second, int x);
  void setUseItem(MotionScriptParam* p, float time, int item);
  void setStamina(MotionScriptParam* p, float time, int n);
  void setVibeParam(MotionScriptParam* p, float time, int n);
  void setResetHitParam(MotionScriptParam* p, float time, int n);
  void setCpuEscapeParam(MotionScriptParam* p, float time, int n);
  void setCharge(MotionScriptParam* p, float time);
  void setFlash(MotionScriptParam* p, float time);
  void setEscapeParam(MotionScriptParam* p, float time);
  void setAnten(MotionScriptParam* p, float start, float length, float a, float b);
  void setEffectParam(MotionScriptParam* p, float time, int n, float a, float b, float c, float d);
  // c and d are stored as tenths; the length is not set.
  void setArrowParam(MotionScriptParam* p, float time, float a, float b, float c, float d, float e,
                     int n);
  void setSEParam(MotionScriptParam* p, float time, int cue, int value);
  void setFrameJumpParam(MotionScriptParam* p, float time, int first, int second);
  void setChangeParam(MotionScriptParam* p, float time, int kind, int value);
  void setAttackElement(MotionScriptParam* p, int time, int element);
  void setSkipParam(MotionSkipParam* skip, int count, int frame, int step);

  // ---- Evaluators over n records at the action's time t ----

  // The first window holding t sets the figure's action (and action table)
  // and the frame between its first and last frame: 0. Past every window
  // the figure stays on the last record's last frame: 1 (the action has
  // ended); with no records nothing is set.
  int play(GameFigure* figure, int n, float t, MotionScriptParam* records);
  // The movement speed of the first window holding t; 0 outside them.
  float move(int n, float t, MotionScriptParam* records);
  // Switches each mesh part whose record starts in (before, now], once.
  void doutekiPolygon(Figure* figure, int n, float now, float before, MotionScriptParam* records);
  // Each open hit row not yet landed tries its hit; a landed one marks every
  // row of the same window (start, length, bone), so a swing hits once per
  // window. The weapon's hit flag is cleared after.
  void hit(Weapon* weapon, int n, float t, MotionScriptParam* records, float next);
  // Applies a frame skip (t is not used).
  void checkSkip(Figure* figure, MotionSkipParam* skip, float t);
};
