package org.skengine.test;

import java.io.File;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import org.skengine.HostRecord;
import org.skengine.OverlayPainter;
import org.skengine.SKEngineActivity;

/**
 * The social screens through the desktop host in a real JVM, on the sample
 * content's pack ({@code SK_CONTENT_PACK}) and a save folder of their own
 * ({@code SK_SAVE_FOLDER}), on display types 0 and 1: the host's editor,
 * post, sign-in and follow states scripted loop by loop, the calls they
 * bring checked frame by frame, the texts that reach the host, and
 * "playerData.bbf" read back from the folder. Pictures of the screens, with
 * the host's texts over them, go to {@code SK_SOCIAL_PICTURES_DIR}.
 * {@code SocialJvmTests GROUP PATH/libSKEngineJvmTest.so}.
 */
public final class SocialJvmTests {
  private static final Map<String, GroupRunner.Group> GROUPS = new HashMap<>();

  static {
    GROUPS.put("social-posting", SocialJvmTests::posting);
    GROUPS.put("social-account", SocialJvmTests::account);
  }

  public static void main(String[] args) { GroupRunner.main("SocialJvmTests", GROUPS, args); }

  // The English texts the screens show (the text table's).
  static final String QUESTION_10 = "Q. Which title do you show? ";
  static final String ANSWER = "A.";
  static final String HASHTAG = " #SKVT";
  static final String LEFT = "Characters left:";
  static final String PASSWORD = "Sn0wPeak!";
  // 2000-01-02 03:04:05 UTC: the posting screen's first draw is then 10
  // modulo 11 (the tenth question) and odd (the second information line).
  static final long PINNED = 946782245L;
  // The editor's calls and the social ones, as the host records them.
  static final String[] SOCIAL = {"visibleEditor", "isStringOnEditor", "getStringOnEditor",
      "changeStringOnEditor", "getSubString", "tweet", "getTweetState", "twitterLogin",
      "isTwitterLogin", "follow", "getFollowState"};

  /** One run of the engine on a display, with what its host was shown. */
  static final class Walk {
    final SKEngineActivity host = new SKEngineActivity();
    final int width, height, type, scale;
    final String saves, pictures;
    final List<String> everyText = new ArrayList<>();
    final List<String> everyCall = new ArrayList<>();

    Walk(int width, int height) throws IOException {
      this.width = width;
      this.height = height;
      type = width >= 960 || height >= 640 ? 1 : 0;
      scale = type + 1;
      saves = System.getenv("SK_SAVE_FOLDER");
      pictures = System.getenv().getOrDefault("SK_SOCIAL_PICTURES_DIR", "social-pictures");
      String pack = System.getenv("SK_CONTENT_PACK");
      Check.isTrue(pack != null && new File(pack).isDirectory(), "the sample content's pack");
      Check.isTrue(saves != null && saves.endsWith("/"), "a save folder of the group's own");
      File folder = new File(saves);
      folder.mkdirs();
      for (File file : folder.listFiles()) file.delete();
      new File(pictures).mkdirs();
      host.resourcePath = pack;
      host.StartEngine(width, height, false, width, height);
      frame();
      Check.equal("raster 1", SocialProbe.action("raster 1"), "rasterising on");
    }

    void frame() {
      host.RunningEngineLoop();
      host.RunningEngineDraw();
      for (SKEngineActivity.OverlayText t : host.shownTexts) everyText.add(t.text);
    }

    void frames(int n) {
      for (int i = 0; i < n; i++) frame();
    }

    /** A finger down before this frame's loop and up before the next. */
    void tap(int x, int y) {
      host.AndroidTouchesBegan(x * scale, y * scale, 0);
      frame();
      host.AndroidTouchesEnded(x * scale, y * scale, 0);
    }

    /**
     * The social and editor calls since the last look (but those named), and
     * moves every call of the record to everyCall.
     */
    List<String> calls(String... without) {
      List<String> lines = new ArrayList<>();
      List<String> skipped = Arrays.asList(without);
      for (HostRecord.Call call : host.record.calls()) {
        if (Arrays.asList(SOCIAL).contains(call.name) && !skipped.contains(call.name)) {
          lines.add(call.toString());
        }
      }
      everyCall.addAll(host.record.lines());
      host.record.clear();
      return lines;
    }

    boolean shows(String text) {
      for (SKEngineActivity.OverlayText t : host.shownTexts) {
        if (t.text.equals(text)) return true;
      }
      return false;
    }

    void open(String screen) {
      Check.equal("open " + screen, SocialProbe.action("open " + screen), screen);
      frame(); // the running state hands over after its draw
    }

