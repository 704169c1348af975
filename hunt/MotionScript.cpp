// The weapon-script records and their evaluation: setters, animation,
// movement, mesh parts, hits and frame skips.
#include "hunt/MotionScript.h"

#include "engine/graphics/Figure.h"
#include "hunt/ScriptNumbers.h"
#include "weapons/Weapon.h"

using scriptnumbers::toInt;

namespace {

// The end is exclusive, so back-to-back records hand over without overlap: one with start 5 and
// length 4 holds 5 up to just below 9, and the next can start at 9. A record of length 0 never
// holds.
bool holds(const MotionScriptParam& record, float t) {
  return record.start <= t && t < record.start + record.length;
}

// The first of the n records whose window holds t, or none.
const MotionScriptParam* openWindow(int n, float t, const MotionScriptParam* records) {
  // A null array counts as no open window, so move can pass its records on unchecked and answers
  // 0.
  if (records == nullptr) return nullptr;
  for (int i = 0; i < n; ++i) {
    // Where windows overlap, the place in the array decides, not the start time.
    if (holds(records[i], t)) return &records[i];
  }
  return nullptr;
}

// The setters' shared shapes: a window, or a time with one or two numbers.
void setWindow(MotionScriptParam* p, float start, float length) {
  // Only these two fields are written. A record used again keeps its other old values unless the
  // calling setter overwrites them.
  p->start = start;
  p->length = length;
}

void setTimedNumber(MotionScriptParam* p, float time, int n) {
  // The length stays as it was, so records filled this way are meant to be compared by start time,
  // not tested as a window.
  p->start = time;
  p->number1 = n;
}

void setTimedPair(MotionScriptParam* p, float time, int first, int second) {
  p->start = time;
  p->number1 = first;
  p->number2 = second;
}

}  // namespace

MotionScript::MotionScript() {}

MotionScript::~MotionScript() {}

// ---- Setters ----

void MotionScript::setAnimationParam(MotionScriptParam* p, float start, float length, float first,
                                     float last, int action) {
  // The table argument -1 is the value play tests for before it switches action tables.
  setAnimationParam(p, start, length, first, last, action, -1);
}

void MotionScript::setAnimationParam(MotionScriptParam* p, float start, float length, float first,
                                     float last, int action, int table) {
  setWindow(p, start, length);
  p->value1 = first;
  p->value2 = last;
  p->number1 = action;
  p->number4 = table;
}

void MotionScript::setMoveParam(MotionScriptParam* p, float start, float length, float distance,
                                float factor, bool forward, int n) {
  // Distance and factor go in as written; move does the scaling each time it reads them.
  setWindow(p, start, length);
  p->value1 = distance;
  p->value2 = factor;
  p->number1 = n;
  p->forward = forward;
}

void MotionScript::setEscapeMoveParam(MotionScriptParam* p, float start, float length) {
  setWindow(p, start, length);
}

void MotionScript::setInvincible(MotionScriptParam* p, float start, float length) {
  setWindow(p, start, length);
}

void MotionScript::setZanzou(MotionScriptParam* p, float start, float length) {
  setWindow(p, start, length);
}

void MotionScript::setDoutekiPolygonParam(MotionScriptParam* p, float time, int part, int show) {
  setTimedPair(p, time, part, show);
}

void MotionScript::setHitParam(MotionScriptParam* p, float start, float length, int i1, int i2,
                               int i3, float f1, int i4, int i5, float f2, float f3) {
  setWindow(p, start, length);
  // The first two integers travel in float fields, and hit turns them back with toInt before
  // passing them to the weapon.
  p->value1 = static_cast<float>(i1);
  p->value2 = static_cast<float>(i2);
  p->number1 = i3;
  p->value3 = f1;
  // Only 1 counts as true when hit passes this on; 0, 2 or any other number becomes false.
  p->number2 = i4;
  p->number3 = i5;
  p->value4 = f2;
  p->value5 = f3;
}

