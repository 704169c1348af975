package org.skengine.test;

import static org.skengine.test.Walker.text;

import java.util.LinkedHashMap;
import java.util.Map;

/**
 * The shipped library, the real game, walked through every screen the main
 * menu leads to and back out of each (see Walker), a picture of each in
 * frames/walk/: the menus (options, the hunter's log, the training down to
 * a practice hunt, the replay list and a replay played) on the replays
 * preset; the quest flow, the equipment and the shops, the results, the
 * ending and the notices on the unlocked preset with the battle skip; a
 * hunt and its pause menu on the veteran; the results and unlock notices of
 * quests 0 and 1 on the veteran with the battle skip.
 * {@code WalkJvmTests GROUP PATH/libSKEngine.so}.
 */
public final class WalkJvmTests {
  private static final Map<String, GroupRunner.Group> GROUPS = new LinkedHashMap<>();

  static {
    GROUPS.put("game-walk-menus", () -> menus(480, 320));
    GROUPS.put("game-walk-menus-large", () -> menus(960, 640));
    GROUPS.put("game-walk-quests", () -> quests(480, 320));
    GROUPS.put("game-walk-quests-large", () -> quests(960, 640));
    GROUPS.put("game-walk-hunt", () -> hunt(480, 320));
    GROUPS.put("game-walk-hunt-large", () -> hunt(960, 640));
    GROUPS.put("game-walk-notices", () -> notices(480, 320));
    GROUPS.put("game-walk-notices-large", () -> notices(960, 640));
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
    walk.go(
        "Information", 356, 88, text("Lance & Gunlance: the Basics"), "training-lance-information");
    walk.go("the page's Back", 24, 24, text("Information"), null);
    walk.go("the lance's Back", 24, 24, text("Sword & Shield"), null);
    // The practice hunt with the sword and shield, whose weapon script the
    // sample content makes (the lance's and gunlance's it does not).
    walk.go("Sword & Shield", 132, 88, text("Practice"), "training-sword");
    walk.go("Practice", 356, 136, HUNT_LOADING, null);
    Check.isTrue(walk.until(text("Aki"), 200), "the practice hunt loads" + walk.on);
    walk.run(24);
    walk.reached("practice-hunt");
    walk.open("the hunt's menu box", 36, 12, PAUSE, "practice-pause");
    walk.go("the pause menu's Controls", 244, 128, Walker.noText(), "practice-controls");
    walk.go("the controls' Back", 462, 16, PAUSE, null);
    walk.go("the pause menu's Back", 20, 20, text("Aki"), null);
    walk.open("the hunt's menu box", 36, 12, PAUSE, null);
    walk.go("Quit", 244, 168, text("Practice"), null);
    walk.go("the sword's Back", 24, 24, text("Sword & Shield"), null);
    walk.go("the weapons' Back", 24, 24, text("About Weapons"), null);
    walk.go("the advanced menu's Back", 24, 24, SCHOOL, null);
    walk.go("the school's Back", 24, 24, MAIN_MENU, null);

    walk.go("the replay button", 455, 25, text("No Data"), "replay-list");
    walk.go("the first slot", 300, 164, text("YES"), "replay-question");
    walk.go("YES", 160, 204, HUNT_LOADING, null);
    Check.isTrue(walk.until(text("Aki"), 200), "the replay loads" + walk.on);
    walk.run(48); // two seconds of the replay
    walk.reached("replay-hunt");
    walk.open("the replay's menu box", 36, 12, text("Replay List"), "replay-pause");
    walk.go("Replay List", 244, 208, text("No Data"), null);
    walk.go("the list's Back", 20, 20, MAIN_MENU, "main-menu-again");
    walk.finish();
  }

  static final Walker.Sign QUEST_LIST = Walker.only(" E   X");
  static final Walker.Sign QUEST_LIST_ONE_ROW = Walker.only();
  static final Walker.Sign PREPARATION = text("Depart on Quest");
  static final Walker.Sign EQUIPMENT = text("Materials");
  static final Walker.Sign SHOP = Walker.all("Shop", "Weapon", "Armor", "Items");

