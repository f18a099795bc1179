#!/usr/bin/env python3
"""Makes the game's event sounds and music pieces.

    scripts/make_sounds.py            # writes resources/share/sounds and resources/share/music

Everything is synthesised here: effects and jingles from sine partials and
filtered noise, spoken words with espeak-ng, the music as General MIDI files
composed by a seeded generator. The results are committed; the build only
copies them. Running the script again gives the same files (for the same
espeak-ng version). Needs python3 and espeak-ng, nothing else.
"""

import math
import os
import random
import struct
import subprocess
import sys
import tempfile
import wave

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOUND_DIR = os.path.join(ROOT, "resources", "share", "sounds")
MUSIC_DIR = os.path.join(ROOT, "resources", "share", "music")

RATE = 22050  # event sounds: mono, 16 bit; small and plenty for short effects
PEAK = 0.7  # every sound is scaled to this peak, so all play equally loud
MAX_SECONDS = 1.9

# ---------------------------------------------------------------- synthesis


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix(base, other, at_seconds=0.0, gain=1.0):
    """Adds other into base from the given time on; base grows as needed."""
    start = int(at_seconds * RATE)
    if len(base) < start + len(other):
        base.extend([0.0] * (start + len(other) - len(base)))
    for i, v in enumerate(other):
        base[start + i] += v * gain
    return base


def bell(freq, seconds, amp=1.0, decay=4.0):
    """A soft chime: a few inharmonic partials dying away."""
    partials = [(1.0, 1.0), (2.0, 0.35), (3.01, 0.12), (4.2, 0.05)]
    out = []
    for i in range(int(seconds * RATE)):
        t = i / RATE
        attack = min(1.0, t / 0.004)
        v = 0.0
        for ratio, level in partials:
            v += level * math.exp(-decay * ratio * t) * math.sin(2 * math.pi * freq * ratio * t)
        out.append(amp * attack * v)
    return out


def glide(f0, f1, seconds, amp=1.0, vibrato=0.0):
    """A mellow tone sliding from f0 to f1 (the 'wah' of a muted horn)."""
    out, phase = [], 0.0
    n = int(seconds * RATE)
    for i in range(n):
        t = i / RATE
        f = f0 + (f1 - f0) * i / n
        f *= 1.0 + vibrato * math.sin(2 * math.pi * 5.5 * t)
        phase += 2 * math.pi * f / RATE
        env = min(1.0, t / 0.03) * min(1.0, (seconds - t) / 0.08)
        v = math.sin(phase) + 0.3 * math.sin(2 * phase) + 0.12 * math.sin(3 * phase)
        out.append(amp * env * v)
    return out


def lowpass(samples, cutoff):
    a = 1.0 - math.exp(-2 * math.pi * cutoff / RATE)
    out, y = [], 0.0
    for v in samples:
        y += a * (v - y)
        out.append(y)
    return out


def highpass(samples, cutoff):
    low = lowpass(samples, cutoff)
    return [v - l for v, l in zip(samples, low)]


def noise_burst(rng, seconds, decay):
    n = int(seconds * RATE)
    return [rng.uniform(-1, 1) * math.exp(-decay * i / RATE) for i in range(n)]


def note_freq(midi):
    return 440.0 * 2 ** ((midi - 69) / 12)


def fade_out(samples, seconds=0.05):
    n = min(len(samples), int(seconds * RATE))
    for i in range(n):
        samples[len(samples) - n + i] *= 1.0 - (i + 1) / n
    return samples


