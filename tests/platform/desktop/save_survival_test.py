"""Saves survive a stop at any point: the shipped library, in the desktop
host on a copy of the veteran preset, walks from the title through the
options (a volume step, the language window, Japanese, Default, back), which
saves, and is stopped at many points of that walk: by StopEngine before a
frame's loop, by SIGKILL to the JVM as a frame is drawn, and by SIGKILL
inside each save, from a library preloaded into the host (KillInSave.cpp:
as a file written in the save folder is closed, cut to half its bytes, and
before each rename into the folder). After each stop
every save file must be the old one (the preset's bytes) or a whole new one:
read by the engine's own save reader (the skengine tool) with every entry it
declares, and with the entries of the old or of the finished walk's file.

    save_survival_test.py --java JAVA --jar SKDesktopHost.jar --library libSKEngine.so
                          --skengine skengine --kill-in-save libsk_kill_in_save.so
                          --content CONTENT --work DIR
"""
import argparse
import concurrent.futures
import os
import re
import shutil
import signal
import subprocess
import sys

# The options walk of tools/play's tour (FRAME:X:Y taps in the 480 x 320 screen).
TAPS = ["248:240:160", "255:108:156", "256:108:156", "268:160:88", "269:160:128",
        "270:160:128", "276:96:156", "282:160:168", "283:160:168", "284:20:20"]
FRAMES = 300
# Each stop comes before one of these frames, or as it is drawn: around every tap
# of the walk, and between them.
STOPS = [249, 255, 256, 257, 262, 268, 269, 270, 271, 276, 277, 280, 282, 283, 284, 285, 290]
TEMPORARY = ".tmp"


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


