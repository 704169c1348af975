package org.skengine.test;

import java.io.File;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.LinkedHashSet;
import java.util.List;
import java.util.Set;
import org.skengine.Coverage;
import org.skengine.Inspector;
import org.skengine.SKEngineActivity;

/**
 * A player walking the real game screen by screen, by what the screens show
 * rather than by frame numbers: a tap on a button, then frames until the
 * screen the button names is on show (one of its texts, or a call only it
 * makes). A route that leaves its screen as it was fails the walk, naming
 * the screen and the tap; so does a draw from a texture slot the pack left
 * empty. Taps reach a screen only at rest (a menu ignores a finger while it
 * animates), so each tap waits for the texts to settle, and a route's tap
 * that only selects its button (the select sound) is followed by the tap that
 * decides it.
 * Places are in the 480 x 320 screen, doubled on a display of type 1.
 */
final class Walker {
  /** What a screen shows or does: its texts of the frame and the calls of its loop. */
  interface Sign {
    boolean seen(Walker walk);
  }

  /** A screen known by one of its texts. */
  static Sign text(String... any) {
    Set<String> wanted = new LinkedHashSet<>(Arrays.asList(any));
    return new Sign() {
      public boolean seen(Walker walk) {
        for (String t : walk.texts) {
          if (wanted.contains(t))
            return true;
        }
        return false;
      }

      public String toString() { return "a text of " + wanted; }
    };
  }

  /** Either of two screens. */
  static Sign any(Sign a, Sign b) {
    return new Sign() {
      public boolean seen(Walker walk) { return a.seen(walk) || b.seen(walk); }

      public String toString() { return a + " or " + b; }
    };
  }

  /** A screen known by several texts on show together. */
  static Sign all(String... texts) {
    List<String> wanted = Arrays.asList(texts);
    return new Sign() {
      public boolean seen(Walker walk) { return walk.texts.containsAll(wanted); }

      public String toString() { return "the texts " + wanted; }
    };
  }

  /** A screen known by a text that begins so. */
  static Sign textStarting(String prefix) {
    return new Sign() {
      public boolean seen(Walker walk) {
        for (String t : walk.texts) {
          if (t.startsWith(prefix))
            return true;
        }
        return false;
      }

      public String toString() { return "a text beginning \"" + prefix + "\""; }
    };
  }

  /** A screen known by a call its loop makes (the hunt's field music, say). */
  static Sign call(String prefix) {
    return new Sign() {
      public boolean seen(Walker walk) {
        for (String c : walk.calls) {
          if (c.startsWith(prefix))
            return true;
        }
        return false;
      }

      public String toString() { return "a call " + prefix; }
    };
  }

  /**
   * A screen that shows no text of the host (a page of pictures): one that
   * opened its textures since the tap and has no text on show.
   */
  static Sign noText() {
    return new Sign() {
      public boolean seen(Walker walk) { return walk.opened && walk.texts.isEmpty(); }

      public String toString() { return "a new screen without texts"; }
    };
  }

  /** A new screen with the given texts only (a list whose only text is a button's). */
  static Sign only(String... texts) {
    List<String> wanted = Arrays.asList(texts);
    return new Sign() {
      public boolean seen(Walker walk) { return walk.opened && walk.texts.equals(wanted); }

      public String toString() { return "a new screen showing only " + wanted; }
    };
  }

  final SKEngineActivity host = new SKEngineActivity();
  final int type, scale;
  final String name, pictures, on;
  int frame = 0;
  /** The texts the last draw showed, and its loop's calls. */
  List<String> texts = new ArrayList<>();
  List<String> lastTexts = new ArrayList<>();
  List<String> calls = new ArrayList<>();
  /** The host's clock, scripted: milliseconds, and how far each frame moves it. */
  long clock = 1_000_000;
  long clockStep = 1000 / 24;
  /** Whether a loop since the last tap opened textures (a screen was made). */
  boolean opened = false;
  /** Draws from an empty slot, by frame; those of the frame before. */
  final List<String> empty = new ArrayList<>();
  private List<String> emptyBefore = new ArrayList<>();
  /** The screens reached, in order, and the pictures written. */
  final List<String> visited = new ArrayList<>();
  final List<String> written = new ArrayList<>();
  private int pictureCount = 0;
  // SK_WALK_TRACE set: every frame that sounds or changes its texts is printed.
  private final boolean trace = System.getenv("SK_WALK_TRACE") != null;

