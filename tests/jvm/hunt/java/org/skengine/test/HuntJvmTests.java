package org.skengine.test;

import static org.skengine.test.HostLines.list;
import static org.skengine.test.Settings.setting;

import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.StandardCopyOption;
import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.TreeSet;
import java.util.stream.Stream;
import javax.imageio.ImageIO;
import org.skengine.Inspector;
import org.skengine.SKEngineActivity;

/**
 * A hunt loaded frame by frame through the desktop host in a real JVM: the
 * hunt's test build (the game's application, whose first screen starts the
 * hunt the test describes; the hunt's neighbours are recording doubles)
 * against a fixture folder written with the fixture tools. The host's record
 * shows each step's memCheck, clock and file opens and every sound call; the
 * gallery writes the loading screens as PNGs into SK_FRAMES_DIR.
 * {@code HuntJvmTests GROUP PATH/libSKEngineHuntJvmTest.so}, one fresh JVM a group.
 */
public final class HuntJvmTests {
    private static final Map<String, GroupRunner.Group> GROUPS = new LinkedHashMap<>();

    static {
        GROUPS.put("hunt-load", HuntJvmTests::loadHammerOnTheSnowfield);
        GROUPS.put("hunt-load-bow", HuntJvmTests::loadBowOutsideTheFields);
        GROUPS.put("hunt-screens", HuntJvmTests::loadingScreens);
        GROUPS.put("hunt-delete", HuntJvmTests::deleteAHunt);
        GROUPS.put("hunt-continue-gallery", HuntJvmTests::continueDialogs);
    }

    public static void main(String[] args) { GroupRunner.main("HuntJvmTests", GROUPS, args); }

    // ---- Helpers ----

    static String act(String action) { return HuntProbe.action(action); }

    /** The engine started on an empty save folder and a fresh fixture folder. */
    static SKEngineActivity started(int width, int height, float perUnit) throws Exception {
        SKEngineActivity host = startedOn(Files.createTempDirectory("sk-hunt-jvm"), width, height);
        Check.equal("fixtures written", act("fixtures " + perUnit), "the fixture folder");
        frame(host); // the first screen sets the sound up
        return host;
    }

    /** The engine started on an empty save folder and the given resource folder. */
    static SKEngineActivity startedOn(Path resources, int width, int height) throws Exception {
        Folders.emptySaveFolder();
        SKEngineActivity host = new SKEngineActivity();
        host.resourcePath = resources + "/";
        host.clockMillis = 0;
        host.StartEngine(width, height, false, width, height);
        return host;
    }

    static void stop(SKEngineActivity host) {
        host.StopEngine();
        Folders.removeTree(Paths.get(host.resourcePath));
    }

    static void frame(SKEngineActivity host) {
        host.RunningEngineLoop();
        host.RunningEngineDraw();
    }

    /** Starts a hunt: the first screen makes it in the next frame and hands over. */
    static void startHunt(SKEngineActivity host, String spec) {
        Check.equal("hunt pending", act("hunt " + spec), "hunt " + spec);
        frame(host);
    }

    static Set<Integer> union(int[]... parts) {
        Set<Integer> all = new TreeSet<>();
        for (int[] part : parts)
            for (int v : part) all.add(v);
        return all;
    }

    static String joined(String kind, Set<Integer> slots) {
        StringBuilder line = new StringBuilder(kind);
        for (int slot : slots) line.append(' ').append(slot);
        return line.toString();
    }

