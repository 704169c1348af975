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
 * The monster through the desktop host in a real JVM: its sound lists read
 * into cues 54 and up, and the cues of its hits reaching the host's "SetSE"
 * at the volume of the hit (70, 40 for a bounce) and the master volume
 * scaled by the gain of the sound service's distance model.
 * {@code MonsterJvmTests GROUP PATH/libSKEngineHuntJvmTest.so}, one fresh
 * JVM per group.
 */
public final class MonsterJvmTests {
  private static final Map<String, GroupRunner.Group> GROUPS = new LinkedHashMap<>();

  static { GROUPS.put("monster-sound", MonsterJvmTests::sound); }

  public static void main(String[] args) { GroupRunner.main("MonsterJvmTests", GROUPS, args); }

  /**
   * The gain of a sound d units from the listener (inverse distance clamped, hundreds of units).
   */
  static double gain(double d) {
    double hundreds = Math.min(Math.max(d / 100.0, 1.8), 9.0);
    return 1.8 / (1.8 + 1.25 * (hundreds - 1.8));
  }

  static List<HostRecord.Call> calls(SKEngineActivity host, String name) {
    List<HostRecord.Call> found = new ArrayList<>();
    for (HostRecord.Call call : host.record.calls()) {
      if (call.name.equals(name))
        found.add(call);
    }
    return found;
  }

  static void expectPlays(
      SKEngineActivity host, int[] cues, int value, double distance, String what) {
    List<HostRecord.Call> plays = calls(host, "SetSE");
    Check.equal(cues.length, plays.size(), what + ": plays");
    for (int i = 0; i < plays.size(); i++) {
      HostRecord.Call play = plays.get(i);
      Check.equal(cues[i], play.args[0], what + ": cue " + i);
      Check.near(0.5 * gain(distance), (Float) play.args[1], 1e-6, what + ": volume " + i);
      Check.equal(value, play.args[2], what + ": value " + i);
    }
    host.record.clear();
  }

  /**
   * The lists name five sounds, read into cues 54 to 58 in list order. The
   * camera's eye stands at (0, 30, -400), so every hit is heard from
   * (0, 0, -400): a cut of the body sounds at its sphere's point facing the
   * camera, (0, -10) (the centre (0, -2) moved by its radius 8), 390 away; an
   * impact on the tail at (0, -23) ((0, -18) moved by 5), 377 away.
   */
  static void sound() throws Exception {
    Path resources = Files.createTempDirectory("sk-monster-jvm");
    try {
      SKEngineActivity host = new SKEngineActivity();
      host.resourcePath = resources + "/";
      host.StartEngine(480, 320, false, 480, 320);
      Check.equal("setup 0", MonsterProbe.action("setup " + host.resourcePath), "world");
      host.record.clear();
      Check.equal("monster 7", MonsterProbe.action("monster"), "the monster is made");
      List<HostRecord.Call> reads = calls(host, "readSound");
      String[] names = {"se_global_a", "se_global_b", "se_monster", "se_kind_a", "se_kind_b"};
      Check.equal(names.length, reads.size(), "one read a list row");
      for (int k = 0; k < names.length; k++) {
        Check.equal(54 + k, reads.get(k).args[0], "cue of row " + k);
        Check.equal(names[k], reads.get(k).args[1], "sound of row " + k);
      }
      host.record.clear();

      Check.equal("hit 1", MonsterProbe.action("hit"), "a cut");
      expectPlays(host, new int[] {35, 36}, 70, 390, "a cut");
      Check.equal("hit 1", MonsterProbe.action("poisonhit"), "a poison cut");
      expectPlays(host, new int[] {35, 39}, 70, 390, "a poison cut without its ailment");
      Check.equal("hit 1", MonsterProbe.action("bounce"), "a bounce");
      expectPlays(host, new int[] {37}, 40, 377, "a bounce");
      Check.equal("hit 1", MonsterProbe.action("poisonbounce"), "a poison bounce");
      expectPlays(host, new int[] {38}, 40, 377, "a poison bounce");

      Check.equal("teardown", MonsterProbe.action("teardown"), "the world goes");
      host.StopEngine();
    } finally {
      Folders.removeTree(resources);
    }
  }
}