    void picture(String name) throws IOException {
      String base = pictures + "/" + name + "-type" + type;
      Check.equal("png 0", SocialProbe.action("png " + base + ".frame.png"), "frame of " + name);
      OverlayPainter.paint(base + ".frame.png", base + ".png", host.shownTexts, scale, 0, 0);
      new File(base + ".frame.png").delete();
      Check.isTrue(new File(base + ".png").length() > 0, name + " written");
    }

    /** "playerData.bbf" of the save folder, entry by entry. */
    Map<String, Object> saved() throws IOException {
      return readBundle(Files.readAllBytes(new File(saves + "playerData.bbf").toPath()));
    }

    void stop() {
      SocialProbe.action("raster 0");
      SocialProbe.action("teardown");
      host.StopEngine();
    }
  }

  /**
   * A save file by the format's rules: a big-endian 16-bit count, then per
   * entry the key (16-bit length), a 32-bit type and the value: a number
   * (type 0 and the other 4-byte types), bytes with a 32-bit length (1) or a
   * text with a 16-bit length (2).
   */
  static Map<String, Object> readBundle(byte[] b) {
    Map<String, Object> out = new HashMap<>();
    int[] at = {0};
    int count = be(b, at, 2);
    for (int e = 0; e < count; e++) {
      int keyLength = be(b, at, 2);
      String key = new String(b, at[0], keyLength, StandardCharsets.UTF_8);
      at[0] += keyLength;
      int type = be(b, at, 4);
      if (type == 1) {
        int length = be(b, at, 4);
        out.put(key, Arrays.copyOfRange(b, at[0], at[0] + length));
        at[0] += length;
      } else if (type == 2) {
        int length = be(b, at, 2);
        out.put(key, new String(b, at[0], length, StandardCharsets.UTF_8));
        at[0] += length;
      } else {
        out.put(key, be(b, at, 4));
      }
    }
    return out;
  }

  static int be(byte[] b, int[] at, int n) {
    int v = 0;
    for (int i = 0; i < n; i++) v = v << 8 | (b[at[0]++] & 0xff);
    return v;
  }

  /** A 32-bit element of a block, least significant byte first. */
  static int element(Object block, int index) {
    byte[] b = (byte[]) block;
    int v = 0;
    for (int i = 3; i >= 0; i--) v = v << 8 | (b[index * 4 + i] & 0xff);
    return v;
  }

  static String quoted(String text) { return '"' + text + '"'; }

  // ---- Posting ----

  static void posting() throws Exception {
    for (int[] display : new int[][] {{480, 320}, {960, 640}}) postingOn(display[0], display[1]);
  }

  static void postingOn(int width, int height) throws Exception {
    Walk walk = new Walk(width, height);
    String where = "posting, display type " + walk.type + ": ";
    Check.equal("setup", SocialProbe.action("setup 0"), "the progress");
    SocialProbe.action("pin " + PINNED);
    walk.open("posting");
    Check.equal("posting", SocialProbe.action("current"), where + "the posting screen runs");
    walk.frames(8);
    // The tenth question, the proposed answer with the hashtag, the counter
    // with a blank (the hashtag not counted), saved at once.
    String proposed = QUESTION_10 + ANSWER;
    Check.isTrue(walk.shows(QUESTION_10), where + "the question");
    Check.isTrue(walk.shows(proposed + HASHTAG), where + "line 1");
    Check.isTrue(walk.shows(LEFT + " " + (140 - proposed.length())), where + "the counter");
    Check.isTrue(walk.shows("Share your hunting stories with <#B>#SKVT<#W>!"), where + "hint");
    Check.equal(10, walk.saved().get("PDM_TWITTER_RAND"), where + "the question's number saved");
    walk.picture("posting-setup");
    walk.calls();

    // The text box opens the editor on the post; it is polled every loop.
    walk.tap(100, 60);
    Check.lines(List.of("visibleEditor(true, " + quoted(proposed) + ", 140)", "isStringOnEditor()"),
        walk.calls(), where + "the editor opens");
    walk.host.editorState = 1;
    walk.host.editorText = "Cleared";
    walk.frame();
    Check.lines(List.of("isStringOnEditor()"), walk.calls(), where + "still typing");
    Check.isTrue(!walk.shows(proposed + HASHTAG), where + "the lines are cleared meanwhile");
    // Finished: 120 characters with a banned word, starred before the
    // hashtag is added; four lines cut by the host.
    StringBuilder typed = new StringBuilder("Cleared the frozen peak at dawn, then this shit beast came back");
    while (typed.length() < 120) typed.append('.');
    String whole = typed.toString().replace("shit", "****") + HASHTAG;
    walk.host.editorState = 2;
    walk.host.editorFinalText = typed.toString();
    walk.frame();
    walk.host.editorState = 0;
    walk.host.editorFinalText = null;
    List<String> cuts = new ArrayList<>(List.of("isStringOnEditor()", "getStringOnEditor()"));
    for (int k = 0; k < 4; k++) {
      cuts.add("getSubString(" + quoted(whole) + ", " + 36 * k + ", " + (36 * k + 36) + ")");
    }
    Check.lines(cuts, walk.calls(), where + "the result cut into four lines");
    walk.frames(2);
    for (int k = 0; k < 4; k++) {
      String line = whole.substring(36 * k, Math.min(whole.length(), 36 * k + 36));
      Check.isTrue(walk.shows(line), where + "line " + (k + 1) + ": " + line);
    }
    Check.isTrue(walk.shows(LEFT + "14"), where + "the counter without a blank");
    Check.lines(List.of(), walk.calls(), where + "the editor is no longer polled");
    walk.picture("posting-four-lines");

    // Tweet (still selected): one tap posts the filtered lines; the host's
    // state is asked once a loop while busy, twice when it is not.
    walk.host.tweetState = 1;
    walk.tap(340, 214);
    Check.lines(List.of("tweet(" + quoted(whole) + ")", "getTweetState()"), walk.calls(),
        where + "the post");
    walk.frame();
    Check.lines(List.of("getTweetState()"), walk.calls(), where + "busy");
    walk.host.tweetState = 2;
    walk.frame();
    Check.lines(List.of("getTweetState()", "getTweetState()"), walk.calls(), where + "done");
    walk.frame();
    Check.isTrue(walk.shows(LEFT + "140"), where + "the post cleared");
    Check.lines(List.of(), walk.calls(), where + "polling has ended");

    // Back hands the running state back.
    walk.tap(24, 24);
    walk.frames(5);
    Check.equal("another", SocialProbe.action("current"), where + "the parent runs again");
    walk.stop();
  }

