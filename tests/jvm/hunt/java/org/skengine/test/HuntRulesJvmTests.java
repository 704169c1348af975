package org.skengine.test;

import static org.skengine.test.Draws.drew;
import static org.skengine.test.HostLines.list;
import static org.skengine.test.HuntSounds.CLEAR_MUSIC;
import static org.skengine.test.HuntSounds.CLEAR_RELEASE;
import static org.skengine.test.HuntSounds.CONFIRM;
import static org.skengine.test.HuntSounds.FAILURE_MUSIC;
import static org.skengine.test.HuntSounds.FIELD_MUSIC;
import static org.skengine.test.HuntSounds.RELEASE;
import static org.skengine.test.HuntSounds.SELECT;
import static org.skengine.test.HuntSounds.byFrame;
import static org.skengine.test.Settings.setting;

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
 * Scripted hunts through the desktop host in a real JVM, in the hunt's test
 * build (the game's application, whose first screen starts the hunt; the
 * monster and weapon kinds are recording kinds, so the probe makes the
 * hunter faint, starts the fight and defeats the monster): a faint, the
 * continue dialog and YES; a continue declined with NO; three faints; a
 * time over; a clear to the results screen; a replay played to its clear.
 * Each is checked frame by frame against the host's sound calls (SetBGM,
 * SetSE, StopBGM, unloadSound, PauseSound, ResumeSound), the successor
 * screen and the files on disk; the dialog's and the stamp's draws are read
 * from the 3D stand-in's record.
 * {@code HuntRulesJvmTests GROUP PATH/libSKEngineHuntJvmTest.so}.
 */
public final class HuntRulesJvmTests {
  private static final Map<String, GroupRunner.Group> GROUPS = new LinkedHashMap<>();

  static {
    GROUPS.put("hunt-rules-continue", HuntRulesJvmTests::continueWithYes);
    GROUPS.put("hunt-rules-decline", HuntRulesJvmTests::declineWithNo);
    GROUPS.put("hunt-rules-three-faints", HuntRulesJvmTests::threeFaints);
    GROUPS.put("hunt-rules-time-over", HuntRulesJvmTests::timeOver);
    GROUPS.put("hunt-rules-clear", HuntRulesJvmTests::clearToTheResults);
    GROUPS.put("hunt-rules-replay-clear", HuntRulesJvmTests::replayToItsClear);
  }

  public static void main(String[] args) { GroupRunner.main("HuntRulesJvmTests", GROUPS, args); }

  // The dialog's buttons on the 480 x 320 screen.
  static final int YES_X = 160, NO_X = 316, BUTTON_Y = 160;
  static final int RESULTS_SCREEN = 24;
  static final String HUNT = "1"; // the hunt's class id
  static final int REPLAY_LIST = 19;
  static final String QUEST_LIST = "9";
  static final String QUEST_PREPARATION = "24";

  static String act(String action) { return HuntProbe.action(action); }

  /** A hunt between the host and the test: frames counted from its first running frame. */
  static final class Hunt {
    final SKEngineActivity host;
    final Path saves;
    int frame = 0;
    // Every sound call, by the frame that made it.
    final Map<Integer, List<String>> sounds = new TreeMap<>();

    Hunt(String spec) throws Exception {
      saves = Folders.emptySaveFolder();
      host = new SKEngineActivity();
      Path resources = Files.createTempDirectory("sk-hunt-rules-jvm");
      host.resourcePath = resources + "/";
      host.clockMillis = 0;
      host.StartEngine(480, 320, false, 480, 320);
      Check.equal("fixtures written", act("fixtures 0.125"), "the fixture folder");
      step(); // the first screen sets the sound up
      Check.equal("hunt pending", act("hunt " + spec), "hunt " + spec);
      step(); // it makes the hunt and hands over
      for (int load = 0; load < 45; load++) step();
      Check.equal("battle 1", act("battle 1"), "the fight is on");
      host.record.clear();
      frame = 0;
    }

    void step() {
      host.RunningEngineLoop();
      host.RunningEngineDraw();
    }

