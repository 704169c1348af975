package org.skengine.test;

import static org.skengine.test.HostLines.list;
import static org.skengine.test.JvmTests.calls;
import static org.skengine.test.JvmTests.loop;
import static org.skengine.test.JvmTests.started;

import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import org.skengine.SKBluetooth.QueueData;
import org.skengine.SKEngineActivity;

/**
 * The ad-hoc transport driven through the desktop host in a real JVM: the
 * test application's running state makes the transport calls ("net:"
 * actions) inside its frame, the host's Bluetooth queues are scripted here,
 * and both the transport's reports and what reached the host are checked.
 * {@code NetJvmTests GROUP PATH/libSKEngineJvmTest.so}, one fresh JVM per group.
 */
public final class NetJvmTests {
    private static final Map<String, GroupRunner.Group> GROUPS = new LinkedHashMap<>();

    static {
        GROUPS.put("net-send", NetJvmTests::send);
        GROUPS.put("net-receive", NetJvmTests::receive);
        GROUPS.put("net-short-frames", NetJvmTests::shortFrames);
        GROUPS.put("net-session-events", NetJvmTests::sessionEvents);
        GROUPS.put("net-session-control", NetJvmTests::sessionControl);
    }

    public static void main(String[] args) {
        GroupRunner.main("NetJvmTests", GROUPS, args);
    }

    // ---- Helpers ----

    /** The events of one frame that runs the given transport actions, without the state's own. */
    static List<String> net(SKEngineActivity host, String... actions) {
        String[] queued = new String[actions.length];
        for (int i = 0; i < actions.length; i++) queued[i] = "net:" + actions[i];
        List<String> events = loop(host, queued);
        Check.equal("A.run", events.isEmpty() ? null : events.get(0), "the frame ran");
        return events.subList(1, events.size());
    }

    static byte[] bytes(int... values) {
        byte[] data = new byte[values.length];
        for (int i = 0; i < values.length; i++) data[i] = (byte) values[i];
        return data;
    }

    /** The frame the engine builds for a payload of the exercises' pattern (byte i = 3i + 1). */
    static byte[] frame(long type, int length) {
        byte[] frame = new byte[4 + length];
        for (int i = 0; i < 4; i++) frame[i] = (byte) (type >>> (8 * i));
        for (int i = 0; i < length; i++) frame[4 + i] = (byte) (i * 3 + 1);
        return frame;
    }

    static void queue(SKEngineActivity host, String address, byte[] frame) {
        host.bluetooth.receivedPackets.add(QueueData.packet(address, frame));
    }

    /** The addresses of the packets still queued in the host, in order. */
    static List<String> queued(SKEngineActivity host) {
        List<String> addresses = new ArrayList<>();
        for (QueueData item : host.bluetooth.receivedPackets) addresses.add(item.address);
        return addresses;
    }

    static final String OVERFLOW = "error=4098 \"PacketBufferOverflow\" reason=\"\"";

    // ---- Sending ----