  Walker(String name, int width, int height, String language) {
    this.name = name;
    type = width >= 960 || height >= 640 ? 1 : 0;
    scale = type + 1;
    on = " (" + name + ", " + width + "x" + height + ", " + language + ")";
    pictures = Settings.setting("SK_WALK_FRAMES_DIR");
    new File(pictures).mkdirs();
    // The pictures of an earlier run of this walk go: a shorter walk would
    // leave some behind, numbered as if they were its own.
    String mine = name + "-";
    String suffix = "-type" + type + ".png";
    File[] old =
        new File(pictures).listFiles((dir, file) -> file.startsWith(mine) && file.endsWith(suffix));
    if (old != null) {
      for (File file : old) file.delete();
    }
    Inspector.load(Settings.setting("SK_INSPECT_LIBRARY"));
    host.resourcePath = Settings.setting("SK_CONTENT_DIR") + "/pack/";
    host.terminalLanguage = language;
    Coverage.start(host.resourcePath, Settings.setting("SK_COVERAGE_CELLS"));
    Check.equal(
        0, host.StartEngine(width, height, false, width, height), "the library starts" + on);
  }

  /** One loop and one draw, a finger down before the loop at a place (or none) and up after it. */
  void frame(int[] tap, boolean raster) {
    frame++;
    host.clockMillis = clock;
    clock += clockStep;
    Inspector.resetRecord();
    if (tap != null) {
      opened = false;
      host.AndroidTouchesBegan(tap[0] * scale, tap[1] * scale, 0);
    }
    host.record.clear();
    host.RunningEngineLoop();
    calls = host.record.linesExcept("getStingWidth");
    if (calls.contains("GetResourcePath()"))
      opened = true;
    if (tap != null)
      host.AndroidTouchesEnded(tap[0] * scale, tap[1] * scale, 0);
    Inspector.setRaster(raster);
    host.record.clear();
    host.RunningEngineDraw();
    // A screen replaced after its draw is deleted with its textures by
    // the time the record is read, so its last draw reads as empty: an
    // empty draw counts when the next frame draws it again.
    List<String> emptyNow = new ArrayList<>();
    for (String line : Inspector.rectDraws()) {
      if (!line.startsWith("empty"))
        continue;
      emptyNow.add(line);
      if (emptyBefore.contains(line))
        empty.add(where() + ": " + line);
    }
    emptyBefore = emptyNow;
    lastTexts = texts;
    texts = new ArrayList<>();
    for (SKEngineActivity.OverlayText t : host.shownTexts) texts.add(t.text);
    if (trace) {
      List<String> sounds = new ArrayList<>();
      for (String c : calls) {
        if (!c.equals("onSoundLoop()"))
          sounds.add(c);
      }
      if (!sounds.isEmpty() || !texts.equals(lastTexts)) {
        System.out.println("trace " + frame + (tap != null ? " tap " + tap[0] + "," + tap[1] : "")
            + " calls " + sounds + " texts " + texts);
      }
    }
  }

  void frame() { frame(null, false); }

  void run(int frames) {
    for (int i = 0; i < frames; i++) frame();
  }

  String where() { return "frame " + frame + on; }

  /** The full lines of the texts on show: place and colour too. */
  List<String> shownLines() {
    List<String> out = new ArrayList<>();
    for (SKEngineActivity.OverlayText t : host.shownTexts) {
      out.add(t.text + "@" + t.x + "," + t.y + "," + t.alpha);
    }
    return out;
  }

  /** Frames until the texts stay where they are for four frames (at most 60). */
  void rest() {
    List<String> before = shownLines();
    int still = 0;
    for (int i = 0; i < 60 && still < 4; i++) {
      frame();
      List<String> now = shownLines();
      still = now.equals(before) ? still + 1 : 0;
      before = now;
    }
    // A few frames more for the images' own slides.
    run(4);
  }

  static boolean sounded(List<String> calls) {
    for (String c : calls) {
      if (c.startsWith("SetSE(") || c.startsWith("SetBGM("))
        return true;
    }
    return false;
  }

  static boolean selects(List<String> calls) {
    for (String c : calls) {
      if (c.startsWith("SetSE(8,"))
        return true;
    }
    return false;
  }

  /**
   * Taps a place until it answers with a sound or music (Depart plays
   * the departure's music only; at most five times, a
   * few frames apart). Returns the calls of the answering tap's loop and
   * the next (a button may answer as the finger comes up).
   */
  List<String> press(int x, int y, String what) {
    for (int attempt = 0; attempt < 5; attempt++) {
      frame(new int[] {x, y}, false);
      List<String> answer = new ArrayList<>(calls);
      frame();
      answer.addAll(calls);
      if (sounded(answer))
        return answer;
      run(4);
    }
    throw new AssertionError("no answer to " + what + " at " + x + "," + y
        + " on the screen showing " + texts + ", " + where());
  }

