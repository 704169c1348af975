package org.skengine.test;

import static org.skengine.test.HostLines.list;

import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import org.skengine.HostRecord;
import org.skengine.SKBluetooth.QueueData;
import org.skengine.SKEngineActivity;

/**
 * The engine driven through the desktop host in a real JVM, one group of
 * checks per run: {@code JvmTests GROUP PATH/libSKEngineJvmTest.so}. The
 * library is the engine with the test application in place of the game's;
 * each group starts with a fresh JVM, so nothing carries over between them.
 */
public final class JvmTests {
    private static final Map<String, GroupRunner.Group> GROUPS = new LinkedHashMap<>();

    static {
        GROUPS.put("before-start", JvmTests::beforeStart);
        GROUPS.put("startup", JvmTests::startup);
        GROUPS.put("frames", JvmTests::frames);
        GROUPS.put("switching", JvmTests::switching);
        GROUPS.put("touch", JvmTests::touch);
        GROUPS.put("touch-trails", JvmTests::touchTrails);
        GROUPS.put("pause-stop", JvmTests::pauseAndStop);
        GROUPS.put("resources", JvmTests::resources);
        GROUPS.put("stereo", JvmTests::stereo);
        GROUPS.put("sound", JvmTests::sound);
        GROUPS.put("skif-sound", JvmTests::skifSound);
        GROUPS.put("skif-device", JvmTests::skifDevice);
        GROUPS.put("skif-text", JvmTests::skifText);
        GROUPS.put("skif-social", JvmTests::skifSocial);
        GROUPS.put("skif-bluetooth", JvmTests::skifBluetooth);
        GROUPS.put("skif-unused", JvmTests::skifUnused);
        GROUPS.put("missing-methods", JvmTests::missingMethods);
        GROUPS.put("throwing-host", JvmTests::throwingHost);
    }

    public static void main(String[] args) {
        GroupRunner.main("JvmTests", GROUPS, args);
    }

    // ---- Helpers ----

    static List<String> events() {
        String all = Probe.takeEvents();
        return all.isEmpty() ? List.of() : Arrays.asList(all.split("\n"));
    }

    /** One loop with the given actions for the running state; its events. */
    static List<String> loop(SKEngineActivity host, String... actions) {
        events();
        host.record.clear();
        for (String action : actions) Probe.queueAction(action);
        host.RunningEngineLoop();
        return events();
    }

    static List<String> draw(SKEngineActivity host) {
        events();
        host.record.clear();
        host.RunningEngineDraw();
        return events();
    }

    /** The host calls of the last step, without the sound loop every frame makes. */
    static List<String> calls(SKEngineActivity host) {
        return host.record.linesExcept("onSoundLoop");
    }

    static SKEngineActivity started(int width, int height, int maxWidth, int maxHeight) {
        SKEngineActivity host = new SKEngineActivity();
        host.StartEngine(width, height, false, maxWidth, maxHeight);
        events();
        host.record.clear();
        return host;
    }

    static String drawnText(String name) {
        return "setString2DView(\"" + name + "\", 10, 0, 0, 255, 255, 255, 255, true, 0, 0)";
    }

    // ---- Start-up, frames, switching, touches, pause and stop ----

    /** Every entry is inert before the first start, and nothing reaches the host. */
    static void beforeStart() {
        SKEngineActivity host = new SKEngineActivity();
        Check.equal(0, host.GetLanguage(), "language before start");
        Check.equal(0, host.RunningEngineLoop(), "loop result");
        Check.equal(0, host.RunningEngineDraw(), "draw result");
        Check.equal(0, host.PauseEngine(), "pause result");
        Check.equal(0, host.RestartEngine(), "restart result");
        host.AndroidTouchesBegan(10, 10, 0);
        host.AndroidTouchesMoved(12, 10, 0);
        host.AndroidTouchesEnded(12, 10, 0);
        Check.equal(0, host.StopEngine(), "stop result");
        Check.lines(list(), host.record.lines(), "host calls before start");
        Check.lines(list(), events(), "application events before start");
        Check.equal(0, Probe.displayType(), "display type before start");
        Check.equal(false, Probe.holdsHost(), "host reference before start");
    }

