#!/usr/bin/env python3
"""What every browser test of the page shares: the served site, the browser,
velmora-script's answers, and a test case whose helpers drive the page and
wait until it has handled each action. page_test.py sets SITE, SCRIPT and
DIALOG_TEXTS before any test runs."""
import os
import random
import shlex
import socket
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.parse
import urllib.request

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select, WebDriverWait

SITE = None
SCRIPT = None
DIALOG_TEXTS = None
TIMEOUT = 120  # seconds: only how long a test waits before it fails
AXE = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                   'node_modules', 'axe-core', 'axe.min.js')

# Until the page's service worker is active, its copies of the site all made.
WORKER_ACTIVE = '''
const done = arguments[arguments.length - 1];
navigator.serviceWorker.ready.then((r) => {
  const w = r.active;
  if (w.state === "activated") done(true);
  else w.addEventListener("statechange", () => { if (w.state === "activated") done(true); });
});
'''

# What a scenario holds, as "Scenario opslaan" writes it: the world switches,
# the other check boxes, the edits the player types in.
SWITCHES = ['CheckBox2', 'CheckBox4', 'CheckBox5', 'CheckBox6', 'CheckBox8', 'CheckBox11']
# CheckBox7, "Random geluk", stays unticked: its luck is drawn anew each run.
OTHER_BOXES = ['CheckBox1', 'CheckBox3', 'CheckBox9', 'CheckBox10', 'CheckBox12']
EDITS = (['Att%d' % i for i in range(1, 13)] + ['Def%d' % i for i in range(1, 13)]
         + ['TechAtt%d' % i for i in range(1, 11)] + ['TechDef%d' % i for i in range(1, 11)]
         + ['DefOp%d' % i for i in range(1, 5)]
         + ['Muur', 'Moraal', 'Geluk1', 'Boer', 'Limiet', 'Snelheid', 'AantalDorp', 'BoerPerc'])
# Texts the readers take apart: separators, signs, exponents, no number at all.
ODD = ['', ' ', 'abc', '0', '-0', '1,5', '2.5', ' 12 ', '+7', '1e3', ',5', '5,', '0,1', '-3',
       '1E-400', '3,14159']


def scenario_text(rng):
    """A seeded scenario as "Scenario opslaan" writes one (random luck off)."""
    lines = ['# Velmora Simulator+ scenario', '# Wereld']
    for box in SWITCHES:
        lines.append(('check ' if rng.random() < 0.4 else 'uncheck ') + box)
    lines += [('check ' if rng.random() < 0.4 else 'uncheck ') + box for box in OTHER_BOXES]
    lines.append('uncheck CheckBox7')
    lines.append('# Invoer')
    for name in EDITS:
        if rng.random() < 0.5:
            continue
        if name.startswith('Tech'):
            text = rng.choice(['0', '1', '2', '3', '4', 'x'])
        elif rng.random() < 0.1:
            text = rng.choice(ODD)
        elif name.startswith(('Att', 'Def')):
            # Counts the simulation gets through in a few hundred clears at most.
            text = str(int((8000 if name.startswith('Att') else 2000) ** rng.random()))
        else:
            text = rng.choice({'Muur': ['0', '5', '20', '21', '-3'], 'Moraal': ['100', '75', '30'],
                               'Geluk1': ['0', '-25', '25', '13,7'], 'Boer': ['30', '0', '15'],
                               'Limiet': ['240', '400', '0', '12'],
                               'Snelheid': ['1', '1,5', '0,5', '2'],
                               'AantalDorp': ['1', '0,95', '2'],
                               'BoerPerc': ['100', '50', '33,3']}[name])
        lines.append('set %s %s' % (name, text))
    return '\n'.join(lines) + '\n'


def dialog_texts(scenario, question, *numbers):
    """What an analysis dialog's model shows for QUESTION (kansen, nodig,
    verdediging or beste, with its NUMBERS as the dialog's fields hold them)
    on SCENARIO, worked out natively: each name it prints with its texts,
    `row` with the table's rows, column heads first."""
    with tempfile.NamedTemporaryFile('w', suffix='.velmora', delete=False) as f:
        f.write(scenario)
        path = f.name
    try:
        done = subprocess.run([DIALOG_TEXTS, path, question] + [str(n) for n in numbers],
                              capture_output=True, check=True)
    finally:
        os.unlink(path)
    texts = {}
    for line in done.stdout.decode('utf-8').splitlines():
        name, *cells = line.split('\t')
        texts.setdefault(name, []).append(cells)
    return texts


