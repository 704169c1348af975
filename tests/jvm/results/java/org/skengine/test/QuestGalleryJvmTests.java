package org.skengine.test;

import java.io.File;
import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import org.skengine.Inspector;
import org.skengine.SKEngineActivity;

/**
 * The quest flow's screens in a real JVM on the sample content's pack and
 * the veteran save preset, through the results test build (whose first
 * screen opens the screen a step describes): the quest list with one, two
 * and five rows, the extra list, the level list still and mid-scroll, the
 * quest preparation before, during and after its departure, and the extra
 * preparation, each written as a PNG with the host's texts; every draw must
 * find its texture in the pack. Last, a co-op host on the real ad-hoc
 * transport: its quest names the session on the host's Bluetooth.
 * {@code QuestGalleryJvmTests GROUP PATH/libSKEngineResultsJvmTest.so}.
 */
public final class QuestGalleryJvmTests {
  private static final Map<String, GroupRunner.Group> GROUPS = new LinkedHashMap<>();

  static {
    GROUPS.put("quest-gallery", () -> gallery(480, 320));
    GROUPS.put("quest-gallery-large", () -> gallery(960, 640));
  }

  public static void main(String[] args) {
    GroupRunner.main("QuestGalleryJvmTests", GROUPS, args);
  }

  static SKEngineActivity host;
  static String pictures;
  static int type;
  static List<String> empty = new ArrayList<>();

  static void gallery(int width, int height) throws Exception {
    pictures = Pack.folder("SK_RESULTS_FRAMES_DIR");
    type = Pack.displayType(width, height);
    host = Pack.host();
    host.versionName = "1.03.07";  // versions 3 and 7: the session's first characters
    Check.equal(0, host.StartEngine(width, height, false, width, height), "the library starts");

    set("edition 3");
    for (int level = 0; level < 6; level++) set("levelclear " + level + " 0");
    for (int q = 0; q < 26; q++) set("grade " + q + " 0");
    show("quests 1 0", "quests-1-row");
    set("levelclear 0 1");
    set("grade 0 5");
    set("grade 1 3");
    show("quests 1 1", "quests-2-rows");
    int[] grades = {5, 4, 5, 3, 5, 2, 4, 5, 1, 3, 4, 5, 3, 0, 0, 0};
    for (int q = 0; q < grades.length; q++) set("grade " + q + " " + grades[q]);
    for (int level = 0; level < 6; level++) set("levelclear " + level + " 1");
    show("quests 1 9", "quests-5-rows");
    set("extraclear 1 1");
    set("extraclear 6 2");
    show("extraquests 1 5", "extra-quests");

    show("levels 1", "levels-still");
    // The strip below the banner: the list scrolls a quarter level a frame.
    tap(240, 250, width);
    picture("levels-scroll-quarter");
    frame(true);
    picture("levels-scroll-half");

    show("ready 11 weapon 81", "ready");
    tap(364, 288, width);
    for (int k = 0; k < 2; k++) frame(false);
    frame(true);
    picture("ready-departing");
    for (int k = 0; k < 9; k++) frame(false);
    frame(true);
    picture("ready-departed");
    show("ready 6 extra", "ready-extra");

    // A co-op host (battle mode 3, two players) decides quest 0, selected
    // already: five frames on, the session opens under the display name of
    // the versions, the quest, the player count and the hunter, as host,
    // and the searching screen takes over (the list draws once more as it
    // goes with its textures: that draw is not read).
    set("adhoc 1");
    set("players 2");
    show("quests 3 0", "quests-coop");
    host.record.clear();
    tap(208, 128, width);  // quest 0, in the first of the five rows
    for (int k = 0; k < 4; k++) frame(false);
    frame(false, false);
    frame(false);
    Check.lines(HostLines.list("btSetup(\"37002@Aki\", 0)", "btSetSessionAvailable(true)"),
        host.record.lines("btSetup", "btSetSessionAvailable"), "the co-op host's session");

    Check.lines(HostLines.list(), empty, "every draw of the gallery has its texture in the pack");
    Check.equal(0, host.StopEngine(), "the library stops");
    System.out.println("pictures written to " + new File(pictures).getAbsolutePath());
  }

  static void set(String what) {
    Check.equal("set", ResultsProbe.action("set " + what), what);
  }

  /** Opens the screen, lets it settle, and keeps its picture. */
  static void show(String screen, String name) throws java.io.IOException {
    Check.equal("pending", ResultsProbe.action("open " + screen), screen);
    // The screen before draws once more and goes with its textures: that
    // draw is not read.
    frame(false, false);
    for (int k = 1; k < 12; k++) frame(false);
    frame(true);
    picture(name);
  }

  static void tap(int x, int y, int width) {
    int scale = width >= 960 ? 2 : 1;
    host.AndroidTouchesBegan(x * scale, y * scale, 0);
    frame(true);
    host.AndroidTouchesEnded(x * scale, y * scale, 0);
  }

  static void picture(String name) throws java.io.IOException {
    String path = pictures + "/quest-" + name + "-type" + type + ".png";
    Pictures.keep(host, path, type);
  }

  static void frame(boolean raster) { frame(raster, true); }

  static void frame(boolean raster, boolean read) {
    Inspector.resetRecord();
    Inspector.setRaster(raster);
    host.RunningEngineLoop();
    host.RunningEngineDraw();
    if (!read) return;
    for (String line : Inspector.rectDraws()) {
      if (line.startsWith("empty")) empty.add(line);
    }
  }
}