  // ---- The account ----

  static void account() throws Exception {
    for (int[] display : new int[][] {{480, 320}, {960, 640}}) accountOn(display[0], display[1]);
  }

  static void accountOn(int width, int height) throws Exception {
    Walk walk = new Walk(width, height);
    String where = "account, display type " + walk.type + ": ";
    Check.equal("setup", SocialProbe.action("setup 3"), "the progress");
    walk.open("account");
    walk.frames(7);
    for (String text : new String[] {"Account Set-Up", "Username", "Password", "Log In",
             "Auto-Tweet", "Off", "Follow iTALVENOR", "License",
             "Enter your Twitter username and password, then tap Log In."}) {
      Check.isTrue(walk.shows(text), where + text);
    }
    walk.picture("account-signed-out");
    walk.calls();

    // The name: the editor opens on it (empty); 19 characters show as 12
    // and an ellipsis.
    walk.tap(250, 80);
    // (the screen asks the host's sign-in state every loop: left out here)
    Check.lines(List.of("visibleEditor(true, \"\", 140)", "isStringOnEditor()"),
        walk.calls("isTwitterLogin"), where + "the name box");
    walk.host.editorState = 2;
    walk.host.editorFinalText = "longhunter_of_north";
    walk.frame();
    walk.host.editorState = 0;
    Check.lines(List.of("isStringOnEditor()", "getStringOnEditor()"),
        walk.calls("isTwitterLogin"), where + "the name taken");
    walk.frame();
    Check.isTrue(walk.shows("longhunter_o\u2026"), where + "the name cut for show");
    // The password: the editor opens on an empty text, never on a password.
    walk.tap(250, 120);
    Check.lines(List.of("visibleEditor(true, \"\", 140)", "isStringOnEditor()"),
        walk.calls("isTwitterLogin"), where + "the password box");
    walk.host.editorState = 2;
    walk.host.editorFinalText = PASSWORD;
    walk.frame();
    walk.host.editorState = 0;
    walk.host.editorFinalText = null;
    walk.frame();
    Check.isTrue(walk.shows("\u25cf".repeat(PASSWORD.length())), where + "one dot a character");
    walk.calls();

    // Sign-in (Log In is selected at set-up: one tap decides it); the
    // record masks the password, the host's field has it.
    walk.host.twitterLoginState = 1;
    walk.tap(240, 168);
    Check.equal(List.of("twitterLogin(\"longhunter_of_north\", \"***\")"),
        walk.host.record.lines("twitterLogin"), where + "the sign-in");
    Check.equal(PASSWORD, walk.host.lastLoginPassword, where + "the typed password");
    walk.calls();
    walk.frame();
    Check.isTrue(walk.calls().contains("isTwitterLogin()"), where + "polled while busy");
    walk.host.twitterLoginState = 2;
    walk.frames(6);
    Check.isTrue(walk.shows("Log in successful."), where + "the sign-in's dialog");
    Check.isTrue(!walk.shows("Username"), where + "the screen's labels hide behind the dialog");
    Map<String, Object> saved = walk.saved();
    Check.equal(1, saved.get("PDM_TWITTER_AUTO"), where + "auto-post on and saved");
    Check.equal("longhunter_of_north", saved.get("PDM_TWITTER_NAME"), where + "the name saved");
    Check.equal("", saved.get("PDM_TWITTER_PASS"), where + "the password's key stays empty");
    walk.picture("account-signed-in-dialog");
    walk.tap(240, 204);
    walk.frames(6);
    Check.isTrue(walk.shows("Log Out") && walk.shows("On"), where + "signed in, auto-post on");
    walk.picture("account-signed-in");

    // Follow: selected, decided; done; OK; the reward's dialog.
    String before = SocialProbe.action("progress");
    walk.host.followState = 1;
    walk.tap(240, 246);
    walk.tap(240, 246);
    Check.equal(List.of("follow(\"iTALVENOR\")"), walk.host.record.lines("follow"),
        where + "the maker's account followed");
    walk.host.followState = 2;
    walk.frames(6);
    Check.isTrue(walk.shows("You are now following iTALVENOR."), where + "followed");
    Check.equal(0, walk.saved().get("PDM_TWITTER_FOLLOW"), where + "saved, the reward still due");
    walk.tap(240, 204);
    walk.frames(10);
    for (String line : new String[] {"You got a special item:", "Slow Drink x1",
             "Take it from Items in Equipment."}) {
      Check.isTrue(walk.shows(line), where + line);
    }
    Check.isTrue(before.contains("drink1 0") && SocialProbe.action("progress").contains("drink1 1"),
        where + "one Slow Drink: " + SocialProbe.action("progress"));
    saved = walk.saved();
    Check.equal(1, saved.get("PDM_TWITTER_FOLLOW"), where + "the reward's mark saved");
    Check.equal(1, element(saved.get("PDM_HAVE_DRINK"), 1), where + "the drink saved");
    walk.tap(240, 204);
    walk.frames(6);

    // The licence pages: R and L, then back to the account.
    walk.tap(430, 20);
    walk.frames(12);
    Check.equal("licence", SocialProbe.action("current"), where + "the licence pages");
    Check.isTrue(walk.shows("1/15"), where + "page 1");
    walk.tap(340, 24);
    walk.frame();
    Check.isTrue(walk.shows("2/15"), where + "R turns to page 2");
    walk.picture("licence-page");
    walk.tap(140, 24);
    walk.tap(140, 24);
    walk.frame();
    Check.isTrue(walk.shows("15/15"), where + "L wraps to page 15");
    walk.tap(24, 24);
    walk.frames(6);
    Check.equal("account", SocialProbe.action("current"), where + "back to the account");
    walk.frames(7);

    // Auto-post switched off (selected, decided), saved only on Back.
    walk.tap(240, 206);
    walk.tap(240, 206);
    walk.frame();
    Check.isTrue(walk.shows("Off"), where + "auto-post off");
    Check.equal(1, walk.saved().get("PDM_TWITTER_AUTO"), where + "not saved yet");
    walk.tap(24, 24);
    walk.frames(6);
    Check.equal("another", SocialProbe.action("current"), where + "the parent runs again");
    Check.equal(0, walk.saved().get("PDM_TWITTER_AUTO"), where + "auto-post saved on Back");

    // No trace of the password: not in any file of the save folder, not in
    // any call the host recorded, not in any text it was shown.
    byte[] secret = PASSWORD.getBytes(StandardCharsets.UTF_8);
    for (File file : new File(walk.saves).listFiles()) {
      Check.isTrue(indexOf(Files.readAllBytes(file.toPath()), secret) < 0,
          where + "no password in " + file.getName());
    }
    walk.calls();
    Check.isTrue(walk.everyCall.size() > 1000, where + "every call of the walk kept");
    for (String line : walk.everyCall) {
      Check.isTrue(!line.contains(PASSWORD), where + "no password in the call " + line);
    }
    for (String text : walk.everyText) {
      Check.isTrue(!text.contains(PASSWORD), where + "no password in the text " + text);
    }
    walk.stop();
  }

  static int indexOf(byte[] haystack, byte[] needle) {
    outer:
    for (int i = 0; i + needle.length <= haystack.length; i++) {
      for (int j = 0; j < needle.length; j++) {
        if (haystack[i + j] != needle[j]) continue outer;
      }
      return i;
    }
    return -1;
  }
}
