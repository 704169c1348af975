package org.skengine.test;

import static org.skengine.test.HostLines.list;
import static org.skengine.test.Settings.setting;

import java.awt.image.BufferedImage;
import java.io.File;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import javax.imageio.ImageIO;
import org.skengine.Inspector;
import org.skengine.OverlayPainter;
import org.skengine.SKEngineActivity;

/**
 * The town screens in a real JVM through the desktop host, in the town's test
 * build (the game's own application on the pack of the sample content and a
 * copy of the "unlocked" save preset, whose first screen opens the equipment
 * overview as the quest preparation will, or hands over to a page of the
 * hunter's log). The walks go as a player: the overview, the hunter's name
 * typed in the host's editor loop by loop (a banned word, an empty finish),
 * the weapon change (the sword and shield page, a weapon chosen and equipped;
 * the lance page and its question), the armour change (a piece equipped) and
 * Back into the main menu. Every loop's editor calls are checked, the texts
 * at rest, the figures drawn, and "playerData.bbf" read back after each save
 * (and unchanged where none is due); the screens are written as PNGs with
 * the host's texts over them into SK_TOWN_FRAMES_DIR.
 *
 * <p>The gallery of the hunter's log: each look (the card in Japanese and in
 * English with the richest background, a record page of edition 4, the usage
 * chart in editions 1 and 4, the titles in French with an emblem and with the
 * dialog open) is the progress a look sets and its page, run to rest by the
 * host's loop and draw and rasterised by the 3D engine stand-in with the
 * host's texts drawn over it, as PNGs in {@code SK_TOWN_GALLERY_DIR}, on
 * display types 0 and 1, over the pack in {@code SK_CONTENT_PACK}.
 *
 * <p>{@code TownJvmTests GROUP PATH/libSKEngineTownJvmTest.so}.
 */
public final class TownJvmTests {
  private static final Map<String, GroupRunner.Group> GROUPS = new LinkedHashMap<>();

  static {
    GROUPS.put("town-walk", () -> walk(480, 320));
    GROUPS.put("town-walk-large", () -> walk(960, 640));
    GROUPS.put("town-coop", () -> coop(480, 320));
    GROUPS.put("town-coop-large", () -> coop(960, 640));
    GROUPS.put("town-bow", () -> bow(480, 320));
    GROUPS.put("town-bow-large", () -> bow(960, 640));
    GROUPS.put("town-gallery", TownJvmTests::gallery);
  }

  public static void main(String[] args) { GroupRunner.main("TownJvmTests", GROUPS, args); }

  // ---- Helpers ----

  /** One run: the host, its display type and the folders. */
  static final class Run {
    SKEngineActivity host;
    int type, scale;
    String on;
    Path saves;
    String pictures;
    final List<String> empty = new ArrayList<>();
    int frame = 0;

    /** One frame; a tap (in the 480 x 320 screen) down before the loop, up after it. */
    List<String> frame(int[] tap) {
      Inspector.resetRecord();
      if (tap != null)
        host.AndroidTouchesBegan(tap[0] * scale, tap[1] * scale, 0);
      host.record.clear();
      host.RunningEngineLoop();
      List<String> loop = host.record.linesExcept("getStingWidth", "onSoundLoop");
      if (tap != null)
        host.AndroidTouchesEnded(tap[0] * scale, tap[1] * scale, 0);
      host.record.clear();
      String before = TownProbe.action("screen");
      host.RunningEngineDraw();
      // A screen replaced after its last draw is deleted with its
      // textures by the time the record is read: that draw is not read.
      if (before.equals(TownProbe.action("screen"))) {
        for (String line : Inspector.rectDraws()) {
          if (line.startsWith("empty"))
            empty.add("frame " + frame + ": " + line);
        }
      }
      frame++;
      return loop;
    }

    List<String> frame() { return frame(null); }

    void frames(int n) {
      for (int i = 0; i < n; i++) frame();
    }

    List<String> tap(int x, int y) { return frame(new int[] {x, y}); }

