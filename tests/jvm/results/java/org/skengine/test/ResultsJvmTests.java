package org.skengine.test;

import static org.skengine.test.HostLines.list;
import static org.skengine.test.HostLines.plus;
import static org.skengine.test.HostLines.text;
import static org.skengine.test.HostLines.textures;
import static org.skengine.test.HostLines.times;
import static org.skengine.test.Settings.setting;

import java.io.File;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import org.skengine.Inspector;
import org.skengine.SKEngineActivity;

/**
 * The screens after a hunt in a real JVM, on the sample content's pack and
 * the veteran save preset, through the results test build (the game's own
 * application, whose first screen opens the screen a group describes, the
 * battle globals set as the quest's preparation leaves them when it departs
 * with developer flag 1). The walk: the result screen of quest 0 ("500 z",
 * the battle skip's Wyrm Gem), Next Quest, the notices (a title marked, five
 * weapons and an armour announced, one notice at a time), their save, read
 * back from "playerData.bbf"; every loop's and draw's host calls checked,
 * the texts at rest word for word, the frames a player would look at
 * written as PNGs. The gallery: the total grade's cases, the result screen
 * of an extra quest and the ending's pages on the host's clock, as PNGs.
 * {@code ResultsJvmTests GROUP PATH/libSKEngineResultsJvmTest.so}.
 */
public final class ResultsJvmTests {
  private static final Map<String, GroupRunner.Group> GROUPS = new LinkedHashMap<>();

  static {
    GROUPS.put("results-walk", () -> walk(480, 320));
    GROUPS.put("results-walk-large", () -> walk(960, 640));
    GROUPS.put("results-gallery", () -> gallery(480, 320));
    GROUPS.put("results-gallery-large", () -> gallery(960, 640));
  }

  public static void main(String[] args) { GroupRunner.main("ResultsJvmTests", GROUPS, args); }

  // ---- The walk ----

  // Loops: the first screen sets the sound up and opens the results in
  // loop 1; result frame f is loop f + 1.
  static final int RESULT_AT_REST = 8; // the result screen's seventh frame, at rest
  static final int NEXT_QUEST = 9; // taps count from the sixth
  static final int NOTICES = 14; // the fifth frame after the decision
  // Notice frame n is loop NOTICES + n. The first notice opens in notice
  // frame 2 (frame 1 marks a title without a dialog); the screen's start
  // takes frames 1 to 5, the notice's opening six more; each next one
  // opens the frame after the last one closed (four frames after its tap).
  static final int[] NOTICE_OPENS = {2, 18, 30, 42, 54, 66};
  static final int[] NOTICE_WAITS = {12, 24, 36, 48, 60, 72};
  static final int DONE = 78; // nothing left: the fade to black
  static final int SAVED = 83; // five frames later the hand-over saves
  static final int LAST = NOTICES + SAVED + 5;

  static int tapOf(int notice) { return NOTICES + NOTICE_WAITS[notice] + 1; }

  /** What each loop asks of the host besides measuring texts; one sound loop in every one. */
  static List<String> loopCalls(int loop) {
    List<String> sound = list("onSoundLoop()");
    if (loop == 1) {
      // The boot's sound set-up; the result screen: nine slots, the
      // menu sounds, its dialog's two.
      return plus(
          sound, list("setMasterVolume(0.5)"), textures(9), MenuSounds.loadedOnce(), textures(2));
    }
    if (loop == 1 + 4)
      return plus(sound, list("SetSE(16, 0.5, 0, 0)"));
    if (loop == NEXT_QUEST)
      return plus(sound, list("SetSE(9, 0.5, 0, 0)"));
    if (loop == NOTICES)
      return plus(sound, list("StopBGM()"), textures(3));
    if (loop == NOTICES + SAVED) {
      // The next quest's preparation: its thirteen slots and the menu's
      // music again (the notices stopped it).
      return plus(sound, textures(13), list("readSound(1, \"iphone_sk_b01\", 0)",
          "SetBGM(1, 0.5, 1, 0)"));
    }
    for (int k = 0; k < NOTICE_OPENS.length; k++) {
      // Each notice is a new dialog: its window's two textures.
      if (loop == NOTICES + NOTICE_OPENS[k])
        return plus(sound, textures(2));
      if (loop == NOTICES + NOTICE_WAITS[k])
        return plus(sound, list("SetSE(17, 0.5, 0, 0)"));
    }
    return sound;
  }

  static final String[][] NOTICES_SHOWN = {
      {"【New weapons can be crafted!】", "Quill Sword"}, // class 2, row 28
      {"【New weapons can be crafted!】", "Quill Cleaver"}, // class 1, row 1
      {"【New weapons can be crafted!】", "Quill Hammer"}, // class 4, row 82
      {"【New weapons can be crafted!】", "Quill Blades"}, // class 3, row 55
      {"【New weapons can be crafted!】", "Quill Lance"}, // class 5, row 109
      {"【New armor can be crafted!】", "Quill Armor"}, // armour 1
  };

