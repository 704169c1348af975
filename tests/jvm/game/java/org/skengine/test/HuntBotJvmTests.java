package org.skengine.test;

import static org.skengine.test.Settings.setting;

import java.io.File;
import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import org.skengine.Coverage;
import org.skengine.Inspector;
import org.skengine.SKEngineActivity;

/**
 * Whole hunts of quest 0 in the shipped game, played by {@link HuntBot} on
 * the sample content's pack with the veteran preset, by the player's road:
 * the title, the main menu's Solo Hunt, the quest list, quest 0, its
 * preparation and Depart, the hunt unpaced to its end, and the result
 * screen, whose booking is read back from "playerData.bbf". With the
 * `Sword` (the preset's weapon 27) and the `Claymore` (weapon 0, equipped
 * in the save before the start) the bot clears within 3:00.00; a bot that
 * does nothing but answer the dialogs faints three times (or runs out of
 * time). The moments a player looks at are written as PNGs with the host's
 * texts: the loading screen, the opening roar, a swing with its trail, a
 * hit with its damage number, low health, a break, the monster's death and
 * the result screen.
 * {@code HuntBotJvmTests GROUP PATH/libSKEngine.so}.
 */
public final class HuntBotJvmTests {
  private static final Map<String, GroupRunner.Group> GROUPS = new LinkedHashMap<>();

  static {
    GROUPS.put("hunt-bot-sword", () -> hunt(480, 320, 27, false));
    GROUPS.put("hunt-bot-sword-large", () -> hunt(960, 640, 27, false));
    GROUPS.put("hunt-bot-claymore", () -> hunt(480, 320, 0, false));
    GROUPS.put("hunt-bot-claymore-large", () -> hunt(960, 640, 0, false));
    GROUPS.put("hunt-bot-passive", () -> hunt(480, 320, 27, true));
  }

  public static void main(String[] args) { GroupRunner.main("HuntBotJvmTests", GROUPS, args); }

  // The road, loops at which the finger goes down (QuestWalkJvmTests).
  static final int TITLE = 249, SOLO_HUNT = 255, QUEST_ZERO = 266, DEPART = 277;
  // The whole hunt is 3:00.00 at 24 frames a second; the loading, the
  // opening and the ending come on top.
  static final int HUNT_FRAMES = 180 * 24;
  static final int LAST = DEPART + 600 + HUNT_FRAMES + 900;
  // The monster's and the hunter's figures by their stored names.
  static final String MONSTER = "f_em_035", HUNTER = "pl_body";

  /** The save file with one number entry changed (the entries as they stand otherwise). */
  static void setNumber(Path file, String key, int value) throws IOException {
    ByteBuffer in = ByteBuffer.wrap(Files.readAllBytes(file));
    int count = in.getShort() & 0xffff;
    for (int i = 0; i < count; i++) {
      byte[] name = new byte[in.getShort() & 0xffff];
      in.get(name);
      int kind = in.getInt();
      if (kind == 1) {
        in.position(in.position() + in.getInt());
      } else if (kind == 2) {
        in.position(in.position() + (in.getShort() & 0xffff));
      } else if (new String(name, StandardCharsets.UTF_8).equals(key)) {
        in.putInt(value);
        Files.write(file, in.array());
        return;
      } else {
        in.getInt();
      }
    }
    throw new AssertionError(key + " is not in " + file);
  }

  /** The result screen's reward: its "N z" text, or -1. */
  static int rewardShown(SKEngineActivity host) {
    for (SKEngineActivity.OverlayText t : host.shownTexts) {
      if (t.text.matches("\\d+ z"))
        return Integer.parseInt(t.text.substring(0, t.text.length() - 2));
    }
    return -1;
  }

  static boolean shown(SKEngineActivity host, String text) {
    for (SKEngineActivity.OverlayText t : host.shownTexts) {
      if (t.text.equals(text))
        return true;
    }
    return false;
  }