    /** The texts the last draw handed the host. */
    List<String> texts() {
      List<String> out = new ArrayList<>();
      for (String line : host.record.lines("setString2DView")) {
        int start = line.indexOf('"') + 1;
        out.add(line.substring(start, line.indexOf('"', start)));
      }
      return out;
    }

    boolean shows(String text) { return texts().contains(text); }

    /** The frame as the player sees it, written again with rasterising on. */
    void picture(String name) throws java.io.IOException {
      Inspector.setRaster(true);
      host.RunningEngineLoop();
      host.RunningEngineDraw();
      frame++;
      String path = pictures + "/" + name + "-type" + type + ".png";
      Pictures.keep(host, path, type);
    }

    byte[] saveFile() throws Exception {
      Path file = saves.resolve("playerData.bbf");
      return Files.exists(file) ? Files.readAllBytes(file) : new byte[0];
    }
  }

  static Run start(int width, int height, String open) throws Exception {
    Run run = new Run();
    run.saves = Paths.get(setting("SK_SAVE_FOLDER"));
    run.pictures = Pack.folder("SK_TOWN_FRAMES_DIR");
    run.type = Pack.displayType(width, height);
    run.scale = run.type + 1;
    run.on = " (" + width + "x" + height + ")";
    run.host = Pack.host();
    Check.equal(0, run.host.StartEngine(width, height, false, width, height), "the library starts");
    run.frame(); // the first screen sets the sound up
    Check.equal("equipment pending", TownProbe.action(open), open);
    run.frame(); // it opens the overview, which takes over after the draw
    run.frames(6); // the start animation; the sixth frame is at rest
    return run;
  }

  static void finish(Run run) {
    Check.lines(list(), run.empty, "every draw has its texture in the pack" + run.on);
    Check.equal(0, Inspector.invalidHandles(), "the stand-in refused no handle" + run.on);
    Check.equal(0, run.host.StopEngine(), "the library stops");
  }

  static Object saved(Run run, String key) throws Exception {
    return SaveFile.entries(run.saveFile()).get(key);
  }

  /** The editor's calls of a loop, in order. */
  static List<String> editorCalls(List<String> loop) {
    List<String> out = new ArrayList<>();
    for (String line : loop) {
      if (line.contains("Editor("))
        out.add(line);
    }
    return out;
  }

  static List<String> sounds(List<String> loop) {
    List<String> out = new ArrayList<>();
    for (String line : loop) {
      if (line.startsWith("SetSE("))
        out.add(line.substring(0, line.indexOf(',')) + ")");
    }
    return out;
  }

  // ---- The walk ----

