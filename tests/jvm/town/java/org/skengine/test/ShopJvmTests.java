package org.skengine.test;

import static org.skengine.test.HostLines.list;
import static org.skengine.test.HostLines.plus;
import static org.skengine.test.HostLines.text;
import static org.skengine.test.HostLines.textures;
import static org.skengine.test.HostLines.times;
import static org.skengine.test.Settings.setting;

import java.io.File;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.StandardCopyOption;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashMap;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import org.skengine.Inspector;
import org.skengine.SKEngineActivity;

/**
 * The shop, the drinks and the materials list in a real JVM, on the sample
 * content's pack with the veteran save preset: the town's test build (the
 * game's application, whose first screen opens the screen a test names, as
 * the quest preparation would: no preparation screen exists yet), walked as
 * a player would. The walk opens the shop, upgrades the equipped sword,
 * turns to the great swords, upgrades one and equips it, buys three Power
 * Drinks in the item shop and goes Back twice into the main menu; then it
 * takes a drink and goes Back into the equipment overview (whose Items
 * button does not open the drinks yet, so the walk opens them as it will). Every loop's and every draw's host calls are checked (the
 * host's text widths aside), "playerData.bbf" is read back at each save and
 * found untouched where none is due, and the frames a player would look at
 * are written as PNGs with the host's texts. The gallery groups write the
 * shops' other looks. {@code ShopJvmTests GROUP PATH/libSKEngineTownJvmTest.so}.
 */
public final class ShopJvmTests {
    private static final Map<String, GroupRunner.Group> GROUPS = new LinkedHashMap<>();

    static {
        GROUPS.put("shop-walk", () -> walk(480, 320));
        GROUPS.put("shop-walk-large", () -> walk(960, 640));
        GROUPS.put("shop-gallery", () -> gallery(480, 320));
        GROUPS.put("shop-gallery-large", () -> gallery(960, 640));
    }

    public static void main(String[] args) {
        GroupRunner.main("ShopJvmTests", GROUPS, args);
    }

    // ---- Helpers ----

    /**
     * A weapon's preview read: its model and its class's action table (at
     * least one open each) and its texture.
     */
    static List<String> preview() { return times("GetResourcePath()", 1 + 1 + 2); }

    /**
     * The equipment overview made: its three slots, then the equipped
     * weapon's model, action table and texture and the armour's model,
     * texture and action table (at least one open each).
     */
    static List<String> equipment() { return plus(textures(3), times("GetResourcePath()", 4 + 4)); }

    /** A dialog made: its window and button sheet. */
    static List<String> dialog() { return textures(2); }

    static String effect(int cue) { return "SetSE(" + cue + ", 0.5, 0, 0)"; }

    static String act(String action) { return TownProbe.action(action); }

    /** The veteran preset copied into the save folder, the engine started on the pack. */
    static SKEngineActivity started(int width, int height) throws Exception {
        Path saves = Folders.emptySaveFolder();
        Path preset = Paths.get(setting("SK_CONTENT_DIR"), "saves", "veteran");
        try (java.util.stream.Stream<Path> files = Files.list(preset)) {
            for (Path file : (Iterable<Path>) files::iterator) {
                Files.copy(file, saves.resolve(file.getFileName()), StandardCopyOption.REPLACE_EXISTING);
            }
        }
        SKEngineActivity host = Pack.host();
        Check.equal(0, host.StartEngine(width, height, false, width, height), "the library starts");
        return host;
    }

    static byte[] saveFile() throws Exception {
        Path file = Paths.get(System.getenv("SK_SAVE_FOLDER")).resolve("playerData.bbf");
        return Files.exists(file) ? Files.readAllBytes(file) : new byte[0];
    }

    static int number(Map<String, Object> saved, String key) { return (Integer) saved.get(key); }

    // ---- The walk ----

