#!/usr/bin/env python3
"""The web page in headless Chromium, against velmora-script's answers.

    page_test.py SITE_DIR VELMORA_SCRIPT DIALOG_TEXTS [--processes N | unittest options]

Serves SITE_DIR on a free local port as a static host does (serve.py: the
compressed copies to a browser that accepts them), drives the page through
chromedriver and checks what it shows against the same actions run by
VELMORA_SCRIPT (a command line: the native program, or node with
velmora-script.js); the analysis dialogs' texts against what their models
show for the same question natively (DIALOG_TEXTS: tests/web/dialog_texts.cpp,
built in the dev tree). axe-core, installed by `npm ci` in tests/web, checks the
page's accessibility. --processes N runs the tests in N processes side by
side, each with its own browser. A browser keeps the page's service worker
from one test to the next: after its first load, the page's files come from
the worker's cache, not from the server.

The tests are the class Page below and the PageCase classes of every
tests/web/test_*.py, which share harness.py's helpers.
"""
import glob
import importlib
import os
import shlex
import subprocess
import sys
import tempfile
import unittest

import harness
from harness import *  # noqa: F401,F403  (the helpers the tests below use)


class Page(PageCase):
    # --- tests ------------------------------------------------------------------

    def test_default_window_and_one_click_on_simuleren(self):
        self.open()
        d = self.driver
        self.assertEqual(d.execute_script('return document.documentElement.lang'), 'nl')
        self.assertEqual(d.title, 'Velmora Simulator+ by Trandel')
        dump = run_script('dump\n').splitlines()
        # Every named control is an element with its name as id, at its place.
        for line in dump:
            name, visible, _, left, top, width, height = line.split('\t')[:7]
            element = self.element(name)
            # Shown controls by where they are drawn, hidden ones by their style.
            box = d.execute_script(
                'const o = arguments[0].closest("#form > *");'
                'if (o.hidden) return ["left", "top", "width", "height"]'
                '    .map(p => parseInt(o.style[p])).concat([false]);'
                'const r = o.getBoundingClientRect();'
                'const f = document.getElementById("form").getBoundingClientRect();'
                'return [r.left - f.left, r.top - f.top, r.width, r.height, true]',
                element)
            self.assertEqual(box, [int(left), int(top), int(width), int(height), visible == '1'],
                             name)
        self.assertEqual(self.element('Att1').tag_name, 'input')
        self.assertEqual(self.element('CheckBox1').get_attribute('type'), 'checkbox')
        self.assertEqual(self.element('Button2').tag_name, 'button')
        self.assertEqual(self.element('Memo1').tag_name, 'textarea')
        self.assertTrue(self.element('Memo1').get_property('readOnly'))
        table = self.element('StringGrid1')
        self.assertEqual(table.tag_name, 'table')
        self.assertEqual(self.focused(), run_script('focus\n').strip())

        self.assertEqual(self.element('Button2').text, 'Simuleren')
        self.click('Button2')
        expected = run_script('press Button2\ngrid StringGrid1\nget Clear3\n').splitlines()
        grid, rest = parse_grid([l for l in expected if not l.startswith('error:')])
        self.assertEqual(self.value('Clear3'), '1,07')
        self.assertEqual(rest, ['1,07'])
        self.assertEqual(self.grid(), grid)
        self.assertEqual(table.get_attribute('data-rows'), str(len(grid)))
        self.assertEqual(table.get_attribute('data-cols'), str(len(grid[0])))
        self.assertEqual(len(table.find_elements(By.CSS_SELECTOR, 'thead th')), len(grid[0]))
        self.assertEqual(len(table.find_elements(By.CSS_SELECTOR, 'tbody th')), len(grid) - 1)
        self.assertEqual(self.messages(), [])
        self.assert_no_console_errors()

    def test_results_say_when_they_are_not_those_of_the_inputs(self):
        self.open()
        age = self.element('results-age')
        form = self.element('form')
        older = 'Berekend voor een eerder venster. Simuleren rekent het opnieuw.'
        self.assertEqual(age.text, 'Nog niet gesimuleerd.')
        self.assertIn('results-old', form.get_attribute('class'))
        self.click('Button2')
        self.assertEqual(age.text, '')
        self.assertNotIn('results-old', form.get_attribute('class'))
        self.type_into('Att3', '7000')
        self.assertEqual(age.text, older)
        self.assertIn('results-old', form.get_attribute('class'))
        self.assertEqual(self.value('Clear3'), '1,07')  # the figures stay, greyed
        # What a copy takes starts with the same words.
        self.click('results-copy')
        WebDriverWait(self.driver, TIMEOUT).until(
            lambda d: 'Verliezen per clear' in self.clipboard())
        self.assertTrue(self.clipboard().startswith(older + '\n\nAantal clears nodig\t1,07\n'))
        self.type_into('Att3', '6500')
        self.assertEqual(age.text, '')

    def test_a_conversion_error_shows_in_the_dialog(self):
        self.open()
        self.type_into('DefOp2', 'abc')
        self.click('Button3')
        expected = [l[len('error: '):] for l in
                    run_script('set DefOp2 abc\npress Button3\n').splitlines()]
        self.assertEqual(expected, ["'abc' is not a valid integer value."])
        self.assertEqual(self.messages(),
                         [('critical', 'Velmora Simulator+', expected[0])])
        self.assertEqual(self.focused(), 'Button3')

    def test_stop_messages_show_with_the_information_meaning(self):
        self.open()
        script = ''
        for name in ('Att3', 'Att6', 'Att9'):
            self.type_into(name, '0')
            script += 'set %s 0\n' % name
        self.click('Button2')
        lines = run_script(script + 'press Button2\nget Clear3\n').splitlines()
        errors = [l[len('error: '):] for l in lines if l.startswith('error: ')]
        self.assertEqual(len(errors), 2)  # focus-enter and click both simulate
        self.assertEqual(self.messages(),
                         [('information', 'Velmora Simulator+', e) for e in errors])
        self.assertEqual(self.value('Clear3'), lines[-1])

    def test_input_hints_show_what_an_edit_is_read_as(self):
        self.open()
        self.type_into('Att3', '9.000')
        edit = self.element('Att3')
        self.assertEqual(edit.get_attribute('title'), 'Gelezen als 0')
        self.assertIn('hinted', edit.get_attribute('class'))
        self.assertEqual(edit.get_attribute('aria-description'), 'Gelezen als 0')
        self.type_into('Att3', '9000')
        self.assertEqual(edit.get_attribute('title'), '')
        self.assertIsNone(edit.get_attribute('aria-description'))
        # A screen reader hears the edit's own description, then the hint.
        muur = self.element('Muur')
        description = muur.get_attribute('aria-description')
        self.assertTrue(description)
        self.type_into('Muur', '25')
        self.assertEqual(muur.get_attribute('aria-description'), description + '. Gelezen als 20')
        self.type_into('Muur', '20')
        self.assertEqual(muur.get_attribute('aria-description'), description)

    def test_keyboard_only_run(self):
        self.open()
        d = self.driver
        body = d.switch_to.active_element
        script = ''

        def tab_to(name):
            nonlocal script
            for _ in range(200):
                if self.focused() == name:
                    return
                self.act(lambda: d.switch_to.active_element.send_keys(Keys.TAB))
                script += 'tab\n'
            self.fail('Tab never reaches ' + name)

        self.assertIsNotNone(body)
        tab_to('Att3')
        self.act(lambda: d.switch_to.active_element.send_keys(Keys.CONTROL, 'a'))
        self.act(lambda: d.switch_to.active_element.send_keys('12000'))
        script += 'set Att3 12000\n'
        tab_to('Button2')
        self.act(lambda: d.switch_to.active_element.send_keys(Keys.ENTER))
        script += 'click Button2\n'
        lines = run_script(script + 'get Clear3\ngrid StringGrid1\n').splitlines()
        errors = [l for l in lines if l.startswith('error: ')]
        self.assertEqual(errors, [])
        self.assertEqual(self.value('Att3'), '12000')
        self.assertEqual(self.value('Clear3'), lines[0])
        grid, _ = parse_grid(lines[1:])
        self.assertEqual(self.grid(), grid)
        self.assertEqual(self.focused(), 'Button2')

    # --- scenarios, links and results --------------------------------------------

    def clipboard(self):
        return self.driver.execute_async_script(
            'const done = arguments[0];'
            'navigator.clipboard.readText().then(done, e => done("failed: " + e));')

    def change_some_inputs(self):
        self.type_into('Att3', '12000')
        self.type_into('Muur', '5')
        self.type_into('Geluk1', '-3,5')
        self.click('CheckBox4')  # "Met boog": the archers' columns show
        self.click('CheckBox2')

    def test_link_round_trip(self):
        self.open()
        self.change_some_inputs()
        shown = self.inputs()
        self.click('link-copy')
        link = WebDriverWait(self.driver, TIMEOUT).until(
            lambda d: self.clipboard() if '#' in self.clipboard() else None)
        base, fragment = link.split('#', 1)
        self.assertEqual(base, self.url)
        self.assertEqual(self.driver.current_url, link)
        # Percent-encoded: only characters that need no encoding stay.
        self.assertEqual(urllib.parse.quote(urllib.parse.unquote(fragment), safe="-_.!~*'()"),
                         fragment)
        scenario = urllib.parse.unquote(fragment)
        self.assertIn('set Att3 12000\n', scenario)
        self.assertIn('check CheckBox4\n', scenario)
        # velmora-script runs a scenario as it is: the window it leaves is the page's.
        dump = run_script(scenario + 'dump\n').splitlines()
        for line in dump:
            name, state = line.split('\t')[0], line.split('\t')[7]
            if name in shown:
                self.assertEqual(shown[name], state, name)
        # Opened in a fresh page, the link gives the same window, and its
        # battle: "Simuleren" of the world with archers has run once.
        self.open('#' + fragment)
        self.assertFalse(self.driver.execute_script(
            'return document.getElementById("message").open'))
        ran = run_script(scenario + 'click Button1\ndump\n').splitlines()
        self.assertEqual([l for l in ran if l.startswith('error: ')], [])
        self.assertEqual(self.inputs(), {fields[0]: fields[7] for fields in
                                         (line.split('\t') for line in ran)
                                         if fields[0] in shown})
        typed = EDITS + SWITCHES + OTHER_BOXES
        self.assertEqual({name: self.inputs()[name] for name in typed},
                         {name: shown[name] for name in typed})

    def test_a_faulty_link_names_its_line_and_changes_nothing(self):
        self.open()
        fresh = self.inputs()
        self.open('#' + urllib.parse.quote('set Att3 5\ncheck CheckBox4\nzet Att1 3\n'))
        boxes = self.messages()
        self.assertEqual(len(boxes), 1)
        kind, title, text = boxes[0]
        self.assertEqual((kind, title), ('critical', 'Scenario openen'))
        self.assertTrue(text.startswith('Het scenario kan niet worden geopend: '), text)
        self.assertTrue(text.endswith('\n\nLink\nRegel 3'), text)
        self.assertEqual(self.inputs(), fresh)

    def test_links_and_files_are_read_as_the_desktop_reads_them(self):
        self.open()
        fresh = self.inputs()
        # A NUL is a byte like any other: the line that holds it is faulty,
        # and nothing changes.
        self.open('#' + urllib.parse.quote('set Att3 7000\n\0\nset Clear3 5\n'))
        boxes = self.messages()
        self.assertEqual(len(boxes), 1)
        self.assertTrue(boxes[0][2].endswith('\n\nLink\nRegel 2'), boxes[0][2])
        self.assertEqual(self.inputs(), fresh)
        # Above 1 MB a link is refused whole, as a file is, and the page works on.
        self.open('#' + urllib.parse.quote('set Att3 6500\n' * 80000))
        self.assertEqual(self.messages(), [(
            'critical', 'Scenario openen',
            'Het scenario kan niet worden geopend: het bestand is groter dan 1 MB.\n\nLink')])
        self.assertEqual(self.inputs(), fresh)
        self.click('Button2')
        self.assertEqual(self.value('Clear3'), '1,07')
        # A file of exactly 1 MiB opens; one byte more does not.
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, 'groot.velmora')
            text = 'set Att3 7000\n'
            while len(text) < 1048576:
                text += '#' * min(99, 1048576 - len(text) - 1) + '\n'
            for contents, opens in ((text, True), (text + '#', False)):
                with open(path, 'w', encoding='utf-8') as f:
                    f.write(contents)
                self.open()
                self.act(lambda: self.element('scenario-file').send_keys(path))
                if opens:
                    self.assertEqual(self.messages(), [])
                    self.assertEqual(self.value('Att3'), '7000')
                else:
                    self.assertEqual(self.messages(), [(
                        'critical', 'Scenario openen',
                        'Het scenario kan niet worden geopend: het bestand is groter dan 1 MB.'
                        '\n\nBestand: groot.velmora')])
                    self.assertEqual(self.inputs(), fresh)

    def test_scenario_open_save_and_results_copy(self):
        self.open()
        self.change_some_inputs()
        shown = self.inputs()
        with tempfile.TemporaryDirectory() as folder:
            self.driver.execute_cdp_cmd('Browser.setDownloadBehavior',
                                        {'behavior': 'allow', 'downloadPath': folder})
            self.click('scenario-save')
            saved = os.path.join(folder, 'scenario.velmora')
            WebDriverWait(self.driver, TIMEOUT).until(lambda d: os.path.exists(saved))
            with open(saved, encoding='utf-8') as f:
                text = f.read()
            self.click('link-copy')
            WebDriverWait(self.driver, TIMEOUT).until(lambda d: '#' in self.clipboard())
            self.assertEqual(urllib.parse.unquote(self.clipboard().split('#', 1)[1]), text)

            self.open()
            self.act(lambda: self.element('scenario-file').send_keys(saved))
            self.assertEqual(self.inputs(), shown)

            faulty = os.path.join(folder, 'fout.velmora')
            with open(faulty, 'w', encoding='utf-8') as f:
                f.write('# een scenario\nset Att3 1\nset Onbekend 3\n')
            self.act(lambda: self.element('scenario-file').send_keys(faulty))
            boxes = self.messages()
            self.assertEqual(len(boxes), 1)
            self.assertTrue(boxes[0][2].endswith('\n\nBestand: fout.velmora\nRegel 3'),
                            boxes[0][2])
            self.assertEqual(self.inputs(), shown)

        self.click('Button1')  # "Simuleren" of the world with archers
        self.click('results-copy')
        WebDriverWait(self.driver, TIMEOUT).until(
            lambda d: 'Verliezen per clear' in self.clipboard())
        lines = self.clipboard().split('\n')
        rows = ['\t'.join(r) for r in self.grid() if any(r[1:])]
        at = lines.index('Verliezen per clear')
        self.assertEqual(lines[at + 1:at + 1 + len(rows)], rows)


    def test_generated_scenarios_opened_typed_and_run(self):
        self.generated_scenarios(random.Random(29), range(15))

    def test_more_generated_scenarios_opened_typed_and_run(self):
        self.generated_scenarios(random.Random(31), range(15, 30))

    def generated_scenarios(self, rng, numbers):
        """Scenarios of RNG, each opened from a link, typed into and run."""
        for n in numbers:
            scenario = scenario_text(rng)
            with self.subTest(scenario=n):
                # A query of its own: a fresh page without going by about:blank.
                self.load('%s?scenario=%d#%s' % (self.url, n, urllib.parse.quote(scenario, safe='')))
                # The link shows its battle: the shown "Simuleren" ran once,
                # as velmora-script's click, with the boxes it raised.
                button = self.driver.execute_script(
                    'return document.getElementById("Button1").hidden ? "Button2" : "Button1"')
                scenario += 'click %s\n' % button
                opened = [l for l in run_script(scenario).splitlines() if l.startswith('error: ')]
                self.assertEqual([text for _, _, text in self.messages()],
                                 [l[len('error: '):] for l in opened])
                # One or two edits the mouse reaches (the help text may cover
                # some).
                reachable = self.driver.execute_script(
                    'return arguments[0].filter(name => {'
                    '  const e = document.getElementById(name);'
                    '  const r = e.getBoundingClientRect();'
                    '  return r.width > 0 && document.elementFromPoint('
                    '      r.left + r.width / 2, r.top + r.height / 2) === e;'
                    '})', EDITS)
                typed = ''
                actions = ActionChains(self.driver)
                for name in rng.sample(reachable, rng.randint(1, 2)):
                    text = str(rng.randint(0, 3000)) if rng.random() < 0.8 else rng.choice(ODD)
                    actions.click(self.element(name)).key_down(Keys.CONTROL).send_keys('a')
                    actions.key_up(Keys.CONTROL).send_keys(text if text else Keys.DELETE)
                    typed += 'set %s %s\n' % (name, text)
                actions.click(self.element(button))
                self.act(actions.perform)
                self.assert_as_script(scenario + typed + 'press %s\n' % button, len(opened))

    def axe_faults(self):
        """What axe-core finds serious or critical on the page as it is now."""
        self.driver.execute_script(self.axe)
        return self.driver.execute_async_script(
            'const done = arguments[0];'
            'axe.run(document, {resultTypes: ["violations"]}).then('
            '  r => done(r.violations'
            '    .filter(v => ["serious", "critical"].includes(v.impact))'
            '    .map(v => v.id + ": " + v.help + " " +'
            '         v.nodes.slice(0, 5).map(n => n.target.join(" ")).join(", "))),'
            '  e => done(["axe failed: " + e]));')

    def test_no_serious_accessibility_faults(self):
        if not os.path.exists(AXE):
            self.skipTest('axe-core is not installed: npm ci in tests/web')
        with open(AXE, encoding='utf-8') as f:
            self.axe = f.read()
        # The default window, and one with every switch's controls and the help shown.
        every = ''.join('check %s\n' % box for box in SWITCHES)
        for fragment in ('', '#' + urllib.parse.quote(every, safe='')):
            with self.subTest(fragment=fragment):
                self.open(fragment)
                button = 'Button1' if fragment else 'Button2'
                self.click(button)  # a results grid with rows
                self.assertEqual(self.messages(), [])
                self.assertEqual(self.axe_faults(), [])
        # Both analysis dialogs with a result: the bar, the table, the answer
        # and the buttons that come with them.
        self.open()
        self.kansen_dialog(20, 1, 10)
        WebDriverWait(self.driver, 120).until(
            lambda d: self.element('kansen-status').text.startswith('20 runs'))
        self.assertEqual(self.axe_faults(), [])
        # The result greyed, with its note, for a window changed since.
        self.click('kansen-close')
        self.type_into('Muur', '15')
        self.click('kansen-open')
        self.assertTrue(self.element('kansen-verouderd').is_displayed())
        self.assertEqual(self.axe_faults(), [])
        self.click('kansen-close')
        self.click('leger-open')
        self.click('leger-start')
        WebDriverWait(self.driver, 120).until(
            lambda d: self.leger_answered())
        self.assertTrue(self.element('leger-overnemen').is_enabled())
        self.assertEqual(self.axe_faults(), [])

    # --- analysis -------------------------------------------------------------------

    def leger_answered(self):
        text = self.element('leger-answer').text
        return text.startswith('Minstens ') or text.startswith('Niet haalbaar')

    def endless_runs(self):
        """A window whose runs go on to MAX clears however many workers share
        them: a hundred Bijl against a million Speer."""
        for name, text in (('Att3', '100'), ('Att6', '0'), ('Att9', '0'), ('Def1', '1000000'),
                           ('Def8', '0')):
            self.type_into(name, text)

    def kansen_dialog(self, runs, seed, clears):
        self.click('kansen-open')
        for name, value in (('runs', runs), ('seed', seed), ('max', clears)):
            field = self.element('kansen-' + name)
            field.send_keys(Keys.CONTROL, 'a')
            field.send_keys(str(value))
        self.click('kansen-start')

    def test_kansverdeling_equals_kansen(self):
        self.open()
        self.type_into('Att3', '8000')
        before = self.inputs()
        self.kansen_dialog(300, 7, 50)
        WebDriverWait(self.driver, 120).until(
            lambda d: self.element('kansen-status').text.startswith('300 runs'))
        self.assertEqual(self.element('kansen-status').text,
                         '300 runs, seed 7, hoogstens 50 clears per run.')
        table = self.assert_kansen_draws_its_model('set Att3 8000\n', 300, 7, 50)
        self.assertGreater(len(table), 3)
        # The chart: a bar per number of clears in the table, as high as its
        # share, with its name and what it shows.
        chart = self.element('kansen-chart')
        self.assertEqual(chart.get_attribute('role'), 'img')
        self.assertEqual(chart.accessible_name, 'Verdeling van de clears')
        bars = self.driver.execute_script(
            'return [...arguments[0].querySelectorAll("rect.bar")]'
            '.map(b => [b.dataset.clears, b.getBBox().height])', chart)
        self.assertEqual([b[0] for b in bars], [row[0] for row in table[1:-1]])
        tallest = max(bars, key=lambda b: b[1])[0]
        self.assertEqual(tallest, max(table[1:-1], key=lambda row: int(row[1]))[0])
        # The page's own window is untouched.
        self.assertEqual(self.inputs(), before)
        # Ctrl+C in the dialog copies the table as the desktop's does: the
        # column heads, then every row, TAB-separated.
        self.element('kansen-table').click()
        copied = self.driver.execute_script(
            'const data = new DataTransfer();'
            'document.getElementById("kansen-table").dispatchEvent(new ClipboardEvent("copy",'
            ' {clipboardData: data, bubbles: true, cancelable: true}));'
            'return data.getData("text/plain");')
        self.assertEqual(copied, ''.join('\t'.join(row) + '\n' for row in table))

    def test_kansverdeling_table_skips_the_clears_no_run_ended_after(self):
        # With one unit of the third kind no run ends after the first clear:
        # the table and the chart start at the second.
        self.open()
        self.type_into('Att3', '1')
        self.kansen_dialog(40, 2, 5)
        WebDriverWait(self.driver, 120).until(
            lambda d: self.element('kansen-status').text.startswith('40 runs'))
        lines = run_script('set Att3 1\nkansen 40 2 5\n').splitlines()
        self.assertEqual(lines[1], '1\t0')
        table = self.grid('kansen-table')
        self.assertEqual(table, dialog_texts('set Att3 1\n', 'kansen', 40, 2, 5)['row'])
        self.assertEqual(table[1][0], '2')
        bars = self.driver.execute_script(
            'return [...document.querySelectorAll("#kansen-chart rect.bar")]'
            '.map(b => b.dataset.clears)')
        self.assertEqual(bars, [row[0] for row in table[1:-1]])

    def test_a_badly_formed_seed_shows_the_error_box(self):
        self.open()
        self.endless_runs()
        self.click('kansen-open')
        for text in ('', '18446744073709551616', '12a', '-1'):
            with self.subTest(seed=text):
                seed = self.element('kansen-seed')
                seed.send_keys(Keys.CONTROL, 'a')
                seed.send_keys(text if text else Keys.DELETE)
                self.click('kansen-start')
                self.assertEqual(self.messages(), [
                    ('critical', 'Kansverdeling',
                     'De seed is een getal van 0 tot 18446744073709551615.')])
                self.assertEqual(self.focused(), 'kansen-seed')
                self.assertEqual(self.element('kansen-status').text, '')
        # The largest seed runs (a run too long to end before it is read).
        self.element('kansen-runs').send_keys(Keys.CONTROL, 'a')
        self.element('kansen-runs').send_keys('1000000')
        self.element('kansen-max').send_keys(Keys.CONTROL, 'a')
        self.element('kansen-max').send_keys('100000')
        seed = self.element('kansen-seed')
        seed.send_keys(Keys.CONTROL, 'a')
        seed.send_keys('18446744073709551615')
        self.click('kansen-start')
        self.assertEqual(self.element('kansen-status').text, 'Bezig…')
        self.click('kansen-cancel')
        self.click('kansen-close')
        # Benodigd leger reads its seed only for a run with Zekerheid.
        self.click('leger-open')
        self.click('leger-zeker')
        self.element('leger-seed').send_keys(Keys.CONTROL, 'a')
        self.element('leger-seed').send_keys('99999999999999999999')
        self.click('leger-start')
        self.assertEqual(self.messages(), [
            ('critical', 'Benodigd leger', 'De seed is een getal van 0 tot 18446744073709551615.')])
        self.assertEqual(self.focused(), 'leger-seed')
        self.assertEqual(self.element('leger-answer').text, '')

    def test_annuleren_stops_kansverdeling(self):
        self.open()
        self.endless_runs()
        self.kansen_dialog(1000000, 1, 100000)
        self.assertEqual(self.element('kansen-status').text, 'Bezig…')
        self.assertFalse(self.element('kansen-cancel').get_property('disabled'))
        # The page answers while the worker runs.
        self.assertEqual(self.driver.execute_script('return 6 * 7'), 42)
        self.click('kansen-cancel')
        self.assertEqual(self.element('kansen-status').text, 'Geannuleerd.')
        self.assertTrue(self.element('kansen-cancel').get_property('disabled'))
        self.assertFalse(self.element('kansen-start').get_property('disabled'))
        self.assertEqual(self.grid('kansen-table'), [['Clears', 'Runs', 'Aandeel', 'Cumulatief', '95 %-interval']])

    def test_benodigd_leger_equals_nodig(self):
        self.open()
        self.type_into('Geluk1', '-5')
        before = self.inputs()
        cases = (('2', None, 'set Geluk1 -5\nnodig Att3 2\n'),
                 ('3', ('90', '50', '5'), 'nodig Att3 3 90 50 5\n'))
        self.click('leger-open')
        self.assertEqual(Select(self.element('leger-eenheid')).first_selected_option.text, 'Bijl')
        for clears, zeker, script in cases:
            self.element('leger-clears').send_keys(Keys.CONTROL, 'a')
            self.element('leger-clears').send_keys(clears)
            if zeker:
                self.click('leger-zeker')
                for name, value in zip(('percent', 'runs', 'seed'), zeker):
                    self.element('leger-' + name).send_keys(Keys.CONTROL, 'a')
                    self.element('leger-' + name).send_keys(value)
            self.click('leger-start')
            WebDriverWait(self.driver, 120).until(
                lambda d: self.leger_answered())
            expected = run_script(script).splitlines()[-1]
            self.assertTrue(expected.startswith('nodig Att3 '), expected)
            answer = self.element('leger-answer')
            self.assertEqual(answer.get_attribute('data-count'), expected[len('nodig Att3 '):])
            model = dialog_texts('set Geluk1 -5\n', 'nodig', 3, clears, *(zeker or ()))
            self.assertEqual(model['answer'], [[answer.text]])
        self.assertEqual(self.inputs(), before)
        # A fixed-luck answer names the luck the run read: clamped to 25.
        self.click('leger-close')
        self.type_into('Geluk1', '30')
        self.click('leger-open')
        self.click('leger-vast')
        self.leger_run()
        self.assertTrue(self.element('leger-answer').text.endswith(': 3 clears met geluk 25'),
                        self.element('leger-answer').text)

    # The values a dialog's progress bar takes, from the moment this is called.
    WATCH_PROGRESS = (
        'const bar = document.getElementById(arguments[0]);'
        'window.seen = [];'
        'new MutationObserver(() => window.seen.push(bar.value))'
        '  .observe(bar, {attributes: true, attributeFilter: ["value"]});')

    def assert_progress_bar(self, dialog):
        bar = self.element(dialog + '-progress')
        self.assertEqual(bar.tag_name, 'progress')
        self.assertEqual(bar.accessible_name, 'Voortgang')
        self.assertEqual(bar.get_property('max'), 1000)
        return bar

    def wait_for_progress(self, bar):
        """Waits until a running analysis has reported a share between none and all."""
        WebDriverWait(self.driver, 120, poll_frequency=0.02).until(
            lambda d: 0 < bar.get_property('value') < 1000)

    # Counts the analysis workers the page ends, from the moment this is called.
    COUNT_ENDED_WORKERS = (
        'window.endedWorkers = 0;'
        'const terminate = Worker.prototype.terminate;'
        'Worker.prototype.terminate = function () {'
        '  ++window.endedWorkers;'
        '  return terminate.call(this);'
        '};')

    def assert_cancel_stops(self, dialog, bar):
        """Annuleren ends the run's workers, one per worker of the pool, at
        once: no report of theirs can move the bar any further."""
        self.driver.execute_script(self.COUNT_ENDED_WORKERS)
        self.click(dialog + '-cancel')
        status = 'kansen-status' if dialog == 'kansen' else 'leger-answer'
        self.assertEqual(self.element(status).text, 'Geannuleerd.')
        self.assertEqual(self.driver.execute_script('return window.endedWorkers'),
                         int(self.driver.execute_script('return document.body.dataset.workers')))
        stopped = bar.get_property('value')
        self.assertLess(stopped, 1000)
        self.assertEqual(self.driver.execute_script('return window.seen.at(-1)'), stopped)
        self.assertTrue(self.element(dialog + '-cancel').get_property('disabled'))

    def test_kansverdeling_progress_bar(self):
        self.open()
        self.click('kansen-open')
        bar = self.assert_progress_bar('kansen')
        self.assertEqual(bar.get_property('value'), 0)
        # A run to its end: the bar climbs from 0 to full, never back.
        self.driver.execute_script(self.WATCH_PROGRESS, 'kansen-progress')
        for name, value in (('runs', 20000), ('seed', 3), ('max', 100)):
            field = self.element('kansen-' + name)
            field.send_keys(Keys.CONTROL, 'a')
            field.send_keys(str(value))
        self.click('kansen-start')
        WebDriverWait(self.driver, 120).until(
            lambda d: self.element('kansen-status').text.startswith('20000 runs'))
        seen = self.driver.execute_script('return window.seen')
        self.assertEqual(seen[-1], 1000)
        self.assertEqual(seen, sorted(seen))
        self.assertTrue(any(0 < v < 1000 for v in seen), seen)
        # A long run, cancelled halfway: the bar starts again from 0 and stops.
        self.click('kansen-close')
        self.endless_runs()
        self.click('kansen-open')
        for name, value in (('runs', 1000000), ('max', 100000)):
            field = self.element('kansen-' + name)
            field.send_keys(Keys.CONTROL, 'a')
            field.send_keys(str(value))
        self.driver.execute_script('window.seen = []')
        self.click('kansen-start')
        self.wait_for_progress(bar)
        self.assert_cancel_stops('kansen', bar)
        seen = self.driver.execute_script('return window.seen')
        self.assertEqual(seen[0], 0)
        self.assertEqual(seen, sorted(seen))
        self.assertEqual(self.grid('kansen-table'), [['Clears', 'Runs', 'Aandeel', 'Cumulatief', '95 %-interval']])

    def test_benodigd_leger_progress_bar(self):
        self.open()
        self.click('leger-open')
        bar = self.assert_progress_bar('leger')
        self.driver.execute_script(self.WATCH_PROGRESS, 'leger-progress')
        self.click('leger-start')
        WebDriverWait(self.driver, 120).until(
            lambda d: self.leger_answered())
        seen = self.driver.execute_script('return window.seen')
        self.assertEqual(seen[-1], 1000)
        self.assertEqual(seen, sorted(seen))
        # Many random-luck runs for every count tried, cancelled while they go.
        self.click('leger-zeker')
        for name, value in (('percent', '99'), ('runs', '1000000'), ('clears', '1')):
            self.element('leger-' + name).send_keys(Keys.CONTROL, 'a')
            self.element('leger-' + name).send_keys(value)
        self.click('leger-start')
        self.wait_for_progress(bar)
        self.assert_cancel_stops('leger', bar)
        self.assertEqual(self.element('leger-overnemen').get_property('disabled'), True)

    def test_nieuwe_seed_takes_the_clock(self):
        self.open()
        self.click('kansen-open')
        button = self.element('kansen-new-seed')
        self.assertEqual(button.text, 'Nieuwe seed')
        seeds = []
        for _ in range(2):
            seeds.append(self.clock_seed_between(lambda: self.act(button.click) or
                                                 self.value('kansen-seed')))
            # The next press comes once the clock has moved on.
            WebDriverWait(self.driver, TIMEOUT, poll_frequency=0.001).until(
                lambda d: d.execute_script(self.PAGE_CLOCK) > int(seeds[-1]))
        self.assertNotEqual(seeds[0], seeds[1])
        # A run takes the seed as shown, and so can be made again.
        for name, value in (('runs', '20'), ('max', '10')):
            self.element('kansen-' + name).send_keys(Keys.CONTROL, 'a')
            self.element('kansen-' + name).send_keys(value)
        self.click('kansen-start')
        WebDriverWait(self.driver, 120).until(
            lambda d: self.element('kansen-status').text.startswith('20 runs'))
        model = dialog_texts('', 'kansen', 20, seeds[1], 10)
        self.assertEqual(model['status'], [[self.element('kansen-status').text]])
        self.assertIn(' seed %s,' % seeds[1], model['status'][0][0])
        lines = run_script('kansen 20 %s 10\n' % seeds[1]).splitlines()
        figures = dict(l.split('\t') for l in lines[1:])
        table = self.grid('kansen-table')
        self.assertEqual(table, model['row'])
        self.assertEqual(table[-1][:2], ['> 10', figures['meer']])

    # The page's clock in whole microseconds since 1970, as a seed reads it.
    PAGE_CLOCK = 'return Math.floor((performance.timeOrigin + performance.now()) * 1000)'

    def clock_seed_between(self, read):
        """The seed `read` shows, checked to be the clock's microseconds:
        read between two readings of the page's clock."""
        before = self.driver.execute_script(self.PAGE_CLOCK)
        seed = read()
        after = self.driver.execute_script(self.PAGE_CLOCK)
        self.assertRegex(seed, r'^[0-9]{1,20}$')
        self.assertLessEqual(before, int(seed))
        self.assertLessEqual(int(seed), after)
        return seed

    def test_analysis_seeds_start_from_the_clock(self):
        for dialog in ('kansen', 'leger'):
            with self.subTest(dialog=dialog):
                self.open()

                def first_opening():
                    self.click(dialog + '-open')
                    return self.value(dialog + '-seed')

                self.clock_seed_between(first_opening)
                # A seed typed over stays for the next opening.
                if dialog == 'leger':
                    self.click('leger-zeker')
                self.element(dialog + '-seed').send_keys(Keys.CONTROL, 'a')
                self.element(dialog + '-seed').send_keys('42')
                self.click(dialog + '-close')
                self.click(dialog + '-open')
                self.assertEqual(self.value(dialog + '-seed'), '42')

    def test_kansverdeling_run_locks_its_fields(self):
        self.open()
        self.endless_runs()
        fields = ['kansen-runs', 'kansen-seed', 'kansen-max']
        # A run too long to end: the fields are shut and Annuleren has the
        # focus; a cancel gives both back to Start.
        self.kansen_dialog(1000000, 1, 100000)
        self.assertEqual(self.focused(), 'kansen-cancel')
        for name in fields:
            self.assertFalse(self.element(name).is_enabled(), name)
        self.click('kansen-cancel')
        self.assertEqual(self.focused(), 'kansen-start')
        for name in fields:
            self.assertTrue(self.element(name).is_enabled(), name)
        # A run that ends, started from the keyboard, gives them back too.
        self.element('kansen-runs').send_keys(Keys.CONTROL, 'a')
        self.element('kansen-runs').send_keys('20')
        self.act(lambda: self.element('kansen-start').send_keys(Keys.ENTER))
        WebDriverWait(self.driver, 120).until(
            lambda d: self.element('kansen-status').text.startswith('20 runs'))
        self.assertEqual(self.focused(), 'kansen-start')
        for name in fields:
            self.assertTrue(self.element(name).is_enabled(), name)

    def test_kansverdeling_result_goes_stale_with_the_window(self):
        self.open()
        note = self.element('kansen-verouderd')
        table = self.element('kansen-table')
        self.kansen_dialog(20, 1, 10)
        WebDriverWait(self.driver, 120).until(
            lambda d: self.element('kansen-status').text.startswith('20 runs'))
        self.assertFalse(note.is_displayed())
        self.click('kansen-close')
        # Every input counts, the attacker's troops too; the window as it was
        # is current again.
        for name, other in (('Att3', '4000'), ('Muur', '15')):
            with self.subTest(edit=name):
                was = self.value(name)
                self.type_into(name, other)
                self.click('kansen-open')
                self.assertTrue(note.is_displayed())
                self.assertEqual(note.text,
                                 'Berekend voor een eerder venster. Start rekent het opnieuw.')
                self.assertIn('stale', table.get_attribute('class'))
                self.assertGreater(len(self.grid('kansen-table')), 1)  # the figures stay
                self.click('kansen-close')
                self.type_into(name, was)
                self.click('kansen-open')
                self.assertFalse(note.is_displayed())
                self.assertNotIn('stale', table.get_attribute('class'))
                self.click('kansen-close')
        # A new run is for the window as it is now.
        self.type_into('Muur', '15')
        self.click('kansen-open')
        self.assertTrue(note.is_displayed())
        self.click('kansen-start')
        self.assertFalse(note.is_displayed())
        WebDriverWait(self.driver, 120).until(
            lambda d: self.element('kansen-status').text.startswith('20 runs'))
        self.assertFalse(note.is_displayed())
        self.assertNotIn('stale', table.get_attribute('class'))

    def test_benodigd_leger_fields_follow_the_luck_and_the_run(self):
        self.open()
        self.click('leger-open')
        luck = ['leger-percent', 'leger-runs', 'leger-seed']

        def assert_luck_fields(enabled):
            for name in luck:
                self.assertEqual(self.element(name).is_enabled(), enabled, name)

        # "Vast geluk" at the start: Procent, Runs and Seed do not count.
        self.assertTrue(self.element('leger-vast').is_selected())
        assert_luck_fields(False)
        self.click('leger-zeker')
        assert_luck_fields(True)
        self.click('leger-vast')
        assert_luck_fields(False)
        # The arrow keys choose as well as the mouse.
        self.act(lambda: self.element('leger-vast').send_keys(Keys.ARROW_DOWN))
        self.assertTrue(self.element('leger-zeker').is_selected())
        assert_luck_fields(True)
        # A run too long to end has the focus on Annuleren; a cancel gives it
        # back to Start. The fields stay open: the run took what they said.
        for name, value in (('percent', '99'), ('runs', '1000000'), ('clears', '1')):
            self.element('leger-' + name).send_keys(Keys.CONTROL, 'a')
            self.element('leger-' + name).send_keys(value)
        self.click('leger-start')
        self.assertEqual(self.focused(), 'leger-cancel')
        assert_luck_fields(True)
        self.click('leger-cancel')
        self.assertEqual(self.focused(), 'leger-start')
        # A run that ends gives the focus back to Start.
        self.click('leger-vast')
        assert_luck_fields(False)
        self.leger_run()
        self.assertEqual(self.focused(), 'leger-start')

    def leger_run(self):
        self.click('leger-start')
        WebDriverWait(self.driver, 120).until(lambda d: self.leger_answered())

    def test_overnemen_types_the_answer_into_the_window(self):
        self.open()
        self.type_into('Att3', '1')
        self.click('leger-open')
        overnemen = self.element('leger-overnemen')
        self.assertEqual(overnemen.text, 'Overnemen in het venster')
        self.assertFalse(overnemen.is_enabled())
        self.leger_run()
        count = self.element('leger-answer').get_attribute('data-count')
        expected = run_script('nodig Att3 1\n').splitlines()[-1]
        self.assertEqual(expected, 'nodig Att3 ' + count)
        self.assertTrue(overnemen.is_enabled())
        before = self.inputs()
        self.act(overnemen.click)
        # Typed as the user would: only the unit's edit changed, and the
        # answer, which does not depend on that count, is still current.
        before['Att3'] = count
        self.assertEqual(self.inputs(), before)
        self.assertFalse(self.element('leger-verouderd').is_displayed())
        self.assertTrue(overnemen.is_enabled())
        self.click('leger-close')
        self.click('Button2')
        self.assertEqual(self.value('Clear3'),
                         run_script('set Att3 %s\npress Button2\nget Clear3\n' % count)
                         .splitlines()[-1])
        self.assertEqual(self.messages(), [])
        # Another count of the unit keeps the answer current; another input
        # makes it stale: greyed, with a note, and not to be taken over.
        self.type_into('Att3', '5')
        self.click('leger-open')
        self.assertFalse(self.element('leger-verouderd').is_displayed())
        self.assertTrue(overnemen.is_enabled())
        self.click('leger-close')
        self.type_into('Muur', '15')
        self.click('leger-open')
        self.assertTrue(self.element('leger-verouderd').is_displayed())
        self.assertEqual(self.element('leger-verouderd').text,
                         'Berekend voor een eerder venster. Start rekent het opnieuw.')
        self.assertFalse(overnemen.is_enabled())
        # The window as it was: current again.
        self.click('leger-close')
        self.type_into('Muur', before['Muur'])
        self.click('leger-open')
        self.assertFalse(self.element('leger-verouderd').is_displayed())
        self.assertTrue(overnemen.is_enabled())

    def test_benodigd_leger_offers_the_shown_units_and_knows_each(self):
        # The units offered are the attacker counts the window shows: in the
        # world as it opens, and in the Ridder's.
        for fragment, unit in (('', 'Att3'), ('#' + urllib.parse.quote('check CheckBox6\n'),
                                              'Att12')):
            with self.subTest(fragment=fragment):
                self.open(fragment)
                model = dialog_texts(urllib.parse.unquote(fragment[1:]), 'eenheden')
                self.click('leger-open')
                options = self.driver.execute_script(
                    'return [...document.getElementById("leger-eenheid").options]'
                    '.map(o => [o.value, o.text])')
                self.assertEqual(options, model['unit'])
                self.assertIn(unit[3:], [value for value, _ in options])
                # Any of them gives an answer that can be taken over.
                Select(self.element('leger-eenheid')).select_by_value(unit[3:])
                self.leger_run()
                self.assertTrue(self.element('leger-overnemen').is_enabled(), unit)
                self.assertFalse(self.element('leger-verouderd').is_displayed())
                # A fixed-luck answer is for the luck it read: another luck
                # makes it stale.
                self.click('leger-close')
                self.type_into('Geluk1', '5')
                self.click('leger-open')
                self.assertTrue(self.element('leger-verouderd').is_displayed())
                self.assertFalse(self.element('leger-overnemen').is_enabled())

    def test_overnemen_stays_off_without_a_count(self):
        self.open()
        self.click('leger-open')
        overnemen = self.element('leger-overnemen')
        # Scouts do not fight: no count of them clears the stack.
        Select(self.element('leger-eenheid')).select_by_visible_text('Scout')
        self.leger_run()
        self.assertEqual(run_script('nodig Att5 1\n').splitlines()[-1], 'nodig Att5 niet haalbaar')
        self.assertEqual(self.element('leger-answer').get_attribute('data-count'), '')
        self.assertTrue(self.element('leger-answer').text.startswith('Niet haalbaar'))
        self.assertFalse(overnemen.is_enabled())

