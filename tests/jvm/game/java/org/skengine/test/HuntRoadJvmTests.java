package org.skengine.test;

import static org.skengine.test.Draws.drew;
import static org.skengine.test.HostLines.list;
import static org.skengine.test.HostLines.textures;
import static org.skengine.test.HuntSounds.CLEAR_MUSIC;
import static org.skengine.test.HuntSounds.CLEAR_RELEASE;
import static org.skengine.test.HuntSounds.CONFIRM;
import static org.skengine.test.HuntSounds.DELETED;
import static org.skengine.test.HuntSounds.FAILURE_MUSIC;
import static org.skengine.test.HuntSounds.FIELD_MUSIC;
import static org.skengine.test.HuntSounds.RELEASE;
import static org.skengine.test.HuntSounds.SELECT;
import static org.skengine.test.HuntSounds.byFrame;

import java.nio.ByteBuffer;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;
import org.skengine.Inspector;
import org.skengine.SKEngineActivity;

/**
 * Hunts of the shipped library, the real game, played to their ends by the
 * player's road on the sample content's pack with the veteran save preset:
 * the title, the main menu's Solo Hunt, quest 0 and Depart (the road's
 * loops checked as the quest walk checks them), the hunt's 45 load steps,
 * then the hunt itself against quest 0's Quillbeak. A hunter who stands
 * still is fainted by the monster's blows: the continue dialog and YES and
 * the revival; a continue declined with NO, to the quest list; three
 * faints, to the quest preparation. A hunter who runs from it lasts the
 * whole 3:00.00 to the time over. The clear comes by the first run's road
 * on a fresh save folder, in the tutorial hunt, where a hunter who taps the
 * combo where it stands fells the monster, to the results screen. Each is
 * checked frame by frame against the host's SetBGM, SetSE, StopBGM,
 * unloadSound, PauseSound and ResumeSound calls, the HUD's draws in the 3D
 * stand-in's record (the clock, the continue dialog, the time-up picture,
 * the failure stamp, the results tally), the successor named and
 * "playerData.bbf" and "Replay.bbf" on disk. When the hunter faints or the
 * monster falls is the monster's choice: the sequence is checked against
 * that frame.
 * {@code HuntRoadJvmTests GROUP PATH/libSKEngine.so}.
 */
public final class HuntRoadJvmTests {
  private static final Map<String, GroupRunner.Group> GROUPS = new LinkedHashMap<>();

  static {
    GROUPS.put("hunt-road-continue", HuntRoadJvmTests::continueWithYes);
    GROUPS.put("hunt-road-decline", HuntRoadJvmTests::declineWithNo);
    GROUPS.put("hunt-road-three-faints", HuntRoadJvmTests::threeFaints);
    GROUPS.put("hunt-road-time-over", HuntRoadJvmTests::timeOver);
    GROUPS.put("hunt-road-clear", HuntRoadJvmTests::clearToTheResults);
  }

  public static void main(String[] args) { GroupRunner.main("HuntRoadJvmTests", GROUPS, args); }

  // ---- The road ----

  // The hunt, made by the departure's last loop, takes the preparation's
  // place and loads one step a loop.
  static final int LOAD_STEPS = 45;

  // ---- What the hunt asks of the host ----

  // The cues (HuntSounds) at the options' volume 0.5, and the loader's push
  // of the field music, SetBGM(25, volume, 1, 1).
  static final String FIELD_MUSIC_PUSHED = "SetBGM(25, 0.5, 1, 1)";
  static final String MENU_MUSIC = "SetBGM(1, 0.5, 1, 0)";
  static final String[] SOUND_CALLS = {
      "SetBGM", "SetSE", "StopBGM", "unloadSound", "PauseSound", "ResumeSound"};

  // The dialog's buttons on the 480 x 320 screen.
  static final int YES_X = 160, NO_X = 316, BUTTON_Y = 160;
  // The HUD's draws: the dialog's window (texture 43) at rest, its YES in
  // the selected cut and NO in the normal one (texture 37), the failure
  // stamp (texture 43's second cell).
  static final String WINDOW_SOURCE = "source=0,376,304,40";
  static final String WINDOW_AT_REST = "image 88 74 304 40 ";
  static final String YES_SELECTED = "image 88 138 152 48 ";
  static final String NO_NORMAL = "image 240 138 152 48 ";
  static final String STAMP_SOURCE = "source=0,160,216,216";