def run_script(text):
    """velmora-script's output for a script given as text."""
    with tempfile.NamedTemporaryFile('w', suffix='.script', delete=False) as f:
        f.write(text)
        path = f.name
    try:
        done = subprocess.run(SCRIPT + [path], capture_output=True, check=True)
    finally:
        os.unlink(path)
    return done.stdout.decode('utf-8')


def parse_grid(lines):
    """The rows of a `grid` answer and the lines after it."""
    head = lines[0].split()
    rows = int(head[1])
    return [line.split('\t') for line in lines[1:1 + rows]], lines[1 + rows:]


def free_port():
    with socket.socket() as s:
        s.bind(('127.0.0.1', 0))
        return s.getsockname()[1]


def start_browser(case, attempts=3):
    """Headless Chromium through chromedriver, with a profile of its own
    that CASE's class cleanups remove. On a loaded machine chromedriver now
    and then fails to bring the browser up at all; that is no fault of the
    page, so the start is tried again, a few times at most."""
    for attempt in range(attempts):
        profile = tempfile.TemporaryDirectory()
        options = webdriver.ChromeOptions()
        options.binary_location = '/usr/bin/chromium'
        for flag in ('--headless', '--no-sandbox', '--disable-gpu',
                     '--disable-background-networking', '--disable-component-update',
                     '--disable-sync', '--no-first-run', '--window-size=1500,1000',
                     '--user-data-dir=' + profile.name):
            options.add_argument(flag)
        options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
        try:
            driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
        except WebDriverException:
            profile.cleanup()
            if attempt + 1 == attempts:
                raise
            continue
        case.addClassCleanup(profile.cleanup)
        return driver


SERVE = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'serve.py')


