package org.skengine.test;

import static org.skengine.test.Settings.setting;

import java.io.File;
import java.nio.file.Files;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import org.skengine.Inspector;
import org.skengine.SKEngineActivity;

/**
 * The shipped library, the real game, in a real JVM: booted through the
 * desktop host's entry points on the sample content's pack with a save
 * preset (the save folder comes from SK_SAVE_FOLDER, as on a desktop), its
 * draws read from the 3D stand-in through the inspection library, and its
 * frames written as PNGs with the host's texts over them.
 * {@code GameJvmTests GROUP PATH/libSKEngine.so}, one fresh JVM per group.
 */
public final class GameJvmTests {
    private static final Map<String, GroupRunner.Group> GROUPS = new LinkedHashMap<>();

    static {
        GROUPS.put("game-boot", () -> boot(480, 320));
        GROUPS.put("game-boot-large", () -> boot(960, 640));
    }

    public static void main(String[] args) {
        GroupRunner.main("GameJvmTests", GROUPS, args);
    }

    static boolean drew(String[] draws, String start) {
        for (String line : draws) {
            if (line.startsWith(start)) return true;
        }
        return false;
    }

    /** Frames at which a picture is kept, when something is drawn then. */
    static final int[] PICTURES = {60, 180, 250, 300, 400};

    /**
     * Boots on the pack with the veteran preset and runs the boot's frames:
     * the library starts and stops, the logo draws its two pictures from the
     * pack's cells, no draw lacks its texture, the stand-in refuses no
     * handle, the progress stays in its folder.
     */
    static void boot(int width, int height) throws Exception {
        String content = setting("SK_CONTENT_DIR");
        String saves = setting("SK_SAVE_FOLDER");
        String pictures = setting("SK_GAME_FRAMES_DIR");
        new File(pictures).mkdirs();
        Inspector.load(setting("SK_INSPECT_LIBRARY"));
        Check.isTrue(Files.isRegularFile(Paths.get(saves, "playerData.bbf")),
                "the veteran preset is in the save folder");
        int type = width >= 960 || height >= 640 ? 1 : 0;

        SKEngineActivity host = new SKEngineActivity();
        host.resourcePath = content + "/pack/";
        Inspector.setRaster(true);
        Inspector.resetRecord();
        Check.equal(0, host.StartEngine(width, height, false, width, height), "the library starts");
        List<String> empty = new ArrayList<>();
        int drawnFrames = 0;
        for (int frame = 1; frame <= 400; frame++) {
            host.RunningEngineLoop();
            host.RunningEngineDraw();
            int images = 0;
            String[] draws = Inspector.rectDraws();
            // The logo: its first picture whole over the screen, then the
            // maker's cell on black (display type 1 doubles the places).
            if (frame == 60) {
                Check.isTrue(drew(draws, "image 0 0 " + width + " " + height
                                + " level=960x640 source=0,0,480,320"),
                        "frame 60 shows the loading picture whole: " + String.join(" | ", draws));
            }
            if (frame == 180) {
                int s = type + 1;
                Check.isTrue(drew(draws, "image " + 35 * s + " " + 120 * s + " " + 410 * s + " " + 80 * s
                                + " level=1024x1024 source=0,88,410,80"),
                        "frame 180 shows the maker's cell: " + String.join(" | ", draws));
            }
            for (String line : draws) {
                if (line.startsWith("empty")) empty.add("frame " + frame + ": " + line);
                if (line.startsWith("image")) images++;
            }
            Inspector.resetRecord();
            if (images > 0) drawnFrames++;
            for (int keep : PICTURES) {
                if (frame == keep && images > 0) {
                    Inspector.writePicture(host, pictures + "/boot-frame" + frame + "-type" + type + ".png",
                            type);
                }
            }
        }
        Check.lines(new ArrayList<>(), empty, "no draw lacks its texture");
        Check.equal(0, Inspector.invalidHandles(), "the stand-in refused no handle");
        Check.equal(0, host.StopEngine(), "the library stops");
        Check.isTrue(Files.isRegularFile(Paths.get(saves, "playerData.bbf")),
                "the progress is still in its folder after the stop");
        System.out.println("frames that drew textures: " + drawnFrames + " of 400");
    }
}
