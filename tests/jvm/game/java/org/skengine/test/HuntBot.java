package org.skengine.test;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import org.skengine.SKEngineActivity;

/**
 * A scripted player for a running hunt of the shipped game, reading only
 * what a player sees: where the monster and the hunter stand on the screen
 * (the 3D stand-in's figure draws, through the inspection library), the
 * health bar and the damage numbers (its rectangle draws) and the host's
 * texts. It runs at the monster and stops beside it (a stop turns the
 * hunter to the monster), taps the weapon's combo with a vertical flick now
 * and then, rolls (two fingers swiped together) when an attack of the
 * monster starts near it, drinks a Healing Tonic (the first item button)
 * when its health is low, answers the continue dialog with YES and touches
 * the failure stamp away. A passive bot only answers the dialog and the
 * stamp.
 *
 * <p>Use: make it on a hunt that is loading or loaded; before each loop,
 * {@link #step} with the record of the last draw (it puts the frame's
 * touches to the host); {@link #done} once the monster's death has been
 * seen or the hunt has ended in a loss. Places are in the 480 x 320 layout,
 * doubled on display type 1.
 */
public class HuntBot {
  /** A figure draw as the inspection library describes it. */
  public static final class Figure {
    public final String name;
    public final int bones;
    public final float actionLength, frame;
    public final float worldX, worldY, worldZ;
    public final String shown;
    public final boolean onScreen;
    public final float x, y, left, top, right, bottom;

    Figure(Matcher m) {
      name = m.group(1);
      bones = Integer.parseInt(m.group(2));
      actionLength = Float.parseFloat(m.group(3));
      frame = Float.parseFloat(m.group(4));
      worldX = Float.parseFloat(m.group(5));
      worldY = Float.parseFloat(m.group(6));
      worldZ = Float.parseFloat(m.group(7));
      shown = m.group(8);
      onScreen = m.group(9) != null;
      x = onScreen ? Float.parseFloat(m.group(9)) : 0;
      y = onScreen ? Float.parseFloat(m.group(10)) : 0;
      left = onScreen ? Float.parseFloat(m.group(11)) : 0;
      top = onScreen ? Float.parseFloat(m.group(12)) : 0;
      right = onScreen ? Float.parseFloat(m.group(13)) : 0;
      bottom = onScreen ? Float.parseFloat(m.group(14)) : 0;
    }
  }

  static final String NUMBER = "(-?[0-9.e+-]+)";
  static final Pattern FIGURE = Pattern.compile("figure (\\S+) user=-?\\d+ bones=(\\d+) action="
      + NUMBER + " frame=" + NUMBER + " world=" + NUMBER + "," + NUMBER + "," + NUMBER
      + " shown=(\\S+) (?:at=none box=none|at=" + NUMBER + "," + NUMBER + " box=" + NUMBER + "," + NUMBER + ","
      + NUMBER + "," + NUMBER + ")");
  static final Pattern RECT =
      Pattern.compile("image (-?\\d+) (-?\\d+) (\\d+) (\\d+) level=\\S+ source=(\\S+) .*");

  /** The figure draws of one frame, parsed. */
  public static List<Figure> figures(String[] lines) {
    List<Figure> out = new ArrayList<>();
    for (String line : lines) {
      Matcher m = FIGURE.matcher(line);
      if (m.matches())
        out.add(new Figure(m));
    }
    return out;
  }

  // The Quillbeak's motions by their length (content/models/m_em_035.motion):
  // its bite and tail sweep (36 frames), its charge (60) and its death (59).
  static final float BITE_OR_TAIL = 36, CHARGE = 60, DEATH = 59;
  // Its idle, which also stands for the breath after each attack (27).
  static final float IDLE = 27;
  // The health bar: 235 wide at full health, at (82, 285), 7 high.
  static final int BAR_X = 82, BAR_H = 7, BAR_FULL = 235;

  final SKEngineActivity host;
  final int scale;
  final boolean passive;
  final String monsterName, hunterName;

  /** One touch, in layout units. */
  static final class Touch {
    final char kind; // b began, m moved, e ended
    final int x, y, id;

    Touch(char kind, int x, int y, int id) {
      this.kind = kind;
      this.x = x;
      this.y = y;
      this.id = id;
    }
  }

  /** The touches of the coming frames, one list a frame. */
  final List<List<Touch>> plan = new ArrayList<>();
  // Where the run's finger went down and whether it is down.
  boolean dragging;
  int dragX, dragY;

