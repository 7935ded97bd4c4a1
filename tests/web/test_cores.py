"""The analysis on every core: Kansverdeling, Benodigd leger, Benodigde
verdediging and Beste leger spread their runs over the pool of workers and
give velmora-script's figures for any size of the pool; Annuleren ends every worker of the run; the bar sums the
workers' progress; a worker that cannot load ends the run with the
dialog's failure."""
from harness import *  # noqa: F401,F403

# Spies on the analysis workers made from now on: each one's questions, its
# progress reports, its answers, whether it was ended. While `spy.hold` is
# set, only the first worker asked hears its question; the others' wait in
# `spy.held` until spy.release().
SPY = '''
const Real = window.RealWorker || Worker;
window.RealWorker = Real;
window.spy = {made: [], held: [], hold: false, first: null};
spy.release = () => {
  spy.hold = false;
  for (const [worker, message] of spy.held.splice(0)) Real.prototype.postMessage.call(worker, message);
};
window.Worker = class extends Real {
  constructor(...args) {
    super(...args);
    Object.assign(this, {asked: [], reports: [], answers: 0, ended: false});
    spy.made.push(this);
    this.addEventListener('message', (e) => {
      if (e.data.kind === 'progress') this.reports.push(e.data.data);
      if (e.data.kind === 'answer') ++this.answers;
    });
  }
  postMessage(message) {
    this.asked.push(message);
    if (spy.hold && spy.first === null) spy.first = this;
    if (spy.hold && spy.first !== this) {
      spy.held.push([this, message]);
      return;
    }
    super.postMessage(message);
  }
  terminate() {
    this.ended = true;
    super.terminate();
  }
};
'''

TABLE_HEAD = [['Clears', 'Runs', 'Aandeel', 'Cumulatief', '95 %-interval']]


