#!/usr/bin/python3
"""The web page in Debian's headless Chromium, played as a player would.

Serves build-web/page on 127.0.0.1. The first visit accepts the privacy consent, presses
start, opens the first field of blood battle to the end from the lobby and lets an idle round
(the time-outs play it) run to the result screen. A second visit in the same browser profile
must find the record of the first (its coins, one more start-up) and the consent kept with it,
and its round in the round history (牌局记录).
A first visit on a phone held sideways measures every touch target of its screens (at least
44 CSS px each way, where a touch lands on it as the page itself answers). Any error in the browser's console, any uncaught exception and any missing picture fails.

  browser_test.py PAGE_FOLDER [--shots FOLDER]

With --shots, screenshots are written there: the lobby and the table at a desktop size, the
table at a phone's landscape size, the phone's portrait notice and the result screen. The
figures (load to lobby, frame times) are printed.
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
TABLET = (1024, 768)
# The table's corner buttons, which a change of the window's size must leave on screen.
TABLE_CORNERS = ("leave", "settings", "autoPlayButton")
# The round's clock runs this many times as fast; an idle round then ends within minutes.
SPEED = 16
SEED = 21


# Transferred before the start screen shows, at most (the rest comes behind it).
FIRST_SCREEN_BUDGET = 8e6


SECOND_PACKAGE = ("later.js", "later.data")


def nodes(tree):
    if tree:
        yield tree
        for child in tree.get("children", []):
            yield from nodes(child)


def scene(page):
    text = page.probe("mahjong_scene_json")
    return json.loads(text) if text else None


def running(page, type_name):
    """The running scene when it is of that type."""
    tree = scene(page)
    return tree if tree and tree["type"] == type_name else None


def has_type(tree, type_name):
    return any(n["type"] == type_name for n in nodes(tree))


def shown_node(tree, name):
    """The first visible node of that name whose ancestors are all visible."""
    def walk(node):
        if not node.get("visible", True):
            return None
        if node["name"] == name:
            return node
        for child in node.get("children", []):
            found = walk(child)
            if found:
                return found
        return None
    return walk(tree) if tree else None


def shown_nodes(tree):
    """Every node shown: visible, and all its ancestors visible."""
    if tree and tree.get("visible", True):
        yield tree
        for child in tree.get("children", []):
            yield from shown_nodes(child)


def press(page, name, touch=False):
    """Clicks (or touches) the middle of the named node, as the page shows it."""
    node = page.wait_until("the node " + name, lambda: shown_node(scene(page), name), 30)
    x, y, w, h = node["worldBox"]
    width, height = page.evaluate("[window.innerWidth, window.innerHeight]")
    scale = width / DESIGN_WIDTH  # the design keeps its width; y grows upwards
    at = ((x + w / 2) * scale, height - (y + h / 2) * scale)
    (page.touch if touch else page.click)(*at)


def record(page):
    """(coins, start-ups) of the page's player record, once it is loaded."""
    text = page.probe("mahjong_record")
    return tuple(int(v) for v in text.split()) if text else None


def check_console(page, where, refusals=0):
    """Fails on any exception, console error or missing picture; `refusals` is how many
    answers 503 the test's server gave on purpose, which the browser reports as errors."""
    problems = ["exception: " + e for e in page.exceptions]
    problems += ["console %s: %s" % (level, text) for level, text in page.console
                 if level in ("error", "assert") or "missing" in text]
    refused = "console error: Failed to load resource: the server responded with a status of 503"
    for _ in range(refusals):
        found = next((p for p in problems if p.startswith(refused)), None)
        if found:
            problems.remove(found)
    missing = page.probe("mahjong_missing_pictures")
    if missing:
        problems.append("missing pictures: " + missing.replace("\n", " "))
    if problems:
        raise AssertionError("%s:\n  %s" % (where, "\n  ".join(problems)))


