package org.skengine.test;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import org.skengine.HostRecord;
import org.skengine.SKBluetooth.QueueData;
import org.skengine.SKEngineActivity;

/**
 * One device of the relay tests: a desktop host with its own copy of the
 * engine library. The relay loads this class once per device, each time
 * through a class loader of its own, so that each device has its own host
 * classes, its own native methods and so its own library statics; it then
 * reaches the device only with the JDK's own types.
 */
public final class RelayDevice {
  /** The host calls the relay carries to the other device, and the tests check. */
  static final List<String> LINK_CALLS =
      Arrays.asList("btSetup", "btSetSessionAvailable", "btSelectServer", "btSend", "btDisconnect");

  private final SKEngineActivity host = new SKEngineActivity();

  /** Loads LIBRARY (a copy of its own) and starts the engine on the pack. */
  public RelayDevice(String library, String resources, String address, int width, int height) {
    SKEngineActivity.loadEngine(library);
    host.resourcePath = resources;
    host.versionName = "1.03.07";
    host.bluetooth.myAddress = address;
    int started = host.StartEngine(width, height, false, width, height);
    if (started != 0)
      throw new IllegalStateException("the engine did not start: " + started);
  }

  public String act(String action) { return ResultsProbe.action(action); }

  /**
   * One loop and one draw. Returns the link calls of the frame, each as its
   * line and, for the relay, its name and arguments; every other call the
   * host received is dropped.
   */
  public List<Object[]> frame() {
    host.RunningEngineLoop();
    host.RunningEngineDraw();
    List<Object[]> calls = new ArrayList<>();
    for (HostRecord.Call call : host.record.calls()) {
      if (!LINK_CALLS.contains(call.name))
        continue;
      Object[] entry = new Object[call.args.length + 2];
      entry[0] = call.toString();
      entry[1] = call.name;
      System.arraycopy(call.args, 0, entry, 2, call.args.length);
      calls.add(entry);
    }
    host.record.clear();
    return calls;
  }

  public void touch(String kind, int x, int y) {
    if (kind.equals("began"))
      host.AndroidTouchesBegan(x, y, 0);
    if (kind.equals("moved"))
      host.AndroidTouchesMoved(x, y, 0);
    if (kind.equals("ended"))
      host.AndroidTouchesEnded(x, y, 0);
  }

  // ---- What the link hands this device ----

  public void packet(String from, byte[] frame) {
    host.bluetooth.receivedPackets.add(QueueData.packet(from, frame.clone()));
  }

  public void peerState(String address, int state) {
    host.bluetooth.peerStates.add(QueueData.peerState(address, state));
  }

  public void request(String address) {
    host.bluetooth.requestMembers.add(QueueData.peer(address));
  }

  public void deviceName(String address, String name) {
    host.bluetooth.deviceNames.put(address, name);
  }

  public int queuedPackets() { return host.bluetooth.receivedPackets.size(); }

  public int stop() { return host.StopEngine(); }
}
