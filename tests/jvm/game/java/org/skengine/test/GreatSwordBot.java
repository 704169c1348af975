package org.skengine.test;

import org.skengine.SKEngineActivity;

/**
 * The scripted player's play with the great sword (the `Claymore`), whose
 * blows are too slow to be swung at will: a great sword hunter cannot roll
 * out of a blow of its own before the blow's escape window opens (a tap's
 * at its script frame 14, 24 game frames in), so a blow begun as the
 * monster's bite starts ends under the bite. This player reckons from what
 * the monster shows how many frames are left before its next blow can
 * start, and strikes only what fits: in a long opening (just after one of
 * its attacks, or while it is down) a charged slash, the finger held
 * through the wind-up and lifted to release it, or two taps of the combo;
 * in a shorter one (a walk, a turn, the last of its rest) one tap; in
 * none it stands beside the monster and rolls when the attack comes, as
 * the sword's player does. It drinks only in an opening long enough for
 * the draught.
 */
public final class GreatSwordBot extends HuntBot {
  // The monster's motions by their length (content/models/m_em_035.motion)
  // beyond the attacks the base knows.
  static final float IDLE = 27, WALK = 48, ROAR = 72, TURN = 24, FLINCH_OR_GETUP = 30, DOWN = 28,
                     STUNNED = 119, TRAPPED = 199;
  // The great sword's roll (content/models/m_we_01.motion, action 2).
  static final float ROLL = 16;

  // The monster's course (content/scripts/scr_em_035.fsc): an attack ends
  // with its idle's breath (24 frames, after a pause of 4 frames for the
  // bite, 8 for the sweep); the idle script (28 frames) runs between any two
  // actions; the earliest blow of an action comes at its frame 12 (the
  // sweep's).
  static final int REST = 24, IDLE_SCRIPT = 28, FIRST_BLOW = 12;
  // Enraged, the monster plays at 90 % of its frames' time: every reckoning
  // in its frames is shortened so.
  static final double ENRAGED = 0.9;

  // What each strike needs, in frames from its first touch to the frame
  // the hunter may roll again (the blow's escape window open or the blow
  // over), with the roll begun 4 frames before the monster's blow and 6
  // frames to spare:
  // - one tap: the turning flick (5 frames), the tap (the blow starts as
  //   the finger lifts, frame 6), the escape window 14 script frames on at
  //   0.6 a frame (24 game frames): 30;
  // - two taps: the second tap inside the first blow's reserve window (from
  //   its 9th frame), the second blow started as the first one's cancel
  //   window opens (script frame 13, its 22nd frame: frame 28) and free 24
  //   frames later: 52;
  // - the charged slash: the finger held still from frame 5 is a press once
  //   it has been down 7 frames (the charge starts at frame 12), its
  //   wind-up reaches the hold at script frame 6 (10 frames: 22), the
  //   finger lifted 7 frames later (29) lets the blow fall (script frame 13,
  //   12 frames on: 41) and the escape window opens at script frame 20 (24
  //   frames after the release: 53).
  static final int TAP = 30, TWO_TAPS = 52, CHARGED = 53;
  static final int SPARE = 4 + 6;
  // Drinking: the draught's motion takes some 60 frames in which the hunter
  // cannot roll.
  static final int DRINK = 75;
  // Frames the finger stays down for the charged slash, from its touch.
  static final int HOLD = 24;

  // The monster's motion as last seen, and whether its idle is the breath
  // after an attack (the idle script follows it).
  float lastLength = -1, lastFrame;
  boolean resting;
  int strikes;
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
      resting = length == IDLE
          && (lastLength == BITE_OR_TAIL || lastLength == CHARGE || lastLength == ROAR);
    } else if (length == IDLE && f < lastFrame - 1) {
      // The breath is over: the idle script plays the idle again from its start.
      resting = false;
    }
    lastLength = length;
    lastFrame = f;
    if (hitsLanded > hitsBefore && chargeLanding())
      chargedHits++;
    hitsBefore = hitsLanded;
  }

  /**
   * Whether a blow landing now is the charged slash's (its blow falls 36 frames after its touch).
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
      // The sweep's pause is the longer; its blow is over by frame 26.
      left = f <= 26 ? 0 : (36 - f) + 4 + REST + IDLE_SCRIPT + FIRST_BLOW;
    } else if (length == CHARGE) {
      left = f <= 38 ? 0 : (60 - f) + REST + IDLE_SCRIPT + FIRST_BLOW;
    } else if (length == IDLE) {
      left = resting ? (REST - Math.min(f, REST)) + IDLE_SCRIPT + FIRST_BLOW
                     : (IDLE_SCRIPT - f) + FIRST_BLOW;
    } else if (length == ROAR) {
      // The roar stuns who stands near it till its frame 40 (as an action
      // 60 frames long, the opening's 72).
      left = f <= 40 ? 0 : (60 - Math.min(f, 60)) + IDLE_SCRIPT + FIRST_BLOW;
    } else if (length == WALK || length == TURN || length == FLINCH_OR_GETUP || length == DOWN
        || length == STUNNED || length == TRAPPED) {
      left = (length - f) + IDLE_SCRIPT + FIRST_BLOW;
    } else {
      left = 0;
    }
    return (int) Math.max(0, left * ENRAGED);
  }

  /** The great sword's roll did not take when the hunter is not rolling a few frames after it. */
  @Override
  boolean rollWanted() {
    if (!dangerNear() || monster.frame < 8)
      return false;
    if (frame - rolledAt > 40)
      return true;
    // A roll refused (the blow's window not yet open) is tried again.
    return frame - rolledAt >= 8 && hunter.actionLength != ROLL;
  }

  @Override
  void fight() {
    double distance = distance();
    if (dangerNear()) {
      endDrag();
      return;
    }
    int open = openFrames();
    if (health >= 0 && health < BAR_FULL * 60 / 100 && frame - drankAt > 90 && tonics < 10
        && open >= DRINK) {
      endDrag();
      drankAt = frame;
      tonics++;
      waitFrames(12);
      tap(388, 288);
      waitFrames(50);
      return;
    }
    if (distance > REACH) {
      drag(1);
      return;
    }
    if (distance < TOO_NEAR) {
      drag(-1);
      return;
    }
    if (dragging) {
      endDrag();
      waitFrames(1);
      return;
    }
    boolean big = open >= Math.min(TWO_TAPS, CHARGED) + SPARE;
    if (!big && open < TAP + SPARE) {
      // No blow fits: stand ready to roll.
      waitFrames(1);
      return;
    }
    combos++;
    strikes++;
    turnToMonster();
    if (big && strikes % 2 == 0 && open >= CHARGED + SPARE) {
      // The charged slash: the finger held still through the wind-up and
      // lifted to let the blow fall.
      charged++;
      chargedAt = frame;
      event("charge (open " + open + ")");
      plan.add(list(new Touch('b', 240, 160, 0)));
      waitFrames(HOLD - 1);
      plan.add(list(new Touch('e', 240, 160, 0)));
      waitFrames(CHARGED - HOLD - 5);
    } else if (big && open >= TWO_TAPS + SPARE) {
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