def off_screen(page, names):
    """The shown nodes of those names (and the tiles of the human's hand) that reach past the
    page's window, as the page shows them."""
    width, height = page.evaluate("[window.innerWidth, window.innerHeight]")
    visible_height = height * DESIGN_WIDTH / width
    tree = scene(page)
    checked = [shown_node(tree, name) for name in names]
    hand = next((n for n in nodes(tree) if n["type"] == "MyCardsBatch"), None)
    checked += hand.get("children", []) if hand else []
    outside = []
    for node in filter(None, checked):
        x, y, w, h = node["worldBox"]
        if node.get("visible", True) and w > 0 and (
                x < -1 or y < -1 or x + w > DESIGN_WIDTH + 1 or y + h > visible_height + 1):
            outside.append("%s %s at %s" % (node["type"], node["name"], node["worldBox"]))
    return outside


def number(page, name):
    """A number the game's page probe answers."""
    return page.evaluate("Module.ccall('%s', 'number', [], [])" % name)


def frames_pass(page, count):
    """Waits until the page's frame loop has turned `count` times more."""
    start = number(page, "mahjong_frames_run")
    page.wait_until("%d frames" % count, lambda: number(page, "mahjong_frames_run") >= start + count,
                    60)


def screen_frames_per_second(page, seconds=5):
    """Pictures that reach the screen: the browser's animation frames at which the game has
    drawn since the one before (a loop on timers may draw often and show little)."""
    page.evaluate("""(function() {
        const seen = window.mahjongScreenFrames = {shown: 0, last: -1, stop: false};
        const tick = function() {
            const run = Module.ccall("mahjong_frames_run", "number", [], []);
            if (run !== seen.last) {
                seen.shown++;
                seen.last = run;
            }
            if (!seen.stop) {
                requestAnimationFrame(tick);
            }
        };
        requestAnimationFrame(tick);
    })()""")
    started = time.monotonic()
    time.sleep(seconds)
    shown = page.evaluate("mahjongScreenFrames.stop = true, mahjongScreenFrames.shown")
    return shown / (time.monotonic() - started)


def shoot(page, shots, name):
    if shots:
        page.screenshot(str(shots / name))


