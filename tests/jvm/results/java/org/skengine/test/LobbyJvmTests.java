package org.skengine.test;

import java.io.File;
import java.io.IOException;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import org.skengine.Coverage;
import org.skengine.Inspector;
import org.skengine.SKBluetooth.QueueData;
import org.skengine.SKEngineActivity;

/**
 * The co-op lobby in a real JVM on the sample content's pack and the veteran
 * save preset, through the results test build, on the real ad-hoc transport
 * over the desktop host's Bluetooth calls, with two peers scripted in the
 * host's receive queue: the ready exchange (1 on the first frame, 2 after
 * Depart, the acknowledgements), a guild card, the departure and, 34 frames
 * into it, the co-op hunt with the three hunters' records and the co-op
 * pouch; Quit and YES (ready state 3 to the others, the link closed, the
 * match entry); every other player cancelled and the link's match failure
 * (the match's error screen). The rows, the card and the departure are
 * written as PNGs with the host's texts; every draw must find its texture
 * in the pack. {@code LobbyJvmTests GROUP PATH/libSKEngineResultsJvmTest.so}.
 */
public final class LobbyJvmTests {
  private static final Map<String, GroupRunner.Group> GROUPS = new LinkedHashMap<>();

  static {
    GROUPS.put("lobby-peers", () -> peers(480, 320));
    GROUPS.put("lobby-peers-large", () -> peers(960, 640));
  }

  public static void main(String[] args) { GroupRunner.main("LobbyJvmTests", GROUPS, args); }

  // The two sheets the quest preparation's texture slots read and nothing
  // draws from, which the sample content does not make.
  static final List<String> KNOWN_FAULTS =
      HostLines.list("missing skarnh/Texture/UI-05.mct", "missing skarnh/Texture/enemy-icon.mct");

  static final String JO = "AA:AA:AA:AA:AA:01";
  static final String KA = "BB:BB:BB:BB:BB:02";

  static SKEngineActivity host;
  static String pictures;
  static int type;
  static int scale;
  static List<String> empty = new ArrayList<>();

  static void peers(int width, int height) throws Exception {
    pictures = Pack.folder("SK_RESULTS_FRAMES_DIR");
    type = Pack.displayType(width, height);
    scale = type == 1 ? 2 : 1;
    host = Pack.host();
    Coverage.start(host.resourcePath, System.getenv("SK_COVERAGE_CELLS"));
    Check.equal(0, host.StartEngine(width, height, false, width, height), "the library starts");
    set("adhoc 1");

    quit();
    everyoneCancels();
    matchFails();
    departure();

    Check.lines(
        HostLines.list(), empty, "every draw of the lobby has its texture in the pack");
    Check.lines(KNOWN_FAULTS, Arrays.asList(Coverage.faults()),
        "every file the lobby reads is in the pack, every draw inside its cells");
    Check.equal(0, host.StopEngine(), "the library stops");
    System.out.println("pictures written to " + new File(pictures).getAbsolutePath());
  }

  // ---- The walks ----

  /** Quit asks; YES tells both peers this device cancels and leaves the match. */
  static void quit() throws IOException {
    phase = "quit";
    frames = 0;
    open();
    tap(48, 22); // Quit: the question opens over the lobby
    for (int k = 0; k < 5; k++) frame(false);
    disconnects.clear();
    host.bluetooth.sent.clear();
    tap(164, 204); // YES, selected already: decided
    for (int k = 0; k < 3; k++) frame(false);
    // The lobby's last draw, as the entry takes the textures over, is not
    // read (nor in the hand-overs below).
    frame(false, false);
    Check.lines(HostLines.list("0 Aki 3", "0 Aki 3"), sentReady(), "ready state 3 to both");
    Check.lines(HostLines.list("btDisconnect()"), disconnects, "the link closed");
    Check.equal("37", act("current"), "the match entry");
  }