class Cores(PageCase):
    def open_with(self, **settings):
        """The page opened afresh with the pool's test settings in
        localStorage (velmora.workers, velmora.brokenWorker), removed after
        the test."""
        self.open()
        for key, value in settings.items():
            self.driver.execute_script('localStorage.setItem(arguments[0], arguments[1])',
                                       'velmora.' + key, str(value))
        self.addCleanup(lambda: self.driver.execute_script('localStorage.clear()'))
        self.open(keep_storage=True)
        self.driver.execute_script(SPY)

    def spied(self, expression):
        return self.driver.execute_script('return ' + expression)

    def fill(self, dialog, fields):
        for name, value in fields:
            field = self.element(dialog + '-' + name)
            field.send_keys(Keys.CONTROL, 'a')
            field.send_keys(str(value))

    def kansen_run(self, runs, seed, most):
        self.fill('kansen', (('runs', runs), ('seed', seed), ('max', most)))
        self.click('kansen-start')
        WebDriverWait(self.driver, TIMEOUT).until(
            lambda d: self.element('kansen-status').text != 'Bezig…')

    def test_one_and_several_workers_give_velmora_scripts_figures(self):
        for workers in (1, 3, 16):
            with self.subTest(workers=workers):
                self.open_with(workers=workers)
                self.assertEqual(self.spied('document.body.dataset.workers'), str(workers))
                self.assert_best_is_velmora_scripts()
                self.type_into('Att6', '0')
                self.type_into('Att3', '5000')
                self.click('kansen-open')
                # Some runs end after four clears, some after six, some not in five.
                self.kansen_run(3001, 42, 5)
                self.assert_kansen_draws_its_model('set Att6 0\nset Att3 5000\n', 3001, 42, 5)
                self.assertEqual(self.spied('spy.made.filter(w => w.asked.length).length'),
                                 workers)
                self.click('kansen-close')
                # Benodigd leger with certainty: every try's runs over the pool.
                self.click('leger-open')
                self.click('leger-zeker')
                self.fill('leger', (('clears', 3), ('percent', 90), ('runs', 50), ('seed', 5)))
                self.click('leger-start')
                WebDriverWait(self.driver, TIMEOUT).until(
                    lambda d: self.element('leger-answer').text not in ('', 'Bezig…'))
                expected = run_script('set Att6 0\nset Att3 5000\nnodig Att3 3 90 50 5\n')
                answer = self.element('leger-answer')
                self.assertEqual(answer.get_attribute('data-count'),
                                 expected.splitlines()[-1][len('nodig Att3 '):])
                model = dialog_texts('set Att6 0\nset Att3 5000\n', 'nodig', 3, 3, 90, 50, 5)
                self.assertEqual(model['answer'], [[answer.text]])
                self.click('leger-close')
                self.assert_defence_is_velmora_scripts()
                # An error in the runs: the box velmora-script's kansen prints.
                self.type_into('Moraal', '1E4000')
                self.click('kansen-open')
                self.kansen_run(3001, 42, 5)
                self.assertEqual(self.element('kansen-status').text, 'Gestopt met een fout.')
                expected = run_script('set Moraal 1E4000\nkansen 3001 42 5\n').splitlines()
                self.assertEqual(expected, ['error: Floating point overflow.'])
                self.assertEqual(self.messages(),
                                 [('critical', 'Velmora Simulator+', 'Floating point overflow.')])
                self.click('kansen-close')

    def answer_of(self, dialog):
        self.click(dialog + '-start')
        WebDriverWait(self.driver, TIMEOUT).until(
            lambda d: self.element(dialog + '-answer').text not in ('', 'Bezig…'))
        return self.element(dialog + '-answer').text

    def assert_defence_is_velmora_scripts(self):
        # Benodigde verdediging with certainty: its tries over the pool too.
        build_up = (('DefOp1', '1000'), ('DefOp2', '1000'), ('DefOp4', '500'))
        for name, text in build_up:
            self.type_into(name, text)
        self.click('verdediging-open')
        self.click('verdediging-zeker')
        self.fill('verdediging', (('clears', 1), ('percent', 90), ('runs', 300), ('seed', 7)))
        script = 'set Att6 0\nset Att3 5000\n' + ''.join('set %s %s\n' % b for b in build_up)
        villages = run_script(script + 'verdediging 1 90 300 7\n').split()[1]
        model = dialog_texts(script, 'verdediging', 1, 90, 300, 7)
        self.assertEqual(model['answer'], [[self.answer_of('verdediging')]])
        self.assertTrue(model['answer'][0][0].startswith(villages + ' dorpen: '), model)
        self.click('verdediging-close')

    def assert_best_is_velmora_scripts(self):
        # Beste leger on the window as it opens: its candidates shared out,
        # the first of the best wins.
        self.click('beste-open')
        for name, value in (('boerderij', 20400), ('stap', 100), ('maxClears', 100)):
            field = self.element('beste-' + name)
            self.act(lambda: (field.send_keys(Keys.CONTROL, 'a'), field.send_keys(str(value))))
        lines = run_script('beste 20400 100 100 Att3 Att6 Att9\n').splitlines()
        counts = [line.split('\t')[1] for line in lines[-4:-1]]
        model = dialog_texts('', 'beste', 20400, 100, 100, 3, 6, 9)
        self.assertEqual(model['counts'], [counts])
        self.assertEqual(model['answer'], [[self.answer_of('beste')]])
        self.assertEqual(model['clears'], [[self.element('beste-clears').text]])
        self.assertTrue(model['clears'][0][0].endswith(' ' + lines[-1].split('\t')[1]))
        # The army as typed, run once more where the parts are added up.
        self.assertEqual(self.element('beste-getypt').text, 'Het leger zoals het getypt was: 1,07')
        self.click('beste-close')

    def test_annuleren_ends_every_worker_of_the_run(self):
        self.open_with(workers=4)
        for name, text in (('Att3', '100'), ('Att6', '0'), ('Att9', '0'), ('Def1', '1000000'),
                           ('Def8', '0')):
            self.type_into(name, text)
        self.click('kansen-open')
        self.fill('kansen', (('runs', 1000000), ('max', 100000)))
        self.click('kansen-start')
        self.assertEqual(self.element('kansen-status').text, 'Bezig…')
        self.assertEqual(self.spied('spy.made.filter(w => w.asked.length).length'), 4)
        self.click('kansen-cancel')
        self.assertEqual(self.element('kansen-status').text, 'Geannuleerd.')
        self.assertEqual(self.spied('spy.made.filter(w => w.asked.length && !w.ended).length'), 0)
        # With the dialog open, a fresh pool loads for the next Start.
        WebDriverWait(self.driver, TIMEOUT).until(
            lambda d: self.spied('spy.made.filter(w => !w.ended).length') == 4)
        self.assertFalse(self.element('kansen-start').get_property('disabled'))

    def test_the_bar_sums_the_workers_progress(self):
        self.open_with(workers=2)
        self.click('kansen-open')
        self.driver.execute_script('spy.hold = true')
        self.fill('kansen', (('runs', 20000), ('seed', 3), ('max', 100)))
        self.click('kansen-start')
        # One of the two workers runs its half; the other has not heard yet.
        WebDriverWait(self.driver, TIMEOUT).until(lambda d: self.spied('spy.first.answers') == 1)
        self.assertEqual(self.spied('spy.first.reports.at(-1)'), 1000)
        self.assertEqual(self.spied('spy.held.length'), 1)
        self.assertEqual(self.element('kansen-status').text, 'Bezig…')
        self.assertAlmostEqual(self.element('kansen-progress').get_property('value'), 500, delta=5)
        self.driver.execute_script('spy.release()')
        WebDriverWait(self.driver, TIMEOUT).until(
            lambda d: self.element('kansen-status').text != 'Bezig…')
        self.assertEqual(self.element('kansen-progress').get_property('value'), 1000)
        self.assert_kansen_draws_its_model('', 20000, 3, 100)

    def test_a_worker_that_cannot_load_ends_the_run_with_a_fault(self):
        self.open_with(workers=3, brokenWorker=1)
        self.click('kansen-open')
        for attempt in range(2):
            self.fill('kansen', (('runs', 100), ('max', 5)))
            self.click('kansen-start')
            WebDriverWait(self.driver, TIMEOUT).until(
                lambda d: self.element('kansen-status').text != 'Bezig…')
            self.assertEqual(self.element('kansen-status').text, 'Gestopt met een fout.')
            self.assertFalse(self.element('kansen-start').get_property('disabled'))
            self.assertEqual(self.grid('kansen-table'), TABLE_HEAD)
        self.click('kansen-close')
        self.click('leger-open')
        self.click('leger-zeker')
        self.click('leger-start')
        WebDriverWait(self.driver, TIMEOUT).until(
            lambda d: self.element('leger-answer').text != 'Bezig…')
        self.assertEqual(self.element('leger-answer').text, 'Gestopt met een fout.')
        self.assertFalse(self.element('leger-start').get_property('disabled'))
        self.assertEqual(self.spied('spy.made.filter(w => w.asked.length && !w.ended).length'), 0)