    // The slots of the shared sets, worked out from the resource tables.
    static final int[] SET_A_FIGURES = {18, 19, 23, 24, 25, 26, 40, 44};
    static final int[] SET_B_FIGURES = {30, 33, 34, 36, 41, 46, 47, 48};
    static final int[] SET_C_FIGURES = {
            21, 22, 27, 28, 29, 31, 38, 39, 42, 43, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59};
    static final int[] SET_D_FIGURES = {32, 45, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 92};
    static final int[] SET_A_ACTIONS = {14, 15, 19, 20, 21, 23, 38};
    static final int[] SET_B_ACTIONS = {26, 29, 30, 32, 36, 40, 41, 42};
    static final int[] SET_C_ACTIONS = {
            17, 18, 22, 24, 25, 31, 34, 35, 37, 43, 44, 45, 46, 47, 48, 49, 50};
    static final int[] SET_D_ACTIONS = {13, 28, 39, 51, 52, 53, 54, 55, 56, 57, 59, 64};
    // The constructor's sheets and the effect textures of sets A, C and D.
    static final int[] SHARED_TEXTURES = {
            24, 25, 26, 27, 28, 29, 30, 31, 32, 34, 35, 36, 37, 39, 43, 44};
    static final String[] EFFECT_CUES_BEFORE = {"readSound(34, \"iphone_sk_s002\", 0)",
            "readSound(35, \"iphone_sk_s184\", 0)", "readSound(38, \"iphone_sk_s038\", 0)"};
    static final String[] EFFECT_CUES_AFTER = {"readSound(40, \"iphone_sk_s053\", 0)",
            "readSound(41, \"iphone_sk_s046\", 0)", "readSound(42, \"iphone_sk_s047\", 0)",
            "readSound(43, \"iphone_sk_s039\", 0)", "readSound(44, \"iphone_sk_s015\", 0)",
            "readSound(45, \"iphone_sk_s198\", 0)", "readSound(46, \"iphone_sk_s197\", 0)",
            "readSound(47, \"iphone_sk_s200\", 0)", "readSound(48, \"iphone_sk_s203\", 0)",
            "readSound(49, \"iphone_sk_s204\", 0)", "readSound(50, \"iphone_sk_s205\", 0)",
            "readSound(52, \"iphone_sk_s207\", 0)"};
    static final String[] LAST_CUES = {"readSound(30, \"iphone_sk_s003\", 0)",
            "readSound(31, \"iphone_sk_s008\", 0)", "readSound(32, \"iphone_sk_s005\", 0)",
            "readSound(51, \"iphone_sk_s038\", 0)", "readSound(53, \"iphone_sk_s188\", 0)"};

    /**
     * The 45 loading frames of a hunt: each step's memCheck and clock read, no
     * file opened by a tick step, and every sound call of the loading.
     */
    static List<String> loadFrameByFrame(SKEngineActivity host) {
        final Set<Integer> ticks = union(new int[] {2, 3, 10, 11, 15, 16, 26, 27, 33, 34, 39, 40});
        List<String> sound = new ArrayList<>();
        for (int step = 0; step < 45; step++) {
            host.record.clear();
            host.clockMillis += 250;
            host.RunningEngineLoop();
            List<String> expectedMem = step < 44 ? list("memCheck(" + step + ")") : list();
            Check.lines(expectedMem, host.record.lines("memCheck"), "memCheck of step " + step);
            Check.equal(step < 44 ? 1 : 0, host.record.count("getCurrentTimeMillis"),
                    "the loading indicator reads the host's clock once in step " + step);
            if (ticks.contains(step)) {
                Check.equal(
                        0, host.record.count("GetResourcePath"), "tick step " + step + " opens nothing");
            }
            sound.addAll(host.record.lines("readSound", "unloadSound", "SetBGM", "StopBGM"));
            host.RunningEngineDraw();
        }
        return sound;
    }

    // ---- Groups ----

