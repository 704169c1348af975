"""The game in its desktop window, used as a person uses it: on a virtual X
display, the window opens, a click of the mouse (a real X event, from
xdotool) takes the title into the main menu, and screenshots of the display
show both; P pauses the game and R resumes it; Escape closes the window.
Skips (exit 77) when the X tools are not installed.

    window_test.py --java JAVA --jar SKDesktopHost.jar --library libSKEngine.so
                   --inspect libSKInspect.so --content CONTENT --work DIR
"""
import argparse
import os
import shutil
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import screenshots  # noqa: E402

SKIP = 77
WIDTH, HEIGHT = 480, 320
TITLE = "SKEngine window test"


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def start_display():
    """Xvfb on a free display number; the server and the display's name."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "640x480x24",
                               "-nolisten", "tcp"], pass_fds=(write_end,),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    with os.fdopen(read_end, "rb") as pipe:
        while not number.endswith(b"\n"):
            byte = pipe.read(1)
            if not byte:
                break
            number += byte
    if not number.strip():
        server.kill()
        fail("Xvfb did not start")
    return server, ":" + number.decode().strip()


def xdotool(display, *args, timeout=30):
    return subprocess.run(["xdotool"] + list(args), env=dict(os.environ, DISPLAY=display),
                          capture_output=True, text=True, timeout=timeout)


def find_window(display, host, deadline):
    """The game's window once it is shown at the display size: id and place."""
    while time.time() < deadline:
        if host.poll() is not None:
            fail("the host left before its window showed (exit %d)" % host.returncode)
        found = xdotool(display, "search", "--onlyvisible", "--name", TITLE)
        for window in found.stdout.split():
            shape = xdotool(display, "getwindowgeometry", "--shell", window).stdout
            values = dict(line.split("=", 1) for line in shape.split() if "=" in line)
            if int(values.get("WIDTH", 0)) == WIDTH and int(values.get("HEIGHT", 0)) == HEIGHT:
                return window, int(values["X"]), int(values["Y"])
        time.sleep(0.25)
    fail("no %dx%d window named %r appeared" % (WIDTH, HEIGHT, TITLE))


def share_in(picture, box, test):
    """The share of the pixels of a box (left, top, right, bottom) for which
    test(r, g, b) holds, every other pixel each way."""
    left, top, right, bottom = box
    hits = count = 0
    for y in range(top, bottom, 2):
        for x in range(left, right, 2):
            count += 1
            hits += 1 if test(*picture.pixel(x, y)) else 0
    return hits / float(count)


def night(r, g, b):
    return b > r + 10  # the title's violet sky over the hills


def gold(r, g, b):
    return r > 170 and g > 120 and b < 110 and r > b + 80  # the title's lettering


def parchment(r, g, b):
    return r >= g >= b and r - b >= 20 and 70 < r < 190  # the main menu's map


def navy(r, g, b):
    return b > r + 8 and r + g + b < 240  # the main menu's buttons


# The buttons of the main menu at rest (left, top, right, bottom) that the
# cursor is not on: Hunter's Log, Options, Training.
MENU_BUTTONS = [(247, 85, 387, 123), (95, 140, 235, 178), (247, 140, 387, 178)]