    /** One running frame; its sound calls are kept under its number. */
    void frame() {
      frame++;
      step();
      List<String> calls = host.record.lines(
          "SetBGM", "SetSE", "StopBGM", "unloadSound", "PauseSound", "ResumeSound");
      host.record.clear();
      if (!calls.isEmpty())
        sounds.put(frame, calls);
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

    /** The hunt's sound calls from frame `from` on, checked frame by frame (HuntSounds.check). */
    void expectSounds(Map<Integer, List<String>> expected, int from, String what) {
      expectSounds(expected, from, Integer.MAX_VALUE, what);
    }

    /** The same over frames `from` to `to`. */
    void expectSounds(Map<Integer, List<String>> expected, int from, int to, String what) {
      HuntSounds.check(sounds, expected, from, to, what);
    }

    String rules() { return act("rules"); }

    /**
     * The tenth frame of loss step 11 names the successor; its draw
     * switches to it and deletes the hunt, which releases its music once
     * more (the successor's own calls of that frame are its tests').
     * Returns the frame.
     */
    int handOver(String successorClass, String what) {
      frames(9);
      Check.equal("lose 11 9", rules().substring(0, 9), "nine frames of the wait");
      frame();
      Check.equal(successorClass, act("state"), what);
      List<String> calls = sounds.getOrDefault(frame, new ArrayList<>());
      Check.isTrue(
          calls.containsAll(CLEAR_RELEASE), "the hunt's deletion releases its music " + calls);
      return frame;
    }

    void stop() {
      host.StopEngine();
      Folders.removeTree(Paths.get(host.resourcePath));
    }
  }

  /**
   * The faint's frame F plays the failure music; the wait counts 10
   * frames (step 0) and 50 more (step 1): the dialog opens on frame F + 60
   * and its buttons start to pulse on F + 65, YES preselected. One tap on
   * YES confirms it and revives the hunter in the same frame, to the field
   * music.
   */
  static void continueWithYes() throws Exception {
    Hunt hunt = new Hunt("monster=2 field=0 weapon=1 language=1 tutorialdone=1");
    hunt.frames(10);
    // The host pauses: the hunt pauses its sound and waits for a touch,
    // which resumes it and reaches nothing else.
    hunt.host.PauseEngine();
    hunt.host.RestartEngine();
    hunt.frames(3);
    hunt.tap(300, 200);
    int resumed = hunt.frame;
    hunt.frames(3);
    Check.equal("fainted", act("faint"), "the hunter faints");
    int f = hunt.frame + 1;
    hunt.frame();
    Check.equal("lose 0 0 clear -1 continues 0 penalty 0", hunt.rules(), "lost on frame F");
    hunt.frames(59);
    Check.equal("lose 1 49 clear -1 continues 0 penalty 0", hunt.rules(), "F + 59");
    hunt.frame();
    Check.equal("lose 2 0 clear -1 continues 0 penalty 0", hunt.rules(), "the dialog on F + 60");
    hunt.frames(5);
    Check.equal("lose 3 5 clear -1 continues 0 penalty 0", hunt.rules(), "the buttons pulse");
    hunt.tap(YES_X, BUTTON_Y);
    int yes = hunt.frame;
    Check.equal("lose -1 5 clear -1 continues 1 penalty 4", hunt.rules(), "revived");
    hunt.frames(30);
    hunt.expectSounds(byFrame(11, list("PauseSound()"), resumed, list("ResumeSound()"), f,
                          list(FAILURE_MUSIC), yes, list(CONFIRM, FIELD_MUSIC)),
        1, "the music and effects frame by frame");
    Check.equal(HUNT, act("state"), "the hunt goes on");
    hunt.stop();
  }

