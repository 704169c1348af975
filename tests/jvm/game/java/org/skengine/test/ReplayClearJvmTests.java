package org.skengine.test;

import static org.skengine.test.HostLines.list;
import static org.skengine.test.HostLines.plus;
import static org.skengine.test.HostLines.textures;
import static org.skengine.test.HuntSounds.CLEAR_MUSIC;
import static org.skengine.test.HuntSounds.CLEAR_RELEASE;
import static org.skengine.test.HuntSounds.DELETED;
import static org.skengine.test.HuntSounds.FAILURE_MUSIC;
import static org.skengine.test.HuntSounds.byFrame;

import java.io.File;
import java.nio.ByteBuffer;
import java.nio.ByteOrder;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import org.skengine.Inspector;
import org.skengine.SKEngineActivity;

/**
 * A cleared Solo Hunt of quest 0 kept as a replay and played back, on the
 * shipped library, the real game, by the player's road on the sample
 * content's pack with the veteran save preset (time() pinned, so the hunt's
 * seed and the slot's date are fixed):
 * <ul>
 *   <li>replay-clear-live: the title, Solo Hunt, quest 0 and Depart (the
 *       road's loops checked as the hunt-road groups check them), then the
 *       hunt fought by {@link HuntBot}, careful, with the Sword and in the
 *       armour the preset's materials make, to the monster's fall without a
 *       faint, so that the clear may be kept: the clear music,
 *       the results tally, the fade, the save, the release and the results
 *       screen, "Replay.bbf" written as the results screen is made; there
 *       the save button and YES keep it in slot 0 ("Replay.bbf0" and the
 *       slot's record). The course (every running frame's sound calls and
 *       clock, the monster's fall, the closing frames) is written beside
 *       the save folder for the playback;
 *   <li>replay-clear-playback: the engine started again on that folder,
 *       the title, the main menu's replay button, slot 0 and YES: the
 *       replay plays, untouched, and must be the live hunt again frame by
 *       frame (the sound calls, the HUD's clock, the fall and the closing
 *       frames), the replay mark drawn last in every frame, and its clear
 *       goes back to the replay list. A replay adds no play time, sets no
 *       record and keeps no replay: the progress it saves as its fade ends
 *       is "playerData.bbf" as the live leg left it, nothing writes
 *       "Replay.bbf" at its hand-over, and "Replay.bbf0" stays.
 * </ul>
 * {@code ReplayClearJvmTests GROUP PATH/libSKEngine.so}.
 */
public final class ReplayClearJvmTests {
  private static final Map<String, GroupRunner.Group> GROUPS = new LinkedHashMap<>();

  static {
    GROUPS.put("replay-clear-live", ReplayClearJvmTests::live);
    GROUPS.put("replay-clear-playback", ReplayClearJvmTests::playback);
  }

  public static void main(String[] args) { GroupRunner.main("ReplayClearJvmTests", GROUPS, args); }

  static final String MONSTER = HuntBotJvmTests.MONSTER, HUNTER = HuntBotJvmTests.HUNTER;
  // The hunt bot's own groups step it from the loop after Depart: the 34
  // loops of the departure and the hunt's 45 load steps come before its
  // first running frame. Counted the same, it plays the same hunt.
  static final int STEPS_BEFORE_THE_HUNT = 34 + HuntRoadJvmTests.LOAD_STEPS;
  static final int CLEAR_WITHIN = 8000;
  // The pinned moment, 2025-12-24 10:00:03 UTC: the hunt's seed (one the
  // careful bot clears without a faint) and the slot's stamp.
  static final int PINNED_TIME = 1766570403;

  // The results screen, counted from the frame that made it: its save
  // button (the corner one), then YES in its question.
  static final int SAVE_AFTER = 30, YES_AFTER = 45, STORED_AFTER = 70;

  // The replay's road: the title into the main menu, its replay button,
  // the list (slot 0, the selected row, in the middle), the play question
  // and YES, whose answer, on the fourth loop after it, makes the hunt.
  static final int REPLAY_BUTTON = 256, LIST = 261, DECIDE = 270, YES = 280, PLAY = 284;

