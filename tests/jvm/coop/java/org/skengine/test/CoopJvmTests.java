package org.skengine.test;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import org.skengine.SKBluetooth.QueueData;
import org.skengine.SKEngineActivity;

/**
 * Two co-op devices over a loopback in a real JVM: device A on the real
 * ad-hoc transport through the desktop host's Bluetooth calls (its frames
 * are the host's recorded btSend frames; what it receives is queued in the
 * host under the other device's address), device B on the co-op tests' fake
 * transport inside the library. The test carries the frames across. The
 * bytes are worked out from the channel layouts, never taken from a run.
 * {@code CoopJvmTests GROUP PATH/libSKEngineCoopJvmTest.so}, one fresh JVM a group.
 */
public final class CoopJvmTests {
    private static final Map<String, GroupRunner.Group> GROUPS = new LinkedHashMap<>();

    static {
        GROUPS.put("coop-golden", CoopJvmTests::golden);
        GROUPS.put("coop-exchange", CoopJvmTests::exchange);
        GROUPS.put("coop-hunt", CoopJvmTests::hunt);
    }

    public static void main(String[] args) { GroupRunner.main("CoopJvmTests", GROUPS, args); }

    static final String B = "BB:BB:BB:BB:BB:02";

    // ---- Helpers ----

    static String act(String action) { return CoopProbe.action(action); }

    static SKEngineActivity started() throws Exception {
        Folders.emptySaveFolder();
        SKEngineActivity host = new SKEngineActivity();
        host.StartEngine(480, 320, false, 480, 320);
        return host;
    }

    static String hex(byte[] bytes) {
        StringBuilder text = new StringBuilder();
        for (byte b : bytes) text.append(String.format("%02x", b & 0xff));
        return text.toString();
    }

    static byte[] bytes(String hex) {
        String digits = hex.replace(" ", "");
        byte[] out = new byte[digits.length() / 2];
        for (int i = 0; i < out.length; i++) {
            out[i] = (byte) Integer.parseInt(digits.substring(2 * i, 2 * i + 2), 16);
        }
        return out;
    }

    /** The frames A handed to the host since the last call, as spaced hex. */
    static List<String> sentByA(SKEngineActivity host) {
        List<String> frames = new ArrayList<>();
        for (byte[] frame : host.bluetooth.sent) frames.add(spaced(hex(frame)));
        host.bluetooth.sent.clear();
        return frames;
    }

    static String spaced(String hex) {
        StringBuilder text = new StringBuilder();
        for (int i = 0; i < hex.length(); i += 2) {
            if (i > 0) text.append(' ');
            text.append(hex, i, i + 2);
        }
        return text.toString();
    }

    /** A frame from B queued in the host for A. */
    static void fromB(SKEngineActivity host, String frame) {
        host.bluetooth.receivedPackets.add(QueueData.packet(B, bytes(frame)));
    }

    /**
     * One trip of the loopback: A's frames to B, B's sends (whatever peer
     * they name: the link reaches every connected peer) into the host's
     * queue for A. Returns how many packets moved.
     */
    static int pump(SKEngineActivity host) {
        int moved = 0;
        for (byte[] frame : host.bluetooth.sent) {
            Check.equal("queued", act("to-b " + hex(frame)), "a frame of A to B");
            moved++;
        }
        host.bluetooth.sent.clear();
        for (String line : act("b-sent").split("\n")) {
            if (line.isEmpty()) continue;
            String[] words = line.split(" ");
            long channel = Long.parseLong(words[0]);
            String payload = words.length > 2 ? words[2] : "";
            String header = String.format("%02x%02x%02x%02x", channel & 0xff, (channel >> 8) & 0xff,
                    (channel >> 16) & 0xff, (channel >> 24) & 0xff);
            fromB(host, header + payload);
            moved++;
        }
        return moved;
    }

    static void setUpPair(String... gameList) {
        Check.equal("a=00:11:22:33:44:55 b=" + B, act("setup 0 " + B + " 1"), "two devices");
        Check.equal("game list", act("game-list " + String.join(" ", gameList)), "game lists");
    }

