package org.skengine.test;

import org.skengine.SKEngineActivity;

/**
 * The scripted player's play with the great sword (the `Claymore`), whose
 * blows are too slow to be swung at will: a great sword hunter cannot roll
 * out of a blow of its own before the blow's escape window opens (a tap's
 * at its script frame 14, 24 game frames in), so a blow begun as the
 * monster's bite starts ends under the bite. This player reckons from what
 * the monster shows how many frames are left before its next blow can
 * start, and strikes only what fits: a charged slash (the finger held
 * through the wind-up and lifted to release it) or two taps of the combo
 * in a long opening (a walk begun, the monster down or stunned), one tap
 * in a shorter one (the breath after each of its attacks, most often); in
 * none it stands beside the monster, waits for its roll to end, and rolls
 * when a bite or a sweep comes, as the sword's player does, but guards the
 * charge and the roars with the blade from their first frame. It drinks in
 * an opening long enough for the draught, or, below half health, in one
 * that its heal fits in.
 */
public final class GreatSwordBot extends HuntBot {
  // The monster's motions by their length (content/models/m_em_035.motion)
  // beyond the attacks the base knows.
  static final float IDLE = 27, WALK = 48, ROAR = 72, TURN = 24, FLINCH_OR_GETUP = 30, DOWN = 28,
                     STUNNED = 119, TRAPPED = 199;
  // The great sword's roll (content/models/m_we_01.motion, action 2).
  static final float ROLL = 16;

  // The monster's course (content/scripts/scr_em_035.fsc, as the hunts
  // show it): an attack ends with its idle's breath (24 frames, after a
  // pause of 4 frames for the bite, 8 for the sweep, none for the charge),
  // and the next action follows an action's end a frame later (the idle
  // script shows only when nothing else was chosen); the earliest blow of an
  // action comes at its frame 12 (the sweep's). Enraged, it plays faster:
  // its frames are reckoned at the pace they are seen to go.
  static final int REST = 24, NEXT = 1, FIRST_BLOW = 12;

  // What each strike needs, in frames from its first touch to the frame
  // the hunter may roll again (the blow's escape window open or the blow
  // over):
  // - one tap: the turning flick (5 frames), the tap (the blow starts as
  //   the finger lifts, frame 6), the escape window 14 script frames on at
  //   0.6 a frame (24 game frames) and the blow's hit stop (4 frames): 34;
  // - two taps: the second tap inside the first blow's reserve window (from
  //   its 9th frame), the second blow started as the first one's cancel
  //   window opens (script frame 13, its 22nd frame, and the first hit
  //   stop: frame 32) and free 28 frames later: 60;
  // - the charged slash: the finger held still from frame 5 is a press once
  //   it has been down 7 frames (the charge starts at frame 12), its
  //   wind-up reaches the hold at script frame 6 (10 frames: 22); the finger
  //   lifted by then releases the hold at once and the blow falls (script
  //   frame 13, 12 frames on: 34); the escape window opens at script frame
  //   20, 24 frames and the hit stop (7) after the hold: 53.
  // The roll has to be under way as the monster's blow can first come: the
  // bot decides it as the attack's frame 8 shows, and the gesture is read
  // 4 frames later; 3 frames to spare.
  static final int TAP = 34, TWO_TAPS = 60, CHARGED = 53;
  static final int SPARE = 3;
  // Drinking: the draught (content/scripts/weapon00.wsc, 24 script frames)
  // takes 40 frames in which the hunter cannot roll; the button is touched
  // 2 frames after the stop. Its heal comes at the draught's script frame 14
  // (24 frames in: 26 frames after the decision). Below half health (75 of
  // 150: the charge's blow, 75, would faint the hunter) the bot drinks in
  // any opening the heal fits in, and takes the blow that may follow with
  // the 60 back: a hunter who waits for a long opening never drinks, the
  // openings after a bite or a sweep being 41 frames.
  static final int DRINK = 42, HEAL = 26;
  // The frame of the plan at which the charged slash's finger lifts: down
  // from frame 5 through the wind-up, up as it reaches the hold.
  static final int LIFT = 21;