  // The replay mark: hunt image 27, cut from the loading sheet.
  static final String MARK = "image 295 0 72 24 ";
  static final String MARK_SOURCE = "source=184,64,72,24";

  /** What a hunt went through, frame by frame, as the host and the stand-in saw it. */
  static final class Course {
    // One line a running frame: the frame, the HUD's clock, the sound calls.
    final List<String> frames = new ArrayList<>();
    int fall; // the first frame drawing the monster's death motion
    int cleared; // the clear music's frame
    int tally, released, handedOver;

    void see(HuntRoadJvmTests.Hunt hunt, String[] figures) {
      frames.add(hunt.frame + " " + HuntRoadJvmTests.clock(hunt.draws) + " "
          + hunt.sounds.getOrDefault(hunt.frame, list()));
      if (fall == 0) {
        for (HuntBot.Figure f : HuntBot.figures(figures)) {
          if (f.name.endsWith(MONSTER) && f.actionLength == HuntBot.DEATH)
            fall = hunt.frame;
        }
      }
      if (cleared == 0 && hunt.sounds.getOrDefault(hunt.frame, list()).contains(CLEAR_MUSIC))
        cleared = hunt.frame;
    }

    String closing() {
      return "fall " + fall + " cleared " + cleared + " tally " + tally + " released " + released
          + " handed-over " + handedOver;
    }

    void write(Path file) throws Exception {
      List<String> lines = new ArrayList<>(frames);
      lines.add(0, closing());
      Files.write(file, lines, StandardCharsets.UTF_8);
    }

    static Course read(Path file) throws Exception {
      List<String> lines = Files.readAllLines(file, StandardCharsets.UTF_8);
      Course course = new Course();
      String[] closing = lines.get(0).split(" ");
      course.fall = Integer.parseInt(closing[1]);
      course.cleared = Integer.parseInt(closing[3]);
      course.tally = Integer.parseInt(closing[5]);
      course.released = Integer.parseInt(closing[7]);
      course.handedOver = Integer.parseInt(closing[9]);
      course.frames.addAll(lines.subList(1, lines.size()));
      return course;
    }
  }

  static Path coursePath(Path saves) { return saves.getParent().resolve("live-course.txt"); }

  /**
   * From the clear to the hand-over, as the tutorial's clear counts it
   * (HuntRoadJvmTests): the monster's death opens the results tally,
   * stepped twice a frame, its background at -420 on its first frame S and
   * at -360 on the next; its 452 steps end on S + 226, whose fade to black
   * takes 26 frames: on S + 252 the progress is saved and the hunt's cues
   * let go, ten frames later the successor is made.
   */
  static void closing(HuntRoadJvmTests.Hunt hunt, Course course) {
    while (!HuntRoadJvmTests.tallyAt(hunt, -420) && hunt.frame < course.cleared + 600) {
      hunt.frame();
      course.see(hunt, Inspector.figureDraws());
    }
    course.tally = hunt.frame;
    Check.isTrue(HuntRoadJvmTests.tallyAt(hunt, -420), "the death opens the tally");
    hunt.frame();
    course.see(hunt, Inspector.figureDraws());
    Check.isTrue(HuntRoadJvmTests.tallyAt(hunt, -360), "two steps a frame: -360 on the next");
    course.released = course.tally + 252;
    course.handedOver = course.released + 10;
  }

  /** The running frames up to `last`, each seen by the course. */
  static void framesTo(HuntRoadJvmTests.Hunt hunt, Course course, int last) {
    while (hunt.frame < last) {
      hunt.frame();
      course.see(hunt, Inspector.figureDraws());
    }
  }

  static int reads(List<String> calls) {
    int reads = 0;
    for (String call : calls) {
      if (call.equals("GetResourcePath()"))
        reads++;
    }
    return reads;
  }

  static boolean said(List<String> texts, String text) {
    for (String line : texts) {
      if (line.startsWith("setString2DView(\"" + text + "\""))
        return true;
    }
    return false;
  }

  // ---- The live hunt ----

