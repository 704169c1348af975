package org.skengine;

import java.awt.GraphicsEnvironment;
import java.io.File;
import java.io.IOException;
import java.lang.management.ManagementFactory;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.StandardCopyOption;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;
import java.util.stream.Stream;

/**
 * Runs the engine on a desktop the way the Android activity does: it loads the
 * library, starts it with a display size, calls the loop and the draw once per
 * frame on this one thread, passes scripted touches between frames, pauses and
 * resumes when asked, stops it, and prints what the engine asked of its host.
 *
 * <pre>
 * java -cp SKDesktopHost.jar org.skengine.DesktopHost [--library build/host-debug/libSKEngine.so]
 *      [--size 960x640] [--max 960x640] [--frames 120] [--fps 24] [--language JP]
 *      [--version 1.2.3] [--resources DIR/] [--content DIR] [--saves DIR/] [--preset NAME]
 *      [--touch FRAME:began|moved|ended:X:Y:ID]... [--tap FRAME:X:Y]... [--pause-at FRAME]
 *      [--resume-at FRAME] [--pictures DIR] [--picture-at FRAME]... [--picture-every N]
 *      [--inspect PATH/libSKInspect.so] [--clock START:STEP] [--trace] [--progress]
 *      [--stop-at FRAME] [--window [--silent] [--title TEXT]] [--headless] [--png DIR]
 * </pre>
 *
 * <p>With --window the game is played in a window ({@link DesktopWindow}) by
 * mouse and keys, until it is closed (or --frames have run); sounds are heard
 * as short tones unless --silent. Without it the host runs headless, the
 * frames given (--headless says so; --png is --pictures).
 *
 * <p>Beside its jar (build/PRESET/java) it finds the library of its build
 * tree and the sample content (build/PRESET/content: the pack and the save
 * presets), which --library, --resources and --content override. The save
 * folder is a setting the library reads from the SK_SAVE_FOLDER environment
 * variable at start-up; a process cannot change its own environment, so with
 * --saves the host starts itself again with the variable set. --preset copies
 * a save preset into that folder first (a fresh temporary folder, removed at
 * the end, when --saves is not given).
 *
 * <p>Frames are counted from 0, the frame of the first loop. A tap puts a
 * finger down at a place of the 480 x 320 screen (doubled on a display of
 * type 1) before the loop of its frame and lifts it before the next one.
 * With --pictures the frames named by --picture-at, every N-th with
 * --picture-every, and the last are written as PNGs (frame-NNNNN.png, the
 * host's texts painted over them, as a player sees them) through the desktop
 * inspection library, found beside the library of the build tree unless
 * --inspect names it. With --clock the host's millisecond clock is scripted
 * instead of the wall clock: START at the start and at frame 0, STEP more at
 * each later frame (the ending, which keeps its time by that clock, then
 * plays the same on every run). --stop-at stops the engine (StopEngine)
 * before the loop of that frame and leaves; --progress prints "frame N" once
 * frame N is drawn, for a driver that stops the process from outside.
 */
public final class DesktopHost {
    private static final class Touch {
        final int frame, x, y, id;
        final String kind;

        Touch(String option) {
            String[] parts = option.split(":");
            if (parts.length != 5) throw new IllegalArgumentException("bad --touch " + option);
            frame = Integer.parseInt(parts[0]);
            kind = parts[1];
            x = Integer.parseInt(parts[2]);
            y = Integer.parseInt(parts[3]);
            id = Integer.parseInt(parts[4]);
            if (!kind.equals("began") && !kind.equals("moved") && !kind.equals("ended")) {
                throw new IllegalArgumentException("bad touch kind " + kind);
            }
        }
    }

