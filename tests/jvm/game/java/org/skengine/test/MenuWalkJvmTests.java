package org.skengine.test;

import static org.skengine.test.HostLines.list;
import static org.skengine.test.HostLines.plus;
import static org.skengine.test.HostLines.text;
import static org.skengine.test.HostLines.textures;
import static org.skengine.test.HostLines.times;
import static org.skengine.test.Settings.setting;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.HashMap;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import org.skengine.Coverage;
import org.skengine.SKEngineActivity;

/**
 * The shipped library, the real game, walked by a player from StartEngine to
 * the options and back: the logo, the game-centre entry, the title, a tap
 * into the main menu, the options (a volume step, the language window,
 * Japanese, Default) and Back into the main menu, now in Japanese. Every
 * loop's and every draw's host calls are checked (the host's text widths
 * aside), the texts of the resting frames word for word, and "option.bbf"
 * byte for byte; the frames a player would look at are written as PNGs with
 * the host's texts over them. Booted on the sample content's pack with the
 * veteran save preset. {@code MenuWalkJvmTests GROUP PATH/libSKEngine.so}.
 */
public final class MenuWalkJvmTests {
    private static final Map<String, GroupRunner.Group> GROUPS = new LinkedHashMap<>();

    static {
        GROUPS.put("game-menus", () -> walk(480, 320));
        GROUPS.put("game-menus-large", () -> walk(960, 640));
    }

    public static void main(String[] args) {
        GroupRunner.main("MenuWalkJvmTests", GROUPS, args);
    }

    // ---- The walk ----

    // Frames (loops) at which the player's finger goes down; it comes up
    // before the next loop. Places in the 480 x 320 screen.
    static final int TITLE_TAP = 249;  // the title's sixth frame
    static final int OPTIONS_SELECT = 256, OPTIONS_DECIDE = 257;  // button 2 of the main menu
    static final int OPTIONS_OPEN = 262;  // the fifth frame after the decision
    static final int VOLUME = 269;  // preselected: one tap steps 0.5 to 0.75
    static final int LANGUAGE_SELECT = 270, LANGUAGE_DECIDE = 271;
    static final int WINDOW_OPEN = 276;  // the window takes taps from here
    static final int JAPANESE = 277, WINDOW_CLOSED = 281;
    static final int DEFAULT_SELECT = 283, DEFAULT_DECIDE = 284;
    static final int BACK = 285, MENU_AGAIN = 290;
    static final int LAST = 296;

    static final Map<Integer, int[]> TAPS = new HashMap<>();

    static {
        TAPS.put(TITLE_TAP, new int[] {240, 160});
        TAPS.put(OPTIONS_SELECT, new int[] {108, 156});
        TAPS.put(OPTIONS_DECIDE, new int[] {108, 156});
        TAPS.put(VOLUME, new int[] {160, 88});
        TAPS.put(LANGUAGE_SELECT, new int[] {160, 128});
        TAPS.put(LANGUAGE_DECIDE, new int[] {160, 128});
        TAPS.put(JAPANESE, new int[] {96, 156});
        TAPS.put(DEFAULT_SELECT, new int[] {160, 168});
        TAPS.put(DEFAULT_DECIDE, new int[] {160, 168});
        TAPS.put(BACK, new int[] {20, 20});
    }

    /** The pictures kept, by frame. */
    static final Map<Integer, String> PICTURES = new LinkedHashMap<>();

    static {
        PICTURES.put(60, "logo-phase0");
        PICTURES.put(180, "logo-phase1");
        PICTURES.put(248, "title");
        PICTURES.put(255, "main-menu-en");
        PICTURES.put(268, "options-en");
        PICTURES.put(WINDOW_OPEN, "options-language-window");
        PICTURES.put(WINDOW_CLOSED + 1, "options-jp");
        PICTURES.put(LAST, "main-menu-jp");
    }

    /** What the coverage check may find in the walk: nothing. */
    static final List<String> KNOWN_FAULTS = list();