    /** Field 3 (two models), a hammer of thunder (element 4). */
    static void loadHammerOnTheSnowfield() throws Exception {
        SKEngineActivity host = started(480, 320, 0.125f);
        host.record.clear();
        startHunt(host, "monster=4 field=3 weapon=3");
        // The constructor read the score table and its five sheets (each
        // probed for a language variant, then read).
        Check.equal(1 + 5 * 2, host.record.count("GetResourcePath"), "the constructor's opens");

        List<String> expected = new ArrayList<>(list("unloadSound(-1, 0)",
            "readSound(28, \"iphone_sk_b05\", 0)", "unloadSound(1, 0)", "unloadSound(2, 0)",
            "unloadSound(3, 0)", "unloadSound(6, 0)", "readSound(27, \"iphone_sk_b06\", 0)",
            "readSound(25, \"iphone_sk_b17\", 0)", "readSound(29, \"iphone_sk_s023\", 0)",
            // The monster's own list: Rockling's sound "se_em_080" in cue 54.
            "readSound(54, \"se_em_080\", 0)", "readSound(26, \"iphone_sk_b13\", 0)"));
        expected.addAll(list(EFFECT_CUES_BEFORE));
        // The hammer's group with element 4.
        expected.addAll(list("readSound(39, \"iphone_sk_s050\", 0)",
                "readSound(36, \"iphone_sk_s225\", 0)", "readSound(37, \"iphone_sk_s233\", 0)"));
        expected.addAll(list(EFFECT_CUES_AFTER));
        expected.addAll(list(LAST_CUES));
        expected.add("SetBGM(25, 0.5, 1, 1)");
        Check.lines(expected, loadFrameByFrame(host), "the loading's sound calls");

        // Element 4's models and table; field 3's two models, both tables,
        // three textures and the minimap; the loading screen's sheets gone.
        // The monster's model (4), motions (1) and two textures (4 and 5, for
        // Rockling), and the figure (94) and texture (81) of its effect list.
        String[] slots = act("slots").split("\n");
        Check.equal(joined("figures",
                        union(SET_A_FIGURES, SET_B_FIGURES, SET_C_FIGURES, SET_D_FIGURES,
                            new int[] {81, 82, 5, 6, 4, 94})),
            slots[0], "figure slots");
        Check.equal(joined("actions",
                        union(SET_A_ACTIONS, SET_B_ACTIONS, SET_C_ACTIONS, SET_D_ACTIONS,
                            new int[] {69, 3, 4, 1})),
            slots[1], "action-table slots");
        Check.equal(joined("textures", union(SHARED_TEXTURES, new int[] {6, 7, 8, 41, 4, 5, 81})),
            slots[2], "texture slots");
        stop(host);
    }

    /** A field outside 0 to 8 and a bow of paralysis (element 7), in an extra quest. */
    static void loadBowOutsideTheFields() throws Exception {
        SKEngineActivity host = started(480, 320, 0.125f);
        startHunt(host, "monster=25 field=9 weapon=7 extra=1");
        List<String> expected = new ArrayList<>(list("unloadSound(-1, 0)",
            "readSound(28, \"iphone_sk_b05\", 0)", "unloadSound(1, 0)", "unloadSound(2, 0)",
            "unloadSound(3, 0)", "unloadSound(6, 0)", "readSound(27, \"iphone_sk_b06\", 0)",
            // SorvexoKisyo's own list: Sorvexa's sounds, "se_em_060".
            "readSound(54, \"se_em_060\", 0)", "readSound(26, \"iphone_sk_b13\", 0)"));
        expected.addAll(list(EFFECT_CUES_BEFORE));
        expected.addAll(list("readSound(39, \"iphone_sk_s048\", 0)",
                "readSound(36, \"iphone_sk_s222\", 0)", "readSound(37, \"iphone_sk_s236\", 0)"));
        expected.addAll(list(EFFECT_CUES_AFTER));
        expected.addAll(list(LAST_CUES));
        expected.add("SetBGM(25, 0.5, 1, 1)");
        Check.lines(expected, loadFrameByFrame(host), "no field music or ambience for field 9");
        String[] slots = act("slots").split("\n");
        // The monster's own slots as above, one texture only.
        Check.equal(joined("figures",
                        union(SET_A_FIGURES, SET_B_FIGURES, SET_C_FIGURES, SET_D_FIGURES,
                            new int[] {90, 91, 4, 94})),
            slots[0], "no arena models");
        Check.equal(joined("actions",
                        union(SET_A_ACTIONS, SET_B_ACTIONS, SET_C_ACTIONS, SET_D_ACTIONS,
                            new int[] {72, 1})),
            slots[1], "element 7's table");
        Check.equal(joined("textures", union(SHARED_TEXTURES, new int[] {4, 81})), slots[2],
            "no arena textures");
        stop(host);
    }

