package org.skengine.test;

import static org.skengine.test.HostLines.list;
import static org.skengine.test.HostLines.plus;
import static org.skengine.test.HostLines.said;
import static org.skengine.test.HostLines.textures;
import static org.skengine.test.HostLines.times;

import java.io.IOException;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import org.skengine.SKEngineActivity;

/**
 * The shipped library, the real game, walked by a player through the
 * hunter's log: from the start through the logo and the title into the main
 * menu, Hunter's Log (the guild card), the right arrow to the hunting record
 * (one record page turned), on to the weapon usage and the titles, a title
 * chosen (its row selected, decided, YES in the dialog), the right arrow
 * back to the card now showing it, and Back to the main menu. Every loop's
 * and every draw's host calls are checked (the text widths aside), the texts
 * of every drawn frame by what they say and those of the resting frames
 * word for word with their places, and "playerData.bbf" before and after
 * the choice; the frames a player would look at are written as PNGs with the
 * host's texts over them. Booted on the sample content's pack with the
 * unlocked save preset (every level cleared, titles 0, 1, 8, 9, 10 and 19).
 * {@code HuntLogWalkJvmTests GROUP PATH/libSKEngine.so}.
 */
public final class HuntLogWalkJvmTests {
  private static final Map<String, GroupRunner.Group> GROUPS = new LinkedHashMap<>();

  static {
    GROUPS.put("game-huntlog", () -> walk(480, 320));
    GROUPS.put("game-huntlog-large", () -> walk(960, 640));
  }

  public static void main(String[] args) { GroupRunner.main("HuntLogWalkJvmTests", GROUPS, args); }

  // ---- The walk: frames (loops) at which the finger goes down ----

  static final int TITLE_TAP = MenuWalkJvmTests.TITLE_TAP; // into the main menu at 250
  static final int LOG_SELECT = 256, LOG_DECIDE = 257; // button 1 of the main menu
  static final int CARD = 263; // the card's first frame, after the menu's five end frames
  static final int TO_RECORD = 268; // the right arrow at rest
  static final int RECORD = 274;
  static final int TURN = 279; // the record's right arrow: seven frames
  static final int TO_USAGE = 286;
  static final int USAGE = 292;
  static final int TO_TITLES = 297;
  static final int TITLES = 303;
  static final int ROW_SELECT = 308; // row 1 (title 1), one slot below the selected one
  static final int SETTLED = 311; // four frames of a quarter row
  static final int ROW_DECIDE = 312; // row 1 in the middle: the dialog opens
  static final int YES = 317; // the dialog takes taps once open
  static final int CHOSEN = 321; // the dialog's hook on the fifth frame counted from YES
  static final int TO_CARD = 322;
  static final int CARD_AGAIN = 328;
  static final int BACK = 333;
  static final int MENU = 339;
  static final int LAST = 344;

  static final Map<Integer, int[]> TAPS = new HashMap<>();

  static {
    TAPS.put(TITLE_TAP, new int[] {240, 160});
    TAPS.put(LOG_SELECT, new int[] {260, 104});
    TAPS.put(LOG_DECIDE, new int[] {260, 104});
    TAPS.put(TO_RECORD, new int[] {340, 24});
    TAPS.put(TURN, new int[] {436, 164});
    TAPS.put(TO_USAGE, new int[] {340, 24});
    TAPS.put(TO_TITLES, new int[] {340, 24});
    TAPS.put(ROW_SELECT, new int[] {300, 204});
    TAPS.put(ROW_DECIDE, new int[] {300, 164});
    TAPS.put(YES, new int[] {108, 200});
    TAPS.put(TO_CARD, new int[] {340, 24});
    TAPS.put(BACK, new int[] {20, 20});
  }

  /** The pictures kept, by frame. */
  static final Map<Integer, String> PICTURES = new LinkedHashMap<>();

  static {
    PICTURES.put(TO_RECORD - 1, "card-en");
    PICTURES.put(TURN - 1, "record-page1");
    PICTURES.put(TO_USAGE - 1, "record-page2");
    PICTURES.put(TO_TITLES - 1, "usage-edition3");
    PICTURES.put(SETTLED, "titles-emblem");
    PICTURES.put(YES - 1, "titles-dialog");
    PICTURES.put(BACK - 1, "card-chosen-title");
    PICTURES.put(LAST, "main-menu-after-log");
  }

  /** Frames after whose draw the screen was replaced (and deleted with its textures). */
  static final int[] SWITCHES = {
      TITLE_TAP, CARD - 1, RECORD - 1, USAGE - 1, TITLES - 1, CARD_AGAIN - 1, MENU - 1};

