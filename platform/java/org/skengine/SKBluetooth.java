package org.skengine;

import java.util.ArrayDeque;
import java.util.ArrayList;
import java.util.Deque;
import java.util.HashMap;
import java.util.LinkedList;
import java.util.List;
import java.util.Map;

/**
 * The desktop stand-in for the host's Bluetooth link. Nothing goes over the
 * air: tests fill the queues the engine pops from and script the answers of
 * the link, and every packet the engine sends is kept in {@link #sent}.
 */
public final class SKBluetooth {
    /** One item of a host queue, read by the engine field by field. */
    public static final class QueueData {
        public String address;
        public int state;
        public byte[] data;
        public String errMsg;
        public int errCD;

        public QueueData() {}

        public static QueueData packet(String address, byte[] data) {
            QueueData item = new QueueData();
            item.address = address;
            item.data = data;
            return item;
        }

        public static QueueData peerState(String address, int state) {
            QueueData item = new QueueData();
            item.address = address;
            item.state = state;
            return item;
        }

        public static QueueData peer(String address) {
            QueueData item = new QueueData();
            item.address = address;
            return item;
        }

        public static QueueData matchError(String message) {
            QueueData item = new QueueData();
            item.errMsg = message;
            return item;
        }

        public static QueueData userCancel(int code) {
            QueueData item = new QueueData();
            item.errCD = code;
            return item;
        }
    }

    /** Received packets; they stay queued until the engine removes them. */
    public final List<QueueData> receivedPackets = new ArrayList<>();
    public final Deque<QueueData> peerStates = new ArrayDeque<>();
    public final Deque<QueueData> requestMembers = new ArrayDeque<>();
    public final Deque<QueueData> connectErrors = new ArrayDeque<>();
    public final Deque<QueueData> matchErrors = new ArrayDeque<>();
    public final Deque<QueueData> userCancels = new ArrayDeque<>();

    /**
     * The answers to the next sends, in order: none (null) means the send went
     * through, a text is the failure message. Once empty, every send goes through.
     */
    public final LinkedList<String> sendResults = new LinkedList<>();
    /** Every packet the engine sent, in order. */
    public final List<byte[]> sent = new ArrayList<>();

    public boolean setupResult = true;
    public String myAddress = "00:11:22:33:44:55";
    public String myName = "Desktop";
    public final Map<String, String> deviceNames = new HashMap<>();
    public final List<String> deviceAddresses = new ArrayList<>();
    public int mode = 0;
    public boolean sessionAvailable = false;
    public String selectedServer = null;
    public boolean popWalkOpen = false;

    String send(byte[] packet) {
        sent.add(packet.clone());
        return sendResults.isEmpty() ? null : sendResults.removeFirst();
    }

    QueueData packetAt(int index) {
        return index >= 0 && index < receivedPackets.size() ? receivedPackets.get(index) : null;
    }

    void removePacket(int index) {
        if (index >= 0 && index < receivedPackets.size()) receivedPackets.remove(index);
    }

    static QueueData pop(Deque<QueueData> queue) {
        return queue.isEmpty() ? null : queue.removeFirst();
    }
}
