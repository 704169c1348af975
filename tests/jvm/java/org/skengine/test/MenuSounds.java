package org.skengine.test;

import java.util.ArrayList;
import java.util.List;

/** What the menus ask of the host's sound, as the host records it. */
final class MenuSounds {
    private MenuSounds() {}

    /** The menu sound set, loaded once per process with flag 1: effects 7 to 17, 21 to 23, music 0. */
    static List<String> loadedOnce() {
        String[][] cues = {{"7", "s001"}, {"8", "s003"}, {"9", "s008"}, {"10", "s009"},
            {"11", "s007"}, {"12", "s011"}, {"13", "s012"}, {"14", "s010"}, {"15", "s006"},
            {"16", "s005"}, {"17", "s195"}, {"21", "s190"}, {"22", "s191"}, {"23", "s192"},
            {"0", "b04"}};
        List<String> out = new ArrayList<>();
        for (String[] cue : cues) out.add("readSound(" + cue[0] + ", \"iphone_sk_" + cue[1] + "\", 1)");
        return out;
    }
}