def first_visit(browser, server, shots):
    page = browser.open("about:blank")
    page.set_size(*DESKTOP)
    # A phone's network drops the second package twice: the page asks again until it comes.
    server.refuse("later.data", 2)
    started = time.monotonic()
    page.navigate(server.url("index.html?speed=%d&seed=%d" % (SPEED, SEED)))
    page.wait_until("the start-up screen", lambda: running(page, "Scene_Login"), 120)
    # The page asks for its second data package, and registers its service worker, only once
    # the start screen runs: what came before is all the rest.
    early = server.bytes_sent(leave_out=SECOND_PACKAGE)
    print("web: first visit, transferred before the start screen (gzip as served): %.2f MB"
          % (early / 1e6), flush=True)
    assert early <= FIRST_SCREEN_BUDGET, "%.2f MB came before the start screen" % (early / 1e6)
    done, total = page.evaluate("[document.getElementById('loading-bar').value, "
                                "document.getElementById('loading-bar').max]")
    assert total > 1e6 and done == total, "the loading bar stood at %s of %s" % (done, total)
    installable(page)
    press(page, "accept")
    press(page, "start")
    page.wait_until("the lobby", lambda: running(page, "Scene_Main"), 60)
    print("web: from loading the page to the lobby (consent and start pressed, the second "
          "package refused twice): %.1f s" % (time.monotonic() - started), flush=True)
    assert server.refusals_left("later.data") == 0, "the second package was never asked again"
    later = server.bytes_sent() - server.bytes_sent(leave_out=SECOND_PACKAGE)
    assert later > 1e6, "the second data package came with %d bytes" % later
    print("web: the second data package, loaded behind the start screen: %.2f MB; the first "
          "visit, the service worker's copies included: %.2f MB" % (
              later / 1e6, server.bytes_sent() / 1e6), flush=True)
    # A first visit offers the guided round first: later.
    press(page, "guideLater")
    before = record(page)
    time.sleep(1)
    shoot(page, shots, "web-desktop-lobby.png")
    # A first visit signs in; closing the panel may offer a gift bag, which is closed too.
    press(page, "close")
    time.sleep(1)
    close_if_shown(page)

    sit_at_first_field(page)
    page.evaluate("Module.ccall('mahjong_reset_frame_times', null, [], [])")
    method = page.evaluate("Browser.mainLoop.method")
    assert method == "rAF", "the frame loop runs on %s, not on the display's refresh" % method
    if shots:
        time.sleep(3)
        shoot(page, shots, "web-desktop-table.png")
    page.set_size(*PHONE, mobile=True, scale=3)
    frames_pass(page, 5)
    outside = off_screen(page, TABLE_CORNERS)
    assert not outside, "turned to %dx%d, the table leaves off screen: %s" % (PHONE + (outside,))
    shown = screen_frames_per_second(page)
    print("web: pictures reaching the screen over the idle round at %dx%d @3x: %.1f a second"
          % (PHONE + (shown,)), flush=True)
    assert shown > 0, "no picture of the round reached the screen"
    shoot(page, shots, "web-phone-landscape.png")
    page.set_size(PHONE[1], PHONE[0], mobile=True, scale=3 if shots else 1)
    page.wait_until("the notice to turn the phone", lambda: page.evaluate(
        "getComputedStyle(document.getElementById('turn')).display") == "flex", 10)
    shoot(page, shots, "web-phone-portrait.png")
    # Behind the notice the round stands still, as in a hidden tab, and goes on once turned.
    frames_pass(page, 10)
    paused_at = number(page, "mahjong_game_time")
    frames_pass(page, 30)
    assert number(page, "mahjong_game_time") == paused_at, "the round played on behind 请横屏"
    page.set_size(*TABLET)
    frames_pass(page, 30)
    assert number(page, "mahjong_game_time") > paused_at, "the round did not go on once turned"
    outside = off_screen(page, TABLE_CORNERS)
    assert not outside, "at %dx%d the table leaves off screen: %s" % (TABLET + (outside,))
    shoot(page, shots, "web-tablet-table-after-resize.png")
    page.set_size(*DESKTOP)

    page.wait_until("the result screen", lambda: has_type(scene(page), "Layer_Win"), 400)
    frames = page.probe("mahjong_frame_times").split()
    print("web: frames of the round: %s, mean %s ms, longest %s ms" % tuple(frames), flush=True)
    time.sleep(2)
    shoot(page, shots, "web-desktop-result.png")
    after = record(page)
    check_console(page, "first visit", refusals=2)
    page.close()
    assert after[0] != before[0], "the round moved no coins"
    return after


def second_visit(browser, server, first):
    page = browser.open("about:blank")
    page.set_size(*DESKTOP)
    started = time.monotonic()
    page.navigate(server.url("index.html"))
    found = page.wait_until("the record", lambda: record(page), 120)
    # The consent was kept: the start button alone leads to the lobby.
    press(page, "start")
    page.wait_until("the lobby", lambda: running(page, "Scene_Main"), 60)
    print("web: second visit, from loading the page to the lobby: %.1f s"
          % (time.monotonic() - started), flush=True)
    assert not shown_node(scene(page), "privacyDialog"), "the consent was asked again"
    # The first visit signed in today: the lobby neither opens the sign-in nor pays again.
    assert not has_type(scene(page), "Layer_SignIn"), "the second visit opened the sign-in again"
    in_lobby = record(page)
    check_console(page, "second visit")
    coins, startups = first
    assert found == (coins, startups + 1), \
        "the second visit found coins %d and start-ups %d; the first left %d and %d" % (
            found[0], found[1], coins, startups)
    assert in_lobby[0] == coins, \
        "the second visit's lobby holds %d coins, the first visit left %d" % (in_lobby[0], coins)
    return page


def kept_rounds(page):
    """The rows of 牌局记录, each as the texts it shows, newest first."""
    rounds = shown_node(scene(page), "rounds")
    if not rounds:
        return None
    rows = [n for n in nodes(rounds) if n["type"] == "Layout" and n.get("touchArea")]
    return [[t["text"] for t in nodes(row) if t.get("text")] for row in rows]


