package org.skengine.test;

import static org.skengine.test.HostLines.list;

import java.io.File;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import javax.imageio.ImageIO;
import java.awt.Color;
import java.awt.Graphics2D;
import java.awt.image.BufferedImage;
import org.skengine.OverlayPainter;
import org.skengine.SKEngineActivity;

/**
 * The widgets' texts through the desktop host in a real JVM: what the text
 * lines, buttons and dialogs hand to the host's text view, the widths the
 * host measures for them, the ticker frame by frame, and taps through the
 * host's touch entries. The gallery group lays every dialog layout and the
 * widgets out on both display types and writes each frame, rasterised by the
 * 3D engine stand-in with the host's texts drawn over it, as a PNG.
 * {@code UiJvmTests GROUP PATH/libSKEngineJvmTest.so}, one fresh JVM per group.
 */
public final class UiJvmTests {
    private static final Map<String, GroupRunner.Group> GROUPS = new LinkedHashMap<>();

    static {
        GROUPS.put("ui-text-line", UiJvmTests::textLine);
        GROUPS.put("ui-ticker", UiJvmTests::ticker);
        GROUPS.put("ui-overlay-widths", UiJvmTests::overlayWidths);
        GROUPS.put("ui-buttons", UiJvmTests::buttons);
        GROUPS.put("ui-dialogs", UiJvmTests::dialogs);
        GROUPS.put("ui-gallery", UiJvmTests::gallery);
    }

    public static void main(String[] args) {
        GroupRunner.main("UiJvmTests", GROUPS, args);
    }

    // ---- Helpers ----

    /** An engine started at the size, with the widgets' textures painted into a fresh folder. */
    static SKEngineActivity started(int width, int height, float pixelsPerUnit) throws Exception {
        SKEngineActivity host = new SKEngineActivity();
        Path resources = Files.createTempDirectory("sk-ui-jvm");
        host.resourcePath = resources.toString() + "/";
        host.StartEngine(width, height, false, width, height);
        Check.equal("setup 0 0", UiProbe.action("setup " + pixelsPerUnit), "textures loaded");
        JvmTests.events();
        host.record.clear();
        return host;
    }

    static void stop(SKEngineActivity host) {
        UiProbe.action("teardown");
        host.StopEngine();
        removeTree(Paths.get(host.resourcePath));
    }

    /** The painted textures' folder goes with its engine (deleteOnExit cannot remove a full folder). */
    static void removeTree(Path folder) {
        try (java.util.stream.Stream<Path> paths = Files.walk(folder)) {
            paths.sorted(java.util.Comparator.reverseOrder()).forEach(p -> p.toFile().delete());
        } catch (java.io.IOException e) {
            // Nothing to remove.
        }
    }

    static String act(String action) {
        return UiProbe.action(action);
    }

    /** The text calls of one drawn frame of the scene. */
    static List<String> drawTexts(SKEngineActivity host) {
        host.record.clear();
        Check.equal("drawn", act("draw"), "draw");
        return host.record.lines("setString2DView");
    }

    static String text(String text, int size, int x, int y, String colour, boolean flag, int h,
            int v) {
        return "setString2DView(\"" + text + "\", " + size + ", " + x + ", " + y + ", " + colour
                + ", " + flag + ", " + h + ", " + v + ")";
    }

    static final String WHITE = "255, 255, 255, 255";

    /**
     * The first and last columns the overlay's painter covers when it paints
     * the texts on show over a black picture of the size, at the layout's
     * scale; null when it paints nothing.
     */
    static int[] paintedColumns(SKEngineActivity host, int width, int height, int scale) {
        BufferedImage picture = new BufferedImage(width, height, BufferedImage.TYPE_INT_ARGB);
        Graphics2D g = picture.createGraphics();
        g.setColor(Color.BLACK);
        g.fillRect(0, 0, width, height);
        OverlayPainter.paintTexts(g, host.shownTexts, scale, 0, 0);
        g.dispose();
        int first = -1, last = -1;
        for (int x = 0; x < width; x++) {
            for (int y = 0; y < height; y++) {
                if ((picture.getRGB(x, y) & 0xFFFFFF) == 0) continue;
                if (first < 0) first = x;
                last = x;
                break;
            }
        }
        return first < 0 ? null : new int[] {first, last};
    }