  /**
   * The quest flow on the unlocked hunter with the battle skip on: the
   * quest list, the extra quests and back, the last level's last quest
   * and its preparation, the equipment overview (the name typed, the
   * weapon and armour change, the materials, the drinks), the shops, the
   * departure straight to the results, and on to the ending.
   */
  static void quests(int width, int height) throws Exception {
    java.nio.file.Path saves = java.nio.file.Paths.get(Settings.setting("SK_SAVE_FOLDER"));
    java.nio.file.Files.write(
        saves.resolve("DebugFlagData.bbf"), QuestWalkJvmTests.battleSkipFlags());
    Walker walk = new Walker("quests", width, height, "EN");
    boot(walk);
    walk.go("Solo Hunt", 108, 100, QUEST_LIST, "quest-list");
    walk.go("EX", 420, 24, Walker.noText(), "extra-list");
    walk.go("the first extra quest", 208, 128, PREPARATION, "extra-preparation");
    walk.go("the extra preparation's Back", 20, 20, Walker.noText(), null);
    walk.go("the extra list's Back", 20, 20, QUEST_LIST, null);
    walk.drag(300, 280, 300, 60, 8);
    walk.reached("quest-list-scrolled");
    walk.go("quest 5-4", 424, 270, PREPARATION, "preparation");

    walk.go("Equipment", 108, 289, EQUIPMENT, "equipment");
    walk.host.editorState = 1;
    walk.frame(new int[] {100, 80}, false);
    Check.isTrue(walk.calls.contains("visibleEditor(true, \"Aki\", 8)"),
        "the name opens the editor" + walk.on);
    walk.host.editorText = "Kaito";
    walk.run(3);
    walk.reached("name-editor");
    walk.host.editorState = 2;
    walk.run(2);
    walk.host.editorState = 0;
    Check.isTrue(walk.texts.contains("Kaito"), "the name typed is shown" + walk.on);
    walk.go("the weapon tile", 300, 80, text("A light blade with a plume-trimmed shield."),
        "weapon-change");
    walk.go("the weapon change's Back", 20, 20, EQUIPMENT, null);
    walk.go("the armour tile", 300, 160, text("Fierce armor bristling with fangs and quills."),
        "armour-change");
    walk.go("the armour change's Back", 20, 20, EQUIPMENT, null);
    walk.go("Materials", 154, 292, text("A stiff, colorful plume. Light and tough."), "materials");
    walk.go("the materials' Back", 20, 20, EQUIPMENT, null);
    walk.go("Items", 326, 292, text("Power Drink"), "drinks");
    walk.go("the drinks' Back", 20, 20, EQUIPMENT, null);
    walk.go("the equipment's Back", 20, 20, PREPARATION, null);

    walk.go("Shop", 84, 233, SHOP, "shop");
    walk.go("Weapon", 348, 88, text("A plain sword and buckler for every hunter."), "shop-weapons");
    walk.go("the weapon shop's Back", 20, 20, SHOP, null);
    walk.go("Armor", 348, 140, text("Plain leather gear for new hunters."), "shop-armour");
    walk.go("the armour shop's Back", 20, 20, SHOP, null);
    walk.go("Items", 348, 192, text("200z"), "shop-items");
    walk.go("the item shop's Back", 20, 20, SHOP, null);
    walk.go("the shop's Back", 20, 20, PREPARATION, null);
    walk.go("Depart on Quest", 364, 288, text("Reward"), "results");
    walk.go("Next Quest", 396, 288, Walker.call("SetBGM(6,"), null);
    ending(walk);
    // Its last step opens the level's total grade, all levels cleared.
    Check.isTrue(
        walk.until(Walker.call("SetSE(19,"), 200), "the ending ends in the total grade" + walk.on);
    walk.run(40);
    walk.reached("total-grade");
    walk.open("a tap on the total grade", 240, 160, text("Proceed"), "notice");
    proceed(walk, QUEST_LIST);
    walk.reached("quest-list-after-ending");
    walk.go("the quest list's Back", 20, 20, MAIN_MENU, null);
    walk.finish();
  }