    static void send() {
        SKEngineActivity host = started(480, 320, 480, 320);

        // The channel goes first, little-endian, then the payload as given.
        Check.lines(list("sendPacketToAll=1 error=none"), net(host, "send-all 1 3"), "a small packet");
        Check.lines(list("btSend([01 00 00 00 01 04 07])"), calls(host), "one frame of 7 bytes");
        net(host, "send-all 16909060 0", "send-all 4294967295 2", "send-all 2147483648 1");
        Check.lines(list("btSend([04 03 02 01])", "btSend([ff ff ff ff 01 04])", "btSend([00 00 00 80 01])"),
                calls(host), "every byte of the channel, lowest first");

        // The largest payload fills the largest frame.
        host.bluetooth.sent.clear();
        Check.lines(list("sendPacketToAll=1 error=none"), net(host, "send-all 4 1020"), "1020 bytes");
        Check.equal(1, host.bluetooth.sent.size(), "one frame");
        Check.isTrue(java.util.Arrays.equals(frame(4, 1020), host.bluetooth.sent.get(0)),
                "a frame of 1024 bytes: the channel, then the 1020 bytes");

        // Longer payloads, among them lengths for which length + 4 wraps
        // around to a small number, fail before anything reaches the host.
        Check.lines(list("sendPacketToAll=0 " + OVERFLOW, "sendPacketToAll=0 " + OVERFLOW,
                        "sendPacketToAll=0 " + OVERFLOW, "sendPacketToAll=0 " + OVERFLOW,
                        "sendPacketToAll=0 " + OVERFLOW, "sendPacket=0 " + OVERFLOW,
                        "sendPacketToAll=0 error=none"),
                net(host, "send-all 4 1021", "send-all 4 4096", "send-all 4 4294967292",
                        "send-all 4 4294967293", "send-all 4 4294967295", "send-to 4 AA:01 1021",
                        "send-all 4 1021 no-error"),
                "oversized payloads");
        Check.lines(list(), calls(host), "nothing is sent for them");

        // An addressed send reaches every connected peer: the same frame
        // whatever the peer id.
        Check.lines(list("sendPacket=1 error=none", "sendPacket=1 error=none"),
                net(host, "send-to 2 AA:BB:CC:DD:EE:FF 2", "send-to 2 unknown-peer 2"), "addressed sends");
        Check.lines(list("btSend([02 00 00 00 01 04])", "btSend([02 00 00 00 01 04])"), calls(host),
                "one frame to all for each");

        // The host refuses with a text: code -1 and that text, whether the
        // caller asks for the error or not; an empty text is a refusal too.
        host.bluetooth.sendResults.add("link lost");
        host.bluetooth.sendResults.add("busy");
        host.bluetooth.sendResults.add("");
        host.bluetooth.sendResults.add(null);
        Check.lines(list("sendPacketToAll=0 error=-1 \"link lost\" reason=\"\"",
                        "sendPacketToAll=0 error=none", "sendPacket=0 error=-1 \"\" reason=\"\"",
                        "sendPacketToAll=1 error=none"),
                net(host, "send-all 3 1", "send-all 3 1 no-error", "send-to 3 AA 1", "send-all 3 1"),
                "refused sends");
        Check.equal(4, host.record.count("btSend"), "each was handed to the host");
        host.StopEngine();
    }

    // ---- Receiving ----

    static void receive() {
        SKEngineActivity host = started(480, 320, 480, 320);

        // Channels 1, 2, 1: a request for 1 takes the first and leaves 2, 1.
        queue(host, "AA:01", bytes(1, 0, 0, 0, 0x0a));
        queue(host, "AA:02", bytes(2, 0, 0, 0, 0x0b, 0x0c));
        queue(host, "AA:03", bytes(1, 0, 0, 0, 0x0d));
        Check.lines(list("pop(1)=1 peer=\"AA:01\" type=1 length=1 data=[0a]"), net(host, "pop 1"),
                "the oldest of channel 1");
        Check.lines(list("btStartPopPacket()", "btGetPacketCount()", "btPopPacket(0)", "btRemovePacket(0)",
                        "btEndPopPacket()"),
                calls(host), "the walk stops at the packet it takes");
        Check.lines(list("AA:02", "AA:03"), queued(host), "the others stay, in their order");

        Check.lines(list("pop(3)=0 packet=untouched"), net(host, "pop 3"), "no packet of channel 3");
        Check.lines(list("btStartPopPacket()", "btGetPacketCount()", "btPopPacket(0)", "btPopPacket(1)",
                        "btEndPopPacket()"),
                calls(host), "the whole queue is walked and the walk closed");
        Check.lines(list("AA:02", "AA:03"), queued(host), "nothing is removed");

        Check.lines(list("pop(1)=1 peer=\"AA:03\" type=1 length=1 data=[0d]",
                        "pop(2)=1 peer=\"AA:02\" type=2 length=2 data=[0b 0c]", "pop(2)=0 packet=untouched"),
                net(host, "pop 1", "pop 2", "pop 2"), "the rest, channel by channel");
        Check.lines(list(), queued(host), "the queue is empty");
        Check.equal(false, host.bluetooth.popWalkOpen, "every walk was closed");

        // All four bytes of the channel count, lowest first; a header alone
        // is an empty payload.
        queue(host, "BB:01", bytes(1, 0, 0, 1, 0x11));
        queue(host, "BB:02", bytes(0, 0, 0, 1, 0x12));
        queue(host, "BB:03", bytes(4, 3, 2, 1, 0xff, 0x00));
        queue(host, "BB:04", bytes(5, 0, 0, 0));
        Check.lines(list("pop(1)=0 packet=untouched", "pop(16909060)=1 peer=\"BB:03\" type=16909060 length=2 data=[ff 00]",
                        "pop(16777216)=1 peer=\"BB:02\" type=16777216 length=1 data=[12]",
                        "pop(5)=1 peer=\"BB:04\" type=5 length=0 data=[]",
                        "pop(16777217)=1 peer=\"BB:01\" type=16777217 length=1 data=[11]"),
                net(host, "pop 1", "pop 16909060", "pop 16777216", "pop 5", "pop 16777217"),
                "channels read little-endian");

        // Taking without the packet still removes it: the hunt drops its
        // stale per-frame records this way until none is left.
        queue(host, "CC:01", bytes(4, 0, 0, 0, 1));
        queue(host, "CC:02", bytes(1, 0, 0, 0, 2));
        queue(host, "CC:03", bytes(4, 0, 0, 0, 3));
        Check.lines(list("discard(4)=1", "discard(4)=1", "discard(4)=0"),
                net(host, "discard 4", "discard 4", "discard 4"), "discarding channel 4");
        Check.lines(list("CC:02"), queued(host), "the other channel stays");

        queue(host, "CC:04", bytes(1, 0, 0, 0));
        net(host, "clear");
        Check.lines(list("btClearReceivePackeQueue()"), calls(host), "clearing is the host's");
        Check.lines(list(), queued(host), "the host's queue is empty");
        host.StopEngine();
    }