    // Frames (loops) at which the player's finger goes down; it comes up
    // after that loop. Places in the 480 x 320 screen. Each screen takes
    // taps from the sixth frame after it is made; a decided button, row or
    // dialog answer acts on the fifth frame after the one it was tapped in.
    static final int ROOT = 7, WEAPON_BUTTON = 8, WEAPON_SHOP = 13;
    static final int SWORDS = 19, UPGRADE_ROW = 20, UPGRADE_QUESTION = 25, UPGRADE_YES = 26,
            UPGRADED = 30;
    static final int PAGE_RIGHT = 32, GREAT_SWORDS = 37;
    static final int GREAT_SWORD_ROW = 44, GREAT_SWORD_YES = 50, GREAT_SWORD_BOUGHT = 54,
            EQUIP_QUESTION = 60, EQUIP_YES = 61, EQUIPPED = 65;
    static final int WEAPON_BACK = 67, ROOT_AGAIN = 72, ITEMS_SELECT = 79, ITEMS_DECIDE = 80,
            ITEM_SHOP = 85;
    static final int ITEMS = 91, POWER_ROW = 92, POWER_DECIDED = 93, MORE = 100, MORE_AGAIN = 102,
            QUANTITY = 103, BUY_YES = 104, BOUGHT = 108;
    static final int ITEMS_BACK = 110, ROOT_FROM_ITEMS = 115, ROOT_BACK = 122, MAIN_MENU = 127;
    static final int OPEN_DRINKS = 134, DRINKS = 140, DRINK_ROW = 141, DRINK_DECIDED = 142,
            DRINK_YES = 149, DRUNK = 153, DRINKS_BACK = 155, DRINKS_AGAIN = 160;
    static final int LAST = 162;

    static final Map<Integer, int[]> TAPS = new HashMap<>();

    static {
        TAPS.put(WEAPON_BUTTON, new int[] {348, 88});  // selected already: decided
        TAPS.put(UPGRADE_ROW, new int[] {300, 164});  // the middle slot, selected: decided
        TAPS.put(UPGRADE_YES, new int[] {164, 204});  // YES, selected as the dialog opens
        TAPS.put(PAGE_RIGHT, new int[] {340, 24});
        TAPS.put(GREAT_SWORD_ROW, new int[] {300, 164});
        TAPS.put(GREAT_SWORD_YES, new int[] {164, 204});
        TAPS.put(EQUIP_YES, new int[] {164, 204});
        TAPS.put(WEAPON_BACK, new int[] {20, 20});
        TAPS.put(ITEMS_SELECT, new int[] {348, 192});
        TAPS.put(ITEMS_DECIDE, new int[] {348, 192});
        TAPS.put(POWER_ROW, new int[] {300, 124});  // taken when the finger comes up
        TAPS.put(MORE, new int[] {372, 149});  // the dialog's right arrow
        TAPS.put(MORE_AGAIN, new int[] {372, 149});
        TAPS.put(BUY_YES, new int[] {164, 204});
        TAPS.put(ITEMS_BACK, new int[] {20, 20});
        TAPS.put(ROOT_BACK, new int[] {20, 20});
        TAPS.put(DRINK_ROW, new int[] {300, 124});
        TAPS.put(DRINK_YES, new int[] {164, 204});
        TAPS.put(DRINKS_BACK, new int[] {20, 20});
    }

    static final Map<Integer, String> PICTURES = new LinkedHashMap<>();

    static {
        PICTURES.put(ROOT, "shop-root");
        PICTURES.put(SWORDS, "weapon-shop-swords");
        PICTURES.put(UPGRADE_QUESTION, "weapon-shop-upgrade-question");
        PICTURES.put(EQUIP_QUESTION, "weapon-shop-equip-question");
        PICTURES.put(ITEMS, "item-shop");
        PICTURES.put(QUANTITY, "item-shop-quantity");
        PICTURES.put(DRINKS, "drinks");
    }

    /** What each loop asks of the host besides measuring texts; one sound loop in every one. */
    static List<String> loopCalls(int frame) {
        List<String> sound = list("onSoundLoop()");
        switch (frame) {
            case 1:  // the first screen sets the sound up and opens the shop root
                return plus(sound, list("setMasterVolume(0.5)"), textures(3), MenuSounds.loadedOnce(),
                        list("readSound(3, \"iphone_sk_b23\", 0)", "SetBGM(3, 0.5, 1, 0)"));
            case WEAPON_BUTTON:
            case UPGRADE_ROW:
            case PAGE_RIGHT:
            case GREAT_SWORD_ROW:
            case ITEMS_DECIDE:
            case POWER_DECIDED:
            case DRINK_DECIDED:
                return plus(sound, list(effect(9)));
            case WEAPON_SHOP:  // the sword page: its slots, its dialog, the sword's model
            case GREAT_SWORDS:
                return plus(sound, textures(3), dialog(), preview());
            case UPGRADE_YES:
            case GREAT_SWORD_YES:
            case BUY_YES:
                return plus(sound, list(effect(12)));
            case UPGRADED:  // bought: the model read again for the panel
            case GREAT_SWORD_BOUGHT:
            case EQUIPPED:
                return plus(sound, preview());
            case EQUIP_YES:
                return plus(sound, list(effect(13)));
            case WEAPON_BACK:
            case ITEMS_BACK:
            case ROOT_BACK:
            case DRINKS_BACK:
                return plus(sound, list(effect(11)));
            case ROOT_AGAIN:  // the shop's music plays on
            case ROOT_FROM_ITEMS:
                return plus(sound, textures(3));
            case ITEMS_SELECT:
                return plus(sound, list(effect(8)));
            case ITEM_SHOP:
                return plus(sound, textures(5), dialog());
            case MORE:
            case MORE_AGAIN:
                return plus(sound, list(effect(15)));
            case MAIN_MENU:  // the main menu's four slots and its music
                return plus(sound, textures(4),
                        list("readSound(1, \"iphone_sk_b01\", 0)", "SetBGM(1, 0.5, 1, 0)"));
            case DRINK_YES:
                return plus(sound, list(effect(20)));
            case DRINKS_AGAIN:  // saved, and the equipment overview with Items selected
                return plus(sound, equipment());
            default:
                return sound;
        }
    }