  // What the last draw showed.
  public Figure monster, hunter;
  public int health = -1; // the bar's width, 0 to 235; -1 while not drawn
  public int monsterGauge = -1, divisions; // the monster's bar (0 to 144) and division icons
  public int frame; // steps taken
  public int fightFrames; // steps with both figures on the screen

  // What the bot did and saw.
  public int taps, flicks, rolls, tonics, combos, continues;
  public int hitsLanded, damageDealt;
  public int deathSeenAt = -1;
  public int lowestHealth = BAR_FULL;
  /** What happened, a line an event (blows landed and taken, rolls, tonics), for the report. */
  public final List<String> events = new ArrayList<>();
  int lastHealth = -1;
  int rolledAt = -1000, drankAt = -1000, answeredAt = -1000;
  final Map<Integer, Integer> popupHeights = new HashMap<>();
  boolean stampTouched;

  /**
   * Careful play, for a hunt that must end without a faint (a hunt with a
   * continue keeps no replay): the bot strikes and drinks only in the
   * monster's pause after one of its attacks and stands still otherwise,
   * free to roll from the bite and the tail; it runs across a charge's path
   * (rolling only once the charge is upon it) and holds its guard through
   * a roar. Off unless asked for; the Sword's strikes are the same.
   */
  public boolean careful;
  // Where the monster's latest attack motion ended, and whether it showed one.
  int attackEndedAt = -1000;
  boolean monsterAttacking;
  // After an attack's motion the monster stands in its idle some 28 frames
  // before the next begins: a strike begun within 14 frames of the
  // attack's end (the gesture and the 12-frame slash) leaves the hunter
  // free to roll from the next attack's frame 8.
  static final int STRIKE_WINDOW = 14;

  /**
   * A bot for the local hunter of a hunt on a display of type 0 or 1; the
   * monster and the hunter are the figures whose stored names end so.
   */
  public HuntBot(SKEngineActivity host, int displayType, boolean passive, String monsterName,
      String hunterName) {
    this.host = host;
    this.scale = displayType == 1 ? 2 : 1;
    this.passive = passive;
    this.monsterName = monsterName;
    this.hunterName = hunterName;
  }

  /** The monster's death has been seen. */
  public boolean done() { return deathSeenAt >= 0; }

  /**
   * Reads the last draw (its figure and rectangle lines, the host's texts
   * on show) and puts this frame's touches to the host.
   */
  public void step(String[] figureLines, String[] rectLines) {
    frame++;
    see(figures(figureLines), rectLines);
    // The roll's first 12 frames are safe (the weapon scripts' roll): the
    // gesture begun as the blow's frame 8 shows rolls from its frame 12 or
    // so, safe through the bite's blow (frames 14 to 20) and most of the
    // sweep's (12 to 26).
    if (!passive && careful)
      guardOrGo();
    if (!passive && rollWanted()) {
      // The attack comes first: whatever was under way is dropped.
      dropPlan();
      roll();
    }
    if (plan.isEmpty())
      decide();
    if (!plan.isEmpty()) {
      for (Touch t : plan.remove(0)) touch(t);
    }
  }

  /**
   * Whether this frame starts a roll: an attack of the monster near, its
   * blow coming (the roll begins as the attack's frame 8 shows), and no roll
   * in the last 40 frames; careful, not while guarding or running across a
   * charge.
   */
  boolean rollWanted() {
    return !guarding && !dodging && dangerNear() && monster.frame >= rollFrom()
        && frame - rolledAt > 40;
  }

  /** Whatever was under way dropped: the plan emptied, every finger down lifted next. */
  void dropPlan() {
    plan.clear();
    List<Touch> lift = none();
    for (Map.Entry<Integer, int[]> f : fingers.entrySet())
      lift.add(new Touch('e', f.getValue()[0], f.getValue()[1], f.getKey()));
    dragging = false;
    if (!lift.isEmpty())
      plan.add(lift);
  }

  final Map<Integer, int[]> fingers = new HashMap<>();

  void touch(Touch t) {
    if (t.kind == 'e')
      fingers.remove(t.id);
    else
      fingers.put(t.id, new int[] {t.x, t.y});
    int x = t.x * scale, y = t.y * scale;
    if (t.kind == 'b')
      host.AndroidTouchesBegan(x, y, t.id);
    else if (t.kind == 'm')
      host.AndroidTouchesMoved(x, y, t.id);
    else
      host.AndroidTouchesEnded(x, y, t.id);
  }

