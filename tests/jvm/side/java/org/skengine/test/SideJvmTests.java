package org.skengine.test;

import static org.skengine.test.HostLines.list;
import static org.skengine.test.HostLines.plus;
import static org.skengine.test.HostLines.said;
import static org.skengine.test.HostLines.times;

import java.io.File;
import java.util.ArrayList;
import java.util.Collections;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import org.skengine.Inspector;
import org.skengine.SKEngineActivity;

/**
 * The side screens in a real JVM, on the sample content's pack and the
 * veteran save preset, through the side screens' test build (the game's own
 * application, whose first screen opens the screen a step describes): the
 * replay list filled (in English and Japanese) and empty, its play and
 * delete questions, its save mode with the save question and Back, the
 * save-data menu, the developer flags, the sound test (its ALL PLAY, PLAY
 * and Back reaching the host) and the quick start (a line stepped by taps).
 * Each screen's texts at rest are checked by what they say (the quick
 * start's word for word with their places), no draw may lack its texture,
 * and each look is written as a PNG with the host's texts over it.
 * {@code SideJvmTests GROUP PATH/libSKEngineSideJvmTest.so}.
 */
public final class SideJvmTests {
  private static final Map<String, GroupRunner.Group> GROUPS = new LinkedHashMap<>();

  static {
    GROUPS.put("side-gallery", () -> gallery(480, 320));
    GROUPS.put("side-gallery-large", () -> gallery(960, 640));
  }

  public static void main(String[] args) { GroupRunner.main("SideJvmTests", GROUPS, args); }

  // Slot 0: quest 9 (level 3, quest 2), the 5th of March 2012 at 9:07,
  // weapon 28 at level 3 and armour 2 not upgraded; slot 2: quest 17 at
  // 5:05; slot 3: the extra quest 109 with weapon 0 and armour 26 at level
  // 4; slot 1 and the rest empty.
  static final String[] SLOTS = {
      "slot 0 9 12850 4 28 2 3 1 2012 3 5 9 7",
      "slot 2 17 9000 2 100 5 2 2 2013 11 23 5 5",
      "slot 3 109 31000 5 0 26 1 4 2014 1 30 23 59",
  };

  static final class Run {
    final SKEngineActivity host;
    final int scale;
    final int type;
    final String pictures;
    final List<String> empty = new ArrayList<>();
    /** The host calls of the last loop, besides measuring texts and the sound loop. */
    List<String> loopCalls = new ArrayList<>();

    Run(SKEngineActivity host, int type, String pictures) {
      this.host = host;
      this.type = type;
      this.scale = type + 1;
      this.pictures = pictures;
    }

    /** One loop and one draw, a finger down before the loop and up after it when tapped. */
    List<String> frame(int[] tap, String what) {
      Inspector.resetRecord();
      if (tap != null)
        host.AndroidTouchesBegan(tap[0] * scale, tap[1] * scale, 0);
      host.record.clear();
      host.RunningEngineLoop();
      loopCalls = host.record.linesExcept("getStingWidth", "onSoundLoop");
      if (tap != null)
        host.AndroidTouchesEnded(tap[0] * scale, tap[1] * scale, 0);
      host.record.clear();
      host.RunningEngineDraw();
      for (String line : Inspector.rectDraws()) {
        if (line.startsWith("empty"))
          empty.add(what + ": " + line);
      }
      return host.record.lines("setString2DView");
    }

    void frames(int n, String what) {
      for (int k = 0; k < n; k++) frame(null, what);
    }

    void tap(int x, int y, String what) { frame(new int[] {x, y}, what); }

    /**
     * The frame in which a screen hands over after its last draw: that draw
     * is read once the screen has gone with its textures, so it is not read.
     */
    void handOver(String what) {
      int before = empty.size();
      frame(null, what);
      while (empty.size() > before) empty.remove(empty.size() - 1);
    }

    /**
     * Opens a screen: the screen before draws once more and goes with its
     * textures (that draw is not read), then the first screen opens the
     * described one, whose start animation runs and settles.
     */
    void open(String description) {
      Check.equal("pending", SideProbe.action("open " + description), description);
      handOver("before " + description);
      frames(12, description);
    }