    // ---- The frames, both ways ----

    static final String ANN_CARD =
            "00 03 41 6e 6e "
            + "00 00 00 05 00 00 00 03 00 00 00 02 00 00 00 07 00 00 00 01 00 00 00 02 "
            + "00 00 0e 10 00 00 07 e8 00 00 00 06 00 00 00 0f 00 00 00 0d 00 00 00 2d";

    static void golden() throws Exception {
        SKEngineActivity host = started();
        setUpPair("A", B);
        act("card a A 0 Ann 5 3 2 7 1 2 3600 2024 6 15 13 45");
        act("card a " + B + " 00 Bo 140 26 0 0 0 0 0 0 0 0 0 0");
        act("set a monster=12 field=4 level=3 retry=1");

        // What A hands the host: the channel little-endian, then the payload.
        act("a stage");
        act("a ready-to " + B + " 2");
        act("a list");
        act("a standby 1");
        act("a standby 0");
        Check.lines(Arrays.asList(
                "01 00 00 00 00 00 00 0c 00 00 00 04 00 00 00 03 00 00 00 01",
                "00 00 00 00 " + ANN_CARD + " 00 00 00 02",
                "02 00 00 00 00 00 00 0c 00 00 00 04 00 00 00 03 00 00 00 02 "
                        + "00 11 30 30 3a 31 31 3a 32 32 3a 33 33 3a 34 34 3a 35 35 00 01 30 "
                        + "00 03 41 6e 6e 00 00 00 05 00 00 00 03 "
                        + "00 11 42 42 3a 42 42 3a 42 42 3a 42 42 3a 42 42 3a 30 32 00 02 30 30 "
                        + "00 02 42 6f 00 00 00 8c 00 00 00 1a",
                "03 00 00 00 01",
                "03 00 00 00 00"),
                sentByA(host), "A's frames");

        // What A takes in from the same kind of frames, sent by B as host.
        act("host a " + B);
        fromB(host, "01 00 00 00 00 00 00 15 00 00 00 08 00 00 00 05 00 00 00 00");
        Check.equal("1", act("a receive-stage"), "the stage from B");
        fromB(host, "00 00 00 00 " + ANN_CARD + " 00 00 00 03");
        Check.equal("1", act("a receive-ready"), "a ready state from B");
        fromB(host, "02 00 00 00 00 00 00 15 00 00 00 08 00 00 00 05 00 00 00 01 "
                + "00 11 42 42 3a 42 42 3a 42 42 3a 42 42 3a 42 42 3a 30 32 00 01 30 "
                + "00 02 42 6f 00 00 00 8c 00 00 00 1a");
        Check.equal("1", act("a receive-list"), "the list from B");
        String described = act("a describe");
        Check.isTrue(described.startsWith("slot 0 stage 21/8/5/0 players 1 retry 0\n"),
                "B's stage and player count: " + described);
        Check.isTrue(described.contains("  game " + B
                        + " 4 00  0 Ann 00 5 3 ready 3 ack 0 2 7 1 2 3600 2024-6-15 13:45\n"),
                "B's name, card and cancel: " + described);
        Check.isTrue(described.endsWith("  game " + B
                        + " 4 0  0 Bo 00 140 26 ready 0 ack 0 0 0 0 0 0 0-0-0 0:0\n"),
                "the list's record: " + described);
        // The cancel was answered with A's card; to a player recorded as
        // cancelled every state goes out as 3, the acknowledgement too.
        Check.lines(Arrays.asList("00 00 00 00 " + ANN_CARD + " 00 00 00 03"), sentByA(host),
                "the answer to B");

        // A frame from an address outside the game list is dropped unanswered.
        host.bluetooth.receivedPackets.add(QueueData.packet("CC:CC:CC:CC:CC:03",
                bytes("00 00 00 00 " + ANN_CARD + " 00 00 00 02")));
        Check.equal("0", act("a receive-ready"), "a stranger's ready state");
        Check.lines(new ArrayList<>(), sentByA(host), "not answered");
        Check.equal(0, host.bluetooth.receivedPackets.size(), "and taken from the queue");

        act("teardown");
        host.StopEngine();
    }