    /** What each loop asks of the host besides measuring texts; one sound loop in every one. */
    static List<String> loopCalls(int frame) {
        List<String> sound = list("onSoundLoop()");
        switch (frame) {
            case 4:  // the logo sets up the sound
                return plus(sound, list("setMasterVolume(0.5)"));
            case 242:  // the logo names the game-centre entry: its two slots, the menu sounds
                return plus(plus(sound, textures(2)), MenuSounds.loadedOnce());
            case 243:  // the entry opens the title: three slots, its music
                return plus(plus(sound, textures(3)),
                        list("readSound(1, \"iphone_sk_b01\", 0)", "SetBGM(1, 0.5, 1, 0)"));
            case TITLE_TAP:  // the start sound, then the main menu's four slots
                return plus(plus(sound, list("SetSE(7, 0.5, 0, 0)")), textures(4));
            case OPTIONS_SELECT:
                return plus(sound, list("SetSE(8, 0.5, 0, 0)"));
            case OPTIONS_DECIDE:
                return plus(sound, list("SetSE(9, 0.5, 0, 0)"));
            case OPTIONS_OPEN:  // the options' two slots, the volume, the window's two
                return plus(plus(plus(sound, textures(2)), list("setMasterVolume(0.5)")), textures(2));
            case VOLUME:
                return plus(sound, list("setMasterVolume(0.75)", "SetSE(9, 0.75, 0, 0)"));
            case LANGUAGE_SELECT:
                return plus(sound, list("SetSE(8, 0.75, 0, 0)"));
            case LANGUAGE_DECIDE:
            case JAPANESE:
                return plus(sound, list("SetSE(9, 0.75, 0, 0)"));
            case WINDOW_CLOSED:  // the texts rebuilt: the volume passed again
                return plus(sound, list("setMasterVolume(0.75)"));
            case DEFAULT_SELECT:
                return plus(sound, list("SetSE(8, 0.75, 0, 0)"));
            case DEFAULT_DECIDE:
                return plus(sound, list("setMasterVolume(0.5)", "SetSE(9, 0.5, 0, 0)", "setMasterVolume(0.5)"));
            case BACK:
                return plus(sound, list("SetSE(11, 0.5, 0, 0)"));
            case MENU_AGAIN:  // the main menu rebuilt: its four slots
                return plus(sound, textures(4));
            default:
                return sound;
        }
    }

    /** What each draw asks of the host besides the texts themselves. */
    static List<String> drawCalls(int frame) {
        List<String> frameCalls = list("resetString2DView()", "update2DView()");
        // The title builds itself again as it becomes current, after the draw.
        return frame == 243 ? plus(frameCalls, textures(3)) : frameCalls;
    }

    static List<String> mainMenuTexts(String information, String solo, String log, String options,
            String training) {
        return list(text(information, 18, 6, 304, 3), text(solo, 18, 164, 104, 0),
                text(log, 18, 316, 104, 0), text(options, 18, 164, 160, 0),
                text(training, 18, 316, 160, 0));
    }

    /** The texts of the frames at rest, word for word. */
    static final Map<Integer, List<String>> TEXTS = new HashMap<>();

    static {
        TEXTS.put(255, mainMenuTexts("Go hunting by yourself.", "Solo Hunt", "Hunter's Log", "Options",
                "Training"));
        TEXTS.put(268, list(text("Options", 18, 240, 24, 0), text("Adjust the sound volume.", 18, 6, 304, 3),
                text("Volume", 14, 146, 88, 1), text("2", 14, 332, 88, 2), text("Language", 14, 146, 128, 1),
                text("English", 14, 332, 128, 2), text("Default", 14, 146, 168, 1)));
        // The window open: the options' labels hidden, the window's six
        // (edition 3 shows two; the others wait outside the screen).
        TEXTS.put(WINDOW_OPEN, list(text("Options", 18, 240, 24, 0),
                text("Set the language you wish to play in.", 18, 6, 304, 3),
                text("日本語", 18, 152, 160, 0), text("English", 18, 328, 160, 0),
                text("Español", 18, 556, 344, 0), text("Français", 18, 556, 344, 0),
                text("繁体中文", 18, 556, 344, 0), text("簡体中文", 18, 556, 344, 0)));
        TEXTS.put(WINDOW_CLOSED + 1, list(text("オプション", 18, 240, 24, 0),
                text("プレイする言語を設定します。", 18, 6, 304, 3), text("音量", 14, 146, 88, 1),
                text("3", 14, 332, 88, 2), text("言語", 14, 146, 128, 1), text("日本語", 14, 332, 128, 2),
                text("初期設定に戻す", 14, 146, 168, 1)));
        TEXTS.put(LAST, mainMenuTexts("ゲームの設定を変更します。", "ソロハント", "狩猟手帳", "オプション",
                "トレーニング"));
    }