    /** The loops that read a figure: its model, action table and texture. */
    static boolean readsFigure(int frame) {
        switch (frame) {
            case WEAPON_SHOP:
            case GREAT_SWORDS:
            case UPGRADED:
            case GREAT_SWORD_BOUGHT:
            case EQUIPPED:
            case DRINKS_AGAIN:
                return true;
            default:
                return false;
        }
    }

    static List<String> withoutReads(List<String> lines) {
        List<String> out = new ArrayList<>();
        for (String line : lines) if (!line.equals("GetResourcePath()")) out.add(line);
        return out;
    }

    static int reads(List<String> lines) { return lines.size() - withoutReads(lines).size(); }

    /**
     * A loop's host calls in order. A figure's action table opens each of its
     * motions, so how many files a figure read opens follows the pack's
     * tables: those loops read at least their model, table and textures;
     * every other loop reads exactly what it makes.
     */
    static void checkLoop(int frame, List<String> actual, String on) {
        List<String> expected = loopCalls(frame);
        Check.lines(withoutReads(expected), withoutReads(actual), "loop " + frame + on);
        if (readsFigure(frame)) {
            Check.equal(true, reads(actual) >= reads(expected),
                    "loop " + frame + " reads its figures (" + reads(actual) + " files)" + on);
        } else {
            Check.equal(reads(expected), reads(actual), "loop " + frame + " reads" + on);
        }
    }

    static void walk(int width, int height) throws Exception {
        String pictures = setting("SK_TOWN_FRAMES_DIR");
        new File(pictures).mkdirs();
        int type = width >= 960 || height >= 640 ? 1 : 0;
        int scale = type + 1;
        String on = " (" + width + "x" + height + ")";
        SKEngineActivity host = started(width, height);
        host.record.clear();
        Check.equal("open pending", act("open shop-root"), "the shop root, as a preparation opens it");

        List<String> empty = new ArrayList<>();
        byte[] equippedFile = null;
        for (int frame = 1; frame <= LAST; frame++) {
            if (frame == OPEN_DRINKS) {
                // The drinks opened over the main menu, as the equipment
                // overview's Items button opens them.
                host.record.clear();
                Check.equal("opened", act("open drinks"), "the drinks");
                Check.lines(plus(textures(5), dialog(), list("readSound(20, \"iphone_sk_s014\", 0)")),
                        host.record.linesExcept("getStingWidth"), "the drinks made" + on);
            }
            Inspector.resetRecord();
            int[] tap = TAPS.get(frame);
            if (tap != null) host.AndroidTouchesBegan(tap[0] * scale, tap[1] * scale, 0);
            host.record.clear();
            host.RunningEngineLoop();
            checkLoop(frame, host.record.linesExcept("getStingWidth"), on);
            if (tap != null) host.AndroidTouchesEnded(tap[0] * scale, tap[1] * scale, 0);

            String picture = PICTURES.get(frame);
            Inspector.setRaster(picture != null);
            host.record.clear();
            host.RunningEngineDraw();
            Check.lines(list("resetString2DView()", "update2DView()"),
                    host.record.linesExcept("getStingWidth", "setString2DView"), "draw " + frame + on);
            // A screen replaced after its last draw is deleted with its
            // textures by then, so those draws are not read.
            boolean replaced = frame == WEAPON_SHOP || frame == GREAT_SWORDS || frame == ROOT_AGAIN
                    || frame == ITEM_SHOP || frame == ROOT_FROM_ITEMS || frame == MAIN_MENU
                    || frame == OPEN_DRINKS || frame == DRINKS_AGAIN;
            for (String line : Inspector.rectDraws()) {
                if (line.startsWith("empty") && !replaced) empty.add("frame " + frame + ": " + line);
            }
            List<String> texts = host.record.lines("setString2DView");
            checkTexts(frame, texts, on);
            if (picture != null) {
                String path = pictures + "/town-" + picture + "-type" + type + ".png";
                Pictures.keep(host, path, type);
            }
            checkSaves(frame, on);
            if (frame == EQUIPPED) equippedFile = saveFile();
            if (frame == BOUGHT) {
                Check.equal(Arrays.toString(equippedFile), Arrays.toString(saveFile()),
                        "three drinks bought and not saved" + on);
            }
        }
        Check.equal("21", act("current"), "Back from the drinks: the equipment overview" + on);
        Check.lines(list(), empty, "every draw of the walk has its texture in the pack" + on);
        Check.equal(0, Inspector.invalidHandles(), "the stand-in refused no handle" + on);
        Check.equal(0, host.StopEngine(), "the library stops");
        System.out.println("pictures written to " + new File(pictures).getAbsolutePath());
    }

