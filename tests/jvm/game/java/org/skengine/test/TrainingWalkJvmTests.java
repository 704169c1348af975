package org.skengine.test;

import static org.skengine.test.HostLines.list;
import static org.skengine.test.HostLines.plus;
import static org.skengine.test.HostLines.textures;
import static org.skengine.test.Settings.setting;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashMap;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import org.skengine.SKEngineActivity;

/**
 * The shipped library, the real game, walked by a player through the
 * training screens. On a fresh save folder (no "playerData.bbf"): the logo,
 * the title, the first-run tutorial with the host's editor scripted loop by
 * loop (a banned word typed and masked), the controls pages (a page turned),
 * the HUD page and its Back, which opens the tutorial quest's preparation;
 * "PDM_MYNAME" is still empty on disk until the
 * stop saves the filtered name. On the veteran preset: the main menu's
 * Training, Advanced, About Weapons, the lance, its Information and back,
 * Practice, "Shell" and the practice hunt named (its sound; the hunt is not
 * built yet: the menu stays), nothing written. In Japanese: the weapon kinds
 * in their narrow grid. Every loop's and draw's host calls are checked (the
 * host's text widths aside), the texts of the resting frames word for word,
 * and the frames a player looks at are written as PNGs with the host's texts
 * over them. {@code TrainingWalkJvmTests GROUP PATH/libSKEngine.so}.
 */
public final class TrainingWalkJvmTests {
    private static final Map<String, GroupRunner.Group> GROUPS = new LinkedHashMap<>();

    static {
        GROUPS.put("game-tutorial", () -> tutorial(480, 320));
        GROUPS.put("game-tutorial-large", () -> tutorial(960, 640));
        GROUPS.put("game-training", () -> training(480, 320, "EN"));
        GROUPS.put("game-training-large", () -> training(960, 640, "EN"));
        GROUPS.put("game-training-jp", () -> training(480, 320, "JP"));
        GROUPS.put("game-training-jp-large", () -> training(960, 640, "JP"));
    }

    public static void main(String[] args) {
        GroupRunner.main("TrainingWalkJvmTests", GROUPS, args);
    }

    // ---- What the host sees ----

    static List<String> se(int sound) { return list("SetSE(" + sound + ", 0.5, 0, 0)"); }

    /** One text of the host's view: its place, size and alignments. */
    static String text(String text, int size, int x, int y, int horizontal, int vertical) {
        return "setString2DView(\"" + text + "\", " + size + ", " + x + ", " + y
                + ", 255, 255, 255, 255, true, " + horizontal + ", " + vertical + ")";
    }

    /** A centred label of a button or plate, or a line of the small window. */
    static String label(String text, int x, int y) { return text(text, 18, x, y, 0, 0); }

    static String smallWindowLine(String text, int line) { return text(text, 16, 14, 240 + 24 * line, 1, 1); }

    /** What a walk does and expects, frame by frame. */
    static final class Walk {
        final Map<Integer, int[]> taps = new HashMap<>();
        final Map<Integer, List<String>> loops = new HashMap<>();
        final Map<Integer, List<String>> texts = new HashMap<>();
        final Map<Integer, String> pictures = new LinkedHashMap<>();
        /** Frames whose screen is replaced after its draw: its textures are gone when the record is read. */
        final List<Integer> replaced = new ArrayList<>();
        /** The editor's answers before a loop: state, the typing, the finished text. */
        final Map<Integer, Object[]> editor = new HashMap<>();
        int last;

        void tap(int frame, int x, int y) { taps.put(frame, new int[] {x, y}); }

        /** A loop's calls besides the sound loop every loop makes. */
        void loop(int frame, List<String> calls) { loops.put(frame, calls); }
    }

    /** The boot into the title, whose sixth frame (249) takes the tap. */
    static void boot(Walk walk) {
        walk.loop(4, list("setMasterVolume(0.5)"));
        walk.loop(242, plus(textures(2), MenuSounds.loadedOnce()));
        walk.loop(243, plus(textures(3), list("readSound(1, \"iphone_sk_b01\", 0)", "SetBGM(1, 0.5, 1, 0)")));
        walk.tap(249, 240, 160);
        walk.replaced.add(249);
    }