def is_title(picture):
    """The title: a night sky over the top half, the name in gold across it, no map."""
    return (share_in(picture, (0, 0, WIDTH, HEIGHT // 2), night) > 0.5
            and share_in(picture, (40, 30, 440, 85), gold) > 0.08
            and share_in(picture, (0, 60, WIDTH, 280), parchment) < 0.15)


def is_main_menu(picture):
    """The main menu at rest: the map's parchment, no night sky, and its
    buttons in their places."""
    return (share_in(picture, (0, 60, WIDTH, 280), parchment) > 0.25
            and share_in(picture, (0, 0, WIDTH, HEIGHT // 2), night) < 0.5
            and all(share_in(picture, box, navy) > 0.5 for box in MENU_BUTTONS))


def wait_for(display, place, host, what, check, seconds):
    """Screenshots of the window until check(picture) holds; the picture."""
    deadline = time.time() + seconds
    picture = None
    while time.time() < deadline:
        if host.poll() is not None:
            fail("the host left while waiting for the %s (exit %d)" % (what, host.returncode))
        picture = screenshots.grab(display, place[0], place[1], WIDTH, HEIGHT)
        if check(picture):
            return picture
        time.sleep(0.3)
    return picture


def main():
    parser = argparse.ArgumentParser()
    for name in ("java", "jar", "library", "inspect", "content", "work"):
        parser.add_argument("--" + name, required=True)
    parser.add_argument("--environment", action="append", default=[])
    args = parser.parse_args()
    missing = [tool for tool in ("Xvfb", "xdotool", "xwd") if shutil.which(tool) is None]
    if missing:
        print("SKIP: %s not installed (tools/install-deps installs them)" % ", ".join(missing))
        return SKIP

    shutil.rmtree(args.work, ignore_errors=True)
    saves = os.path.join(args.work, "saves") + "/"
    os.makedirs(saves)
    for name in os.listdir(os.path.join(args.content, "saves", "veteran")):
        shutil.copy(os.path.join(args.content, "saves", "veteran", name), saves)

    server, display = start_display()
    environment = dict(os.environ, DISPLAY=display, SK_SAVE_FOLDER=saves)
    environment.pop("JAVA_TOOL_OPTIONS", None)
    for item in args.environment:
        name, _, value = item.partition("=")
        environment[name] = value
    log = open(os.path.join(args.work, "host.log"), "w")
    host = subprocess.Popen([args.java, "-Dsun.java2d.uiScale=1", "-cp", args.jar,
                             "org.skengine.DesktopHost", "--window", "--silent", "--title", TITLE,
                             "--library", args.library, "--inspect", args.inspect,
                             "--resources", os.path.join(args.content, "pack") + "/",
                             "--saves", saves, "--size", "%dx%d" % (WIDTH, HEIGHT)],
                            env=environment, stdout=log, stderr=subprocess.STDOUT)
    try:
        window, left, top = find_window(display, host, time.time() + 60)
        place = (left, top)
        title = wait_for(display, place, host, "title", is_title, 90)
        title.write_png(os.path.join(args.work, "title.png"))
        if not is_title(title):
            fail("the title never showed (last screenshot: %s/title.png)" % args.work)
        # A person's click: the pointer moves over the window and the button goes down and up.
        xdotool(display, "mousemove", "--window", window, str(WIDTH // 2), str(HEIGHT // 2))
        xdotool(display, "click", "1")
        menu = wait_for(display, place, host, "main menu", is_main_menu, 30)
        shot = os.path.join(args.work, "main-menu.png")
        menu.write_png(shot)
        if not is_main_menu(menu):
            fail("the click did not open the main menu (last screenshot: %s)" % shot)
        print("the main menu is on show: " + shot)
        # P pauses: the frame stands still under the paused band; R resumes.
        xdotool(display, "key", "p")
        time.sleep(1.0)
        paused = screenshots.grab(display, left, top, WIDTH, HEIGHT)
        time.sleep(1.0)
        still = screenshots.grab(display, left, top, WIDTH, HEIGHT)
        paused.write_png(os.path.join(args.work, "paused.png"))
        band = share_in(paused, (0, HEIGHT // 2 - 12, WIDTH, HEIGHT // 2 + 12),
                        lambda r, g, b: r > 200 and g > 200 and b > 200)
        if paused.rows != still.rows or band < 0.02:
            fail("P did not pause the game (screenshot: %s/paused.png)" % args.work)
        xdotool(display, "key", "r")
        resumed = wait_for(display, place, host, "main menu again", is_main_menu, 10)
        if not is_main_menu(resumed):
            fail("R did not bring the main menu back")
        # Escape, typed into the window (the click gave it the keyboard), stops
        # the engine and closes it.
        xdotool(display, "key", "Escape")
        try:
            code = host.wait(timeout=30)
        except subprocess.TimeoutExpired:
            fail("Escape did not close the window")
        if code != 0:
            fail("the host left with %d (log: %s/host.log)" % (code, args.work))
    finally:
        if host.poll() is None:
            host.send_signal(signal.SIGKILL)
            host.wait()
        server.terminate()
        server.wait()
        log.close()
    print("the window opened, took a click into the main menu and closed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