def guided_round(page):
    """The help screen's 新手教学 plays on the page: its table deals, the first step's caption
    shows, 跳过 makes the exchange and the next step opens, 退出教学 returns to the help screen;
    the coins are as they were."""
    close_if_shown(page)  # a gift bag offered at this start-up
    coins = record(page)[0]
    press(page, "help")
    page.wait_until("the help screen", lambda: running(page, "Scene_Help"), 30)
    press(page, "guide")
    first = page.wait_until("the guide's first step",
                            lambda: (shown_node(scene(page), "guideCaption") or {}).get("text"), 60)
    assert "换三张" in first, "the guided round opened on %r" % first
    press(page, "guideNext")
    second = page.wait_until(
        "the guide's next step",
        lambda: (lambda t: t if t and t != first else None)(
            (shown_node(scene(page), "guideCaption") or {}).get("text")), 60)
    print("web: 新手教学 opened on %r, then %r" % (first, second), flush=True)
    press(page, "guideLeave")
    page.wait_until("the help screen again", lambda: running(page, "Scene_Help"), 30)
    press(page, "back")
    page.wait_until("the lobby", lambda: running(page, "Scene_Main"), 30)
    assert record(page)[0] == coins, "the guided round moved the coins"


def history_kept(page):
    """The round the first visit played to its end is in 牌局记录 after the reload (the history
    lives in the page's storage with the record): the profile opens it, one row of blood
    battle at the first field. Back in the lobby with the profile closed."""
    close_if_shown(page)  # a gift bag offered at this start-up
    press(page, "head")
    page.wait_until("the profile", lambda: has_type(scene(page), "Layer_PersonalInfo"), 30)
    press(page, "history")
    page.wait_until("the round history", lambda: running(page, "Scene_RoundHistory"), 30)
    rows = page.wait_until("the kept rounds", lambda: kept_rounds(page), 30)
    assert len(rows) == 1, "after a reload 牌局记录 holds %d rounds, not the one played: %s" % (
        len(rows), rows)
    assert "血战到底" in rows[0] and "新手场" in rows[0], \
        "the kept round shows %s, not blood battle at the first field" % rows[0]
    print("web: after the reload 牌局记录 holds the round played: %s" % " ".join(rows[0]),
          flush=True)
    press(page, "back")
    page.wait_until("the lobby", lambda: running(page, "Scene_Main"), 30)
    press(page, "close")
    page.wait_until("the profile closed", lambda: not has_type(scene(page), "Layer_PersonalInfo"),
                    30)


def close_if_shown(page):
    """Closes the panel in front when there is one (a gift bag offered at a start-up)."""
    if shown_node(scene(page), "close"):
        press(page, "close")
        time.sleep(1)


def sit_at_first_field(page, on_field_screen=lambda: None):
    """From the lobby to a round dealt at blood battle's first field; `on_field_screen` runs
    while the field screen shows."""
    press(page, "bloodFight")
    page.wait_until("the field screen", lambda: running(page, "Scene_BloodFightToEnd"), 30)
    on_field_screen()
    press(page, "field0")
    # The round is dealt a second after the table shows.
    page.wait_until("the deal", lambda: has_type(scene(page), "MyCardsBatch"), 60)


def to_lobby(page, server):
    """Loads the page afresh and goes through start to the lobby (the consent was given)."""
    page.navigate(server.url("index.html"))
    page.wait_until("the record", lambda: record(page), 120)
    press(page, "start")
    page.wait_until("the lobby", lambda: running(page, "Scene_Main"), 60)


def stored(page):
    """True once every save has reached the browser's storage."""
    return page.evaluate("!Module.storage.busy")


def body_has(page, name):
    return page.evaluate("!!document.body && document.body.classList.contains('%s')" % name)


