#!/usr/bin/env python3
"""The window under a process limit, on X11 with a session bus and accessibility on.

For every N from 1 to 8 the program runs with room for N threads of its own (the user's other
threads, the buses', are counted in the limit and added to it). Within 10 seconds it must either
show a painted window that answers (Ctrl+Q ends it), or say why it cannot in a message and exit
with status 1. A window that stays black, or a program that neither paints nor ends, fails.

usage: threads_x11.py PROGRAM FOLDER   (run as the unprivileged user, inside dbus-run-session
                                        and an X display)
"""
import ctypes
import os
import resource
import subprocess
import sys
import time

DEADLINE = 10.0


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


xlib = ctypes.CDLL("libX11.so.6")
xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
xlib.XGetImage.restype = ctypes.POINTER(XImage)
xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                           ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
xlib.XDestroyImage = None  # a macro in Xlib; the image is freed through its own function table
xlib.XFree.argtypes = [ctypes.c_void_p]
xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
ZPIXMAP, ALL_PLANES = 2, 0xFFFFFFFF
display = xlib.XOpenDisplay(None)
if not display:
    sys.exit("threads_x11: no X display")
# X errors (a window gone between the search and the picture) must not end the harness.
ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
ignore_errors = ERROR_HANDLER(lambda d, e: 0)
xlib.XSetErrorHandler(ignore_errors)


def colours_in(window):
    """How many colours a sample of the window's pixels holds; 0 when it cannot be read."""
    image = xlib.XGetImage(display, window, 0, 0, 640, 540, ALL_PLANES, ZPIXMAP)
    if not image:
        return 0
    img = image.contents
    seen = set()
    if img.bits_per_pixel == 32:
        for y in range(0, img.height, 7):
            row = img.data + y * img.bytes_per_line
            for x in range(0, img.width, 5):
                seen.add(ctypes.c_uint32.from_address(row + 4 * x).value & 0xFFFFFF)
    xlib.XFree(img.data)
    xlib.XFree(ctypes.addressof(img))
    return len(seen)


def windows_of(pid):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                           capture_output=True, text=True).stdout.split()
    return [int(w) for w in found]


def threads_of_user(uid):
    count = 0
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            if os.stat("/proc/" + entry).st_uid != uid:
                continue
            count += len(os.listdir("/proc/%s/task" % entry))
        except OSError:
            pass
    return count


def run(program, folder, room, environment):
    """Starts the program with room for `room` threads of its own; returns what became of it."""
    base = threads_of_user(os.getuid())
    limit = base + room

    def limited():
        resource.setrlimit(resource.RLIMIT_NPROC, (limit, limit))

    started = time.monotonic()
    child = subprocess.Popen([program], cwd=folder, env=environment, preexec_fn=limited,
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    painted = False
    while time.monotonic() - started < DEADLINE:
        if child.poll() is not None:
            break
        for window in windows_of(child.pid):
            if colours_in(window) > 8:
                painted = True
        if painted:
            break
        time.sleep(0.2)
    elapsed = time.monotonic() - started
    if painted:
        # A painted window must answer too.
        # Without a window manager the window takes the keyboard once focused and clicked.
        for window in windows_of(child.pid)[:1]:
            subprocess.run(["xdotool", "windowfocus", str(window)], capture_output=True)
            subprocess.run(["xdotool", "mousemove", "--window", str(window), "100", "300", "click", "1"],
                           capture_output=True)
            subprocess.run(["xdotool", "key", "ctrl+q"], capture_output=True)
        try:
            child.wait(5)
            answered = child.returncode == 0
        except subprocess.TimeoutExpired:
            answered = False
        if not answered:
            child.kill()
        child.wait()
        err = child.stderr.read().decode("utf-8", "replace")
        return ("painted" if answered else "painted, no answer"), elapsed, err
    if child.poll() is None:
        child.kill()
        child.wait()
        return "hung", elapsed, child.stderr.read().decode("utf-8", "replace")
    err = child.stderr.read().decode("utf-8", "replace")
    return "exit %d" % child.returncode, elapsed, err


def main():
    program, folder = sys.argv[1], sys.argv[2]
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       LANGUAGE="", LC_ALL="C")
    # The accessibility bus and whatever the window starts on the session bus are started once
    # with no limit, so that each limited run finds them there and counts their threads.
    outcome, _, err = run(program, folder, 1000, environment)
    if outcome != "painted":
        sys.exit("threads_x11: without a limit the window gave %s\n%s" % (outcome, err))
    failures = 0
    for room in range(1, 9):
        outcome, elapsed, err = run(program, folder, room, environment)
        said = err.strip().splitlines()[-1] if err.strip() else ""
        ok = outcome == "painted" or (outcome == "exit 1" and said.startswith("merlado: "))
        ok = ok and elapsed < DEADLINE
        failures += not ok
        print("%-4s N=%d: %-18s %.1f s  %s" % ("ok" if ok else "FAIL", room, outcome, elapsed, said),
              flush=True)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