    /** The language from the host and the display type, settled before the game is built. */
    static void startup() {
        Object[][] cases = {
            // language, width, height, max width, max height, display type, language number
            {"JP", 480, 640, 480, 640, 1, 0},
            {"EN", 959, 639, 959, 639, 0, 1},
            {"DEF", 960, 320, 1000, 400, 1, 1},
            {"FR", 480, 320, 541, 361, 0, 1},
        };
        for (Object[] c : cases) {
            String label = c[0] + " " + c[1] + "x" + c[2];
            SKEngineActivity host = new SKEngineActivity();
            host.terminalLanguage = (String) c[0];
            Check.equal(0, host.StartEngine((int) c[1], (int) c[2], true, (int) c[3], (int) c[4]),
                    "start result");
            int type = (int) c[5];
            String gl = type == 1 ? "960x640" : "480x320";
            Check.lines(list("getTerminalLanguage()"), host.record.lines(), label + ": host calls at start");
            Check.lines(list("app.onInitialize display=" + c[1] + "x" + c[2] + " max=" + c[3] + "x"
                            + c[4] + " gl=" + gl + " common=" + c[3] + "x" + c[4] + " rate=24 language="
                            + c[6] + " displayType=" + type,
                            "A.made sound=yes"),
                    events(), label + ": start-up");
            Check.equal(c[6], host.GetLanguage(), label + ": language");
            Check.equal(type, Probe.displayType(), label + ": display type");
            Check.equal(true, Probe.holdsHost(), label + ": host reference held");
            host.record.clear();
            Check.equal(0, host.StopEngine(), "stop result");
            // The application goes while its manager is torn down: the display
            // settings are gone by then, and asking for them is safe.
            Check.lines(list("app.onFinalize",
                            "app.deleted display=0x0 max=0x0 gl=" + gl + " common=0x0 touches=none"),
                    events(), label + ": stop");
            Check.lines(list(), host.record.lines(), label + ": host calls at stop");
            Check.equal(false, Probe.holdsHost(), label + ": host reference released");
        }
    }

    /** One loop runs the state, one draw draws it between a reset and an update of the overlay. */
    static void frames() {
        SKEngineActivity host = started(480, 320, 480, 320);
        Check.lines(list(), draw(host), "a draw before the first loop draws nothing");
        Check.lines(list(), host.record.lines(), "host calls of that draw");
        Check.lines(list("A.run"), loop(host), "first loop");
        Check.lines(list("onSoundLoop()"), host.record.lines(), "host calls of a loop");
        Check.lines(list("A.draw"), draw(host), "first draw");
        Check.lines(list("resetString2DView()", drawnText("A"), "update2DView()"),
                host.record.lines(), "host calls of a draw");
        for (int frame = 0; frame < 3; frame++) {
            Check.lines(list("A.run"), loop(host), "loop " + frame);
            Check.lines(list("A.draw"), draw(host), "draw " + frame);
        }
        Check.lines(list("getVersionString=\"1.0.0\""), loop(host, "app:version").subList(1, 2),
                "version through the application manager");
        host.clockMillis = 86_400_000_123L;
        Check.lines(list("getTime(3)=86400000123 getTime(0)=86400000123"),
                loop(host, "app:time").subList(1, 2), "every clock reads the host's milliseconds");
        host.StopEngine();
    }

    /** A switch happens after the old state's last draw; a protected state is kept. */
    static void switching() {
        SKEngineActivity host = started(480, 320, 480, 320);
        loop(host);
        draw(host);
        Check.lines(list("A.run", "B.made sound=yes"), loop(host, "next:B"), "A names B");
        // A has named a successor: it is not run again, but still drawn once.
        Check.lines(list(), loop(host), "A is not run once it has named B");
        Check.lines(list("A.draw", "B.onStateChange(A)", "A.deleted"), draw(host),
                "A's last draw, then the switch");
        Check.lines(list("resetString2DView()", drawnText("A"), "update2DView()"),
                host.record.lines(), "the old state's last draw reaches the host");
        Check.lines(list("B.run"), loop(host), "B runs from the next loop");
        Check.lines(list("B.draw"), draw(host), "and draws from the next draw");

        // An overlay protects its parent, which survives the switch.
        Check.lines(list("B.run", "O.made sound=yes"), loop(host, "overlay:O"), "B opens O");
        Check.lines(list("B.draw", "O.onStateChange(B)"), draw(host), "B is kept alive");
        Check.lines(list("O.run"), loop(host, "back"), "O hands B back");
        Check.lines(list("O.draw", "B.onStateChange(O)", "O.deleted"), draw(host),
                "B is current again");
        Check.lines(list("B.run"), loop(host), "B runs again");
        draw(host);
        // Still protected: replacing it again keeps it; cleared, it goes.
        loop(host, "unprotect", "next:C");
        Check.lines(list("B.draw", "C.onStateChange(B)", "B.deleted"), draw(host),
                "an unprotected state is deleted when replaced");
        Check.lines(list("C.run"), loop(host), "C runs");
        host.StopEngine();
    }