    /** Runs the walk on a fresh host and stops the engine; the host stays for the checks after. */
    static SKEngineActivity run(Walk walk, int width, int height, String language, String name,
            Runnable beforeStop) throws Exception {
        return run(walk, width, height, language, name, host -> beforeStop.run());
    }

    /** What goes on with the host once the walk is over, before the engine stops. */
    interface GoOn {
        void run(SKEngineActivity host) throws Exception;
    }

    /** The same, the walk's host handed on to go on from where the walk ends. */
    static SKEngineActivity run(Walk walk, int width, int height, String language, String name,
            GoOn beforeStop) throws Exception {
        FrameWalk frames = new FrameWalk(width, height, " (" + width + "x" + height + ", " + language + ")");
        SKEngineActivity host = frames.host;
        String on = frames.on;
        host.terminalLanguage = language;
        frames.start();
        for (int frame = 1; frame <= walk.last; frame++) {
            Object[] editor = walk.editor.get(frame);
            if (editor != null) {
                host.editorState = (Integer) editor[0];
                host.editorText = (String) editor[1];
                host.editorFinalText = (String) editor[2];
            }
            int[] tap = walk.taps.get(frame);
            frames.loop(tap);
            List<String> loop = plus(list("onSoundLoop()"),
                    walk.loops.getOrDefault(frame, new ArrayList<>()));
            Check.lines(loop, host.record.linesExcept("getStingWidth"), "loop " + frame + on);
            frames.lift(tap);

            String picture = walk.pictures.get(frame);
            frames.draw(picture);
            List<String> draw = list("resetString2DView()", "update2DView()");
            if (frame == 243) draw = plus(draw, textures(3));  // the title builds itself as it becomes current
            Check.lines(draw, host.record.linesExcept("getStingWidth", "setString2DView"), "draw " + frame + on);
            if (!walk.replaced.contains(frame)) frames.noteEmptyDraws(frame);
            List<String> expectedTexts = walk.texts.get(frame);
            if (expectedTexts != null) {
                Check.lines(expectedTexts, host.record.lines("setString2DView"), "the texts of frame " + frame + on);
            }
            frames.keep(name, picture);
        }
        frames.checkDraws();
        beforeStop.run(host);
        frames.stop();
        frames.sayWherePicturesAre();
        return host;
    }

    // ---- The saved progress ----

    /** The text entry of a save file, or null when the file or the entry is missing. */
    static String savedText(Path file, String key) {
        if (!Files.exists(file)) return null;
        try {
            Object value = SaveFile.read(file).get(key);
            return value instanceof String ? (String) value : null;
        } catch (IOException e) {
            throw new AssertionError("cannot read " + file + ": " + e);
        }
    }

    // ---- The first-run road ----

    static final int STEP1 = 256, STEP2 = 258, STEP3 = 260;  // taps; step 3 opens the editor
    static final int TYPING = 261, FINISHED = 268;            // the editor asked from the frame after
    static final int STEP5 = 270, CONTROLS = 280;             // the end, and its tenth frame
    static final int TURN = 288, BACK_FROM_CONTROLS = 295, HUD_PAGE = 300;
    static final int BACK_FROM_HUD = 308, HUD_AGAIN = 313;

    static void tutorial(int width, int height) throws Exception {
        Path saves = Paths.get(setting("SK_SAVE_FOLDER"));
        Check.isTrue(!Files.exists(saves.resolve("playerData.bbf")), "a fresh save folder");
        Walk walk = tutorialRoad();
        Path progress = saves.resolve("playerData.bbf");
        run(walk, width, height, "EN", "training-tutorial", () -> {
            Check.equal("", savedText(progress, "PDM_MYNAME"),
                    "the name is not saved before the next save of the progress");
        });
        Check.equal("***Rook", savedText(progress, "PDM_MYNAME"), "the stop saves the filtered name");
    }

