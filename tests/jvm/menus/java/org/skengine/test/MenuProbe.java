package org.skengine.test;

import java.util.Arrays;
import java.util.List;

/** The menu exercises' natives (in the test build of the engine library). */
final class MenuProbe {
    private MenuProbe() {}

    /** The hooks the test screens called since the last take, one a line. */
    static native String takeHooks();

    static List<String> hooks() {
        String all = takeHooks();
        return all.isEmpty() ? List.of() : Arrays.asList(all.split("\n"));
    }
}