  static void hunt(int width, int height, int weapon, boolean passive) throws Exception {
    String content = setting("SK_CONTENT_DIR");
    Path saves = Paths.get(setting("SK_SAVE_FOLDER"));
    String pictures = setting("SK_GAME_FRAMES_DIR");
    new File(pictures).mkdirs();
    Inspector.load(setting("SK_INSPECT_LIBRARY"));
    int type = width >= 960 || height >= 640 ? 1 : 0;
    int scale = type + 1;
    String name = "hunt-bot-" + (passive ? "passive" : weapon == 0 ? "claymore" : "sword");
    String on = " (" + name + ", " + width + "x" + height + ")";
    flashPixels = -1;
    Path progress = saves.resolve("playerData.bbf");
    Map<String, Object> before = SaveFile.read(progress);
    if (weapon != 27)
      setNumber(progress, "PDM_EQ_WEAPON", weapon);

    SKEngineActivity host = new SKEngineActivity();
    host.resourcePath = content + "/pack/";
    // The host's clock keeps the game's pace (24 frames a second) however
    // fast the unpaced frames run.
    host.clockMillis = 0;
    Coverage.start(host.resourcePath, setting("SK_COVERAGE_CELLS"));
    Check.equal(0, host.StartEngine(width, height, false, width, height), "the library starts");
    Map<Integer, int[]> taps = new LinkedHashMap<>();
    taps.put(TITLE, new int[] {240, 160});
    taps.put(SOLO_HUNT, new int[] {108, 100});
    taps.put(QUEST_ZERO, new int[] {208, 200});
    taps.put(DEPART, new int[] {364, 288});

    // The great sword is played its own way (GreatSwordBot), the sword by the base.
    HuntBot bot = weapon == 0 && !passive ? new GreatSwordBot(host, type, MONSTER, HUNTER)
                                          : new HuntBot(host, type, passive, MONSTER, HUNTER);
    String[] figures = new String[0], rects = new String[0];
    Map<String, Integer> taken = new LinkedHashMap<>();
    List<String> empty = new ArrayList<>();
    boolean raster = false;
    int fightStart = -1, deathAt = -1, rewardAt = -1, lowAt = -1;
    int faints = 0, printed = 0, lastMonsterAt = -1, savedAt = -1, reward = -1;
    byte[] atResult = null;
    boolean dialogShown = false;
    int healthBefore = -1, dialogs = 0;
    long started = System.nanoTime();
    int loop;
    for (loop = 1; loop <= LAST; loop++) {
      host.clockMillis = Math.round(loop * 1000.0 / 24);
      Inspector.resetRecord();
      int[] tap = taps.get(loop);
      if (tap != null)
        host.AndroidTouchesBegan(tap[0] * scale, tap[1] * scale, 0);
      if (loop > DEPART && rewardAt < 0)
        bot.step(figures, rects);
      host.record.clear();
      host.RunningEngineLoop();
      if (tap != null)
        host.AndroidTouchesEnded(tap[0] * scale, tap[1] * scale, 0);
      Inspector.setRaster(raster);
      host.RunningEngineDraw();
      figures = Inspector.figureDraws();
      rects = Inspector.rectDraws();
      // A screen replaced after its last draw is deleted with its textures
      // before the record is read (the title at the tap, the main menu, the
      // quest list and the preparation as they hand over).
      // The screens after the result screen are the results tests' to read.
      boolean replaced = loop == TITLE || loop == SOLO_HUNT + 5 || loop == QUEST_ZERO + 5
          || loop == DEPART + 34 || (rewardAt > 0 && loop > rewardAt + 8);
      for (String line : rects) {
        if (line.startsWith("empty") && !replaced)
          empty.add("loop " + loop + ": " + line);
      }
      // The HUD (its health bar) shows from the battle flag on: the clock runs.
      if (fightStart < 0 && bot.health >= 0)
        fightStart = loop;
      // A faint empties the health bar; the continue dialog follows.
      if (bot.health == 0 && healthBefore > 0)
        faints++;
      if (bot.health >= 0)
        healthBefore = bot.health;
      if (shown(host, "YES") && shown(host, "NO") && !dialogShown) {
        dialogShown = true;
        dialogs++;
      } else if (!shown(host, "YES")) {
        dialogShown = false;
      }

      // The pictures: raster the frames where a wanted moment may show.
      List<HuntBot.Figure> drawn = HuntBot.figures(figures);
      HuntBot.Figure monster = null;
      for (HuntBot.Figure f : drawn) {
        if (f.name.endsWith(MONSTER))
          monster = f;
      }
      if (raster) {
        if (loop == DEPART + 60)
          keep(host, taken, "loading", pictures, name, type);
        if (monster != null && monster.actionLength == 72 && monster.frame >= 30
            && fightStart < 0)
          keep(host, taken, "roar", pictures, name, type);
        if (bot.hitsLanded > 0 && bot.frame > 0 && lastHits != bot.hitsLanded) {
          if (!taken.containsKey("hit"))
            flashPixels = flashPixels(drawn, width, height, scale);
          keep(host, taken, "hit", pictures, name, type);
        }
        if (bot instanceof GreatSwordBot && lastHits != bot.hitsLanded
            && ((GreatSwordBot) bot).chargeLanding())
          keep(host, taken, "charged-slash", pictures, name, type);
        // A swing with its trail (the weapon's trail A) in its first frames.
        if (!taken.containsKey("swing") && swinging(drawn))
          keep(host, taken, "swing", pictures, name, type);
        if (bot.health >= 0 && bot.health < 235 * 30 / 100)
          keep(host, taken, "low-health", pictures, name, type);
        if (monster != null && broken(monster))
          keep(host, taken, "break", pictures, name, type);
        if (monster != null && monster.actionLength == 59 && monster.frame >= 45)
          keep(host, taken, "death", pictures, name, type);
        if (rewardAt > 0 && loop == rewardAt + 8)
          keep(host, taken, "result", pictures, name, type);
        if (deathAt > 0 && rewardAt < 0 && (loop - deathAt) % 48 == 0 && loop - deathAt <= 480)
          keep(host, taken, "ending-" + (loop - deathAt), pictures, name, type);
      }
      lastHits = bot.hitsLanded;
      while (printed < bot.events.size()) System.out.println("  " + bot.events.get(printed++));
      if (bot.done() && deathAt < 0) {
        deathAt = loop;
      }
      if (rewardAt < 0 && shown(host, "Reward"))
        rewardAt = loop;
      // The result screen at rest: what it shows it books, and its Next
      // Quest goes on through the notices to their save.
      if (rewardAt > 0 && loop == rewardAt + 8) {
        reward = rewardShown(host);
        atResult = Files.readAllBytes(progress);
        taps.put(loop + 1, new int[] {340, 264});
      }
      if (rewardAt > 0 && loop > rewardAt + 12 && shown(host, "Proceed") && loop % 12 == 0)
        taps.put(loop + 1, new int[] {396, 288});
      if (atResult != null && !java.util.Arrays.equals(atResult, Files.readAllBytes(progress))) {
        savedAt = loop;
        break;
      }
      if (rewardAt > 0 && loop > rewardAt + 600)
        break;
      // A lost hunt hands over to the quest's screens: no monster any more.
      if (monster != null)
        lastMonsterAt = loop;
      if (passive && fightStart > 0 && loop - lastMonsterAt > 120)
        break;
      raster = loop == DEPART + 59 || (fightStart < 0 && monster != null)
          || (!taken.containsKey("hit") && bot.combos > 0)
          || (!taken.containsKey("charged-slash") && bot instanceof GreatSwordBot
              && bot.frame + 1 - ((GreatSwordBot) bot).chargedAt > 30
              && bot.frame + 1 - ((GreatSwordBot) bot).chargedAt <= GreatSwordBot.CHARGED)
          || (!taken.containsKey("swing") && bot.combos > 0)
          || (!taken.containsKey("low-health") && bot.health >= 0 && bot.health < 235 * 30 / 100)
          || (!taken.containsKey("break") && monster != null && broken(monster))
          || (deathAt > 0
              && (!taken.containsKey("death")
                  || ((loop + 1 - deathAt) % 48 == 0 && loop + 1 - deathAt <= 480)))
          || (rewardAt > 0 && loop + 1 == rewardAt + 8);
      if (loop % 250 == 0) {
        System.out.println("loop " + loop + " health " + bot.health + " hits " + bot.hitsLanded
            + " damage " + bot.damageDealt + " taps " + bot.taps + " monster " + bot.monsterGauge
            + "/" + bot.divisions + " rolls " + bot.rolls + " tonics " + bot.tonics + " faints "
            + faints + " distance "
            + (bot.monster != null && bot.hunter != null ? (int) bot.distance() : -1) + " after "
            + (System.nanoTime() - started) / 1000000000 + " s");
        if (loop == 500) {
          for (String f : figures) System.out.println("  " + f);
        }
      }
    }
    System.out.println(name + ": fight from loop " + fightStart + ", death seen at loop " + deathAt
        + " (" + (deathAt > 0 ? deathAt - fightStart : -1)
        + " frames of fight), result screen at loop " + rewardAt + "; hits landed " + bot.hitsLanded
        + ", damage " + bot.damageDealt + ", taps " + bot.taps + ", flicks " + bot.flicks
        + ", rolls " + bot.rolls + ", tonics " + bot.tonics + ", faints " + faints
        + ", lowest health " + bot.lowestHealth + ", pictures " + taken.keySet() + ", "
        + (System.nanoTime() - started) / 1000000000 + " s");
    if (!passive) {
      Check.isTrue(rewardAt > 0, "the hunt ends on the result screen" + on);
      Check.isTrue(deathAt > 0, "the monster dies" + on);
      // The clock runs a frame a 24th of a second from the battle flag on.
      Check.isTrue(deathAt - fightStart < HUNT_FRAMES,
          "cleared within 3:00.00: " + (deathAt - fightStart) + " frames" + on);
      // A flash core of at least a 3-pixel radius (of display type 0); -1
      // when the hit picture draws no flash.
      System.out.println(name + ": white pixels round the hit picture's flash " + flashPixels);
      Check.isTrue(flashPixels >= 30 * scale * scale,
          "the hit picture shows its flash: " + flashPixels + " white pixels round it" + on);
      if (bot instanceof GreatSwordBot) {
        GreatSwordBot great = (GreatSwordBot) bot;
        System.out.println(name + ": charged slashes " + great.charged + " (" + great.chargedHits
            + " hits), two taps " + great.doubles + ", single taps " + great.singles + ", guards "
            + great.guards);
      }
    } else {
      Check.isTrue(deathAt < 0, "the monster lives" + on);
      Check.isTrue(loop - lastMonsterAt > 120, "the lost hunt hands over" + on);
      int fought = lastMonsterAt - fightStart;
      Check.isTrue(faints >= 2 || fought >= HUNT_FRAMES,
          "the hunter faints till the hunt is lost, or the time runs out: " + faints + " faints, "
              + fought + " frames" + on);
    }
    Check.lines(new ArrayList<>(), empty, "no draw lacks its texture" + on);
    // Every file the road and the hunt look for is in the pack and loads,
    // and no image draw lies outside its texture's cells. The sheets the
    // quest list and the preparation read and never draw are the walk's
    // allowance; a draw of an empty source (0,0,0,0: an icon slot with
    // nothing in it) samples nothing and is only listed.
    List<String> faults = new ArrayList<>();
    for (String fault : Coverage.faults()) {
      if (Walker.READ_NOT_DRAWN.contains(fault) || fault.endsWith(" 0,0,0,0"))
        System.out.println("  coverage: " + fault);
      else
        faults.add(fault);
    }
    Check.lines(new ArrayList<>(), faults, "the coverage" + on);
    Check.equal(0, Inspector.invalidHandles(), "the stand-in refused no handle" + on);
    Map<String, Object> after = SaveFile.read(progress);
    if (!passive) {
      // The weapon class used: 1 the great swords, 2 the swords and shields.
      int used = weapon == 0 ? 1 : 2;
      Check.isTrue(savedAt > 0, "the notices' save after the result screen" + on);
      Check.isTrue(reward > 0, "the result screen shows its reward" + on);
      Check.equal((Integer) before.get("PDM_HAVE_MONEY") + reward, after.get("PDM_HAVE_MONEY"),
          "the reward money as the result screen shows it" + on);
      Check.equal(SaveFile.element(before, "PDM_STAGE_CLEARNUM", 0) + 1,
          SaveFile.element(after, "PDM_STAGE_CLEARNUM", 0), "quest 0 cleared once more" + on);
      Check.equal(SaveFile.element(before, "PDM_USEWEAPON_NUM", used) + 1,
          SaveFile.element(after, "PDM_USEWEAPON_NUM", used), "the weapon's use counted" + on);
    } else {
      Check.equal(SaveFile.element(before, "PDM_STAGE_CLEARNUM", 0),
          SaveFile.element(after, "PDM_STAGE_CLEARNUM", 0), "a lost hunt books no clear" + on);
    }
    System.out.println("booked: reward " + reward + ", clears "
        + SaveFile.element(before, "PDM_STAGE_CLEARNUM", 0) + " -> "
        + SaveFile.element(after, "PDM_STAGE_CLEARNUM", 0) + ", best score "
        + SaveFile.element(after, "PDM_STAGE_BESTSCORE", 0) + ", money " + after.get("PDM_HAVE_MONEY"));
    Check.equal(0, host.StopEngine(), "the library stops");
  }