    /**
     * Frames shorter than their 4-byte channel header carry no packet: the
     * walk drops each one it passes from the host's queue (from the highest
     * position down, so the positions still to remove hold) and never hands
     * one out, for any channel.
     */
    static void shortFrames() {
        SKEngineActivity host = started(480, 320, 480, 320);
        queue(host, "S:0", bytes(1, 0, 0));
        queue(host, "S:1", null);
        queue(host, "C:2", bytes(1, 0, 0, 0, 0xaa));
        queue(host, "S:3", bytes(2, 0));
        queue(host, "C:4", bytes(2, 0, 0, 0, 0xbb));
        Check.lines(list("pop(2)=1 peer=\"C:4\" type=2 length=1 data=[bb]"), net(host, "pop 2"),
                "the packet behind the short frames");
        Check.lines(list("btStartPopPacket()", "btGetPacketCount()", "btPopPacket(0)", "btPopPacket(1)",
                        "btPopPacket(2)", "btPopPacket(3)", "btPopPacket(4)", "btRemovePacket(4)",
                        "btRemovePacket(3)", "btRemovePacket(1)", "btRemovePacket(0)", "btEndPopPacket()"),
                calls(host), "the packet taken, then the short frames, highest first");
        Check.lines(list("C:2"), queued(host), "only the packet of the other channel is left");

        queue(host, "S:5", bytes());
        queue(host, "S:6", bytes(1));
        Check.lines(list("pop(0)=0 packet=untouched"), net(host, "pop 0"),
                "an empty frame is not a packet of channel 0");
        Check.lines(list("btStartPopPacket()", "btGetPacketCount()", "btPopPacket(0)", "btPopPacket(1)",
                        "btPopPacket(2)", "btRemovePacket(2)", "btRemovePacket(1)", "btEndPopPacket()"),
                calls(host), "short frames go even when nothing is taken");
        Check.lines(list("C:2"), queued(host), "the packet stays queued");

        // A short frame behind the packet taken waits for the next walk.
        queue(host, "S:7", bytes(3, 0, 0));
        Check.lines(list("pop(1)=1 peer=\"C:2\" type=1 length=1 data=[aa]", "discard(3)=0"),
                net(host, "pop 1", "discard 3"), "then the short frame behind it");
        Check.lines(list(), queued(host), "all gone");
        host.StopEngine();
    }

    // ---- Session events ----