  static void walk(int width, int height) throws Exception {
    Run run = start(width, height, "equipment drink=2");
    String on = run.on;
    byte[] preset = run.saveFile();
    Check.isTrue(preset.length > 0, "the preset's progress is in the save folder");

    // At rest: the name, the money, the tiles of weapon 28 (held at level
    // 4: "+3", attack 212 + 3 x 25, no element) and armour 9 (level 2:
    // defence 76 + 25, resistances +2), the buttons.
    run.frame();
    List<String> texts = run.texts();
    for (String word : list("Equipment", "Materials", "Items", "Name", "Aki", "250000z", "+3",
             "Attack", "287", "+1", "Defense", "101", "+2")) {
      Check.isTrue(texts.contains(word), "the overview shows " + word + on + ": " + texts);
    }
    Check.lines(
        list("skarnh/we/mcm/sword01 action=24 frame=12 parts=1 alpha=255 z-axis=0.000,1.000",
            "skarnh/ar/pl_body action=24 frame=12 parts=0,1 alpha=255 z-axis=0.000,1.000"),
        lines(TownProbe.action("figures")),
        "the weapon in hand, then the body, posed by m_we_03 action 12 at frame 12" + on);
    int loads = Integer.parseInt(TownProbe.action("loads"));
    run.picture("equipment");

    // The name: the tap empties the button, opens the editor with the name
    // and 8 characters and asks it twice in the same loop.
    run.host.editorState = 1;
    List<String> opened = run.tap(100, 80);
    Check.lines(list("visibleEditor(true, \"Aki\", 8)", "isStringOnEditor()",
                    "changeStringOnEditor()", "isStringOnEditor()"),
        editorCalls(opened), "the editor opens" + on);
    Check.lines(list(), sounds(opened), "the name button plays nothing" + on);
    run.host.editorText = "Anal";
    List<String> typing = run.frame();
    Check.lines(list("isStringOnEditor()", "changeStringOnEditor()", "isStringOnEditor()"),
        editorCalls(typing), "an open frame asks twice and takes the typing" + on);
    Check.isTrue(run.shows("Anal"), "the button follows the typing" + on);
    run.host.editorText = "AnalFuk!";
    run.frame();
    run.picture("equipment-editor");
    Check.equal(Arrays.toString(preset), Arrays.toString(run.saveFile()),
        "nothing is saved while typing" + on);
    run.host.editorState = 2;
    List<String> finished = run.frame();
    Check.lines(list("isStringOnEditor()", "isStringOnEditor()", "getStringOnEditor()"),
        editorCalls(finished), "the end: the final text taken" + on);
    Check.equal("*******!", saved(run, "PDM_MYNAME"), "the filtered name saved" + on);
    run.frame();
    Check.isTrue(run.shows("*******!"), "and shown" + on);
    Check.lines(list(), editorCalls(run.frame()), "the editor is no longer asked" + on);

    // An empty finish stores "Not Set".
    run.host.editorState = 2;
    run.host.editorFinalText = "";
    List<String> emptied = run.tap(100, 80);
    Check.lines(list("visibleEditor(true, \"*******!\", 8)", "isStringOnEditor()",
                    "isStringOnEditor()", "getStringOnEditor()"),
        editorCalls(emptied), "opened and finished in one loop" + on);
    Check.equal("Not Set", saved(run, "PDM_MYNAME"), "an empty name is Not Set" + on);
    run.host.editorFinalText = null;
    run.host.editorState = 0;
    Check.equal(loads, Integer.parseInt(TownProbe.action("loads")),
        "the overview reads nothing after initialize" + on);
    byte[] named = run.saveFile();

    // The weapon tile: one tap decides; the sword and shield page five
    // frames on, weapon 28 equipped and selected among 27, 28 and 40.
    Check.lines(list("SetSE(9)"), sounds(run.tap(300, 80)), "the weapon tile decides" + on);
    run.frames(5);
    run.frames(6);
    texts = run.texts();
    Check.isTrue(texts.contains("Sword & Shield") && texts.contains("E\u3000 ")
            && texts.contains("+3") && texts.contains("+2"),
        "the sword and shield page" + on + ": " + texts);
    run.picture("weapon-change-sword");
    // Row 0 (weapon 27) above the selected one: selected, glided to, decided.
    Check.lines(list("SetSE(8)"), sounds(run.tap(300, 124)), "row 0 selected" + on);
    run.frames(6);
    Check.lines(list("SetSE(9)"), sounds(run.tap(300, 164)), "and decided" + on);
    run.frames(5);
    run.frame();
    Check.isTrue(run.shows("Equip?"), "the question" + on + ": " + run.texts());
    run.picture("weapon-change-sword-dialog");
    Check.lines(list("SetSE(13)"), sounds(run.tap(164, 204)), "YES decided" + on);
    run.frames(5);
    Check.equal(
        "Not Set weapon=27 armor=9", TownProbe.action("progress"), "weapon 27 equipped" + on);
    Check.equal(Arrays.toString(named), Arrays.toString(run.saveFile()),
        "equipping outside a preparation saves nothing" + on);

    // Back on the overview; the weapon change again, its L arrow to the
    // lance page (kind 4: lances and gunlances alternating), its question
    // on the first row, NO twice, Back.
    run.frames(6);
    run.tap(300, 80);
    run.frames(11);
    Check.lines(list("SetSE(9)"), sounds(run.tap(138, 24)), "the L arrow" + on);
    run.frames(5);
    run.frames(6);
    Check.isTrue(run.shows("Lance"), "the lance page" + on + ": " + run.texts());
    run.picture("weapon-change-lance");
    run.tap(300, 164); // decided at once: the first row is the selected one
    run.frames(6);
    run.picture("weapon-change-lance-dialog");
    Check.lines(list("SetSE(8)"), sounds(run.tap(316, 204)), "NO selected" + on);
    Check.lines(list("SetSE(11)"), sounds(run.tap(316, 204)), "NO decided" + on);
    run.frames(5);
    run.tap(20, 20);
    run.frames(5);

    // The armour tile: the armour change, armour 9 equipped among 0, 1, 9
    // and 20; armour 1 above it chosen and equipped.
    run.frames(6);
    run.tap(300, 160);
    run.frames(11);
    Check.isTrue(run.shows("Armor") && run.shows("E\u3000 "), "the armour change" + on);
    run.picture("armour-change");
    run.tap(300, 124);
    run.frames(6);
    run.tap(300, 164);
    run.frames(5);
    run.tap(164, 204);
    run.frames(5);
    Check.equal(
        "Not Set weapon=27 armor=1", TownProbe.action("progress"), "armour 1 equipped" + on);
    Check.equal(
        Arrays.toString(named), Arrays.toString(run.saveFile()), "still nothing saved" + on);

    // Back from the overview saves all of it and opens the main menu.
    run.frames(6);
    Check.lines(list("SetSE(11)"), sounds(run.tap(20, 20)), "Back" + on);
    run.frames(5);
    Map<String, Object> after = SaveFile.entries(run.saveFile());
    Check.equal("Not Set", after.get("PDM_MYNAME"), "the name" + on);
    Check.equal(27, after.get("PDM_EQ_WEAPON"), "the weapon" + on);
    Check.equal(27, after.get("PDM_EQ_LASTWEAPON_SS"), "the sword and shield's last weapon" + on);
    Check.equal(1, after.get("PDM_EQ_ARMOR"), "the armour" + on);
    run.frames(6);
    Check.isTrue(run.shows("Solo Hunt"), "the main menu" + on + ": " + run.texts());
    finish(run);
    System.out.println("pictures written to " + new File(run.pictures).getAbsolutePath());
  }

