package org.skengine.test;

import java.io.File;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.StandardCopyOption;
import java.util.ArrayList;
import java.util.HashSet;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.Set;
import org.skengine.Coverage;
import org.skengine.Inspector;
import org.skengine.SKEngineActivity;

/**
 * Quest 0 in the shipped game with each of the five further starter weapons
 * (the bow, the hammer, the lance, the gunlance and the dual blades), on
 * the sample content's pack with the veteran preset: the weapon equipped in
 * the save before the start, the player's road (the title, Solo Hunt, quest
 * 0, Depart), and {@link KindPlay} walking the hunter to the monster and
 * striking with the kind's gestures for a minute of the fight. The weapon
 * loads (its model drawn in hand), its blows land (the monster's damage
 * numbers show), no file of the hunt is missing or refused, and the stand-in
 * refused no handle. The first blow that lands is kept as a PNG with the
 * host's texts: the hunter mid-swing. The bow's arrows are drawn in flight
 * and strike the monster; a picture keeps one in flight, another one at the
 * monster the frame before it strikes (also on display type 1,
 * {@code hunt-kinds-bow-large}). {@code HuntKindsJvmTests GROUP
 * PATH/libSKEngine.so}.
 */
public final class HuntKindsJvmTests {
  private static final Map<String, GroupRunner.Group> GROUPS = new LinkedHashMap<>();

  /** A weapon kind's starter: its weapon number and its model's stored name. */
  static final class Kind {
    final String name, model;
    final int weapon;

    Kind(String name, int weapon, String model) {
      this.name = name;
      this.weapon = weapon;
      this.model = model;
    }
  }

  static final Kind BOW = new Kind("bow", 136, "bow01");
  static final Kind HAMMER = new Kind("hammer", 81, "hammer01");
  static final Kind LANCE = new Kind("lance", 108, "lance01");
  static final Kind GUNLANCE = new Kind("gunlance", 122, "gunlance01");
  static final Kind TWINSWORD = new Kind("twinsword", 54, "twinsword01");

  static {
    for (Kind kind : new Kind[] {BOW, HAMMER, LANCE, GUNLANCE, TWINSWORD})
      GROUPS.put("hunt-kinds-" + kind.name, () -> hunt(kind, 480, 320));
    // The bow's arrows on display type 1 too.
    GROUPS.put("hunt-kinds-bow-large", () -> hunt(BOW, 960, 640));
  }

  public static void main(String[] args) { GroupRunner.main("HuntKindsJvmTests", GROUPS, args); }

  static final int TITLE = HuntBotJvmTests.TITLE, SOLO_HUNT = HuntBotJvmTests.SOLO_HUNT,
                   QUEST_ZERO = HuntBotJvmTests.QUEST_ZERO, DEPART = HuntBotJvmTests.DEPART;
  // The loading and the opening, then a minute of the fight.
  static final int FIGHT_FRAMES = 60 * 24;
  static final int LAST = DEPART + 600 + FIGHT_FRAMES;

  // The flying arrow's model (the bow's shots; the nocked arrow in the
  // hunter's hands is another model).
  static final String ARROW = "skarnh/ef/ef_24";