  /** Both peers cancel: nobody is left to hunt with. */
  static void everyoneCancels() throws IOException {
    phase = "everyoneCancels";
    frames = 0;
    open();
    fromPeer(JO, "Jo", 3);
    frame(false);
    Check.equal("24", act("current"), "one peer left: the lobby stays");
    fromPeer(KA, "Ka", 3);
    frame(false, false);
    frame(false);
    Check.equal("43", act("current"), "every other player cancelled: the match's error");
  }

  /** The link reports the match failed. */
  static void matchFails() throws IOException {
    phase = "matchFails";
    frames = 0;
    open();
    host.bluetooth.matchErrors.add(QueueData.matchError("connection lost"));
    frame(false, false);
    frame(false);
    Check.equal("43", act("current"), "the match failed: the match's error");
  }

  /** The ready exchange, a card, the departure and the co-op hunt. */
  static void departure() throws IOException {
    phase = "departure";
    frames = 0;
    open();
    // Both peers say "here" (1) with their cards; nothing is answered.
    fromPeer(JO, "Jo", 1);
    fromPeer(KA, "Ka", 1);
    frame(false);
    Check.lines(HostLines.list(), sentReady(), "acknowledgements are not answered");
    frame(true);
    picture("rows");
    Check.isTrue(shows("Aki") && shows("Jo") && !shows("Ka"), "two rows: Aki and Jo");

    // Depart: ready state 2 to both at once; their acknowledgements make the
    // own record ready, and Jo's ready shows "OK" on its row.
    tap(332, 288);
    Check.lines(HostLines.list("0 Aki 2", "0 Aki 2"), sentReady(), "ready at once");
    fromPeer(JO, "Jo", 1);
    fromPeer(KA, "Ka", 1);
    frame(false);
    fromPeer(JO, "Jo", 2);
    frame(false);
    Check.lines(HostLines.list("0 Aki 1"), sentReady(), "Jo's ready acknowledged");
    frame(true);
    picture("ready");
    Check.equal(2, okCount(), "\"OK\" in yellow on both rows");

    // Jo's guild card, closed by a touch anywhere.
    tap(240, 148);
    frame(true);
    picture("card");
    Check.isTrue(shows("Name：Jo") && shows("Hunter Rank：5") && shows("1:02:05")
            && shows("12/31/2013 9:07"),
        "Jo's card");
    tap(400, 40);
    frame(false);
    Check.isTrue(!shows("Name：Jo"), "the card closed");

    // Ka's ready: everyone has answered, the departure shows.
    fromPeer(KA, "Ka", 2);
    frame(false);
    for (int k = 0; k < 5; k++) frame(false);
    frame(true);
    picture("departure");
    // The departure's frame was the first of the end state; the hunt is
    // named on its 34th after it.
    for (int k = 0; k < 34 - 7; k++) frame(false);
    Check.equal("24", act("current"), "33 frames into the end state: the lobby");
    // The hunt takes the 3D library's textures over as it is made: the
    // lobby's last draw in that frame is not read.
    frame(false, false);
    Check.equal("1", act("current"), "the co-op hunt");
    String[] equipped = act("equipped").split(" ");
    Check.lines(HostLines.list("player=0", "0 Aki " + equipped[0] + " " + equipped[1],
                    "1 Jo 54 5", "2 Ka 81 7",
                    // Quest 0's co-op supplies: three of item 1, one of item 9.
                    "pouch=0,3,0,0,0,0,0,0,0,1,0,0"),
        lines(act("battle")), "the hunters' records and the pouch");
  }

  // ---- Helpers ----

  /** A fresh roster (this device, Jo, Ka) and the lobby of quest 0, settled. */
  static void open() throws IOException {
    Check.equal("roster 3", act("roster " + JO + " Jo " + KA + " Ka"), "the roster");
    host.bluetooth.receivedPackets.clear();
    host.bluetooth.matchErrors.clear();
    Check.equal("pending", act("open lobby 0"), "the lobby");
    host.bluetooth.sent.clear();
    // The screen before draws once more and goes with its textures: that
    // draw is not read. Then the lobby's first frame says "here".
    frame(false, false);
    frame(false);
    frame(false);
    Check.lines(HostLines.list("0 Aki 1", "0 Aki 1"), sentReady(), "ready state 1 to both");
    for (int k = 0; k < 5; k++) frame(false);
  }

