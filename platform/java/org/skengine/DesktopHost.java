package org.skengine;

import java.util.ArrayList;
import java.util.Map;
import java.util.List;
import java.util.TreeMap;

/**
 * Runs the engine on a desktop the way the Android activity does: it loads the
 * library, starts it with a display size, calls the loop and the draw once per
 * frame on this one thread, passes scripted touches between frames, pauses and
 * resumes when asked, stops it, and prints what the engine asked of its host.
 *
 * <pre>
 * java -cp SKDesktopHost.jar org.skengine.DesktopHost --library build/host-debug/libSKEngine.so
 *      [--size 960x640] [--max 960x640] [--frames 120] [--fps 24] [--language JP]
 *      [--version 1.2.3] [--resources DIR/] [--touch FRAME:began|moved|ended:X:Y:ID]...
 *      [--pause-at FRAME] [--resume-at FRAME] [--trace]
 * </pre>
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

    public static void main(String[] args) throws InterruptedException {
        String library = null;
        int width = 480, height = 320, maxWidth = -1, maxHeight = -1;
        int frames = 120, fps = 24, pauseAt = -1, resumeAt = -1;
        boolean trace = false;
        List<Touch> touches = new ArrayList<>();
        SKEngineActivity host = new SKEngineActivity();

        for (int i = 0; i < args.length; i++) {
            String arg = args[i];
            String value = i + 1 < args.length ? args[i + 1] : null;
            switch (arg) {
                case "--library": library = value; i++; break;
                case "--size": { int[] s = size(value); width = s[0]; height = s[1]; i++; break; }
                case "--max": { int[] s = size(value); maxWidth = s[0]; maxHeight = s[1]; i++; break; }
                case "--frames": frames = Integer.parseInt(value); i++; break;
                case "--fps": fps = Integer.parseInt(value); i++; break;
                case "--language": host.terminalLanguage = value; i++; break;
                case "--version": host.versionName = value; i++; break;
                case "--resources": host.resourcePath = value; i++; break;
                case "--touch": touches.add(new Touch(value)); i++; break;
                case "--pause-at": pauseAt = Integer.parseInt(value); i++; break;
                case "--resume-at": resumeAt = Integer.parseInt(value); i++; break;
                case "--trace": trace = true; break;
                default:
                    System.err.println("unknown option " + arg);
                    System.exit(2);
            }
        }
        if (library == null) {
            System.err.println("usage: DesktopHost --library PATH/libSKEngine.so [options]");
            System.exit(2);
        }
        if (maxWidth < 0) {
            maxWidth = width;
            maxHeight = height;
        }

        SKEngineActivity.loadEngine(library);
        host.StartEngine(width, height, false, maxWidth, maxHeight);
        long frameNanos = fps > 0 ? 1_000_000_000L / fps : 0;
        long next = System.nanoTime();
        boolean paused = false;
        for (int frame = 0; frame < frames; frame++) {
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
            if (!paused) {
                host.RunningEngineLoop();
                host.RunningEngineDraw();
            }
            if (frameNanos > 0) {
                next += frameNanos;
                long wait = next - System.nanoTime();
                if (wait > 0) Thread.sleep(wait / 1_000_000L, (int) (wait % 1_000_000L));
            }
        }
        host.StopEngine();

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

    private static int[] size(String option) {
        String[] parts = option.split("x");
        return new int[] {Integer.parseInt(parts[0]), Integer.parseInt(parts[1])};
    }
}