    public static void main(String[] args) throws InterruptedException, IOException {
        String library = null, saves = null, preset = null, content = null;
        String pictures = null, inspect = null;
        List<Integer> pictureAt = new ArrayList<>();
        int pictureEvery = 0;
        boolean resourcesGiven = false;
        int width = 480, height = 320, maxWidth = -1, maxHeight = -1;
        int frames = 120, fps = 24, pauseAt = -1, resumeAt = -1;
        long clockStart = -1, clockStep = 0;
        boolean trace = false, inWindow = false, silent = false, framesGiven = false,
                progress = false;
        int stopAt = -1;
        String title = "SKEngine";
        List<Touch> touches = new ArrayList<>();
        List<int[]> taps = new ArrayList<>();
        SKEngineActivity host = new SKEngineActivity();

        for (int i = 0; i < args.length; i++) {
            String arg = args[i];
            String value = i + 1 < args.length ? args[i + 1] : null;
            switch (arg) {
                case "--library": library = value; i++; break;
                case "--size": { int[] s = size(value); width = s[0]; height = s[1]; i++; break; }
                case "--max": { int[] s = size(value); maxWidth = s[0]; maxHeight = s[1]; i++; break; }
                case "--frames":
                  frames = Integer.parseInt(value);
                  framesGiven = true;
                  i++;
                  break;
                case "--fps": fps = Integer.parseInt(value); i++; break;
                case "--language": host.terminalLanguage = value; i++; break;
                case "--version": host.versionName = value; i++; break;
                case "--resources": host.resourcePath = value; resourcesGiven = true; i++; break;
                case "--content": content = value; i++; break;
                case "--saves": saves = value; i++; break;
                case "--preset": preset = value; i++; break;
                case "--touch": touches.add(new Touch(value)); i++; break;
                case "--tap": taps.add(tap(value)); i++; break;
                case "--pictures":
                case "--png":
                  pictures = value;
                  i++;
                  break;
                case "--window":
                  inWindow = true;
                  break;
                case "--headless":
                  inWindow = false;
                  break;
                case "--silent":
                  silent = true;
                  break;
                case "--title":
                  title = value;
                  i++;
                  break;
                case "--stop-at":
                  stopAt = Integer.parseInt(value);
                  i++;
                  break;
                case "--progress":
                  progress = true;
                  break;
                case "--picture-at": pictureAt.add(Integer.parseInt(value)); i++; break;
                case "--picture-every": pictureEvery = Integer.parseInt(value); i++; break;
                case "--inspect": inspect = value; i++; break;
                case "--pause-at": pauseAt = Integer.parseInt(value); i++; break;
                case "--resume-at": resumeAt = Integer.parseInt(value); i++; break;
                case "--clock": {
                  String[] parts = value.split(":");
                  if (parts.length != 2)
                    throw new IllegalArgumentException("bad --clock " + value);
                  clockStart = Long.parseLong(parts[0]);
                  clockStep = Long.parseLong(parts[1]);
                  i++;
                  break;
                }
                case "--trace": trace = true; break;
                default:
                    System.err.println("unknown option " + arg);
                    System.exit(2);
            }
        }
        Path buildTree = buildTree();
        if (content == null && buildTree != null) content = buildTree.resolve("content").toString();
        if (library == null && buildTree != null
                && Files.isRegularFile(buildTree.resolve("libSKEngine.so"))) {
            library = buildTree.resolve("libSKEngine.so").toString();
        }
        if (!resourcesGiven && content != null && Files.isDirectory(Paths.get(content, "pack"))) {
            host.resourcePath = Paths.get(content, "pack").toAbsolutePath() + "/";
        }
        if (library == null) {
            System.err.println("usage: DesktopHost --library PATH/libSKEngine.so [options]");
            System.exit(2);
        }
        if (inWindow && GraphicsEnvironment.isHeadless()) {
          System.err.println("no display to open a window on (DISPLAY is not set, or the JVM runs"
              + " headless); --headless --frames N --png DIR writes the frames as pictures");
          System.exit(3);
        }
        if (preset != null || saves != null) {
            Path folder = saves != null ? Paths.get(saves).toAbsolutePath()
                                        : Files.createTempDirectory("sk-saves-");
            if (preset != null) copyPreset(content, preset, folder);
            String wanted = folder.toString() + "/";
            if (!wanted.equals(System.getenv("SK_SAVE_FOLDER"))) {
                int code = relaunch(args, wanted);
                if (saves == null) removeTree(folder);
                System.exit(code);
            }
        }
        if (System.getenv("SK_SAVE_FOLDER") != null) {
            System.out.println("save folder " + System.getenv("SK_SAVE_FOLDER"));
        }
        if (maxWidth < 0) {
            maxWidth = width;
            maxHeight = height;
        }

        SKEngineActivity.loadEngine(library);
        if (inWindow) {
          if (inspect == null && buildTree != null)
            inspect = buildTree.resolve("libSKInspect.so").toString();
          if (inspect == null || !Files.isRegularFile(Paths.get(inspect))) {
            System.err.println(
                "--window needs the inspection library (--inspect PATH/libSKInspect.so)");
            System.exit(2);
          }
          Inspector.load(Paths.get(inspect).toAbsolutePath().toString());
          if (!silent) {
            host.soundCues = ToneCues.open();
            if (host.soundCues == null)
              System.out.println("no sound device: playing silent");
          }
          int displayType = width >= 960 || height >= 640 ? 1 : 0;
          try {
            DesktopWindow.run(host, width, height, maxWidth, maxHeight, displayType, fps,
                framesGiven ? frames : -1, title);
          } catch (java.lang.reflect.InvocationTargetException e) {
            System.err.println("the window failed: " + e.getCause());
            System.exit(1);
          }
          System.exit(0);
        }
        if (pictures != null) {
            if (inspect == null && buildTree != null) inspect = buildTree.resolve("libSKInspect.so").toString();
            if (inspect == null || !Files.isRegularFile(Paths.get(inspect))) {
                System.err.println("--pictures needs the inspection library (--inspect PATH/libSKInspect.so)");
                System.exit(2);
            }
            Inspector.load(Paths.get(inspect).toAbsolutePath().toString());
            Files.createDirectories(Paths.get(pictures));
        }
        int displayType = width >= 960 || height >= 640 ? 1 : 0;
        int scale = displayType + 1;
        int written = 0;
        if (clockStart >= 0)
          host.clockMillis = clockStart;
        host.StartEngine(width, height, false, maxWidth, maxHeight);
        long frameNanos = fps > 0 ? 1_000_000_000L / fps : 0;
        long next = System.nanoTime();
        boolean paused = false;
        for (int frame = 0; frame < frames; frame++) {
          if (frame == stopAt) {
            host.StopEngine();
            System.out.println("stopped before frame " + frame);
            System.exit(0);
          }
          if (clockStart >= 0)
            host.clockMillis = clockStart + clockStep * frame;
          if (frame == pauseAt) {
            host.PauseEngine();
            paused = true;
            }
            if (frame == resumeAt) {
                host.RestartEngine();
                paused = false;
            }
            for (Touch touch : touches) {
                if (touch.frame != frame) continue;
                switch (touch.kind) {
                    case "began": host.AndroidTouchesBegan(touch.x, touch.y, touch.id); break;
                    case "moved": host.AndroidTouchesMoved(touch.x, touch.y, touch.id); break;
                    default: host.AndroidTouchesEnded(touch.x, touch.y, touch.id); break;
                }
            }
            // The last frame's fingers come up before this frame's go down.
            for (int[] tap : taps) {
                if (tap[0] == frame - 1) host.AndroidTouchesEnded(tap[1] * scale, tap[2] * scale, 0);
            }
            for (int[] tap : taps) {
                if (tap[0] == frame) host.AndroidTouchesBegan(tap[1] * scale, tap[2] * scale, 0);
            }
            boolean picture = pictures != null && !paused
                    && (pictureAt.contains(frame) || frame == frames - 1
                            || (pictureEvery > 0 && frame % pictureEvery == 0));
            if (!paused) {
                host.RunningEngineLoop();
                if (picture) Inspector.setRaster(true);
                host.RunningEngineDraw();
                if (progress) {
                  System.out.println("frame " + frame);
                  System.out.flush();
                }
            }
            if (picture) {
                String path = Paths.get(pictures, String.format("frame-%05d.png", frame)).toString();
                if (Inspector.writePicture(host, path, displayType)) written++;
                Inspector.setRaster(false);
            }
            if (frameNanos > 0) {
                next += frameNanos;
                long wait = next - System.nanoTime();
                if (wait > 0) Thread.sleep(wait / 1_000_000L, (int) (wait % 1_000_000L));
            }
        }
        host.StopEngine();
        if (pictures != null) {
            System.out.println(written + " frames written to " + Paths.get(pictures).toAbsolutePath());
        }

        if (trace) {
            for (String line : host.record.lines()) System.out.println(line);
        }
        Map<String, Integer> counts = new TreeMap<>();
        for (HostRecord.Call call : host.record.calls()) counts.merge(call.name, 1, Integer::sum);
        System.out.println("ran " + frames + " frames at " + width + "x" + height + ", language "
                + host.GetLanguage() + "; host calls received:");
        for (Map.Entry<String, Integer> entry : counts.entrySet()) {
            System.out.println("  " + entry.getKey() + " x" + entry.getValue());
        }
    }