  /**
   * The veteran in the armour its materials make (armour 1, of quest 0's
   * monster: 3 of material 0, 2 of material 1 and 1 of material 78, which
   * the preset holds): defence 44 for the Garb's 40. Owned at level 1 (not
   * upgraded) and equipped; the materials it took are not taken off.
   */
  static final int ARMOUR = 1;

  static void wearArmour(Path progress) throws Exception {
    HuntBotJvmTests.setNumber(progress, "PDM_EQ_ARMOR", ARMOUR);
    // The owned levels: a block of little-endian ints after the key, its
    // type and its size.
    byte[] file = Files.readAllBytes(progress);
    byte[] key = "PDM_HAVE_ARMOR".getBytes(StandardCharsets.UTF_8);
    int at = new String(file, StandardCharsets.ISO_8859_1)
                 .indexOf(new String(key, StandardCharsets.ISO_8859_1));
    Check.isTrue(at > 0, "PDM_HAVE_ARMOR in " + progress);
    ByteBuffer.wrap(file)
        .order(ByteOrder.LITTLE_ENDIAN)
        .putInt(at + key.length + 8 + 4 * ARMOUR, 1);
    Files.write(progress, file);
  }

  static void live() throws Exception {
    wearArmour(Paths.get(Settings.setting("SK_SAVE_FOLDER"), "playerData.bbf"));
    HuntRoadJvmTests.onTheRoad("replay-clear", hunt -> {
      Path saves = hunt.saves;
      Path progress = saves.resolve("playerData.bbf");
      Check.equal(1500, SaveFile.numbers(progress).get("PDM_PLAYTIME"), "the preset's play time");
      HuntBot bot = new HuntBot(hunt.host, 0, false, MONSTER, HUNTER);
      bot.careful = true;
      bot.frame = STEPS_BEFORE_THE_HUNT;
      Course course = new Course();
      String[] figures = new String[0];
      String[] rects = new String[0];
      int faints = 0, printed = 0;
      while (course.cleared == 0 && hunt.frame < CLEAR_WITHIN) {
        bot.step(figures, rects);
        hunt.frame();
        figures = Inspector.figureDraws();
        rects = hunt.draws.toArray(new String[0]);
        course.see(hunt, figures);
        if (hunt.sounds.getOrDefault(hunt.frame, list()).contains(FAILURE_MUSIC)) {
          faints++;
          System.out.println("  faint on frame " + hunt.frame);
        }
        while (printed < bot.events.size()) System.out.println("  " + bot.events.get(printed++));
      }
      System.out.println("the bot: hits " + bot.hitsLanded + ", rolls " + bot.rolls + ", tonics "
          + bot.tonics + ", lowest health " + bot.lowestHealth + ", faints " + faints);
      Check.isTrue(course.cleared > 0, "the monster falls within " + CLEAR_WITHIN + " frames");
      Check.equal(0, faints, "no faint: a hunt with a continue keeps no replay");
      // The clock stops at the clear: what it showed then is what counted.
      String atTheClear = hunt.lastClock;
      Check.isTrue(!atTheClear.equals("03:00:00"), "the clock ran: " + atTheClear);
      // The bot's fingers come up; from here the hunt plays itself out.
      for (Map.Entry<Integer, int[]> f : new ArrayList<>(bot.fingers.entrySet()))
        hunt.host.AndroidTouchesEnded(f.getValue()[0], f.getValue()[1], f.getKey());
      bot.fingers.clear();

      Files.delete(progress);
      closing(hunt, course);
      Check.isTrue(course.fall >= course.cleared && course.fall < course.tally,
          "the monster's death motion from the clear on, before the tally: " + course.fall);
      framesTo(hunt, course, course.released - 1);
      Check.isTrue(!Files.exists(progress), "nothing saved during the fade");
      framesTo(hunt, course, course.released);
      Check.isTrue(Files.isRegularFile(progress), "saved as the fade ends");
      Check.equal(course.released, lastRelease(hunt), "the hunt's cues let go on S + 252");
      // One second of play a wrap of the clock's hundredths, none after the clear.
      Check.equal(1500 + HuntRoadJvmTests.wraps(atTheClear),
          SaveFile.numbers(progress).get("PDM_PLAYTIME"), "the play time");
      framesTo(hunt, course, course.handedOver - 1);
      Check.isTrue(!Files.exists(saves.resolve("Replay.bbf")), "no replay before the hand-over");
      framesTo(hunt, course, course.handedOver);
      // The results screen: its nine texture slots and its dialog's two.
      Check.equal(textures(9 + 2).size(), reads(hunt.loopCalls),
          "the results screen is made " + hunt.loopCalls);
      hunt.expectSounds(byFrame(course.cleared, list(CLEAR_MUSIC), course.released, CLEAR_RELEASE,
                            course.handedOver, DELETED),
          course.cleared, course.handedOver, "frame by frame from the clear");
      // No continue, no drink, the first tutorial done: the weapon writes
      // the recording as the results screen is named.
      Path replay = saves.resolve("Replay.bbf");
      Check.isTrue(Files.isRegularFile(replay), "the clear keeps its replay");
      checkRecording(replay);

      // The results screen offers the save: the corner button, then YES.
      int results = hunt.frame;
      boolean offered = false;
      while (hunt.frame < results + STORED_AFTER) {
        int next = hunt.frame + 1;
        if (next == results + SAVE_AFTER)
          hunt.tap(455, 25);
        else if (next == results + YES_AFTER)
          hunt.tap(164, 204);
        else
          hunt.frame();
        if (hunt.frame == results + YES_AFTER - 1)
          offered = said(hunt.texts, "Do you want to save the replay data?");
      }
      Check.isTrue(offered, "the results screen asks to keep the replay");
      Check.equal(Arrays.toString(Files.readAllBytes(replay)),
          Arrays.toString(Files.readAllBytes(saves.resolve("Replay.bbf0"))),
          "Replay.bbf0 is the recording entry for entry");
      Map<String, Object> after = SaveFile.read(progress);
      checkSlot(after, 0);
      for (int slot = 1; slot < 30; slot++)
        Check.equal(0, flag(after, slot), "slot " + slot + " stays free");
      course.write(coursePath(saves));
      System.out.println("live: " + course.closing() + ", the clock at the clear " + atTheClear);
    });
  }