    /** Touches are shifted by half the size difference and seen by the next loop. */
    static void touch() {
        // 541 x 361 around 480 x 320: the shift is (30, 20), each half truncated.
        SKEngineActivity host = started(480, 320, 541, 361);
        host.AndroidTouchesBegan(130, 120, 7);
        Check.lines(list("A.run", "touches 1",
                        "touch id=7 at=(100,100) begin=(100,100) touch=1 once=1 releaseOnce=0"),
                loop(host, "touches"), "a new touch");
        host.AndroidTouchesMoved(150, 100, 7);
        Check.lines(list("A.run", "touches 1",
                        "touch id=7 at=(120,80) begin=(100,100) touch=1 once=0 releaseOnce=0"),
                loop(host, "touches"), "a held touch that moved");
        host.AndroidTouchesEnded(151, 101, 7);
        Check.lines(list("A.run", "touches 1",
                        "touch id=-1 at=(121,81) begin=(100,100) touch=0 once=0 releaseOnce=1"),
                loop(host, "touches"), "the frame after the release");
        Check.lines(list("A.run", "touches 0"), loop(host, "touches"), "the point is free again");
        Check.lines(list(), calls(host), "touches reach no host method");

        // Rectangles include their edges, against the shifted point.
        host.AndroidTouchesBegan(30 + 50, 20 + 60, 1);
        Check.lines(list("A.run", "rect(50,60,0,0) touch=1 once=1 releaseOnce=0",
                        "rect(0,0,49,59) touch=0 once=0 releaseOnce=0"),
                loop(host, "rect:50,60,0,0", "rect:0,0,49,59"), "rectangles on display type 0");
        host.StopEngine();

        // Display type 1: the rectangle is doubled, still with inclusive edges.
        host = started(960, 640, 1000, 700);  // shift (20, 30)
        host.AndroidTouchesBegan(188 + 20, 44 + 30, 2);
        Check.lines(list("A.run", "rect(0,0,94,22) touch=1 once=1 releaseOnce=0"),
                loop(host, "rect:0,0,94,22"), "a touch on the doubled corner");
        host.AndroidTouchesEnded(188 + 20, 44 + 30, 2);
        loop(host);
        loop(host);
        host.AndroidTouchesBegan(189 + 20, 44 + 30, 3);
        Check.lines(list("A.run", "rect(0,0,94,22) touch=0 once=0 releaseOnce=0"),
                loop(host, "rect:0,0,94,22"), "one pixel past the doubled edge");
        host.StopEngine();
    }

    /**
     * Touch trails, once the game turns them on: a trail starts on the loop after
     * the touch's first frame, sees the release a loop after the point does, and
     * stays listed for 21 loops after that (release frames 0 to 20).
     */
    static void touchTrails() {
        SKEngineActivity host = started(480, 320, 541, 361);  // shift (30, 20)
        host.AndroidTouchesBegan(130, 120, 4);
        Check.lines(list("A.run", "touches 1",
                        "touch id=4 at=(100,100) begin=(100,100) touch=1 once=1 releaseOnce=0"),
                loop(host, "touches"), "no trails while they are off");
        host.AndroidTouchesEnded(130, 120, 4);
        loop(host);
        loop(host);

        loop(host, "loggers");
        host.AndroidTouchesBegan(130, 120, 4);
        Check.lines(list("A.run", "touches 1",
                        "touch id=4 at=(100,100) begin=(100,100) touch=1 once=1 releaseOnce=0"),
                loop(host, "touches"), "the touch's first frame: no trail yet");
        host.AndroidTouchesMoved(140, 125, 4);
        Check.lines(list("A.run", "touches 1",
                        "touch id=4 at=(110,105) begin=(100,100) touch=1 once=0 releaseOnce=0",
                        "live trail frames=1 points=1 end=(110,105)"),
                loop(host, "touches"), "the trail starts on the second frame");
        host.AndroidTouchesMoved(150, 130, 4);
        Check.lines(list("A.run", "touches 1",
                        "touch id=4 at=(120,110) begin=(100,100) touch=1 once=0 releaseOnce=0",
                        "live trail frames=2 points=2 end=(120,110)"),
                loop(host, "touches"), "and logs a point each frame");
        host.AndroidTouchesEnded(160, 140, 4);
        Check.lines(list("A.run", "touches 1",
                        "touch id=-1 at=(130,120) begin=(100,100) touch=0 once=0 releaseOnce=1",
                        "live trail frames=3 points=3 end=(130,120)"),
                loop(host, "touches"), "the point's release frame: the trail still follows it");
        for (int release = 0; release <= 20; release++) {
            Check.lines(list("A.run", "touches 0", "released trail frames=4 release=" + release),
                    loop(host, "touches"), "released, frame " + release);
        }
        Check.lines(list("A.run", "touches 0"), loop(host, "touches"), "then gone");
        Check.lines(list(), calls(host), "trails reach no host method");
        host.StopEngine();
    }