  void see(List<Figure> figures, String[] rects) {
    monster = null;
    hunter = null;
    for (Figure f : figures) {
      if (f.name.endsWith(monsterName) && monster == null)
        monster = f;
      if (f.name.endsWith(hunterName) && hunter == null)
        hunter = f;
    }
    if (monster != null && monster.actionLength == DEATH && deathSeenAt < 0)
      deathSeenAt = frame;
    boolean attacking =
        monster != null && (monster.actionLength == BITE_OR_TAIL || monster.actionLength == CHARGE);
    if (monsterAttacking && !attacking)
      attackEndedAt = frame;
    monsterAttacking = attacking;
    if (monster != null && hunter != null && monster.onScreen && hunter.onScreen)
      fightFrames++;
    health = -1;
    monsterGauge = -1;
    divisions = 0;
    Map<Integer, Integer> popups = new HashMap<>();
    Map<Integer, Integer> popupValues = new HashMap<>();
    Map<Integer, Integer> lastDigitX = new HashMap<>();
    for (String line : rects) {
      Matcher m = RECT.matcher(line);
      if (!m.matches())
        continue;
      int x = Integer.parseInt(m.group(1)) / scale, y = Integer.parseInt(m.group(2)) / scale;
      int w = Integer.parseInt(m.group(3)) / scale, h = Integer.parseInt(m.group(4)) / scale;
      String source = m.group(5);
      if (x == BAR_X && h == BAR_H && (source.equals("472,0,7,7") || source.equals("508,0,2,1")))
        health = w;
      // The monster's gauge: its division's bar (144 full) and the icons of
      // the divisions left.
      if (x == 168 && h == BAR_H && source.equals("472,8,7,7"))
        monsterGauge = w;
      if (w == 24 && h == 24 && source.equals("312,272,24,24"))
        divisions++;
      // A damage number's digits: cells of 10 x 16 from (336, 64).
      String[] s = source.split(",");
      if (s.length == 4 && s[1].equals("64") && s[2].equals("10") && s[3].equals("16")) {
        int digit = (Integer.parseInt(s[0]) - 336) / 10;
        if (digit < 0 || digit > 9 || h < 20)
          continue;
        // Digits of one number share their row and follow each other.
        Integer first = null;
        for (Map.Entry<Integer, Integer> e : lastDigitX.entrySet()) {
          if (popups.get(e.getKey()) == h && Math.abs(x - e.getValue() - w) <= 1)
            first = e.getKey();
        }
        if (first == null) {
          first = x * 1000 + y;
          popups.put(first, h);
          popupValues.put(first, digit);
        } else {
          popupValues.put(first, popupValues.get(first) * 10 + digit);
        }
        lastDigitX.put(first, x);
      }
    }
    // A number is new when it is larger than what stood at its place the
    // frame before (they shrink as they settle).
    for (Map.Entry<Integer, Integer> e : popups.entrySet()) {
      int place = e.getKey() / 1000;
      Integer before = popupHeights.get(place);
      if (before == null || e.getValue() > before) {
        hitsLanded++;
        damageDealt += popupValues.get(e.getKey());
        event("hit " + popupValues.get(e.getKey()));
      }
    }
    popupHeights.clear();
    for (Map.Entry<Integer, Integer> e : popups.entrySet())
      popupHeights.put(e.getKey() / 1000, e.getValue());
    if (health >= 0)
      lowestHealth = Math.min(lowestHealth, health);
    if (health >= 0 && lastHealth >= 0 && health < lastHealth - 5)
      event("hurt " + (lastHealth - health) + " by " + (monster != null ? monster.actionLength : -1));
    if (health >= 0)
      lastHealth = health;
    if (hunter != null
        && (frame - rolledAt == 0 || frame - rolledAt == 5 || frame - rolledAt == 10))
      event("hunter at " + (int) hunter.worldX + "," + (int) hunter.worldZ);
  }

  void event(String what) {
    String where = monster != null && hunter != null ? " at " + (int) distance() : "";
    String motion = monster != null && hunter != null ? " (monster " + (int) monster.actionLength + ":"
        + (int) monster.frame + ", hunter " + (int) hunter.actionLength + ":" + (int) hunter.frame + ")" : "";
    events.add(frame + ": " + what + where + motion);
  }

  boolean said(String text) {
    for (SKEngineActivity.OverlayText t : host.shownTexts) {
      if (t.text.equals(text))
        return true;
    }
    return false;
  }

