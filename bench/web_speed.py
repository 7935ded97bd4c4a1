#!/usr/bin/env python3
"""How fast the page is, in headless Chromium: a report, no thresholds.

    web_speed.py SITE_DIR [REPEATS [NATIVE_SCRIPT]]

Serves SITE_DIR on a free local port and reports, as the median of REPEATS
(5) fresh page loads:
  - load: navigation start to the usable form (the page's window built);
  - warm: navigation start until the page has run the engine once on a
    window of its own, which it does right after the form shows, so that
    the browser's compiling of the engine's code does not fall on the first
    press;
  - press: one default "Simuleren" after that (a mouse press on Button2: the
    model runs it twice, on focus-enter and on click), until the page has
    redrawn;
  - worker: how long the analysis workers took to load (the page starts its
    pool, one per logical core, as the dialog opens, while the user sets its
    fields);
  - kansen: "Kansverdeling" opened from the menu, with 10000 runs, seed 1,
    at most 100 clears, from Start, once the pool has loaded, until the
    table shows; then once more on the same workers, their code warm; then
    the same with 100000 runs;
  - beste: "Beste leger" opened from the menu on the window as it opens,
    with the step 100 (`beste 20400 100 100 Att3 Att6 Att9`, 21115 armies,
    and the army as typed), from Start until the answer shows; then once
    more;
  - one worker against one native thread: the pool held to one worker (the
    pool's test setting), kansen 10000 1 100 five times on it, the first and
    the median of the other four; beside it NATIVE_SCRIPT (an x87 build of
    velmora-script) on one thread, its whole process less an empty script's,
    medians of REPEATS, and the ratio of the two;
  - bytes over the wire: a first visit in a fresh profile, until the
    service worker holds the site, as the server counts the bodies it sent:
    with the browser's Accept-Encoding (br), with gzip alone and with no
    compression; then per file, what the page loaded (uncompressed bodies,
    and as transferred with br);
  - the loads above come from the network (the service worker bypassed),
    in a window of 1500x1000 (the classic layout); load and press again on a
    phone (390x844, touch: the narrow layout) and a laptop (1366x768, the
    narrow layout's two columns); one more line gives a load the service
    worker serves, from its cache.

The site is served compressed as a static host serves it (tests/web/serve.py).
"""
import os
import statistics
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'web'))
import serve  # noqa: E402
from harness import WORKER_ACTIVE  # noqa: E402

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

LOAD = '''
const nav = performance.getEntriesByType("navigation")[0];
return [Number(document.body.dataset.readyAt) - nav.startTime,
        Number(document.body.dataset.warmAt) - nav.startTime];
'''

# The press as the browser delivers it, timed inside the page up to the
# next frame (the redraw included).
PRESS = '''
const done = arguments[arguments.length - 1];
const button = document.getElementById("Button2");
const start = performance.now();
button.dispatchEvent(new MouseEvent("mousedown", {bubbles: true, button: 0}));
window.dispatchEvent(new MouseEvent("mouseup", {bubbles: true, button: 0}));
requestAnimationFrame(() => done([performance.now() - start,
                                  document.getElementById("Clear3").value]));
'''

KANSEN = '''
const [runs, done] = arguments;
const field = (n) => document.getElementById("kansen-" + n);
if (!document.getElementById("kansen").open) document.getElementById("kansen-open").click();
field("runs").value = String(runs);
field("seed").value = "1";
field("max").value = "100";
const go = () => {
  const data = document.body.dataset;
  if (Number(data.workersReady ?? 0) < Number(data.workers)) {
    setTimeout(go, 10);
    return;
  }
  const start = performance.now();
  new MutationObserver((changes, observer) => {
    if (!field("status").textContent.startsWith(runs + " runs")) return;
    observer.disconnect();
    done([performance.now() - start, field("exact").textContent]);
  }).observe(field("status"), {childList: true, characterData: true, subtree: true});
  field("start").click();
};
go();
'''