def speak(text, voice="en-us+m3", speed=150, pitch=50):
    """Spoken words from espeak-ng, without the silence around them."""
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "speech.wav")
        subprocess.run(["espeak-ng", "-v", voice, "-s", str(speed), "-p", str(pitch),
                        "-w", path, text], check=True)
        with wave.open(path, "rb") as w:
            assert w.getframerate() == RATE and w.getsampwidth() == 2 and w.getnchannels() == 1
            raw = w.readframes(w.getnframes())
    samples = [v / 32768.0 for v in struct.unpack("<%dh" % (len(raw) // 2), raw)]
    loud = [i for i, v in enumerate(samples) if abs(v) > 0.01]
    if not loud:
        return samples
    return samples[max(0, loud[0] - 200):loud[-1] + 400]


def write_wav(name, samples):
    samples = samples[:int(MAX_SECONDS * RATE)]
    fade_out(samples, 0.02)
    peak = max(abs(v) for v in samples) or 1.0
    scale = PEAK / peak
    data = struct.pack("<%dh" % len(samples),
                       *(int(max(-1.0, min(1.0, v * scale)) * 32767) for v in samples))
    with wave.open(os.path.join(SOUND_DIR, name), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data)
    print("%-14s %.2f s" % (name, len(samples) / RATE))


# ------------------------------------------------------------------ effects


def riffle(rng):
    """Two halves of a deck riffled together, then squared up."""
    out = silence(0.05)
    t = 0.05
    for k in range(46):
        click = highpass(noise_burst(rng, 0.012, 380), 1800)
        mix(out, click, t, 0.5 + 0.5 * rng.random())
        t += 0.018 + 0.006 * math.sin(k / 4.0) + 0.004 * rng.random()
    thump = lowpass(noise_burst(rng, 0.12, 30), 500)
    mix(out, thump, t + 0.05, 2.5)
    mix(out, lowpass(noise_burst(rng, 0.1, 40), 700), t + 0.2, 1.8)
    return out


def applause(rng):
    """Many hands clapping, swelling and dying away."""
    seconds = 1.8
    out = silence(seconds)
    for _ in range(520):
        t = rng.random() * (seconds - 0.05)
        swell = min(1.0, t / 0.25) * min(1.0, (seconds - t) / 0.6)
        clap = lowpass(highpass(noise_burst(rng, 0.03, 160), 700 + 900 * rng.random()), 5000)
        mix(out, clap, t, swell * (0.3 + 0.7 * rng.random()))
    return out


def arpeggio(notes, step, length=0.9, amp=1.0):
    out = []
    for i, n in enumerate(notes):
        mix(out, bell(note_freq(n), length, amp), i * step)
    return out


def chord(notes, length=1.0, amp=0.6):
    out = []
    for n in notes:
        mix(out, bell(note_freq(n), length, amp, decay=3.0))
    return out


def fanfare():
    out = arpeggio([67, 72, 76], 0.11, 0.5, 0.8)
    mix(out, chord([72, 76, 79, 84], 1.0, 0.5), 0.33)
    return out


def make_sounds():
    os.makedirs(SOUND_DIR, exist_ok=True)
    rng = random.Random(31415)

    write_wav("shufl.wav", riffle(rng))
    write_wav("applause.wav", applause(rng))

    about = arpeggio([72, 76, 79, 84], 0.12, 1.0)
    mix(about, chord([60, 67, 72, 76], 1.1, 0.5), 0.5)
    write_wav("about.wav", about)

    bye = speak("Goodbye!", pitch=45)
    mix(bye, arpeggio([79, 76, 72], 0.14, 0.7, 0.25), len(bye) / RATE)
    write_wav("done.wav", bye)

    write_wav("help.wav", speak("Need some help?", voice="en-us+f3", pitch=55))
    write_wav("manuel.wav", speak("Have a look at the manual.", voice="en-us+f3", speed=165))
    write_wav("nowwhat.wav", speak("Now what?", voice="en-us+f3", speed=140, pitch=60))

    excellent = arpeggio([72, 76, 79], 0.08, 0.6, 0.25)
    mix(excellent, speak("Excellent!", pitch=55), 0.22)
    write_wav("exelnt.wav", excellent)

    too_bad = speak("Too bad.", speed=130, pitch=35)
    wah = glide(note_freq(62), note_freq(61), 0.3, 0.2)
    mix(wah, glide(note_freq(60), note_freq(56), 0.6, 0.2, 0.02), 0.32)
    mix(too_bad, wah, len(too_bad) / RATE - 0.1)
    write_wav("toobad.wav", too_bad)

    write_wav("haha.wav", speak("Ha! ha! ha!", voice="en-us+m7", speed=170, pitch=40))
    write_wav("yeah.wav", speak("Yeah!", speed=140, pitch=60))
    write_wav("welcome.wav", speak("Welcome to Canasta!", pitch=52))

    mixed = speak("Mixed canasta!", pitch=50)
    mix(mixed, chord([67, 71, 74], 0.6, 0.15), len(mixed) / RATE - 0.15)
    write_wav("mixed.wav", mixed)

    natural = arpeggio([79, 84, 88, 91], 0.06, 0.5, 0.2)
    mix(natural, speak("Natural canasta!", pitch=55), 0.2)
    write_wav("natural.wav", natural)

    wonderful = speak("Wonderful!", voice="en-us+f3", pitch=58)
    mix(wonderful, fanfare(), len(wonderful) / RATE - 0.1, 0.35)
    write_wav("wonderfl.wav", wonderful)

    your_turn = bell(note_freq(76), 0.6, 0.3)
    mix(your_turn, bell(note_freq(72), 0.7, 0.3), 0.22)
    mix(your_turn, speak("Your turn.", pitch=50), 0.5)
    write_wav("yourturn.wav", your_turn)


# -------------------------------------------------------------------- music

DIVISION = 480  # ticks per quarter note
MAJOR = [0, 2, 4, 5, 7, 9, 11]


def vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


def track_chunk(events):
    """events: (tick, bytes) pairs in any order; written with delta times."""
    data = b""
    last = 0
    for tick, msg in sorted(events, key=lambda e: (e[0], e[1][0] & 0xF0 != 0x80)):
        data += vlq(tick - last) + msg
        last = tick
    data += vlq(0) + b"\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(data)) + data


class Part:
    def __init__(self, channel, program, volume, reverb=40):
        self.channel = channel
        self.events = [(0, bytes([0xC0 | channel, program])),
                       (0, bytes([0xB0 | channel, 7, volume])),
                       (0, bytes([0xB0 | channel, 91, reverb]))]

    def note(self, tick, length, pitch, velocity):
        self.events.append((tick, bytes([0x90 | self.channel, pitch, velocity])))
        self.events.append((tick + max(1, length - 10), bytes([0x80 | self.channel, pitch, 0])))


def degree_pitch(root, degree):
    """Pitch of a scale degree (0 = root, may be negative or above 6)."""
    octave, step = divmod(degree, 7)
    return root + 12 * octave + MAJOR[step]


RHYTHMS_4 = [[2, 2, 2, 2], [3, 1, 2, 2], [2, 1, 1, 4], [1, 1, 2, 2, 2], [4, 2, 2], [2, 2, 4],
             [3, 1, 3, 1], [2, 1, 1, 2, 2]]
RHYTHMS_3 = [[2, 2, 2], [4, 2], [3, 1, 2], [2, 1, 1, 2], [6]]


def compose_phrase(rng, chords, beats, low, high, start):
    """A melody over one chord per bar: chord tones on strong beats, steps between."""
    rhythms = RHYTHMS_4 if beats == 4 else RHYTHMS_3
    notes, degree = [], start
    for bar, ch in enumerate(chords):
        last_bar = bar == len(chords) - 1
        rhythm = [beats * 2] if last_bar else rng.choice(rhythms)
        pos = 0
        for length in rhythm:
            strong = pos % 4 == 0
            if strong or last_bar:
                tones = [ch + k for k in (0, 2, 4)] if not last_bar else [ch]
                candidates = [t + 7 * o for t in tones for o in range(-2, 3)]
                candidates = [c for c in candidates if low <= c <= high]
                degree = min(candidates, key=lambda c: (abs(c - degree), rng.random()))
            else:
                step = rng.choice([-1, 1, 1, -2, 2])
                if not low <= degree + step <= high:
                    step = -step
                degree += step
            notes.append((bar, pos, length, degree))
            pos += length
    return notes


def write_piece(name, seed, root, tempo, beats, sections, form, melody, accomp, bass,
                style, drums=False):
    rng = random.Random(seed)
    eighth = DIVISION // 2
    bar_ticks = beats * DIVISION
    phrases = {key: compose_phrase(rng, chords, beats, 3, 11, 7) for key, chords in sections.items()}

    lead = Part(0, melody, 100, 60)
    harmony = Part(1, accomp, 80, 50)
    low = Part(2, bass, 95, 30)
    kit = Part(9, 0, 70, 20)
    bar0 = 0
    for key in form:
        chords = sections[key]
        for bar, pos, length, degree in phrases[key]:
            tick = (bar0 + bar) * bar_ticks + pos * eighth
            velocity = 92 if pos == 0 else 78
            lead.note(tick, length * eighth, degree_pitch(root + 12, degree), velocity)
        for bar, ch in enumerate(chords):
            start = (bar0 + bar) * bar_ticks
            triad = [degree_pitch(root, ch + k) for k in (0, 2, 4)]
            if style == "waltz":
                harmony.note(start + DIVISION, DIVISION, triad[1], 60)
                harmony.note(start + DIVISION, DIVISION, triad[2], 60)
                harmony.note(start + 2 * DIVISION, DIVISION, triad[1], 56)
                harmony.note(start + 2 * DIVISION, DIVISION, triad[2], 56)
            elif style == "arpeggio":
                pattern = [0, 1, 2, 1, 0, 1, 2, 1][:beats * 2]
                for i, k in enumerate(pattern):
                    harmony.note(start + i * eighth, eighth, triad[k] + (12 if i % 4 == 2 else 0),
                                 58 if i % 2 else 66)
            else:  # held chords
                for p in triad:
                    harmony.note(start, bar_ticks, p, 55)
            low.note(start, DIVISION * 2, degree_pitch(root - 24, ch), 90)
            if beats == 4:
                low.note(start + 2 * DIVISION, DIVISION * 2, degree_pitch(root - 24, ch + 4), 80)
            if drums:
                for b in range(beats):
                    kit.note(start + b * DIVISION, eighth, 42, 50 if b % 2 else 64)
                    kit.note(start + b * DIVISION + eighth, eighth, 42, 36)
                kit.note(start, eighth, 36, 70)
                if beats == 4:
                    kit.note(start + 2 * DIVISION, eighth, 38, 55)
        bar0 += len(chords)
    # A last chord to close the piece.
    end = bar0 * bar_ticks
    for p in (0, 2, 4, 7):
        harmony.note(end, bar_ticks * 2, degree_pitch(root, p), 60)
    lead.note(end, bar_ticks * 2, degree_pitch(root + 12, 7), 80)
    low.note(end, bar_ticks * 2, root - 24, 90)

    conductor = [(0, b"\xff\x51\x03" + (60000000 // tempo).to_bytes(3, "big")),
                 (0, bytes([0xFF, 0x58, 0x04, beats, 2, 24, 8]))]
    parts = [lead, harmony, low] + ([kit] if drums else [])
    data = b"MThd" + struct.pack(">IHHH", 6, 1, 1 + len(parts), DIVISION)
    data += track_chunk(conductor)
    for part in parts:
        data += track_chunk(part.events)
    with open(os.path.join(MUSIC_DIR, name), "wb") as f:
        f.write(data)
    seconds = (bar0 + 2) * beats * 60 / tempo
    print("%-14s %d bars, %.0f s" % (name, bar0, seconds))


def make_music():
    os.makedirs(MUSIC_DIR, exist_ok=True)
    # Chords as scale degrees, one per bar: I=0, ii=1, iii=2, IV=3, V=4, vi=5.
    write_piece("ARCADIA.MID", 11, 62, 96, 4,
                {"A": [0, 5, 3, 4, 0, 5, 1, 4], "B": [3, 4, 2, 5, 1, 4, 0, 0]},
                "AABAAB", melody=73, accomp=46, bass=32, style="arpeggio")
    write_piece("parlour.mid", 23, 60, 112, 4,
                {"A": [0, 3, 0, 4, 0, 3, 4, 0], "B": [5, 1, 4, 0, 5, 1, 4, 4]},
                "AABAABA", melody=0, accomp=0, bass=33, style="arpeggio", drums=True)
    write_piece("evening.mid", 37, 65, 132, 3,
                {"A": [0, 0, 3, 4, 4, 4, 0, 0], "B": [5, 2, 3, 0, 1, 4, 0, 0]},
                "AABAAB", melody=11, accomp=0, bass=32, style="waltz")
    write_piece("harbour.mid", 41, 57, 88, 4,
                {"A": [0, 2, 3, 0, 5, 3, 4, 4], "B": [3, 0, 3, 4, 5, 2, 3, 4]},
                "ABAB", melody=24, accomp=48, bass=32, style="held")


if __name__ == "__main__":
    what = sys.argv[1:] or ["sounds", "music"]
    if "sounds" in what:
        make_sounds()
    if "music" in what:
        make_music()