  // How long a standing hunter may take to faint: far less than the
  // clock's 6145 frames (three blows of the monster's).
  static final int FAINT_WITHIN = 3000;

  /**
   * Whether a draw of the source shows: its colour (0xAABBGGRR) not wholly
   * transparent. A faded-out picture is still drawn, at alpha 0.
   */
  static boolean shows(List<String> draws, String source) {
    for (String line : draws) {
      if (line.startsWith("image ") && line.contains(source) && !line.contains("colour=0x00"))
        return true;
    }
    return false;
  }

  /**
   * The HUD's clock as it draws it, "MM:SS:HH", from its glyphs (8 x 16
   * cuts of its sheet's row at 208: digits from u 336, the colon at 416),
   * or "" when it is not drawn.
   */
  static String clock(List<String> draws) {
    StringBuilder text = new StringBuilder();
    for (String line : draws) {
      if (!line.startsWith("image ") || !line.contains(",208,8,16 "))
        continue;
      int at = line.indexOf("source=") + "source=".length();
      int u = Integer.parseInt(line.substring(at, line.indexOf(',', at)));
      text.append(u == 416 ? ':' : u == 424 ? '-' : (char) ('0' + (u - 336) / 8));
      if (text.length() == 8)
        break; // the clock is drawn twice (its blink over it)
    }
    return text.toString();
  }

  /** The clock's wraps so far, from its "MM:SS:HH": each took a second off 3:00. */
  static int wraps(String clock) {
    return 180 - Integer.parseInt(clock.substring(0, 2)) * 60
        - Integer.parseInt(clock.substring(3, 5));
  }

  /**
   * What a loss saves on the veteran preset (1500 s of play, no weapon
   * used): one second of play for each wrap of the clock's hundredths, and
   * one more use of the Hunter's Sword's class, 2 (the third of the eight
   * use counts, little-endian).
   */
  static void lossSaved(Path saves, int wraps, String what) throws Exception {
    Path progress = saves.resolve("playerData.bbf");
    Check.equal(
        1500 + wraps, SaveFile.numbers(progress).get("PDM_PLAYTIME"), what + ": the play time");
    byte[] uses = SaveFile.block(progress, "PDM_USEWEAPON_NUM");
    Check.equal("[0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0]",
        Arrays.toString(Arrays.copyOf(uses, 16)), what + ": the sword's use counted");
  }

  /** A hunt played by the test: running frames counted from the first after loading. */
  static final class Hunt {
    final SKEngineActivity host;
    final Path saves;
    int frame = 0;
    // Every sound call, by the running frame that made it (loop and draw).
    final Map<Integer, List<String>> sounds = new TreeMap<>();
    // The latest frame's loop calls and rectangle draws.
    List<String> loopCalls = new ArrayList<>();
    List<String> draws = new ArrayList<>();
    // The host's texts the latest frame showed.
    List<String> texts = new ArrayList<>();
    // The frame on which the HUD first drew (the monster's battle flag is on).
    int hudFrom = 0;
    // The clock as the HUD last drew it.
    String lastClock = "";

    /** The road walked on `host` is over: the hunt is made and loads. */
    Hunt(SKEngineActivity host, Path saves) {
      this.host = host;
      this.saves = saves;
      for (int load = 1; load <= LOAD_STEPS; load++) {
        host.record.clear();
        host.RunningEngineLoop();
        host.RunningEngineDraw();
        List<String> calls =
            host.record.lines("SetBGM", "SetSE", "StopBGM", "PauseSound", "ResumeSound");
        Check.lines(load == LOAD_STEPS ? list(FIELD_MUSIC_PUSHED) : list(), calls,
            "load step " + load + ": the field music pushed by the last");
      }
      host.record.clear();
    }