    /** Pause and resume reach the current state; stop leaves every entry inert. */
    static void pauseAndStop() {
        SKEngineActivity host = started(480, 320, 480, 320);
        host.PauseEngine();
        Check.lines(list("app.onSuspend"), events(), "a pause before the first loop asks no state");
        host.RestartEngine();
        Check.lines(list("app.onResume"), events(), "nor does a resume");
        loop(host);
        draw(host);
        Check.equal(0, host.PauseEngine(), "pause result");
        Check.lines(list("app.onSuspend", "A.suspend"), events(), "pause");
        Check.equal(0, host.RestartEngine(), "restart result");
        Check.lines(list("app.onResume", "A.resume"), events(), "resume");
        Check.lines(list("A.run"), loop(host), "the state runs on after a resume");
        host.record.clear();
        host.StopEngine();
        List<String> stop = events();
        Check.equal("app.onFinalize", stop.get(0), "stop finalises first");
        Check.isTrue(stop.size() == 2 && stop.get(1).startsWith("app.deleted"),
                "then deletes the application, and not the current state: " + stop);

        host.record.clear();
        host.RunningEngineLoop();
        host.RunningEngineDraw();
        host.PauseEngine();
        host.RestartEngine();
        host.AndroidTouchesBegan(1, 1, 0);
        host.AndroidTouchesEnded(1, 1, 0);
        host.StopEngine();
        Check.lines(list(), events(), "entries after stop do nothing");
        Check.lines(list(), host.record.lines(), "and reach no host method");
        Check.equal(1, host.GetLanguage(), "the language stays readable");

        // The library starts again afresh.
        host.StartEngine(480, 320, false, 480, 320);
        Check.equal(2, events().size(), "a second start builds a new application");
        Check.lines(list("A.run"), loop(host), "which runs");
        host.StopEngine();
    }

    // ---- The stereo display ----

    /** The stereo entries reach the 3D engine library, and switch only confirmed hardware. */
    static void stereo() {
        SKEngineActivity host = new SKEngineActivity();
        host.SetStereoForHard(1);
        Check.equal("enable=0/0 info=0/0/0 matched=0 view=0/0/0", Probe.stereoState(),
                "no switch before the hardware was asked for");
        Probe.setStereoAnswers(1, 33);
        Check.equal(33, host.CheckStereoUseHandler(6), "the library's stereo information");
        host.SetStereoForHard(2);
        Check.equal("enable=1/6 info=1/6/0 matched=1 view=1/2/0", Probe.stereoState(),
                "probe, information and switch");
        Probe.setStereoAnswers(0, 0);
        Check.equal(0, host.CheckStereoUseHandler(6), "no stereo hardware");
        host.SetStereoForHard(3);
        Check.equal("enable=2/6 info=2/6/0 matched=1 view=1/2/0", Probe.stereoState(),
                "no switch without the hardware");
        Check.lines(list(), host.record.lines(), "the stereo entries make no host call");
    }

    // ---- The resource folder ----

    /** Resource opens ask the host for the folder anew, and read through it unscrambled. */
    static void resources() throws Exception {
        Path folder = Files.createTempDirectory("skengine-resources");
        try {
            byte[] plain = "HELLO".getBytes(StandardCharsets.US_ASCII);
            byte[] stored = new byte[plain.length];
            for (int i = 0; i < plain.length; i++) stored[i] = (byte) (plain[i] ^ i);
            Files.createDirectories(folder.resolve("skarnh"));
            Files.write(folder.resolve("skarnh/test.dat"), stored);

            SKEngineActivity host = started(480, 320, 480, 320);
            host.resourcePath = folder + "/";
            Check.lines(list("A.run", "file skarnh/test.dat read 5 \"HELLO\""),
                    loop(host, "file:skarnh/test.dat"), "a resource under the host's folder");
            Check.lines(list("GetResourcePath()"), calls(host), "the folder is asked at the open");
            host.resourcePath = folder + "/skarnh/";
            Check.lines(list("A.run", "file skarnh/test.dat missing"),
                    loop(host, "file:skarnh/test.dat"), "the folder is asked anew at every open");
            host.resourcePath = null;
            Check.lines(list("A.run", "file skarnh/test.dat missing"),
                    loop(host, "file:skarnh/test.dat"), "no folder: the name alone");
            host.StopEngine();
        } finally {
            Files.deleteIfExists(folder.resolve("skarnh/test.dat"));
            Files.deleteIfExists(folder.resolve("skarnh"));
            Files.deleteIfExists(folder);
        }
    }

