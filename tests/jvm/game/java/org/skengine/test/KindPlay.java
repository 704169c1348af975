package org.skengine.test;

import java.util.Map;
import org.skengine.SKEngineActivity;

/**
 * A scripted player for the weapon kinds beyond the sword and the great
 * sword: {@link HuntBot} sees the hunt for it (the figures, the health bar,
 * the damage numbers), rolls away from the monster's blows and answers the
 * dialogs as it does, and this class decides the rest by the kind. The melee
 * kinds walk up to the monster, turn to it with a short flick and strike
 * with taps (the tap combo of each kind); the bow keeps out of the bite's
 * reach and looses quick shots, which the draw aims at the monster itself,
 * from far enough that each arrow is seen flying to it.
 */
final class KindPlay {
  final HuntBot bot;
  final boolean ranged;
  /** Strikes begun (a turning flick and its taps, or one shot). */
  int strikes;
  /** The frame of the latest shot's tap. */
  int shotAt = -1000;

  // How near the melee kinds go before they strike (as the hunt bot's
  // sword), and the band the bow shoots from: beyond the bite's 50, near
  // enough for the arrow's flat flight (6 units a frame) to reach the
  // monster in a few frames.
  static final double REACH = 27, TOO_NEAR = 14;
  static final double BOW_FAR = 85, BOW_NEAR = 50;
  // The bow's hunter standing or running (its motion 7, 24 frames long):
  // the only states that take a tap from rest. A tap during a roll (14), a
  // shot (16) or an ailment is refused, so the player waits for the stand.
  static final float BOW_STAND = 24;

  KindPlay(
      SKEngineActivity host, int displayType, String kind, String monsterName, String hunterName) {
    bot = new HuntBot(host, displayType, false, monsterName, hunterName);
    ranged = kind.equals("bow");
  }

  /** Reads the last draw and puts this frame's touches to the host. */
  void step(String[] figureLines, String[] rectLines) {
    bot.frame++;
    bot.see(HuntBot.figures(figureLines), rectLines);
    if (bot.dangerNear() && bot.monster.frame >= 8 && bot.frame - bot.rolledAt > 40) {
      bot.plan.clear();
      java.util.List<HuntBot.Touch> lift = HuntBot.none();
      for (Map.Entry<Integer, int[]> f : bot.fingers.entrySet())
        lift.add(new HuntBot.Touch('e', f.getValue()[0], f.getValue()[1], f.getKey()));
      bot.dragging = false;
      if (!lift.isEmpty())
        bot.plan.add(lift);
      bot.roll();
    }
    if (bot.plan.isEmpty())
      decide();
    if (!bot.plan.isEmpty()) {
      for (HuntBot.Touch t : bot.plan.remove(0)) bot.touch(t);
    }
  }

  void decide() {
    if (bot.said("YES") && bot.said("NO")) {
      bot.endDrag();
      if (bot.frame - bot.answeredAt > 30) {
        bot.answeredAt = bot.frame;
        bot.tap(160, 160);
      }
      return;
    }
    if (bot.monster == null || bot.hunter == null || !bot.monster.onScreen
        || !bot.hunter.onScreen) {
      bot.endDrag();
      return;
    }
    if (bot.dangerNear()) {
      bot.endDrag();
      return;
    }
    // Low health: stand, then the first item button (the Healing Tonic).
    if (bot.health >= 0 && bot.health < HuntBot.BAR_FULL * 60 / 100 && bot.frame - bot.drankAt > 90
        && bot.tonics < 10) {
      bot.endDrag();
      bot.drankAt = bot.frame;
      bot.tonics++;
      bot.waitFrames(12);
      bot.tap(388, 288);
      bot.waitFrames(50);
      return;
    }
    double distance = bot.distance();
    double far = ranged ? BOW_FAR : REACH, near = ranged ? BOW_NEAR : TOO_NEAR;
    if (distance > far) {
      bot.drag(1);
      return;
    }
    if (distance < near) {
      bot.drag(-1);
      return;
    }
    if (bot.dragging) {
      bot.endDrag();
      bot.waitFrames(1);
      return;
    }
    if (ranged && bot.hunter.actionLength != BOW_STAND) {
      bot.waitFrames(1);
      return;
    }
    strikes++;
    bot.event(ranged ? "shot" : "strike");
    if (ranged) {
      // A quick shot: the tap, then the shot's 27 frames.
      shotAt = bot.frame;
      bot.taps++;
      bot.tap(240, 160);
      bot.waitFrames(26);
      return;
    }
    // The turning flick toward the monster (a plain flick strikes as a
    // tap), then one tap more: the combo's first two blows.
    float sx = bot.monster.x - bot.hunter.x, sy = bot.monster.y - bot.hunter.y;
    double length = Math.max(1, Math.sqrt(sx * sx + sy * sy));
    int ax = 240 + (int) Math.round(30 * sx / length),
        ay = 180 + (int) Math.round(30 * sy / length);
    bot.plan.add(HuntBot.list(new HuntBot.Touch('b', 240, 180, 0)));
    bot.plan.add(HuntBot.list(new HuntBot.Touch('m', ax, ay, 0)));
    bot.plan.add(HuntBot.list(new HuntBot.Touch('e', ax, ay, 0)));
    bot.waitFrames(8);
    bot.taps++;
    bot.tap(240, 160);
    bot.waitFrames(20);
  }
}