  // The monster's motion as last seen, whether its idle is the breath after
  // an attack and its getting up the end of a fall, and the pace of its
  // frames.
  float lastLength = -1, lastFrame;
  boolean resting, afterDown;
  int guardUntil = -1;
  public int guards;
  double pace = 1;
  public int charged, doubles, singles;
  /**
   * The bot's frame at which its last charged slash began; its blow falls within {@link #CHARGED}
   * frames.
   */
  public int chargedAt = -1000;
  /** Hits landed by charged slashes. */
  public int chargedHits;
  int hitsBefore;

  public GreatSwordBot(
      SKEngineActivity host, int displayType, String monsterName, String hunterName) {
    super(host, displayType, false, monsterName, hunterName);
  }

  @Override
  void see(java.util.List<Figure> figures, String[] rects) {
    super.see(figures, rects);
    if (monster == null)
      return;
    float length = monster.actionLength, f = monster.frame;
    if (length != lastLength) {
      resting = length == IDLE && (lastLength == BITE_OR_TAIL || lastLength == CHARGE);
      afterDown = lastLength == DOWN;
    } else if (length == IDLE && f < lastFrame - 1) {
      // The breath is over: the idle script plays the idle again from its start.
      resting = false;
    }
    // The pace of its frames: 1 a frame, more when enraged (never reckoned slower).
    if (length == lastLength && f > lastFrame && f - lastFrame < 2)
      pace = Math.max(1, f - lastFrame);
    lastLength = length;
    lastFrame = f;
    if (hitsLanded > hitsBefore && chargeLanding())
      chargedHits++;
    hitsBefore = hitsLanded;
  }

  /**
   * Whether a blow landing now is the charged slash's (its blow falls some 34 frames into the
   * strike).
   */
  public boolean chargeLanding() { return frame - chargedAt > 30 && frame - chargedAt <= CHARGED; }

  /**
   * The frames left, as the monster's motion shows it, before its next blow
   * can start; 0 while an attack's blow is coming or under way.
   */
  int openFrames() {
    float length = monster.actionLength, f = monster.frame;
    double left;
    if (length == BITE_OR_TAIL) {
      // The bite's pause is the shorter; the sweep's blow is over by frame 26.
      left = f <= 26 ? 0 : (36 - f) + 4 + REST + NEXT + FIRST_BLOW;
    } else if (length == CHARGE) {
      left = f <= 38 ? 0 : (60 - f) + REST + NEXT + FIRST_BLOW;
    } else if (length == IDLE) {
      // An idle that is not an attack's breath may end any frame.
      left = resting ? (REST - Math.min(f, REST)) + NEXT + FIRST_BLOW : FIRST_BLOW;
    } else if (length == ROAR) {
      // The roar holds who stands near it till its frame 40; the rage's is
      // the shortest, 50 frames.
      left = f <= 40 ? 0 : (50 - Math.min(f, 50)) + NEXT + FIRST_BLOW;
    } else if (length == DOWN) {
      // The fall: down, then 12 frames of getting up.
      left = (DOWN - f) + 12 + NEXT + FIRST_BLOW;
    } else if (length == FLINCH_OR_GETUP && afterDown) {
      left = Math.max(0, 12 - f) + NEXT + FIRST_BLOW;
    } else if (length == WALK || length == TURN || length == FLINCH_OR_GETUP || length == STUNNED
        || length == TRAPPED) {
      left = (length - f) + NEXT + FIRST_BLOW;
    } else {
      left = 0;
    }
    return (int) Math.max(0, left / pace);
  }

  /**
   * The great sword's roll did not take when the hunter is not rolling a
   * few frames after it; a roar or a charge is guarded from its start
   * (below).
   */
  @Override
  boolean rollWanted() {
    boolean roar = roaring();
    if (!(roar || dangerNear()) || frame < guardUntil)
      return false;
    // The guard against a roar or a charge goes up from its first frame.
    if (roar || monster.actionLength == CHARGE)
      return true;
    if (monster.frame < 8)
      return false;
    if (frame - rolledAt > 40)
      return true;
    // A roll refused (the blow's window not yet open) is tried again.
    return frame - rolledAt >= 8 && hunter.actionLength != ROLL;
  }