    // ---- Sound ----

    static float volumeOf(HostRecord.Call call) {
        return (Float) call.args[1];
    }

    /** The sound service and the cue layer, as the host hears them. */
    static void sound() {
        SKEngineActivity host = started(480, 320, 480, 320);
        Check.lines(list("A.run", "playBGM=1", "playSE=0", "pushBGM=1", "now=4"),
                loop(host, "sound:plays"), "plays before any volume");
        Check.lines(list("SetBGM(3, 0.0, 1, 0)", "SetSE(30, 0.0, 100, 1)", "SetBGM(4, 0.0, 0, 1)"),
                calls(host), "everything plays silent until the volume is set");
        host.setBgmResult = 0;
        Check.lines(list("A.run", "playBGM=0", "playSE=0", "pushBGM=0", "now=4"),
                loop(host, "sound:plays"), "the host's music result passes back");

        loop(host, "sound:volume=0.5");
        Check.lines(list("setMasterVolume(0.5)"), calls(host), "the master volume reaches the host");
        loop(host, "sound:cues");
        Check.lines(list("SetBGM(28, 0.5, 1, 0)", "SetSE(29, 0.5, 200, 0)", "SetBGM(5, 0.5, 0, 1)",
                        "readSound(28, \"iphone_sk_b05\", 0)", "readSound(30, \"iphone_sk_s003\", 0)",
                        "StopBGM()", "PauseSound()", "ResumeSound()", "unloadSound(40, 0)"),
                calls(host), "cues up to 28 are music, from 29 effects");

        loop(host, "sound:positioned");
        List<HostRecord.Call> plays = new ArrayList<>();
        for (HostRecord.Call call : host.record.calls()) {
            if (call.name.equals("SetSE")) plays.add(call);
        }
        Check.equal(5, plays.size(), "positioned plays");
        double[] gains = {1.0, 1.0, 1.0 / 6.0, 1.0 / 6.0, 1.0};
        for (int i = 0; i < plays.size(); i++) {
            HostRecord.Call play = plays.get(i);
            Check.equal(35, play.args[0], "positioned slot");
            Check.equal(i + 1, play.args[2], "positioned value");
            Check.equal(0, play.args[3], "positioned flag");
            Check.near(0.5 * gains[i], volumeOf(play), 1e-6, "gain x master volume of play " + (i + 1));
        }

        loop(host, "sound:reads");
        Check.lines(list("readSound(3, \"bgm_menu\", 2)", "readSound(4, \"bgm_loop\", 6)",
                        "readSound(5, \"\", 0)", "unloadSound(3, 1)"),
                calls(host), "loads pass the slot, the name and the last int");
        loop(host, "sound:loop-calls");
        Check.lines(list("StopBGM()", "PauseSound()", "ResumeSound()"), calls(host),
                "suspend and resume of the service reach nothing");

        host.record.clear();
        for (int i = 0; i < 5; i++) host.RunningEngineLoop();
        Check.equal(5, host.record.count("onSoundLoop"), "the host's sound runs once per loop");
        host.StopEngine();
    }

    // ---- Every SKIF call reaching its host method ----

    static void skifSound() {
        SKEngineActivity host = started(480, 320, 480, 320);
        host.setBgmResult = 7;
        Check.lines(list("A.run", "PlayJSoundBGM=7"), loop(host, "skif:sound"), "results");
        Check.lines(list("readSound(3, \"bgm_title\", 1)", "unloadSound(3, 1)", "setMasterVolume(0.75)",
                        "StopBGM()", "SetBGM(2, 0.5, 1, 0)", "SetSE(40, 0.25, 200, 1)", "onSoundLoop()",
                        "PauseSound()", "ResumeSound()"),
                host.record.lines().subList(1, host.record.lines().size()), "host calls");
        host.StopEngine();
    }