  /** The frame of the latest release: the first of the hunt's cues let go. */
  static int lastRelease(HuntRoadJvmTests.Hunt hunt) {
    int last = 0;
    for (Map.Entry<Integer, List<String>> e : hunt.sounds.entrySet()) {
      if (e.getValue().contains("unloadSound(25, 0)"))
        last = e.getKey();
    }
    return last;
  }

  /**
   * "Replay.bbf" as the weapon writes it: the seed (the pinned moment,
   * which the hunt took from the wall clock), then the three records of
   * 9,300 frames in their order and sizes, then the event log.
   */
  static void checkRecording(Path replay) throws Exception {
    Map<String, Object> entries = SaveFile.read(replay);
    // The event log (struggles and charge ends of held-still frames) after them.
    Check.equal("[replaySaveDataTable, replaySaveDataRotate, replaySaveDataChangeActionData, "
            + "replaySaveDataParam, replaySaveDataEvent]",
        entries.keySet().toString(), "the recording's entries in order");
    Check.equal(PINNED_TIME, entries.get("replaySaveDataTable"), "the seed");
    byte[] rotate = (byte[]) entries.get("replaySaveDataRotate");
    byte[] codes = (byte[]) entries.get("replaySaveDataChangeActionData");
    Check.equal(37200, rotate.length, "the rotation record: 9,300 floats");
    Check.equal(9300, codes.length, "the code record");
    Check.equal(9300, ((byte[]) entries.get("replaySaveDataParam")).length, "the parameter record");
    // The bot ran (code 1) and struck (code 2): decisions were recorded.
    boolean ran = false, struck = false;
    for (byte code : codes) {
      ran |= code == 1;
      struck |= code == 2;
      Check.isTrue(code >= 0 && code <= 5, "a touch code of 0 to 5: " + code);
    }
    Check.isTrue(ran && struck, "the recording holds runs and attacks");
  }

