"""The page's two layouts: "Klassiek" at the form's pixels where the viewport
holds it, "Smal" on narrower screens, driven as a phone is, by taps."""
import os
import random
import urllib.parse

from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select, WebDriverWait

from harness import (AXE, EDITS, ODD, SWITCHES, TIMEOUT, PageCase, parse_grid, run_script,
                     scenario_text)

PHONES = [(390, 844), (360, 640)]
LAYOUT_KEY = 'velmora-indeling'

# What is wrong, if anything, with the shown controls of the form and the
# menu bar as a finger meets them: each scrolled into view must be at least
# 44x44 px and be what a tap at its centre lands on; every text of the form
# at least 16 px.
TOUCH_FAULTS = """
const faults = [];
const nameOf = (e) => e.id || (e.querySelector('[id]') || {}).id || e.textContent;
const controls = [...document.querySelectorAll(
    '#form [data-index]:not(.label), .menubar button, .menubar select')]
    .filter((e) => e.getClientRects().length > 0);
for (const e of controls) {
  e.scrollIntoView({block: 'center', inline: 'center'});
  const r = e.getBoundingClientRect();
  if (r.width < 44 || r.height < 44) {
    faults.push(nameOf(e) + ' is ' + r.width + 'x' + r.height);
  }
  const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
  if (!hit || !e.contains(hit)) {
    faults.push(nameOf(e) + ' lies under ' + (hit ? hit.id || hit.className || hit.tagName : 'nothing'));
  }
}
for (const e of document.querySelectorAll('#form *, .menubar *')) {
  if (e.getClientRects().length === 0 || !e.textContent.trim()) continue;
  const size = parseFloat(getComputedStyle(e).fontSize);
  if (size < 16) faults.push(nameOf(e) + ' has text of ' + size + ' px');
}
scrollTo(0, 0);
return faults;
"""

# The contrast of an element's text on the background it stands on.
CONTRAST = """
const rgb = (c) => c.match(/[\\d.]+/g).map(Number);
const luminance = ([r, g, b]) => [r, g, b].map((v) => {
  v /= 255;
  return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
}).reduce((sum, v, k) => sum + v * [0.2126, 0.7152, 0.0722][k], 0);
const e = arguments[0];
let back = e;
while (back && rgb(getComputedStyle(back).backgroundColor)[3] === 0) back = back.parentElement;
const l1 = luminance(rgb(getComputedStyle(e).color));
const l2 = luminance(rgb(getComputedStyle(back || document.body).backgroundColor));
return (Math.max(l1, l2) + 0.05) / (Math.min(l1, l2) + 0.05);
"""