class PageCase(unittest.TestCase):
    @classmethod
    def site(cls):
        """The folder the class's server serves."""
        return SITE

    @classmethod
    def start_server(cls, port):
        """The site served on PORT, compressed as a static host serves it,
        once it answers; stop_server ends it."""
        cls.server = subprocess.Popen([sys.executable, SERVE, cls.site(), str(port)],
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + TIMEOUT
        while True:
            try:
                urllib.request.urlopen(cls.url, timeout=1).read()
                break
            except OSError:
                if time.monotonic() > deadline:
                    raise
                time.sleep(0.1)

    @classmethod
    def stop_server(cls):
        cls.server.terminate()
        cls.server.wait()

    @classmethod
    def setUpClass(cls):
        port = free_port()
        cls.origin = 'http://127.0.0.1:%d' % port
        cls.url = cls.origin + '/index.html'
        # Class cleanups run however the set-up ends (a failed setUpClass gets
        # no tearDownClass), last added first: the browser, then the server.
        cls.addClassCleanup(lambda: cls.stop_server())
        cls.start_server(port)
        cls.driver = start_browser(cls)
        cls.addClassCleanup(cls.driver.quit)
        cls.driver.execute_cdp_cmd('Browser.grantPermissions', {
            'origin': 'http://127.0.0.1:%d' % port,
            'permissions': ['clipboardReadWrite', 'clipboardSanitizedWrite']})

    # --- helpers ----------------------------------------------------------------

    def open(self, fragment='', keep_storage=False):
        """A fresh page each time: about:blank first, so a new fragment
        reloads. The page keeps the window in the browser's storage; unless
        KEEP_STORAGE, that is emptied first, so a test sees the window as it
        opens whatever the tests before it typed."""
        self.driver.get('about:blank')
        if not keep_storage:
            self.driver.execute_cdp_cmd('Storage.clearDataForOrigin', {
                'origin': self.origin, 'storageTypes': 'local_storage'})
        self.load(self.url + fragment)

    def reload(self):
        """The page loaded again, as the browser's reload does."""
        self.driver.refresh()
        WebDriverWait(self.driver, TIMEOUT, poll_frequency=0.05).until(
            lambda d: d.execute_script('return document.body.dataset.ready === "true"'))

    def load(self, address):
        self.driver.get(address)
        WebDriverWait(self.driver, TIMEOUT, poll_frequency=0.05).until(
            lambda d: d.execute_script('return document.body.dataset.ready === "true"'))

    def element(self, name):
        return self.driver.find_element(By.ID, name)

    def value(self, name):
        return self.element(name).get_property('value')

    def focused(self):
        return self.driver.execute_script('return document.activeElement.id')

    def handled(self):
        """How many user actions the page has handled so far."""
        return int(self.driver.execute_script(
            'return document.documentElement.dataset.handled || "0"'))

    def settle(self, after=-1):
        """Waits until the page has handled every action it began, and more
        than AFTER of them: what it shows is then what those actions leave."""
        WebDriverWait(self.driver, TIMEOUT, poll_frequency=0.02).until(lambda d: d.execute_script(
            'const r = document.documentElement.dataset;'
            'const handled = Number(r.handled || 0);'
            'return handled === Number(r.actions || 0) && handled > arguments[0]', after))

    def act(self, action):
        """ACTION, a call that has the browser send the page some input, and
        the wait until the page has handled it."""
        before = self.handled()
        action()
        self.settle(before)

    def click(self, name):
        self.act(self.element(name).click)

    def type_into(self, name, text):
        edit = self.element(name)

        def typing():
            edit.click()
            edit.send_keys(Keys.CONTROL, 'a')
            edit.send_keys(text if text else Keys.DELETE)

        self.act(typing)

    def grid(self, name='StringGrid1'):
        return self.driver.execute_script(
            'return [...document.getElementById(arguments[0]).rows]'
            '.map(r => [...r.cells].map(c => c.textContent))', name)

    def whole_grid(self, name):
        """Every row of a grid: scrolled down until the page has drawn them all."""
        return self.driver.execute_script(
            'const t = document.getElementById(arguments[0]);'
            'const box = t.closest("[data-index]");'
            'for (let i = 0; i < 1000 && t.rows.length < Number(t.dataset.rows); ++i) {'
            '  box.scrollTop = box.scrollHeight;'
            '  box.dispatchEvent(new Event("scroll"));'
            '}'
            'box.scrollTop = 0;'
            'return [...t.rows].map(r => [...r.cells].map(c => c.textContent))', name)

    def inputs(self):
        """Every edit's text and every check box's state, by name."""
        return self.driver.execute_script(
            'const out = {};'
            'for (const e of document.querySelectorAll("#form input"))'
            '  out[e.id] = e.type === "checkbox" ? (e.checked ? "1" : "0") : e.value;'
            'return out;')

    def assert_as_script(self, script, opened=0):
        """The page shows what velmora-script shows after SCRIPT: the boxes
        its lines raised past the first OPENED, both grids whole and every
        input."""
        lines = run_script(script + 'grid StringGrid1\ngrid StringGrid2\ndump\n').splitlines()
        errors = [l[len('error: '):] for l in lines if l.startswith('error: ')]
        self.assertEqual([text for _, _, text in self.messages()], errors[opened:])
        lines = [l for l in lines if not l.startswith('error: ')]
        first, lines = parse_grid(lines)
        second, lines = parse_grid(lines)
        self.assertEqual(self.whole_grid('StringGrid1'), first)
        self.assertEqual(self.whole_grid('StringGrid2'), second)
        inputs = self.inputs()
        expected = {}
        for line in lines:
            fields = line.split('\t')
            if fields[0] in inputs:
                expected[fields[0]] = fields[7]
        self.assertEqual(inputs, expected)

    def messages(self):
        """Every box the actions so far raised, closed one after the other:
        (kind, title, text)."""
        self.settle()
        shown = []
        for _ in range(10):
            box = self.driver.execute_script(
                'const d = document.getElementById("message");'
                'return d.open ? [d.dataset.kind, document.getElementById("message-title")'
                '.textContent, document.getElementById("message-text").textContent] : null')
            if box is None:
                return shown
            shown.append(tuple(box))
            self.click('message-ok')
        self.fail('more than ten boxes: %r' % shown)

    def assert_kansen_draws_its_model(self, before, runs, seed, most):
        """The Kansverdeling dialog, its run of RUNS, SEED and MOST done on the
        window that the script BEFORE leaves, shows what the model shows for
        the same question, and its runs are those velmora-script's kansen
        counts. Returns the table as shown."""
        question = 'kansen %d %d %d' % (runs, seed, most)
        lines = run_script(before + question + '\n').splitlines()
        figures = dict(line.split('\t') for line in lines[lines.index(question) + 1:])
        model = dialog_texts(before, 'kansen', runs, seed, most)
        self.assertEqual(model['status'], [[self.element('kansen-status').text]])
        table = self.grid('kansen-table')
        self.assertEqual(table, model['row'])
        self.assertEqual([row[1] for row in table[1:]],
                         [figures[row[0]] for row in table[1:-1]] + [figures['meer']])
        self.assertEqual(model['percentiles'], [[self.element('kansen-percentielen').text]])
        exact = self.element('kansen-exact').text
        self.assertEqual(model['exact'], [[exact]])
        for name in ('exact1', 'exact2'):
            self.assertIn('(%s)' % figures[name], exact)
        return table

    def assert_no_console_errors(self):
        errors = [e for e in self.driver.get_log('browser') if e['level'] == 'SEVERE']
        self.assertEqual(errors, [])
