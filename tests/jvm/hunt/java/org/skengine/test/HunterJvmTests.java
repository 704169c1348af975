package org.skengine.test;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.stream.Stream;
import org.skengine.HostRecord;
import org.skengine.SKEngineActivity;

/**
 * The hunters and effects through the desktop host in a real JVM: a hunter
 * set up from the player and armour tables in the folder the host reports,
 * and the cues of its guard, its hits and its skill gauge, of a flash bomb
 * and of an arrow hitting the monster reaching the host's "SetSE".
 * {@code HunterJvmTests GROUP PATH/libSKEngineHuntJvmTest.so}, one fresh JVM
 * per group.
 */
public final class HunterJvmTests {
  private static final Map<String, GroupRunner.Group> GROUPS = new LinkedHashMap<>();

  static { GROUPS.put("hunter-sound", HunterJvmTests::sound); }

  public static void main(String[] args) { GroupRunner.main("HunterJvmTests", GROUPS, args); }

  /**
   * Five scenes, a fresh Sword hunter each (the hunter and its effects),
   * with the master volume at 0.5:
   * <ul>
   *   <li>an auto guard from a run, guard class 0: cue 51, value 50;
   *   <li>a hit taken with two skill points: one is spent, cue 43, value 70;
   *       150 HP (player.dat) less 50 x 100 / 90 = 55.6, truncated: 95 (the
   *       armour table's defence 40 at level 2 is 90);
   *   <li>the skill gauge at 985 with 30 counter points: full in the second
   *       frame, cue 49, value 300;
   *   <li>a flash bomb whose delete time (2) comes in its third frame: cue
   *       44, value 70;
   *   <li>an arrow at (300, 5, -400) that the monster takes: cue 35 plainly
   *       with value 0, then with value 40 from the arrow heard at the eye
   *       (0, 30, 0). Only the horizontal distance counts: 500 units, 5 in
   *       hundreds; the initial distance model (inverse distance clamped,
   *       reference 1.8, maximum 9, rolloff 1.25) gives 1.8 / (1.8 + 1.25 x
   *       (5 - 1.8)) = 1.8 / 5.8.
   * </ul>
   * Plain plays carry the master volume, and the flag is 0 throughout.
   */
  static void sound() throws Exception {
    Path resources = Files.createTempDirectory("sk-hunter-jvm");
    try {
      SKEngineActivity host = new SKEngineActivity();
      host.resourcePath = resources + "/";
      host.StartEngine(480, 320, false, 480, 320);
      Check.equal("setup 0", HunterProbe.action("setup " + host.resourcePath), "files written");
      Check.equal("volume", HunterProbe.action("volume 0.5"), "master volume");
      host.record.clear();
      Check.equal("guard 2 hit 1 hp 95 skill 1 gauge 1 flash 0 arrow 0", HunterProbe.action("cues"),
          "the scenes ran");

      List<HostRecord.Call> plays = new ArrayList<>();
      for (HostRecord.Call call : host.record.calls()) {
        if (call.name.equals("SetSE"))
          plays.add(call);
      }
      int[] cues = {51, 43, 49, 44, 35, 35};
      int[] values = {50, 70, 300, 70, 0, 40};
      double[] volumes = {0.5, 0.5, 0.5, 0.5, 0.5, 0.5 * 1.8 / 5.8};
      Check.equal(cues.length, plays.size(), "one play a cue, two for the arrow");
      for (int i = 0; i < plays.size(); i++) {
        HostRecord.Call play = plays.get(i);
        Check.equal(cues[i], play.args[0], "cue of play " + i);
        Check.near(volumes[i], (Float) play.args[1], 1e-6, "volume of play " + i);
        Check.equal(values[i], play.args[2], "value of play " + i);
        Check.equal(0, play.args[3], "flag of play " + i);
      }
      host.StopEngine();
    } finally {
      removeAll(resources);
    }
  }

  static void removeAll(Path folder) throws IOException {
    try (Stream<Path> paths = Files.walk(folder)) {
      for (Path path : (Iterable<Path>) paths.sorted(Comparator.reverseOrder())::iterator)
        Files.deleteIfExists(path);
    }
  }
}