    static void skifDevice() {
        SKEngineActivity host = started(480, 320, 480, 320);
        host.clockMillis = 1_234_567_890_123L;
        Check.lines(list("A.run", "getCurrentTimeMillis=1234567890123"), loop(host, "skif:clock"),
                "a 64-bit clock");
        host.versionName = "2.1.0";
        Check.lines(list("A.run", "getVersionName=\"2.1.0\""), loop(host, "skif:version"), "version");
        host.versionName = null;
        Check.lines(list("A.run", "getVersionName=null"), loop(host, "skif:version"), "no version");
        String[][] languages = {{"JP", "0"}, {"EN", "1"}, {"DEF", "1"}, {"KN", "1"}, {"jp", "1"}};
        for (String[] language : languages) {
            host.terminalLanguage = language[0];
            Check.lines(list("A.run", "getTerminalLanguage=\"" + language[0] + "\" languageID=" + language[1]),
                    loop(host, "skif:language"), "language " + language[0]);
        }
        host.terminalLanguage = null;
        Check.lines(list("A.run", "getTerminalLanguage=null languageID=1"),
                loop(host, "skif:language"), "no language");
        host.resourcePath = "/sdcard/skarnh data/";
        Check.lines(list("A.run", "GetResourcePath=\"/sdcard/skarnh data/\""),
                loop(host, "skif:resource"), "resource folder");
        host.resourcePath = null;
        Check.lines(list("A.run", "GetResourcePath=null"), loop(host, "skif:resource"),
                "no resource folder");
        loop(host, "skif:device");
        Check.lines(list("memCheck(17)", "controlFPS(true)", "controlFPS(false)"), calls(host),
                "device calls");
        host.StopEngine();
    }

    static void skifText() {
        SKEngineActivity host = started(480, 320, 480, 320);
        Check.lines(list("A.run", "getStingWidth(abc)=15", "getStingWidth(wide)=20",
                        "getSubString(abcdef)=\"bcd\"", "getSubString(wide)=\"りの\""),
                loop(host, "skif:text"), "text results");
        Check.lines(list("resetString2DView()",
                        "setString2DView(\"狩りの時間\", 12, 10, 20, 255, 128, 0, 200, true, 1, 2)",
                        "setString2DView(\"plain\", 24, -5, 700, 0, 0, 0, 0, false, 0, 0)",
                        "setString2DView(\"smile \uD83D\uDE00 \uFFFD!\", 8, 0, 0, 1, 2, 3, 4, true, 0, 0)",
                        "update2DView()", "getStingWidth(\"abc\", 10)", "getStingWidth(\"狩り\", 10)",
                        "getSubString(\"abcdef\", 1, 4)", "getSubString(\"狩りの時間\", 1, 3)"),
                calls(host), "text calls");
        Check.equal(3, host.shownTexts.size(), "the overlay shows the texts set since the reset");
        Check.equal("狩りの時間", host.shownTexts.get(0).text, "in UTF-8 both ways");

        host.visibleEditorResult = 1;
        host.editorState = 2;
        host.editorFinalText = "Hunter2";
        Check.lines(list("A.run", "visibleEditor=1", "isStringOnEditor=2",
                        "changeStringOnEditor=\"Hunter\"", "getStringOnEditor=\"Hunter2\""),
                loop(host, "skif:editor"), "editor results");
        Check.lines(list("visibleEditor(true, \"Hunter\", 8)", "isStringOnEditor()",
                        "changeStringOnEditor()", "getStringOnEditor()", "visibleEditor(false, \"\", 140)"),
                calls(host), "editor calls");
        Check.equal(false, host.editorVisible, "the editor is hidden again");
        host.StopEngine();
    }

    static void skifSocial() {
        SKEngineActivity host = started(480, 320, 480, 320);
        host.twitterLoginResult = 1;
        host.twitterLoginState = 2;
        host.tweetResult = 3;
        host.followResult = 4;
        host.tweetState = 1;
        host.followState = 5;
        Check.lines(list("A.run", "twitterLogin=1", "isTwitterLogin=2", "tweet=3", "follow=4",
                        "getTweetState=1", "getFollowState=5"),
                loop(host, "skif:social"), "social results");
        Check.lines(list("twitterLogin(\"skhunter\", \"***\")", "isTwitterLogin()",
                        "tweet(\"Cleared with grade <#R>S<#W>!\")", "follow(\"skengine\")",
                        "getTweetState()", "getFollowState()"),
                calls(host), "social calls");
        Check.equal("secret", host.lastLoginPassword, "the password arrives");
        host.StopEngine();
    }

