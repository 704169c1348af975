package org.skengine.test;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** Lines of the host's record as the JVM tests expect them. */
final class HostLines {
    private HostLines() {}

    static List<String> list(String... lines) { return Arrays.asList(lines); }

    /** The line n times. */
    static List<String> times(String line, int n) {
        List<String> out = new ArrayList<>();
        for (int i = 0; i < n; i++) out.add(line);
        return out;
    }

    /** The parts one after the other. */
    @SafeVarargs
    static List<String> plus(List<String>... parts) {
        List<String> out = new ArrayList<>();
        for (List<String> part : parts) out.addAll(part);
        return out;
    }

    /** Each texture read probes the host's folder for a language variant, then opens it. */
    static List<String> textures(int count) { return times("GetResourcePath()", 2 * count); }

    /** The first argument of each setString2DView line: what the texts say. */
    static List<String> said(List<String> calls) {
        List<String> out = new ArrayList<>();
        for (String call : calls) {
            int start = call.indexOf('"') + 1;
            out.add(call.substring(start, call.indexOf("\", ", start)));
        }
        return out;
    }

    /** A white text of the host's view at its place and size, aligned so horizontally. */
    static String text(String text, int size, int x, int y, int horizontal) {
        return "setString2DView(\"" + text + "\", " + size + ", " + x + ", " + y
                + ", 255, 255, 255, 255, true, " + horizontal + ", 0)";
    }
}