  static boolean switchFrame(int frame) {
    for (int f : SWITCHES) {
      if (f == frame)
        return true;
    }
    return false;
  }

  /** What each loop asks of the host besides measuring texts. */
  static List<String> loopCalls(int frame) {
    if (frame <= LOG_DECIDE)
      return MenuWalkJvmTests.loopCalls(frame); // the same taps' sounds
    List<String> sound = list("onSoundLoop()");
    switch (frame) {
      case CARD - 1: // the card's three slots and its window's sheet
        return plus(sound, textures(4));
      case TO_RECORD:
      case TO_USAGE:
      case TO_TITLES:
      case ROW_DECIDE:
        return plus(sound, list("SetSE(9, 0.5, 0, 0)"));
      case RECORD - 1: // background, UI sheet, window, UI-09
        return plus(sound, textures(4));
      case TURN:
      case ROW_SELECT:
        return plus(sound, list("SetSE(8, 0.5, 0, 0)"));
      case USAGE - 1: // background, UI sheet, icons
        return plus(sound, textures(3));
      case TITLES - 1: // eight slots, then the dialog's window and buttons
        return plus(sound, textures(10));
      case YES: // the titles' decide sound
        return plus(sound, list("SetSE(13, 0.5, 0, 0)"));
      case TO_CARD: // the arrow's sound, and the titles page's own on the decision
        return plus(sound, list("SetSE(9, 0.5, 0, 0)", "SetSE(9, 0.5, 0, 0)"));
      case CARD_AGAIN - 1:
        return plus(sound, textures(4));
      case BACK:
        return plus(sound, list("SetSE(11, 0.5, 0, 0)"));
      case MENU - 1: // the main menu's four slots; its music plays on
        return plus(sound, textures(4));
      default:
        return sound;
    }
  }

  // ---- Texts ----

  static String text(String text, int size, int x, int y, int r, int g, int b, int a, boolean flag,
      int horizontal, int vertical) {
    return "setString2DView(\"" + text + "\", " + size + ", " + x + ", " + y + ", " + r + ", " + g
        + ", " + b + ", " + a + ", " + flag + ", " + horizontal + ", " + vertical + ")";
  }

  static String white(String text, int size, int x, int y, int horizontal, int vertical) {
    return text(text, size, x, y, 255, 255, 255, 255, true, horizontal, vertical);
  }

  /** The last save as the card writes it in English: month/day/year hour:minute. */
  static String lastSave(Path saves) throws IOException {
    Map<String, Integer> file = SaveFile.numbers(saves.resolve("playerData.bbf"));
    return file.get("PDM_LASTUPDATA_MONTH") + "/" + file.get("PDM_LASTUPDATA_DAY") + "/"
        + file.get("PDM_LASTUPDATA_YEAR") + " " + file.get("PDM_LASTUPDATA_HOUR") + ":"
        + String.format("%02d", file.get("PDM_LASTUPDATA_MIN"));
  }

  static final int[][] FIELD_PLACES = {{16, 8}, {16, 26}, {16, 44}, {16, 74}, {88, 74}, {16, 94},
      {88, 94}, {16, 114}, {88, 114}, {16, 134}, {88, 134}, {16, 158}, {160, 158}, {16, 178},
      {160, 178}};

  /**
   * The card of the unlocked hunter: rank 7 (every level cleared), weapon 28
   * (attack 212) at level 4 and armour 9 (defence 76) at level 2, each 25 up a
   * level above the first; 360000 seconds of play.
   */
  static List<String> cardFields(String title, String lastSave) {
    String[] fields = {"Name：Aki", "Hunter Rank：7", "Title：" + title, "Attack", "：287",
        "Weapon", "：Quill Sword", "Defense", "：101", "Armor", "：Quillfang Armor",
        "Total Play Time", "100:00:00", "Last Updated", lastSave};
    List<String> out = new ArrayList<>();
    for (int id = 0; id < fields.length; id++) {
      out.add(text(fields[id], 14, 56 + FIELD_PLACES[id][0], 72 + FIELD_PLACES[id][1] + 14, 255,
          255, 255, 255, false, 0, 0));
    }
    return out;
  }

  static List<String> cardTexts(String title, String lastSave) {
    return plus(list(white("Guild Card", 18, 240, 24, 0, 0)), cardFields(title, lastSave));
  }

  static List<String> cardStrings(String title, String lastSave) {
    return list("Guild Card", "Name：Aki", "Hunter Rank：7", "Title：" + title, "Attack", "：287",
        "Weapon", "：Quill Sword", "Defense", "：101", "Armor", "：Quillfang Armor",
        "Total Play Time", "100:00:00", "Last Updated", lastSave);
  }

