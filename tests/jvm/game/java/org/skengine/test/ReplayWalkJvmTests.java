package org.skengine.test;

import static org.skengine.test.HostLines.list;
import static org.skengine.test.HostLines.plus;
import static org.skengine.test.HostLines.said;
import static org.skengine.test.HostLines.textures;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.HashMap;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import org.skengine.SKEngineActivity;

/**
 * The shipped library, the real game, walked by a player into the replay
 * list: from the start through the logo and the title into the main menu,
 * its replay button (the corner one), the list with the two stored replays
 * of the replays save preset (slots 0 and 2, "No Data" between and after),
 * slot 2 selected, decided, YES in the play question (the menu music
 * stopped, the hunt's cue started once, the hunt that plays the slot made
 * to take the list's place), the hunt's 45 load steps to the field music,
 * a host pause and the touch that resumes its sound. Every loop's and every draw's host calls are
 * checked (the text widths aside), the texts of the resting frames by what
 * they say, and "playerData.bbf" stays as it was; the frames a player would
 * look at are written as PNGs with the host's texts over them.
 * {@code ReplayWalkJvmTests GROUP PATH/libSKEngine.so}.
 */
public final class ReplayWalkJvmTests {
  private static final Map<String, GroupRunner.Group> GROUPS = new LinkedHashMap<>();

  static {
    GROUPS.put("game-replays", () -> walk(480, 320));
    GROUPS.put("game-replays-large", () -> walk(960, 640));
  }

  public static void main(String[] args) { GroupRunner.main("ReplayWalkJvmTests", GROUPS, args); }

  // ---- The walk: frames (loops) at which the finger goes down ----

  static final int TITLE_TAP = MenuWalkJvmTests.TITLE_TAP; // into the main menu at 250
  static final int REPLAY_BUTTON = 256; // one tap decides a corner button
  static final int LIST = 261; // its fifth frame: the list is made
  static final int LIST_AT_REST = 269; // the list's start animation done
  static final int ROW1 = 270, ROW2 = 276; // one row down each time, settling in six frames
  static final int SLOT2_AT_REST = 281;
  static final int DECIDE = 282; // the selected row tapped again: the play question
  static final int DIALOG_AT_REST = 291;
  static final int YES = 292;
  static final int PLAY = 296; // the dialog's answer, the fifth frame counted from YES
  // The replay's hunt takes the list's place and loads, one step a loop:
  // the last of its 45 steps (loop PLAY + 45) pushes the field music. The
  // host pauses it after loop PAUSE; a tap on loop RESUME resumes its sound.
  static final int LOADED = PLAY + 45;
  static final int PAUSE = PLAY + 50;
  static final int RESUME = PLAY + 55;
  static final int LAST = PLAY + 60;
  // The music and effects the hunt plays (its loader's reads and releases
  // of cues are the hunt's own tests').
  static final String[] SOUND_CALLS = {"SetBGM", "SetSE", "StopBGM", "PauseSound", "ResumeSound"};

  static final Map<Integer, int[]> TAPS = new HashMap<>();

  static {
    TAPS.put(TITLE_TAP, new int[] {240, 160});
    TAPS.put(REPLAY_BUTTON, new int[] {455, 25});
    TAPS.put(ROW1, new int[] {300, 204});
    TAPS.put(ROW2, new int[] {300, 204});
    TAPS.put(DECIDE, new int[] {300, 164});
    TAPS.put(YES, new int[] {160, 204});
    TAPS.put(RESUME, new int[] {300, 200});
  }

  static final Map<Integer, String> PICTURES = new LinkedHashMap<>();

  static {
    PICTURES.put(LIST_AT_REST, "replays-list");
    PICTURES.put(SLOT2_AT_REST, "replays-slot2");
    PICTURES.put(DIALOG_AT_REST, "replays-play-dialog");
  }

  /** What each loop asks of the host besides measuring texts. */
  static List<String> loopCalls(int frame) {
    if (frame < REPLAY_BUTTON)
      return MenuWalkJvmTests.loopCalls(frame);
    List<String> sound = list("onSoundLoop()");
    switch (frame) {
      case REPLAY_BUTTON:
      case DECIDE:
      case YES:
        return plus(sound, list("SetSE(9, 0.5, 0, 0)"));
      case LIST: // six slots, the dialog's window and buttons; the menu music plays on
        return plus(sound, textures(8));
      case ROW1:
      case ROW2:
        return plus(sound, list("SetSE(8, 0.5, 0, 0)"));
      case PLAY: { // the menu music stopped, the hunt's cue 0 once, not looping
        List<String> calls = plus(
            sound, list("StopBGM()", "readSound(0, \"iphone_sk_b04\", 0)", "SetBGM(0, 0.5, 0, 0)"));
        // Then the hunt that plays the slot is made: it reads its score
        // table and its five sheets (each looked for under the language's
        // name first), eleven opens, each asking the host for the folder.
        for (int open = 0; open < 1 + 2 * 5; open++) calls.add("GetResourcePath()");
        return calls;
      }
      default:
        return sound;
    }
  }