  static List<String> lines(String text) {
    List<String> out = new ArrayList<>();
    for (String line : text.split("\n")) {
      if (!line.isEmpty())
        out.add(line);
    }
    return out;
  }

  // ---- Co-op play ----

  static void coop(int width, int height) throws Exception {
    Run run = start(width, height, "equipment mode=3");
    String on = run.on;
    run.frame();
    Check.isTrue(run.shows("Lobby") && !run.shows("Materials"), "the co-op buttons" + on);
    int icons = 0;
    for (String line : Inspector.rectDraws()) {
      if (line.contains("level=1024x1024") && line.contains("source=336,"))
        icons++;
    }
    Check.equal(0, icons, "no drink icons in co-op play" + on);
    run.picture("equipment-coop");
    // The name and the return button's places take no taps.
    Check.lines(list(), editorCalls(run.tap(100, 80)), "no editor" + on);
    Check.lines(list(), sounds(run.tap(20, 20)), "no return button" + on);
    // The lobby button (selected) decides: saved, and the lobby opens; with
    // no ad-hoc session in this build (as in the shipped game) it finds no
    // other player and hands over to the match's error screen.
    byte[] before = run.saveFile();
    Check.lines(list("SetSE(9)"), sounds(run.tap(300, 290)), "the lobby decided" + on);
    run.frames(5);
    Check.isTrue(!Arrays.equals(before, run.saveFile()), "saved" + on);
    run.frames(6);
    Check.isTrue(!run.shows("Equipment") && run.shows("Gathering Hall"),
        "the lobby, then the match's error screen" + on);
    finish(run);
  }