    /** The painted columns lie within from..to (display pixels), give or take a column of smoothing. */
    static void paintedWithin(int[] columns, int from, int to, String what) {
        Check.isTrue(columns != null, what + ": something is painted");
        Check.isTrue(columns[0] >= from - 1 && columns[1] <= to,
                what + ": painted over columns " + columns[0] + ".." + columns[1] + ", measured "
                        + from + ".." + to);
        Check.isTrue(columns[1] - columns[0] >= (to - from) * 3 / 4,
                what + ": painted over most of its measure (" + columns[0] + ".." + columns[1] + ")");
    }

    // ---- Groups ----

    /** A text line's label with its anchor codes and colour, and the widths the host measured. */
    static void textLine() throws Exception {
        SKEngineActivity host = started(480, 320, 0.5f);
        Check.equal("scene text-line", act("scene text-line"), "scene");
        Check.isTrue(host.record.lines("getStingWidth").contains("getStingWidth(\"Quest\", 18)"),
                "the label is measured by the host at its font size");
        Check.isTrue(host.record.lines("getStingWidth").contains("getStingWidth(\"狩り\", 18)"),
                "a wide text is measured as it is");
        Check.equal("width=45 wide=36", act("report"), "the host's widths are the widget's");
        Check.lines(list(text("Quest", 18, 106, 60, "10, 20, 30, 200", true, 1, 1)), drawTexts(host),
                "left and top: the box's corner moved in by 6");
        Check.equal(1, host.shownTexts.size(), "the view shows the frame's text");
        Check.equal(106, host.shownTexts.get(0).x, "at its anchor");
        stop(host);
    }

    /** The ticker's rest, its scrolling and its re-entry, drawn frame by drawn frame. */
    static void ticker() throws Exception {
        SKEngineActivity host = started(480, 320, 0.5f);
        act("scene ticker");
        Check.equal("width=90", act("report"), "ten characters at 18");
        List<Integer> xs = new ArrayList<>();
        for (int frame = 1; frame <= 84; frame++) {
            drawTexts(host);
            xs.add(host.shownTexts.get(0).x);
        }
        for (int frame = 1; frame <= 31; frame++) {
            Check.equal(106, xs.get(frame - 1), "frame " + frame + " rests");
        }
        for (int frame = 32; frame <= 81; frame++) {
            Check.equal(106 - 2 * (frame - 31), xs.get(frame - 1), "frame " + frame + " scrolls");
        }
        Check.equal(586, xs.get(81), "frame 82 re-enters at 480");
        Check.equal(584, xs.get(82), "and scrolls on at once");
        Check.equal(3, host.shownTexts.get(0).horizontal, "the ticker's code");
        stop(host);
    }