    /** The frame at rest, rasterised and written; its host texts by what they say. */
    List<String> picture(String name) throws java.io.IOException {
      Inspector.setRaster(true);
      List<String> texts = frame(null, name);
      String path = pictures + "/side-" + name + "-type" + type + ".png";
      Pictures.keep(host, path, type);
      return texts;
    }
  }

  static List<String> sorted(List<String> lines) {
    List<String> out = new ArrayList<>(lines);
    Collections.sort(out);
    return out;
  }

  static void contains(List<String> texts, String text, String what) {
    Check.isTrue(texts.contains(text), what + " shows \"" + text + "\": " + texts);
  }

  static String text(String text, int size, int x, int y) {
    return "setString2DView(\"" + text + "\", " + size + ", " + x + ", " + y
        + ", 255, 255, 255, 255, true, 1, 1)";
  }

  static void gallery(int width, int height) throws Exception {
    String pictures = Pack.folder("SK_SIDE_FRAMES_DIR");
    int type = Pack.displayType(width, height);
    String on = " (" + width + "x" + height + ")";
    SKEngineActivity host = Pack.host();
    Check.equal(0, host.StartEngine(width, height, false, width, height), "the library starts");
    Run run = new Run(host, type, pictures);

    // ---- The replay list, browse mode ----
    for (String slot : SLOTS) Check.equal("set", SideProbe.action(slot), slot);
    Check.equal("set", SideProbe.action("language 1"), "English");
    run.open("replay");
    // At rest: the rows from the selected one down (the fourth fades out at
    // the bottom), the title, the information line, slot 0's panel.
    Check.lines(list("3/5/2012 9:07", "No Data", "11/23/2013 5:05", "1/30/2014 23:59", "Replays",
                    "Replay List", "Level 3 Quest2", "Shade Palewyrm-hunting", "Score 12850",
                    "Quill Sword + 2", "Grub Armor"),
        said(run.picture("replay-list-en")), "the replay list at rest" + on);
    // The selected row tapped again: the play question; its texts alone
    // reach the host (the rows' and the panel's are hidden under it).
    run.tap(300, 164, "the play question");
    run.frames(8, "the play question");
    List<String> play = said(run.picture("replay-play-dialog"));
    contains(play, "Watch your replay.", "the play question" + on);
    Check.isTrue(!play.contains("3/5/2012 9:07") && !play.contains("Score 12850"),
        "the rows and the panel are hidden under the dialog: " + play + on);
    // NO, then the delete button: the delete question.
    run.tap(312, 204, "NO");
    run.tap(312, 204, "NO");
    run.frames(8, "the list again");
    run.tap(455, 25, "the delete button");
    run.frames(8, "the delete question");
    contains(said(run.picture("replay-delete-dialog")), "Delete your replay.",
        "the delete question" + on);
    run.tap(312, 204, "NO");
    run.tap(312, 204, "NO");
    run.frames(8, "the list again");
    // In Japanese, and empty.
    Check.equal("set", SideProbe.action("language 0"), "Japanese");
    run.open("replay");
    contains(said(run.picture("replay-list-jp")), "2012/3/5 9:07", "the list in Japanese" + on);
    Check.equal("set", SideProbe.action("clear"), "no replay");
    Check.equal("set", SideProbe.action("language 1"), "English");
    run.open("replay");
    List<String> none = said(run.picture("replay-list-empty"));
    Check.lines(list("No Data", "No Data", "No Data", "No Data", "Replays", "Replay List"), none,
        "the empty list: no panel labels" + on);

    // ---- Save mode over the first screen ----
    for (String slot : SLOTS) Check.equal("set", SideProbe.action(slot), slot);
    run.open("replay-save");
    contains(
        said(run.picture("replay-save")), "Please select a replay to overwrite.", "save mode" + on);
    run.tap(300, 164, "the save question");
    run.frames(8, "the save question");
    contains(
        said(run.picture("replay-save-dialog")), "Save your replay?", "the save question" + on);
    // NO keeps the list; Back hands the first screen back, nothing stored.
    run.tap(312, 204, "NO");
    run.tap(312, 204, "NO");
    run.frames(8, "the list again");
    run.tap(20, 20, "Back");
    run.frames(4, "Back's end animation");
    run.handOver("the parent again");
    run.frames(3, "the first screen again");
    Check.lines(list(), said(run.frame(null, "the first screen")), "Back leaves the list" + on);

    // ---- The developer screens ----
    run.open("debug 0");
    List<String> debug = said(run.picture("debug-savedata"));
    for (String label : list("DEBUG", "所持金 +100000z", "所持金 0z", "モンスター討伐数 +10頭",
             "バージョンアップ", "すべて初期化", "ver.1.03.00（仮）", "Debug：OFF")) {
      contains(debug, label, "the save-data menu" + on);
    }
    run.open("dipswitch 0");
    List<String> flags = said(run.picture("debug-flags"));
    contains(flags, "DIP SWITCH", "the flags" + on);
    contains(flags, "ALL RESET", "the flags" + on);
    Check.isTrue(
        flags.stream().anyMatch(t -> t.startsWith("01　 ")), "flag 1's row: " + flags + on);
    run.open("sound");
    Check.lines(sorted(list("SOUND DEBUG", "BGM 1", "SE 1", "Loop 0", "pos x 0", "pos z 0", "開始0",
                    "終了0", "ALL PLAY", "STOP", "intro", "loop", "PLAY", "STOP")),
        sorted(said(run.picture("debug-sound"))), "the sound test's labels" + on);

    // ALL PLAY, selected from the start, acts on every tap: the music
    // stopped, music 1 read and pushed looping. PLAY takes a tap to select
    // (no sound) and acts on the next: the effect straight away (the sound
    // manager here always says one is playing, so nothing is read first).
    List<String> allPlay =
        list("StopBGM()", "readSound(1, \"iphone_sk_b01\", 0)", "SetBGM(1, 0.5, 1, 1)");
    run.tap(280, 92, "ALL PLAY");
    Check.lines(allPlay, run.loopCalls, "ALL PLAY" + on);
    run.tap(280, 92, "ALL PLAY again");
    Check.lines(allPlay, run.loopCalls, "ALL PLAY again" + on);
    run.tap(280, 192, "PLAY selected");
    Check.lines(list(), run.loopCalls, "PLAY selected" + on);
    run.tap(280, 192, "PLAY");
    Check.lines(list("SetSE(0, 0.5, 0, 0)"), run.loopCalls, "PLAY" + on);
    // Back: its sound, then after the end animation music 1 again and the
    // main menu's four slots.
    run.tap(20, 20, "Back");
    Check.lines(list("SetSE(11, 0.5, 0, 0)"), run.loopCalls, "Back" + on);
    run.frames(4, "Back's end animation");
    run.handOver("the main menu made");
    Check.lines(plus(allPlay, times("GetResourcePath()", 8)), run.loopCalls,
        "Back opens the main menu with music 1" + on);

    // ---- The quick start: host texts on black, not doubled ----
    run.open("select");
    Check.lines(list(text("武器　：大剣　　　　　　", 24, 0, 12),
                    text("属性　：無　　　　　　　", 24, 0, 52),
                    text("敵　　：ヒエンヒメ　　　", 24, 0, 92),
                    text("マップ：森丘　　　　　　", 24, 0, 132),
                    text("人数　：一人　　　　　　", 24, 0, 172), text("決定", 24, 0, 272)),
        run.picture("quick-start"), "the quick start's lines" + on);
    // Line 4 tapped three times (a finger lifted in each band): four hunters.
    for (int k = 0; k < 3; k++) {
      run.tap(100, 180, "the players line");
      run.frame(null, "the lifted finger taken");
    }
    Check.isTrue(said(run.picture("quick-start-four")).contains("人数　：四人　　　　　　"),
        "three taps on the players line give four hunters" + on);

    Check.lines(list(), run.empty, "every draw of the gallery has its texture in the pack" + on);
    Check.equal(0, Inspector.invalidHandles(), "the stand-in refused no handle" + on);
    Check.equal(0, host.StopEngine(), "the library stops");
    System.out.println("pictures written to " + new File(pictures).getAbsolutePath());
  }
}