    /** The first-run road to the tutorial quest's preparation at rest (its last loop). */
    static Walk tutorialRoad() {
        Walk walk = new Walk();
        boot(walk);
        // The title opens the tutorial: its five slots, step 0's sound.
        walk.loop(249, plus(plus(se(7), textures(5)), se(8)));
        walk.pictures.put(255, "tutorial-step0");
        walk.texts.put(255, list(smallWindowLine("Welcome, new hunter! I'm your instructor.", 0),
                smallWindowLine("Huge monsters roam the wilds beyond the town,", 1),
                smallWindowLine("and hunting them is our trade and our pride.", 2)));
        walk.tap(STEP1, 400, 40);
        walk.loop(STEP1, se(8));
        walk.tap(STEP2, 400, 40);
        walk.loop(STEP2, se(8));
        walk.tap(STEP3, 400, 40);
        walk.loop(STEP3, list("visibleEditor(true, \"\", 8)"));
        // Typed letter by letter; each loop asks twice and takes the typing.
        String[] typing = {"F", "Fu", "Fuk", "FukR", "FukRo", "FukRoo", "FukRook"};
        for (int k = 0; k < typing.length; k++) {
            walk.editor.put(TYPING + k, new Object[] {1, typing[k], null});
            walk.loop(TYPING + k, list("isStringOnEditor()", "changeStringOnEditor()", "isStringOnEditor()"));
        }
        List<String> askName = list(smallWindowLine("First things first: every hunter carries", 0),
                smallWindowLine("a Guild Card, and yours needs a name.", 1),
                smallWindowLine("Please enter your name, up to 8 characters.", 2));
        walk.pictures.put(FINISHED - 1, "tutorial-step3");
        walk.texts.put(FINISHED - 1, plus(askName,
                list(text("FukRook", 14, 348, 116, 0, 0), text("Name", 14, 286, 104, 1, 2))));
        // Finished: asked twice, the final text taken, step 4.
        walk.editor.put(FINISHED, new Object[] {2, "FukRook", "FukRook"});
        walk.loop(FINISHED, plus(list("isStringOnEditor()", "isStringOnEditor()", "getStringOnEditor()"), se(8)));
        walk.texts.put(FINISHED + 1, list(smallWindowLine("A fine name! Now let's look at the controls.", 0),
                smallWindowLine("After that I'll show you the hunt screen,", 1),
                smallWindowLine("and then it's off to your very first quest!", 2),
                text("***Rook", 14, 348, 116, 0, 0), text("Name", 14, 286, 104, 1, 2)));
        walk.tap(STEP5, 400, 40);
        walk.loop(STEP5, se(7));
        walk.pictures.put(STEP5 + 2, "tutorial-step5");
        // The tenth frame of the end: the tutorial quest set up and the
        // controls pages, six slots.
        walk.loop(CONTROLS, textures(6));
        walk.replaced.add(CONTROLS);
        walk.pictures.put(CONTROLS + 6, "controls-page1");
        walk.texts.put(CONTROLS + 6, list());
        walk.tap(TURN, 472, 160);  // the right arrow
        walk.loop(TURN, se(8));
        walk.pictures.put(TURN + 2, "controls-turning");
        walk.tap(BACK_FROM_CONTROLS, 464, 16);
        walk.loop(BACK_FROM_CONTROLS, se(11));
        // On the first-run road Back goes on to the HUD page.
        walk.loop(HUD_PAGE, textures(6));
        walk.replaced.add(HUD_PAGE);
        walk.pictures.put(HUD_PAGE + 6, "hud-page");
        walk.texts.put(HUD_PAGE + 6, list());
        walk.tap(BACK_FROM_HUD, 464, 16);
        walk.loop(BACK_FROM_HUD, se(11));
        // Five frames on, the tutorial quest's preparation: its thirteen
        // slots; the title's music plays on.
        walk.loop(HUD_AGAIN, textures(13));
        walk.replaced.add(HUD_AGAIN);
        walk.pictures.put(HUD_AGAIN + 6, "preparation");
        walk.last = HUD_AGAIN + 7;
        return walk;
    }