class Walk:
    def __init__(self, args):
        self.args = args
        self.preset = os.path.join(args.content, "saves", "veteran")
        self.environment = dict(os.environ)
        for item in args.environment:
            name, _, value = item.partition("=")
            self.environment[name] = value

    def command(self, saves, *extra):
        command = [self.args.java, "-Djava.awt.headless=true", "-cp", self.args.jar,
                   "org.skengine.DesktopHost", "--library", self.args.library,
                   "--resources", os.path.join(self.args.content, "pack") + "/",
                   "--saves", saves, "--fps", "0", "--frames", str(FRAMES)]
        for tap in TAPS:
            command += ["--tap", tap]
        return command + list(extra)

    def folder(self, name):
        saves = os.path.join(self.args.work, name) + "/"
        shutil.rmtree(saves, ignore_errors=True)
        shutil.copytree(self.preset, saves)
        return saves

    def run(self, name, *extra):
        """The walk run to its end, or to StopEngine with --stop-at; its save folder."""
        saves = self.folder(name)
        # SK_SAVE_FOLDER set already: the host runs in this very process.
        environment = dict(self.environment, SK_SAVE_FOLDER=saves)
        done = subprocess.run(self.command(saves, *extra), env=environment,
                              capture_output=True, text=True, timeout=600)
        if done.returncode != 0:
            fail("%s: the host failed (%d):\n%s%s" % (name, done.returncode, done.stdout,
                                                       done.stderr))
        return saves

    def kill(self, name, frame):
        """The walk killed (SIGKILL) once it reports having drawn the frame."""
        saves = self.folder(name)
        environment = dict(self.environment, SK_SAVE_FOLDER=saves)
        host = subprocess.Popen(self.command(saves, "--progress"), env=environment,
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        killed = False
        for line in host.stdout:
            if line.strip() == "frame %d" % frame:
                host.send_signal(signal.SIGKILL)
                killed = True
                break
        host.stdout.close()
        host.wait(timeout=600)
        if not killed or host.returncode != -signal.SIGKILL:
            fail("%s: the host was not killed at frame %d (exit %d)" % (name, frame,
                                                                      host.returncode))
        return saves

    def kill_in_save(self, name, point):
        """The walk killed at the point-th point inside its saves; None when the
        walk has fewer points and ran to its end."""
        saves = self.folder(name)
        preload = self.environment.get("LD_PRELOAD", "")
        environment = dict(self.environment, SK_SAVE_FOLDER=saves,
                           SK_KILL_FOLDER=os.path.realpath(saves) + "/", SK_KILL_AT=str(point),
                           LD_PRELOAD=(preload + ":" if preload else "") + self.args.kill_in_save)
        done = subprocess.run(self.command(saves), env=environment, capture_output=True,
                              text=True, timeout=600)
        if done.returncode == 0:
            return None
        if done.returncode != -signal.SIGKILL or "killed " not in done.stderr:
            fail("%s: the host failed (%d):\n%s" % (name, done.returncode, done.stderr))
        return saves

    def entries(self, path):
        """The keys the save reader finds, or None when the file is damaged."""
        done = subprocess.run([self.args.skengine, "--bbf", path], capture_output=True)
        text = done.stdout.decode("utf-8", "replace")
        if done.returncode != 0 or "(the file declares" in text:
            return None
        return sorted(line.split("  ")[1] for line in text.splitlines()[1:] if line.strip())


def main():
    parser = argparse.ArgumentParser()
    for name in ("java", "jar", "library", "skengine", "kill-in-save", "content", "work"):
        parser.add_argument("--" + name, required=True)
    parser.add_argument("--environment", action="append", default=[])
    args = parser.parse_args()
    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    walk = Walk(args)

    names = sorted(os.listdir(walk.preset))
    old = {name: open(os.path.join(walk.preset, name), "rb").read() for name in names}
    old_entries = {name: walk.entries(os.path.join(walk.preset, name)) for name in names}
    for name in names:
        if old_entries[name] is None:
            fail("the preset's %s does not read" % name)

    finished = walk.run("finished")
    new_entries = {}
    for name in sorted(os.listdir(finished)):
        if name.endswith(TEMPORARY):
            fail("the finished walk left %s behind" % name)
        new_entries[name] = walk.entries(os.path.join(finished, name))
        if new_entries[name] is None:
            fail("the finished walk's %s does not read" % name)
    changed = [n for n in new_entries if open(os.path.join(finished, n), "rb").read() != old.get(n)]
    if not changed:
        fail("the walk saved nothing: it tests nothing")
    print("the walk saves " + ", ".join(changed))

    def check(label, saves):
        problems = []
        for name in sorted(set(names) | set(new_entries)):
            path = os.path.join(saves, name)
            if not os.path.exists(path):
                if name in old:
                    problems.append("%s: %s is gone" % (label, name))
                continue
            if open(path, "rb").read() == old.get(name):
                continue
            entries = walk.entries(path)
            if entries is None:
                problems.append("%s: %s is damaged" % (label, name))
            elif entries not in (old_entries.get(name), new_entries.get(name)):
                problems.append("%s: %s holds neither the old nor the new entries" % (label, name))
        for name in os.listdir(saves):
            if not name.endswith(TEMPORARY) and name not in old and name not in new_entries:
                problems.append("%s: a stray %s" % (label, name))
        return problems

    jobs = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=3) as pool:
        for frame in STOPS:
            label = "StopEngine before frame %d" % frame
            jobs.append((label, pool.submit(walk.run, "stop-%d" % frame, "--stop-at", str(frame))))
            label = "SIGKILL at frame %d" % frame
            jobs.append((label, pool.submit(walk.kill, "kill-%d" % frame, frame)))
        problems = []
        for label, job in jobs:
            problems += check(label, job.result())
    # Inside the saves, point by point, until the walk runs past its last.
    points = 0
    while True:
        saves = walk.kill_in_save("in-save-%d" % (points + 1), points + 1)
        if saves is None:
            break
        points += 1
        problems += check("SIGKILL at point %d inside a save" % points, saves)
    if problems:
        fail("\n".join(problems))
    # A close and a rename for each file saved, at least.
    if points < 2 * len(changed):
        fail("only %d points inside the saves of a walk that saves %d files" % (points, len(changed)))
    print("every save file was the old or a whole new one after %d stops, %d of them inside a save"
          % (len(jobs) + points, points))
    return 0


if __name__ == "__main__":
    sys.exit(main())