    static void sessionEvents() {
        SKEngineActivity host = started(480, 320, 480, 320);

        // Peer states 0 to 4 arrive as 1 to 5; states the host is not known
        // to report arrive as 0.
        int[] states = {0, 1, 2, 3, 4, 5, -1};
        for (int state : states) host.bluetooth.peerStates.add(QueueData.peerState("BB:0" + state, state));
        Check.lines(list("peer=1 id=\"BB:00\" state=1", "peer=1 id=\"BB:01\" state=2",
                        "peer=1 id=\"BB:02\" state=3", "peer=1 id=\"BB:03\" state=4",
                        "peer=1 id=\"BB:04\" state=5", "peer=1 id=\"BB:05\" state=0",
                        "peer=1 id=\"BB:0-1\" state=0", "peer=0"),
                net(host, "peer", "peer", "peer", "peer", "peer", "peer", "peer", "peer"), "peer states");
        host.bluetooth.peerStates.add(QueueData.peerState("BB:09", 3));
        Check.lines(list("peer(none)=1", "peer=0"), net(host, "peer-none", "peer"),
                "an event not asked for is taken all the same");

        host.bluetooth.matchErrors.add(QueueData.matchError("link broken"));
        host.bluetooth.matchErrors.add(QueueData.matchError(null));
        host.bluetooth.matchErrors.add(QueueData.matchError("gone"));
        Check.lines(list("match=1 error=-1 \"link broken\" reason=\"\"", "match=1 error=-1 \"\" reason=\"\"",
                        "match(none)=1 error=none", "match=0 error=none"),
                net(host, "match", "match", "match-none", "match"), "match failures");

        host.bluetooth.requestMembers.add(QueueData.peer("CC:01"));
        host.bluetooth.requestMembers.add(QueueData.peer("CC:02"));
        Check.lines(list("request=1 id=\"CC:01\"", "request(none)=1", "request=0 id=\"untouched\""),
                net(host, "request", "request-none", "request"), "connection requests");

        host.bluetooth.connectErrors.add(QueueData.peer("DD:01"));
        Check.lines(list("connectFailed=1 id=\"DD:01\" error=untouched",
                        "connectFailed=0 id=\"untouched\" error=untouched"),
                net(host, "connect-failed", "connect-failed"), "failed connections: the peer only");

        host.bluetooth.userCancels.add(QueueData.userCancel(3));
        host.bluetooth.userCancels.add(QueueData.userCancel(1));
        Check.lines(list("cancel=1 code=3", "cancel(none)=1", "cancel=0 code=77"),
                net(host, "cancel", "cancel-none", "cancel"), "user cancels");
        Check.lines(list("btPopUserCancel()", "btPopUserCancel()", "btPopUserCancel()"), calls(host),
                "one host pop per poll");
        host.StopEngine();
    }

    // ---- Session control and the instance ----

    static void sessionControl() {
        SKEngineActivity host = started(480, 320, 480, 320);
        Check.lines(list("instance before=none made=current again=same"), net(host, "instance"),
                "the factory hands out the one instance");

        Check.lines(list("createSession=1"), net(host, "create 0a2901@Hunter 0"), "hosting");
        Check.lines(list("btSetup(\"0a2901@Hunter\", 0)"), calls(host), "the display name and the mode");
        host.bluetooth.setupResult = false;
        Check.lines(list("createSession=0"), net(host, "create 00@noname 1"), "a refused session");
        Check.lines(list("btSetup(\"00@noname\", 1)"), calls(host), "joining");

        host.bluetooth.deviceNames.put("AA:01", "0a2901@Partner");
        Check.lines(list("localPeerId=\"00:11:22:33:44:55\" localDisplayName=\"Desktop\"",
                        "displayName=\"0a2901@Partner\"", "displayName=\"\""),
                net(host, "local", "name AA:01", "name AA:99"), "names");
        host.bluetooth.myAddress = null;
        host.bluetooth.myName = null;
        Check.lines(list("localPeerId=\"\" localDisplayName=\"\""), net(host, "local"),
                "a host without them gives empty texts");

        net(host, "available 1", "available 0", "query AA:01", "disconnect AA:01", "disconnect-all");
        Check.lines(list("btSetSessionAvailable(true)", "btSetSessionAvailable(false)",
                        "btSelectServer(\"AA:01\")", "btDisconnect()", "btDisconnect()"),
                calls(host), "session calls; a disconnect is always the whole link");
        Check.equal("AA:01", host.bluetooth.selectedServer, "the host to connect to");

        Check.lines(list("accept=1", "timeout=0"),
                net(host, "accept AA:02", "deny AA:02", "cancel-connect AA:01", "timeout"),
                "what the host does itself");
        Check.lines(list(), calls(host), "none of them reaches the host");

        net(host, "destroy", "quit");
        Check.lines(list("btDisconnect()", "btDisconnect()"), calls(host), "ending the session");

        Check.lines(list("deleted current=none"), net(host, "delete"), "the instance goes");
        Check.lines(list("btDisconnect()"), calls(host), "and closes the session as it goes");
        Check.lines(list("instance before=none made=current again=same"), net(host, "instance"),
                "a new one on the next request");
        net(host, "delete");
        host.StopEngine();
    }
}
