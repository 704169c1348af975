package org.skengine.test;

import static org.skengine.test.HostLines.list;

import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.StandardCopyOption;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.stream.Stream;
import javax.imageio.ImageIO;
import org.skengine.OverlayPainter;
import org.skengine.SKEngineActivity;

/**
 * The hunt's HUD through the desktop host in a real JVM: the texts it hands
 * the host's text view (the hunter's name, the teammates, the co-op bottom
 * line, the help lines) as the host records them, on both display types;
 * and the gallery, which writes a PNG of each of the HUD's looks on both
 * display types, rasterised by the 3D engine stand-in with the host's texts
 * drawn over it. The sheets are the sample content's
 * ({@code SK_CONTENT_PACK}), copied into a fresh folder that the host
 * reports. {@code HudJvmTests GROUP PATH/libSKEngineHudJvmTest.so}.
 */
public final class HudJvmTests {
    private static final Map<String, GroupRunner.Group> GROUPS = new LinkedHashMap<>();

    static {
        GROUPS.put("hud-texts", HudJvmTests::texts);
        GROUPS.put("hud-gallery", HudJvmTests::gallery);
    }

    public static void main(String[] args) {
        GroupRunner.main("HudJvmTests", GROUPS, args);
    }

    // ---- Helpers ----

    /** An engine started at the size over a copy of the sample content; the HUD's hunt made. */
    static SKEngineActivity started(int width, int height) throws Exception {
        SKEngineActivity host = new SKEngineActivity();
        Path resources = Files.createTempDirectory("sk-hud-jvm");
        copyPack(resources);
        host.resourcePath = resources.toString() + "/";
        host.StartEngine(width, height, false, width, height);
        Check.equal("setup", HudProbe.action("setup"), "the hunt's sheets are in the sample content");
        JvmTests.events();
        host.record.clear();
        return host;
    }

    static void copyPack(Path into) throws IOException {
        String pack = System.getenv("SK_CONTENT_PACK");
        if (pack == null || !Files.isDirectory(Paths.get(pack))) return;
        Path from = Paths.get(pack);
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

    static void stop(SKEngineActivity host) {
        HudProbe.action("teardown");
        host.StopEngine();
        removeTree(Paths.get(host.resourcePath));
    }

    /** The copied content goes with its engine (deleteOnExit cannot remove a full folder). */
    static void removeTree(Path folder) {
        try (Stream<Path> paths = Files.walk(folder)) {
            paths.sorted(java.util.Comparator.reverseOrder()).forEach(p -> p.toFile().delete());
        } catch (IOException e) {
            // Nothing to remove.
        }
    }

    /** The text calls of one drawn frame of the scene. */
    static List<String> drawTexts(SKEngineActivity host) {
        host.record.clear();
        Check.equal("drawn", HudProbe.action("draw"), "draw");
        return host.record.lines("setString2DView");
    }

    static String text(String text, int size, int x, int y, int alpha, int h, int v) {
        return "setString2DView(\"" + text + "\", " + size + ", " + x + ", " + y + ", 255, 255, 255, "
                + alpha + ", true, " + h + ", " + v + ")";
    }

    // ---- Groups ----

    /** The HUD's texts go to the host as the layout places them, on both display types. */
    static void texts() throws Exception {
        for (int[] display : new int[][] {{480, 320}, {960, 640}}) {
            SKEngineActivity host = started(display[0], display[1]);
            String where = display[0] + "x" + display[1] + ": ";
            Check.equal("scene normal", HudProbe.action("scene normal"), "normal");
            Check.lines(list(text("Aki", 11, 82, 272, 255, 1, 0)), drawTexts(host),
                    where + "the hunter's name beside the health bar");

            Check.equal("scene coop", HudProbe.action("scene coop"), "coop");
            Check.lines(list(text("Aki", 11, 82, 272, 255, 1, 0), text("Ben", 11, 29, 146, 255, 1, 0),
                            text("Cai", 11, 29, 184, 255, 1, 0), text("Dee", 11, 29, 222, 255, 1, 0)),
                    drawTexts(host), where + "three teammates, 38 apart");

            Check.equal("scene help", HudProbe.action("scene help"), "help");
            Check.lines(list(text("Aki", 11, 82, 272, 0, 1, 0),
                            text("Swipe across the monster to attack.", 18, 16, 250, 255, 1, 0),
                            text("Tap the item button to heal.", 18, 16, 270, 255, 1, 0),
                            text("Your skill gauge fills as you land hits.", 18, 16, 290, 255, 1, 0)),
                    drawTexts(host), where + "the help lines over the erased HUD, left-aligned");

            Check.equal("scene erase-half", HudProbe.action("scene erase-half"), "erase");
            Check.lines(list(text("Aki", 11, 82, 272, 55, 1, 0)), drawTexts(host),
                    where + "the name fades with the erase: 255 - 10 x 20");
            stop(host);
        }
    }

    /** Every gallery look on display types 0 and 1, as PNGs in SK_HUD_GALLERY_DIR. */
    static void gallery() throws Exception {
        String dir = System.getenv().getOrDefault("SK_HUD_GALLERY_DIR", "hud-gallery");
        new File(dir).mkdirs();
        String[] scenes = {
            "normal", "low-health-poison", "skill-full", "monster-shake", "clock-30",
            "clock-drink", "captions", "erase-half", "coop", "help", "pause",
            "result-1", "result-2", "result-3",
        };
        for (int[] display : new int[][] {{480, 320}, {960, 640}}) {
            int type = display[0] >= 960 || display[1] >= 640 ? 1 : 0;
            SKEngineActivity host = started(display[0], display[1]);
            Check.equal("raster 1", HudProbe.action("raster 1"), "rasterising on");
            for (String scene : scenes) {
                String name = scene + "-type" + type;
                Check.equal("scene " + scene, HudProbe.action("scene " + scene), name);
                drawTexts(host);
                String frame = dir + "/" + name + ".frame.png";
                Check.equal("png 0", HudProbe.action("png " + frame), "frame of " + name);
                String out = dir + "/" + name + ".png";
                OverlayPainter.paint(frame, out, host.shownTexts, type == 1 ? 2 : 1, 0, 0);
                new File(frame).delete();
                BufferedImage picture = ImageIO.read(new File(out));
                Check.equal(display[0], picture.getWidth(), name + " width");
                Check.equal(display[1], picture.getHeight(), name + " height");
            }
            stop(host);
        }
        System.out.println("gallery written to " + new File(dir).getAbsolutePath());
    }
}