BESTE = '''
const done = arguments[arguments.length - 1];
const field = (n) => document.getElementById("beste-" + n);
if (document.getElementById("kansen").open) document.getElementById("kansen-close").click();
if (!document.getElementById("beste").open) document.getElementById("beste-open").click();
field("stap").value = "100";
field("stap").dispatchEvent(new Event("input"));
const start = performance.now();
new MutationObserver((changes, observer) => {
  if (!field("answer").textContent.includes("Bijl")) return;
  observer.disconnect();
  done([performance.now() - start, field("answer").textContent + ", " +
        field("clears").textContent]);
}).observe(field("answer"), {childList: true, characterData: true, subtree: true});
field("start").click();
'''

BYTES = '''
const entries = [performance.getEntriesByType("navigation")[0],
                 ...performance.getEntriesByType("resource")];
return entries.map(e => [e.name, e.decodedBodySize, e.transferSize]);
'''



def browser(profile):
    options = webdriver.ChromeOptions()
    options.binary_location = '/usr/bin/chromium'
    for flag in ('--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking',
                 '--disable-component-update', '--disable-sync', '--no-first-run',
                 '--window-size=1500,1000', '--user-data-dir=' + profile):
        options.add_argument(flag)
    driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
    driver.set_script_timeout(600)
    return driver


def first_visit(server, url, codings):
    """The body bytes a first visit in a fresh profile fetches when the
    server offers CODINGS, until the service worker holds the site."""
    server.codings = codings
    with tempfile.TemporaryDirectory() as profile:
        driver = browser(profile)
        try:
            before = server.sent
            driver.get(url)
            WebDriverWait(driver, 60, poll_frequency=0.01).until(
                lambda d: d.execute_script('return document.body.dataset.ready === "true"'))
            driver.execute_async_script(WORKER_ACTIVE)
            return server.sent - before
        finally:
            driver.quit()


def native_thread(script, repeats):
    """kansen 10000 1 100 in velmora-script on one thread: the median whole
    process less the median of one that runs an empty script, in ms."""
    env = dict(os.environ, VELMORA_THREADS='1')
    with tempfile.TemporaryDirectory() as folder:
        times = {}
        for name, text in (('empty', ''), ('kansen', 'kansen 10000 1 100\n')):
            path = os.path.join(folder, name + '.script')
            with open(path, 'w') as f:
                f.write(text)
            runs = []
            for _ in range(2 * repeats + 1):
                start = time.perf_counter()
                subprocess.run([script, path], env=env, stdout=subprocess.DEVNULL, check=True)
                runs.append(time.perf_counter() - start)
            times[name] = statistics.median(runs) * 1000
    return times['kansen'] - times['empty']


