package org.skengine.test;

import java.io.File;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import org.skengine.Coverage;
import org.skengine.Inspector;
import org.skengine.SKBluetooth.QueueData;
import org.skengine.SKEngineActivity;

/**
 * The co-op match screens as a player sees them, on the sample content's
 * pack and the veteran preset, one device on the real ad-hoc transport with
 * the link's queues scripted: the entry in English and Spanish, the player
 * count, searching, three hosts' pages (one mid-slide), the version dialog
 * of a host on another version, connecting and the error, each written as a
 * PNG with the host's texts; every draw must find its texture in the pack
 * and lie inside its texture's cells, and every file the engine opens must
 * be in the pack.
 * {@code MatchGalleryJvmTests GROUP PATH/libSKEngineResultsJvmTest.so}.
 */
public final class MatchGalleryJvmTests {
  private static final Map<String, GroupRunner.Group> GROUPS = new LinkedHashMap<>();

  static {
    GROUPS.put("match-gallery", () -> gallery(480, 320));
    GROUPS.put("match-gallery-large", () -> gallery(960, 640));
  }

  public static void main(String[] args) { GroupRunner.main("MatchGalleryJvmTests", GROUPS, args); }

  static SKEngineActivity host;
  static String pictures;
  static int type;
  static int scale;
  static List<String> empty = new ArrayList<>();

  static final String SAME = "HA:HA:HA:HA:HA:01";
  static final String OTHER = "HB:HB:HB:HB:HB:02";
  static final String EXTRA = "HC:HC:HC:HC:HC:03";

  static void gallery(int width, int height) throws Exception {
    pictures = Pack.folder("SK_COOP_FRAMES_DIR");
    type = Pack.displayType(width, height);
    scale = type + 1;
    host = Pack.host();
    host.versionName = "1.03.07";
    Coverage.start(host.resourcePath, Settings.setting("SK_COVERAGE_CELLS"));
    Check.equal(0, host.StartEngine(width, height, false, width, height), "the library starts");
    set("adhoc 1");
    set("mode 3");

    set("language 2");
    show("entry", "entry-spanish");
    set("language 1");
    show("entry", "entry");
    show("playernum", "player-count");

    // Join: a tap selects it, the next decides it; the searching screen
    // opens with its dialog, grown in over five frames.
    show("entry", null);
    tap(332, 288);
    tap(332, 288);
    frames(5);
    Check.lines(HostLines.list("btSetup(\"00@Aki\", 1)", "btSetSessionAvailable(true)"),
        host.record.lines("btSetup", "btSetSessionAvailable"), "the joiner's session");
    frames(6);
    picture("searching");

    // Three hosts: one on this version, one on version 1.10.05 and one
    // hosting extra quest 5 (code 31).
    host.bluetooth.deviceNames.put(SAME, "37022@Ren");
    host.bluetooth.deviceNames.put(OTHER, "3a052@Mia");
    host.bluetooth.deviceNames.put(EXTRA, "37312@Sora");
    for (String peer : new String[] {SAME, OTHER, EXTRA}) {
      host.bluetooth.peerStates.add(QueueData.peerState(peer, 0));
    }
    frames(12);
    picture("host-page");
    // R: a six-frame slide; its third frame.
    tap(468, 168);
    frames(1);
    picture("host-page-sliding");
    frames(6);
    picture("host-page-other-version");

    // Confirm on a host of another version: the dialog names its version.
    tap(240, 288);
    frames(10);
    picture("version-dialog");
    tapDialog();
    frames(10);
    // The extra quest's page.
    tap(468, 168);
    frames(6);
    picture("host-page-extra");

    // Back to the first page and Confirm: connecting.
    tap(12, 168);
    frames(6);
    tap(12, 168);
    frames(8);
    host.record.clear();
    tap(240, 288);
    frames(5);
    Check.lines(HostLines.list("btSelectServer(\"" + SAME + "\")"),
        host.record.lines("btSelectServer"), "the first host asked for");
    frames(6);
    picture("connecting");

    // The link reports the match failed: the error screen.
    host.bluetooth.matchErrors.add(QueueData.matchError("lost"));
    frames(12);
    picture("error");

    Check.lines(HostLines.list(), empty, "every draw has its texture in the pack");
    Check.lines(HostLines.list(), Arrays.asList(Coverage.faults()),
        "every file is in the pack and every draw inside its texture's cells");
    Check.equal(0, host.StopEngine(), "the library stops");
    System.out.println("pictures written to " + new File(pictures).getAbsolutePath());
  }

  static void set(String what) { Check.equal("set", ResultsProbe.action("set " + what), what); }

  /** Opens the screen, lets it settle, and keeps its picture (none: no picture). */
  static void show(String screen, String name) throws java.io.IOException {
    Check.equal("pending", ResultsProbe.action("open " + screen), screen);
    // The screen before draws once more and goes with its textures: that
    // draw is not read.
    frame(false, false);
    frames(11);
    if (name != null)
      picture(name);
  }

  static void tap(int x, int y) {
    host.AndroidTouchesBegan(x * scale, y * scale, 0);
    frame(false, true);
    host.AndroidTouchesEnded(x * scale, y * scale, 0);
  }

  /** The single button of a match dialog. */
  static void tapDialog() { tap(240, 204); }

  static void frames(int n) {
    for (int k = 0; k < n; k++) frame(false, true);
  }

  /** One more frame, rasterised, kept as the picture NAME. */
  static void picture(String name) throws java.io.IOException {
    frame(true, true);
    String path = pictures + "/match-" + name + "-type" + type + ".png";
    Pictures.keep(host, path, type);
  }

  /**
   * One loop and one draw. A screen that names its successor draws once
   * more as it goes, after the successor has taken the texture slots: the
   * draw of a frame that changes the screen is not read.
   */
  static void frame(boolean raster, boolean read) {
    Inspector.resetRecord();
    Inspector.setRaster(raster);
    String before = ResultsProbe.action("screen");
    host.RunningEngineLoop();
    host.RunningEngineDraw();
    if (!read || !before.equals(ResultsProbe.action("screen")))
      return;
    for (String line : Inspector.rectDraws()) {
      if (line.startsWith("empty"))
        empty.add(line);
    }
  }
}