    static void checkTexts(int frame, List<String> texts, String on) {
        switch (frame) {
            case ROOT:
                Check.lines(list(text("Shop", 18, 240, 24, 0),
                                text("Buy and/or upgrade weapons with materials.", 18, 6, 304, 3),
                                text("Weapon", 18, 348, 88, 0), text("Armor", 18, 348, 140, 0),
                                text("Items", 18, 348, 192, 0)),
                        texts, "the shop root's texts" + on);
                break;
            case UPGRADE_QUESTION:
                contains(texts, "Upgrading this costs 600z, nya.", "the upgrade question" + on);
                contains(texts, "Sure you want to upgrade?", "the upgrade question" + on);
                contains(texts, "3200z", "the money before" + on);
                break;
            case EQUIP_QUESTION:
                contains(texts, "Equip nyau?", "the equip question" + on);
                contains(texts, "2000z", "the money after two upgrades" + on);
                break;
            case QUANTITY:
                contains(texts, "How many, nya?", "the quantity question" + on);
                contains(texts, "3", "three to buy" + on);
                break;
            case BOUGHT + 1:
                contains(texts, "1400z", "three Power Drinks paid" + on);
                break;
            case DRINKS:
                contains(texts, "Power Drink", "the drinks" + on);
                contains(texts, "Lucky Drink", "the drinks" + on);
                break;
            default:
                break;
        }
    }

    static void contains(List<String> texts, String wanted, String what) {
        for (String line : texts) {
            if (line.startsWith("setString2DView(\"" + wanted + "\",")) {
                Check.isTrue(true, what);
                return;
            }
        }
        Check.lines(list(wanted), texts, what);
    }

    static void checkSaves(int frame, String on) throws Exception {
        switch (frame) {
            case UPGRADED: {
                Map<String, Object> saved = SaveFile.entries(saveFile());
                Check.equal(2, SaveFile.element(saved, "PDM_HAVE_WEAPON", 27), "the sword upgraded and saved" + on);
                Check.equal(2600, number(saved, "PDM_HAVE_MONEY"), "600 paid" + on);
                Check.equal(27, number(saved, "PDM_EQ_WEAPON"), "still the sword" + on);
                break;
            }
            case GREAT_SWORD_BOUGHT: {
                Map<String, Object> saved = SaveFile.entries(saveFile());
                Check.equal(2, SaveFile.element(saved, "PDM_HAVE_WEAPON", 0), "the great sword upgraded" + on);
                Check.equal(2000, number(saved, "PDM_HAVE_MONEY"), "600 more paid" + on);
                Check.equal(27, number(saved, "PDM_EQ_WEAPON"), "not yet equipped" + on);
                break;
            }
            case EQUIPPED: {
                Map<String, Object> saved = SaveFile.entries(saveFile());
                Check.equal(0, number(saved, "PDM_EQ_WEAPON"), "the great sword equipped and saved" + on);
                Check.equal(0, number(saved, "PDM_EQ_LASTWEAPON_GS"), "the great swords' last" + on);
                break;
            }
            case ROOT_FROM_ITEMS: {
                Map<String, Object> saved = SaveFile.entries(saveFile());
                Check.equal(4, SaveFile.element(saved, "PDM_HAVE_DRINK", 0), "the item shop's Back saved" + on);
                Check.equal(1400, number(saved, "PDM_HAVE_MONEY"), "the drinks paid" + on);
                break;
            }
            case DRUNK: {
                Map<String, Object> saved = SaveFile.entries(saveFile());
                Check.equal(3, SaveFile.element(saved, "PDM_HAVE_DRINK", 0), "one drunk and saved" + on);
                Check.equal(1, SaveFile.flag(saved, "PDM_EQ_DRINK", 0), "the Power Drink active" + on);
                break;
            }
            case DRINKS_AGAIN: {
                Map<String, Object> saved = SaveFile.entries(saveFile());
                Check.equal(3, SaveFile.element(saved, "PDM_HAVE_DRINK", 0), "Back saved the same" + on);
                Check.equal(0, number(saved, "PDM_EQ_WEAPON"), "the great sword still equipped" + on);
                break;
            }
            default:
                break;
        }
    }

