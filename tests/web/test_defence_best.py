"""Benodigde verdediging and Beste leger on the page: the analysis worker's
answers, equal to velmora-script's."""
from harness import *  # noqa: F401,F403

# One defence village's build-up, as velmora-script's worked figures type it.
BUILD_UP = 'set DefOp1 1000\nset DefOp2 1000\nset DefOp4 500\n'


class DefenceBestWorker(PageCase):
    # The question to a worker of its own, and its last message: the answer
    # or the fault.
    ASK_WORKER = (
        'const [q, done] = arguments;'
        'const worker = new Worker("analysis.js", {type: "module"});'
        'worker.onmessage = (event) => {'
        '  if (event.data.kind !== "answer" && event.data.kind !== "error") return;'
        '  worker.terminate();'
        '  done(event.data);'
        '};'
        'worker.postMessage(q);')

    def ask(self, question):
        self.driver.set_script_timeout(TIMEOUT)
        reply = self.driver.execute_async_script(self.ASK_WORKER, question)
        self.assertEqual(reply['kind'], 'answer', reply)
        return reply['data']

    def test_verdediging_answers_as_the_script(self):
        self.open()
        # (scenario, clears, percent, runs, seed); the window as it opens
        # builds up no defence at all, which no count of villages makes hold.
        cases = ((BUILD_UP, 1, 0, 1000, '7'), (BUILD_UP, 1, 90, 1000, '7'),
                 (BUILD_UP, 2, 0, 1000, '7'), ('', 1, 0, 1000, '7'))
        for scenario, clears, percent, runs, seed in cases:
            with self.subTest(scenario=scenario, clears=clears, percent=percent):
                answer = self.ask({'kind': 'verdediging', 'scenario': scenario, 'clears': clears,
                                   'percent': percent, 'runs': runs, 'seed': seed})
                numbers = [clears, percent, runs, seed] if percent else [clears]
                expected = run_script(scenario + 'verdediging %s\n'
                                      % ' '.join(map(str, numbers))).split(' ', 1)[1].strip()
                self.assertEqual(answer['villages'],
                                 None if expected == 'niet haalbaar' else int(expected))
                # The words and the stack as the model gives them.
                model = dialog_texts(scenario, 'verdediging', *numbers)
                self.assertEqual(answer['stack'], [int(count) for count in model['stack'][0]])
                self.assertEqual([[answer['answer']]], model['answer'])
                self.assertEqual([[answer['condition']]], model['condition'])

    def test_beste_answers_as_the_script(self):
        self.open()
        answer = self.ask({'kind': 'beste', 'scenario': '', 'farm': 20400, 'step': 100,
                           'max': 100, 'eenheden': [3, 6, 9]})
        lines = run_script('beste 20400 100 100 Att3 Att6 Att9\n').splitlines()
        counts = [int(line.split('\t')[1]) for line in lines[1:4]]
        self.assertEqual(answer['counts'], counts)
        model = dialog_texts('', 'beste', 20400, 100, 100, 3, 6, 9)
        self.assertEqual(model['counts'], [[str(count) for count in counts]])
        for name in ('answer', 'clears', 'typed'):
            self.assertEqual([[answer[name]]], model[name], name)
        self.assertTrue(answer['clears'].endswith(' ' + lines[4].split('\t')[1]), answer)
        self.assertEqual(answer['typed'], 'Het leger zoals het getypt was: 1,07')


SEED_TEXT = 'De seed is een getal van 0 tot 18446744073709551615.'