    // ---- Whole exchanges over the loopback ----

    static void exchange() throws Exception {
        SKEngineActivity host = started();
        setUpPair("A", B);
        act("set a name=Ann monster=9 field=2 level=2");
        act("set b name=Bo");
        act("host b A");
        // B's own card as its connecting screen fills it (a card of rank 0
        // is out of range and dropped): B acknowledges before it first says
        // it is ready.
        act("card b " + B + " 00 Bo 0 0 1 0 0 0 0 0 0 0 0 0");

        // The ready handshake: each says ready to the other and is
        // acknowledged; nothing is left in flight.
        act("a ready 2");
        pump(host);
        act("b receive-ready");
        act("b ready 2");
        pump(host);
        act("a receive-ready");
        pump(host);
        act("b receive-ready");
        act("a receive-ready");
        Check.equal(0, pump(host), "nothing more in flight");
        // (The cards come from the progress: a fresh one, hunter rank 1.)
        Check.isTrue(act("a describe").matches("(?s).* Bo 00 \\d+ \\d+ ready 2 ack 1 1 .*"),
                "A sees Bo ready and acknowledged: " + act("a describe"));
        Check.isTrue(act("b describe").matches("(?s).* Ann 00 \\d+ \\d+ ready 2 ack 1 1 .*"),
                "B sees Ann ready and acknowledged: " + act("b describe"));

        // The host's stage and list reach the joiner.
        act("a stage");
        act("a list");
        pump(host);
        Check.equal("1", act("b receive-stage"), "the stage reached B");
        Check.equal("1", act("b receive-list"), "the list reached B");
        Check.isTrue(act("b describe").startsWith("slot 1 stage 9/2/2/0 players 2\n"),
                "B's battle globals: " + act("b describe"));

        // Standby, with a third slot that never answers: both wait through
        // its 1000 frames and pass when it is dropped.
        act("setup 0 " + B + " 1");
        act("players A " + B + " CC:CC:CC:CC:CC:03");
        int frame = 0;
        boolean passedA = false, passedB = false;
        for (; frame < 1100 && !(passedA && passedB); frame++) {
            passedA = act("a standby 1").equals("1");
            passedB = act("b standby 1").equals("1");
            pump(host);
        }
        Check.equal(1001, frame, "the silent slot is dropped on its 1001st frame");
        Check.isTrue(act("a describe").contains("peer CC:CC:CC:CC:CC:03 alive 0 seen 0 visible 0"),
                "A hid the silent peer: " + act("a describe"));
        act("teardown");
        host.StopEngine();
    }

    // ---- A hunt over the loopback ----

    /** n zero bytes, as spaced hex with a leading space. */
    static String zeros(int n) { return n == 0 ? "" : " " + spaced(hex(new byte[n])); }

    /** One frame of both devices, in turn, with the frames carried between them. */
    static void huntFrame(SKEngineActivity host, String aMove, String bMove, boolean carryA) {
        Check.equal("frame", act("hunt a " + aMove), "A's frame");
        if (carryA) {
            pump(host);
        } else {
            host.bluetooth.sent.clear();  // A is out of reach
            pump(host);
        }
        Check.equal("frame", act("hunt b " + bMove), "B's frame");
        pump(host);
    }

    /** Each device's line of the hunt state, without its name. */
    static String[] huntLines() {
        String[] lines = act("hunt-state").split("\n");
        Check.equal(2, lines.length, "two devices: " + String.join(" / ", lines));
        return new String[] {lines[0].substring(3), lines[1].substring(3)};
    }

    /** The part of a state line: 0 hunters and monster, 1 host, 2 clock. */
    static String part(String line, int i) { return line.split(" \\| ")[i]; }