  /**
   * NO takes two taps (select, confirm); 20 frames fade the dialog, 20
   * more, then the failure stamp; 61 frames later the screen must be free,
   * then a tap fades to black (26 frames), the music stops and the hunt's
   * sounds go, and ten frames later the hunt names its successor (the quest
   * list) and saves the progress.
   */
  static void declineWithNo() throws Exception {
    Inspector.load(setting("SK_INSPECT_LIBRARY"));
    Hunt hunt = new Hunt("monster=2 field=0 weapon=1 language=1 tutorialdone=1");
    act("faint");
    hunt.frame();
    int f = hunt.frame;
    hunt.frames(65);
    // The dialog at rest, in the 3D stand-in's record: the window of
    // texture 43 and the two buttons of texture 37, YES in its selected cut.
    Inspector.resetRecord();
    hunt.frame();
    List<String> dialog = Arrays.asList(Inspector.rectDraws());
    Check.isTrue(
        drew(dialog, "image 88 74 304 40 ", "source=0,376,304,40"), "the window " + dialog);
    Check.isTrue(drew(dialog, "image 88 138 152 48 ", "source=152,216,152,48"), "YES selected");
    Check.isTrue(drew(dialog, "image 240 138 152 48 ", "source=0,216,152,48"), "NO normal");
    hunt.tap(NO_X, BUTTON_Y);
    int select = hunt.frame;
    hunt.frame();
    hunt.tap(NO_X, BUTTON_Y);
    int confirm = hunt.frame;
    Check.equal("lose 4 0 clear -1 continues 0 penalty 0", hunt.rules(), "declined");
    hunt.frames(20 + 20 + 1 + 60);
    // The HUD's failure stamp (texture 43's second cell) over the hunt.
    Inspector.resetRecord();
    hunt.frame();
    Check.isTrue(drew(Arrays.asList(Inspector.rectDraws()), "image ", "source=0,160,216,216"),
        "the failure stamp");
    Check.equal("lose 8 61", hunt.rules().substring(0, 9), "the stamp waits for a free screen");
    hunt.frame();
    Check.equal("lose 9", hunt.rules().substring(0, 6), "and then for a touch");
    Files.deleteIfExists(hunt.saves.resolve("playerData.bbf"));
    hunt.tap(240, 160);
    int fadeStart = hunt.frame;
    hunt.frames(26);
    int released = hunt.frame;
    Check.equal(fadeStart + 26, released, "the fade takes 26 frames");
    Check.equal("lose 11", hunt.rules().substring(0, 7), "the fade is over");
    int handedOver = hunt.handOver(QUEST_LIST, "declined with time left: the quest list");
    Check.isTrue(Files.isRegularFile(hunt.saves.resolve("playerData.bbf")), "the progress saved");
    hunt.expectSounds(byFrame(f, list(FAILURE_MUSIC), select, list(SELECT), confirm, list(CONFIRM),
                          released, RELEASE),
        1, handedOver - 1, "frame by frame");
    hunt.stop();
  }

  /** Two continues, then the third faint goes to the stamp after 100 frames, no dialog. */
  static void threeFaints() throws Exception {
    Hunt hunt = new Hunt("monster=2 field=0 weapon=1 language=1 tutorialdone=1");
    List<Object> expected = new ArrayList<>();
    for (int faint = 0; faint < 2; faint++) {
      act("faint");
      hunt.frame();
      expected.add(hunt.frame);
      expected.add(list(FAILURE_MUSIC));
      hunt.frames(65);
      hunt.tap(YES_X, BUTTON_Y);
      expected.add(hunt.frame);
      expected.add(list(CONFIRM, FIELD_MUSIC));
      hunt.frames(5);
    }
    Check.equal("lose -1 5 clear -1 continues 2 penalty 8", hunt.rules(), "two continues");
    act("faint");
    hunt.frame();
    expected.add(hunt.frame);
    expected.add(list(FAILURE_MUSIC));
    hunt.frames(99);
    Check.equal("lose 0 99", hunt.rules().substring(0, 9), "no dialog");
    hunt.frame();
    Check.equal("lose 6 0", hunt.rules().substring(0, 8), "the stamp on the 100th frame");
    hunt.frames(63);
    hunt.tap(240, 160);
    hunt.frames(26);
    expected.add(hunt.frame);
    expected.add(RELEASE);
    int handedOver = hunt.handOver(QUEST_PREPARATION, "no continue left: the quest preparation");
    hunt.expectSounds(byFrame(expected.toArray()), 1, handedOver - 1, "frame by frame");
    hunt.stop();
  }

