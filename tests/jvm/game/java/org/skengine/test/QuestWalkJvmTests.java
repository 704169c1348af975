package org.skengine.test;

import static org.skengine.test.HostLines.list;
import static org.skengine.test.HostLines.plus;
import static org.skengine.test.HostLines.textures;

import java.io.ByteArrayOutputStream;
import java.io.DataOutputStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;

/**
 * The shipped library, the real game, walked by a player from the title into
 * a hunt on the veteran preset with the battle-skip developer flag on: the
 * main menu's Solo Hunt (selected already: one tap), the quest list (one
 * row; quest 0, the last hunt's, selected: one tap), its preparation, and
 * Depart, whose departure runs 34 loops before the reward screen opens in
 * place of the hunt. Every loop's and draw's host calls are checked (the
 * host's text widths aside); the frames a player looks at are written as
 * PNGs with the host's texts over them.
 * {@code QuestWalkJvmTests GROUP PATH/libSKEngine.so}.
 */
public final class QuestWalkJvmTests {
    private static final Map<String, GroupRunner.Group> GROUPS = new LinkedHashMap<>();

    static {
        GROUPS.put("game-quests", () -> walk(480, 320));
        GROUPS.put("game-quests-large", () -> walk(960, 640));
    }

    public static void main(String[] args) {
        GroupRunner.main("QuestWalkJvmTests", GROUPS, args);
    }

    static List<String> se(int sound) { return list("SetSE(" + sound + ", 0.5, 0, 0)"); }

    // Loops at which the finger goes down (it comes up before the next).
    static final int SOLO_HUNT = 255;  // the main menu's first normal frame
    static final int QUEST_LIST = SOLO_HUNT + 5;  // made on the fifth frame after the decision
    static final int QUEST_ZERO = QUEST_LIST + 6;  // its first normal frame
    static final int PREPARATION = QUEST_ZERO + 5;
    static final int DEPART = PREPARATION + 6;
    static final int REWARD = DEPART + 34;
    static final int LAST = REWARD + 10;

    /** "DebugFlagData.bbf" with only the battle skip (flag 1) on. */
    static byte[] battleSkipFlags() throws java.io.IOException {
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        DataOutputStream data = new DataOutputStream(out);
        byte[] key = "DEBUG_FLAG_MANAGE".getBytes(StandardCharsets.UTF_8);
        data.writeShort(1);
        data.writeShort(key.length);
        data.write(key);
        data.writeInt(1);  // a block of bytes
        data.writeInt(50);
        byte[] flags = new byte[50];
        flags[1] = 1;
        data.write(flags);
        return out.toByteArray();
    }

    /**
     * The road from the start to Depart, tapped on loop DEPART: the boot, the
     * title, the main menu's Solo Hunt, the quest list's quest 0 and its
     * preparation, each loop's calls as the walk checks them.
     */
    static void road(TrainingWalkJvmTests.Walk walk) {
        TrainingWalkJvmTests.boot(walk);
        // The title opens the main menu (the first tutorial is done): four slots.
        walk.loop(249, plus(se(7), textures(4)));
        walk.pictures.put(SOLO_HUNT - 1, "main-menu");
        walk.tap(SOLO_HUNT, 108, 100);
        walk.loop(SOLO_HUNT, se(9));
        // The quest list: nine slots (two of them, read but never drawn,
        // are not in the pack); the menu's music plays on.
        walk.loop(QUEST_LIST, textures(9));
        walk.replaced.add(QUEST_LIST);
        walk.pictures.put(QUEST_ZERO - 1, "quest-list");
        walk.tap(QUEST_ZERO, 208, 200);
        walk.loop(QUEST_ZERO, se(9));
        // The preparation: thirteen slots; quest 0 keeps the menu's music.
        walk.loop(PREPARATION, textures(13));
        walk.replaced.add(PREPARATION);
        walk.pictures.put(DEPART - 1, "preparation");
        // Depart is silent; the departure's music starts, once.
        walk.tap(DEPART, 364, 288);
        walk.loop(DEPART, departure());
    }

    /** Depart's loop: the departure's music, once. */
    static List<String> departure() {
        return list("readSound(0, \"iphone_sk_b04\", 0)", "SetBGM(0, 0.5, 0, 0)");
    }

    static void walk(int width, int height) throws Exception {
        Path saves = Paths.get(Settings.setting("SK_SAVE_FOLDER"));
        Files.write(saves.resolve("DebugFlagData.bbf"), battleSkipFlags());
        TrainingWalkJvmTests.Walk walk = new TrainingWalkJvmTests.Walk();
        road(walk);
        walk.pictures.put(DEPART + 3, "departing");
        walk.pictures.put(DEPART + 20, "departed");
        // 34 loops after the tap the battle skip opens the reward screen:
        // its nine slots and its dialog's two, then its sound on its fourth
        // frame.
        walk.loop(REWARD, plus(textures(9), textures(2)));
        walk.replaced.add(REWARD);
        walk.loop(REWARD + 4, se(16));
        walk.pictures.put(LAST, "reward");
        walk.last = LAST;
        TrainingWalkJvmTests.run(walk, width, height, "EN", "quests", () -> {});
    }
}