    /** The loading screens of four kinds of hunt on display types 0 and 1, as PNGs. */
    static void loadingScreens() throws Exception {
        String dir = System.getenv().getOrDefault("SK_FRAMES_DIR", "frames");
        new File(dir).mkdirs();
        String[][] kinds = {
                {"normal", "monster=9 field=0 weapon=4 language=1"},
                {"extra", "monster=25 field=5 weapon=6 extra=1 language=3"},
                {"training-weapon", "training=4 field=0 language=1"},
                {"replay", "monster=3 field=2 replay=2 language=2"},
        };
        int[][] displays = {{480, 320}, {960, 640}};
        Path gallery = null;
        for (int[] display : displays) {
            int type = display[0] >= 960 ? 1 : 0;
            for (String[] kind : kinds) {
                // One fixture folder serves every run: later starts find it written.
                SKEngineActivity host;
                if (gallery == null) {
                    host = started(display[0], display[1], 1.0f);
                    gallery = Paths.get(host.resourcePath);
                } else {
                    host = startedOn(gallery, display[0], display[1]);
                    frame(host);
                }
                startHunt(host, kind[1]);
                // Three steps at 600 ms: one dot by the third.
                for (int step = 0; step < 3; step++) {
                    host.clockMillis += 600;
                    if (step == 2)
                        act("raster 1");
                    frame(host);
                }
                String path = dir + "/hunt-loading-" + kind[0] + "-type" + type + ".png";
                Check.equal("png 0", act("png " + path), "PNG of " + kind[0]);
                act("raster 0");
                BufferedImage png = ImageIO.read(new File(path));
                Check.equal(display[0], png.getWidth(), kind[0] + " width");
                Check.equal(display[1], png.getHeight(), kind[0] + " height");
                host.StopEngine();
            }
        }
        Folders.removeTree(gallery);
        System.out.println("loading screens written to " + new File(dir).getAbsolutePath());
    }

    /**
     * A co-op hunt paused by the host releases its music and ends (the co-op
     * error screen is an inert route), and its deletion gives back every
     * library object it made.
     */
    static void deleteAHunt() throws Exception {
        SKEngineActivity host = started(480, 320, 0.125f);
        Map<Integer, Integer> before = liveByClass();
        startHunt(host, "monster=0 field=0 weapon=1 coop=1");
        for (int step = 0; step < 45; step++) frame(host);
        Check.isTrue(Integer.parseInt(act("live")) > before.get(-1), "the hunt holds objects");
        host.record.clear();
        host.PauseEngine();
        Check.lines(list("StopBGM()", "unloadSound(25, 0)", "unloadSound(27, 0)", "unloadSound(26, 0)"),
                host.record.lines("StopBGM", "unloadSound"), "a co-op pause releases the hunt's music");
        host.RestartEngine();
        // The co-op error screen is not built yet: the hunt is ended by
        // naming a screen that makes nothing.
        Check.equal("left", act("leave"), "the hunt names its successor");
        frame(host); // the hunt's last draw, then the switch deletes it
        Map<Integer, Integer> after = liveByClass();
        for (int classType : before.keySet()) {
            // Appearances, texture tables and textures (6 to 8): the co-op
            // error screen, now the running state, holds those of its own
            // drawing contexts; the hunt's figures, buffers, trees, action
            // tables and lights are all checked.
            if (classType == -1 || classType == 10 || (classType >= 6 && classType <= 8))
                continue;
            Check.equal(
                    before.get(classType), after.get(classType), "live objects of class " + classType);
        }
        // Cameras come and go with the running screen's contexts as well
        // (the error screen's among them), so only a loss would be wrong.
        int cameras = after.get(10) - before.get(10);
        Check.isTrue(cameras >= 0, "cameras: " + cameras);
        stop(host);
    }