    /** FRAME:X:Y of --tap. */
    private static int[] tap(String option) {
        String[] parts = option.split(":");
        if (parts.length != 3) throw new IllegalArgumentException("bad --tap " + option);
        return new int[] {Integer.parseInt(parts[0]), Integer.parseInt(parts[1]), Integer.parseInt(parts[2])};
    }

    /** build/PRESET when the host runs from the jar of a build tree (build/PRESET/java). */
    private static Path buildTree() {
        try {
            Path jar = Paths.get(DesktopHost.class.getProtectionDomain().getCodeSource().getLocation().toURI());
            Path folder = jar.getParent();
            return folder != null && folder.getFileName().toString().equals("java") ? folder.getParent()
                                                                                    : null;
        } catch (Exception e) {
            return null;
        }
    }

    /** Copies the files of content/saves/NAME into the folder, which is made first. */
    private static void copyPreset(String content, String name, Path folder) throws IOException {
        Path preset = content != null ? Paths.get(content, "saves", name) : null;
        if (preset == null || !Files.isDirectory(preset)) {
            System.err.println("no save preset " + name + (preset != null ? " in " + preset.getParent() : ""));
            System.exit(2);
        }
        Files.createDirectories(folder);
        try (Stream<Path> files = Files.list(preset)) {
            for (Path file : (Iterable<Path>) files::iterator) {
                Files.copy(file, folder.resolve(file.getFileName()), StandardCopyOption.REPLACE_EXISTING);
            }
        }
    }