class ClaimedTests(unittest.TestSuite):
    """The tests a process runs when several run side by side: each test goes
    to the first process that reaches it, so a long one holds up one process
    while the others take the rest."""

    def __init__(self, tests, folder):
        super().__init__(tests)
        self._cleanup = False
        self.folder = folder

    def __iter__(self):
        for test in list(self._tests):
            try:
                os.close(os.open(os.path.join(self.folder, test.id()),
                                 os.O_CREAT | os.O_EXCL | os.O_WRONLY))
            except FileExistsError:
                continue
            yield test


def run_side_by_side(processes):
    """The tests in PROCESSES processes, each with its own browser, side by
    side: most of a test's time is the browser's round trips, not the
    processor. Each process's report is printed whole once all have ended."""
    claims = tempfile.TemporaryDirectory()
    logs, runs = [], []
    for _ in range(processes):
        log = tempfile.TemporaryFile()
        logs.append(log)
        runs.append(subprocess.Popen(
            [sys.executable, os.path.abspath(__file__), harness.SITE, shlex.join(harness.SCRIPT),
             harness.DIALOG_TEXTS, '--claims', claims.name], stdout=log, stderr=subprocess.STDOUT))
    failed = False
    for k, (run, log) in enumerate(zip(runs, logs)):
        failed |= run.wait() != 0
        log.seek(0)
        sys.stdout.write('--- process %d of %d\n' % (k + 1, processes))
        sys.stdout.write(log.read().decode('utf-8', 'replace'))
        log.close()
    sys.stdout.flush()
    claims.cleanup()
    sys.exit(1 if failed else 0)


