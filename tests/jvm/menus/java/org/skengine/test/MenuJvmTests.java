package org.skengine.test;

import static org.skengine.test.HostLines.list;

import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import org.skengine.SKEngineActivity;

/**
 * The menu screens through the desktop host in a real JVM: test screens on the
 * two bases and the title, driven by touches through the host's entries,
 * with what reaches the host (the menu sounds, the music, the texts) checked
 * frame by frame on both display types.
 * {@code MenuJvmTests GROUP PATH/libSKEngineJvmTest.so}, one fresh JVM per group.
 */
public final class MenuJvmTests {
    private static final Map<String, GroupRunner.Group> GROUPS = new LinkedHashMap<>();

    static {
        // The menu sounds load once per process, so each display type runs
        // in a JVM of its own.
        GROUPS.put("menu-base", () -> menuBase(480, 320));
        GROUPS.put("menu-base-doubled", () -> menuBase(960, 640));
        GROUPS.put("menu-list", () -> menuList(480, 320));
        GROUPS.put("menu-list-doubled", () -> menuList(960, 640));
        GROUPS.put("menu-title", () -> menuTitle(480, 320));
        GROUPS.put("menu-title-doubled", () -> menuTitle(960, 640));
    }

    public static void main(String[] args) {
        GroupRunner.main("MenuJvmTests", GROUPS, args);
    }

    // ---- Helpers ----

    /** An engine at the size whose first state hands over to the named screen. */
    static SKEngineActivity screen(int width, int height, String name) {
        SKEngineActivity host = JvmTests.started(width, height, width, height);
        JvmTests.loop(host, "sound:volume=0.5", "menu:" + name);
        return host;
    }

    /** One frame; the host calls of the loop and the draw (without the sound loop). */
    static List<String> frame(SKEngineActivity host) {
        host.record.clear();
        host.RunningEngineLoop();
        host.RunningEngineDraw();
        return JvmTests.calls(host);
    }

    static List<String> only(List<String> lines, String method) {
        List<String> out = new ArrayList<>();
        for (String line : lines) {
            if (line.startsWith(method + "(")) out.add(line);
        }
        return out;
    }

    static String text(String text, int size, int x, int y, int alpha, int horizontal) {
        return "setString2DView(\"" + text + "\", " + size + ", " + x + ", " + y + ", 255, 255, 255, "
                + alpha + ", true, " + horizontal + ", 0)";
    }

    static void touch(SKEngineActivity host, int scale, int x, int y) {
        host.AndroidTouchesBegan(x * scale, y * scale, 0);
    }

    static void release(SKEngineActivity host, int scale, int x, int y) {
        host.AndroidTouchesEnded(x * scale, y * scale, 0);
    }

    // ---- The menu base ----

    static void menuBase(int width, int height) {
        int scale = width == 960 ? 2 : 1;
        String on = " on " + width + "x" + height;
        SKEngineActivity host = JvmTests.started(width, height, width, height);
        JvmTests.loop(host, "sound:volume=0.5", "menu:base");
        Check.lines(MenuSounds.loadedOnce(), host.record.lines("readSound"), "the menu sounds" + on);
        JvmTests.draw(host);  // the probe state's last frame; the screen takes over
        MenuProbe.hooks();

        int[] offset = {50, 25, 12, 5, 1};
        int[] alpha = {51, 102, 153, 204, 255};
        for (int f = 0; f < 5; f++) {
            int o = offset[f];
            int a = alpha[f];
            Check.lines(list(text("Test title", 18, 240, 24, 255, 0),
                            text("Information 0", 18, 6, 304, 255, 3),
                            text("Button 0", 18, 164 - o, 104, a, 0),
                            text("Button 1", 18, 316 + o, 104, a, 0),
                            text("Button 2", 18, 164 - o, 160, a, 0),
                            text("Button 3", 18, 316 + o, 160, a, 0)),
                    only(frame(host), "setString2DView"), "start frame " + (f + 1) + on);
        }
        // Frame 6 takes the first tap (select), frame 7 the second (decide).
        touch(host, scale, 260, 90);
        Check.lines(list("SetSE(8, 0.5, 0, 0)"), only(frame(host), "SetSE"), "select" + on);
        release(host, scale, 260, 90);
        Check.lines(list("InformationSelect 1"), MenuProbe.hooks(), "hooks of the select" + on);
        touch(host, scale, 260, 90);
        Check.lines(list("SetSE(9, 0.5, 0, 0)"), only(frame(host), "SetSE"), "decide" + on);
        release(host, scale, 260, 90);
        Check.lines(list("InformationSelect 1", "NextTitle 1", "NextSubTitle 1"),
                MenuProbe.hooks(), "hooks of the decision" + on);
        for (int f = 8; f <= 11; f++) {
            frame(host);
            Check.lines(list(), MenuProbe.hooks(), "frame " + f + on);
        }
        Check.lines(list(), only(frame(host), "SetSE"), "no sound at the hand-over" + on);
        Check.lines(list("NextState 1"), MenuProbe.hooks(), "the fifth frame after" + on);
        host.StopEngine();
    }

    // ---- The list base ----