  /** A finger drawn from one place to another over some frames, then lifted; then rest. */
  void drag(int x0, int y0, int x1, int y1, int frames) {
    host.AndroidTouchesBegan(x0 * scale, y0 * scale, 0);
    frame();
    for (int i = 1; i <= frames; i++) {
      host.AndroidTouchesMoved(
          (x0 + (x1 - x0) * i / frames) * scale, (y0 + (y1 - y0) * i / frames) * scale, 0);
      frame();
    }
    host.AndroidTouchesEnded(x1 * scale, y1 * scale, 0);
    rest();
  }

  /** Runs frames until a sign is seen (at most a limit); whether it was. */
  boolean until(Sign sign, int limit) {
    for (int i = 0; i < limit; i++) {
      frame();
      if (sign.seen(this))
        return true;
    }
    return false;
  }

  /**
   * A route: a tap on a button at a place, then the screen it names,
   * known by a sign, within 150 frames; else the route is inert (or goes
   * elsewhere) and the walk fails. The screen reached is let come to rest
   * and written as a picture when it has a name.
   */
  void go(String what, int x, int y, Sign sign, String screen) {
    List<String> before = new ArrayList<>(texts);
    List<String> answer = press(x, y, what);
    // A tap that only selected its button: the next one decides it.
    if (selects(answer) && !sign.seen(this) && !until(sign, 8)) {
      answer = press(x, y, what);
    }
    if (!sign.seen(this) && !until(sign, 150)) {
      throw new AssertionError("the route " + what + " (" + x + "," + y + ") left its screen "
          + (texts.equals(before) ? "as it was" : "without reaching " + sign) + ": it showed "
          + before + ", now " + texts + "; the tap's calls " + answer + ", " + where());
    }
    reached(screen);
  }

  /**
   * A route that answers with no sound of its own (the hunt's pause box,
   * which opens its menu once the fight is on): the place tapped every
   * ten frames until the screen it names is on show, within 600 frames.
   */
  void open(String what, int x, int y, Sign sign, String screen) {
    List<String> before = new ArrayList<>(texts);
    for (int i = 0; i < 60; i++) {
      frame(new int[] {x, y}, false);
      if (sign.seen(this) || until(sign, 9)) {
        reached(screen);
        return;
      }
    }
    throw new AssertionError("the route " + what + " (" + x + "," + y + ") never reached " + sign
        + ": it showed " + before + ", now " + texts + ", " + where());
  }

  /** The screen on show is one of the walk's: noted, let rest and, when named, pictured. */
  void reached(String screen) {
    rest();
    if (screen == null)
      return;
    visited.add(screen);
    picture(screen);
  }

  /** A tap that stays on the screen (a row selected, a page turned), then rest. */
  void tap(int x, int y, String what) {
    press(x, y, what);
    rest();
  }

  /** The next frame written with the host's texts over it. */
  void picture(String screen) {
    frame(null, true);
    pictureCount++;
    String path =
        String.format("%s/%s-%02d-%s-type%d.png", pictures, name, pictureCount, screen, type);
    try {
      Check.isTrue(Inspector.writePicture(host, path, type), "the picture " + path);
    } catch (java.io.IOException e) {
      throw new AssertionError("the picture " + path + ": " + e);
    }
    Inspector.setRaster(false);
    written.add(path);
  }

  /**
   * The sheets the quest lists and preparations read but never draw: the
   * sample content does not make them (content/manifest.txt).
   */
  static final List<String> READ_NOT_DRAWN =
      Arrays.asList("missing skarnh/Texture/UI-05.mct", "missing skarnh/Texture/enemy-icon.mct");

  /**
   * The end of a walk: no empty draw, no refused handle, no file missing or
   * refused and no draw outside its texture's cells but the known ones, a
   * clean stop.
   */
  void finish() {
    Check.lines(
        new ArrayList<>(), empty, "every draw of the walk has its texture in the pack" + on);
    List<String> faults = new ArrayList<>(Arrays.asList(Coverage.faults()));
    faults.removeAll(READ_NOT_DRAWN);
    Check.lines(MenuWalkJvmTests.KNOWN_FAULTS, faults,
        "every file of the walk is in the pack and loads, every draw is inside its cells" + on);
    Check.equal(0, Inspector.invalidHandles(), "the stand-in refused no handle" + on);
    Check.equal(0, host.StopEngine(), "the library stops" + on);
    System.out.println("screens visited" + on + ": " + visited);
    System.out.println("pictures written to " + new File(pictures).getAbsolutePath());
  }
}
