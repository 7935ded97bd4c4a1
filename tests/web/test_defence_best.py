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
                if expected == 'niet haalbaar':
                    self.assertIsNone(answer['villages'])
                    self.assertTrue(answer['answer'].startswith('Niet haalbaar: '), answer)
                    self.assertEqual(answer['condition'], '')
                    continue
                villages = int(expected)
                self.assertEqual(answer['villages'], villages)
                self.assertEqual(answer['stack'], [1000 * villages, 1000 * villages, 0,
                                                   500 * villages])
                self.assertEqual(answer['answer'], '%d dorpen: %d Speer, %d Zwaard, %d Zware'
                                 % (villages, 1000 * villages, 1000 * villages, 500 * villages))

    def test_beste_answers_as_the_script(self):
        self.open()
        answer = self.ask({'kind': 'beste', 'scenario': '', 'farm': 20400, 'step': 100,
                           'max': 100, 'eenheden': [3, 6, 9]})
        lines = run_script('beste 20400 100 100 Att3 Att6 Att9\n').splitlines()
        counts = [int(line.split('\t')[1]) for line in lines[1:4]]
        self.assertEqual(answer['counts'], counts)
        self.assertEqual(answer['answer'], '%d Bijl, %d LCav., %d Ram' % tuple(counts))
        self.assertEqual(answer['clears'], 'Aantal clears nodig: ' + lines[4].split('\t')[1])
        self.assertEqual(answer['typed'], 'Het leger zoals het getypt was: 1,07')
