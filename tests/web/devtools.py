"""Debian's Chromium, headless, driven through its DevTools protocol, and the page's server.

Chromium runs with a profile folder of the caller's, so a second start with the same folder is
a second visit of the same browser. Every console message and uncaught exception of a page is
kept for the test to judge.
"""
import email.utils
import functools
import gzip
import http.server
import json
import os
import re
import subprocess
import threading
import time
import urllib.request

import websocket


class PageServer:
    """Serves a folder on 127.0.0.1 at a free port, in a thread, compressed with gzip for a
    browser that takes it, with the file's time for a browser to ask whether its copy is still
    good, as a web server would serve the page. Counts the bytes it sends for each file, to
    the page and to its service worker alike."""

    def __init__(self, folder):
        handler = functools.partial(QuietHandler, directory=folder)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.httpd.sent = []  # (file name, bytes of the body sent)
        self.httpd.refusals = {}  # file name -> how many more asks are answered 503
        self.port = self.httpd.server_address[1]
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def bytes_sent(self, leave_out=()):
        """The bytes of every body sent so far, but for the files named in `leave_out`."""
        with QuietHandler.lock:
            return sum(size for name, size in self.httpd.sent if name not in leave_out)

    def refuse(self, name, times):
        """The next `times` asks for the file `name` are answered 503, as by a network that
        drops them."""
        with QuietHandler.lock:
            self.httpd.refusals[name] = times

    def refusals_left(self, name):
        with QuietHandler.lock:
            return self.httpd.refusals.get(name, 0)

    def url(self, path):
        return "http://127.0.0.1:%d/%s" % (self.port, path)

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".data": "application/octet-stream",
                      ".webmanifest": "application/manifest+json"}
    compressed = {}  # (path, modification time) -> gzip bytes
    lock = threading.Lock()

    def do_GET(self):
        path = self.translate_path(self.path)
        if self.refused(os.path.basename(path)):
            self.send_error(503)
            return
        if "gzip" not in self.headers.get("Accept-Encoding", "") or not os.path.isfile(path):
            if os.path.isfile(path):
                self.count(path, os.path.getsize(path))
            return super().do_GET()
        modified = int(os.stat(path).st_mtime)
        asked = self.headers.get("If-Modified-Since")
        try:
            unchanged = asked and email.utils.parsedate_to_datetime(asked).timestamp() >= modified
        except (TypeError, ValueError):
            unchanged = False
        if unchanged:
            self.send_response(304)
            self.end_headers()
            return
        key = (path, os.stat(path).st_mtime_ns)
        with self.lock:
            body = self.compressed.get(key)
            if body is None:
                with open(path, "rb") as source:
                    body = self.compressed[key] = gzip.compress(source.read(), 6)
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Last-Modified", email.utils.formatdate(modified, usegmt=True))
        self.end_headers()
        self.wfile.write(body)
        self.count(path, len(body))

    def refused(self, name):
        with self.lock:
            left = self.server.refusals.get(name, 0)
            if left > 0:
                self.server.refusals[name] = left - 1
            return left > 0

    def count(self, path, size):
        with self.lock:
            self.server.sent.append((os.path.basename(path), size))

    def log_message(self, *args):
        pass