  /**
   * The whole 3:00.00: the 181st wrap of the clock, on frame 6145, is the
   * time over (17820 - 2.9 x 6145 < 0); the time-up picture shows 80
   * frames from the tenth frame of the loss, then the stamp, a tap, the
   * fade, the release and the hand-over to the quest preparation.
   */
  static void timeOver() throws Exception {
    Hunt hunt = new Hunt("monster=2 field=0 weapon=1 language=1 tutorialdone=1");
    hunt.frames(6144);
    Check.equal("lose -1", hunt.rules().substring(0, 7), "0:00.02 on frame 6144");
    hunt.frame();
    Check.equal("lose 0 1", hunt.rules().substring(0, 8), "the time over on frame 6145");
    hunt.frames(9);
    Check.equal("lose 100 0", hunt.rules().substring(0, 10), "time up on its tenth frame");
    hunt.frames(80);
    Check.equal("lose 6 0", hunt.rules().substring(0, 8), "80 frames of the picture");
    hunt.frames(1 + 61 + 1);
    Check.equal("lose 9", hunt.rules().substring(0, 6), "waiting for a touch");
    hunt.tap(240, 160);
    hunt.frames(26);
    int released = hunt.frame;
    int handedOver = hunt.handOver(QUEST_PREPARATION, "the time over: the quest preparation");
    hunt.expectSounds(
        byFrame(6145, list(FAILURE_MUSIC), released, RELEASE), 1, handedOver - 1, "frame by frame");
    hunt.stop();
  }

  /**
   * The defeat: the clear music in the frame of the clear, the results
   * tally's end in the next, the HUD's fade (26 frames), the save and the
   * release, ten frames, and the results screen; a clean clear keeps its
   * replay in "Replay.bbf".
   */
  static void clearToTheResults() throws Exception {
    Hunt hunt = new Hunt("monster=2 field=0 weapon=1 language=1 tutorialdone=1");
    hunt.frames(100);
    Check.equal("defeated", act("defeat"), "the monster falls");
    hunt.frame();
    int cleared = hunt.frame;
    Check.equal("lose -1 0 clear 0 continues 0 penalty 0", hunt.rules(), "cleared");
    hunt.frame();
    Check.equal("lose -1 0 clear 1", hunt.rules().substring(0, 17), "the tally is over: the fade");
    Files.deleteIfExists(hunt.saves.resolve("playerData.bbf"));
    hunt.frames(25);
    Check.equal("lose -1 0 clear 1", hunt.rules().substring(0, 17), "the fade's last frame");
    hunt.frame();
    int released = hunt.frame;
    Check.equal("lose -1 0 clear 2", hunt.rules().substring(0, 17), "the fade is over");
    Check.isTrue(Files.isRegularFile(hunt.saves.resolve("playerData.bbf")), "saved after the fade");
    hunt.frames(9);
    Check.equal(HUNT, act("state"), "nine frames: still the hunt");
    hunt.frame(); // the hand-over: the hunt's last draw, then the switch
    int handedOver = hunt.frame;
    Check.equal(String.valueOf(RESULTS_SCREEN), act("state"), "the results screen");
    Check.isTrue(Files.isRegularFile(hunt.saves.resolve("Replay.bbf")), "the replay is kept");
    // The switch deletes the hunt, whose destruction releases its music once more.
    hunt.expectSounds(
        byFrame(cleared, list(CLEAR_MUSIC), released, CLEAR_RELEASE, handedOver, CLEAR_RELEASE), 1,
        "the hunt's sounds frame by frame");
    hunt.stop();
  }

  /** A replay played to its clear records nothing and goes to the replay list. */
  static void replayToItsClear() throws Exception {
    Hunt hunt = new Hunt("monster=2 field=0 weapon=1 language=1 tutorialdone=1 replay=0");
    hunt.frames(50);
    act("defeat");
    hunt.frame();
    int cleared = hunt.frame;
    hunt.frames(27);
    int released = hunt.frame;
    hunt.frames(9);
    Check.equal(HUNT, act("state"), "nine frames: still the hunt");
    hunt.frame();
    int handedOver = hunt.frame;
    Check.equal(String.valueOf(REPLAY_LIST), act("state"), "the replay list");
    Check.isTrue(!Files.exists(hunt.saves.resolve("Replay.bbf")), "a replay records nothing");
    // The list, made in the hand-over, starts the menu music; the switch
    // then deletes the hunt, whose destruction releases its music once more.
    List<String> atTheSwitch = new ArrayList<>(list("SetBGM(1, 0.5, 1, 0)"));
    atTheSwitch.addAll(CLEAR_RELEASE);
    hunt.expectSounds(
        byFrame(cleared, list(CLEAR_MUSIC), released, CLEAR_RELEASE, handedOver, atTheSwitch), 1,
        "frame by frame");
    hunt.stop();
  }
}