    // ---- The training menus and the practice hunt ----

    static final int TRAINING_SELECT = 256, TRAINING_DECIDE = 257, SCHOOL = 262;
    static final int ADVANCED_SELECT = 269, ADVANCED_DECIDE = 270, ADVANCED = 275;
    static final int WEAPONS_DECIDE = 282, WEAPONS = 287;
    static final int LANCE_SELECT = 294, LANCE_DECIDE = 295, LANCE = 300;
    static final int INFORMATION_DECIDE = 307, INFORMATION = 312;
    static final int BACK_FROM_PAGE = 320, LANCE_AGAIN = 325;
    static final int PRACTICE_SELECT = 332, PRACTICE_DECIDE = 333;
    static final int SHELL_SELECT = 340, SHELL_DECIDE = 341, DIALOG_CLOSED = 345, HUNT = 350;

    static void training(int width, int height, String language) throws Exception {
        boolean english = language.equals("EN");
        Path saves = Paths.get(setting("SK_SAVE_FOLDER"));
        byte[] preset = Files.readAllBytes(saves.resolve("playerData.bbf"));
        Walk walk = new Walk();
        boot(walk);
        // The title opens the main menu (the first tutorial is done): four slots.
        walk.loop(249, plus(se(7), textures(4)));
        // Training (button 3) selected, decided; five frames on, the school:
        // its five slots, the training music, the entrance sound.
        walk.tap(TRAINING_SELECT, 260, 156);
        walk.loop(TRAINING_SELECT, se(8));
        walk.tap(TRAINING_DECIDE, 260, 156);
        walk.loop(TRAINING_DECIDE, se(9));
        walk.loop(SCHOOL, plus(plus(textures(5), list("readSound(4, \"iphone_sk_b21\", 0)",
                "SetBGM(4, 0.5, 1, 0)")), se(21)));
        walk.replaced.add(SCHOOL);
        // Each training menu: the school's five slots and the dialog's window
        // and button sheet; the music plays on.
        List<String> menu = plus(textures(5), textures(2));
        walk.pictures.put(SCHOOL + 6, "school");
        if (english) {
            walk.texts.put(SCHOOL + 6, list(label("Training", 240, 24),
                    smallWindowLine("Welcome to the training school, hunter!", 0),
                    smallWindowLine("I'll teach you everything from the basics", 1),
                    smallWindowLine("to the finer points of the hunt. Pick a course.", 2),
                    label("Basics", 356, 88), label("Advanced", 356, 136), label("Tips", 356, 184)));
        }
        walk.tap(ADVANCED_SELECT, 356, 136);
        walk.loop(ADVANCED_SELECT, se(8));
        walk.tap(ADVANCED_DECIDE, 356, 136);
        walk.loop(ADVANCED_DECIDE, se(9));
        walk.loop(ADVANCED, menu);
        walk.replaced.add(ADVANCED);
        // About Weapons, selected already: one tap decides.
        walk.tap(WEAPONS_DECIDE, 356, 88);
        walk.loop(WEAPONS_DECIDE, se(9));
        walk.loop(WEAPONS, menu);
        walk.replaced.add(WEAPONS);
        walk.pictures.put(WEAPONS + 6, "weapons");
        if (english) {
            // The wide buttons two a row from x 32 (edition 3: five kinds).
            walk.texts.put(WEAPONS + 6, list(label("About Weapons", 240, 24),
                    smallWindowLine("Every weapon kind fights in its own way.", 0),
                    smallWindowLine("Pick one to read how it handles,", 1),
                    smallWindowLine("or to try it out in a practice hunt.", 2),
                    label("Sword & Shield", 132, 88), label("Great Sword", 348, 88),
                    label("Dual Blades", 132, 136), label("Hammer", 348, 136), label("Lance", 132, 184)));
        } else {
            // The narrow buttons from x 88.
            walk.texts.put(WEAPONS + 6, list(label("武器について", 240, 24),
                    smallWindowLine("武器種ごとに戦い方はまったく違う。", 0),
                    smallWindowLine("ひとつ選んで扱い方を読むもよし、", 1),
                    smallWindowLine("練習の狩りで試してみるもよし。", 2),
                    label("片手剣", 164, 88), label("大剣", 316, 88), label("双剣", 164, 136),
                    label("ハンマー", 316, 136), label("ランス", 164, 184)));
            walk.last = WEAPONS + 7;
            run(walk, width, height, language, "training-menus-jp", () -> {});
            return;
        }
        walk.tap(LANCE_SELECT, 132, 184);
        walk.loop(LANCE_SELECT, se(8));
        walk.tap(LANCE_DECIDE, 132, 184);
        walk.loop(LANCE_DECIDE, se(9));
        walk.loop(LANCE, menu);
        walk.replaced.add(LANCE);
        // Information (selected): the lance's first page and its sound.
        walk.tap(INFORMATION_DECIDE, 356, 88);
        walk.loop(INFORMATION_DECIDE, se(9));
        walk.loop(INFORMATION, plus(textures(5), se(22)));
        walk.replaced.add(INFORMATION);
        walk.pictures.put(INFORMATION + 6, "explanation");
        walk.texts.put(INFORMATION + 6, list(label("Lance", 240, 24),
                text("Lance & Gunlance: the Basics", 16, 240, 66, 0, 1),
                text("A long lance and a great shield.", 14, 240, 106, 0, 1),
                text("<#B>Tap<#W> to thrust; up to three in a row.", 14, 240, 130, 0, 1),
                text("<#B>Hold two fingers<#W> to raise the shield;", 14, 240, 154, 0, 1),
                text("then one finger is enough to keep guarding.", 14, 240, 178, 0, 1),
                text("While guarding, <#B>tap with another finger<#W>", 14, 240, 202, 0, 1),
                text("to thrust straight out of your guard.", 14, 240, 226, 0, 1),
                text("Fingers on the icons count for guarding too.", 14, 240, 250, 0, 1),
                text("1 / 2", 14, 240, 292, 0, 1)));
        walk.tap(BACK_FROM_PAGE, 24, 24);
        walk.loop(BACK_FROM_PAGE, se(11));
        walk.loop(LANCE_AGAIN, menu);
        walk.replaced.add(LANCE_AGAIN);
        // Practice: selected, then decided: the dialog opens instead of leaving.
        walk.tap(PRACTICE_SELECT, 356, 136);
        walk.loop(PRACTICE_SELECT, se(8));
        walk.tap(PRACTICE_DECIDE, 356, 136);
        walk.loop(PRACTICE_DECIDE, se(9));
        walk.pictures.put(PRACTICE_DECIDE + 6, "lance-dialog");
        // The menu's labels hidden behind the veil; the dialog's two answers.
        walk.texts.put(PRACTICE_DECIDE + 6, list(label("Lance", 240, 24), label("Dash", 164, 160),
                label("Shell", 316, 160)));
        walk.tap(SHELL_SELECT, 316, 160);
        walk.loop(SHELL_SELECT, se(8));
        walk.tap(SHELL_DECIDE, 316, 160);
        walk.loop(SHELL_DECIDE, se(9));
        // The practice hunt named: the training entrance sound, and the
        // hunt's making reads its score table and its five sheets (each
        // looked for under the language's name first): eleven opens, each
        // asking the host for the folder. The walk ends as the hunt takes
        // the menu's place.
        List<String> making = new ArrayList<>(se(21));
        for (int open = 0; open < 1 + 2 * 5; open++) making.add("GetResourcePath()");
        walk.loop(HUNT, making);
        walk.replaced.add(HUNT);
        walk.last = HUNT;
        run(walk, width, height, language, "training-menus", () -> {
            try {
                Check.equal(Arrays.toString(preset), Arrays.toString(Files.readAllBytes(saves.resolve("playerData.bbf"))),
                        "nothing of the training is saved");
            } catch (IOException e) {
                throw new AssertionError(e);
            }
            Check.isTrue(!Files.exists(saves.resolve("option.bbf")), "no options written");
        });
    }
}