  /** A ready message from a peer: its name, its card, the state. */
  static void fromPeer(String address, String name, int state) {
    int weapon = address.equals(JO) ? 54 : 81;
    int armor = address.equals(JO) ? 5 : 7;
    int[] card = {weapon, armor, 5, 12, 3, 2, 3725, 2013, 12, 31, 9, 7, state};
    byte[] frame = new byte[4 + 2 + name.length() + 4 * card.length];
    int at = 4; // channel 0, little-endian
    frame[at++] = 0;
    frame[at++] = (byte) name.length();
    for (char c : name.toCharArray()) frame[at++] = (byte) c;
    for (int v : card) {
      frame[at++] = (byte) (v >> 24);
      frame[at++] = (byte) (v >> 16);
      frame[at++] = (byte) (v >> 8);
      frame[at++] = (byte) v;
    }
    host.bluetooth.receivedPackets.add(QueueData.packet(address, frame));
  }

  /**
   * The ready messages handed to the link since the last look, each as its
   * channel, the sender's name and the state.
   */
  static List<String> sentReady() {
    List<String> out = new ArrayList<>();
    for (byte[] frame : host.bluetooth.sent) {
      int channel = (frame[0] & 0xff) | (frame[1] & 0xff) << 8;
      if (channel != 0)
        continue;
      int length = (frame[4] & 0xff) << 8 | (frame[5] & 0xff);
      String name = new String(frame, 6, length, java.nio.charset.StandardCharsets.UTF_8);
      int state = frame[frame.length - 1];
      out.add(channel + " " + name + " " + state);
    }
    host.bluetooth.sent.clear();
    return out;
  }

  static List<String> lines(String text) {
    List<String> out = new ArrayList<>();
    for (String line : text.split("\n")) {
      if (!line.isEmpty())
        out.add(line);
    }
    return out;
  }

  static String act(String action) { return ResultsProbe.action(action); }

  static void set(String what) { Check.equal("set", act("set " + what), what); }

  /** Whether the last drawn frame's texts hold the text. */
  static boolean shows(String text) {
    for (String line : lastTexts) {
      if (line.startsWith("setString2DView(\"" + text + "\""))
        return true;
    }
    return false;
  }

  static int okCount() {
    int n = 0;
    for (String line : lastTexts) {
      if (line.startsWith("setString2DView(\"OK\"") && line.contains(", 255, 255, 0, "))
        n++;
    }
    return n;
  }

  static List<String> lastTexts = new ArrayList<>();
  static List<String> disconnects = new ArrayList<>();
  static String phase = "";
  static int frames = 0;

  static void tap(int x, int y) {
    host.AndroidTouchesBegan(x * scale, y * scale, 0);
    frame(false);
    host.AndroidTouchesEnded(x * scale, y * scale, 0);
  }

  static void picture(String name) throws IOException {
    String path = pictures + "/lobby-" + name + "-type" + type + ".png";
    Pictures.keep(host, path, type);
  }

  static void frame(boolean raster) { frame(raster, true); }

  static void frame(boolean raster, boolean read) {
    Inspector.resetRecord();
    Inspector.setRaster(raster);
    host.record.clear();
    frames++;
    host.RunningEngineLoop();
    host.RunningEngineDraw();
    lastTexts = host.record.lines("setString2DView");
    disconnects.addAll(host.record.lines("btDisconnect"));
    if (!read)
      return;
    for (String line : Inspector.rectDraws()) {
      if (line.startsWith("empty"))
        empty.add(phase + ", frame " + frames + ": " + line);
    }
  }
}
