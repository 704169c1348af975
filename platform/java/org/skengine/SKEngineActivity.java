package org.skengine;

import java.util.ArrayList;
import java.util.List;

/**
 * The desktop stand-in for the game's Android host activity. It declares the
 * engine's native entry points and answers every call the engine makes into
 * its host, with the same names and JNI signatures as on the device.
 *
 * <p>Every call received is recorded in {@link #record} (name and arguments),
 * and the answers are fields that a test or the desktop runner sets before or
 * between frames: the language, the version name, the resource folder, the
 * clock, the editor, the social network and, in {@link #bluetooth}, the link.
 * The engine must be driven from one thread, the one that called
 * {@link #StartEngine}.
 */
public class SKEngineActivity {
    /** Loads the engine library from a path (the desktop has no APK to find it in). */
    public static void loadEngine(String libraryPath) {
        System.load(new java.io.File(libraryPath).getAbsolutePath());
    }

    // ---- The engine's entry points ----

    public native int StartEngine(int width, int height, boolean flag, int maxWidth, int maxHeight);
    public native int RunningEngineLoop();
    public native int RunningEngineDraw();
    public native int PauseEngine();
    public native int RestartEngine();
    public native int StopEngine();
    public native void AndroidTouchesBegan(int x, int y, int id);
    public native void AndroidTouchesMoved(int x, int y, int id);
    public native void AndroidTouchesEnded(int x, int y, int id);
    public native int GetLanguage();
    public native int CheckStereoUseHandler(int value);
    public native void SetStereoForHard(int mode);

    // ---- What the host has received, and how it answers ----

    public final HostRecord record = new HostRecord();
    public final SKBluetooth bluetooth = new SKBluetooth();

    public String terminalLanguage = "EN";
    public String versionName = "1.0.0";
    public int versionCode = 1;
    public String modelName = "Desktop";
    /** The folder resource names are appended to, with its trailing separator; may be null. */
    public String resourcePath = "./";
    /** The clock in milliseconds; when negative, the real wall clock is read. */
    public long clockMillis = -1;
    public int setBgmResult = 1;
    public int fps = 24;

    /** One text of the 2D overlay, as the engine placed it. */
    public static final class OverlayText {
        public final String text;
        public final int size, x, y, red, green, blue, alpha, horizontal, vertical;
        public final boolean flag;

        OverlayText(String text, int size, int x, int y, int red, int green, int blue, int alpha,
                boolean flag, int horizontal, int vertical) {
            this.text = text;
            this.size = size;
            this.x = x;
            this.y = y;
            this.red = red;
            this.green = green;
            this.blue = blue;
            this.alpha = alpha;
            this.flag = flag;
            this.horizontal = horizontal;
            this.vertical = vertical;
        }
    }

    /** The texts set since the last reset of the overlay. */
    public final List<OverlayText> pendingTexts = new ArrayList<>();
    /** The texts on show: those of the last update. */
    public final List<OverlayText> shownTexts = new ArrayList<>();

    public boolean editorVisible = false;
    public int editorLimit = 0;
    /** The editor's state: 2 once the player has finished typing, 1 or less while typing. */
    public int editorState = 0;
    /** The text being typed (changeStringOnEditor); starts as the editor's initial text. */
    public String editorText = "";
    /** The finished text (getStringOnEditor); null means the same as editorText. */
    public String editorFinalText = null;
    public int visibleEditorResult = 0;

    public int twitterLoginResult = 0;
    /** The password of the last sign-in, kept in memory only (the record masks it). */
    public String lastLoginPassword = null;
    /** 1 busy, 2 signed in, anything else not signed in. */
    public int twitterLoginState = 0;
    public int tweetResult = 0;
    /** 1 busy, 2 done, anything else failed. */
    public int tweetState = 0;
    public int followResult = 0;
    public int followState = 0;
    public int isFollowResult = 0;
    public int isFollowState = 0;

    // ---- Sound ----

    /** What a front end plays for the engine's sounds (the desktop window's tones). */
    public interface SoundCues {
      void effect(int index, float volume);
      void music(int index, float volume);
      void stopMusic();
      void masterVolume(float volume);
    }

    /** Told of every sound the engine starts; none (null) plays nothing. */
    public SoundCues soundCues = null;

    public void readSound(int index, String name, int option) {
        record.add("readSound", index, name, option);
    }

    public void unloadSound(int index, int option) {
        record.add("unloadSound", index, option);
    }

