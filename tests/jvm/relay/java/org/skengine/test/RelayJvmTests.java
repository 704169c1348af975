package org.skengine.test;

import java.io.File;
import java.lang.reflect.Constructor;
import java.lang.reflect.Method;
import java.net.URL;
import java.net.URLClassLoader;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.StandardCopyOption;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;

/**
 * Two co-op devices in one JVM, from the match entry to the first shared
 * screen, over a relay that stands in for the air between them. Each device
 * is a desktop host of its own with its own copy of the results test build
 * (a library can belong to one class loader only, so each device's loader
 * loads a copy of the file at a path of its own: two sets of statics), on
 * the sample content's pack and the veteran preset, with the real ad-hoc
 * transport. The relay moves every frame one device sends into the other's
 * queue under the sender's address, answers the device-name question with
 * what the other advertised, shows a joiner the host whose session is open,
 * turns a joiner's choice of host into the host's connection request and
 * both sides' connected reports, and a closed session into the other's
 * gone report. Every loop's link calls of both hosts are checked against
 * the frames worked out by hand.
 * {@code RelayJvmTests GROUP PATH/libSKEngineResultsJvmTest.so}, one fresh
 * JVM a group.
 */
public final class RelayJvmTests {
  private static final Map<String, GroupRunner.Group> GROUPS = new LinkedHashMap<>();

  static {
    GROUPS.put("relay-equipment", () -> match(false));
    GROUPS.put("relay-retry", () -> match(true));
    GROUPS.put("relay-cancel", RelayJvmTests::cancel);
  }

  /** The devices load the library, each a copy of its own. */
  public static void main(String[] args) {
    if (args.length == 2)
      library = Paths.get(args[1]);
    GroupRunner.mainLoadingNothing("RelayJvmTests", GROUPS, args);
  }

  static Path library;

  static final String HOST = "0A:0A:0A:0A:0A:01";
  static final String JOINER = "0B:0B:0B:0B:0B:02";

  // The host's peer states as its link reports them (the engine reads them
  // one up: 1 seen, 4 connected, 5 gone).
  static final int SEEN = 0;
  static final int CONNECTED = 3;
  static final int GONE = 4;

  // ---- One device, reached through its own class loader ----

  static final class Device {
    final String name;
    final String address;
    final Object device;
    final List<String> log = new ArrayList<>();
    final Map<Integer, int[]> taps = new HashMap<>();
    int loops = 0;
    int mode = -1; // 0 host, 1 joiner, -1 no session
    boolean available = false;
    boolean knowsOther = false;

    Device(String name, String address, Path copy, String resources) throws Exception {
      this.name = name;
      this.address = address;
      List<URL> urls = new ArrayList<>();
      for (String entry : System.getProperty("java.class.path").split(File.pathSeparator)) {
        urls.add(new File(entry).toURI().toURL());
      }
      // Not the application's loader: each device defines the host's and
      // the tests' classes again.
      ClassLoader loader =
          new URLClassLoader(urls.toArray(new URL[0]), ClassLoader.getPlatformClassLoader());
      Class<?> type = loader.loadClass("org.skengine.test.RelayDevice");
      Check.isTrue(type != RelayDevice.class, name + " has classes of its own");
      Constructor<?> make =
          type.getConstructor(String.class, String.class, String.class, int.class, int.class);
      device = make.newInstance(copy.toString(), resources, address, 480, 320);
    }

    Object call(String method, Object... args) {
      try {
        for (Method m : device.getClass().getMethods()) {
          if (m.getName().equals(method) && m.getParameterCount() == args.length) {
            return m.invoke(device, args);
          }
        }
      } catch (ReflectiveOperationException e) {
        throw new IllegalStateException(name + "." + method, e);
      }
      throw new IllegalStateException("no method " + method);
    }

    String act(String action) { return (String) call("act", action); }

    void set(String what) { Check.equal("set", act("set " + what), name + ": " + what); }

    String screen() { return act("screen"); }

    /** A tap at a place of the screen: down before loop n, up before the next. */
    void tapAt(int loop, int x, int y) { taps.put(loop, new int[] {x, y}); }

    @SuppressWarnings("unchecked")
    List<Object[]> frame() {
      int[] up = taps.get(loops);
      if (up != null)
        call("touch", "ended", up[0], up[1]);
      loops++;
      int[] down = taps.get(loops);
      if (down != null)
        call("touch", "began", down[0], down[1]);
      return (List<Object[]>) call("frame");
    }
  }

  // ---- The relay ----

