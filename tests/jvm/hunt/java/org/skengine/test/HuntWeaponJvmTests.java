package org.skengine.test;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.LinkedHashMap;
import java.util.Map;
import org.skengine.SKEngineActivity;

/**
 * The weapon's gestures through the desktop host in a real JVM: touches go
 * in through the host's touch entries, the engine's loop advances the touch
 * manager, and the local hunter takes the decision of the frame.
 * {@code HuntWeaponJvmTests GROUP PATH/libSKEngineHuntJvmTest.so}, one fresh
 * JVM per group.
 */
public final class HuntWeaponJvmTests {
  private static final Map<String, GroupRunner.Group> GROUPS = new LinkedHashMap<>();

  static {
    GROUPS.put("weapon-touch", HuntWeaponJvmTests::touch);
    GROUPS.put("weapon-two-fingers", HuntWeaponJvmTests::twoFingers);
  }

  public static void main(String[] args) { GroupRunner.main("HuntWeaponJvmTests", GROUPS, args); }

  interface Play {
    void run(SKEngineActivity host) throws Exception;
  }

  /**
   * The play on a host started at 480 x 320 on an empty resource folder,
   * the hunter set up standing; the host stops after it and the folder goes.
   */
  static void onAStandingHunter(Play play) throws Exception {
    Path resources = Files.createTempDirectory("sk-weapon-jvm");
    try {
      SKEngineActivity host = new SKEngineActivity();
      host.resourcePath = resources + "/";
      host.StartEngine(480, 320, false, 480, 320);
      Check.equal("ready", HuntWeaponProbe.action("setup"), "a standing hunter");
      play.run(host);
      host.StopEngine();
    } finally {
      Folders.removeTree(resources);
    }
  }

  /**
   * A tap and a drag on a 480 x 320 display. The tap goes down before loop
   * 1 and up before loop 2; its trail logs the lift's point in loop 2 and is
   * released in loop 3, two frames long and still, outside the HUD: the
   * hunter attacks (code 2, state attack 4) in that frame and decides
   * nothing before. The drag goes down before loop 1 and moves 20 to the
   * right before loop 2, more than 10 from where it went down: the hunter
   * runs (code 1, state run 1).
   */
  static void touch() throws Exception {
    onAStandingHunter(host -> {
      host.AndroidTouchesBegan(240, 160, 0);
      host.RunningEngineLoop();
      Check.equal("code -1 state 0", HuntWeaponProbe.action("decide"), "loop 1 of the tap");
      host.AndroidTouchesEnded(240, 160, 0);
      host.RunningEngineLoop();
      Check.equal("code -1 state 0", HuntWeaponProbe.action("decide"), "loop 2 of the tap");
      host.RunningEngineLoop();
      Check.equal("code 2 state 4", HuntWeaponProbe.action("decide"), "the tap's attack");

      Check.equal("ready", HuntWeaponProbe.action("setup"), "a fresh hunter");
      host.AndroidTouchesBegan(240, 160, 1);
      host.RunningEngineLoop();
      Check.equal("code -1 state 0", HuntWeaponProbe.action("decide"), "loop 1 of the drag");
      host.AndroidTouchesMoved(260, 160, 1);
      host.RunningEngineLoop();
      Check.equal("code 1 state 1", HuntWeaponProbe.action("decide"), "the drag's run");
      host.AndroidTouchesEnded(260, 160, 1);
      host.RunningEngineLoop();
    });
  }

  /**
   * A roll begun with both fingers at once: the two go down before loop 1,
   * swipe 80 down the screen in two moves and are lifted together before
   * loop 4. Each finger takes a point of its own, so loop 1 already sees two
   * fingers off the HUD and the hunter raises the guard (code 3, state guard
   * 2), held through loops 2 and 3 (the trails are too young for a swipe). In
   * loop 4 the points are released and the guard is lowered (code 0, state
   * end guard 19); in loop 5 the two trails are released, both swiped
   * downward: the escape (code 4, state escape 3).
   */
  static void twoFingers() throws Exception {
    onAStandingHunter(host -> {
      host.AndroidTouchesBegan(200, 80, 0);
      host.AndroidTouchesBegan(280, 80, 1);
      host.RunningEngineLoop();
      Check.equal("code 3 state 2", HuntWeaponProbe.action("decide"), "both fingers down at once");
      host.AndroidTouchesMoved(200, 120, 0);
      host.AndroidTouchesMoved(280, 120, 1);
      host.RunningEngineLoop();
      Check.equal("code 3 state 2", HuntWeaponProbe.action("decide"), "loop 2 of the swipe");
      host.AndroidTouchesMoved(200, 160, 0);
      host.AndroidTouchesMoved(280, 160, 1);
      host.RunningEngineLoop();
      Check.equal("code 3 state 2", HuntWeaponProbe.action("decide"), "loop 3 of the swipe");
      host.AndroidTouchesEnded(200, 160, 0);
      host.AndroidTouchesEnded(280, 160, 1);
      host.RunningEngineLoop();
      Check.equal("code 0 state 19", HuntWeaponProbe.action("decide"), "both lifted");
      host.RunningEngineLoop();
      Check.equal("code 4 state 3", HuntWeaponProbe.action("decide"), "the roll");
    });
  }
}