    /**
     * One running frame; the host's calls since the last (a pause between
     * frames among them) go with it.
     */
    void frame() {
      frame++;
      Inspector.resetRecord();
      host.RunningEngineLoop();
      loopCalls = host.record.lines();
      host.RunningEngineDraw();
      List<String> calls = host.record.lines(SOUND_CALLS);
      texts = host.record.lines("setString2DView");
      host.record.clear();
      if (!calls.isEmpty())
        sounds.put(frame, calls);
      draws = Arrays.asList(Inspector.rectDraws());
      String shown = clock(draws);
      if (!shown.isEmpty()) {
        if (hudFrom == 0)
          hudFrom = frame;
        lastClock = shown;
      }
    }

    void frames(int n) {
      for (int i = 0; i < n; i++) frame();
    }

    /** A finger down before a frame, lifted before the next. */
    void tap(int x, int y) {
      host.AndroidTouchesBegan(x, y, 0);
      frame();
      host.AndroidTouchesEnded(x, y, 0);
    }

    /** Runs until the failure music plays: the faint's frame. */
    int untilFaint(String what) {
      for (int n = 0; n < FAINT_WITHIN; n++) {
        frame();
        if (sounds.getOrDefault(frame, list()).contains(FAILURE_MUSIC))
          return frame;
      }
      throw new AssertionError(what + ": no faint within " + FAINT_WITHIN + " frames");
    }

    /** The hunt's sound calls over frames `from` to `to`, frame by frame (HuntSounds.check). */
    void expectSounds(Map<Integer, List<String>> expected, int from, int to, String what) {
      HuntSounds.check(sounds, expected, from, to, what);
    }

    /** Whether the latest frame drew the continue dialog's window. */
    boolean dialog() { return shows(draws, WINDOW_SOURCE); }

    /** Whether the latest frame drew the failure stamp. */
    boolean stamp() { return shows(draws, STAMP_SOURCE); }

    /**
     * The faint's frame F: the wait counts 10 frames (loss step 0) and 50
     * more (step 1), so the dialog opens on F + 60 and is at rest on F +
     * 66, YES preselected.
     */
    void dialogOpens(int f, String what) {
      while (frame < f + 59) {
        frame();
        Check.isTrue(!dialog(), what + ": no dialog on F + " + (frame - f));
      }
      frame();
      Check.isTrue(dialog(), what + ": the dialog opens on F + 60 " + draws);
      frames(6);
      Check.isTrue(
          drew(draws, WINDOW_AT_REST, WINDOW_SOURCE), what + ": the window at rest " + draws);
      Check.isTrue(drew(draws, YES_SELECTED, "source=152,216,152,48"), what + ": YES selected");
      Check.isTrue(drew(draws, NO_NORMAL, "source=0,216,152,48"), what + ": NO normal");
    }

    /**
     * From the failure stamp's frame S on (loss step 6): more than 60
     * frames of the stamp (step 7), a frame free of touches (step 8), a
     * tap (step 9) and the fade to black, 26 frames (step 10), whose end
     * stops the music and releases the hunt's cues; the tenth frame after
     * (step 11) names the successor and saves; its draw switches to it and
     * deletes the hunt. Returns the frames of the release and the hand-over.
     */
    int[] stampToHandOver(int stampFrame, int successorTextures, String what) throws Exception {
      while (frame < stampFrame + 62) frame();
      Check.isTrue(stamp(), what + ": the stamp is drawn " + draws);
      Files.deleteIfExists(saves.resolve("playerData.bbf"));
      tap(240, 160);
      int fadeStart = frame;
      frames(25);
      Check.isTrue(!sounds.getOrDefault(frame, list()).contains("StopBGM()"),
          what + ": the fade's 25th frame stops nothing");
      frame();
      int released = frame;
      Check.equal(fadeStart + 26, released, what + ": the fade takes 26 frames");
      frames(9);
      Check.isTrue(
          !Files.exists(saves.resolve("playerData.bbf")), what + ": nine frames, nothing saved");
      frame();
      // The successor is made in the loop: its texture slots, each read
      // probing the folder for the language's variant first.
      int reads = 0;
      for (String call : loopCalls) {
        if (call.equals("GetResourcePath()"))
          reads++;
      }
      Check.equal(textures(successorTextures).size(), reads,
          what + ": the successor's textures " + loopCalls);
      // The successor starts the menu music; the switch deletes the hunt,
      // which lets its cues go once more.
      List<String> atTheSwitch = new ArrayList<>(list(MENU_MUSIC));
      atTheSwitch.addAll(DELETED);
      Check.lines(atTheSwitch, sounds.get(frame), what + ": the switch's sounds");
      Check.isTrue(
          Files.isRegularFile(saves.resolve("playerData.bbf")), what + ": the progress saved");
      System.out.println(what + ": the HUD from frame " + hudFrom + ", released on " + released
          + ", handed over on " + frame);
      Check.isTrue(
          !Files.exists(saves.resolve("Replay.bbf")), what + ": a lost hunt keeps no replay");
      return new int[] {released, frame};
    }
  }

