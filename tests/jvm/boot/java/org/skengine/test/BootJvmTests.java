package org.skengine.test;

import static org.skengine.test.HostLines.list;

import java.awt.image.BufferedImage;
import java.io.File;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.Collections;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import javax.imageio.ImageIO;
import org.skengine.Inspector;
import org.skengine.SKEngineActivity;

/**
 * The shipped engine library itself, libSKEngine.so, booted through the
 * desktop host in a real JVM with the game's own application: the start-up's
 * host calls, the logo's frames as the 3D engine stand-in recorded them (and
 * two of them as PNGs), and what the stop writes. The save folder comes from
 * SK_SAVE_FOLDER (emptied first); the resource folder is a fresh one, or for
 * the logo the one SK_LOGO_RESOURCES names, which holds its two pictures.
 * {@code BootJvmTests GROUP PATH/libSKEngine.so}, one fresh JVM per group;
 * the desktop inspection library is the one SK_INSPECT_LIBRARY names.
 */
public final class BootJvmTests {
    private static final Map<String, GroupRunner.Group> GROUPS = new LinkedHashMap<>();

    static {
        GROUPS.put("boot", BootJvmTests::boot);
        GROUPS.put("boot-logo", BootJvmTests::bootLogo);
    }

    public static void main(String[] args) { GroupRunner.main("BootJvmTests", GROUPS, args); }

    // ---- Helpers ----

    static List<String> repeated(String line, int times) { return Collections.nCopies(times, line); }

    static List<String> joined(List<String> a, List<String> b) {
        List<String> all = new ArrayList<>(a);
        all.addAll(b);
        return all;
    }

    /**
     * The rectangle draws since the last look, one a line: "rect X,Y,W,H
     * color=AABBGGRR", and " texture" after a draw of a texture's region;
     * the record is emptied.
     */
    static List<String> rects() {
        List<String> out = new ArrayList<>();
        for (String line : Inspector.rectDraws()) {
            String[] words = line.split(" ");
            if (words[0].equals("empty")) {
                out.add(line);  // a textured draw whose texture is gone: never one of the logo's
                continue;
            }
            String colour = line.substring(line.indexOf(" colour=0x") + " colour=0x".length());
            String rect = "rect " + words[1] + "," + words[2] + "," + words[3] + "," + words[4]
                    + " color=" + colour;
            boolean region = words[0].equals("image") && !line.contains(" source=whole ");
            out.add(region ? rect + " texture" : rect);
        }
        Inspector.resetRecord();
        return out;
    }

    /** One frame as the device runs it: a loop, then a draw. */
    static void frame(SKEngineActivity host) {
        host.RunningEngineLoop();
        host.RunningEngineDraw();
    }

    // ---- Groups ----