void MotionScript::setCancelParam(MotionScriptParam* p, float time, int first, int second, int x) {
  setTimedPair(p, time, first, second);
  p->value1 = static_cast<float>(x);
}

void MotionScript::setUseItem(MotionScriptParam* p, float time, int item) {
  setTimedNumber(p, time, item);
}

void MotionScript::setStamina(MotionScriptParam* p, float time, int n) {
  setTimedNumber(p, time, n);
}

void MotionScript::setVibeParam(MotionScriptParam* p, float time, int n) {
  setTimedNumber(p, time, n);
}

void MotionScript::setResetHitParam(MotionScriptParam* p, float time, int n) {
  setTimedNumber(p, time, n);
}

void MotionScript::setCpuEscapeParam(MotionScriptParam* p, float time, int n) {
  setTimedNumber(p, time, n);
}

void MotionScript::setCharge(MotionScriptParam* p, float time) { p->start = time; }

void MotionScript::setFlash(MotionScriptParam* p, float time) { p->start = time; }

void MotionScript::setEscapeParam(MotionScriptParam* p, float time) { p->start = time; }

void MotionScript::setAnten(MotionScriptParam* p, float start, float length, float a, float b) {
  setWindow(p, start, length);
  p->value1 = a;
  p->value2 = b;
}

void MotionScript::setEffectParam(MotionScriptParam* p, float time, int n, float a, float b,
                                  float c, float d) {
  setTimedNumber(p, time, n);
  p->value1 = a;
  p->value2 = b;
  p->value3 = c;
  p->value4 = d;
  // The first value is kept twice, as a float in value1 and as a whole number here, so a reader
  // can take either form.
  p->number2 = toInt(a);
}

void MotionScript::setArrowParam(MotionScriptParam* p, float time, float a, float b, float c,
                                 float d, float e, int n) {
  setTimedNumber(p, time, n);
  p->value1 = a;
  p->value2 = b;
  // 25 becomes 2.5 here, while a, b and e are stored unscaled.
  p->value3 = c / 10.0f;
  p->value4 = d / 10.0f;
  p->value5 = e;
}

void MotionScript::setSEParam(MotionScriptParam* p, float time, int cue, int value) {
  setTimedPair(p, time, cue, value);
}

void MotionScript::setFrameJumpParam(MotionScriptParam* p, float time, int first, int second) {
  setTimedPair(p, time, first, second);
}

void MotionScript::setChangeParam(MotionScriptParam* p, float time, int kind, int value) {
  setTimedPair(p, time, kind, value);
}

void MotionScript::setAttackElement(MotionScriptParam* p, int time, int element) {
  setTimedNumber(p, static_cast<float>(time), element);
}

void MotionScript::setSkipParam(MotionSkipParam* skip, int count, int frame, int step) {
  // Each call arms the skip and reloads its count, so calling it again before the count has run
  // out starts the count over.
  skip->active = true;
  skip->triggerFrame = frame;
  skip->count = count;
  skip->step = step;
}

// ---- Evaluators ----

int MotionScript::play(GameFigure* figure, int n, float t, MotionScriptParam* records) {
  // Besides null pointers this refuses n of 0 or less, which keeps records[n - 1] below inside the
  // array.
  if (figure == nullptr || records == nullptr || n <= 0) return 1;
  const MotionScriptParam* open = openWindow(n, t, records);
  if (open == nullptr) {
    // The last record in the array, even when an earlier one lies later in time.
    figure->setFrame(records[n - 1].value2);
    // This is also the answer before the first window and in a gap: with windows 0 to 5 and 7 to
    // 9, time 6 gives 1 and the last record's end frame. The action index is left alone.
    return 1;
  }
  if (open->number4 != -1) figure->setActionTableNumber(open->number4);
  figure->setActionIndex(open->number1);
  // Linear between the two frames: start 5, length 4, frames 7 to 8 give 7.5 at time 7. An open
  // window has a length above 0, so the division holds, and a last frame below the first plays
  // backwards.
  figure->setFrame(open->value1 + (t - open->start) / open->length * (open->value2 - open->value1));
  return 0;
}