  static int flag(Map<String, Object> saved, int slot) {
    return SaveFile.flag(saved, "PDM_SAVE_REPLAY_FLAGS", slot);
  }

  /**
   * Slot 0's record as the results screen stores it: used, stamped with
   * the pinned moment (UTC), quest 0, the hunt's score and grade, the
   * preset's Sword (27) and the armour worn, with their owned levels.
   */
  static void checkSlot(Map<String, Object> saved, int slot) {
    Check.equal(1, flag(saved, slot), "slot " + slot + " used");
    int[] stamp = {2025, 12, 24, 10, 0};
    String[] keys = {"YEAR", "MONTH", "DAY", "TIME", "MINT"};
    for (int k = 0; k < 5; k++) {
      Check.equal(stamp[k], SaveFile.element(saved, "PDM_SAVE_REPLAY_" + keys[k], slot),
          "the slot's stamp, " + keys[k]);
    }
    Check.equal(0, SaveFile.element(saved, "PDM_SAVE_REPLAY_QNUM", slot), "quest 0");
    int score = SaveFile.element(saved, "PDM_SAVE_REPLAY_QSCORE", slot);
    int grade = SaveFile.element(saved, "PDM_SAVE_REPLAY_QGREAD", slot);
    Check.isTrue(score > 0, "the hunt's score: " + score);
    Check.isTrue(grade >= 0 && grade <= 5, "the hunt's grade: " + grade);
    Check.equal(27, SaveFile.element(saved, "PDM_SAVE_REPLAY_WEPON", slot), "the Sword");
    int armour = (Integer) saved.get("PDM_EQ_ARMOR");
    Check.equal(ARMOUR, armour, "the armour worn");
    Check.equal(armour, SaveFile.element(saved, "PDM_SAVE_REPLAY_ARMOR", slot), "the armour");
    Check.equal(SaveFile.element(saved, "PDM_HAVE_WEAPON", 27),
        SaveFile.element(saved, "PDM_SAVE_REPLAY_WEPONLV", slot), "the Sword's level");
    Check.equal(SaveFile.element(saved, "PDM_HAVE_ARMOR", armour),
        SaveFile.element(saved, "PDM_SAVE_REPLAY_ARMORLV", slot), "the armour's level");
    System.out.println("slot " + slot + ": score " + score + ", grade " + grade);
  }

  // ---- The playback ----

  static List<String> se(int sound) { return list("SetSE(" + sound + ", 0.5, 0, 0)"); }