  // ---- A bow user ----

  static void bow(int width, int height) throws Exception {
    Run run = start(width, height, "equipment weapon=140");
    String on = run.on;
    run.frame();
    Check.lines(list("skarnh/we/mcm/bow01 action=12 frame=3 parts=1,2 alpha=255 z-axis=0.000,1.000",
                    "skarnh/ar/pl_body action=12 frame=3 parts=0,1 alpha=255 z-axis=0.000,1.000"),
        lines(TownProbe.action("figures")), "the bow in hand, the hunter drawing it" + on);
    run.picture("equipment-bow");
    run.tap(300, 160);
    run.frames(11);
    run.picture("armour-change-bow");
    // The armour turned towards 40 degrees; the body's texture the bow cut.
    String figures = TownProbe.action("figures");
    Check.isTrue(figures.startsWith("skarnh/ar/pl_body action=24 frame=2 parts=0,1"),
        "the hunter in action 6 of m_pl at frame 2" + on + ": " + figures);
    finish(run);
  }

  // ---- The hunter's log gallery ----

  static void frame(SKEngineActivity host) {
    host.RunningEngineLoop();
    host.RunningEngineDraw();
  }

  static void picture(
      SKEngineActivity host, String dir, String name, int width, int height, int type) {
    String frame = dir + "/" + name + ".frame.png";
    Check.equal("png 0", TownProbe.action("png " + frame), "frame of " + name);
    String out = dir + "/" + name + ".png";
    try {
      OverlayPainter.paint(frame, out, host.shownTexts, type == 1 ? 2 : 1, 0, 0);
      new File(frame).delete();
      BufferedImage written = ImageIO.read(new File(out));
      Check.equal(width, written.getWidth(), name + " width");
      Check.equal(height, written.getHeight(), name + " height");
    } catch (java.io.IOException e) {
      throw new AssertionError(name + ": " + e);
    }
  }

  /** Every look on display types 0 and 1. */
  static void gallery() throws Exception {
    String dir = System.getenv().getOrDefault("SK_TOWN_GALLERY_DIR", "town-gallery");
    String pack = System.getenv("SK_CONTENT_PACK");
    Check.isTrue(pack != null && new File(pack).isDirectory(), "the sample content's pack");
    new File(dir).mkdirs();
    String[] looks = {"card-jp", "card-en-200-coop", "record-en", "usage-edition1",
        "usage-edition4", "titles-fr"};
    for (int[] display : new int[][] {{480, 320}, {960, 640}}) {
      int type = display[0] >= 960 || display[1] >= 640 ? 1 : 0;
      int scale = type + 1;
      SKEngineActivity host = new SKEngineActivity();
      host.resourcePath = pack;
      host.StartEngine(display[0], display[1], false, display[0], display[1]);
      frame(host);
      Check.equal("setup", TownProbe.action("setup"), "the databases of the pack");
      Check.equal("raster 1", TownProbe.action("raster 1"), "rasterising on");
      for (String look : looks) {
        Check.equal("look " + look, TownProbe.action("look " + look), look);
        frame(host); // the running state hands over after its draw
        for (int f = 0; f < 7; f++) frame(host); // five start frames, then at rest
        picture(host, dir, look + "-type" + type, display[0], display[1], type);
        if (look.equals("titles-fr")) {
          // The selected row decided: the dialog opens over the list.
          host.AndroidTouchesBegan(300 * scale, 164 * scale, 0);
          frame(host);
          host.AndroidTouchesEnded(300 * scale, 164 * scale, 0);
          for (int f = 0; f < 5; f++) frame(host);
          picture(host, dir, look + "-dialog-type" + type, display[0], display[1], type);
        }
      }
      TownProbe.action("teardown");
      TownProbe.action("raster 0");
      host.StopEngine();
    }
    System.out.println("gallery written to " + new File(dir).getAbsolutePath());
  }
}