class DefenceBestDialogs(PageCase):
    def fill(self, name, text):
        """A dialog's field typed over; its own handlers, if any, have run."""
        field = self.element(name)
        self.act(lambda: (field.send_keys(Keys.CONTROL, 'a'), field.send_keys(text)))

    def fill_plain(self, name, text):
        """A field that the page reads only at Start."""
        field = self.element(name)
        field.send_keys(Keys.CONTROL, 'a')
        field.send_keys(text)

    def wait_until_over(self, dialog):
        WebDriverWait(self.driver, TIMEOUT).until(
            lambda d: self.element(dialog + '-answer').text not in ('', 'Bezig…'))
        self.settle()
        return self.element(dialog + '-answer').text

    def wait_for_progress(self, dialog):
        bar = self.element(dialog + '-progress')
        WebDriverWait(self.driver, TIMEOUT, poll_frequency=0.02).until(
            lambda d: 0 < bar.get_property('value') < 1000)

    def choose(self, name):
        """A radio button chosen, unless it already is."""
        if not self.element(name).is_selected():
            self.click(name)

    def in_window(self, dialog, name, text):
        """TEXT typed into the window's edit NAME, past the dialog, which
        shows again after."""
        self.click(dialog + '-close')
        self.type_into(name, text)
        self.click(dialog + '-open')

    def assert_stale(self, dialog, stale):
        self.assertEqual(self.element(dialog + '-verouderd').is_displayed(), stale)
        self.assertEqual('stale' in self.element(dialog + '-answer').get_attribute('class'), stale)
        self.assertEqual(self.element(dialog + '-overnemen').is_enabled(), not stale)

    def test_benodigde_verdediging_equals_verdediging(self):
        self.open()
        for line in BUILD_UP.splitlines():
            _, name, text = line.split()
            self.type_into(name, text)
        self.click('verdediging-open')
        # The fields as the model starts them.
        self.assertEqual([self.value('verdediging-' + n) for n in ('clears', 'percent', 'runs')],
                         ['1', '90', '1000'])
        self.assertEqual(self.element('verdediging-clears-label').text, 'Clears:')
        self.assertEqual(self.element('verdediging-vast-text').text, 'Vast geluk, zoals getypt: 0')
        self.assertFalse(self.element('verdediging-seed').is_enabled())
        for certain, numbers in ((False, '1'), (True, '1 90 1000 7'), (False, '2')):
            with self.subTest(numbers=numbers):
                words = numbers.split()
                self.fill_plain('verdediging-clears', words[0])
                self.choose('verdediging-zeker' if certain else 'verdediging-vast')
                if certain:
                    for name, text in zip(('percent', 'runs', 'seed'), words[1:]):
                        self.fill_plain('verdediging-' + name, text)
                self.click('verdediging-start')
                answer = self.wait_until_over('verdediging')
                villages = run_script(BUILD_UP + 'verdediging %s\n' % numbers).split()[1]
                model = dialog_texts(BUILD_UP, 'verdediging', *words)
                self.assertEqual(model['villages'], [[villages]])
                self.assertEqual(model['answer'], [[answer]])
                self.assertEqual(model['condition'],
                                 [[self.element('verdediging-condition').text]])
                self.assert_stale('verdediging', False)
        # Overnemen writes the stack of the answer (7 villages for 2 clears),
        # which it does not depend on: the answer stays current.
        self.click('verdediging-overnemen')
        self.click('verdediging-close')
        self.assertEqual([self.value(n) for n in ('Def1', 'Def2', 'Def4', 'Def8')],
                         ['7000', '7000', '0', '3500'])
        self.click('verdediging-open')
        self.assert_stale('verdediging', False)
        # Any other input makes it stale, and undoing that current again.
        muur = self.value('Muur')
        self.in_window('verdediging', 'Muur', '15')
        self.assert_stale('verdediging', True)
        self.assertEqual(self.element('verdediging-verouderd').text,
                         'Berekend voor een eerder venster. Start rekent het opnieuw.')
        self.in_window('verdediging', 'Muur', muur)
        self.assert_stale('verdediging', False)

    def test_benodigde_verdediging_faults_and_niet_haalbaar(self):
        self.open()
        self.click('verdediging-open')
        # The model words the seed's fault, as every face's.
        self.click('verdediging-zeker')
        self.fill_plain('verdediging-seed', '99999999999999999999')
        self.click('verdediging-start')
        self.assertEqual(self.messages(), [('critical', 'Benodigde verdediging', SEED_TEXT)])
        self.assertEqual(self.focused(), 'verdediging-seed')
        self.assertEqual(self.element('verdediging-answer').text, '')
        self.fill_plain('verdediging-clears', '0')
        self.click('verdediging-start')
        self.assertEqual(self.messages(), [('critical', 'Benodigde verdediging',
                                            'Clears is een getal van 1 tot 100000.')])
        # The window as it opens builds up no defence: no count of villages holds.
        self.fill_plain('verdediging-clears', '1')
        self.choose('verdediging-vast')
        self.click('verdediging-start')
        self.assertEqual(run_script('verdediging 1\n'), 'verdediging niet haalbaar\n')
        self.assertEqual(self.wait_until_over('verdediging'),
                         'Niet haalbaar: met geen aantal dorpen van deze opbouw staat de stack '
                         'nog na 1 clear met geluk 0.')
        self.assertEqual(self.element('verdediging-condition').text, '')
        self.assertFalse(self.element('verdediging-overnemen').is_enabled())
        # A build-up that does not read stops the run with its error, as the
        # script's verdediging does.
        self.in_window('verdediging', 'DefOp1', 'x')
        self.click('verdediging-start')
        error = run_script('set DefOp1 x\nverdediging 1\n')
        self.assertTrue(error.startswith('error: '), error)
        self.assertEqual(self.wait_until_over('verdediging'), 'Gestopt met een fout.')
        self.assertEqual(self.messages(), [('critical', 'Velmora Simulator+',
                                            error[len('error: '):].strip())])

    def test_annuleren_stops_benodigde_verdediging(self):
        self.open()
        self.type_into('DefOp1', '1000')
        self.click('verdediging-open')
        self.click('verdediging-zeker')
        # Runs of a stack that holds go on to the last clear: too long to
        # end before the cancel, however many workers share them.
        for name, text in (('percent', '99'), ('runs', '1000000'), ('seed', '1'),
                           ('clears', '100000')):
            self.fill_plain('verdediging-' + name, text)
        self.click('verdediging-start')
        self.assertEqual(self.element('verdediging-answer').text, 'Bezig…')
        self.wait_for_progress('verdediging')
        self.click('verdediging-cancel')
        self.assertEqual(self.element('verdediging-answer').text, 'Geannuleerd.')
        self.assertTrue(self.element('verdediging-cancel').get_property('disabled'))
        self.assertFalse(self.element('verdediging-start').get_property('disabled'))
        self.assertFalse(self.element('verdediging-overnemen').is_enabled())

    def ticked(self):
        return self.driver.execute_script(
            'return [...document.querySelectorAll("#beste-eenheden input")]'
            '.map(b => [b.id, b.checked, b.parentElement.textContent.trim()])')

    def test_beste_leger_equals_beste(self):
        self.open()
        self.click('beste-open')
        # A box per unit the window shows; the ones it holds ticked, bar
        # Scout and Edelman; the budget is their farm space as typed.
        self.assertEqual(self.ticked(), [
            ['beste-eenheid1', False, 'Speer'], ['beste-eenheid2', False, 'Zwaard'],
            ['beste-eenheid3', True, 'Bijl'], ['beste-eenheid5', False, 'Scout'],
            ['beste-eenheid6', True, 'LCav.'], ['beste-eenheid8', False, 'ZCav.'],
            ['beste-eenheid9', True, 'Ram'], ['beste-eenheid10', False, 'Kata'],
            ['beste-eenheid11', False, 'Edel']])
        self.assertEqual([self.value('beste-' + n) for n in ('boerderij', 'stap', 'maxClears')],
                         ['20400', '204', '100'])
        self.assertEqual(self.element('beste-legers').text, '5151 legers om te proberen.')
        self.fill('beste-stap', '100')
        self.assertEqual(self.element('beste-legers').text, '21115 legers om te proberen.')
        self.click('beste-start')
        answer = self.wait_until_over('beste')
        lines = run_script('beste 20400 100 100 Att3 Att6 Att9\n').splitlines()
        counts = [line.split('\t')[1] for line in lines[1:4]]
        model = dialog_texts('', 'beste', 20400, 100, 100, 3, 6, 9)
        self.assertEqual(model['counts'], [counts])
        self.assertEqual(model['answer'], [[answer]])
        self.assertEqual(model['clears'], [[self.element('beste-clears').text]])
        self.assertTrue(model['clears'][0][0].endswith(' ' + lines[4].split('\t')[1]))
        self.assertEqual(self.element('beste-getypt').text, 'Het leger zoals het getypt was: 1,07')
        self.assert_stale('beste', False)
        self.click('beste-overnemen')
        self.click('beste-close')
        self.assertEqual([self.value(n) for n in ('Att3', 'Att6', 'Att9')], counts)
        self.click('beste-open')
        self.assert_stale('beste', False)
        self.in_window('beste', 'Att1', '5')
        self.assert_stale('beste', True)

    def test_beste_leger_fields_follow_the_model(self):
        self.open()
        self.click('beste-open')
        # The step left as it started follows the budget.
        self.fill('beste-boerderij', '10000')
        self.assertEqual(self.value('beste-stap'), '100')
        # A text that is no value keeps the model's, and Start says why.
        self.fill('beste-boerderij', '0')
        self.assertEqual(self.element('beste-boerderij').get_property('validationMessage'),
                         'Boerderijplaats is een getal van 1 tot 1000000.')
        self.click('beste-start')
        self.assertEqual(self.element('beste-answer').text, '')
        self.fill('beste-boerderij', '10000')
        self.click('beste-eenheid6')
        self.click('beste-eenheid9')
        self.assertEqual(self.element('beste-legers').text, 'Vink minstens 2 eenheden aan.')
        self.assertFalse(self.element('beste-start').is_enabled())
        # No army of 1 farm space beats the stack in one clear.
        self.click('beste-eenheid6')
        self.fill('beste-boerderij', '1')
        self.fill('beste-maxClears', '1')
        self.click('beste-start')
        self.assertEqual(run_script('beste 1 1 1 Att3 Att6\n'), 'beste niet haalbaar\n')
        self.assertTrue(self.wait_until_over('beste').startswith(
            'Niet haalbaar: geen leger van 1 boerderijplaatsen verslaat de stack'))
        self.assertFalse(self.element('beste-overnemen').is_enabled())

    def test_annuleren_stops_beste_leger(self):
        self.open()
        # A million Speer that no army clears within a hundred thousand
        # clears: too long to end before the cancel, however many workers
        # share the candidates.
        self.type_into('Def1', '1000000')
        self.click('beste-open')
        self.click('beste-eenheid6')
        self.fill('beste-boerderij', '999999')
        self.fill('beste-stap', '1')
        self.fill('beste-maxClears', '100000')
        self.assertEqual(self.element('beste-legers').text, '1000000 legers om te proberen.')
        self.click('beste-start')
        self.assertEqual(self.element('beste-answer').text, 'Bezig…')
        self.wait_for_progress('beste')
        self.click('beste-cancel')
        self.assertEqual(self.element('beste-answer').text, 'Geannuleerd.')
        self.assertTrue(self.element('beste-cancel').get_property('disabled'))
        self.assertFalse(self.element('beste-start').get_property('disabled'))
        self.assertFalse(self.element('beste-overnemen').is_enabled())

    def test_no_serious_accessibility_faults(self):
        if not os.path.exists(AXE):
            self.skipTest('axe-core is not installed: npm ci in tests/web')
        with open(AXE, encoding='utf-8') as f:
            axe = f.read()
        self.open()
        for dialog in ('verdediging', 'beste'):
            with self.subTest(dialog=dialog):
                self.click(dialog + '-open')
                self.click(dialog + '-start')
                self.wait_until_over(dialog)
                self.driver.execute_script(axe)
                faults = self.driver.execute_async_script(
                    'const done = arguments[0];'
                    'axe.run(document, {resultTypes: ["violations"]}).then('
                    '  r => done(r.violations'
                    '    .filter(v => ["serious", "critical"].includes(v.impact))'
                    '    .map(v => v.id + ": " + v.nodes.map(n => n.target.join(" ")).join(", "))),'
                    '  e => done(["axe failed: " + e]));')
                self.assertEqual(faults, [])
                self.click(dialog + '-close')