  /** One frame of a device, its link calls logged by loop and carried to the other. */
  static void frame(Device from, Device to) {
    for (Object[] call : from.frame()) {
      from.log.add("L" + from.loops + " " + call[0]);
      switch ((String) call[1]) {
        case "btSetup":
          from.mode = (Integer) call[3];
          to.call("deviceName", from.address, (String) call[2]);
          break;
        case "btSetSessionAvailable":
          from.available = (Boolean) call[2];
          show(from, to);
          show(to, from);
          break;
        case "btSelectServer":
          Check.equal(to.address, call[2], from.name + " chose the other device");
          to.call("request", from.address);
          to.call("peerState", from.address, CONNECTED);
          from.call("peerState", to.address, CONNECTED);
          to.knowsOther = true;
          from.knowsOther = true;
          break;
        case "btSend":
          to.call("packet", from.address, (byte[]) call[2]);
          break;
        case "btDisconnect":
          from.mode = -1;
          from.available = false;
          from.knowsOther = false;
          if (to.knowsOther)
            to.call("peerState", from.address, GONE);
          to.knowsOther = false;
          break;
        default:
          break;
      }
    }
  }

  /** A searching joiner finds a host whose session is open and available. */
  static void show(Device joiner, Device host) {
    if (joiner.mode == 1 && joiner.available && host.mode == 0 && host.available
        && !joiner.knowsOther) {
      joiner.call("peerState", host.address, SEEN);
      joiner.knowsOther = true;
    }
  }

  /** One frame of each device: the host first, then the joiner. */
  static void tick(Device host, Device joiner) {
    frame(host, joiner);
    frame(joiner, host);
  }

  // ---- The frames, worked out by hand ----

  static String s32(int value) {
    return String.format("%02x %02x %02x %02x ", (value >> 24) & 0xff, (value >> 16) & 0xff,
        (value >> 8) & 0xff, value & 0xff);
  }

  /** A text as the stream writes it: its length in two bytes, then its bytes. */
  static String text(String value) {
    StringBuilder out =
        new StringBuilder(String.format("%02x %02x ", value.length() >> 8, value.length() & 0xff));
    for (char c : value.toCharArray()) out.append(String.format("%02x ", (int) c));
    return out.toString();
  }

  /** The frame the host receives: the channel little-endian, then the payload. */
  static String send(int channel, String payload) {
    String bytes = String.format("%02x 00 00 00 ", channel) + payload;
    return "btSend([" + bytes.trim() + "])";
  }

  /** The twelve guild-card values of the veteran preset's hunter, read from its save. */
  static String card;

  static void readCard(int rank) throws Exception {
    Map<String, Object> save = SaveFile.read(
        Paths.get(Settings.setting("SK_SAVE_FOLDER")).resolve("playerData.bbf"));
    int weapon = (Integer) save.get("PDM_EQ_WEAPON");
    int armor = (Integer) save.get("PDM_EQ_ARMOR");
    Check.equal(27, weapon, "the veteran's weapon");
    card = s32(weapon) + s32(armor) + s32(rank) + s32((Integer) save.get("PDM_EQ_ORDER"))
        + s32(SaveFile.element(save, "PDM_HAVE_WEAPON", weapon))
        + s32(SaveFile.element(save, "PDM_HAVE_ARMOR", armor))
        + s32((Integer) save.get("PDM_PLAYTIME")) + s32((Integer) save.get("PDM_LASTUPDATA_YEAR"))
        + s32((Integer) save.get("PDM_LASTUPDATA_MONTH"))
        + s32((Integer) save.get("PDM_LASTUPDATA_DAY"))
        + s32((Integer) save.get("PDM_LASTUPDATA_HOUR"))
        + s32((Integer) save.get("PDM_LASTUPDATA_MIN"));
    armorId = armor;
  }

  static int armorId;

  /** A ready state: the sender's name and guild card, then the state. */
  static String ready(String name, int state) { return send(0, text(name) + card + s32(state)); }

  // ---- The roads ----