class Browser:
    """One headless Chromium process with its own profile folder."""

    def __init__(self, profile):
        self.process = subprocess.Popen(
            ["chromium", "--headless=new", "--no-sandbox", "--no-first-run",
             "--no-default-browser-check", "--disable-background-networking",
             "--disable-component-update", "--use-angle=swiftshader",
             "--enable-unsafe-swiftshader", "--autoplay-policy=user-gesture-required",
             "--remote-debugging-address=127.0.0.1", "--remote-debugging-port=0",
             "--user-data-dir=" + profile, "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        self.port = self._devtools_port()

    def _devtools_port(self):
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline:
            line = self.process.stderr.readline()
            if not line and self.process.poll() is not None:
                break
            found = re.search(r"DevTools listening on ws://127\.0\.0\.1:(\d+)/", line)
            if found:
                # Chromium keeps writing; the pipe must not fill up.
                threading.Thread(target=self.process.stderr.read, daemon=True).start()
                return int(found.group(1))
        raise RuntimeError("Chromium did not start its DevTools server")

    def open(self, url):
        request = urllib.request.Request(
            "http://127.0.0.1:%d/json/new?about:blank" % self.port, method="PUT")
        with urllib.request.urlopen(request, timeout=30) as answer:
            target = json.load(answer)
        page = Page(target["webSocketDebuggerUrl"])
        page.navigate(url)
        return page

    def close(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


class Page:
    """A tab: commands, the console, and input as a player gives it."""

    def __init__(self, socket_url):
        self.socket = websocket.create_connection(socket_url, timeout=60,
                                                  suppress_origin=True)
        self.next_id = 0
        self.console = []     # (level, text)
        self.exceptions = []  # text
        self.transferred = 0  # bytes received over the network, as sent (compressed)
        for domain in ("Runtime", "Page", "Log", "Network"):
            self.call(domain + ".enable")

    def call(self, method, **params):
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise RuntimeError("%s: %s" % (method, message["error"]))
                return message.get("result", {})
            self._event(message)

    def _event(self, message):
        method, params = message.get("method"), message.get("params", {})
        if method == "Runtime.consoleAPICalled":
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in params["args"])
            self.console.append((params["type"], text))
        elif method == "Runtime.exceptionThrown":
            details = params["exceptionDetails"]
            self.exceptions.append(details.get("exception", {}).get("description",
                                                                    details.get("text", "")))
        elif method == "Network.loadingFinished":
            self.transferred += params.get("encodedDataLength", 0)
        elif method == "Log.entryAdded":
            entry = params["entry"]
            self.console.append((entry["level"], entry.get("text", "")))

    def navigate(self, url):
        self.call("Page.navigate", url=url)

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True)
        if "exceptionDetails" in result:
            raise RuntimeError("%s: %s" % (expression, result["exceptionDetails"]))
        return result["result"].get("value")

    def probe(self, name):
        """A text the game's page probe answers; None while the game is not running."""
        return self.evaluate(
            "typeof Module !== 'undefined' && Module.calledRun ? "
            "Module.ccall('%s', 'string', [], []) : null" % name)

    def wait_until(self, what, condition, timeout):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            value = condition()
            if value:
                return value
            time.sleep(0.25)
        raise AssertionError("timed out after %ds waiting for %s" % (timeout, what))

    def set_size(self, width, height, mobile=False, scale=1):
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=scale, mobile=mobile)
        self.call("Emulation.setTouchEmulationEnabled", enabled=mobile)

    def set_offline(self, offline):
        self.call("Network.emulateNetworkConditions", offline=offline, latency=0,
                  downloadThroughput=-1, uploadThroughput=-1)

    def screenshot(self, path):
        import base64
        data = self.call("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as out:
            out.write(base64.b64decode(data))

    # A press is held for a few frames, as a finger is; a button sees it go down and up.
    HOLD_SECONDS = 0.1

    def click(self, x, y):
        self.call("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
        self.call("Input.dispatchMouseEvent", type="mousePressed", x=x, y=y, button="left",
                  clickCount=1)
        time.sleep(self.HOLD_SECONDS)
        self.call("Input.dispatchMouseEvent", type="mouseReleased", x=x, y=y, button="left",
                  clickCount=1)

    def touch(self, x, y):
        self.call("Input.dispatchTouchEvent", type="touchStart",
                  touchPoints=[{"x": x, "y": y}])
        time.sleep(self.HOLD_SECONDS)
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def press_escape(self):
        for kind in ("rawKeyDown", "keyUp"):
            self.call("Input.dispatchKeyEvent", type=kind, key="Escape", code="Escape",
                      windowsVirtualKeyCode=27, nativeVirtualKeyCode=27)

    def close(self):
        try:
            self.call("Page.close")
        except (RuntimeError, websocket.WebSocketException, OSError):
            pass
        self.socket.close()