  static void playback() throws Exception {
    Path saves = Paths.get(Settings.setting("SK_SAVE_FOLDER"));
    Course live = Course.read(coursePath(saves));
    Path progress = saves.resolve("playerData.bbf");
    byte[] progressBefore = Files.readAllBytes(progress);
    byte[] recording = Files.readAllBytes(saves.resolve("Replay.bbf"));
    byte[] slot = Files.readAllBytes(saves.resolve("Replay.bbf0"));
    String pictures = Settings.setting("SK_GAME_FRAMES_DIR");

    TrainingWalkJvmTests.Walk walk = new TrainingWalkJvmTests.Walk();
    TrainingWalkJvmTests.boot(walk);
    walk.loop(249, plus(se(7), textures(4)));
    walk.tap(REPLAY_BUTTON, 455, 25);
    walk.loop(REPLAY_BUTTON, se(9));
    // The list: six slots, the dialog's window and buttons.
    walk.loop(LIST, textures(8));
    walk.replaced.add(LIST);
    walk.tap(DECIDE, 300, 164);
    walk.loop(DECIDE, se(9));
    walk.tap(YES, 160, 204);
    walk.loop(YES, se(9));
    // The menu music stopped, the hunt's cue 0 once; the hunt that plays
    // the slot reads its score table and its five sheets.
    List<String> play =
        list("StopBGM()", "readSound(0, \"iphone_sk_b04\", 0)", "SetBGM(0, 0.5, 0, 0)");
    for (int open = 0; open < 1 + 2 * 5; open++) play = plus(play, list("GetResourcePath()"));
    walk.loop(PLAY, play);
    walk.replaced.add(PLAY);
    walk.last = PLAY;
    walk.pictures.put(DECIDE - 1, "list");

    TrainingWalkJvmTests.run(walk, 480, 320, "EN", "replay-clear", host -> {
      HuntRoadJvmTests.Hunt hunt = new HuntRoadJvmTests.Hunt(host, saves);
      Course played = new Course();
      Map<Integer, String> shots = new LinkedHashMap<>();
      shots.put(HuntRoadJvmTests.BATTLE_FLAG + 100, "fight");
      shots.put(live.fall + 20, "fall");
      shots.put(live.tally + 100, "tally");
      List<String> unmarked = new ArrayList<>();
      while (hunt.frame < live.released - 1) {
        String shot = shots.get(hunt.frame + 1);
        Inspector.setRaster(shot != null);
        hunt.frame();
        played.see(hunt, Inspector.figureDraws());
        if (shot != null) {
          String path = pictures + "/replay-clear-" + shot + "-type0.png";
          Pictures.keep(host, path, 0);
        }
        // Over everything: the last image drawn. The clear step that ends
        // the tally (on S + 226) sets its rectangle to (0, 0, 0, 0).
        String last = "";
        for (String line : hunt.draws) {
          if (line.startsWith("image "))
            last = line;
        }
        boolean shrunk = hunt.frame >= live.tally + 226;
        if (!(shrunk ? last.startsWith("image 0 0 0 0 ") : last.startsWith(MARK))
            || !last.contains(MARK_SOURCE))
          unmarked.add(hunt.frame + ": " + last);
      }
      Check.lines(list(), unmarked, "the replay mark drawn last in every frame");
      // A replay's clear saves the progress too, as its fade ends: the same
      // bytes, for a replay adds no play time and sets no record.
      Files.delete(progress);
      framesTo(hunt, played, live.released);
      Check.equal(live.released, lastRelease(hunt), "the release on the live hunt's frame");
      Check.isTrue(Files.isRegularFile(progress), "saved as the fade ends");
      // Nor does it keep a replay: nothing writes "Replay.bbf" at its hand-over.
      Files.delete(saves.resolve("Replay.bbf"));
      framesTo(hunt, played, live.handedOver);
      Check.isTrue(!Files.exists(saves.resolve("Replay.bbf")), "a replay keeps no replay");
      Files.write(saves.resolve("Replay.bbf"), recording);
      Check.equal(live.fall, played.fall, "the monster falls on the live hunt's frame");
      Check.equal(live.cleared, played.cleared, "the clear music on the live hunt's frame");
      // Frame by frame, the clock and the sound calls, up to the frame
      // before the hand-over; that frame names another successor.
      int compared = live.handedOver - 1;
      Check.lines(live.frames.subList(0, compared), played.frames.subList(0, compared),
          "the playback's frames, clock and sounds");
      // A replay's clear goes back to the replay list: its six slots and its
      // dialog's two, the menu music started.
      Check.equal(
          textures(8).size(), reads(hunt.loopCalls), "the replay list is made " + hunt.loopCalls);
      Check.lines(plus(list(HuntRoadJvmTests.MENU_MUSIC), DELETED),
          hunt.sounds.get(live.handedOver), "the hand-over's sounds");
      hunt.frames(12);
      Check.isTrue(said(hunt.texts, "Replay List"), "the list is shown " + hunt.texts);
      Check.isTrue(said(hunt.texts, "12/24/2025 10:00"), "slot 0's date " + hunt.texts);
    });
    Check.equal(Arrays.toString(progressBefore), Arrays.toString(Files.readAllBytes(progress)),
        "playerData.bbf as the live hunt left it");
    Check.equal(Arrays.toString(slot),
        Arrays.toString(Files.readAllBytes(saves.resolve("Replay.bbf0"))), "Replay.bbf0 kept");
    System.out.println("pictures in " + new File(pictures).getAbsolutePath());
  }
}
