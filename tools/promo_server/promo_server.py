#!/usr/bin/env python3
"""A promotion server for local play and tests.

Answers the game's form POST to /api/adds with the promotions of a JSON file (every "{server}" in
it becomes this server's address) and serves generated promotion pictures at /pictures/NAME.png.
It listens on 127.0.0.1 only, on a free port unless --port says otherwise, and prints
"listening on http://127.0.0.1:PORT" once it is ready (also written to --ready-file).

Fault modes (--fault), one per way the game must cope with a server:
  none             answer normally
  refused          hold no socket: the printed address refuses connections
  slow             answer after --slow-seconds (default 3)
  too-many         answer 429 with the "Too Many Requests" page
  invalid-json     answer 200 with text that is not JSON
  missing-picture  answer the promotions, but every picture is 404

Standard library only. Stop it with Ctrl-C (or SIGTERM); --lifetime ends it on its own.
"""
import argparse
import http.server
import json
import signal
import socket
import sys
import threading
import time
import urllib.parse
from pathlib import Path

from pictures import picture_for

FAULTS = ("none", "refused", "slow", "too-many", "invalid-json", "missing-picture")
REFUSAL_PAGE = (b"<html><head><title>Too Many Requests</title></head>"
                b"<body><h1>Too Many Requests</h1></body></html>")
MAX_FORM_BYTES = 4096


class PromotionHandler(http.server.BaseHTTPRequestHandler):
    server_version = "PromoServer/1"

    def log_message(self, fmt, *args):
        if self.server.verbose:
            sys.stderr.write("promo_server: " + fmt % args + "\n")

    def send(self, status, body, content_type):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_POST(self):
        path = urllib.parse.urlsplit(self.path).path
        if path != "/api/adds":
            return self.send(404, b"no such endpoint", "text/plain")
        length = min(int(self.headers.get("Content-Length") or 0), MAX_FORM_BYTES)
        form = urllib.parse.parse_qs(self.rfile.read(length).decode("utf-8", "replace"))
        self.server.record({key: values[0] for key, values in form.items()})
        fault = self.server.fault
        if fault == "slow":
            time.sleep(self.server.slow_seconds)
        if fault == "too-many":
            return self.send(429, REFUSAL_PAGE, "text/html")
        if fault == "invalid-json":
            return self.send(200, b'{"UTM_Data": [{"title": "kestrel", ', "application/json")
        self.send(200, self.server.answer(), "application/json")

    def do_GET(self):
        path = urllib.parse.urlsplit(self.path).path
        name = path[len("/pictures/"):-len(".png")] if path.startswith("/pictures/") and path.endswith(".png") else ""
        if not name or self.server.fault == "missing-picture":
            return self.send(404, b"<html>Not Found</html>", "text/html")
        self.send(200, picture_for(name), "image/png")


class PromotionServer(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def __init__(self, port, promotions, fault, slow_seconds, verbose):
        super().__init__(("127.0.0.1", port), PromotionHandler)
        self.promotions = promotions
        self.fault = fault
        self.slow_seconds = slow_seconds
        self.verbose = verbose
        self.forms = []
        self.lock = threading.Lock()

    def base_url(self):
        return "http://127.0.0.1:%d" % self.server_address[1]

    def answer(self):
        return self.promotions.replace("{server}", self.base_url()).encode()

    def record(self, form):
        with self.lock:
            self.forms.append(form)
        if self.verbose:
            sys.stderr.write("promo_server: request %s\n" % json.dumps(form, sort_keys=True))


def refusing_url():
    """An address where nothing listens: a port that was free a moment ago."""
    probe = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    probe.bind(("127.0.0.1", 0))
    port = probe.getsockname()[1]
    probe.close()
    return "http://127.0.0.1:%d" % port


def announce(url, ready_file):
    print("listening on " + url, flush=True)
    if ready_file:
        Path(ready_file).write_text(url + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--promotions", default=str(Path(__file__).with_name("promotions.json")),
                        help="the JSON answer to serve (default: promotions.json beside this script)")
    parser.add_argument("--port", type=int, default=0, help="port on 127.0.0.1 (default: a free one)")
    parser.add_argument("--fault", choices=FAULTS, default="none")
    parser.add_argument("--slow-seconds", type=float, default=3.0)
    parser.add_argument("--ready-file", help="write the server's address here once it listens")
    parser.add_argument("--lifetime", type=float, default=0, help="stop after this many seconds (0: never)")
    parser.add_argument("--verbose", action="store_true", help="log every request to stderr")
    args = parser.parse_args()

    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    if args.fault == "refused":
        announce(refusing_url(), args.ready_file)
        time.sleep(args.lifetime or 1e9)
        return 0
    promotions = Path(args.promotions).read_text()
    server = PromotionServer(args.port, promotions, args.fault, args.slow_seconds, args.verbose)
    announce(server.base_url(), args.ready_file)
    if args.lifetime:
        timer = threading.Timer(args.lifetime, server.shutdown)
        timer.daemon = True
        timer.start()
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