  /**
   * Walks the road to the hunt and plays `play` on it: on the veteran
   * preset the main menu's Solo Hunt, quest 0 and Depart; on a fresh save
   * folder the first run's road (the tutorial's steps, the controls and
   * HUD pages) to the tutorial quest's preparation and its Depart.
   */
  static void onTheRoad(String name, boolean firstRun, HuntPlay play) throws Exception {
    Path saves = Paths.get(Settings.setting("SK_SAVE_FOLDER"));
    Check.isTrue(
        !Files.exists(saves.resolve("Replay.bbf")), "the preset keeps no last hunt's replay");
    TrainingWalkJvmTests.Walk walk;
    int depart;
    if (firstRun) {
      walk = TrainingWalkJvmTests.tutorialRoad();
      depart = walk.last + 1;
      walk.tap(depart, 364, 288);
      walk.loop(depart, QuestWalkJvmTests.departure());
    } else {
      walk = new TrainingWalkJvmTests.Walk();
      QuestWalkJvmTests.road(walk);
      depart = QuestWalkJvmTests.DEPART;
    }
    walk.pictures.clear();
    // The departure runs 34 loops; its last makes the hunt, which reads
    // its score table and its five sheets, each looked for under the
    // language's name first.
    int made = depart + 34;
    List<String> making = new ArrayList<>();
    for (int open = 0; open < 1 + 2 * 5; open++) making.add("GetResourcePath()");
    walk.loop(made, making);
    walk.replaced.add(made);
    walk.last = made;
    TrainingWalkJvmTests.run(walk, 480, 320, "EN", name, host -> play.run(new Hunt(host, saves)));
  }

  static void onTheRoad(String name, HuntPlay play) throws Exception {
    onTheRoad(name, false, play);
  }

  interface HuntPlay {
    void run(Hunt hunt) throws Exception;
  }

  /**
   * The HUD draws once the monster's opening has set its battle flag: the
   * opening (run for its frame 0 as the monster is set up, then a frame a
   * running frame) sets it at its frame 72, which the opening's speed 199
   * stretches to ((72 + 1) x 199 - 1) / 100 = 145. In that frame the clock
   * counts its first: 02:59:96 (3:00.00 less 2.9 hundredths, plus 99 on
   * the wrap).
   */
  static final int BATTLE_FLAG = 145;

  static void clockStarts(Hunt hunt) {
    while (hunt.frame < BATTLE_FLAG) hunt.frame();
    Check.equal(BATTLE_FLAG, hunt.hudFrom, "the HUD draws once the fight is on");
    Check.equal("02:59:96", clock(hunt.draws), "the clock's first frame");
    hunt.frame();
    Check.equal("02:59:93", clock(hunt.draws), "its second: 96.1 - 2.9 = 93.2");
  }

