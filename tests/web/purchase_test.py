#!/usr/bin/python3
"""A purchase in the web page, then the game quit at once.

In Debian's headless Chromium: consent and start, the first start's sign-in panel closed, the
mall, card 1 bought and its "支付" sheet confirmed; then, without waiting, back to the lobby,
its back button and the exit question confirmed. The purchase must have been announced on the
mall at once and shown on its money bar, and a second visit in the same browser profile must
find it in the record kept in the browser's storage.

  purchase_test.py PAGE_FOLDER
"""
import sys
import tempfile
import time

from browser_test import DESKTOP, check_console, press, record, running, scene, shown_node
from devtools import Browser, PageServer

CARD_1_COINS = 60000
ANNOUNCEMENT = "购买成功，获得60000金币"


def label_text(tree, name):
    """The text of the label under the first shown node of that name."""
    node = shown_node(tree, name)
    for child in node.get("children", []) if node else []:
        if child["type"] == "Label":
            return child.get("text")
    return None


def buy_and_quit(browser, server):
    page = browser.open("about:blank")
    page.set_size(*DESKTOP)
    page.navigate(server.url("index.html?seed=3"))
    page.wait_until("the start-up screen", lambda: running(page, "Scene_Login"), 120)
    press(page, "accept")
    press(page, "start")
    page.wait_until("the lobby", lambda: running(page, "Scene_Main"), 60)
    press(page, "guideLater")  # the first visit's offer of the guided round
    press(page, "close")  # the sign-in panel
    page.wait_until("the sign-in's coins", lambda: not shown_node(scene(page), "close"), 30)
    before, _ = record(page)
    press(page, "mall")
    page.wait_until("the mall", lambda: running(page, "Scene_Mall"), 30)
    press(page, "buy")
    press(page, "confirm")
    mall = page.wait_until("the announcement",
                           lambda: label_text(running(page, "Scene_Mall"), "messageBox"), 30)
    assert mall == ANNOUNCEMENT, "the mall said %r" % mall
    bar = label_text(running(page, "Scene_Mall"), "moneyBar")
    assert bar == str(before + CARD_1_COINS), "the mall's money bar shows %s" % bar
    press(page, "back")
    page.wait_until("the lobby again", lambda: running(page, "Scene_Main"), 30)
    time.sleep(1)  # the lobby takes input once it has entered
    assert not shown_node(scene(page), "close"), "the lobby opened a panel (signed in again?)"
    press(page, "back")
    press(page, "confirm")  # the exit question
    page.wait_until("the game's end", lambda: scene(page) is None, 30)
    check_console(page, "the purchase")
    page.close()
    return before + CARD_1_COINS


def next_visit(browser, server):
    page = browser.open("about:blank")
    page.set_size(*DESKTOP)
    page.navigate(server.url("index.html"))
    found = page.wait_until("the record", lambda: record(page), 120)
    check_console(page, "the next visit")
    page.close()
    return found[0]


def main():
    server = PageServer(sys.argv[1])
    with tempfile.TemporaryDirectory(prefix="mahjong-browser-",
                                     ignore_cleanup_errors=True) as profile:
        browser = Browser(profile)
        try:
            expected = buy_and_quit(browser, server)
        finally:
            browser.close()
        browser = Browser(profile)
        try:
            found = next_visit(browser, server)
        finally:
            browser.close()
    server.close()
    assert found == expected, "the next visit found %d coins, not %d" % (found, expected)
    print("web: the purchase test passed", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