    static void skifBluetooth() {
        SKEngineActivity host = started(480, 320, 480, 320);
        host.bluetooth.deviceNames.put("AA:BB:CC:DD:EE:FF", "Partner");
        Check.lines(list("A.run", "btSetup=1", "btGetDeviceName=\"Partner\"",
                        "btGetDeviceName(unknown)=null", "btGetMyAddress=\"00:11:22:33:44:55\"",
                        "btGetMyName=\"Desktop\"", "btGetPacketCount=0"),
                loop(host, "skif:bt-link"), "link results");
        Check.lines(list("btSetup(\"SKHunt\", 2)", "btDisconnect()", "btSetSessionAvailable(true)",
                        "btSelectServer(\"AA:BB:CC:DD:EE:FF\")", "btGetDeviceName(\"AA:BB:CC:DD:EE:FF\")",
                        "btGetDeviceName(\"00:00\")", "btGetMyAddress()", "btGetMyName()",
                        "btGetPacketCount()"),
                calls(host), "link calls");
        host.bluetooth.setupResult = false;
        Check.equal("btSetup=0", loop(host, "skif:bt-link").get(1), "a refused session");

        // Sends: success only without a failure message, asked for or not.
        host.bluetooth.sendResults.add(null);
        host.bluetooth.sendResults.add("link lost");
        host.bluetooth.sendResults.add("busy");
        Check.lines(list("A.run", "btSend=1 error=null", "btSend=0 error=\"link lost\"",
                        "btSend(no message)=0", "btSend(empty)=1 error=null"),
                loop(host, "skif:bt-send", "skif:bt-send", "skif:bt-send-no-message", "skif:bt-send-empty"),
                "send results");
        Check.lines(list("btSend([01 00 00 00 fe])", "btSend([01 00 00 00 fe])",
                        "btSend([01 00 00 00 fe])", "btSend([])"),
                calls(host), "each send is one byte array of the given length");

        // Received packets, one with neither address nor data.
        host.bluetooth.receivedPackets.add(QueueData.packet("AA:01", new byte[] {1, 2, (byte) 0xff}));
        host.bluetooth.receivedPackets.add(QueueData.packet(null, null));
        host.bluetooth.receivedPackets.add(QueueData.packet("AA:03", new byte[0]));
        Check.lines(list("A.run", "btPopPacket(0)=1 address=\"AA:01\" size=3 data=[01 02 ff]",
                        "btPopPacket(1)=1 address=\"\" size=0 data=[]",
                        "btPopPacket(2)=1 address=\"AA:03\" size=0 data=[]",
                        "btPopPacket(3)=0 untouched=yes", "btGetPacketCount=2", "btGetPacketCount=0"),
                loop(host, "skif:bt-packets"), "packets");
        Check.lines(list("btStartPopPacket()", "btGetPacketCount()", "btPopPacket(0)",
                        "btPopPacket(1)", "btPopPacket(2)", "btPopPacket(3)", "btRemovePacket(0)",
                        "btEndPopPacket()", "btGetPacketCount()", "btClearReceivePackeQueue()",
                        "btGetPacketCount()"),
                calls(host), "packet calls");

        // The other queues, each popped once with an item and once empty.
        host.bluetooth.peerStates.add(QueueData.peerState("BB:01", 3));
        host.bluetooth.requestMembers.add(QueueData.peer(null));
        host.bluetooth.connectErrors.add(QueueData.peer("CC:01"));
        host.bluetooth.matchErrors.add(QueueData.matchError(null));
        host.bluetooth.userCancels.add(QueueData.userCancel(4));
        Check.lines(list("A.run",
                        "btPopState=1 state=3 address=\"BB:01\"", "btPopRequestMember=1 address=\"\"",
                        "btPopConnectError=1 address=\"CC:01\"", "btPopMatchError=1 message=\"\"",
                        "btPopUserCancel=1 code=4",
                        "btPopState=0 state=77 address=null", "btPopRequestMember=0 address=null",
                        "btPopConnectError=0 address=null", "btPopMatchError=0 message=null",
                        "btPopUserCancel=0 code=77"),
                loop(host, "skif:bt-pops"), "queue pops");
        Check.lines(list("btPopState()", "btPopRequestMember()", "btPopConnectError()",
                        "btPopMatchError()", "btPopUserCancel()", "btPopState()", "btPopRequestMember()",
                        "btPopConnectError()", "btPopMatchError()", "btPopUserCancel()"),
                calls(host), "pop calls");
        host.bluetooth.matchErrors.add(QueueData.matchError("no partner"));
        Check.equal("btPopMatchError=1 message=\"no partner\"", loop(host, "skif:bt-pops").get(4),
                "a match error's message");

        // Pops without outputs still take the item.
        host.bluetooth.peerStates.add(QueueData.peerState("BB:02", 1));
        host.bluetooth.requestMembers.add(QueueData.peer("BB:03"));
        host.bluetooth.connectErrors.add(QueueData.peer("BB:04"));
        host.bluetooth.matchErrors.add(QueueData.matchError("x"));
        host.bluetooth.userCancels.add(QueueData.userCancel(1));
        host.bluetooth.receivedPackets.add(QueueData.packet("BB:05", new byte[] {9}));
        Check.lines(list("A.run", "btPopState(none)=1", "btPopRequestMember(none)=1",
                        "btPopConnectError(none)=1", "btPopMatchError(none)=1", "btPopUserCancel(none)=1",
                        "btPopPacket(none)=1"),
                loop(host, "skif:bt-pops-no-outputs"), "pops without outputs");
        Check.isTrue(host.bluetooth.peerStates.isEmpty() && host.bluetooth.userCancels.isEmpty(),
                "the popped items are gone");
        Check.equal(1, host.bluetooth.receivedPackets.size(), "a popped packet stays until removed");
        host.StopEngine();
    }