  /**
   * A host pause and the resuming touch, then the faint: the dialog on the
   * 60th frame after it, one tap on the preselected YES revives the hunter
   * in the same frame to the field music, and the hunt goes on.
   */
  static void continueWithYes() throws Exception {
    onTheRoad("hunt-continue", hunt -> {
      clockStarts(hunt);
      hunt.host.PauseEngine();
      hunt.host.RestartEngine();
      int paused = hunt.frame + 1; // the pause's call is kept with the next frame's
      hunt.frames(3);
      String held = clock(hunt.draws);
      hunt.tap(300, 200);
      int resumed = hunt.frame;
      Check.equal(held, clock(hunt.draws), "the resuming touch's frame runs no clock");
      hunt.frame();
      Check.isTrue(!held.equals(clock(hunt.draws)), "the clock runs again");
      int f = hunt.untilFaint("a standing hunter");
      hunt.dialogOpens(f, "the first faint");
      hunt.tap(YES_X, BUTTON_Y);
      int yes = hunt.frame;
      Check.equal(f + 67, yes, "YES on F + 67");
      hunt.frames(30);
      Check.isTrue(!hunt.dialog(), "the dialog is gone " + hunt.draws);
      hunt.expectSounds(byFrame(paused, list("PauseSound()"), resumed, list("ResumeSound()"), f,
                            list(FAILURE_MUSIC), yes, list(CONFIRM, FIELD_MUSIC)),
          1, hunt.frame, "the music and effects frame by frame");
      Check.isTrue(!Files.exists(hunt.saves.resolve("Replay.bbf")), "nothing recorded yet");
    });
  }

  /**
   * NO takes two taps (select, confirm); 20 frames fade the dialog, 20
   * more, then the failure stamp; more than 60 frames later the screen
   * must be free, then a tap fades to black, the music stops and the
   * hunt's cues go, and ten frames later the hunt names the quest list
   * (declined with time left) and saves the progress.
   */
  static void declineWithNo() throws Exception {
    onTheRoad("hunt-decline", hunt -> {
      clockStarts(hunt);
      int f = hunt.untilFaint("a standing hunter");
      String atTheFaint = hunt.lastClock;
      hunt.dialogOpens(f, "the faint");
      hunt.tap(NO_X, BUTTON_Y);
      int select = hunt.frame;
      hunt.frame();
      hunt.tap(NO_X, BUTTON_Y);
      int confirm = hunt.frame;
      Check.equal(f + 69, confirm, "NO confirmed on F + 69");
      hunt.frames(40);
      Check.isTrue(!hunt.stamp(), "no stamp before loss step 6: " + hunt.draws);
      hunt.frame();
      int stampFrame = hunt.frame;
      // The stamp is drawn from the frame of step 6 on.
      Check.isTrue(hunt.stamp(), "the stamp shows after the two 20-frame steps " + hunt.draws);
      // The quest list: its nine texture slots.
      int[] ends = hunt.stampToHandOver(stampFrame, 9, "declined");
      Check.equal(atTheFaint, hunt.lastClock, "the clock stands from the faint on");
      lossSaved(hunt.saves, wraps(atTheFaint), "declined");
      hunt.expectSounds(byFrame(f, list(FAILURE_MUSIC), select, list(SELECT), confirm, list(CONFIRM),
                            ends[0], RELEASE),
          1, ends[1] - 1, "frame by frame");
    });
  }

  /**
   * Two continues; the third faint offers none: loss step 0 counts 100
   * frames and goes to the stamp, no dialog; the hand-over names the quest
   * preparation (no continue left).
   */
  static void threeFaints() throws Exception {
    onTheRoad("hunt-three-faints", hunt -> {
      clockStarts(hunt);
      List<Object> expected = new ArrayList<>();
      for (int faint = 1; faint <= 2; faint++) {
        int f = hunt.untilFaint("faint " + faint);
        expected.add(f);
        expected.add(list(FAILURE_MUSIC));
        hunt.dialogOpens(f, "faint " + faint);
        hunt.tap(YES_X, BUTTON_Y);
        expected.add(hunt.frame);
        expected.add(list(CONFIRM, FIELD_MUSIC));
      }
      int f = hunt.untilFaint("faint 3");
      String atTheFaint = hunt.lastClock;
      expected.add(f);
      expected.add(list(FAILURE_MUSIC));
      while (hunt.frame < f + 100) {
        hunt.frame();
        Check.isTrue(
            !hunt.dialog() && !hunt.stamp(), "no dialog, no stamp on F + " + (hunt.frame - f));
      }
      hunt.frame();
      Check.isTrue(hunt.stamp(), "the stamp on F + 101 " + hunt.draws);
      // The quest preparation: its thirteen texture slots.
      int[] ends = hunt.stampToHandOver(hunt.frame, 13, "three faints");
      lossSaved(hunt.saves, wraps(atTheFaint), "three faints");
      expected.add(ends[0]);
      expected.add(RELEASE);
      hunt.expectSounds(byFrame(expected.toArray()), 1, ends[1] - 1, "frame by frame");
    });
  }

