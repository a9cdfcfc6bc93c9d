#!/usr/bin/python3
"""The web page in Debian's headless Chromium.

Serves build-web/page on 127.0.0.1 and plays a first visit: the game opens its table, an idle
round runs to the result screen. A second visit in the same browser profile must find the
record of the first (its coins, and one more start-up). Any error in the browser's console,
any uncaught exception and any missing picture fails the test.

  browser_test.py PAGE_FOLDER [--shots FOLDER]

With --shots, screenshots are written there: the table at a desktop size, at a phone's
landscape size and the phone's portrait notice. Figures (load time, frame times) are printed.
"""
import argparse
import json
import pathlib
import sys
import tempfile
import time

from devtools import Browser, PageServer

DESIGN_WIDTH = 960
DESKTOP = (1280, 720)
PHONE = (844, 390)  # a phone's CSS size held sideways
# The round's clock runs this many times as fast; an idle round then ends within a minute.
SPEED = 16
SEED = 21


def nodes(tree):
    if tree:
        yield tree
        for child in tree.get("children", []):
            yield from nodes(child)


def scene(page):
    text = page.probe("mahjong_scene_json")
    return json.loads(text) if text else None


def has_type(tree, type_name):
    return any(n["type"] == type_name for n in nodes(tree))


def record(page):
    """(coins, start-ups) of the page's player record, once it is loaded."""
    text = page.probe("mahjong_record")
    return tuple(int(v) for v in text.split()) if text else None


def check_console(page, where):
    problems = ["exception: " + e for e in page.exceptions]
    problems += ["console %s: %s" % (level, text) for level, text in page.console
                 if level in ("error", "assert") or "missing" in text]
    missing = page.probe("mahjong_missing_pictures")
    if missing:
        problems.append("missing pictures: " + missing.replace("\n", " "))
    if problems:
        raise AssertionError("%s:\n  %s" % (where, "\n  ".join(problems)))


def first_visit(browser, server, shots):
    page = browser.open("about:blank")
    page.set_size(*DESKTOP)
    started = time.monotonic()
    page.navigate(server.url("index.html?speed=%d&seed=%d" % (SPEED, SEED)))
    page.wait_until("the table", lambda: has_type(scene(page), "GameDesk"), 120)
    loaded = time.monotonic() - started
    print("web: from loading the page to the table: %.1f s" % loaded, flush=True)
    before = page.wait_until("the record", lambda: record(page), 10)

    # The round is dealt a second after the table shows; then the table fills up.
    page.wait_until("the deal", lambda: has_type(scene(page), "MyCardsBatch"), 60)
    page.evaluate("Module.ccall('mahjong_reset_frame_times', null, [], [])")
    if shots:
        time.sleep(3)
        page.screenshot(str(shots / "web-desktop-table.png"))
        page.set_size(*PHONE, mobile=True, scale=3)
        time.sleep(1)
        page.screenshot(str(shots / "web-phone-landscape.png"))
        page.set_size(PHONE[1], PHONE[0], mobile=True, scale=3)
        time.sleep(1)
        page.screenshot(str(shots / "web-phone-portrait.png"))
        notice = page.evaluate(
            "getComputedStyle(document.getElementById('turn')).display")
        assert notice == "flex", "the portrait notice is not shown (%s)" % notice
        page.set_size(*DESKTOP)

    page.wait_until("the result screen", lambda: has_type(scene(page), "Layer_Win"), 240)
    frames = page.probe("mahjong_frame_times").split()
    print("web: frames of the round: %s, mean %s ms, longest %s ms" % tuple(frames), flush=True)
    if shots:
        time.sleep(2)
        page.screenshot(str(shots / "web-desktop-result.png"))
    after = record(page)
    check_console(page, "first visit")
    page.close()
    return before, after


def second_visit(browser, server, first):
    page = browser.open(server.url("index.html"))
    found = page.wait_until("the record", lambda: record(page), 120)
    check_console(page, "second visit")
    page.close()
    coins, startups = first
    assert found == (coins, startups + 1), \
        "the second visit found coins %d and start-ups %d; the first left %d and %d" % (
            found[0], found[1], coins, startups)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("page")
    parser.add_argument("--shots", type=pathlib.Path)
    args = parser.parse_args()
    if args.shots:
        args.shots.mkdir(parents=True, exist_ok=True)
    server = PageServer(args.page)
    # Chromium's helpers may still be writing to the profile as the last one closes.
    with tempfile.TemporaryDirectory(prefix="mahjong-browser-",
                                     ignore_cleanup_errors=True) as profile:
        browser = Browser(profile)
        try:
            before, after = first_visit(browser, server, args.shots)
        finally:
            browser.close()
        assert after[0] != before[0], "the round moved no coins"
        # The browser is closed and opened again: only its storage carries the record.
        browser = Browser(profile)
        try:
            second_visit(browser, server, after)
        finally:
            browser.close()
    server.close()
    print("web: the browser test passed", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