    static void hunt() throws Exception {
        Path resources = Files.createTempDirectory("sk-coop-jvm");
        Folders.emptySaveFolder();
        SKEngineActivity host = new SKEngineActivity();
        host.resourcePath = resources + "/";
        host.StartEngine(480, 320, false, 480, 320);
        Check.equal("hunt a=00:11:22:33:44:55 b=" + B, act("hunt-setup " + host.resourcePath),
                "two hunts");

        // A's record goes to the host as one frame: channel 4, then the 264
        // bytes, here with A's hunter placed by hand and no partner.
        act("hunt a pose 12.5 -30.25 135");
        Check.equal(1, host.bluetooth.sent.size(), "one record a frame");
        byte[] frame = host.bluetooth.sent.get(0);
        Check.equal(268, frame.length, "the record's frame");
        String record = spaced(hex(frame));
        Check.equal("04 00 00 00 96 00 00 00", record.substring(0, 23), "channel 4; HP 150");
        Check.equal("00 00 48 41 00 00 00 00 00 00 f2 c1 00 00 07 43",
                spaced(hex(Arrays.copyOfRange(frame, 4 + 112, 4 + 128))),
                "at (12.5, 0, -30.25), heading 135");
        Check.equal(spaced(hex(new byte[40])), spaced(hex(Arrays.copyOfRange(frame, 4 + 224, 268))),
                "no partner block");
        host.bluetooth.sent.clear();

        // A record frame from B's address, written by hand: B's hunter at
        // (7, 0, 7) with 99 HP, its monster at A's 7 divisions and idle.
        String handRecord = "04 00 00 00 63 00 00 00" + zeros(20) + " 07 00 00 00" + zeros(81)
                + " 01" + zeros(2) + " 00 00 e0 40 00 00 00 00 00 00 e0 40" + zeros(140);
        Check.equal(268, bytes(handRecord).length, "a whole frame");
        fromB(host, handRecord);
        Check.equal("frame", act("hunt a"), "A applies it");
        Check.isTrue(huntLines()[0].contains(" hunter1 7,7 hp 99 visible 1 "),
                "B's hunter where the frame puts it: " + huntLines()[0]);
        host.bluetooth.sent.clear();
        Check.equal("frame", act("hunt b"), "B's first frame");
        pump(host);

        // 300 frames: both walk, A hits every 10th frame, B every 15th.
        for (int i = 1; i <= 300; i++) {
            huntFrame(host, "walk" + (i % 10 == 0 ? " hit" : ""), "walk" + (i % 15 == 0 ? " hit" : ""),
                    true);
        }
        huntFrame(host, "", "", true);
        huntFrame(host, "", "", true);  // the last records settle
        String[] lines = huntLines();
        Check.equal(part(lines[0], 0), part(lines[1], 0), "both devices hold the same hunters and monster");
        Check.isTrue(lines[0].startsWith("hunter0 87.5,"), "A's hunter walked 300 steps: " + lines[0]);
        Check.isTrue(lines[0].contains(" hunter1 -55,"), "B's hunter walked 300 steps: " + lines[0]);
        Check.isTrue(!lines[0].contains("monster 7 "), "the hits cost divisions: " + lines[0]);
        Check.equal("host 1", part(lines[0], 1), "A hosts the monster");
        Check.equal("host 0", part(lines[1], 1), "B does not");
        double clockA = Double.parseDouble(part(lines[0], 2).substring(6));
        double clockB = Double.parseDouble(part(lines[1], 2).substring(6));
        Check.near(clockA, clockB, 4.0, "the clocks, within the frame a record takes");

        // A goes out of reach: B hides its hunter after 100 silent frames
        // and becomes the monster host.
        for (int i = 0; i < 99; i++) huntFrame(host, "", "", false);
        Check.isTrue(huntLines()[1].contains("hp 150 visible 1 hunter1"), "still there");
        huntFrame(host, "", "", false);
        Check.isTrue(huntLines()[1].contains("hp 150 visible 0 hunter1"), "hidden: " + huntLines()[1]);
        Check.equal("host 1", part(huntLines()[1], 1), "B hosts the monster now");

        Check.equal("hunt torn down", act("hunt-teardown"), "the hunts end");
        host.StopEngine();
        Folders.removeTree(resources);
    }
}