    /** "option.bbf" after Back: the language, the volume and the rotation, in the order first touched. */
    static byte[] expectedOptions() {
        java.io.ByteArrayOutputStream out = new java.io.ByteArrayOutputStream();
        java.io.DataOutputStream data = new java.io.DataOutputStream(out);
        try {
            data.writeShort(3);
            entry(data, "LANGUAGE", 0);
            entry(data, "SOUND_VOLUME", Float.floatToIntBits(0.5f));
            entry(data, "DISPLAY_ROTATE", 1);
        } catch (java.io.IOException e) {
            throw new AssertionError(e);
        }
        return out.toByteArray();
    }

    static void entry(java.io.DataOutputStream data, String key, int value) throws java.io.IOException {
        data.writeShort(key.length());
        data.writeBytes(key);
        data.writeInt(0);  // a number (or a float's bits)
        data.writeInt(value);
    }

    static void walk(int width, int height) throws Exception {
        FrameWalk walk = new FrameWalk(width, height);
        SKEngineActivity host = walk.host;
        Path saves = walk.saves;
        String on = walk.on;
        Check.isTrue(!Files.exists(saves.resolve("option.bbf")), "the preset holds no options");
        Coverage.start(host.resourcePath, setting("SK_COVERAGE_CELLS"));
        walk.start();
        // The language and the version for the display type and the edition,
        // the language again for the options (no file), the six databases
        // and the logo's two pictures.
        Check.lines(plus(list("getTerminalLanguage()", "getVersionName()", "getTerminalLanguage()"),
                        plus(times("GetResourcePath()", 6), textures(2))),
                host.record.lines(), "the start-up's host calls" + on);

        boolean textSeen = false;
        for (int frame = 1; frame <= LAST; frame++) {
            int[] tap = TAPS.get(frame);
            walk.loop(tap);
            Check.lines(loopCalls(frame), host.record.linesExcept("getStingWidth"),
                    "loop " + frame + on);
            walk.lift(tap);

            String picture = PICTURES.get(frame);
            walk.draw(picture);
            Check.lines(drawCalls(frame), host.record.linesExcept("getStingWidth", "setString2DView"),
                    "draw " + frame + on);
            // The record is read after the draw; a screen replaced after its
            // last draw is deleted with its textures by then (the title at
            // the tap, the options at Back), so those two draws are not read.
            boolean replacedAfterDraw = frame == TITLE_TAP || frame == MENU_AGAIN;
            if (!replacedAfterDraw) walk.noteEmptyDraws(frame);
            List<String> texts = host.record.lines("setString2DView");
            // No text reaches the host until the main menu's first draw.
            if (frame < 250) Check.lines(list(), texts, "no text in draw " + frame + on);
            if (frame == 250) textSeen = !texts.isEmpty();
            List<String> expectedTexts = TEXTS.get(frame);
            if (expectedTexts != null) Check.lines(expectedTexts, texts, "the texts of frame " + frame + on);
            walk.keep("walk", picture);
            if (frame == MENU_AGAIN) {
                Check.equal(Arrays.toString(expectedOptions()),
                        Arrays.toString(Files.readAllBytes(saves.resolve("option.bbf"))),
                        "option.bbf written by Back" + on);
            }
        }
        Check.isTrue(textSeen, "the main menu's first draw hands its texts to the host" + on);
        walk.checkDraws();
        Check.lines(KNOWN_FAULTS, Arrays.asList(Coverage.faults()),
                "every file of the walk is in the pack and loads, every draw is inside its cells" + on);
        byte[] options = Files.readAllBytes(saves.resolve("option.bbf"));
        walk.stop();
        Check.equal(Arrays.toString(options), Arrays.toString(Files.readAllBytes(saves.resolve("option.bbf"))),
                "the stop leaves the options as they were" + on);
        walk.sayWherePicturesAre();
    }
}