class Layout(PageCase):
    def setUp(self):
        # The choice of layout lives in the browser's storage, which the tests
        # of this browser share: each test leaves none behind.
        self.addCleanup(self.driver.execute_script, 'localStorage.clear()')
        self.addCleanup(self.desktop)

    def phone(self, width, height):
        self.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
            'width': width, 'height': height, 'deviceScaleFactor': 2, 'mobile': True})
        self.driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled',
                                    {'enabled': True, 'maxTouchPoints': 5})

    def desktop(self):
        self.driver.execute_cdp_cmd('Emulation.clearDeviceMetricsOverride', {})
        self.driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': False})
        self.driver.execute_cdp_cmd('Emulation.setEmulatedMedia', {'features': []})

    def layout(self):
        return self.driver.execute_script('return document.documentElement.dataset.layout')

    def start(self, phone=None, stored=None, scheme=None):
        """The page opened on a phone of size PHONE (else the desktop's
        window) with the layout choice STORED kept from before."""
        if phone:
            self.phone(*phone)
        else:
            self.desktop()
        if scheme:
            self.driver.execute_cdp_cmd('Emulation.setEmulatedMedia', {
                'features': [{'name': 'prefers-color-scheme', 'value': scheme}]})
        self.open()
        self.driver.execute_script('localStorage.clear()')
        if stored:
            self.driver.execute_script('localStorage.setItem(arguments[0], arguments[1])',
                                       LAYOUT_KEY, stored)
        self.open(keep_storage=True)

    def wait_for_layout(self, name):
        WebDriverWait(self.driver, TIMEOUT).until(lambda d: self.layout() == name)

    def sideways(self):
        """How far the document scrolls sideways, in CSS px."""
        return self.driver.execute_script(
            'const d = document.documentElement; return d.scrollWidth - d.clientWidth')

    def tap(self, name):
        """A finger's tap at the centre of NAME, scrolled into view first;
        a finger meets the visual viewport, which a phone may zoom."""
        x, y = self.driver.execute_script(
            'arguments[0].scrollIntoView({block: "center"});'
            'const r = arguments[0].getBoundingClientRect();'
            'const v = visualViewport;'
            'return [(r.left + r.width / 2 - v.offsetLeft) * v.scale,'
            '        (r.top + r.height / 2 - v.offsetTop) * v.scale]', self.element(name))

        def tapping():
            for kind, points in (('touchStart', [{'x': x, 'y': y}]), ('touchEnd', [])):
                self.driver.execute_cdp_cmd('Input.dispatchTouchEvent',
                                            {'type': kind, 'touchPoints': points})

        self.act(tapping)

    def shown_button(self):
        return 'Button1' if self.element('Button2').get_attribute('hidden') else 'Button2'

    def test_a_phone_gets_the_narrow_layout_made_for_fingers(self):
        every = '#' + urllib.parse.quote(''.join('check %s\n' % box for box in SWITCHES), safe='')
        for (width, height) in PHONES:
            for fragment in ('', every):
                with self.subTest(width=width, height=height, switches=bool(fragment)):
                    self.phone(width, height)
                    self.open(fragment)  # no choice kept: the width decides
                    self.assertEqual(self.messages(), [])
                    self.assertEqual(self.layout(), 'smal')
                    self.assertEqual(self.driver.execute_script('return innerWidth'), width)
                    self.assertEqual(self.sideways(), 0)
                    # It opens at its top, wherever the focus starts.
                    self.assertEqual(self.driver.execute_script('return scrollY'), 0)
                    if not fragment:
                        self.assertEqual(self.focused(), run_script('focus\n').strip())
                    self.assertEqual(self.driver.execute_script(TOUCH_FAULTS), [])
                    self.assertEqual(self.sideways(), 0)
        # Every edit keeps taking any text; the keyboard it brings up is the
        # one its reader asks for.
        edits = self.driver.execute_script(
            'return [...document.querySelectorAll("#form input:not([type=checkbox])")]'
            '.map(e => [e.id, e.type, e.inputMode, e.disabled])')
        self.assertEqual({e[1] for e in edits}, {'text'})
        modes = {name: mode for name, _, mode, disabled in edits if not disabled}
        self.assertEqual((modes['Att3'], modes['Moraal'], modes['Geluk1']),
                         ('numeric', 'decimal', 'text'))
        self.assertNotIn('', modes.values())

    def test_the_first_paint_is_in_the_layout_the_page_keeps(self):
        # The layout is chosen before the first frame, and <html> is put in
        # no other: the page shows one layout from its first paint, so
        # nothing shifts when the form comes.
        hook = self.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': (
            'window.layoutsShown = [];'
            'new MutationObserver(() => {'
            '  const shown = document.documentElement.dataset.layout;'
            '  if (shown !== window.layoutsShown.at(-1)) window.layoutsShown.push(shown);'
            '}).observe(document, {subtree: true, attributeFilter: ["data-layout"]});'
            'requestAnimationFrame(() => {'
            '  window.firstFrameLayout = document.documentElement.dataset.layout;'
            '});')})
        self.addCleanup(self.driver.execute_cdp_cmd, 'Page.removeScriptToEvaluateOnNewDocument',
                        {'identifier': hook['identifier']})
        for phone, stored, shown in [(None, None, 'klassiek'), (PHONES[0], None, 'smal'),
                                     (None, 'smal', 'smal'), (PHONES[1], 'klassiek', 'klassiek')]:
            with self.subTest(phone=phone, stored=stored):
                self.start(phone, stored)
                self.assertEqual(self.driver.execute_script(
                    'return [window.firstFrameLayout, window.layoutsShown]'), [shown, [shown]])

    def test_no_width_from_360_px_up_scrolls_sideways(self):
        every = '#' + urllib.parse.quote(''.join('check %s\n' % box for box in SWITCHES), safe='')
        for width in (360, 480, 640, 799, 800, 1024, 1399):
            for fragment in ('', every):
                with self.subTest(width=width, switches=bool(fragment)):
                    self.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
                        'width': width, 'height': 800, 'deviceScaleFactor': 1,
                        'mobile': False})
                    self.open(fragment)
                    self.click(self.shown_button())  # grids full of rows
                    self.assertEqual(self.layout(), 'smal')
                    self.assertEqual(self.sideways(), 0)

    def test_one_tap_on_simuleren_on_a_phone(self):
        expected = run_script('press Button2\ngrid StringGrid1\nget Clear3\n').splitlines()
        grid, rest = parse_grid([l for l in expected if not l.startswith('error:')])
        for (width, height) in PHONES:
            with self.subTest(width=width, height=height):
                self.start((width, height))
                self.tap('Button2')
                self.assertEqual(self.messages(), [])
                self.assertEqual(self.value('Clear3'), '1,07')
                self.assertEqual(rest, ['1,07'])
                self.assertEqual(self.whole_grid('StringGrid1'), grid)
                self.assertEqual(self.focused(), 'Button2')
                self.assertEqual(self.sideways(), 0)
                # The grid scrolls inside itself with its header row and
                # first column in sight.
                corner, header, first = self.driver.execute_script(
                    'const t = document.getElementById("StringGrid1");'
                    'const box = t.parentElement;'
                    'box.scrollTo(box.scrollWidth, box.scrollHeight);'
                    'const b = box.getBoundingClientRect();'
                    'const top = (c) => Math.round(c.getBoundingClientRect().top - b.top);'
                    'const left = (c) => Math.round(c.getBoundingClientRect().left - b.left);'
                    'const last = t.rows[t.rows.length - 1];'
                    'const cells = [t.rows[0].cells[0], t.rows[0].cells[5], last.cells[0]];'
                    'const at = [[left(cells[0]), top(cells[0])], top(cells[1]), left(cells[2])];'
                    'box.scrollTo(0, 0);'
                    'return box.scrollWidth > box.clientWidth ? at : null')
                self.assertEqual((corner, header, first), ([1, 1], 1, 1))

    def test_the_answer_reads_as_an_answer(self):
        for layout, scheme in [('klassiek', 'light'), ('klassiek', 'dark'), ('smal', 'light'),
                               ('smal', 'dark')]:
            with self.subTest(layout=layout, scheme=scheme):
                self.start(stored=layout, scheme=scheme)
                self.click(self.shown_button())
                self.assertEqual(self.layout(), layout)
                answer = self.element('Clear3')
                self.assertEqual(answer.get_property('value'), '1,07')
                self.assertGreaterEqual(self.driver.execute_script(CONTRAST, answer), 4.5)
                disabled_grey = self.driver.execute_script(
                    'return [arguments[0], arguments[1]].map(e => getComputedStyle(e).color)',
                    answer, self.element('Clear1'))
                self.assertNotEqual(disabled_grey[0], disabled_grey[1])

    def test_dialogs_fit_a_phone_and_scroll_inside(self):
        self.phone(360, 640)
        for opens in ('kansen', 'leger', 'box'):
            with self.subTest(dialog=opens):
                self.open()
                if opens == 'box':
                    self.type_into('DefOp2', 'abc ' * 120)
                    self.tap('Button3')
                    dialog = 'message'
                else:
                    self.tap(opens + '-open')
                    dialog = opens
                box = self.driver.execute_script(
                    'const d = document.getElementById(arguments[0]);'
                    'const r = d.getBoundingClientRect();'
                    'return [d.open, r.left >= 0, r.top >= 0, r.right <= innerWidth,'
                    '        r.bottom <= innerHeight, getComputedStyle(d).overflowY,'
                    '        d.scrollWidth <= d.clientWidth]', dialog)
                # On screen, scrolling inside, its fields one under the other.
                self.assertEqual(box, [True, True, True, True, True, 'auto', True])
                self.assertEqual(self.sideways(), 0)

    def test_no_accessibility_fault_above_minor_in_either_layout(self):
        if not os.path.exists(AXE):
            self.skipTest('axe-core is not installed: npm ci in tests/web')
        with open(AXE, encoding='utf-8') as f:
            axe = f.read()
        for layout, size in [('smal', PHONES[0]), ('klassiek', None), ('smal', None)]:
            with self.subTest(layout=layout, phone=size):
                self.start(size, layout)
                self.click('Button2')  # a results grid with rows
                self.assertEqual(self.layout(), layout)
                self.driver.execute_script(axe)
                faults = self.driver.execute_async_script(
                    'const done = arguments[0];'
                    'axe.run(document, {resultTypes: ["violations"]}).then('
                    '  r => done(r.violations'
                    '    .map(v => [v.impact, v.id + ": " + v.help + " " +'
                    '         v.nodes.slice(0, 5).map(n => n.target.join(" ")).join(", ")])),'
                    '  e => done([["critical", "axe failed: " + e]]));')
                self.assertEqual([text for impact, text in faults if impact != 'minor'], [])
                # Not even a minor one for the grids' empty corner cells.
                self.assertEqual([t for _, t in faults if t.startswith('empty-table-header')], [])

    def test_the_layout_follows_the_width_until_the_player_chooses(self):
        choice = lambda: Select(self.element('layout-choice'))  # noqa: E731
        # (viewport, choice kept from before, choice made, layout shown after
        # it and after a reload)
        cases = [(None, None, None, 'klassiek'), (PHONES[0], None, None, 'smal'),
                 (None, None, 'smal', 'smal'), (PHONES[1], None, 'klassiek', 'klassiek'),
                 (None, 'smal', '', 'klassiek')]
        for size, stored, chosen, shown in cases:
            with self.subTest(phone=size, stored=stored, chosen=chosen):
                self.start(size, stored)
                self.type_into('Att3', '7000')
                if chosen is not None:
                    self.act(lambda: choice().select_by_value(chosen))
                self.assertEqual(self.layout(), shown)
                self.assertEqual(self.value('Att3'), '7000')  # the same controls
                self.open(keep_storage=True)
                self.assertEqual(self.layout(), shown)
                kept = chosen if chosen is not None else stored
                self.assertEqual(choice().first_selected_option.get_attribute('value'),
                                 kept or '')
        # Without a choice, a window that narrows takes the narrow layout and
        # one that widens the classic one.
        self.start()
        self.assertEqual(self.layout(), 'klassiek')
        self.phone(*PHONES[0])
        self.wait_for_layout('smal')
        self.desktop()
        self.wait_for_layout('klassiek')

    # --- the seeded scenarios, typed and run by taps --------------------------------

    def test_generated_scenarios_tapped_in_the_narrow_layout(self):
        self.tapped_scenarios(random.Random(29), range(15))

    def test_more_generated_scenarios_tapped_in_the_narrow_layout(self):
        self.tapped_scenarios(random.Random(31), range(15, 30))

    def tapped_scenarios(self, rng, numbers):
        """The scenarios of the classic layout's test, drawn from the same
        seeds in the same way: each opened from a link in the classic layout,
        where the edits to type into are chosen, then on a phone, where those
        edits and "Simuleren" are tapped."""
        for n in numbers:
            scenario = scenario_text(rng)
            with self.subTest(scenario=n):
                self.desktop()
                self.load('%s?scenario=%d#%s' % (self.url, n, urllib.parse.quote(scenario, safe='')))
                # The link shows its battle: the shown "Simuleren" ran once,
                # as velmora-script's click, with the boxes it raised.
                shown = self.shown_button()
                scenario += 'click %s\n' % shown
                opened = [l for l in run_script(scenario).splitlines() if l.startswith('error: ')]
                self.assertEqual([text for _, _, text in self.messages()],
                                 [l[len('error: '):] for l in opened])
                self.assertEqual(self.layout(), 'klassiek')
                reachable, button = self.driver.execute_script(
                    'return [arguments[0].filter(name => {'
                    '  const e = document.getElementById(name);'
                    '  const r = e.getBoundingClientRect();'
                    '  return r.width > 0 && document.elementFromPoint('
                    '      r.left + r.width / 2, r.top + r.height / 2) === e;'
                    '}), document.getElementById("Button1").hidden ? "Button2" : "Button1"]',
                    EDITS)
                self.phone(*PHONES[n % 2])
                self.wait_for_layout('smal')
                typed = ''
                for name in rng.sample(reachable, rng.randint(1, 2)):
                    text = str(rng.randint(0, 3000)) if rng.random() < 0.8 else rng.choice(ODD)
                    self.tap(name)
                    active = self.driver.switch_to.active_element
                    self.act(lambda: active.send_keys(Keys.CONTROL, 'a'))
                    self.act(lambda: active.send_keys(text if text else Keys.DELETE))
                    typed += 'set %s %s\n' % (name, text)
                self.tap(button)
                self.assert_as_script(scenario + typed + 'press %s\n' % button, len(opened))
                self.assertEqual(self.sideways(), 0)