  /**
   * Against the charge and the roars the blade guards instead: the monster
   * runs on through its frame 38, past the end of a roll's invincibility,
   * and a guarded charge takes half its damage (guard class 2 for its
   * impact 80) without the fall; a guarding hunter does not cover its ears
   * through a roar (the ears and the draw after them, 77 frames, ended
   * under the next bite). Two fingers held still, lifted as the charge's
   * run (the roar's reach) is over. Bites and sweeps are rolled: a guarded
   * one costs little (chip 25 %) but the guard's recoil and lowering take
   * the opening after it.
   */
  @Override
  void roll() {
    if (monster.actionLength != CHARGE && monster.actionLength != ROAR) {
      super.roll();
      return;
    }
    rolledAt = frame;
    guards++;
    event("guard");
    float over = monster.actionLength == CHARGE ? 40 : 42;
    int hold = (int) Math.ceil((over - monster.frame) / pace) + 2;
    guardUntil = frame + hold + 1;
    plan.add(list(new Touch('b', 200, 160, 0)));
    plan.add(list(new Touch('b', 280, 160, 1)));
    waitFrames(hold);
    plan.add(list(new Touch('e', 200, 160, 0), new Touch('e', 280, 160, 1)));
  }

  @Override
  void fight() {
    double distance = distance();
    if (dangerNear()) {
      endDrag();
      return;
    }
    int open = openFrames();
    // A roll under way takes no touch: the strike waits for its end.
    if (hunter.actionLength == ROLL && hunter.frame < ROLL - 1) {
      endDrag();
      waitFrames(1);
      return;
    }
    boolean low = health >= 0 && health < BAR_FULL * 60 / 100;
    boolean faintNear = health >= 0 && health < BAR_FULL / 2;
    if (low && frame - drankAt > 90 && tonics < 10 && open >= (faintNear ? HEAL : DRINK) + SPARE) {
      endDrag();
      drankAt = frame;
      tonics++;
      waitFrames(2);
      tap(388, 288);
      waitFrames(DRINK - 4);
      return;
    }
    if (approach(distance))
      return;
    if (open < TAP + SPARE) {
      // No blow fits: stand ready to roll.
      waitFrames(1);
      return;
    }
    combos++;
    turnToMonster();
    // The longest strike that fits; where both big ones do, they take turns.
    boolean charge = open >= CHARGED + SPARE;
    boolean twoTaps = open >= TWO_TAPS + SPARE;
    if (charge && twoTaps)
      twoTaps = doubles < charged;
    if (charge && !twoTaps) {
      chargeSlash(open, 5);
    } else if (twoTaps) {
      doubles++;
      taps += 2;
      event("two taps (open " + open + ")");
      tap(240, 160);
      waitFrames(9);
      tap(240, 160);
      waitFrames(TWO_TAPS - 5 - 2 - 9 - 2);
    } else {
      singles++;
      taps++;
      event("tap (open " + open + ")");
      tap(240, 160);
      waitFrames(TAP - 5 - 2);
    }
  }

  /**
   * The charged slash, its plan begun {@code turned} frames ago: the finger
   * held still through the wind-up and lifted as it reaches the hold, which
   * lets the blow fall.
   */
  void chargeSlash(int open, int turned) {
    charged++;
    chargedAt = frame - turned;
    event("charge (open " + open + ")");
    plan.add(list(new Touch('b', 240, 160, 0)));
    waitFrames(LIFT - 5 - 1);
    plan.add(list(new Touch('e', 240, 160, 0)));
    waitFrames(CHARGED - LIFT - 1);
  }

  /** A short run toward the monster: the stop after it turns the hunter to face it (5 frames). */
  void turnToMonster() {
    float sx = monster.x - hunter.x, sy = monster.y - hunter.y;
    double length = Math.max(1, Math.sqrt(sx * sx + sy * sy));
    int ax = 240 + (int) Math.round(30 * sx / length),
        ay = 180 + (int) Math.round(30 * sy / length);
    plan.add(list(new Touch('b', 240, 180, 0)));
    plan.add(list(new Touch('m', ax, ay, 0)));
    plan.add(list(new Touch('e', ax, ay, 0)));
    waitFrames(2);
  }
}