  /** The texts of the frames at rest, word for word. */
  static Map<Integer, List<String>> restingTexts() {
    Map<Integer, List<String>> texts = new HashMap<>();
    texts.put(RESULT_AT_REST,
        list(text("Reward", 18, 348, 224, 2), text("500 z", 18, 452, 224, 2),
            text("Quest Select", 16, 140, 264, 0), text("Next Quest", 16, 340, 264, 0),
            text("A gem found in great monsters. Very rare.", 18, 6, 304, 3),
            text("Wyrm Gem", 13, 80, 79, 0)));
    for (int k = 0; k < NOTICES_SHOWN.length; k++) {
      // Proceed, the notice's title at the window's top, the one name
      // after the icon (the two empty lines show nothing).
      texts.put(NOTICES + NOTICE_WAITS[k],
          list(text("Proceed", 18, 396, 288, 0), text(NOTICES_SHOWN[k][0], 14, 240, 116, 0),
              text(NOTICES_SHOWN[k][1], 14, 199, 146, 1)));
    }
    return texts;
  }

  static final Map<Integer, String> PICTURES = new LinkedHashMap<>();

  static {
    PICTURES.put(RESULT_AT_REST, "result");
    PICTURES.put(NOTICES + 1, "notices-black");
    PICTURES.put(NOTICES + NOTICE_WAITS[0], "notice-weapons");
    PICTURES.put(NOTICES + NOTICE_WAITS[5], "notice-armor");
    PICTURES.put(NOTICES + DONE + 2, "notices-fading");
  }

  static void walk(int width, int height) throws Exception {
    Path saves = Paths.get(setting("SK_SAVE_FOLDER"));
    String pictures = Pack.folder("SK_RESULTS_FRAMES_DIR");
    int type = Pack.displayType(width, height);
    int scale = type + 1;
    String on = " (" + width + "x" + height + ")";
    Check.isTrue(Files.isRegularFile(saves.resolve("playerData.bbf")), "the veteran preset" + on);

    SKEngineActivity host = Pack.host();
    Check.equal(0, host.StartEngine(width, height, false, width, height), "the library starts");
    // The language and the version, the language again for the options
    // (no file), the six databases; the first screen reads nothing.
    Check.lines(plus(list("getTerminalLanguage()", "getVersionName()", "getTerminalLanguage()"),
                    times("GetResourcePath()", 6)),
        host.record.lines(), "the start-up's host calls" + on);
    Check.equal("pending", ResultsProbe.action("open result 0 3 skip"), "quest 0 departs");

    Map<Integer, List<String>> resting = restingTexts();
    List<String> empty = new ArrayList<>();
    for (int loop = 1; loop <= LAST; loop++) {
      Inspector.resetRecord();
      boolean tap = loop == NEXT_QUEST;
      int[] at = {340, 264};
      for (int k = 0; k < NOTICE_WAITS.length; k++) {
        if (loop == tapOf(k)) {
          tap = true;
          at = new int[] {396, 288};
        }
      }
      if (tap)
        host.AndroidTouchesBegan(at[0] * scale, at[1] * scale, 0);
      host.record.clear();
      host.RunningEngineLoop();
      Check.lines(loopCalls(loop), host.record.linesExcept("getStingWidth"), "loop " + loop + on);
      if (tap)
        host.AndroidTouchesEnded(at[0] * scale, at[1] * scale, 0);

      String picture = PICTURES.get(loop);
      Inspector.setRaster(picture != null);
      host.record.clear();
      host.RunningEngineDraw();
      Check.lines(list("resetString2DView()", "update2DView()"),
          host.record.linesExcept("getStingWidth", "setString2DView"), "draw " + loop + on);
      // A screen replaced after its last draw is deleted with its
      // textures by the time the record is read.
      boolean replacedAfterDraw = loop == 1 || loop == NOTICES || loop == NOTICES + SAVED;
      for (String line : Inspector.rectDraws()) {
        if (line.startsWith("empty") && !replacedAfterDraw)
          empty.add("loop " + loop + ": " + line);
      }
      List<String> texts = host.record.lines("setString2DView");
      if (resting.containsKey(loop))
        Check.lines(resting.get(loop), texts, "the texts of loop " + loop + on);
      // The notices stay black until the first one opens.
      if (loop == NOTICES + 1)
        Check.lines(list(), texts, "no text while the notices are black" + on);
      if (picture != null) {
        String path = pictures + "/walk-" + picture + "-type" + type + ".png";
        Pictures.keep(host, path, type);
      }
      if (loop == NOTICES + SAVED - 1) {
        Check.isTrue(Integer.valueOf(3200).equals(
                         SaveFile.read(saves.resolve("playerData.bbf")).get("PDM_HAVE_MONEY")),
            "nothing is saved before the notices hand over" + on);
      }
    }
    Check.lines(list(), empty, "every draw of the walk has its texture in the pack" + on);
    Check.equal(0, Inspector.invalidHandles(), "the stand-in refused no handle" + on);

    // The notices' save, read back from the disk.
    Map<String, Object> saved = SaveFile.read(saves.resolve("playerData.bbf"));
    Check.equal(3200 + 500, saved.get("PDM_HAVE_MONEY"), "the reward money" + on);
    Check.equal(
        1, SaveFile.element(saved, "PDM_HAVE_MATERIAL", 79), "the Wyrm Gem of the battle skip" + on);
    Check.equal(3, SaveFile.element(saved, "PDM_HAVE_MATERIAL", 0), "the materials held before" + on);
    Check.equal(2, SaveFile.element(saved, "PDM_STAGE_CLEARNUM", 0), "quest 0 cleared once more" + on);
    Check.equal(12850, SaveFile.element(saved, "PDM_STAGE_BESTSCORE", 0), "the best score stays" + on);
    Check.equal(1, SaveFile.element(saved, "PDM_USEWEAPON_NUM", 2), "the sword and shield used" + on);
    Check.equal(1, SaveFile.flag(saved, "PDM_HAVE_ORDER", 1), "title 1 marked without a dialog" + on);
    for (int row : new int[] {28, 1, 82, 55, 109}) {
      Check.equal(
          1, SaveFile.flag(saved, "PDM_ENABLE_WEAPON", row), "weapon " + row + " craftable" + on);
    }
    Check.equal(0, SaveFile.flag(saved, "PDM_ENABLE_WEAPON", 137), "no bow in edition 3" + on);
    Check.equal(1, SaveFile.flag(saved, "PDM_ENABLE_ARMOR", 1), "armour 1 craftable" + on);
    Check.equal(0, host.StopEngine(), "the library stops");
    System.out.println("pictures written to " + new File(pictures).getAbsolutePath());
  }

