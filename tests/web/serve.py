#!/usr/bin/env python3
"""The built site as a static host serves it: each file's .br or .gz copy,
with its Content-Encoding, to a browser that accepts it, the file itself
to one that does not.

    serve.py SITE_DIR PORT

The page's browser tests and bench/web_speed.py serve the site with it; the
bench also reads how many body bytes went out (Server.sent)."""
import email.utils
import http.server
import mimetypes
import os
import sys
import threading
import urllib.parse

TYPES = {'.js': 'text/javascript', '.wasm': 'application/wasm', '.css': 'text/css',
         '.html': 'text/html; charset=utf-8', '.svg': 'image/svg+xml',
         '.webmanifest': 'application/manifest+json', '.woff2': 'font/woff2',
         '.txt': 'text/plain; charset=utf-8'}
ENCODINGS = [('br', '.br'), ('gzip', '.gz')]  # the copy preferred first


class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def do_HEAD(self):
        self.answer(body=False)

    def do_GET(self):
        self.answer(body=True)

    def answer(self, body):
        site = self.server.site
        name = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path).lstrip('/')
        if name == '' or name.endswith('/'):
            name += 'index.html'
        path = os.path.realpath(os.path.join(site, name))
        if not path.startswith(site + os.sep) or not os.path.isfile(path):
            self.send_error(404)
            return
        accepted = [coding.split(';')[0].strip()
                    for coding in self.headers.get('Accept-Encoding', '').split(',')]
        encoding = None
        for coding, suffix in ENCODINGS:
            if (coding in accepted and coding in self.server.codings
                    and os.path.isfile(path + suffix)):
                encoding, path = coding, path + suffix
                break
        stat = os.stat(path)
        modified = email.utils.formatdate(stat.st_mtime, usegmt=True)
        if self.headers.get('If-Modified-Since') == modified:
            self.send_response(304)
            self.end_headers()
            return
        with open(path, 'rb') as f:
            data = f.read()
        self.send_response(200)
        kind = TYPES.get(os.path.splitext(name)[1]) or mimetypes.guess_type(name)[0]
        self.send_header('Content-Type', kind or 'application/octet-stream')
        if encoding:
            self.send_header('Content-Encoding', encoding)
        self.send_header('Vary', 'Accept-Encoding')
        self.send_header('Content-Length', str(len(data)))
        self.send_header('Last-Modified', modified)
        self.end_headers()
        if body:
            self.wfile.write(data)
            with self.server.lock:
                self.server.sent += len(data)
                self.server.encodings.add(encoding or 'identity')


class Server(http.server.ThreadingHTTPServer):
    def __init__(self, site, port):
        super().__init__(('127.0.0.1', port), Handler)
        self.site = os.path.realpath(site)
        self.lock = threading.Lock()
        self.codings = ['br', 'gzip']  # the copies it may serve
        self.sent = 0  # body bytes sent so far
        self.encodings = set()  # the Content-Encodings they went out with


if __name__ == '__main__':
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    Server(sys.argv[1], int(sys.argv[2])).serve_forever()