  static void hunt(Kind kind, int width, int height) throws Exception {
    String content = Settings.setting("SK_CONTENT_DIR");
    Path saves = Paths.get(Settings.setting("SK_SAVE_FOLDER"));
    String pictures = Settings.setting("SK_GAME_FRAMES_DIR");
    new File(pictures).mkdirs();
    Inspector.load(Settings.setting("SK_INSPECT_LIBRARY"));
    int type = width >= 960 || height >= 640 ? 1 : 0;
    String name = "hunt-kinds-" + kind.name + (type == 1 ? "-large" : "");
    String on = " (" + name + ")";
    HuntBotJvmTests.setNumber(saves.resolve("playerData.bbf"), "PDM_EQ_WEAPON", kind.weapon);

    SKEngineActivity host = new SKEngineActivity();
    host.resourcePath = content + "/pack/";
    host.clockMillis = 0;
    Coverage.start(host.resourcePath, Settings.setting("SK_COVERAGE_CELLS"));
    Check.equal(0, host.StartEngine(width, height, false, width, height), "the library starts");
    Map<Integer, int[]> taps = new LinkedHashMap<>();
    taps.put(TITLE, new int[] {240, 160});
    taps.put(SOLO_HUNT, new int[] {108, 100});
    taps.put(QUEST_ZERO, new int[] {208, 200});
    taps.put(DEPART, new int[] {364, 288});

    KindPlay play =
        new KindPlay(host, type, kind.name, HuntBotJvmTests.MONSTER, HuntBotJvmTests.HUNTER);
    String[] figures = new String[0], rects = new String[0];
    Map<String, Integer> taken = new LinkedHashMap<>();
    boolean raster = false, inHand = false;
    int fightStart = -1, firstHitAt = -1, weaponFrames = 0;
    int printed = 0;
    // The bow's arrows: the places an arrow figure was drawn in flight, the
    // loop of the latest such draw and of the latest one clear of the
    // hunter's figure (seen from behind the hunter, an arrow is mostly
    // hidden by its body), the loop kept as the flying arrow's picture, the
    // blows that landed while an arrow flew.
    Set<String> arrowPlaces = new HashSet<>();
    int arrowLoop = -1000, clearLoop = -1000, flyingLoop = -1, arrowHits = 0;
    int margin = 6 * (type + 1);
    File clearFrame = new File(pictures, name + "-arrow-latest.png");
    int loop;
    for (loop = 1; loop <= LAST; loop++) {
      host.clockMillis = Math.round(loop * 1000.0 / 24);
      Inspector.resetRecord();
      int[] tap = taps.get(loop);
      if (tap != null)
        host.AndroidTouchesBegan(tap[0] * (type + 1), tap[1] * (type + 1), 0);
      int hitsBefore = play.bot.hitsLanded;
      if (loop > DEPART)
        play.step(figures, rects);
      // A damage number within a few frames of an arrow's last draw: that
      // arrow struck (it is hidden in the frame of its hit). The frame it
      // was last drawn in shows it at the monster.
      if (play.bot.hitsLanded > hitsBefore && loop - arrowLoop <= 4) {
        arrowHits++;
        if (!taken.containsKey("arrow-strike") && clearLoop == arrowLoop && clearLoop != flyingLoop
            && clearFrame.exists()) {
          Files.copy(clearFrame.toPath(),
              Paths.get(pictures, name + "-arrow-strike-type" + type + ".png"),
              StandardCopyOption.REPLACE_EXISTING);
          taken.put("arrow-strike", 1);
        }
      }
      host.record.clear();
      host.RunningEngineLoop();
      if (tap != null)
        host.AndroidTouchesEnded(tap[0] * (type + 1), tap[1] * (type + 1), 0);
      Inspector.setRaster(raster);
      host.RunningEngineDraw();
      figures = Inspector.figureDraws();
      rects = Inspector.rectDraws();
      if (fightStart < 0 && play.bot.health >= 0)
        fightStart = loop;
      List<HuntBot.Figure> drawn = HuntBot.figures(figures);
      HuntBot.Figure hunter = null;
      for (HuntBot.Figure f : drawn) {
        if (f.name.endsWith(HuntBotJvmTests.HUNTER) && hunter == null)
          hunter = f;
      }
      for (HuntBot.Figure f : drawn) {
        if (f.name.endsWith(ARROW) && f.worldY > 1.0f) {
          arrowLoop = loop;
          arrowPlaces.add(Math.round(f.worldX) + "," + Math.round(f.worldZ));
          // Clear of the hunter on screen, and well on its way (two frames'
          // flight from the hand).
          boolean clear = hunter != null && hunter.onScreen && f.onScreen
              && (f.x < hunter.left - margin || f.x > hunter.right + margin
                  || f.y < hunter.top - margin)
              && Math.hypot(f.worldX - hunter.worldX, f.worldZ - hunter.worldZ) > 12;
          if (clear && raster) {
            clearLoop = loop;
            // Written here, not by Pictures.keep: the frame's own picture
            // may follow it and needs the rasteriser left on.
            Check.isTrue(Inspector.writePicture(host, clearFrame.getPath(), type),
                "the picture " + clearFrame);
            if (!taken.containsKey("arrow"))
              flyingLoop = loop;
            HuntBotJvmTests.keep(host, taken, "arrow", pictures, name, type);
          }
        }
        // The weapon's figure in the hunter's hands: its model drawn with
        // the in-hand part (1) shown.
        if (!f.name.endsWith(kind.model))
          continue;
        weaponFrames++;
        for (String part : f.shown.split(",")) {
          if (part.equals("1") && fightStart > 0)
            inHand = true;
        }
      }
      if (raster && play.bot.hitsLanded > 0)
        HuntBotJvmTests.keep(host, taken, "swing", pictures, name, type);
      if (firstHitAt < 0 && play.bot.hitsLanded > 0)
        firstHitAt = loop;
      while (printed < play.bot.events.size())
        System.out.println("  " + play.bot.events.get(printed++));
      // Every frame from the first strike on is rastered until a blow has
      // landed in one: that frame shows the hunter mid-swing. The bow's
      // shots are rastered until an arrow was kept in flight and striking,
      // each from its tap for as long as its arrow may fly (loosed at the
      // shot's 10th frame, it strikes or is gone well within 30).
      boolean arrowsKept =
          kind != BOW || (taken.containsKey("arrow") && taken.containsKey("arrow-strike"));
      boolean shooting = kind == BOW && play.bot.frame - play.shotAt <= 30;
      raster = play.strikes > 0 && (kind != BOW || shooting)
          && (!taken.containsKey("swing") || !arrowsKept);
      if (fightStart > 0 && play.bot.hitsLanded >= 6 && taken.containsKey("swing") && arrowsKept)
        break;
      if (loop % 250 == 0)
        System.out.println("loop " + loop + " health " + play.bot.health + " hits "
            + play.bot.hitsLanded + " damage " + play.bot.damageDealt + " strikes " + play.strikes
            + " distance "
            + (play.bot.monster != null && play.bot.hunter != null ? (int) play.bot.distance()
                                                                   : -1));
    }
    System.out.println(name + ": fight from loop " + fightStart + ", first blow landed at loop "
        + firstHitAt + ", hits " + play.bot.hitsLanded + ", damage " + play.bot.damageDealt
        + ", strikes " + play.strikes + ", rolls " + play.bot.rolls + ", pictures "
        + taken.keySet());
    Check.isTrue(fightStart > 0, "the hunt begins" + on);
    Check.isTrue(weaponFrames > 0, "the weapon's model " + kind.model + " is drawn" + on);
    Check.isTrue(inHand, "the weapon is drawn in hand in the fight" + on);
    Check.isTrue(play.bot.hitsLanded > 0, "a blow lands (a damage number shows)" + on);
    Check.isTrue(play.bot.damageDealt > 0, "the blows deal damage" + on);
    Check.isTrue(taken.containsKey("swing"), "the picture mid-swing" + on);
    if (kind == BOW) {
      System.out.println(name + ": arrows drawn at " + arrowPlaces.size() + " places, " + arrowHits
          + " of the blows struck by arrows");
      Check.isTrue(
          arrowPlaces.size() >= 2, "an arrow is drawn in flight, a new place each frame" + on);
      Check.isTrue(arrowHits > 0, "the arrows strike the monster" + on);
      Check.isTrue(taken.containsKey("arrow"), "the picture of an arrow in flight" + on);
      Check.isTrue(taken.containsKey("arrow-strike"), "the picture of an arrow striking" + on);
    }
    // Every file of the weapon the hunt looks for is in the pack, and every
    // file loads. The files the pack does not make yet for the rest of the
    // game (the screens a lost hunt leads to) are listed, not held against.
    Check.lines(new ArrayList<>(), listed(Coverage.faults()), "the coverage" + on);
    Check.equal(0, Inspector.invalidHandles(), "the stand-in refused no handle" + on);
    Check.equal(0, host.StopEngine(), "the library stops");
  }

  // Where a weapon kind's files live: its scripts, its models, textures and
  // motions, and the effects of its own (the bow's arrows, the gunlance's
  // blast).
  static final String[] WEAPON_FILES = {"skarnh/script/player/", "skarnh/we/", "skarnh/ef/"};

  static List<String> listed(String[] faults) {
    List<String> out = new ArrayList<>();
    for (String fault : faults) {
      // A draw of an empty source (an icon slot with nothing in it)
      // samples nothing.
      if (fault.endsWith(" 0,0,0,0"))
        continue;
      boolean weapon = false;
      for (String folder : WEAPON_FILES) weapon |= fault.startsWith("missing " + folder);
      if (fault.startsWith("missing ") && !weapon)
        System.out.println("  coverage: " + fault);
      else
        out.add(fault);
    }
    return out;
  }
}