  static Device[] devices() throws Exception {
    String content = Settings.setting("SK_CONTENT_DIR");
    Path copies = Files.createTempDirectory("sk-relay");
    copies.toFile().deleteOnExit();
    Device[] two = new Device[2];
    String[] names = {"host", "joiner"};
    String[] addresses = {HOST, JOINER};
    for (int i = 0; i < 2; i++) {
      Path copy = copies.resolve(names[i] + "-" + library.getFileName());
      Files.copy(library, copy, StandardCopyOption.REPLACE_EXISTING);
      copy.toFile().deleteOnExit();
      two[i] = new Device(names[i], addresses[i], copy, content + "/pack/");
    }
    for (Device device : two) {
      // As the main menu's co-op choice leaves them, after a hunter who has
      // cleared a quest of every level: the quest list has all its rows and
      // shows quest 0, the last hunted, selected.
      device.set("adhoc 1");
      device.set("mode 3");
      device.set("monster 0");
      for (int level = 0; level < 6; level++) device.set("levelclear " + level + " 1");
      Check.equal("pending", device.act("open entry"), device.name + " opens the entry");
    }
    Check.equal("named", two[1].act("name Bo"), "the joiner's hunter");
    return two;
  }

  static void stop(Device... devices) {
    for (Device device : devices) Check.equal(0, device.call("stop"), device.name + " stops");
  }

  // The loops both roads share, as the Parts time them. Loop 1: the first
  // screen opens the entry, which runs from loop 2; its five-frame start
  // animation ends in loop 7, which takes taps.
  static final int ENTRY_READY = 7;
  // Host (selected at first): one tap decides it; the quest list is named in
  // the sixth frame counting the tap and runs from the next.
  static final int HOST_TAP = ENTRY_READY;
  static final int QUEST_LIST_FIRST = HOST_TAP + 6;
  // Quest 0, selected, decided by one tap at the list's twelfth frame: its
  // session opens in the sixth frame counting the tap, which names the
  // searching screen.
  static final int QUEST_TAP = QUEST_LIST_FIRST + 11;
  static final int HOST_SESSION = QUEST_TAP + 5;
  // The joiner's Join: a tap selects it, the next decides it, and the
  // session opens in the sixth frame counting the deciding tap.
  static final int JOIN_TAP = HOST_SESSION + 1;
  static final int JOIN_SESSION = JOIN_TAP + 1 + 5;
  // The joiner's searching screen runs first in the next loop and sees the
  // host at once: the host list is named and runs from the loop after.
  static final int HOST_LIST_FIRST = JOIN_SESSION + 2;
  // Confirm, selected at first: a tap once the list's start animation is
  // over decides it, and the connection is asked for in the sixth frame
  // counting the tap.
  static final int CONFIRM_TAP = HOST_LIST_FIRST + 6;
  static final int SELECT_SERVER = CONFIRM_TAP + 5;