  static final List<String> MENU_TEXTS =
      list("Go hunting by yourself.", "Solo Hunt", "Hunter's Log", "Options", "Training");
  // Slot 0 selected in the middle row: the rows from it down (the fourth
  // fades in at the bottom), the title and the information line, then the
  // panel: quest 0 is level 1, quest 1, Quillbeak's; weapon 27 and armour 0
  // not upgraded show their bare names.
  static final List<String> LIST_TEXTS =
      list("12/20/2026 18:05", "No Data", "12/24/2026 9:30", "No Data", "Replays", "Replay List",
          "Level 1 Quest1", "Quillbeak-hunting", "Score 12850", "Hunter's Sword", "Hunter's Garb");
  // Slot 2 in the middle: slots 0 and 1 above it, 3 to 5 below.
  static final List<String> SLOT2_TEXTS = list("12/20/2026 18:05", "No Data", "12/24/2026 9:30",
      "No Data", "No Data", "No Data", "Replays", "Replay List", "Level 1 Quest1",
      "Quillbeak-hunting", "Score 11900", "Hunter's Sword", "Hunter's Garb");

  static final Map<Integer, List<String>> SAID = new HashMap<>();

  static {
    SAID.put(REPLAY_BUTTON - 1, MENU_TEXTS);
    SAID.put(LIST_AT_REST, LIST_TEXTS);
    SAID.put(SLOT2_AT_REST, SLOT2_TEXTS);
    // The rows' and the panel's labels hidden under the question.
    SAID.put(DIALOG_AT_REST, list("Replays", "Replay List", "Watch your replay.", "YES", "NO"));
  }

  static void walk(int width, int height) throws Exception {
    FrameWalk walk = new FrameWalk(width, height);
    SKEngineActivity host = walk.host;
    Path saves = walk.saves;
    String on = walk.on;
    byte[] progress = Files.readAllBytes(saves.resolve("playerData.bbf"));
    walk.start();
    for (int frame = 1; frame <= LAST; frame++) {
      int[] tap = TAPS.get(frame);
      walk.loop(tap);
      if (frame <= PLAY) {
        Check.lines(
            loopCalls(frame), host.record.linesExcept("getStingWidth"), "loop " + frame + on);
      } else {
        // The hunt: its sound calls, loop by loop (its file reads aside).
        List<String> sounds = frame == LOADED ? list("SetBGM(25, 0.5, 1, 1)")
            : frame == RESUME                 ? list("ResumeSound()")
                                              : list();
        Check.lines(sounds, host.record.lines(SOUND_CALLS), "the hunt's loop " + frame + on);
      }
      walk.lift(tap);

      String picture = PICTURES.get(frame);
      walk.draw(picture);
      if (frame <= PLAY) {
        Check.lines(MenuWalkJvmTests.drawCalls(frame),
            host.record.linesExcept("getStingWidth", "setString2DView"), "draw " + frame + on);
      }
      if (frame == PAUSE) {
        host.record.clear();
        host.PauseEngine();
        host.RestartEngine();
        Check.lines(
            list("PauseSound()"), host.record.lines(SOUND_CALLS), "the host pauses the hunt" + on);
      }
      // A screen replaced after its last draw is deleted with its textures
      // before the record is read (the title at the tap, the main menu and
      // the list as they hand over), so those draws are not read.
      // The hunt's sheets (its loading screen, arena and figures) are not in
      // the pack: its draws are not read either.
      boolean replacedAfterDraw = frame == TITLE_TAP || frame == LIST || frame >= PLAY;
      if (!replacedAfterDraw)
        walk.noteEmptyDraws(frame);
      List<String> expected = SAID.get(frame);
      if (expected != null)
        Check.lines(expected, said(host.record.lines("setString2DView")),
            "the texts of frame " + frame + on);
      walk.keep("walk", picture);
    }
    walk.checkDraws();
    // Watching and leaving the list store nothing.
    Check.equal(Arrays.toString(progress),
        Arrays.toString(Files.readAllBytes(saves.resolve("playerData.bbf"))),
        "playerData.bbf as the preset left it" + on);
    walk.stop();
    walk.sayWherePicturesAre();
  }
}