    // ---- The gallery ----

    /** Runs frames; the last one's picture written under the name. */
    static void rest(SKEngineActivity host, int frames, String pictures, String name, int type)
            throws Exception {
        for (int f = 0; f < frames; f++) {
            boolean last = f == frames - 1;
            Inspector.setRaster(last && name != null);
            host.RunningEngineLoop();
            host.RunningEngineDraw();
        }
        if (name != null) {
            String path = pictures + "/town-" + name + "-type" + type + ".png";
            Check.isTrue(Inspector.writePicture(host, path, type), "the picture " + path);
        }
        Inspector.setRaster(false);
    }

    static void tap(SKEngineActivity host, int scale, int x, int y) {
        host.AndroidTouchesBegan(x * scale, y * scale, 0);
        host.RunningEngineLoop();
        host.AndroidTouchesEnded(x * scale, y * scale, 0);
        host.RunningEngineDraw();
    }

    static void open(SKEngineActivity host, String screen, String check) {
        String answer = act("open " + screen);
        Check.isTrue(answer.equals("opened") || answer.equals("open pending"), "open " + screen);
        host.RunningEngineLoop();
        host.RunningEngineDraw();
        Check.equal(check, act("current"), screen + " opened");
    }

    static void gallery(int width, int height) throws Exception {
        String pictures = setting("SK_TOWN_FRAMES_DIR");
        new File(pictures).mkdirs();
        int type = width >= 960 || height >= 640 ? 1 : 0;
        int scale = type + 1;
        SKEngineActivity host = started(width, height);
        // The sword page at every level, with a locked sword after them:
        // 27 held, 28 to make, 29 to 31 at +1 to +3, 32 locked.
        Check.equal("set money weapon weapon weapon weapon", act(
                "set money 250000 weapon 28 0 weapon 29 2 weapon 30 3 weapon 31 4"),
                "the gallery's progress");
        open(host, "weapon-shop 0", "30");
        rest(host, 8, null, null, type);
        // The crafting question of the sword not held yet.
        tap(host, scale, 300, 204);  // row 1 selected
        rest(host, 6, null, null, type);
        tap(host, scale, 300, 164);  // decided
        rest(host, 6, pictures, "weapon-shop-craft-question", type);
        tap(host, scale, 316, 204);  // NO selected
        tap(host, scale, 316, 204);  // and decided
        rest(host, 6, null, null, type);
        // Row 2 in the middle: the levels 1, 0, 2, 3 and 4 in turn.
        tap(host, scale, 300, 204);
        rest(host, 8, pictures, "weapon-shop-levels", type);
        // Row 4 in the middle: +2, +3, MAX and the locked ones.
        tap(host, scale, 300, 244);
        rest(host, 10, pictures, "weapon-shop-locked", type);
        // The armour shop for a bow user.
        Check.equal("set equip-weapon armor unlock-armor", act("set equip-weapon 136 armor 2 1 unlock-armor 3"),
                "a bow equipped");
        open(host, "armour-shop", "32");
        rest(host, 8, pictures, "armour-shop-bow", type);
        // The drinks with a G drink active.
        Check.equal("set drink drink-active drink", act("set drink 0 3 drink-active 4 1 drink 2 12"),
                "drinks held, a Slow Drink G active");
        open(host, "drinks", "15");
        rest(host, 8, pictures, "drinks-g-active", type);
        // The materials list.
        Check.equal("set material material material material", act(
                "set material 3 2 material 40 5 material 41 1 material 79 1"), "materials held");
        open(host, "materials", "24");
        rest(host, 8, pictures, "materials", type);
        Check.equal(0, Inspector.invalidHandles(), "the stand-in refused no handle");
        Check.equal(0, host.StopEngine(), "the library stops");
    }
}