  void endDrag() {
    if (dragging)
      plan.add(list(new Touch('e', dragX, dragY, 0)));
    dragging = false;
  }

  static List<Touch> list(Touch... touches) {
    List<Touch> out = new ArrayList<>();
    for (Touch t : touches) out.add(t);
    return out;
  }

  static List<Touch> none() { return new ArrayList<>(); }

  void waitFrames(int n) {
    for (int i = 0; i < n; i++) plan.add(none());
  }

  void tap(int x, int y) {
    plan.add(list(new Touch('b', x, y, 0)));
    plan.add(list(new Touch('e', x, y, 0)));
  }

  // Careful: the guard is up (two fingers held); running across a charge.
  boolean guarding, dodging;
  // The roar's motion (the rage's and the roar action's).
  static final float ROAR = 72;

  /**
   * The monster's frame from which its attack is rolled from: the 8th;
   * careful, a charge only once it is within 45 (it runs 2.5 units a
   * frame): from further off the hunter runs across its path.
   */
  int rollFrom() {
    if (careful && monster.actionLength == CHARGE)
      return distance() < 45 ? 6 : 1000;
    return 8;
  }

  /**
   * A charge whose blow may still come: a guard does not hold it (its
   * impact breaks the guard); it turns at its start only, then runs 60
   * units straight from frame 14 to 38.
   */
  boolean charging() {
    return monster != null && hunter != null && !done() && monster.actionLength == CHARGE
        && monster.frame < 40 && distance() < 130;
  }

  /** A roar that may still make the hunter cover its ears (its reach of 120, up to frame 40). */
  boolean roaring() {
    return monster != null && hunter != null && !done() && monster.actionLength == ROAR
        && monster.frame < 42 && distance() < 140;
  }

  /**
   * Careful play's defence, before the frame's other decisions: across a
   * charge's path while it is further than a roll's reach; the guard
   * raised as a roar starts, whatever was under way, and held till it is
   * over (a guarding hunter does not cover its ears).
   */
  void guardOrGo() {
    if (charging() && !guarding && distance() >= 45) {
      if (!dodging) {
        plan.clear();
        endDrag();
        dodging = true;
        event("dodge");
      }
      if (plan.isEmpty())
        dragAcross();
      return;
    }
    if (dodging) {
      dodging = false;
      endDrag();
    }
    boolean threat = roaring();
    if (threat && !guarding) {
      dropPlan();
      plan.add(list(new Touch('b', 180, 170, 0), new Touch('b', 300, 170, 1)));
      guarding = true;
      event("guard");
    } else if (threat) {
      if (plan.isEmpty())
        plan.add(none());
    } else if (guarding) {
      plan.clear();
      plan.add(list(new Touch('e', 180, 170, 0), new Touch('e', 300, 170, 1)));
      waitFrames(1);
      guarding = false;
    }
  }

  /** The distance on the ground from the hunter to the monster. */
  public double distance() {
    float dx = monster.worldX - hunter.worldX, dz = monster.worldZ - hunter.worldZ;
    return Math.sqrt(dx * dx + dz * dz);
  }

  /**
   * An attack of the monster near the hunter before its blow is over: the
   * bite's and the tail's up to frame 28, the charge's up to 40.
   */
  boolean dangerNear() {
    if (monster == null || hunter == null || done())
      return false;
    if (monster.actionLength == BITE_OR_TAIL)
      return monster.frame < 28 && distance() < 50;
    if (monster.actionLength == CHARGE)
      return monster.frame < 40 && distance() < 110;
    return false;
  }

  /** A roll: two fingers swiped down together (the hunter rolls sideways, 3 units a frame). */
  void roll() {
    rolledAt = frame;
    rolls++;
    event("roll");
    // The second finger a frame after the first, as a hand puts them down.
    plan.add(list(new Touch('b', 200, 80, 0)));
    plan.add(list(new Touch('m', 200, 120, 0), new Touch('b', 280, 80, 1)));
    plan.add(list(new Touch('m', 200, 160, 0), new Touch('m', 280, 140, 1)));
    plan.add(list(new Touch('e', 200, 160, 0), new Touch('e', 280, 140, 1)));
    waitFrames(4);
  }

  /** The run's finger, dragged toward the monster (1) or away from it (-1) as the screen shows it. */
  void drag(int sign) { dragAlong(sign * (monster.x - hunter.x), sign * (monster.y - hunter.y)); }

  /** The run's finger, dragged across the line to the monster as the screen shows it. */
  void dragAcross() { dragAlong(-(monster.y - hunter.y), monster.x - hunter.x); }