def all_tests():
    """Page's tests, then those of each tests/web/test_*.py, by file name."""
    loader = unittest.defaultTestLoader
    suite = loader.loadTestsFromTestCase(Page)
    folder = os.path.dirname(os.path.abspath(__file__))
    for path in sorted(glob.glob(os.path.join(folder, 'test_*.py'))):
        module = importlib.import_module(os.path.splitext(os.path.basename(path))[0])
        for name in sorted(dir(module)):
            case = getattr(module, name)
            if isinstance(case, type) and issubclass(case, PageCase) and case is not PageCase:
                suite.addTests(loader.loadTestsFromTestCase(case))
    return suite


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    harness.SITE = os.path.abspath(sys.argv[1])
    harness.SCRIPT = shlex.split(sys.argv[2])
    harness.DIALOG_TEXTS = os.path.abspath(sys.argv[3])
    options = sys.argv[4:]
    if len(options) == 2 and options[0] == '--processes':
        run_side_by_side(int(options[1]))
    if len(options) == 2 and options[0] == '--claims':
        tests = all_tests()
        result = unittest.TextTestRunner(verbosity=2).run(ClaimedTests(tests, options[1]))
        sys.exit(0 if result.wasSuccessful() else 1)
    if not options:
        result = unittest.TextTestRunner(verbosity=2).run(all_tests())
        sys.exit(0 if result.wasSuccessful() else 1)
    # Names in full: __main__.Page.test_…, or test_offline.Offline.test_…
    unittest.main(module=None, argv=[sys.argv[0]] + options, verbosity=2)


if __name__ == '__main__':
    main()