def two_tabs(browser, server, first):
    """A second tab of the page while the first plays: it says the game is open elsewhere and
    leaves the first alone until the player takes over; then the first stops and the second
    plays on from the first one's record. Returns the second tab."""
    coins = record(first)[0]
    second = browser.open(server.url("index.html"))
    second.set_size(*DESKTOP)
    second.wait_until("the notice of the game open elsewhere", lambda: body_has(second, "elsewhere"),
                      120)
    assert running(first, "Scene_Main"), "the first tab stopped when the second opened"
    assert record(second) is None, "the second tab read the record while the first played"
    second.evaluate("document.getElementById('take-over').click()")
    first.wait_until("the first tab handing over", lambda: body_has(first, "handed-over"), 60)
    found = second.wait_until("the record in the second tab", lambda: record(second), 120)
    assert found[0] == coins, "the second tab found %d coins, the first held %d" % (found[0], coins)
    press(second, "start")
    second.wait_until("the lobby", lambda: running(second, "Scene_Main"), 60)
    check_console(first, "the first of two tabs")
    first.close()
    print("web: a second tab waited, took over and found the first one's record", flush=True)
    return second


def installable(page):
    """Chromium's own check that the page can be added to the home screen."""
    manifest = page.call("Page.getAppManifest")
    assert not manifest.get("errors"), "the manifest has errors: %s" % manifest["errors"]
    # The worker installs after the first load; the check is made once it serves the page.
    page.wait_until("the service worker", lambda: page.evaluate(
        "navigator.serviceWorker.controller !== null"), 60)
    errors = page.call("Page.getInstallabilityErrors")["installabilityErrors"]
    assert not errors, "Chromium would not install the page: %s" % errors


def offline(server, page):
    """With the network gone, a reload is served by the service worker and plays."""
    assert page.evaluate("navigator.serviceWorker.controller !== null"), \
        "no service worker serves the page"
    page.set_offline(True)
    try:
        to_lobby(page, server)
    finally:
        page.set_offline(False)
    print("web: the page reloaded offline and reached the lobby", flush=True)


def left_round(server, page):
    """A reload in the middle of a round: the next start charges the six bases of leaving
    (100 at the first field) and says so, once."""
    close_if_shown(page)  # a gift bag offered at this start-up stands in the way
    sit_at_first_field(page)
    frames_pass(page, 10)
    page.wait_until("the round's note in the storage", lambda: stored(page), 30)
    coins = record(page)[0]
    to_lobby(page, server)
    assert shown_node(scene(page), "leftRoundNotice"), "the round left by the reload went untold"
    assert record(page)[0] == coins - 600, \
        "leaving by a reload cost %d coins, not 600" % (coins - record(page)[0])
    page.wait_until("the charge in the storage", lambda: stored(page), 30)
    to_lobby(page, server)
    assert not shown_node(scene(page), "leftRoundNotice"), "the round left was told twice"
    assert record(page)[0] == coins - 600, "the round left was charged twice"
    print("web: a reload mid-round was charged 600 coins and told once", flush=True)


LEAST_TARGET = 44  # CSS px: a fingertip's target, the page's minimum (app/web/main.cpp)
TARGET_STEP = 0.25  # CSS px between the points tried


def touch_targets(page):
    """Each shown widget that takes touches, with the CSS px across and up its middle where a
    touch lands on it (the page's own answer: its picture, or the margin about a small one
    that no nearer neighbour takes)."""
    widgets = [n for n in shown_nodes(scene(page)) if "touchArea" in n and n.get("enabled")]
    boxes = [n["worldBox"] for n in widgets]
    spans = page.evaluate("""(function(boxes, step) {
        const scale = innerWidth / %d;
        const target = function(x, y) {
            const text = Module.ccall("mahjong_touch_target", "string", ["number", "number"],
                                      [x, y]);
            return text ? JSON.parse(text) : null;
        };
        const same = function(a, b) {
            return a && b && a.every(function(v, i) { return Math.abs(v - b[i]) < 0.01; });
        };
        const reach = function(box, x, y, dx, dy) {
            let d = 0;
            while (d < 200 && same(target(x + (d + step) * dx, y + (d + step) * dy), box)) {
                d += step;
            }
            return d;
        };
        return boxes.map(function(box) {
            const x = (box[0] + box[2] / 2) * scale;
            const y = innerHeight - (box[1] + box[3] / 2) * scale;
            if (x < 0 || x > innerWidth || y < 0 || y > innerHeight || !same(target(x, y), box)) {
                return null;  // off screen, or covered by something in front
            }
            return [reach(box, x, y, -1, 0) + reach(box, x, y, 1, 0) + step,
                    reach(box, x, y, 0, -1) + reach(box, x, y, 0, 1) + step];
        });
    })(%s, %s)""" % (DESIGN_WIDTH, json.dumps(boxes), TARGET_STEP))
    return [(n, span) for n, span in zip(widgets, spans) if span]


