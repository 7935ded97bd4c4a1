#!/usr/bin/env python3
"""The page's Lighthouse scores in headless Chromium: a report, no thresholds.

    web_lighthouse.py LIGHTHOUSE SITE_DIR [--server COMMAND] [--runs N]
    web_lighthouse.py LIGHTHOUSE --url URL [--runs N]

LIGHTHOUSE is the lighthouse command (tests/web/node_modules/.bin/lighthouse).
SITE_DIR is served on a free local port by COMMAND, a command line in which
{site} stands for SITE_DIR and {port} for the port (by default
`python3 -m http.server -b 127.0.0.1 -d {site} {port}`); or the page already
served at URL is measured. Lighthouse runs with the mobile preset (a
phone's screen, a slow network and processor, simulated) and the desktop
preset, N times each (1), and prints the four scores of each (the median
when N > 1), the paints and, for a score below 100, the audits it lost.
Chromium is /usr/bin/chromium unless CHROME_PATH says otherwise.
"""
import argparse
import json
import os
import shlex
import socket
import statistics
import subprocess
import sys
import tempfile
import time
import urllib.request

CATEGORIES = ['performance', 'accessibility', 'best-practices', 'seo']
PAINTS = ['first-contentful-paint', 'largest-contentful-paint', 'total-blocking-time',
          'cumulative-layout-shift', 'speed-index']
DEFAULT_SERVER = (shlex.quote(sys.executable)
                  + ' -m http.server -b 127.0.0.1 -d {site} {port}')


def free_port():
    with socket.socket() as s:
        s.bind(('127.0.0.1', 0))
        return s.getsockname()[1]


def wait_until_served(url, seconds=30):
    deadline = time.monotonic() + seconds
    while True:
        try:
            urllib.request.urlopen(url, timeout=1).read()
            return
        except OSError:
            if time.monotonic() > deadline:
                raise
            time.sleep(0.1)


def lighthouse(command, url, preset):
    """One Lighthouse run of PRESET ('mobile' or 'desktop'): its report."""
    with tempfile.TemporaryDirectory() as folder:
        report = os.path.join(folder, 'report.json')
        args = [command, url, '--output=json', '--output-path=' + report, '--quiet',
                '--only-categories=' + ','.join(CATEGORIES),
                '--chrome-flags=--headless=new --no-sandbox --disable-gpu'
                ' --disable-background-networking --disable-component-update --disable-sync'
                ' --no-first-run']
        if preset == 'desktop':
            args.append('--preset=desktop')
        env = dict(os.environ, CHROME_PATH=os.environ.get('CHROME_PATH', '/usr/bin/chromium'))
        subprocess.run(args, check=True, env=env, stdout=subprocess.DEVNULL)
        with open(report, encoding='utf-8') as f:
            return json.load(f)


def lost_audits(report, category):
    """The audits of CATEGORY that cost it points: id and score."""
    audits = report['audits']
    lost = []
    for ref in report['categories'][category]['auditRefs']:
        audit = audits[ref['id']]
        if ref['weight'] > 0 and audit['score'] is not None and audit['score'] < 1:
            lost.append('%s %.2f' % (ref['id'], audit['score']))
    return lost


def show(preset, reports):
    scores = {c: statistics.median(round(r['categories'][c]['score'] * 100) for r in reports)
              for c in CATEGORIES}
    runs = '' if len(reports) == 1 else ' (median of %d)' % len(reports)
    print('lighthouse %-8s %s%s' % (preset + ':', '  '.join(
        '%s %g' % (c, scores[c]) for c in CATEGORIES), runs))
    last = reports[-1]
    print('  ' + ', '.join('%s %s' % (p, last['audits'][p]['displayValue'].replace('\xa0', ' '))
                           for p in PAINTS if 'displayValue' in last['audits'][p]))
    for c in CATEGORIES:
        if scores[c] < 100:
            print('  %s lost on: %s' % (c, ', '.join(lost_audits(last, c))))


def main():
    parser = argparse.ArgumentParser(usage=__doc__)
    parser.add_argument('lighthouse')
    parser.add_argument('site', nargs='?')
    parser.add_argument('--server', default=DEFAULT_SERVER)
    parser.add_argument('--url')
    parser.add_argument('--runs', type=int, default=1)
    options = parser.parse_args()
    if (options.site is None) == (options.url is None):
        sys.exit(__doc__)
    server = None
    url = options.url
    if url is None:
        port = free_port()
        command = options.server.format(site=shlex.quote(os.path.abspath(options.site)),
                                        port=port)
        server = subprocess.Popen(shlex.split(command), stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
        url = 'http://127.0.0.1:%d/index.html' % port
    try:
        wait_until_served(url)
        for preset in ('mobile', 'desktop'):
            show(preset, [lighthouse(options.lighthouse, url, preset)
                          for _ in range(options.runs)])
    finally:
        if server:
            server.terminate()
            server.wait()


if __name__ == '__main__':
    main()