  /**
   * The whole 3:00.00: the hunter runs from the monster (a finger dragged
   * down the screen and held: away from where the camera looks, then along
   * the arena's wall), never caught. The clock counts from the battle
   * flag's frame B on; the 181st wrap, its 6145th frame (17820 - 2.9 x
   * 6145 < 0, worked out for the clock's own tests), is the time over: the
   * clock at 0:00.00, the failure music, no continue. The time-up picture
   * (hunt image 1) shows on the tenth frame of the loss and for 80 more,
   * then the stamp, a tap, the fade, the release and the hand-over to the
   * quest preparation.
   */
  static final String TIME_UP_SOURCE = "source=0,456,304,40";

  static void timeOver() throws Exception {
    onTheRoad("hunt-time-over", hunt -> {
      clockStarts(hunt);
      hunt.host.AndroidTouchesBegan(200, 150, 0);
      hunt.frame();
      hunt.host.AndroidTouchesMoved(200, 230, 0);
      int over = BATTLE_FLAG + 6144;
      while (hunt.frame < over - 1) {
        hunt.frame();
        // Whether the monster catches the runner rests on its choices, so on
        // the seed the group pins (cmake/parts/jvm-hunt-road.cmake).
        Check.isTrue(!hunt.sounds.getOrDefault(hunt.frame, list()).contains(FAILURE_MUSIC),
            "the runner is never caught: a faint on frame " + hunt.frame);
      }
      Check.equal("00:00:02", hunt.lastClock, "0:00.02 on the clock's 6144th frame");
      hunt.frame();
      hunt.host.AndroidTouchesEnded(200, 230, 0);
      Check.equal("00:00:00", hunt.lastClock, "the time over on its 6145th");
      hunt.frames(8);
      Check.isTrue(
          !shows(hunt.draws, TIME_UP_SOURCE), "no time-up picture on the loss's ninth frame");
      hunt.frame();
      Check.isTrue(
          shows(hunt.draws, TIME_UP_SOURCE), "the time-up picture on its tenth " + hunt.draws);
      hunt.frames(80);
      Check.isTrue(shows(hunt.draws, TIME_UP_SOURCE) && !hunt.stamp(), "80 frames of the picture");
      hunt.frame();
      Check.isTrue(hunt.stamp(), "then the stamp " + hunt.draws);
      Check.isTrue(!hunt.dialog(), "no continue offered");
      int[] ends = hunt.stampToHandOver(hunt.frame, 13, "the time over");
      hunt.expectSounds(byFrame(over, list(FAILURE_MUSIC), ends[0], RELEASE), 1, ends[1] - 1,
          "frame by frame: no faint before the time over");
      // The 181st wrap, the time over's, counts its second before the
      // clock is set to 0:00.00.
      lossSaved(hunt.saves, 181, "the time over");
    });
  }

  // ---- The clear ----

  // The results tally's background (the result sheet's top band) slides in
  // from the left, 30 a step.
  static final String TALLY_SOURCE = "source=0,0,480,160";
  static final int CLEAR_WITHIN = 8000;
  static final int TAP_EVERY = 12;

  /** Whether the latest frame drew the tally's background at x. */
  static boolean tallyAt(Hunt hunt, int x) {
    return drew(hunt.draws, "image " + x + " 0 480 120 ", TALLY_SOURCE);
  }