    static Map<Integer, Integer> liveByClass() {
        Map<Integer, Integer> counts = new LinkedHashMap<>();
        counts.put(-1, Integer.parseInt(act("live")));
        for (int classType = 1; classType < 20; classType++) {
            counts.put(classType, Integer.parseInt(act("live " + classType)));
        }
        return counts;
    }

    // ---- The continue dialog's pictures ----

    /** The sample content's files over the fixture folder: the hunt's real sheets. */
    static void copyPack(Path into) throws IOException {
      Path from = Paths.get(setting("SK_CONTENT_PACK"));
      try (Stream<Path> paths = Files.walk(from)) {
        for (Path p : (Iterable<Path>) paths::iterator) {
          Path target = into.resolve(from.relativize(p).toString());
          if (Files.isDirectory(p)) {
            Files.createDirectories(target);
          } else {
            Files.copy(p, target, StandardCopyOption.REPLACE_EXISTING);
          }
        }
      }
    }

    /**
     * The continue dialog as a player sees it, on both display types: the
     * hunter faints, and 65 frames later the window and the two buttons
     * stand, YES preselected and pulsing; then a time over's picture. The
     * frames are written with the host's texts painted over them into
     * SK_FRAMES_DIR.
     */
    static void continueDialogs() throws Exception {
      String dir = setting("SK_FRAMES_DIR");
      new File(dir).mkdirs();
      Inspector.load(setting("SK_INSPECT_LIBRARY"));
      int[][] displays = {{480, 320}, {960, 640}};
      for (int[] display : displays) {
        int type = display[0] >= 960 ? 1 : 0;
        SKEngineActivity host = started(display[0], display[1], 1.0f);
        copyPack(Paths.get(host.resourcePath));
        startHunt(host, "monster=2 field=0 weapon=1 language=1 tutorialdone=1");
        for (int step = 0; step < 46; step++) frame(host);
        Check.equal("fainted", act("faint"), "the hunter faints");
        for (int f = 0; f < 66; f++) frame(host);
        Inspector.setRaster(true);
        frame(host);
        String path = dir + "/hunt-continue-dialog-type" + type + ".png";
        Pictures.keep(host, path, type);
        List<String> shown = new ArrayList<>();
        for (SKEngineActivity.OverlayText text : host.shownTexts) shown.add(text.text);
        Check.isTrue(shown.contains("YES") && shown.contains("NO"), "the buttons' labels " + shown);
        BufferedImage png = ImageIO.read(new File(path));
        Check.equal(display[0], png.getWidth(), "width");
        Check.equal(display[1], png.getHeight(), "height");
        stop(host);

        // The time over: the clock runs out on frame 6145 of the fight, the
        // time-up picture shows from the tenth frame of the loss and has
        // grown in five frames later.
        host = started(display[0], display[1], 1.0f);
        copyPack(Paths.get(host.resourcePath));
        startHunt(host, "monster=2 field=0 weapon=1 language=1 tutorialdone=1");
        for (int step = 0; step < 45; step++) frame(host);
        Check.equal("battle 1", act("battle 1"), "the fight is on from the first running frame");
        for (int f = 0; f < 6145 + 9 + 6; f++) frame(host);
        Check.equal("lose 100 6", act("rules").substring(0, 10), "the time-up picture at rest");
        Inspector.setRaster(true);
        frame(host);
        path = dir + "/hunt-time-up-type" + type + ".png";
        Pictures.keep(host, path, type);
        stop(host);
      }
      System.out.println("continue dialogs written to " + new File(dir).getAbsolutePath());
    }
}