    public void setMasterVolume(float volume) {
        record.add("setMasterVolume", volume);
        if (soundCues != null)
          soundCues.masterVolume(volume);
    }

    public void StopBGM() {
        record.add("StopBGM");
        if (soundCues != null)
          soundCues.stopMusic();
    }

    public int SetBGM(int index, float volume, int flag, int push) {
        record.add("SetBGM", index, volume, flag, push);
        if (soundCues != null)
          soundCues.music(index, volume);
        return setBgmResult;
    }

    public void SetSE(int index, float volume, int value, int flag) {
        record.add("SetSE", index, volume, value, flag);
        if (soundCues != null)
          soundCues.effect(index, volume);
    }

    public void onSoundLoop() {
        record.add("onSoundLoop");
    }

    public void PauseSound() {
        record.add("PauseSound");
        if (soundCues != null)
          soundCues.stopMusic();
    }

    public void ResumeSound() {
        record.add("ResumeSound");
    }

    // ---- Clock, device and resources ----

    public long getCurrentTimeMillis() {
        record.add("getCurrentTimeMillis");
        return clockMillis >= 0 ? clockMillis : System.currentTimeMillis();
    }

    public String getVersionName() {
        record.add("getVersionName");
        return versionName;
    }

    public String getTerminalLanguage() {
        record.add("getTerminalLanguage");
        return terminalLanguage;
    }

    public String GetResourcePath() {
        record.add("GetResourcePath");
        return resourcePath;
    }

    public void memCheck(int step) {
        record.add("memCheck", step);
    }

    public void controlFPS(boolean on) {
        record.add("controlFPS", on);
    }

    /** Set once the engine has asked to leave (ExitActivity). */
    public volatile boolean exitRequested = false;

    public void ExitActivity(int code) {
        record.add("ExitActivity", code);
        exitRequested = true;
    }

    public int getFPS() {
        record.add("getFPS");
        return fps;
    }

    public void Vibration(int value) {
        record.add("Vibration", value);
    }

    public void changeStereoMode(int mode) {
        record.add("changeStereoMode", mode);
    }

    public String getModelName() {
        record.add("getModelName");
        return modelName;
    }

    public int getVersionCode() {
        record.add("getVersionCode");
        return versionCode;
    }

    public void controlOrientationFix(boolean on) {
        record.add("controlOrientationFix", on);
    }

    // ---- The 2D text overlay ----

    public void resetString2DView() {
        record.add("resetString2DView");
        pendingTexts.clear();
    }

    public void update2DView() {
        record.add("update2DView");
        shownTexts.clear();
        shownTexts.addAll(pendingTexts);
    }

    public void setString2DView(String text, int size, int x, int y, int red, int green, int blue,
            int alpha, boolean flag, int horizontal, int vertical) {
        record.add("setString2DView", text, size, x, y, red, green, blue, alpha, flag, horizontal,
                vertical);
        pendingTexts.add(new OverlayText(text, size, x, y, red, green, blue, alpha, flag,
                horizontal, vertical));
    }

    public int getStingWidth(String text, int size) {
        record.add("getStingWidth", text, size);
        return measuredWidth(text, size);
    }

    /**
     * The desktop's measure of a text: half the font size for each character
     * below U+1100 (Latin, Greek, Cyrillic and the like), the full size for the
     * wide scripts above. The overlay's painter holds every text it paints to
     * this width, as a device's view paints a text as wide as it measured it:
     * the engine decides by it whether a line fits or must scroll.
     */
    public static int measuredWidth(String text, int size) {
        if (text == null) return 0;
        int width = 0;
        for (int i = 0; i < text.length(); ) {
            int codePoint = text.codePointAt(i);
            width += codePoint < 0x1100 ? size / 2 : size;
            i += Character.charCount(codePoint);
        }
        return width;
    }

    /** The characters (not bytes) from begin up to end, both kept inside the text. */
    public String getSubString(String text, int begin, int end) {
        record.add("getSubString", text, begin, end);
        if (text == null) return null;
        int count = text.codePointCount(0, text.length());
        int from = Math.max(0, Math.min(begin, count));
        int to = Math.max(from, Math.min(end, count));
        return text.substring(text.offsetByCodePoints(0, from), text.offsetByCodePoints(0, to));
    }

    // ---- The text editor ----

    public int visibleEditor(boolean show, String text, int limit) {
        record.add("visibleEditor", show, text, limit);
        editorVisible = show;
        editorLimit = limit;
        if (show) editorText = text == null ? "" : text;
        return visibleEditorResult;
    }

