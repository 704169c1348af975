package org.skengine.test;

import static org.skengine.test.Walker.text;

import java.util.LinkedHashMap;
import java.util.Map;

/**
 * The shipped library, the real game, walked through every screen the main
 * menu leads to and back out of each (see Walker).
 * {@code WalkJvmTests GROUP PATH/libSKEngine.so}.
 */
public final class WalkJvmTests {
    private static final Map<String, GroupRunner.Group> GROUPS = new LinkedHashMap<>();

    static {
        GROUPS.put("game-walk-explore", () -> explore(480, 320));
        GROUPS.put("game-walk-menus", () -> menus(480, 320));
    }

    public static void main(String[] args) { GroupRunner.main("WalkJvmTests", GROUPS, args); }

    static final Walker.Sign MAIN_MENU = text("Solo Hunt");

    /** The logo and the title, then a tap into the main menu. */
    static void boot(Walker walk) {
        walk.run(246);
        walk.go("the title", 240, 160, MAIN_MENU, "main-menu");
    }

    static final Walker.Sign OPTIONS = text("Adjust the sound volume.");
    static final Walker.Sign CARD = text("Guild Card");
    static final Walker.Sign SCHOOL = text("Welcome to the training school, hunter!");
    static final Walker.Sign HUNT_LOADING = Walker.call("memCheck(");
    static final Walker.Sign PAUSE = text("Pause");

    /**
     * The menus of the main menu and back to it: the options and their
     * language window, the hunter's log page by page, the training menus
     * down to a practice hunt and its pause menu, the replay list and a
     * replay played.
     */
    static void menus(int width, int height) throws Exception {
        Walker walk = new Walker("menus", width, height, "EN");
        boot(walk);
        walk.go("Options", 108, 156, OPTIONS, "options");
        walk.go("Language", 244, 128, text("日本語"), "options-language");
        walk.go("English", 328, 160, text("Volume"), null);
        walk.go("the options' Back", 20, 20, MAIN_MENU, null);

        walk.go("Hunter's Log", 260, 104, CARD, "log-card");
        walk.go("the card's right arrow", 340, 24, text("Hunting Record"), "log-record");
        walk.go("the record's right arrow", 340, 24, text("Weapon Usage"), "log-usage");
        walk.go("the usage's right arrow", 340, 24, text("Achievements"), "log-titles");
        walk.go("the titles' right arrow", 340, 24, CARD, null);
        walk.go("the card's left arrow", 138, 24, text("Achievements"), null);
        walk.go("the log's Back", 20, 20, MAIN_MENU, null);

        walk.go("Training", 260, 156, SCHOOL, "training-school");
        walk.go("Basics", 356, 88, text("Tutorial Quest"), "training-basics");
        walk.go("Controls", 356, 136, Walker.noText(), "training-controls");
        walk.go("the controls' Back", 462, 16, text("Tutorial Quest"), null);
        walk.go("Game Screen", 356, 184, Walker.noText(), "training-game-screen");
        walk.go("the game screen's Back", 462, 16, text("Tutorial Quest"), null);
        walk.go("the basics' Back", 24, 24, SCHOOL, null);
        walk.go("Advanced", 356, 136, text("About Weapons"), "training-advanced");
        walk.go("About Weapons", 356, 88, text("Sword & Shield"), "training-weapons");
        walk.go("Lance", 132, 184, text("Information"), "training-lance");
        walk.go("Information", 356, 88, text("Lance & Gunlance: the Basics"), "training-lance-information");
        walk.go("the page's Back", 24, 24, text("Information"), null);
        walk.go("Practice", 356, 136, text("Shell"), "training-practice-dialog");
        walk.go("Shell", 316, 160, HUNT_LOADING, null);
        Check.isTrue(walk.until(text("Aki"), 200), "the practice hunt loads" + walk.on);
        walk.reached("practice-hunt");
        walk.open("the hunt's menu box", 36, 12, PAUSE, "practice-pause");
        walk.go("the pause menu's Controls", 244, 128, Walker.noText(), "practice-controls");
        walk.go("the controls' Back", 462, 16, PAUSE, null);
        walk.go("the pause menu's Back", 20, 20, text("Aki"), null);
        walk.open("the hunt's menu box", 36, 12, PAUSE, null);
        walk.go("Quit", 244, 168, text("Information"), null);
        walk.go("the lance's Back", 24, 24, text("Sword & Shield"), null);
        walk.go("the weapons' Back", 24, 24, text("About Weapons"), null);
        walk.go("the advanced menu's Back", 24, 24, SCHOOL, null);
        walk.go("the school's Back", 24, 24, MAIN_MENU, null);

        walk.go("the replay button", 455, 25, text("No Data"), "replay-list");
        walk.go("the first slot", 300, 164, text("YES"), "replay-question");
        walk.go("YES", 160, 204, HUNT_LOADING, null);
        Check.isTrue(walk.until(text("Aki"), 200), "the replay loads" + walk.on);
        walk.run(48);  // two seconds of the replay
        walk.reached("replay-hunt");
        walk.open("the replay's menu box", 36, 12, text("Replay List"), "replay-pause");
        walk.go("Replay List", 244, 208, text("No Data"), null);
        walk.go("the list's Back", 20, 20, MAIN_MENU, "main-menu-again");
        walk.finish();
    }

    static void explore(int width, int height) throws Exception {
        Walker walk = new Walker("explore", width, height, "EN");
        boot(walk);
        String[] script = System.getenv("SK_WALK_SCRIPT").split(";");
        for (String step : script) {
            String[] p = step.trim().split(" ");
            if (p[0].equals("tap")) walk.tap(Integer.parseInt(p[1]), Integer.parseInt(p[2]), "tap");
            if (p[0].equals("run")) walk.run(Integer.parseInt(p[1]));
            if (p[0].equals("pic")) walk.picture(p[1]);
            if (p[0].equals("open")) walk.open("open", Integer.parseInt(p[1]), Integer.parseInt(p[2]), text(p[3].replace('_', ' ')), p[4]);
            if (p[0].equals("go")) walk.go("go", Integer.parseInt(p[1]), Integer.parseInt(p[2]), text(p[3].replace('_', ' ')), p[4]);
        }
        walk.finish();
    }
}