  /**
   * A hunt on the veteran hunter: Solo Hunt, quest 0 and Depart, the
   * hunt loaded and fought a little, its pause menu and its way back to
   * the quest list.
   */
  static void hunt(int width, int height) throws Exception {
    Walker walk = new Walker("hunt", width, height, "EN");
    boot(walk);
    walk.go("Solo Hunt", 108, 100, QUEST_LIST_ONE_ROW, "quest-list");
    walk.go("quest 0", 208, 200, PREPARATION, "preparation");
    walk.go("Depart on Quest", 364, 288, HUNT_LOADING, "hunt-loading");
    Check.isTrue(walk.until(text("Aki"), 300), "the hunt loads" + walk.on);
    walk.run(72);
    walk.reached("hunt");
    walk.open("the hunt's menu box", 36, 12, PAUSE, "hunt-pause");
    walk.go("Back to Quest Select", 244, 168, QUEST_LIST_ONE_ROW, null);
    walk.go("the quest list's Back", 20, 20, MAIN_MENU, null);
    walk.finish();
  }

  /**
   * The results and the unlock notices on the veteran hunter with the
   * battle skip on: quest 0 departed, Next Quest, the notices, quest 1's
   * preparation, departed, Quest Select, the notices, the quest list.
   */
  static void notices(int width, int height) throws Exception {
    java.nio.file.Path saves = java.nio.file.Paths.get(Settings.setting("SK_SAVE_FOLDER"));
    java.nio.file.Files.write(
        saves.resolve("DebugFlagData.bbf"), QuestWalkJvmTests.battleSkipFlags());
    Walker walk = new Walker("notices", width, height, "EN");
    boot(walk);
    walk.go("Solo Hunt", 108, 100, QUEST_LIST_ONE_ROW, null);
    walk.go("quest 0", 208, 200, PREPARATION, null);
    walk.go("Depart on Quest", 364, 288, text("Reward"), "results-quest0");
    walk.go("Next Quest", 396, 288, text("Proceed"), "notice-after-quest0");
    proceed(walk, PREPARATION);
    walk.reached("preparation-quest1");
    walk.go("Depart on Quest", 364, 288, text("Reward"), "results-quest1");
    walk.go("Quest Select", 84, 288, Walker.any(text("Proceed"), QUEST_LIST_ONE_ROW), null);
    if (walk.texts.contains("Proceed")) {
      walk.picture("notice-after-quest1");
      proceed(walk, QUEST_LIST_ONE_ROW);
    }
    walk.reached("quest-list-after-notices");
    walk.go("the quest list's Back", 20, 20, MAIN_MENU, null);
    walk.finish();
  }

  // The ending's clock (hundredths of a second) halfway through each page's showing.
  static final int[] ENDING_PAGES = {
      300, 1225, 2000, 2750, 3500, 4250, 5000, 5750, 6500, 7250, 8000, 8750, 9500};

  /**
   * The ending, opened in the last frame, run to its end on a clock of a
   * tenth of a second a frame, each page pictured halfway through.
   */
  static void ending(Walker walk) {
    long start = walk.clock - walk.clockStep;
    walk.clockStep = 100;
    for (int page = 0; page < ENDING_PAGES.length; page++) {
      while ((walk.clock - start) / 10 < ENDING_PAGES[page]) walk.frame();
      walk.visited.add("ending-page" + page);
      walk.picture("ending-page" + page);
    }
    walk.clockStep = 1000 / 24;
  }

  /**
   * The unlock notices, Proceed on each, until a screen after them shows;
   * each notice is pictured.
   */
  static void proceed(Walker walk, Walker.Sign after) {
    for (int notice = 0; notice < 20; notice++) {
      if (after.seen(walk))
        return;
      Walker.Sign next = new Walker.Sign() {
        public boolean seen(Walker w) {
          return after.seen(w) || (w.texts.contains("Proceed") && !w.texts.equals(w.lastTexts));
        }

        public String toString() { return "the next notice or " + after; }
      };
      walk.open("Proceed", 396, 288, next, null);
      if (!after.seen(walk))
        walk.picture("notice");
    }
    throw new AssertionError("the notices never end" + walk.on);
  }
}