    static void menuList(int width, int height) {
        int scale = width == 960 ? 2 : 1;
        String on = " on " + width + "x" + height;
        SKEngineActivity host = screen(width, height, "list");
        JvmTests.draw(host);
        for (int f = 0; f < 6; f++) frame(host);
        MenuProbe.hooks();
        // A hold on the bar at y 180: row 20 of 30; the list jumps to 15.
        touch(host, scale, 470, 180);
        Check.lines(list("SetSE(8, 0.5, 0, 0)"), only(frame(host), "SetSE"), "bar" + on);
        release(host, scale, 470, 180);
        frame(host);
        frame(host);
        // Position 16.5: rows 14 to 19 drawn 20 units up, the edges faded.
        Check.lines(list(text("Row 14", 12, 214, 64, 128, 1), text("Row 15", 12, 214, 104, 255, 1),
                        text("Row 16", 12, 214, 144, 255, 1), text("Row 17", 12, 214, 184, 255, 1),
                        text("Row 18", 12, 214, 224, 255, 1), text("Row 19", 12, 214, 264, 127, 1),
                        text("Test list", 18, 240, 24, 255, 0)),
                only(frame(host), "setString2DView"), "a frame of the glide" + on);
        for (int f = 0; f < 10; f++) frame(host);
        Check.lines(list(), MenuProbe.hooks(), "no details while gliding" + on);
        frame(host);
        Check.lines(list("setItemParam 20", "InformationSelect 20", "setLargrIcon 20"),
                MenuProbe.hooks(), "the details once settled" + on);
        host.StopEngine();

        // The dialog: a decided row opens it; NO selected, then decided; the
        // hook on the fifth frame counted from the decision.
        host = screen(width, height, "list-dialog");
        JvmTests.draw(host);
        for (int f = 0; f < 5; f++) frame(host);
        MenuProbe.hooks();
        touch(host, scale, 300, 150);
        Check.lines(list("SetSE(9, 0.5, 0, 0)"), only(frame(host), "SetSE"), "the row decided");
        release(host, scale, 300, 150);
        Check.lines(list("StartDialog 0"), MenuProbe.hooks(), "the dialog opens");
        for (int f = 0; f < 4; f++) frame(host);
        List<String> shown = only(frame(host), "setString2DView");
        Check.isTrue(shown.stream().anyMatch(line -> line.startsWith("setString2DView(\"Line one\"")),
                "the dialog's lines are shown");
        touch(host, scale, 300, 200);
        Check.lines(list("SetSE(8, 0.5, 0, 0)"), only(frame(host), "SetSE"), "NO selected");
        release(host, scale, 300, 200);
        touch(host, scale, 300, 200);
        Check.lines(list("SetSE(11, 0.5, 0, 0)"), only(frame(host), "SetSE"), "NO decided");
        release(host, scale, 300, 200);
        for (int f = 0; f < 3; f++) frame(host);
        Check.lines(list(), MenuProbe.hooks(), "still closing");
        frame(host);
        Check.lines(list("SelectDialogItem 1"), MenuProbe.hooks(), "the dialog's hook");
        host.StopEngine();
    }

    // ---- The title ----

    static void menuTitle(int width, int height) {
        int scale = width == 960 ? 2 : 1;
        String on = " on " + width + "x" + height;
        SKEngineActivity host = JvmTests.started(width, height, width, height);
        JvmTests.loop(host, "sound:volume=0.5", "menu:title");
        List<String> expected = new ArrayList<>(MenuSounds.loadedOnce());
        expected.add("readSound(1, \"iphone_sk_b01\", 0)");
        expected.add("SetBGM(1, 0.5, 1, 0)");
        Check.lines(expected, loads(JvmTests.calls(host)),
                "the menu sounds, then the title's music" + on);
        JvmTests.draw(host);  // the title becomes current (its set-up runs again)
        Check.lines(list(), only(JvmTests.calls(host), "SetBGM"), "the music is not restarted" + on);
        List<String> texts = new ArrayList<>();
        for (int f = 0; f < 5; f++) texts.addAll(only(frame(host), "setString2DView"));
        touch(host, scale, 240, 160);
        List<String> tapped = frame(host);
        release(host, scale, 240, 160);
        texts.addAll(only(tapped, "setString2DView"));
        Check.lines(list(), texts, "the title hands no text to the host" + on);
        Check.lines(list("SetSE(7, 0.5, 0, 0)"), only(tapped, "SetSE"), "the start sound" + on);
        Check.lines(list(), only(tapped, "SetBGM"), "the menu keeps the music" + on);
        Check.lines(list(), only(tapped, "readSound"), "nothing more is loaded" + on);
        Check.lines(list(text("Go hunting by yourself.", 18, 6, 304, 255, 3),
                        text("Solo Hunt", 18, 114, 104, 51, 0),
                        text("Hunter's Log", 18, 366, 104, 51, 0),
                        text("Options", 18, 114, 160, 51, 0),
                        text("Training", 18, 366, 160, 51, 0)),
                only(frame(host), "setString2DView"), "the main menu's first frame" + on);
        host.StopEngine();
    }

    /** The loading and music calls, in order. */
    static List<String> loads(List<String> calls) {
        List<String> out = new ArrayList<>();
        for (String line : calls) {
            if (line.startsWith("readSound(") || line.startsWith("SetBGM(")) out.add(line);
        }
        return out;
    }
}