  static void match(boolean retry) throws Exception {
    readCard(7); // a quest of each of the six levels cleared: the highest rank
    Device[] two = devices();
    Device host = two[0], joiner = two[1];
    final String hostName = "37002@Aki"; // versions 3 and 7, quest 0, two hunters
    final String joinerName = "00@Bo";

    host.tapAt(HOST_TAP, 148, 288);
    host.tapAt(QUEST_TAP, 208, 128);
    joiner.tapAt(JOIN_TAP, 332, 288);
    joiner.tapAt(JOIN_TAP + 1, 332, 288);
    joiner.tapAt(CONFIRM_TAP, 240, 288);

    // The host's searching screen runs first in the loop after its session
    // opened. The host's replay mark, which the entry cleared, is set as the
    // results of a co-op hunt leave it.
    int lastLoop = SELECT_SERVER + 10;
    for (int loop = 1; loop <= lastLoop; loop++) {
      tick(host, joiner);
      if (loop == 1)
        Check.equal("37", host.screen(), "the entry next");
      if (loop == HOST_SESSION + 1)
        Check.equal("38", host.screen(), "the host searches");
      if (loop == HOST_SESSION + 1 && retry)
        host.set("retry 1");
      if (loop == HOST_LIST_FIRST)
        Check.equal("45", joiner.screen(), "the joiner's host list");
      if (loop == SELECT_SERVER + 1)
        Check.equal("41", joiner.screen(), "the joiner connects");
    }
    final int S = SELECT_SERVER;
    // S + 1: the host's searching screen takes the request and the connected
    // joiner, which make two hunters: it closes the session to others and
    // names the connecting step. S + 2: the host's connecting step sends the
    // list (quest 0 of field 0, level 0, two players: itself first, code "0",
    // then the joiner as it advertised itself, no equipment known yet); the
    // joiner, connected since S + 1, takes it in the same loop. S + 3: both
    // synchronise; the host sends the stage at once and every sixth frame,
    // and the joiner, knowing the stage from its first frame, says it is not
    // ready yet at its first send step after that (S + 9). S + 10: the host
    // answers with 1, finds nobody ready and unanswered, says 0 to all and
    // moves on; the joiner takes both and does the same.
    String stage = send(1, s32(0) + s32(0) + s32(0) + s32(retry ? 1 : 0));
    List<String> hostExpected = HostLines.list(
        "L" + HOST_SESSION + " btSetup(\"" + hostName + "\", 0)",
        "L" + HOST_SESSION + " btSetSessionAvailable(true)",
        "L" + (S + 1) + " btSetSessionAvailable(false)",
        "L" + (S + 2) + " "
            + send(2,
                s32(0) + s32(0) + s32(0) + s32(2) + text(HOST) + text("0") + text("Aki") + s32(27)
                    + s32(armorId) + text(JOINER) + text("00") + text("Bo") + s32(0) + s32(0)),
        "L" + (S + 3) + " " + stage, "L" + (S + 9) + " " + stage,
        "L" + (S + 10) + " " + ready("Aki", 1), "L" + (S + 10) + " " + ready("Aki", 0));
    List<String> joinerExpected =
        HostLines.list("L" + JOIN_SESSION + " btSetup(\"" + joinerName + "\", 1)",
            "L" + JOIN_SESSION + " btSetSessionAvailable(true)",
            "L" + S + " btSelectServer(\"" + HOST + "\")",
            "L" + (S + 2) + " btSetSessionAvailable(false)", "L" + (S + 9) + " " + ready("Bo", 0),
            "L" + (S + 10) + " " + ready("Bo", 1), "L" + (S + 10) + " " + ready("Bo", 0));
    List<String> hostSeen = new ArrayList<>(host.log);
    List<String> joinerSeen = new ArrayList<>(joiner.log);
    // After S + 10 a replayed quest's exchange goes on every sixth frame.
    hostSeen.removeIf(line -> Integer.parseInt(line.substring(1, line.indexOf(' '))) > S + 10);
    joinerSeen.removeIf(line -> Integer.parseInt(line.substring(1, line.indexOf(' '))) > S + 10);
    Check.lines(hostExpected, hostSeen, "the host's link, loop by loop");
    Check.lines(joinerExpected, joinerSeen, "the joiner's link, loop by loop");
    if (retry) {
      // A replayed quest goes back to the lobby, its exchange done.
      Check.equal("24", host.screen(), "the host's lobby after the exchange of a replay");
      Check.equal("24", joiner.screen(), "the joiner's lobby after the exchange of a replay");
    } else {
      Check.equal("21", host.screen(), "the host prepares");
      Check.equal("21", joiner.screen(), "the joiner prepares");
    }
    stop(host, joiner);
  }

  static void cancel() throws Exception {
    Device[] two = devices();
    Device host = two[0], joiner = two[1];
    host.tapAt(HOST_TAP, 148, 288);
    host.tapAt(QUEST_TAP, 208, 128);
    joiner.tapAt(JOIN_TAP, 332, 288);
    joiner.tapAt(JOIN_TAP + 1, 332, 288);
    // The host's Cancel on its searching dialog while the joiner looks at
    // its page: the session closes in the fifth frame counting the tap and
    // the entry is named; the joiner hears the host gone in that loop, and
    // its emptied list names the searching screen.
    final int hostCancel = HOST_LIST_FIRST + 8;
    host.tapAt(hostCancel, 240, 204);
    final int hostClosed = hostCancel + 4;
    // The joiner's own Cancel once its searching dialog is open.
    final int joinerCancel = hostClosed + 1 + 6;
    joiner.tapAt(joinerCancel, 240, 204);
    final int joinerClosed = joinerCancel + 4;
    for (int loop = 1; loop <= joinerClosed + 1; loop++) {
      tick(host, joiner);
      if (loop == hostClosed + 1) {
        Check.equal("37", host.screen(), "the host back at the entry");
        Check.equal("38", joiner.screen(), "the joiner searching again");
      }
    }
    Check.lines(HostLines.list("L" + HOST_SESSION + " btSetup(\"37002@Aki\", 0)",
                    "L" + HOST_SESSION + " btSetSessionAvailable(true)",
                    "L" + hostClosed + " btDisconnect()"),
        host.log, "the host's link");
    Check.lines(HostLines.list("L" + JOIN_SESSION + " btSetup(\"00@Bo\", 1)",
                    "L" + JOIN_SESSION + " btSetSessionAvailable(true)",
                    "L" + joinerClosed + " btDisconnect()"),
        joiner.log, "the joiner's link");
    Check.equal("37", joiner.screen(), "the joiner back at the entry");
    stop(host, joiner);
  }
}