    /** Runs this host again, in a JVM like this one, with SK_SAVE_FOLDER set; its exit code. */
    private static int relaunch(String[] args, String saveFolder) throws IOException, InterruptedException {
        List<String> command = new ArrayList<>();
        command.add(Paths.get(System.getProperty("java.home"), "bin", "java").toString());
        command.addAll(ManagementFactory.getRuntimeMXBean().getInputArguments());
        command.add("-cp");
        command.add(System.getProperty("java.class.path"));
        command.add(DesktopHost.class.getName());
        for (int i = 0; i < args.length; i++) {
            if (args[i].equals("--preset") || args[i].equals("--saves")) {
                i++;  // the copy is made; the child is given the folder
                continue;
            }
            command.add(args[i]);
        }
        command.add("--saves");
        command.add(saveFolder);
        ProcessBuilder builder = new ProcessBuilder(command).inheritIO();
        builder.environment().put("SK_SAVE_FOLDER", saveFolder);
        return builder.start().waitFor();
    }

    private static void removeTree(Path folder) {
        try (Stream<Path> paths = Files.walk(folder)) {
            paths.sorted(Comparator.reverseOrder()).map(Path::toFile).forEach(File::delete);
        } catch (IOException e) {
            // Nothing left to remove.
        }
    }

    private static int[] size(String option) {
        String[] parts = option.split("x");
        return new int[] {Integer.parseInt(parts[0]), Integer.parseInt(parts[1])};
    }
}
