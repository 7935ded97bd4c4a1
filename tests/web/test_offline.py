"""The page without the network, and a new build offered rather than
switched to."""
import os
import re
import shutil
import tempfile

from selenium.common.exceptions import WebDriverException
from selenium.webdriver.support.ui import WebDriverWait

from harness import PageCase, TIMEOUT, parse_grid, run_script
import harness

# Until the page's service worker is active: every file of the site is then
# in its cache.
WORKER_ACTIVE = '''
const done = arguments[arguments.length - 1];
navigator.serviceWorker.ready.then((r) => {
  const w = r.active;
  if (w.state === "activated") done(true);
  else w.addEventListener("statechange", () => { if (w.state === "activated") done(true); });
});
'''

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
