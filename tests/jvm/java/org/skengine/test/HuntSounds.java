package org.skengine.test;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;

/**
 * What a hunt asks of the host's sound, as the host records it, and the
 * check of a hunt's sound calls frame by frame.
 */
final class HuntSounds {
    private HuntSounds() {}

    // The options' volume is 0.5: play(cue, true, 0) of music is
    // SetBGM(cue, volume, 1, 0), play(cue, false, 0) of an effect
    // SetSE(cue, volume, 0, 0).
    static final String FIELD_MUSIC = "SetBGM(25, 0.5, 1, 0)";
    static final String FAILURE_MUSIC = "SetBGM(27, 0.5, 1, 0)";
    static final String CLEAR_MUSIC = "SetBGM(28, 0.5, 1, 0)";
    static final String SELECT = "SetSE(30, 0.5, 0, 0)";
    static final String CONFIRM = "SetSE(31, 0.5, 0, 0)";
    // The loss's release: the music stopped, the hunt's own cues let go.
    static final List<String> RELEASE =
            Arrays.asList("StopBGM()", "unloadSound(25, 0)", "unloadSound(27, 0)", "unloadSound(26, 0)");
    // The clear's release: the music plays on into the results.
    static final List<String> CLEAR_RELEASE =
            Arrays.asList("unloadSound(25, 0)", "unloadSound(27, 0)", "unloadSound(26, 0)");
    // The hunt deleted after its last draw lets its cues go once more.
    static final List<String> DELETED = CLEAR_RELEASE;

    /** Frames and their calls, in pairs: {@code byFrame(12, list(...), 40, list(...))}. */
    static Map<Integer, List<String>> byFrame(Object... frameAndCalls) {
        Map<Integer, List<String>> out = new TreeMap<>();
        for (int i = 0; i < frameAndCalls.length; i += 2) {
            @SuppressWarnings("unchecked") List<String> calls = (List<String>) frameAndCalls[i + 1];
            out.put((Integer) frameAndCalls[i], calls);
        }
        return out;
    }

    /**
     * A hunt's sound calls by frame (`sounds`) over frames `from` to `to`,
     * checked frame by frame against the expected. Effects of cue 32 and up
     * are the monster's, the HUD's and the hunters' own (a blow, the stamp
     * landing, a full gauge) and are left out.
     */
    static void check(Map<Integer, List<String>> sounds, Map<Integer, List<String>> expected,
            int from, int to, String what) {
        Map<Integer, List<String>> actual = new TreeMap<>();
        for (Map.Entry<Integer, List<String>> e : sounds.entrySet()) {
            if (e.getKey() < from || e.getKey() > to) continue;
            List<String> hunts = new ArrayList<>();
            for (String call : e.getValue()) {
                if (!call.startsWith("SetSE(") || effectCue(call) < 32) hunts.add(call);
            }
            if (!hunts.isEmpty()) actual.put(e.getKey(), hunts);
        }
        Check.equal(expected.toString(), actual.toString(), what);
    }

    /** The cue of an effect's call, SetSE(CUE, ...). */
    static int effectCue(String call) {
        return Integer.parseInt(call.substring("SetSE(".length(), call.indexOf(',')));
    }
}