    public int isStringOnEditor() {
        record.add("isStringOnEditor");
        return editorState;
    }

    public String getStringOnEditor() {
        record.add("getStringOnEditor");
        return editorFinalText != null ? editorFinalText : editorText;
    }

    public String changeStringOnEditor() {
        record.add("changeStringOnEditor");
        return editorText;
    }

    // ---- The social network ----

    public int twitterLogin(String account, String password) {
        // The password is never recorded in the clear.
        record.add("twitterLogin", account, password == null ? null : "***");
        lastLoginPassword = password;
        return twitterLoginResult;
    }

    public int isTwitterLogin() {
        record.add("isTwitterLogin");
        return twitterLoginState;
    }

    public int tweet(String text) {
        record.add("tweet", text);
        return tweetResult;
    }

    public int follow(String account) {
        record.add("follow", account);
        return followResult;
    }

    public int getTweetState() {
        record.add("getTweetState");
        return tweetState;
    }

    public int getFollowState() {
        record.add("getFollowState");
        return followState;
    }

    public int isFollow(String account) {
        record.add("isFollow", account);
        return isFollowResult;
    }

    public int getIsFollowState() {
        record.add("getIsFollowState");
        return isFollowState;
    }

    // ---- The Bluetooth link ----

    public boolean btSetup(String name, int mode) {
        record.add("btSetup", name, mode);
        bluetooth.mode = mode;
        return bluetooth.setupResult;
    }

    public void btDisconnect() {
        record.add("btDisconnect");
    }

    public void btSetSessionAvailable(boolean on) {
        record.add("btSetSessionAvailable", on);
        bluetooth.sessionAvailable = on;
    }

    public void btSelectServer(String address) {
        record.add("btSelectServer", address);
        bluetooth.selectedServer = address;
    }

    /** None when the packet went out, else the failure message. */
    public String btSend(byte[] packet) {
        record.add("btSend", packet);
        return bluetooth.send(packet);
    }

    public String btGetDeviceName(String address) {
        record.add("btGetDeviceName", address);
        return bluetooth.deviceNames.get(address);
    }

    public String btGetMyAddress() {
        record.add("btGetMyAddress");
        return bluetooth.myAddress;
    }

    public String btGetMyName() {
        record.add("btGetMyName");
        return bluetooth.myName;
    }

    public int btGetPacketCount() {
        record.add("btGetPacketCount");
        return bluetooth.receivedPackets.size();
    }

    public void btStartPopPacket() {
        record.add("btStartPopPacket");
        bluetooth.popWalkOpen = true;
    }

    public SKBluetooth.QueueData btPopPacket(int index) {
        record.add("btPopPacket", index);
        return bluetooth.packetAt(index);
    }

    public void btRemovePacket(int index) {
        record.add("btRemovePacket", index);
        bluetooth.removePacket(index);
    }

    public void btEndPopPacket() {
        record.add("btEndPopPacket");
        bluetooth.popWalkOpen = false;
    }

    public void btClearReceivePackeQueue() {
        record.add("btClearReceivePackeQueue");
        bluetooth.receivedPackets.clear();
    }

    public SKBluetooth.QueueData btPopState() {
        record.add("btPopState");
        return SKBluetooth.pop(bluetooth.peerStates);
    }

    public SKBluetooth.QueueData btPopRequestMember() {
        record.add("btPopRequestMember");
        return SKBluetooth.pop(bluetooth.requestMembers);
    }

    public SKBluetooth.QueueData btPopConnectError() {
        record.add("btPopConnectError");
        return SKBluetooth.pop(bluetooth.connectErrors);
    }

    public SKBluetooth.QueueData btPopMatchError() {
        record.add("btPopMatchError");
        return SKBluetooth.pop(bluetooth.matchErrors);
    }

    public SKBluetooth.QueueData btPopUserCancel() {
        record.add("btPopUserCancel");
        return SKBluetooth.pop(bluetooth.userCancels);
    }

    public String btGetDeviceAddress(int index) {
        record.add("btGetDeviceAddress", index);
        return index >= 0 && index < bluetooth.deviceAddresses.size()
                ? bluetooth.deviceAddresses.get(index) : null;
    }

    public int btGetDeviceCount() {
        record.add("btGetDeviceCount");
        return bluetooth.deviceAddresses.size();
    }

    public int btGetMode() {
        record.add("btGetMode");
        return bluetooth.mode;
    }
}