float MotionScript::move(int n, float t, MotionScriptParam* records) {
  const MotionScriptParam* open = openWindow(n, t, records);
  if (open == nullptr) return 0.0f;
  // The speed is constant through the window, as t only picks the record. Distance 100, factor 10
  // and length 5 give 10 / 5 * 1 / 10 = 0.2.
  float speed = open->value1 / 10.0f / open->length * (open->value2 / 10.0f) / 10.0f;
  // The product is formed in double and then rounded; multiplying by a float 1.2 could differ in
  // the last bit.
  if (open->number1 > 0) speed = static_cast<float>(static_cast<double>(speed) * 1.2);
  return open->forward ? speed : -speed;
}

void MotionScript::doutekiPolygon(Figure* figure, int n, float now, float before,
                                  MotionScriptParam* records) {
  if (figure == nullptr || records == nullptr) return;
  // Times are compared as whole numbers. From 4 to 6 the records at 5 and 6 switch, and a second
  // call within the same whole number switches nothing. A record at 0 needs a before that is
  // negative, such as -1.
  const int from = toInt(before);
  const int to = toInt(now);
  for (int i = 0; i < n; ++i) {
    const int start = toInt(records[i].start);
    if (start > from && start <= to) {
      // The flag hides, so the show number is inverted: 0 hides the part and any other value shows
      // it.
      figure->setIndexBufferDrawFlagFromID(records[i].number1, Figure::kDrawFlagHide,
                                           records[i].number2 == 0);
    }
  }
}

void MotionScript::hit(Weapon* weapon, int n, float t, MotionScriptParam* records, float next) {
  if (weapon == nullptr) return;
  // Null records skip the loop but still reach the reset of the weapon's hit flag at the end.
  for (int i = 0; records != nullptr && i < n; ++i) {
    const MotionScriptParam& row = records[i];
    // The marks go by row index, so a row must keep its place in the array for as long as its mark
    // is to count.
    if (weapon->isHitParam(i) || !holds(row, t)) continue;
    // True when the window will have closed by the next time: start 3 and length 2 with next at 5
    // gives 5 <= 5.
    const bool lastFrame = row.start + row.length <= next;
    const int landed =
        weapon->hit(i, toInt(row.value1), toInt(row.value2), row.number1, row.value3,
                    row.number2 == 1, row.number3, row.value4, lastFrame, row.value5);
    // A miss leaves no mark, so the row tries again on the next call while its window is open.
    if (landed == 0) continue;
    // One swing hits once per window, however many rows it has.
    for (int j = 0; j < n; ++j) {
      // The loop also meets the row itself, which is how that one gets marked. Rows with the same
      // times but another bone stay open and can still land.
      const MotionScriptParam& other = records[j];
      if (other.start == row.start && other.length == row.length && other.value1 == row.value1) {
        weapon->setHitParam(j, true);
      }
    }
  }
  weapon->setHit(false);
}

void MotionScript::checkSkip(Figure* figure, MotionSkipParam* skip, float) {
  if (figure == nullptr || skip == nullptr || !skip->active) return;
  const float frame = figure->getFrame();
  // The whole frame must equal the trigger; an animation that steps over that number does not
  // jump.
  if (toInt(frame) != skip->triggerFrame) return;
  // The fraction is kept: frame 10.5 with step 3 goes to 14.5.
  figure->setFrame(frame + static_cast<float>(skip->step) + 1.0f);
  skip->count -= 1;
  // The count is tested after the jump, so even a record set with count 0 jumps once before it
  // goes inactive.
  if (skip->count <= 0) skip->active = false;
}
