"""The desktop's keys on the page, a link that shows its battle, and the
window kept over a reload, against velmora-script's answers."""
import urllib.parse

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

from harness import EDITS, OTHER_BOXES, SWITCHES, TIMEOUT, PageCase, parse_grid, run_script

FAULTY = urllib.parse.quote('set Att3 5\ncheck CheckBox4\nzet Att1 3\n')


class PageKeys(PageCase):
    # --- helpers ----------------------------------------------------------------

    def keys(self, *keys):
        """KEYS pressed together on the focused element, as a chord."""
        chain = ActionChains(self.driver)
        for key in keys[:-1]:
            chain.key_down(key)
        chain.send_keys(keys[-1])
        for key in reversed(keys[:-1]):
            chain.key_up(key)
        chain.perform()

    def wait_for_focus(self, name):
        WebDriverWait(self.driver, TIMEOUT, poll_frequency=0.02).until(
            lambda d: self.focused() == name)

    def tab_to(self, name):
        for _ in range(200):
            if self.focused() == name:
                return
            self.act(lambda: self.keys(Keys.TAB))
        self.fail('Tab never reaches ' + name)

    def typed(self):
        """What the player sets: the edits and the check boxes a scenario holds."""
        shown = self.inputs()
        return {name: shown[name] for name in EDITS + SWITCHES + OTHER_BOXES}

    def shows(self, script):
        """Clear3 and the loss grid are velmora-script's after SCRIPT."""
        lines = run_script(script + 'get Clear3\ngrid StringGrid1\n').splitlines()
        self.assertEqual([l for l in lines if l.startswith('error: ')], [])
        self.assertEqual(self.value('Clear3'), lines[0])
        grid, _ = parse_grid(lines[1:])
        self.assertEqual(self.grid(), grid)

    def results_age(self):
        return self.element('results-age').text

    def hint_line(self):
        return self.element('hint-line').text

    # --- keys -------------------------------------------------------------------

    def test_the_menu_bar_by_f10_or_alt_opens_kansverdeling(self):
        for chord in ([Keys.F10], [Keys.ALT]):
            with self.subTest(key=chord[0]):
                self.open()
                start = self.focused()
                first = self.driver.execute_script(
                    'return document.querySelector(".menubar button").id')
                # The key goes to the menu bar and back, as on the desktop.
                ActionChains(self.driver).key_down(chord[0]).key_up(chord[0]).perform()
                self.wait_for_focus(first)
                self.keys(Keys.ESCAPE)
                self.wait_for_focus(start)
                ActionChains(self.driver).key_down(chord[0]).key_up(chord[0]).perform()
                self.wait_for_focus(first)
                for _ in range(20):
                    if self.focused() == 'kansen-open':
                        break
                    now = self.focused()
                    self.keys(Keys.ARROW_RIGHT)
                    WebDriverWait(self.driver, TIMEOUT).until(lambda d: self.focused() != now)
                self.act(lambda: self.keys(Keys.ENTER))
                self.assertTrue(self.element('kansen').get_property('open'))
                self.act(lambda: self.keys(Keys.ESCAPE))
                self.assertFalse(self.element('kansen').get_property('open'))
                self.assertEqual(self.focused(), start)

    def test_tab_into_an_edit_selects_its_text(self):
        self.open()
        self.type_into('Att3', '6500')
        self.type_into('Muur', '3')
        self.tab_to('Att3')
        self.act(lambda: self.keys('7000'))
        self.assertEqual(self.value('Att3'), '7000')
        # Back into it with Shift+Tab as well.
        self.act(lambda: self.keys(Keys.TAB))
        self.assertNotEqual(self.focused(), 'Att3')
        self.act(lambda: self.keys(Keys.SHIFT, Keys.TAB))
        self.assertEqual(self.focused(), 'Att3')
        self.act(lambda: self.keys('8000'))
        self.assertEqual(self.value('Att3'), '8000')
        # A click puts the caret where it lands: what is typed goes in.
        self.act(self.element('Muur').click)
        self.act(lambda: self.keys('1'))
        self.assertEqual(self.value('Muur'), '31')

    def test_f5_and_ctrl_enter_run_the_shown_simuleren_and_never_reload(self):
        # How the window is set, what velmora-script then does to match it.
        worlds = [
            ([], 'press Button2\n'),
            ([('Att3', '12000'), ('CheckBox4', None)],
             'set Att3 12000\ncheck CheckBox4\nclick Button1\n'),
        ]
        for chord in ([Keys.F5], [Keys.CONTROL, Keys.ENTER]):
            for steps, script in worlds:
                with self.subTest(key=chord[-1], script=script):
                    self.open()
                    for name, text in steps:
                        if text is None:
                            self.click(name)
                        else:
                            self.type_into(name, text)
                    self.assertEqual(self.results_age(), 'Nog niet gesimuleerd.')
                    # A reload would lose the marker. Headless Chromium has
                    # no reload key of its own, so the key's default, which
                    # a browser's reload follows, is seen to be refused too.
                    self.driver.execute_script(
                        'document.body.dataset.marker = "kept";'
                        'window.addEventListener("keydown", (e) => {'
                        '  if (e.key === arguments[0])'
                        '    document.body.dataset.refused = String(e.defaultPrevented);'
                        '});', 'F5' if chord[-1] == Keys.F5 else 'Enter')
                    before = self.focused()
                    self.act(lambda: self.keys(*chord))
                    self.shows(script)
                    self.assertEqual(self.focused(), before)
                    self.assertEqual(self.messages(), [])
                    self.assertEqual(self.driver.execute_script(
                        'return [document.body.dataset.marker, document.body.dataset.refused]'),
                        ['kept', 'true'])

    def test_escape_closes_every_dialog(self):
        self.open()
        start = self.focused()
        dialogs = self.driver.execute_script(
            'return [...document.querySelectorAll("dialog")].map(d => d.id)')
        self.assertIn('message', dialogs)
        for name in dialogs:
            with self.subTest(dialog=name):
                if name == 'message':
                    # The box of a run that has to stop: no attacker at all.
                    for edit in ('Att3', 'Att6', 'Att9'):
                        self.type_into(edit, '0')
                    start = 'Att9'
                    self.act(lambda: self.keys(Keys.F5))
                else:
                    self.click(name + '-open')
                self.assertTrue(self.element(name).get_property('open'))
                self.act(lambda: self.keys(Keys.ESCAPE))
                self.assertFalse(self.element(name).get_property('open'))
                self.assertEqual(self.focused(), start)
        # The box of a faulty link, before the player has done anything.
        self.open('#' + FAULTY)
        start = run_script('focus\n').strip()
        self.assertTrue(self.element('message').get_property('open'))
        self.act(lambda: self.keys(Keys.ESCAPE))
        self.assertFalse(self.element('message').get_property('open'))
        self.assertEqual(self.focused(), start)

    def test_the_hint_line_shows_the_focused_edits_hint(self):
        self.open()
        line = self.element('hint-line')
        self.assertEqual(line.get_attribute('aria-live'), 'polite')
        self.assertEqual(self.hint_line(), '')
        self.type_into('Att3', '9.000')
        name = self.element('Att3').get_attribute('aria-label')
        self.assertEqual(self.hint_line(), name + ': Gelezen als 0')
        self.assertTrue(line.is_displayed())
        # The line follows the focus, by key as by mouse.
        self.act(lambda: self.keys(Keys.TAB))
        self.assertEqual(self.hint_line(), '')
        self.act(lambda: self.keys(Keys.SHIFT, Keys.TAB))
        self.assertEqual(self.hint_line(), name + ': Gelezen als 0')
        self.type_into('Muur', '25')
        self.assertEqual(self.hint_line(),
                         self.element('Muur').get_attribute('aria-label') + ': Gelezen als 20')
        self.type_into('Muur', '20')
        self.assertEqual(self.hint_line(), '')

    # --- links --------------------------------------------------------------------

    def test_a_link_shows_its_battle_on_open_and_on_a_hash_change(self):
        first = 'set Att3 9000\nset Muur 12\nset Geluk1 -10\n'
        second = 'check CheckBox4\nset Att5 300\nset Moraal 80\n'
        self.open()
        start = self.focused()
        self.open('#' + urllib.parse.quote(first))
        self.assertEqual(self.messages(), [])
        self.shows(first + 'click Button2\n')
        self.assertEqual(self.focused(), start)
        self.assertEqual(self.results_age(), '')
        # A second link in the same page goes on from the window the first left.
        self.act(lambda: self.driver.execute_script(
            'location.hash = arguments[0]', urllib.parse.quote(second)))
        self.assertEqual(self.messages(), [])
        self.shows(first + 'click Button2\n' + second + 'click Button1\n')
        self.assertEqual(self.focused(), start)

    def test_a_faulty_link_runs_nothing_and_leaves_the_kept_window(self):
        self.open()
        fresh, grid = self.inputs(), self.grid()
        self.type_into('Att3', '7000')
        self.open('#' + FAULTY, keep_storage=True)
        self.assertEqual(len(self.messages()), 1)
        self.assertEqual(self.inputs(), fresh)
        self.assertEqual(self.grid(), grid)
        self.assertEqual(self.results_age(), 'Nog niet gesimuleerd.')
        self.open(keep_storage=True)
        self.assertEqual(self.messages(), [])
        self.assertEqual(self.inputs(), dict(fresh, Att3='7000'))

    def test_link_kopieren_offers_the_share_sheet(self):
        self.open()
        self.type_into('Att3', '7000')
        self.driver.execute_script(
            'navigator.share = (data) => {'
            '  document.body.dataset.shared = JSON.stringify(data);'
            '  return Promise.reject(new DOMException("closed", "AbortError"));'
            '};')
        self.click('link-copy')
        copied = self.driver.execute_async_script(
            'navigator.clipboard.readText().then(arguments[0], e => arguments[0]("" + e));')
        self.assertIn('#', copied)
        shared = self.driver.execute_script('return JSON.parse(document.body.dataset.shared)')
        self.assertEqual(shared, {'title': self.driver.title, 'url': copied})
        self.assertEqual(self.messages(), [])
        self.assertEqual(self.element('status').text, 'Link gekopieerd.')

    # --- kept over a reload -------------------------------------------------------

    def test_a_reload_keeps_the_inputs_and_a_link_wins(self):
        self.open()
        fresh = self.inputs()
        self.type_into('Att3', '12000')
        self.type_into('Geluk1', '-3,5')
        self.click('CheckBox4')
        self.type_into('Att5', '1.5')  # kept as typed, read otherwise
        shown, hint = self.inputs(), self.element('Att5').get_attribute('title')
        self.assertTrue(hint)
        self.reload()
        self.assertEqual(self.messages(), [])
        self.assertEqual(self.inputs(), shown)
        self.assertEqual(self.element('Att5').get_attribute('title'), hint)
        # A link's scenario wins over the kept one; what is typed after it
        # is kept in turn, and the address no longer holds the link.
        self.open('#' + urllib.parse.quote('set Att3 5\n'), keep_storage=True)
        linked = self.typed()
        self.assertEqual(linked, {name: fresh[name] for name in linked} | {'Att3': '5'})
        self.type_into('Muur', '7')
        self.reload()
        self.assertNotIn('#', self.driver.current_url)
        self.assertEqual(self.typed(), linked | {'Muur': '7'})

    def test_a_kept_window_that_no_longer_opens_is_dropped_without_a_word(self):
        self.open()
        fresh = self.inputs()
        self.type_into('Att3', '7000')
        kept = self.driver.execute_script('return Object.keys(localStorage)')
        self.assertEqual(len(kept), 1)
        self.driver.execute_script(
            'localStorage.setItem(arguments[0], "zet Att1 3\\n")', kept[0])
        self.reload()
        self.assertEqual(self.messages(), [])
        self.assertEqual(self.inputs(), fresh)
        self.assertEqual(self.driver.execute_script('return Object.keys(localStorage)'), [])

    def test_nieuw_gives_the_window_as_it_opens(self):
        self.open()
        fresh, start, grid = self.inputs(), self.focused(), self.grid()
        self.type_into('Att3', '12000')
        self.click('CheckBox4')
        self.click('Button1')
        self.assertNotEqual(self.value('Clear3'), '')
        self.click('scenario-new')
        self.assertEqual(self.messages(), [])
        self.assertEqual(self.inputs(), fresh)
        self.assertEqual(self.focused(), start)
        self.assertEqual(self.grid(), grid)
        self.assertEqual(self.results_age(), 'Nog niet gesimuleerd.')
        self.assertEqual(self.driver.execute_script('return Object.keys(localStorage)'), [])
        self.reload()
        self.assertEqual(self.inputs(), fresh)