    /**
     * The overlay's painter paints each text no wider than the host measured
     * it for the engine (half the size a narrow character, the size a wide
     * one), at the anchor its codes name: the engine lays columns out and
     * decides whether a line scrolls by that width, so a picture must agree.
     */
    static void overlayWidths() throws Exception {
        SKEngineActivity host = started(480, 320, 0.5f);
        // text, size, x, horizontal code, the measured columns on display type 0
        Object[][] cases = {
            // A column header right-aligned at its box's edge: 13 narrow characters at 14.
            {"Number Hunted", 14, 408, 2, 317, 408},
            // Its neighbour centred over its own box: 5 at 14, 35 wide about 264.
            {"Score", 14, 264, 0, 246, 282},
            // A left anchor (and the ticker's, code 3) starts at its point.
            {"Check your Guild Card", 18, 6, 3, 6, 195},
            // Wide characters are measured a full size each.
            {"狩りの時間", 12, 10, 1, 10, 70},
            // Colour tags are not painted, and not counted.
            {"<#R>Red<#W> text", 16, 100, 1, 100, 164},
        };
        for (Object[] c : cases) {
            String text = (String) c[0];
            int size = (Integer) c[1], x = (Integer) c[2], code = (Integer) c[3];
            int from = (Integer) c[4], to = (Integer) c[5];
            for (int scale = 1; scale <= 2; scale++) {
                host.resetString2DView();
                host.setString2DView(text, size, x, 160, 255, 255, 255, 255, true, code, 0);
                host.update2DView();
                paintedWithin(paintedColumns(host, 480 * scale, 320 * scale, scale), from * scale,
                        to * scale, "\"" + text + "\" on display type " + (scale - 1));
            }
        }
        stop(host);
    }

    /** Taps through the host's touch entries select and then decide a dialog's buttons. */
    static void buttons() throws Exception {
        SKEngineActivity host = started(480, 320, 0.5f);
        act("scene dialog-3");
        Check.equal("states 1 0", act("taps"), "YES starts selected");
        host.AndroidTouchesBegan(300, 200, 0);
        host.RunningEngineLoop();
        Check.equal("states 0 1", act("taps"), "a first tap selects NO");
        host.AndroidTouchesEnded(300, 200, 0);
        host.RunningEngineLoop();
        Check.equal("states 0 1", act("taps"), "the release changes nothing");
        host.AndroidTouchesBegan(392, 228, 0);
        host.RunningEngineLoop();
        Check.equal("states 0 2", act("taps"), "a second decides it, up to its far corner");
        host.AndroidTouchesEnded(392, 228, 0);
        host.RunningEngineLoop();
        Check.lines(list(text("Buy the Iron Sword", 18, 240, 126, WHITE, true, 0, 0),
                        text("for 1200z?", 18, 240, 150, WHITE, true, 0, 0),
                        text("YES", 18, 164, 204, WHITE, true, 0, 0),
                        text("NO", 18, 316, 204, WHITE, true, 0, 0)),
                drawTexts(host), "two lines, then the button labels");
        stop(host);

        // On the doubled display the touches are doubled too; the texts keep
        // the layout's places.
        host = started(960, 640, 0.5f);
        act("scene dialog-0");
        host.AndroidTouchesBegan(330, 370, 0);
        host.RunningEngineLoop();
        Check.equal("states 2 0", act("taps"), "OK (164, 180) doubled is hit and decided");
        Check.lines(list(text("The quest is cleared.", 18, 240, 118, WHITE, true, 0, 0),
                        text("Rewards were added", 18, 240, 138, WHITE, true, 0, 0),
                        text("to your pouch.", 18, 240, 158, WHITE, true, 0, 0),
                        text("OK", 18, 240, 204, WHITE, true, 0, 0),
                        text("dummy", 18, 556, 344, WHITE, true, 0, 0)),
                drawTexts(host), "three lines at -48, -28 and -8");
        stop(host);
    }