    /** Empty save and resource folders: the start-up, the logo's frames, the stop. */
    static void boot() throws Exception {
        Inspector.load(Settings.setting("SK_INSPECT_LIBRARY"));
        Path saves = Folders.emptySaveFolder();
        Path resources = Files.createTempDirectory("sk-boot-res");
        SKEngineActivity host = new SKEngineActivity();
        host.terminalLanguage = "JP";
        host.resourcePath = resources + "/";
        Check.equal(0, host.StartEngine(480, 320, false, 480, 320), "start result");

        // The language for the display type; the version name for the edition;
        // the language again for the options, which have no file yet; then
        // the folder of every resource open: the six databases, and the
        // logo's two pictures, each probed for a language variant first.
        Check.lines(joined(list("getTerminalLanguage()", "getVersionName()", "getTerminalLanguage()"),
                                        repeated("GetResourcePath()", 6 + 2 * 2)),
                host.record.lines(), "host calls of the start-up");
        Check.equal(0, host.GetLanguage(), "the host's language, JP");
        Check.isTrue(Files.exists(saves.resolve("playerData.bbf")),
                "the new edition (0 to 1) was saved at start");
        Check.isTrue(!Files.exists(saves.resolve("option.bbf")), "the options are not written");

        // Each loop lets the host's sound run once; the fourth sets the volume.
        Inspector.resetRecord();
        for (int loop = 1; loop <= 6; loop++) {
            host.record.clear();
            host.RunningEngineLoop();
            List<String> expected =
                    loop == 4 ? list("onSoundLoop()", "setMasterVolume(0.5)") : list("onSoundLoop()");
            Check.lines(expected, host.record.lines(), "loop " + loop);
            host.record.clear();
            host.RunningEngineDraw();
            Check.lines(
                    list("resetString2DView()", "update2DView()"), host.record.lines(), "draw " + loop);
            // No pictures: only the black fade, fading in by 10 a frame.
            String alpha = String.format("%02x", 255 - 10 * loop);
            Check.lines(
                    list("rect 0,0,480,320 color=" + alpha + "000000"), rects(), "the logo's frame " + loop);
        }
        // Frame 30 is fully shown; 120 the last of the first picture, fading
        // out; 121 the second picture's black start; 242 the end, which names
        // the game-centre entry (and so loads the menu sounds).
        int frame = 6;
        int[][] checks = {{30, 0x00}, {120, 0xf0}, {121, 0xff}, {241, 0xf0}, {242, 0xff}};
        for (int[] check : checks) {
            while (frame < check[0]) {
                Inspector.resetRecord();
                host.record.clear();
                frame(host);
                frame++;
            }
            Check.lines(list(String.format("rect 0,0,480,320 color=%02x000000", check[1])), rects(),
                    "the logo's frame " + check[0]);
        }
        Check.equal(15, host.record.lines("readSound").size(), "the menu sounds, loaded on frame 242");
        // Frame 243: the entry, without a game centre, opens the title at
        // once (its music starts) and draws only a black clear.
        Inspector.resetRecord();
        host.record.clear();
        frame(host);
        Check.lines(list("readSound(1, \"iphone_sk_b01\", 0)", "SetBGM(1, 0.5, 1, 0)"),
                host.record.lines("readSound", "SetBGM"), "the title's music on frame 243");
        Check.lines(list(), rects(), "the entry's frame 243");

        // What the stop writes: the progress, then the developer flags.
        Files.delete(saves.resolve("playerData.bbf"));
        host.record.clear();
        Check.equal(0, host.StopEngine(), "stop result");
        Check.lines(list(), host.record.lines(), "host calls of the stop");
        byte[] progress = Files.readAllBytes(saves.resolve("playerData.bbf"));
        Check.equal(69, ((progress[0] & 0xff) << 8) | (progress[1] & 0xff), "the record's 69 keys");
        Check.isTrue(Files.exists(saves.resolve("DebugFlagData.bbf")), "the developer flags");
        Check.isTrue(!Files.exists(saves.resolve("option.bbf")), "not the options");
        Folders.removeTree(resources);
    }

    /** The logo's two pictures drawn on a doubled display, written as PNGs. */
    static void bootLogo() throws Exception {
        Inspector.load(Settings.setting("SK_INSPECT_LIBRARY"));
        Folders.emptySaveFolder();
        Path resources = Paths.get(Settings.setting("SK_LOGO_RESOURCES"));
        Check.isTrue(Files.isRegularFile(resources.resolve("skarnh/Texture/loading.mct"))
                        && Files.isRegularFile(resources.resolve("skarnh/Texture/talvenor-logo.mct")),
                "the logo's pictures in the resource folder");
        String dir = System.getenv().getOrDefault("SK_FRAMES_DIR", "frames");
        new File(dir).mkdirs();
        SKEngineActivity host = new SKEngineActivity();
        host.resourcePath = resources + "/";
        host.StartEngine(960, 640, false, 960, 640);
        int[][] shots = {{60, 0}, {180, 1}};
        int frame = 0;
        for (int[] shot : shots) {
            // Only the shot is rasterised, so the run stays quick.
            while (frame < shot[0]) {
                Inspector.resetRecord();
                Inspector.setRaster(frame == shot[0] - 1);
                frame(host);
                frame++;
            }
            List<String> drawn = rects();
            String picture = shot[1] == 0 ? "rect 0,0,960,640" : "rect 70,240,820,160";
            Check.lines(list(picture + " color=ffffffff texture", "rect 0,0,960,640 color=00000000"),
                    drawn, "frame " + frame + ": the picture, fully shown");
            String path = dir + "/boot-logo-phase" + shot[1] + ".png";
            Check.isTrue(Inspector.writeFrame(path), "PNG of frame " + frame);
            BufferedImage png = ImageIO.read(new File(path));
            Check.equal(960, png.getWidth(), "PNG width");
            Check.equal(640, png.getHeight(), "PNG height");
        }
        host.StopEngine();
        Inspector.setRaster(false);
        System.out.println("logo frames written to " + new File(dir).getAbsolutePath());
    }
}