  // ---- The gallery ----

  static void gallery(int width, int height) throws Exception {
    String pictures = Pack.folder("SK_RESULTS_FRAMES_DIR");
    int type = Pack.displayType(width, height);
    SKEngineActivity host = Pack.host();
    host.clockMillis = 1000;
    Check.equal(0, host.StartEngine(width, height, false, width, height), "the library starts");
    List<String> empty = new ArrayList<>();
    String[][] screens = {
        {"grade 1 0 3", "grade-level2-lang0"},
        {"grade 1 1 3", "grade-level2-lang1"},
        {"grade 4 0 3", "grade-last-lang0"},
        {"grade 4 1 3", "grade-last-lang1"},
        {"grade 2 1 3 extra", "grade-extra"},
        {"result 13 4 extra", "result-extra"},
    };
    for (String[] screen : screens) {
      Check.equal("pending", ResultsProbe.action("open " + screen[0]), screen[0]);
      // One frame for the first screen to open it, one to switch, its
      // start, and time for its pictures to settle.
      // (The screen before draws once more and goes with its textures:
      // that first draw is not read.)
      frame(host, false, new ArrayList<>(), screen[1]);
      for (int k = 1; k < 12; k++) frame(host, false, empty, screen[1]);
      frame(host, true, empty, screen[1]);
      String path = pictures + "/gallery-" + screen[1] + "-type" + type + ".png";
      Pictures.keep(host, path, type);
    }
    // The ending on the host's clock: each page shown, then settled.
    Check.equal("pending", ResultsProbe.action("open ending 4 1 4"), "the ending");
    // The screen before hands over to the first screen, which makes the
    // ending: its clock starts then.
    frame(host, false, new ArrayList<>(), "ending");
    frame(host, false, empty, "ending");
    long start = host.clockMillis;
    int[] pages = {0, 1, 2, 3, 6, 8, 10, 11, 12};
    // A page p shows from the time of step 2p (page 0 at step 0), in
    // hundredths: 0, then 900 + 800 (p - 1) for p = 1 and 2, 1700 +
    // 750 (p - 2) on.
    for (int page : pages) {
      long at = page == 0 ? 1 : page == 1 ? 901 : 1701 + 750L * (page - 2);
      host.clockMillis = start + 10 * at;
      // One step a frame, so as many frames as steps, then the fade.
      for (int k = 0; k < 2 * page + 1 + 26; k++) frame(host, false, empty, "ending");
      frame(host, true, empty, "ending");
      String path = pictures + "/gallery-ending-page" + page + "-type" + type + ".png";
      Pictures.keep(host, path, type);
    }
    Check.lines(list(), empty, "every draw of the gallery has its texture in the pack");
    Check.equal(0, host.StopEngine(), "the library stops");
    System.out.println("pictures written to " + new File(pictures).getAbsolutePath());
  }

  static void frame(SKEngineActivity host, boolean raster, List<String> empty, String what) {
    Inspector.resetRecord();
    Inspector.setRaster(raster);
    host.RunningEngineLoop();
    host.RunningEngineDraw();
    for (String line : Inspector.rectDraws()) {
      if (line.startsWith("empty"))
        empty.add(what + ": " + line);
    }
  }
}