    static void skifUnused() {
        SKEngineActivity host = started(480, 320, 480, 320);
        host.isFollowResult = 5;
        host.isFollowState = 6;
        host.bluetooth.deviceAddresses.add("D0");
        host.bluetooth.deviceAddresses.add("D1");
        host.bluetooth.mode = 3;
        Check.lines(list("A.run", "getFPS=24", "getModelName=\"Desktop\"", "getVersionCode=1",
                        "isFollow=5", "getIsFollowState=6", "btGetDeviceAddress=\"D1\"",
                        "btGetDeviceCount=2", "btGetMode=3", "GetJPreferenceData=0",
                        "GetJResourceByteArray=null", "IsStereoHard=0"),
                loop(host, "skif:unused"), "results");
        Check.lines(list("ExitActivity(0)", "getFPS()", "Vibration(3)", "changeStereoMode(1)",
                        "getModelName()", "getVersionCode()", "isFollow(\"skengine\")",
                        "getIsFollowState()", "controlOrientationFix(true)", "btGetDeviceAddress(1)",
                        "btGetDeviceCount()", "btGetMode()"),
                calls(host), "calls; the preference, resource and touch calls reach nothing");
        host.StopEngine();
    }

    // ---- Hosts that fail ----

    /**
     * A host object without any of the host methods: every lookup fails, the
     * engine clears the error and answers each call's default.
     */
    static void missingMethods() {
        Object bare = new Object();
        SKEngineActivity driver = new SKEngineActivity();
        Probe.startEngineWith(bare, 480, 320, false, 480, 320);
        Check.equal(1, driver.GetLanguage(), "no language: not JP");
        events();
        driver.RunningEngineLoop();
        driver.RunningEngineDraw();
        Check.lines(list("A.run", "A.draw"), events(), "frames run without a host");
        Probe.queueAction("skif:all");
        driver.RunningEngineLoop();
        List<String> results = events();
        for (String line : results) {
            if (line.equals("A.run")) continue;
            String value = line.substring(line.indexOf('=') + 1);
            Check.isTrue(value.equals("0") || value.equals("null") || value.startsWith("0 ")
                            || value.startsWith("null ") || value.equals("0 untouched=yes"),
                    "a default answer: " + line);
        }
        Check.isTrue(results.contains("btSend=0 error=null"), "a send that cannot be made fails");
        Check.isTrue(results.contains("btPopPacket(0)=0 untouched=yes"), "pops find nothing");
        Check.isTrue(results.contains("getTerminalLanguage=null languageID=1"), "no language text");
        driver.StopEngine();
        Check.equal(false, Probe.holdsHost(), "the reference is released");
    }

    /** A host whose methods throw: the exception is cleared, the call answers its default. */
    static final class ThrowingHost extends SKEngineActivity {
        @Override
        public String getTerminalLanguage() {
            throw new IllegalStateException("no locale");
        }

        @Override
        public String getVersionName() {
            throw new IllegalStateException("no package");
        }

        @Override
        public int SetBGM(int index, float volume, int flag, int push) {
            super.SetBGM(index, volume, flag, push);
            throw new IllegalStateException("no mixer");
        }

        @Override
        public String btSend(byte[] packet) {
            super.btSend(packet);
            throw new IllegalStateException("no radio");
        }
    }

    static void throwingHost() {
        ThrowingHost host = new ThrowingHost();
        host.StartEngine(480, 320, false, 480, 320);
        Check.equal(1, host.GetLanguage(), "a throwing language answer counts as not JP");
        Check.lines(list("A.run", "getVersionName=null", "PlayJSoundBGM=0", "btSend=0 error=null"),
                loop(host, "skif:version", "skif:sound", "skif:bt-send"), "defaults after throws");
        Check.lines(list("readSound(3, \"bgm_title\", 1)", "unloadSound(3, 1)", "setMasterVolume(0.75)",
                        "StopBGM()", "SetBGM(2, 0.5, 1, 0)", "SetSE(40, 0.25, 200, 1)",
                        "PauseSound()", "ResumeSound()", "btSend([01 00 00 00 fe])"),
                calls(host), "the calls after a throw still reach the host");
        Check.lines(list("A.run"), loop(host), "the engine runs on");
        host.StopEngine();
    }
}
