#!/usr/bin/env python3
"""Times the start of the game until the table is painted, with sound on and off.

    Xvfb :51 -screen 0 1024x768x24 &
    DISPLAY=:51 scripts/measure_startup.py [runs]

Starts build/bin/canasta in a fresh CANASTA_HOME (the table at the top-left
corner, plain dark-red and brown card backs) with SDL's disk audio driver, and polls
the screen until a card back (the opponent's hand, the stock) shows. Prints the time from the start
of the process to the first painted table for each run, with sound and music
on and with both off, and where the audio of the last run went.
"""

import ctypes
import os
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PROGRAM = os.path.join(ROOT, "build", "bin", "canasta")
BACKS = {(128, 0, 0), (128, 64, 0)}  # the default back colours of the two decks

x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                          ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XGetPixel.restype = ctypes.c_ulong
x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
x11.XDestroyImage = None  # a macro in Xlib; the image is freed with XFree below
x11.XFree.argtypes = [ctypes.c_void_p]

Z_PIXMAP = 2
ALL_PLANES = 0xFFFFFFFF
COLUMN_X, COLUMN_TOP, COLUMN_HEIGHT = 30, 0, 480


def stock_painted(display, root):
    """True when the column through the opponent's hand and the stock shows a card back."""
    image = x11.XGetImage(display, root, COLUMN_X, COLUMN_TOP, 1, COLUMN_HEIGHT, ALL_PLANES,
                          Z_PIXMAP)
    if not image:
        return False
    try:
        for y in range(0, COLUMN_HEIGHT, 4):
            p = x11.XGetPixel(image, 0, y)
            if ((p >> 16) & 255, (p >> 8) & 255, p & 255) in BACKS:
                return True
        return False
    finally:
        x11.XFree(image)


def run(sound_on, home, audio_file):
    with open(os.path.join(home, "settings.conf"), "w") as f:
        f.write("[Settings]\nVersion=41601\nSound=%d\nMusic=%d\nMusic Type=0\n"
                % (sound_on, sound_on and os.environ.get("MEASURE_MUSIC", "1") == "1"))
    env = dict(os.environ, CANASTA_HOME=home, SDL_AUDIODRIVER="disk",
               SDL_DISKAUDIOFILE=audio_file)
    display = x11.XOpenDisplay(None)
    root = x11.XDefaultRootWindow(display)
    start = time.monotonic()
    proc = subprocess.Popen([PROGRAM], env=env, stderr=subprocess.DEVNULL)
    painted = None
    while time.monotonic() - start < 15:
        if stock_painted(display, root):
            painted = time.monotonic() - start
            break
        time.sleep(0.002)
    time.sleep(1.5)  # the start sound and some music
    proc.terminate()
    proc.wait()
    return painted


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 3
    results = {True: [], False: []}
    audio = os.path.join(tempfile.gettempdir(), "canasta-startup-audio.raw")
    for i in range(runs):
        for sound_on in (True, False):
            with tempfile.TemporaryDirectory() as home:
                t = run(sound_on, home, audio if sound_on else os.devnull)
            results[sound_on].append(t)
            print("run %d sound %-3s first table after %s ms" %
                  (i + 1, "on" if sound_on else "off", "%.0f" % (t * 1000) if t else "-"))
    for sound_on in (True, False):
        times = [t for t in results[sound_on] if t]
        if times:
            print("sound %-3s median %.0f ms" % ("on" if sound_on else "off",
                                                 sorted(times)[len(times) // 2] * 1000))
    print("audio of the last run with sound: %s (raw, 44100 Hz, s16le, stereo)" % audio)


if __name__ == "__main__":
    main()