  /** A record page: four quests' names, scores and counts; the total of all 24 cleared quests. */
  static List<String> recordStrings(String[] names, int[] scores, int[] counts, String page) {
    List<String> out = new ArrayList<>(list("Hunting Record", "Monster"));
    for (String name : names) out.add(name);
    out.add("Score");
    for (int score : scores) out.add(score + " pts");
    out.add("Number Hunted");
    for (int count : counts) out.add(String.valueOf(count));
    out.addAll(list("Total Score", "261900 pts", page));
    return out;
  }

  static final List<String> RECORD_PAGE1 =
      recordStrings(new String[] {"Quillbeak", "Grubmaw", "Shellwarden", "Palewyrm"},
          new int[] {14900, 14100, 13800, 13200}, new int[] {6, 4, 3, 3}, "1/5");
  static final List<String> RECORD_PAGE2 =
      recordStrings(new String[] {"Rockling", "Dusk Quillbeak", "Frostmane", "Sorvexa"},
          new int[] {13000, 12700, 12500, 12100}, new int[] {3, 2, 2, 2}, "2/5");

  static List<String> recordTexts() {
    List<String> out = new ArrayList<>(list(white("Hunting Record", 18, 240, 24, 0, 0)));
    out.add(white("Monster", 14, 78, 92, 1, 1));
    String[] names = {"Quillbeak", "Grubmaw", "Shellwarden", "Palewyrm"};
    int[] scores = {14900, 14100, 13800, 13200};
    int[] counts = {6, 4, 3, 3};
    for (int i = 0; i < 4; i++) out.add(white(names[i], 14, 78, 124 + 32 * i, 1, 1));
    out.add(white("Score", 14, 264, 92, 0, 1));
    for (int i = 0; i < 4; i++) out.add(white(scores[i] + " pts", 14, 312, 124 + 32 * i, 2, 1));
    out.add(white("Number Hunted", 14, 408, 92, 2, 1));
    for (int i = 0; i < 4; i++)
      out.add(white(String.valueOf(counts[i]), 14, 408, 124 + 32 * i, 2, 1));
    out.add(white("Total Score", 14, 70, 270, 1, 1));
    out.add(white("261900 pts", 14, 312, 270, 2, 1));
    out.add(white("1/5", 14, 408, 270, 2, 1));
    return out;
  }

  static final String USAGE_INFO = "How often you have hunted with each weapon kind.";

  static List<String> usageStrings() {
    return plus(list("Weapon Usage", USAGE_INFO), plus(times("0", 6), list("100")));
  }

  /** Edition 3's six bars, no hunt yet: each count over its empty bar, by class 1 to 6. */
  static List<String> usageTexts() {
    List<String> out = new ArrayList<>(
        list(white("Weapon Usage", 18, 240, 24, 0, 0), white(USAGE_INFO, 18, 6, 304, 3, 0)));
    int[] classX = {160, 96, 224, 288, 352, 416};
    for (int x : classX) out.add(white("0", 12, x + 12, 256, 0, 0));
    out.add(white("100", 12, 48, 78, 2, 0));
    return out;
  }

  static final String HELD0 = " 　Fledgling Hunter", HELD1 = " 　Swordbearer", UNKNOWN = "　？？？";
  static final String CONDITION0 = "Finish the first tutorial.";
  static final String CONDITION1 = "Clear a quest with a Sword & Shield.";

  /** The rows' labels, the title and the information line of the titles page in a frame. */
  static List<String> titlesStrings(int frame) {
    List<String> rows;
    String information = frame < SETTLED ? CONDITION0 : CONDITION1;
    if (frame < ROW_SELECT) {
      rows = list(HELD0, HELD1, UNKNOWN); // the start state draws five slots: rows 0 to 2
    } else if (frame < SETTLED) {
      rows = list(HELD0, HELD1, UNKNOWN, UNKNOWN); // gliding from row 0 to row 1
    } else if (frame >= ROW_DECIDE && frame < CHOSEN) {
      // The dialog over the list: the rows' labels hidden.
      return list("Achievements", information, "Use this title?", "YES", "NO");
    } else if (frame < TO_CARD) {
      rows = list(HELD0, HELD1, UNKNOWN, UNKNOWN, UNKNOWN); // rows 0 to 4 round row 1
    } else {
      rows = list(HELD0, HELD1, UNKNOWN, UNKNOWN); // the end state: five slots again
    }
    return plus(rows, list("Achievements", information));
  }