  static int lastHits = 0;
  static int flashPixels = -1;
  /** A hit's flashes: a cut's or a shot's, a head blow's, a bounce's two. */
  static final List<String> FLASHES = Arrays.asList("ef_37", "ef_39", "ef_41", "ef_43", "ef_44");

  /**
   * The white pixels of the frame (each channel 250 or more) within 16
   * pixels of display type 0 of a hit's flash drawn on the screen, the most
   * round any one: a flash's core, added to the frame, is white wherever it
   * shows. -1 when the frame draws no flash.
   */
  static int flashPixels(List<HuntBot.Figure> drawn, int width, int height, int scale) {
    int most = -1;
    int[] pixels = null;
    int radius = 16 * scale;
    for (HuntBot.Figure f : drawn) {
      if (!FLASHES.contains(f.name.substring(f.name.lastIndexOf('/') + 1)) || !f.onScreen)
        continue;
      if (pixels == null) {
        pixels = new int[width * height];
        if (!Inspector.readFrame(pixels, width, height))
          return most;
      }
      int white = 0;
      for (int y = Math.max(0, (int) f.y - radius); y < Math.min(height, (int) f.y + radius); y++) {
        for (int x = Math.max(0, (int) f.x - radius); x < Math.min(width, (int) f.x + radius);
             x++) {
          int p = pixels[y * width + x];
          float dx = x + 0.5f - f.x, dy = y + 0.5f - f.y;
          if (dx * dx + dy * dy <= radius * radius && (p >> 16 & 255) >= 250
              && (p >> 8 & 255) >= 250 && (p & 255) >= 250)
            white++;
        }
      }
      most = Math.max(most, white);
    }
    return most;
  }

  /** A swing trail drawn in its first frames. */
  static boolean swinging(List<HuntBot.Figure> drawn) {
    for (HuntBot.Figure f : drawn) {
      if (f.name.endsWith("/ef_62") && f.frame >= 1 && f.frame <= 3)
        return true;
    }
    return false;
  }

  /** The crest drawn in one of its broken looks (mesh parts 2 and 3). */
  static boolean broken(HuntBot.Figure monster) {
    for (String part : monster.shown.split(",")) {
      if (part.equals("2") || part.equals("3"))
        return true;
    }
    return false;
  }

  static void keep(SKEngineActivity host, Map<String, Integer> taken, String what, String pictures,
      String name, int type) throws IOException {
    if (taken.containsKey(what))
      return;
    String path = pictures + "/" + name + "-" + what + "-type" + type + ".png";
    Check.isTrue(Inspector.writePicture(host, path, type), "the picture " + path);
    taken.put(what, 1);
  }
}