    /** The language dialog's labels and the guild card's fields, as the host receives them. */
    static void dialogs() throws Exception {
        SKEngineActivity host = started(480, 320, 0.5f);
        act("edition 4");
        act("scene language");
        Check.lines(list(text("日本語", 18, 152, 112, WHITE, true, 0, 0),
                        text("English", 18, 328, 112, WHITE, true, 0, 0),
                        text("Español", 18, 152, 160, WHITE, true, 0, 0),
                        text("Français", 18, 328, 160, WHITE, true, 0, 0),
                        text("繁体中文", 18, 152, 208, WHITE, true, 0, 0),
                        text("簡体中文", 18, 328, 208, WHITE, true, 0, 0)),
                drawTexts(host), "six languages; 4 the traditional set, 5 the simplified");
        host.AndroidTouchesBegan(100, 200, 0);
        host.RunningEngineLoop();
        Check.equal("states 0 0 0 0 2 0", act("taps"), "every button selected: one tap decides");
        host.AndroidTouchesEnded(100, 200, 0);
        host.RunningEngineLoop();

        act("edition 3");
        act("scene language");
        Check.lines(list(text("日本語", 18, 152, 160, WHITE, true, 0, 0),
                        text("English", 18, 328, 160, WHITE, true, 0, 0),
                        text("Español", 18, 556, 344, WHITE, true, 0, 0),
                        text("Français", 18, 556, 344, WHITE, true, 0, 0),
                        text("繁体中文", 18, 556, 344, WHITE, true, 0, 0),
                        text("簡体中文", 18, 556, 344, WHITE, true, 0, 0)),
                drawTexts(host), "edition 3: two in the middle row, four off the screen");

        act("scene guild-card");
        List<String> fields = drawTexts(host);
        Check.equal(15, fields.size(), "all fifteen fields every frame");
        Check.equal(text("Name：Aki", 14, 72, 94, "60, 40, 20, 255", false, 0, 0), fields.get(0),
                "the name at (16, 8) below the font size");
        Check.equal(text("1:02:05", 14, 216, 244, "60, 40, 20, 255", false, 0, 0), fields.get(12),
                "3725 seconds of play");
        Check.equal(text("12/27/2026 9:05", 14, 216, 264, "60, 40, 20, 255", false, 0, 0),
                fields.get(14), "the last save, month first in English");
        Check.isTrue(host.record.lines("getStingWidth").isEmpty(), "drawing measures nothing");
        stop(host);
    }

    /**
     * Every dialog layout and the widgets on display types 0 and 1: each frame
     * rasterised by the stand-in, the host's texts drawn over it, as PNGs in
     * SK_UI_GALLERY_DIR (default ui-gallery).
     */
    static void gallery() throws Exception {
        String dir = System.getenv().getOrDefault("SK_UI_GALLERY_DIR", "ui-gallery");
        new File(dir).mkdirs();
        String[][] scenes = {
            {"widgets", "0"}, {"dialog-0", "0"}, {"dialog-1", "0"}, {"dialog-2", "0"},
            {"dialog-3", "0"}, {"dialog-4", "0"}, {"dialog-5", "0"}, {"dialog-6", "0"},
            {"dialog-7", "0"}, {"dialog-opening", "2"}, {"dialog-closing", "2"},
            {"language", "0"}, {"guild-card", "0"},
        };
        int[][] displays = {{480, 320}, {960, 640}};
        for (int[] display : displays) {
            int type = display[0] >= 960 || display[1] >= 640 ? 1 : 0;
            SKEngineActivity host = started(display[0], display[1], type == 1 ? 2.0f : 1.0f);
            Check.equal("raster 1", act("raster 1"), "rasterising on");
            for (int edition : new int[] {4, 3}) {
                act("edition " + edition);
                for (String[] scene : scenes) {
                    boolean language = scene[0].equals("language");
                    if (edition == 3 && !language) continue;
                    String name = scene[0] + (language ? "-edition" + edition : "") + "-type" + type;
                    Check.equal("scene " + scene[0], act("scene " + scene[0]), name);
                    act("motion " + scene[1]);
                    drawTexts(host);
                    String frame = dir + "/" + name + ".frame.png";
                    Check.equal("png 0", act("png " + frame), "frame of " + name);
                    String out = dir + "/" + name + ".png";
                    OverlayPainter.paint(frame, out, host.shownTexts, type == 1 ? 2 : 1, 0, 0);
                    new File(frame).delete();
                    BufferedImage picture = ImageIO.read(new File(out));
                    Check.equal(display[0], picture.getWidth(), name + " width");
                    Check.equal(display[1], picture.getHeight(), name + " height");
                }
            }
            stop(host);
        }
        System.out.println("gallery written to " + new File(dir).getAbsolutePath());
    }
}
