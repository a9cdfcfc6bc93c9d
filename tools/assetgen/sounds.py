"""Voices (espeak-ng, Mandarin) and the background music (synthesised here), encoded to OGG."""

import os
import subprocess
import tempfile

import music

RATE = 22050
# espeak-ng's Mandarin voice that reads Chinese characters as Mandarin (the plain "cmn" voice
# spells out romanised syllables in English), in a female and a male variant
VOICES = {
    "woman": ["-v", "cmn-latn-pinyin+f3", "-p", "62", "-s", "150"],
    "man": ["-v", "cmn-latn-pinyin+m3", "-p", "38", "-s", "145"],
}

NUMERALS = "一二三四五六七八九"
SUIT_NAMES = ["万", "条", "筒"]

# tile code -> wordings, one file per wording ("-<n>" suffixes when there are several)
TILE_WORDS = {code: [NUMERALS[code % 9] + SUIT_NAMES[code // 9]] for code in range(27)}
TILE_WORDS[0] = ["一万", "幺万"]
TILE_WORDS[9] = ["一条", "幺鸡", "小鸡"]
TILE_WORDS[10] = ["二条", "两条"]
TILE_WORDS[18] = ["一筒", "幺筒", "一饼"]
TILE_WORDS[22] = ["五筒", "五饼", "五筒子"]
TILE_WORDS[25] = ["八筒", "八饼"]
TILE_WORDS[26] = ["九筒", "九饼"]

CLAIM_WORDS = {
    "peng0": "碰", "peng1": "碰！", "peng2": "碰了", "peng3": "我碰", "peng4": "碰一个",
    "gang-0": "杠", "gang-1": "杠了", "gang-2": "杠！",
    "angang-0": "暗杠", "angang-1": "暗杠了",
    "hu": "胡了！",
}


def voice_lines():
    """file stem -> text, for one voice folder."""
    lines = {}
    for code, words in sorted(TILE_WORDS.items()):
        if len(words) == 1:
            lines[str(code)] = words[0]
        else:
            for i, w in enumerate(words):
                lines["%d-%d" % (code, i)] = w
    lines.update(CLAIM_WORDS)
    return lines


def _serial(name):
    """A fixed Ogg stream serial per file, derived from its name: re-runs give the same bytes."""
    h = 0
    for ch in name.encode():
        h = (h * 131 + ch) % 2147483647
    return h or 1


def _run(cmd):
    subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def encode_ogg(wav, out, name, quality="3"):
    _run(["oggenc", "-Q", "-q", quality, "-s", str(_serial(name)), "-o", out, wav])


def speak(text, args, out_wav, tmp):
    raw = os.path.join(tmp, "raw.wav")
    emphatic = text.endswith("！")
    _run(["espeak-ng"] + args + (["-a", "190", "-s", "175"] if emphatic else ["-a", "160"]) + ["-w", raw, text.rstrip("！")])
    # trim the silence around the word, even out the level, add a short room tail
    _run(["sox", "-R", "-D", raw, "-r", str(RATE), "-c", "1", "-b", "16", out_wav,
          "silence", "1", "0.02", "0.5%", "reverse", "silence", "1", "0.02", "0.5%", "reverse",
          "equalizer", "3000", "1q", "3", "reverb", "18", "50", "40", "norm", "-1", "pad", "0.02", "0.08"])


def build_all(sound_dir):
    with tempfile.TemporaryDirectory() as tmp:
        for folder, args in sorted(VOICES.items()):
            out_dir = os.path.join(sound_dir, folder)
            os.makedirs(out_dir, exist_ok=True)
            for stem, text in sorted(voice_lines().items()):
                wav = os.path.join(tmp, "v.wav")
                speak(text, args, wav, tmp)
                encode_ogg(wav, os.path.join(out_dir, stem + ".OGG"), folder + "/" + stem, "2")
            print("sound/%s: %d files" % (folder, len(voice_lines())))
        wav = os.path.join(tmp, "music.wav")
        seconds = music.render(wav, tmp, RATE)
        encode_ogg(wav, os.path.join(sound_dir, "gaming.OGG"), "gaming", "3")
        print("sound/gaming.OGG: %.1f s" % seconds)