  /** Settled on row 1: rows 0 to 4 from y 104, the last in the faded bottom slot. */
  static List<String> titlesTexts() {
    return list(text(HELD0, 14, 214, 124, 255, 255, 128, 255, true, 1, 0),
        text(HELD1, 14, 214, 164, 255, 255, 255, 255, true, 1, 0),
        text(UNKNOWN, 14, 214, 204, 128, 128, 128, 255, true, 1, 0),
        text(UNKNOWN, 14, 214, 244, 128, 128, 128, 255, true, 1, 0),
        text(UNKNOWN, 14, 214, 284, 128, 128, 128, 0, true, 1, 0),
        white("Achievements", 18, 240, 24, 0, 0), white(CONDITION1, 18, 6, 304, 3, 0));
  }

  static final String LOG_INFO = "Check your Guild Card and see your activity and scores.";

  static List<String> menuStrings(int frame) {
    String information = frame < LOG_SELECT ? "Go hunting by yourself." : LOG_INFO;
    return list(information, "Solo Hunt", "Hunter's Log", "Options", "Training");
  }

  /** What the texts of a frame say, in the order they reach the host. */
  static List<String> strings(int frame, String firstSave, String secondSave) {
    if (frame < CARD)
      return menuStrings(frame);
    if (frame < RECORD)
      return cardStrings("Fledgling Hunter", firstSave);
    if (frame < TURN + 3)
      return RECORD_PAGE1; // the new page comes in at counter 3
    if (frame < USAGE)
      return RECORD_PAGE2;
    if (frame < TITLES)
      return usageStrings();
    if (frame < CARD_AGAIN)
      return titlesStrings(frame);
    if (frame < MENU)
      return cardStrings("Swordbearer", secondSave);
    return menuStrings(frame);
  }

  // ---- The run ----

  static void walk(int width, int height) throws Exception {
    FrameWalk walk = new FrameWalk(width, height);
    SKEngineActivity host = walk.host;
    Path saves = walk.saves;
    String on = walk.on;
    Check.equal(0, (int) SaveFile.numbers(saves.resolve("playerData.bbf")).get("PDM_EQ_ORDER"),
        "the preset shows title 0");
    walk.start();
    host.record.clear();

    String firstSave = null, secondSave = null;
    for (int frame = 1; frame <= LAST; frame++) {
      int[] tap = TAPS.get(frame);
      walk.loop(tap);
      Check.lines(loopCalls(frame), host.record.linesExcept("getStingWidth"), "loop " + frame + on);
      walk.lift(tap);
      // The save the card shows: as the start left it, then as the choice wrote it.
      if (frame == CARD)
        firstSave = lastSave(saves);
      if (frame == CHOSEN) {
        Check.equal(1, (int) SaveFile.numbers(saves.resolve("playerData.bbf")).get("PDM_EQ_ORDER"),
            "YES saved title 1 as the card's" + on);
        secondSave = lastSave(saves);
      }

      String picture = PICTURES.get(frame);
      walk.draw(picture);
      // The boot's draws are the menu walk's (the title builds itself again as it
      // becomes current); from then on each draw only opens and closes the texts.
      List<String> drawn = frame <= TITLE_TAP ? MenuWalkJvmTests.drawCalls(frame)
                                              : list("resetString2DView()", "update2DView()");
      Check.lines(
          drawn, host.record.linesExcept("getStingWidth", "setString2DView"), "draw " + frame + on);
      if (!switchFrame(frame))
        walk.noteEmptyDraws(frame);
      List<String> texts = host.record.lines("setString2DView");
      if (frame >= 250) {
        Check.lines(strings(frame, firstSave, secondSave), said(texts),
            "what frame " + frame + " says" + on);
      }
      if (frame == TO_RECORD - 1)
        Check.lines(cardTexts("Fledgling Hunter", firstSave), texts, "the card" + on);
      if (frame == TURN - 1)
        Check.lines(recordTexts(), texts, "the record at rest" + on);
      if (frame == TO_TITLES - 1)
        Check.lines(usageTexts(), texts, "the usage chart" + on);
      if (frame == SETTLED)
        Check.lines(titlesTexts(), texts, "the titles, settled on title 1" + on);
      if (frame == BACK - 1)
        Check.lines(cardTexts("Swordbearer", secondSave), texts, "the card again" + on);
      if (frame == LAST) {
        Check.lines(MenuWalkJvmTests.mainMenuTexts(
                        LOG_INFO, "Solo Hunt", "Hunter's Log", "Options", "Training"),
            texts, "the main menu, the log's button selected" + on);
      }
      walk.keep("huntlog", picture);
    }
    walk.checkDraws();
    walk.stop();
    Check.equal(1, (int) SaveFile.numbers(saves.resolve("playerData.bbf")).get("PDM_EQ_ORDER"),
        "the stop keeps the chosen title" + on);
    walk.sayWherePicturesAre();
  }
}
