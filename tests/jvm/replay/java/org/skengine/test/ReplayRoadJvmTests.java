package org.skengine.test;

import static org.skengine.test.Settings.setting;

import java.io.File;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.LinkedHashMap;
import java.util.Map;
import org.skengine.SKEngineActivity;

/**
 * The shipped engine with the game's application in a real JVM, played by
 * the replay road's scripted player (ReplayProbe) on the sample content's
 * pack and the hunter preset with developer flag 4 (computer hunters):
 * the live leg from the title through Solo Hunt, quest 0, its preparation
 * and Depart into the hunt, fought to its clear, the result screen's save
 * button and YES (the replay in slot 0 of the progress, "Replay.bbf0" on
 * disk); the engine stopped and started again, and the playback leg from
 * the title through the main menu's replay button, slot 0 and YES, with
 * touches of no meaning for the replay coming in. Every running frame of
 * the playback (hunters, monster, effects, clock, generator) must equal
 * the live run's. The record (the save folder) and its last frame go to
 * SK_REPLAY_DIR/road-jvm/, for tools/replay-across-lanes to play natively.
 * {@code ReplayRoadJvmTests GROUP PATH/libSKEngineReplayJvmTest.so}.
 */
public final class ReplayRoadJvmTests {
  private static final Map<String, GroupRunner.Group> GROUPS = new LinkedHashMap<>();

  static { GROUPS.put("replay-road", ReplayRoadJvmTests::road); }

  public static void main(String[] args) { GroupRunner.main("ReplayRoadJvmTests", GROUPS, args); }

  static void give(SKEngineActivity host, int[] touches) {
    for (int i = 0; i + 3 < touches.length; i += 4) {
      int x = touches[i + 1], y = touches[i + 2], id = touches[i + 3];
      if (touches[i] == 0)
        host.AndroidTouchesBegan(x, y, id);
      if (touches[i] == 1)
        host.AndroidTouchesMoved(x, y, id);
      if (touches[i] == 2)
        host.AndroidTouchesEnded(x, y, id);
    }
  }

  /** One leg, from a start of the engine to its stop; the hunt's frames. */
  static String[] leg(SKEngineActivity host, boolean live) {
    ReplayProbe.begin(live);
    Check.equal(0, host.StartEngine(480, 320, false, 480, 320), "the library starts");
    for (int loop = 1; !ReplayProbe.done(); loop++) {
      host.record.clear();
      give(host, ReplayProbe.before(loop));
      host.RunningEngineLoop();
      give(host, ReplayProbe.between(loop));
      host.RunningEngineDraw();
      ReplayProbe.after(loop);
    }
    Check.equal(0, host.StopEngine(), "the library stops");
    Check.equal("", ReplayProbe.failure(), (live ? "the live leg" : "the playback leg"));
    return ReplayProbe.frames();
  }

  static void road() throws Exception {
    String content = setting("SK_CONTENT_DIR");
    String saves = setting("SK_SAVE_FOLDER");
    Path out = Paths.get(setting("SK_REPLAY_DIR"), "road-jvm");
    Folders.emptySaveFolder();
    Check.isTrue(ReplayProbe.prepare(content + "/saves/hunter/", saves), "the preset copied");

    SKEngineActivity host = new SKEngineActivity();
    host.resourcePath = content + "/pack/";
    String[] live = leg(host, true);
    String counts = ReplayProbe.counts();
    Check.isTrue(new File(saves, "Replay.bbf0").isFile(), "the result screen wrote Replay.bbf0");
    String[] played = leg(host, false);

    System.out.println("hunt frames: " + live.length + " live, " + played.length + " played back");
    System.out.print(counts);
    Check.isTrue(live.length > 0, "the live hunt ran");
    for (int k = 0; k < Math.min(live.length, played.length); k++)
      Check.equal(live[k], played[k], "hunt frame " + k + " played back");
    Check.equal(live.length, played.length, "the playback's frames");
    for (String line : counts.split("\n")) {
      String[] field = line.split(" ");
      int value = Integer.parseInt(field[1]);
      if (field[0].equals("faints"))
        Check.equal(0, value, "the scripted hunter never fainted");
      else
        Check.isTrue(value > 0, "the recorded hunt holds " + field[0]);
    }

    // The record for the native playback on both lanes.
    Folders.removeTree(out);
    Files.createDirectories(out.resolve("saves"));
    Check.isTrue(ReplayProbe.copySaves(saves, out.resolve("saves") + "/"), "the record kept");
    Files.write(
        out.resolve("end"), (live[live.length - 1] + "\n").getBytes(StandardCharsets.UTF_8));
    Files.write(out.resolve("counts"),
        ("frames " + live.length + "\n" + counts).getBytes(StandardCharsets.UTF_8));
  }
}