def check_touch_targets(page, where):
    """Every target on the screen is at least LEAST_TARGET CSS px each way; prints them."""
    measured = touch_targets(page)
    assert measured, "%s: no touch target found" % where
    scale = page.evaluate("innerWidth") / DESIGN_WIDTH
    print("web: touch targets of %s at %dx%d (drawn -> reached, CSS px): %s" % (
        where, PHONE[0], PHONE[1], ", ".join(
            "%s %.0fx%.0f -> %.0fx%.0f" % (n["name"] or n["type"], n["worldBox"][2] * scale,
                                           n["worldBox"][3] * scale, a, u)
            for n, (a, u) in measured)), flush=True)
    small = ["%s (%s) %.2f x %.2f" % (n["name"], n["type"], a, u) for n, (a, u) in measured
             if min(a, u) < LEAST_TARGET - TARGET_STEP]
    assert not small, "%s: touch targets below %d CSS px: %s" % (where, LEAST_TARGET, small)


def press_beside(page, name, css_px):
    """Clicks `css_px` CSS px right of the named node's drawn right edge, level with its
    middle: in the margin a small target takes touches in."""
    node = page.wait_until("the node " + name, lambda: shown_node(scene(page), name), 30)
    x, y, w, h = node["worldBox"]
    width, height = page.evaluate("[window.innerWidth, window.innerHeight]")
    scale = width / DESIGN_WIDTH
    page.click((x + w) * scale + css_px, height - (y + h / 2) * scale)


LOBBY_CORNERS = ("head", "help", "settings", "back", "mall", "mission")


def lobby_turned(page):
    """The lobby turned to a tablet's size and back is laid out again for each size: the scene
    spans the new visible area (nothing fitted) and its corners stand at its edges."""
    for width, height in (TABLET, PHONE):
        page.set_size(width, height, mobile=min(width, height) < 600, scale=3)
        visible = DESIGN_WIDTH * height / width
        page.wait_until("the lobby laid out for %dx%d" % (width, height), lambda: abs(
            scene(page)["size"][1] - visible) < 1, 10)
        outside = off_screen(page, LOBBY_CORNERS)
        assert not outside, "turned to %dx%d, the lobby leaves off screen: %s" % (
            width, height, outside)
        back = shown_node(scene(page), "back")["worldBox"]
        assert back[1] + back[3] > 0.9 * visible, \
            "turned to %dx%d, the back button stands at %s, below the top" % (width, height, back)
    print("web: the lobby turned to %dx%d and back was laid out again for each size" % TABLET,
          flush=True)


