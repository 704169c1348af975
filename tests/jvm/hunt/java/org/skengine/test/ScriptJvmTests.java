package org.skengine.test;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import org.skengine.HostRecord;
import org.skengine.SKEngineActivity;

/**
 * The frame scripts through the desktop host in a real JVM: a script table
 * read from the folder the host reports, and the script's sound command
 * reaching the host's "SetSE" with the gain of the sound service's distance
 * model. {@code ScriptJvmTests GROUP PATH/libSKEngineJvmTest.so}, one fresh
 * JVM per group.
 */
public final class ScriptJvmTests {
  private static final Map<String, GroupRunner.Group> GROUPS = new LinkedHashMap<>();

  static { GROUPS.put("script-sound", ScriptJvmTests::sound); }

  public static void main(String[] args) { GroupRunner.main("ScriptJvmTests", GROUPS, args); }

  /**
   * Command 19 plays the cue of its sound slot at the figure's ground point,
   * heard from the camera's eye (100, 50, 100). With the initial distance
   * model (inverse distance clamped, reference 1.8, maximum 9, rolloff 1.25,
   * distances in hundreds of units) the gain is 1.8 / (1.8 + 1.25 (d - 1.8)):
   * frame 0 at (30, 40), 92 units away, is within the reference distance
   * (gain 1); frame 1 at (1000, 1000), 1273 units, is past the maximum
   * (1.8 / 10.8 = 1/6); frame 2 at (500, 100), 400 units, gives
   * 1.8 / (1.8 + 1.25 x 2.2) = 1.8 / 4.55. Frame 3 mutes the script first.
   */
  static void sound() throws Exception {
    Path resources = Files.createTempDirectory("sk-script-jvm");
    try {
      SKEngineActivity host = new SKEngineActivity();
      host.resourcePath = resources + "/";
      host.StartEngine(480, 320, false, 480, 320);
      Check.equal("setup 0", ScriptProbe.action("setup " + host.resourcePath), "table written");
      Check.equal("volume", ScriptProbe.action("volume 0.5"), "master volume");
      host.record.clear();
      Check.equal("frames 5 refused 0 muted 1", ScriptProbe.action("sound"), "the script ran");

      List<HostRecord.Call> plays = new ArrayList<>();
      int folderQueries = 0;
      for (HostRecord.Call call : host.record.calls()) {
        if (call.name.equals("SetSE"))
          plays.add(call);
        if (call.name.equals("GetResourcePath"))
          folderQueries++;
      }
      Check.equal(1, folderQueries, "the table came from the host's folder");
      Check.equal(3, plays.size(), "three plays; none while muted");
      int[] cues = {60, 61, 60};
      int[] values = {3, 4, 7};
      double[] gains = {1.0, 1.0 / 6.0, 1.8 / 4.55};
      for (int i = 0; i < plays.size(); i++) {
        HostRecord.Call play = plays.get(i);
        Check.equal(cues[i], play.args[0], "cue of play " + i);
        Check.near(0.5 * gains[i], (Float) play.args[1], 1e-6, "volume of play " + i);
        Check.equal(values[i], play.args[2], "value of play " + i);
        Check.equal(0, play.args[3], "flag of play " + i);
      }
      host.StopEngine();
    } finally {
      Files.deleteIfExists(resources.resolve("skarnh/script/sound.dat"));
      Files.deleteIfExists(resources.resolve("skarnh/script"));
      Files.deleteIfExists(resources.resolve("skarnh"));
      Files.deleteIfExists(resources);
    }
  }
}