  /** The run's finger put down, or dragged from its place along (sx, sy). */
  void dragAlong(float sx, float sy) {
    double length = Math.sqrt(sx * sx + sy * sy);
    int tx = 240, ty = 180;
    if (!dragging) {
      dragging = true;
      dragX = tx;
      dragY = ty;
      plan.add(list(new Touch('b', tx, ty, 0)));
      return;
    }
    if (length > 1) {
      dragX = tx + (int) Math.round(50 * sx / length);
      dragY = ty + (int) Math.round(50 * sy / length);
    }
    plan.add(list(new Touch('m', dragX, dragY, 0)));
  }

  /**
   * Into striking distance: far, a run at the monster, the finger dragged
   * from its place toward it as the screen shows it; under its body, where
   * the blade misses, a step back out; near, the stop (the hunter turns to
   * the monster). True when this frame's touches are planned.
   */
  boolean approach(double distance) {
    if (distance > REACH) {
      drag(1);
      return true;
    }
    if (distance < TOO_NEAR) {
      drag(-1);
      return true;
    }
    if (dragging) {
      endDrag();
      waitFrames(1);
      return true;
    }
    return false;
  }

  // How near the bot goes before it strikes (ground units between the
  // hunter's and the monster's first bones; blows landed from 17 to 31).
  static final double REACH = 27, TOO_NEAR = 14;

  void decide() {
    // The continue dialog: YES is preselected, one tap continues.
    if (said("YES") && said("NO")) {
      endDrag();
      if (frame - answeredAt > 30) {
        answeredAt = frame;
        continues++;
        tap(160, 160);
      }
      return;
    }
    // The failure stamp (after the last faint or the time over) waits for a touch.
    if (monster == null || hunter == null || !monster.onScreen || !hunter.onScreen) {
      endDrag();
      if (health < 0 && frame - answeredAt > 30 && frame > 200) {
        answeredAt = frame;
        tap(240, 160);
      }
      return;
    }
    if (passive || done())
      return;
    fight();
  }

  /** The frame's decision in the fight, both figures on the screen: the sword's play. */
  void fight() {
    double distance = distance();
    // A blow on its way: no new combo (the roll comes at its frame 8).
    if (dangerNear()) {
      endDrag();
      return;
    }
    // Low health: stand, then the first item button (the Healing Tonic).
    // Careful, at once as the monster's pause begins (the drink's 24
    // frames are over before its next attack).
    int drinkBelow = careful ? 70 : 60;
    if (health >= 0 && health < BAR_FULL * drinkBelow / 100 && frame - drankAt > 90 && tonics < 10
        && (!careful || (frame - attackEndedAt < 3 && monster.actionLength == IDLE))) {
      endDrag();
      drankAt = frame;
      tonics++;
      waitFrames(careful ? 1 : 12);
      tap(388, 288);
      waitFrames(50);
      return;
    }
    // Careful: outside the pause after an attack, still (free to roll).
    if (careful && (frame - attackEndedAt >= STRIKE_WINDOW || monster.actionLength != IDLE)) {
      endDrag();
      return;
    }
    if (approach(distance))
      return;
    // Near, stopped: the combo, a short run toward it first so that the
    // stop faces it again.
    combos++;
    float sx = monster.x - hunter.x, sy = monster.y - hunter.y;
    double length = Math.max(1, Math.sqrt(sx * sx + sy * sy));
    int ax = 240 + (int) Math.round(30 * sx / length), ay = 180 + (int) Math.round(30 * sy / length);
    plan.add(list(new Touch('b', 240, 180, 0)));
    plan.add(list(new Touch('m', ax, ay, 0)));
    plan.add(list(new Touch('e', ax, ay, 0)));
    waitFrames(2);
    // The turning flick and one blow: short enough to be over before the
    // monster's next attack
    // starts (a roll waits for the blow's window).
    int blows = 1;
    for (int k = 0; k < blows; k++) {
      if (k == 0 && combos % 3 == 0) {
        // A vertical flick: up 60 in two frames.
        flicks++;
        plan.add(list(new Touch('b', 240, 200, 0)));
        plan.add(list(new Touch('m', 240, 170, 0)));
        plan.add(list(new Touch('e', 240, 140, 0)));
      } else {
        taps++;
        if (k == 0)
          event("combo");
        tap(240, 160);
      }
      waitFrames(5);
    }
    waitFrames(4);
  }
}