  /**
   * The clear, by the first run's road on a fresh save folder: the
   * tutorial hunt against its Quillbeak (half the HP, no charge) has no
   * clock (the HUD's stays at 03:00:00) and offers a continue at every
   * faint. The hunter stands and taps the Sword's combo every 12 frames,
   * and answers each dialog with YES, till the monster falls. The clear
   * music plays on the clear's frame; the monster's death then opens the
   * results tally, which the clear waits for: stepped twice a frame (the
   * clear's step and the HUD's own), its background is drawn at -420 (480
   * less two steps of 30) on its first frame S and at -360 on the next; its
   * 452 steps (26 sliding in, 3 x 30 and 90 for the four parts, 10 to the
   * total, 16 sliding in the total, 120 and 100 showing it) end on the
   * clear's step of frame S + 226, which starts the fade to black: 26
   * frames, so on S + 252 the progress is saved and the hunt's cues let
   * go, the music playing on; ten frames later the results screen is made
   * and the hunt deleted. A tutorial hunt keeps no replay, and its clock,
   * never running, adds no play time.
   */
  static void clearToTheResults() throws Exception {
    onTheRoad("hunt-clear", true, hunt -> {
      while (hunt.frame < BATTLE_FLAG) hunt.frame();
      Check.equal(BATTLE_FLAG, hunt.hudFrom, "the HUD draws once the fight is on");
      Check.equal("03:00:00", hunt.lastClock, "a tutorial hunt's clock stands");
      int cleared = 0, faints = 0;
      while (cleared == 0 && hunt.frame < CLEAR_WITHIN) {
        if (drew(hunt.draws, WINDOW_AT_REST, WINDOW_SOURCE) && hunt.dialog()) {
          hunt.tap(YES_X, BUTTON_Y);
        } else if (hunt.frame % TAP_EVERY == 0) {
          hunt.tap(200, 200);
        } else {
          hunt.frame();
        }
        List<String> calls = hunt.sounds.getOrDefault(hunt.frame, list());
        if (calls.contains(FAILURE_MUSIC))
          faints++;
        if (calls.contains(CLEAR_MUSIC))
          cleared = hunt.frame;
      }
      Check.isTrue(cleared > 0, "the monster falls within " + CLEAR_WITHIN + " frames");
      Check.equal("03:00:00", hunt.lastClock, "the clock stood to the end");
      Files.deleteIfExists(hunt.saves.resolve("playerData.bbf"));
      while (!tallyAt(hunt, -420) && hunt.frame < cleared + 600) hunt.frame();
      int tally = hunt.frame;
      Check.isTrue(tallyAt(hunt, -420), "the death opens the tally");
      Check.isTrue(shows(hunt.draws, TALLY_SOURCE), "at alpha 20 " + hunt.draws);
      hunt.frame();
      Check.isTrue(tallyAt(hunt, -360), "two steps a frame: -360 on the next");
      int released = tally + 252;
      while (hunt.frame < released - 1) hunt.frame();
      Check.isTrue(
          !Files.exists(hunt.saves.resolve("playerData.bbf")), "nothing saved during the fade");
      hunt.frame();
      Check.isTrue(
          Files.isRegularFile(hunt.saves.resolve("playerData.bbf")), "saved as the fade ends");
      hunt.frames(9);
      hunt.frame();
      int handedOver = hunt.frame;
      // The results screen: its nine texture slots and its dialog's two.
      int reads = 0;
      for (String call : hunt.loopCalls) {
        if (call.equals("GetResourcePath()"))
          reads++;
      }
      Check.equal(textures(9 + 2).size(), reads, "the results screen is made " + hunt.loopCalls);
      hunt.expectSounds(
          byFrame(cleared, list(CLEAR_MUSIC), released, CLEAR_RELEASE, handedOver, DELETED), cleared,
          handedOver, "frame by frame from the clear");
      Check.isTrue(
          !Files.exists(hunt.saves.resolve("Replay.bbf")), "a tutorial hunt keeps no replay");
      Check.equal(0, SaveFile.numbers(hunt.saves.resolve("playerData.bbf")).get("PDM_PLAYTIME"),
          "no play time from a clock that never ran");
      System.out.println("cleared on " + cleared + " after " + faints + " faints; the tally from "
          + tally + ", released on " + released + ", handed over on " + handedOver);
    });
  }
}
