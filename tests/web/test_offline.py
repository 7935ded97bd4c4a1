"""The page without the network, a new build offered rather than switched
to, and an engine that fails and comes back on the player's inputs."""
import os
import re
import shutil
import tempfile
import urllib.parse

from selenium.common.exceptions import WebDriverException
from selenium.webdriver.support.ui import Select, WebDriverWait

from harness import PageCase, TIMEOUT, WORKER_ACTIVE, parse_grid, run_script
import harness

# Put into the page before its own script by the browser's debugging
# protocol, which no link, file or typing can reach: each instance of the
# engine's module is counted, and the call into it that comes with
# window.trapNextCall set, or that is handed the number trapArgument (kept
# in sessionStorage across a load), runs into WebAssembly's `unreachable`
# instruction, a real trap, once.
TRAP = '''
(() => {
  const trap = new WebAssembly.Instance(new WebAssembly.Module(new Uint8Array([
    0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0, 7, 5, 1, 1, 116, 0, 0,
    10, 5, 1, 3, 0, 0, 11]))).exports.t;
  window.engines = 0;
  window.trapNextCall = false;
  window.trapArgument = Number(sessionStorage.getItem("trapArgument"));
  sessionStorage.removeItem("trapArgument");
  for (const name of ["instantiate", "instantiateStreaming"]) {
    const original = WebAssembly[name];
    WebAssembly[name] = async (...args) => {
      const result = await original.apply(WebAssembly, args);
      ++window.engines;
      const exports = {};
      for (const [key, value] of Object.entries(result.instance.exports)) {
        exports[key] = typeof value !== "function" ? value : (...values) => {
          const wanted = window.trapArgument && values.includes(window.trapArgument);
          if (window.trapNextCall || wanted) {
            window.trapNextCall = false;
            window.trapArgument = 0;
            trap();
          }
          return value(...values);
        };
      }
      return {module: result.module, instance: {exports}};
    };
  }
})();
'''

# A link of a length no other call into the engine is handed: the call that
# copies it into the engine's memory is the one that traps.
TRAPPED_LINK = '#' + urllib.parse.quote('set Att3 9000\n#' + 'x' * 1200)