def ready_load(driver, url):
    driver.get('about:blank')
    driver.get(url)
    WebDriverWait(driver, 60, poll_frequency=0.01).until(
        lambda d: d.execute_script('return document.body.dataset.warmAt !== undefined'))
    return driver.execute_script(LOAD)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    site = sys.argv[1]
    repeats = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    native = sys.argv[3] if len(sys.argv) > 3 else None
    server = serve.Server(site, 0)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    url = 'http://127.0.0.1:%d/index.html' % server.server_address[1]
    wire = [(name, first_visit(server, url, codings))
            for name, codings in [('br', ['br', 'gzip']), ('gzip', ['gzip']), ('none', [])]]
    server.codings = ['br', 'gzip']
    profile = tempfile.TemporaryDirectory()
    driver = browser(profile.name)
    loads, warms, presses, kansen, cached, beste = [], [], [], [], [], []
    try:
        driver.execute_cdp_cmd('Network.enable', {})
        driver.execute_cdp_cmd('Network.setCacheDisabled', {'cacheDisabled': True})
        driver.execute_cdp_cmd('Network.setBypassServiceWorker', {'bypass': True})
        for _ in range(repeats):
            load, warm = ready_load(driver, url)
            loads.append(load)
            warms.append(warm)
            ms, clear3 = driver.execute_async_script(PRESS)
            presses.append(ms)
            files = driver.execute_script(BYTES)
        viewports = []
        for name, width, height, mobile in (('phone 390x844', 390, 844, True),
                                            ('laptop 1366x768', 1366, 768, False)):
            driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
                'width': width, 'height': height, 'deviceScaleFactor': 1, 'mobile': mobile})
            driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': mobile})
            # One press per fresh load, as above: presses one after the other
            # would each start just after a frame and time the frames' cadence.
            at, pressed = [], []
            for _ in range(repeats):
                at.append(ready_load(driver, url)[0])
                pressed.append(driver.execute_async_script(PRESS)[0])
            viewports.append((name, at, pressed))
        driver.execute_cdp_cmd('Emulation.clearDeviceMetricsOverride', {})
        driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': False})
        ready_load(driver, url)
        for runs in (10000, 10000, 100000, 100000):
            ms, exact = driver.execute_async_script(KANSEN, runs)
            kansen.append((ms, exact))
        worker, workers = driver.execute_script(
            'return [Number(document.body.dataset.workerReadyMs), document.body.dataset.workers]')
        for _ in range(2):
            ms, army = driver.execute_async_script(BESTE)
            beste.append(ms)
        driver.execute_script('localStorage.setItem("velmora.workers", "1")')
        ready_load(driver, url)
        one_worker = [driver.execute_async_script(KANSEN, 10000)[0] for _ in range(5)]
        driver.execute_script('localStorage.removeItem("velmora.workers")')
        driver.execute_cdp_cmd('Network.setBypassServiceWorker', {'bypass': False})
        driver.execute_async_script(WORKER_ACTIVE)
        for _ in range(repeats):
            cached.append(ready_load(driver, url)[0])
    finally:
        driver.quit()
        server.shutdown()
        profile.cleanup()

    print('page load to usable form: %.0f ms (median of %d; %s)'
          % (statistics.median(loads), repeats, ', '.join('%.0f' % v for v in loads)))
    for name, at, pressed in viewports:
        print('%s: load %.0f ms, one Simuleren %.1f ms (medians of %d)'
              % (name, statistics.median(at), statistics.median(pressed), repeats))
    print('load from the service worker: %.0f ms (median of %d; %s)'
          % (statistics.median(cached), repeats, ', '.join('%.0f' % v for v in cached)))
    print('engine warm:              %.0f ms (median of %d; %s)'
          % (statistics.median(warms), repeats, ', '.join('%.0f' % v for v in warms)))
    print('one default Simuleren:    %.1f ms (median of %d; %s; Clear3 shows %s)'
          % (statistics.median(presses), repeats, ', '.join('%.1f' % v for v in presses), clear3))
    print('analysis workers loaded:  %.0f ms (the last of %s)' % (worker, workers))
    for k, runs in ((0, 10000), (2, 100000)):
        print('kansen %d 1 100:%s %.0f ms, again %.0f ms on %s workers (%s)'
              % (runs, ' ' * (11 - len(str(runs))), kansen[k][0], kansen[k + 1][0], workers,
                 kansen[k + 1][1]))
    print('beste 20400 100 100 Att3 Att6 Att9: %.0f ms, again %.0f ms (%s)'
          % (beste[0], beste[1], army))
    warm = statistics.median(one_worker[1:])
    print('kansen 10000 1 100 on one worker: %.0f ms, again %.0f ms (median of 4; %s)'
          % (one_worker[0], warm, ', '.join('%.0f' % v for v in one_worker)))
    if native:
        thread = native_thread(native, repeats)
        print('kansen 10000 1 100 on one native thread: %.1f ms; one worker is %.2f times it '
              '(%.2f the first time)' % (thread, warm / thread, one_worker[0] / thread))
    print('bytes over the wire, a first visit with the service worker\'s copies: %s'
          % ', '.join('%d (%.1f kB, %.1f KiB) %s' % (sent, sent / 1000, sent / 1024, name)
                      for name, sent in wire))
    print('bytes loaded:')
    for name, body, transferred in files:
        print('  %9d  %9d  %s' % (body, transferred, name.rsplit('/', 1)[-1]))
    print('  %9d  %9d  in all (uncompressed, transferred)'
          % (sum(f[1] for f in files), sum(f[2] for f in files)))


if __name__ == '__main__':
    main()