def phone_touch_targets(server):
    """A first visit on a phone held sideways: the consent, the sign-in, the lobby, its
    settings, a field screen and the table each offer targets a finger can hit, and a tap
    beside the sign-in's small close button closes it."""
    with tempfile.TemporaryDirectory(prefix="mahjong-browser-",
                                     ignore_cleanup_errors=True) as profile:
        browser = Browser(profile)
        try:
            page = browser.open("about:blank")
            page.set_size(*PHONE, mobile=True, scale=3)
            page.navigate(server.url("index.html?speed=%d&seed=%d" % (SPEED, SEED)))
            page.wait_until("the consent", lambda: shown_node(scene(page), "accept"), 120)
            check_touch_targets(page, "the consent")
            press(page, "accept")
            press(page, "start")
            page.wait_until("the sign-in", lambda: has_type(scene(page), "Layer_SignIn"), 60)
            time.sleep(1)
            # The first visit offers the guided round over the sign-in: later.
            check_touch_targets(page, "the offer of the guided round")
            press(page, "guideLater")
            time.sleep(1)
            check_touch_targets(page, "the sign-in")
            press_beside(page, "close", 6)
            page.wait_until("the sign-in closed by a tap beside its button",
                            lambda: not has_type(scene(page), "Layer_SignIn"), 10)
            time.sleep(1)
            close_if_shown(page)  # a gift bag offered at this start-up
            check_touch_targets(page, "the lobby")
            lobby_turned(page)
            press(page, "settings")
            page.wait_until("the settings", lambda: has_type(scene(page), "GameSet"), 30)
            check_touch_targets(page, "the settings")
            press(page, "close")
            time.sleep(1)
            sit_at_first_field(page, lambda: check_touch_targets(page, "the field screen"))
            check_touch_targets(page, "the table")
            check_console(page, "touch targets on a phone")
            page.close()
        finally:
            browser.close()


GALLERY_SIZES = [(844, 390), (390, 844), (1024, 768), (1280, 720)]


def gallery(server, shots):
    """Screenshots to be looked at: at each size a first visit's sign-in, the lobby and its
    settings, then a table turned to the next size. A phone held upright shows its notice."""
    for width, height in GALLERY_SIZES:
        phone = min(width, height) < 600
        size = "%dx%d" % (width, height)
        with tempfile.TemporaryDirectory(prefix="mahjong-browser-",
                                         ignore_cleanup_errors=True) as profile:
            browser = Browser(profile)
            try:
                page = browser.open("about:blank")
                page.set_size(width, height, mobile=phone, scale=3 if phone else 1)
                page.navigate(server.url("index.html?speed=%d&seed=%d" % (SPEED, SEED)))
                if height > width:
                    page.wait_until("the notice to turn the phone",
                                    lambda: body_has(page, "upright"), 60)
                    time.sleep(1)
                    shoot(page, shots, "gallery-%s-upright.png" % size)
                    continue
                page.wait_until("the start-up screen", lambda: running(page, "Scene_Login"), 120)
                time.sleep(1)
                shoot(page, shots, "gallery-%s-start.png" % size)
                press(page, "accept")
                press(page, "start")
                page.wait_until("the sign-in", lambda: has_type(scene(page), "Layer_SignIn"), 60)
                press(page, "guideLater")  # the first visit's offer of the guided round
                time.sleep(2)
                shoot(page, shots, "gallery-%s-signin.png" % size)
                # Closing the sign-in may offer a gift bag, closed too.
                for _ in range(2):
                    close_if_shown(page)
                shoot(page, shots, "gallery-%s-lobby.png" % size)
                press(page, "settings")
                page.wait_until("the settings", lambda: has_type(scene(page), "GameSet"), 30)
                time.sleep(1)
                shoot(page, shots, "gallery-%s-settings.png" % size)
                press(page, "close")
                time.sleep(1)
                sit_at_first_field(page)
                turned = TABLET if (width, height) == PHONE else PHONE
                page.set_size(*turned, mobile=min(turned) < 600, scale=3 if min(turned) < 600 else 1)
                time.sleep(2)
                shoot(page, shots, "gallery-table-%s-turned-to-%dx%d.png" % ((size,) + turned))
                page.close()
            finally:
                browser.close()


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
            first = first_visit(browser, server, args.shots)
        finally:
            browser.close()
        # The browser is closed and opened again: only its storage carries the record.
        browser = Browser(profile)
        try:
            page = second_visit(browser, server, first)
            guided_round(page)
            history_kept(page)
            page = two_tabs(browser, server, page)
            left_round(server, page)
            offline(server, page)
            check_console(page, "reloads mid-round and offline")
            page.close()
        finally:
            browser.close()
    phone_touch_targets(server)
    if args.shots:
        gallery(server, args.shots)
    server.close()
    print("web: the browser test passed", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