class Offline(PageCase):
    @classmethod
    def setUpClass(cls):
        # A copy of the site of its own, which a test may rebuild.
        cls.copy = tempfile.TemporaryDirectory()
        cls.addClassCleanup(cls.copy.cleanup)
        shutil.copytree(harness.SITE, os.path.join(cls.copy.name, 'site'))
        super().setUpClass()

    @classmethod
    def site(cls):
        return os.path.join(cls.copy.name, 'site')

    def open_and_keep(self):
        """The page, once its service worker holds the site."""
        self.open()
        self.driver.set_script_timeout(TIMEOUT)
        self.driver.execute_async_script(WORKER_ACTIVE)

    def simulate_and_check(self, script='', button='Button2'):
        """Simuleren (BUTTON) on the page shows velmora-script's figures
        after SCRIPT."""
        self.click(button)
        expected = run_script(script + 'press %s\ngrid StringGrid1\nget Clear3\n' % button)
        grid, rest = parse_grid([l for l in expected.splitlines() if not l.startswith('error:')])
        self.assertEqual(self.grid(), grid)
        self.assertEqual([self.value('Clear3')], rest)

    def wait_for(self, script, *args):
        """Until SCRIPT returns true, across the loads of the page."""
        WebDriverWait(self.driver, TIMEOUT, poll_frequency=0.05,
                      ignored_exceptions=(WebDriverException,)).until(
            lambda d: d.execute_script(script, *args))

    def test_a_reload_without_the_server_is_served_by_the_service_worker(self):
        self.open_and_keep()
        port = int(re.search(r':(\d+)/', self.url).group(1))
        self.stop_server()
        self.addCleanup(self.start_server, port)
        self.open('#' + 'set Att3 7000')
        self.assertTrue(self.driver.execute_script(
            'return navigator.serviceWorker.controller !== null'))
        self.assertEqual(self.value('Att3'), '7000')
        self.simulate_and_check('set Att3 7000\n')

    def test_a_new_build_is_offered_and_herladen_takes_it(self):
        self.open_and_keep()
        self.assertEqual(self.driver.find_elements('id', 'update'), [])  # none on a first visit
        # The next build: index.html changed, and the version with it. The
        # compressed copies of both would be the old build's, so they go.
        site = self.site()
        for name, old, new in [
                ('index.html', '<html lang="nl">', '<html lang="nl" data-build="next">'),
                ('service-worker.js', "version: '", "version: 'next-")]:
            path = os.path.join(site, name)
            with open(path, encoding='utf-8') as f:
                text = f.read()
            self.assertIn(old, text)
            with open(path, 'w', encoding='utf-8') as f:
                f.write(text.replace(old, new, 1))
            for suffix in ('.br', '.gz'):
                os.remove(path + suffix)
        self.open()
        self.wait_for('return document.getElementById("update") !== null')
        self.assertEqual(self.element('update').text, 'Er is een nieuwe versie: herladen')
        # The open page stays on the version it was loaded with, and the new
        # one waits.
        self.assertIsNone(
            self.driver.execute_script('return document.documentElement.dataset.build'))
        self.assertTrue(self.driver.execute_async_script(
            'navigator.serviceWorker.getRegistration()'
            '.then((r) => arguments[arguments.length - 1](r.waiting !== null))'))
        self.element('update-reload').click()
        self.wait_for('return document.documentElement.dataset.build === "next" &&'
                      ' document.body.dataset.ready === "true"')
        self.assertEqual(self.driver.find_elements('id', 'update'), [])
        # Only the new version's cache is left.
        caches = self.driver.execute_async_script(
            'caches.keys().then(arguments[arguments.length - 1])')
        self.assertEqual(len(caches), 1)
        self.assertTrue(caches[0].startswith('velmora-next-'), caches)
        self.simulate_and_check()

    def test_an_engine_trap_is_reported_once_and_a_fresh_engine_keeps_the_inputs(self):
        hook = self.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument',
                                           {'source': TRAP})
        self.addCleanup(self.driver.execute_cdp_cmd, 'Page.removeScriptToEvaluateOnNewDocument',
                        {'identifier': hook['identifier']})
        trapped = urllib.parse.unquote(TRAPPED_LINK[1:])
        file = os.path.join(self.copy.name, 'vast.velmora')
        with open(file, 'w', encoding='utf-8') as f:
            f.write(trapped)

        def on_simuleren():
            self.driver.execute_script('window.trapNextCall = true')
            self.click('Button1')  # "Simuleren" in a world with archers

        def on_opening_a_link():
            self.open()
            self.driver.execute_script('sessionStorage.setItem("trapArgument", arguments[0])',
                                       str(len(TRAPPED_LINK) - 1))
            # Emptying the storage would take the session's trap with it.
            self.open(TRAPPED_LINK, keep_storage=True)

        def on_a_hash_change():
            self.driver.execute_script('window.trapArgument = arguments[0]', len(TRAPPED_LINK) - 1)
            self.act(lambda: self.driver.execute_script('location.hash = arguments[0]',
                                                        TRAPPED_LINK))

        def on_a_file():
            self.driver.execute_script('window.trapArgument = arguments[0]', len(trapped))
            self.act(lambda: self.element('scenario-file').send_keys(file))

        def on_simuleren_in_the_narrow_layout():
            self.act(lambda: Select(self.element('layout-choice')).select_by_value('smal'))
            on_simuleren()

        # What fails, and whether the player typed inputs first, which the
        # fresh engine then shows; a link that fails as the page opens
        # leaves the defaults.
        for name, failing, typed in [('Simuleren', on_simuleren, True),
                                     ('a link opened with the page', on_opening_a_link, False),
                                     ('a hash change', on_a_hash_change, True),
                                     ('a file', on_a_file, True),
                                     ('Simuleren in the narrow layout',
                                      on_simuleren_in_the_narrow_layout, True)]:
            with self.subTest(name):
                script = ''
                if typed:
                    self.open()
                    self.wait_for('return document.body.dataset.warmAt !== undefined')
                    self.type_into('Att3', '7000')
                    self.click('CheckBox4')
                    self.type_into('Muur', '12')
                    script = 'set Att3 7000\npress CheckBox4\nset Muur 12\n'
                    self.assertEqual(self.driver.execute_script('return window.engines'), 1)
                failing()
                boxes = self.messages()
                self.assertEqual(len(boxes), 1, boxes)
                kind, title, text = boxes[0]
                self.assertEqual((kind, title), ('critical', 'Velmora Simulator+'))
                self.assertIn('vastgelopen (unreachable)', text)
                self.assertEqual(self.driver.execute_script('return window.engines'), 2)
                # The fresh engine's controls stand where the layout shown
                # puts them: in the narrow layout's groups, or in the form.
                self.assertEqual(self.driver.execute_script(
                    'return document.getElementById("Att3").closest("#form > *")'
                    '.classList.contains("group")'), failing is on_simuleren_in_the_narrow_layout)
                self.assertEqual([self.value('Att3'), self.value('Muur')],
                                 run_script(script + 'get Att3\nget Muur\n').splitlines())
                self.simulate_and_check(script, 'Button1' if typed else 'Button2')
