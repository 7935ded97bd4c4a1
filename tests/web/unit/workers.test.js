// The analysis workers' pool on stand-in workers and a stand-in model:
// loaded ahead of need, a run's parts spread over them and added up in the
// model, kept after a finished run, all ended at a cancel or a fault, and
// new spares while a dialog still wants them.
import assert from 'node:assert/strict';
import { beforeEach, describe, test } from 'node:test';

import { answered, failed, progress, ready } from '../../../web/site/messages.js';
import { AnalysisWorkers, poolSize } from '../../../web/site/workers.js';

class FakeWorker extends EventTarget {
  static made = [];

  constructor(url, options) {
    super();
    this.url = url;
    this.options = options;
    this.posted = [];
    this.terminated = false;
    this.onmessage = null;
    this.onerror = null;
    FakeWorker.made.push(this);
  }

  postMessage(message) {
    this.posted.push(message);
  }

  terminate() {
    this.terminated = true;
  }

  // A message from the worker's side, as a browser delivers it: to the
  // listeners, then to the handler property.
  say(data) {
    const event = new MessageEvent('message', { data });
    this.dispatchEvent(event);
    if (this.onmessage) this.onmessage(event);
  }

  // An error, as a browser delivers it: to the listeners, then to the
  // handler property.
  fail() {
    const event = new Event('error');
    this.dispatchEvent(event);
    if (this.onerror) this.onerror(event);
  }
}

// The model's side: parts of unequal work, and what it was handed.
function fakePlanner(steps = []) {
  const heard = [];
  return {
    heard,
    kansenShares: (runs, workers) => ({
      parts: Array.from({ length: workers }, (_, i) => ({
        runs: [i * 10, i * 10 + 10], lucks: [i, i + 1], work: 100 * (i + 1),
      })),
    }),
    runShares: (runs, workers) => ({
      parts: Array.from({ length: workers }, (_, i) => [i * 5, i * 5 + 5]),
    }),
    kansenMerge: (runs, seed, max, parts) => {
      heard.push(['merge', runs, seed, max, parts]);
      return merged;
    },
    nodigStep: (eenheid, clears, percent, runs, seed, search, parts) => {
      heard.push(['step', search, parts]);
      return steps.shift();
    },
  };
}

// A pool of `size` whose dialogs are open, and a promise of the first time
// it asks.
function openPool(size = 1, planner = fakePlanner()) {
  let asked;
  const wantedAsked = new Promise((resolve) => {
    asked = resolve;
  });
  const pool = new AnalysisWorkers(() => {
    asked();
    return true;
  }, planner, size);
  return { pool, wantedAsked, planner };
}

const question = { kind: 'kansen', scenario: 'set Att3 1\n', runs: 40, seed: '2', max: 5 };
const merged = { status: '40 runs', rows: [], firstClears: 1, shares: [], percentiles: '',
                 exact: '' };
const fault = { errors: [{ text: 'Invalid floating point operation.', stop: false }] };

// What a run hears: its progress, its answer, whether it failed.
function listen() {
  const heard = { progress: [], answers: [], failures: 0 };
  return {
    heard,
    progress: (promille) => heard.progress.push(promille),
    done: (a) => heard.answers.push(a),
    failed: () => ++heard.failures,
  };
}

describe('AnalysisWorkers', () => {
  beforeEach(() => {
    FakeWorker.made = [];
    globalThis.Worker = FakeWorker;
    globalThis.document = { body: { dataset: {} } };
  });

  test('the pool is one worker per logical core, at most 16, or as a test sets it', () => {
    const storage = new Map();
    globalThis.localStorage = { getItem: (key) => storage.get(key) ?? null };
    try {
      for (const [cores, size] of [[1, 1], [8, 8], [16, 16], [64, 16], [undefined, 1]]) {
        Object.defineProperty(globalThis, 'navigator',
                              { value: { hardwareConcurrency: cores }, configurable: true });
        assert.equal(poolSize(), size, String(cores));
      }
      storage.set('velmora.workers', '3');
      assert.equal(poolSize(), 3);
      storage.set('velmora.workers', '40');
      assert.equal(poolSize(), 16);
      storage.set('velmora.workers', 'x');  // not a size: one per core
      Object.defineProperty(globalThis, 'navigator',
                            { value: { hardwareConcurrency: 8 }, configurable: true });
      assert.equal(poolSize(), 8);
    } finally {
      delete globalThis.localStorage;
    }
  });

  test('the spares are module workers of analysis.js, loaded once', () => {
    const { pool } = openPool(3);
    pool.prepareSpares();
    pool.prepareSpares();
    assert.equal(FakeWorker.made.length, 3);
    for (const worker of FakeWorker.made) {
      assert.equal(worker.url, 'analysis.js');
      assert.deepEqual(worker.options, { type: 'module' });
    }
    assert.equal(globalThis.document.body.dataset.workers, '3');
  });

  test('a spare\'s load time is noted for the bench once it is ready', () => {
    const { pool } = openPool();
    pool.prepareSpares();
    assert.equal(globalThis.document.body.dataset.workerReadyMs, undefined);
    FakeWorker.made[0].say(progress(1));
    assert.equal(globalThis.document.body.dataset.workerReadyMs, undefined);
    FakeWorker.made[0].say(ready());
    assert.ok(Number(globalThis.document.body.dataset.workerReadyMs) >= 0);
  });

  test('a kansen run asks each worker its part, sums their progress and adds up their parts', () => {
    const { pool, planner } = openPool(3);
    pool.prepareSpares();
    const run = listen();
    pool.analyse(question, run.progress, run.done, run.failed);
    const workers = FakeWorker.made;
    assert.deepEqual(workers.map((w) => w.posted), [0, 1, 2].map((i) => [{
      kind: 'kansen-part', scenario: question.scenario, runs: 40, seed: '2', max: 5,
      runFrom: i * 10, runTo: i * 10 + 10, luckFrom: i, luckTo: i + 1,
    }]));
    // Work 100, 200 and 300: the bar weighs each report by its part's work.
    workers[2].say(progress(500));
    workers[0].say(progress(1000));
    workers[1].say(progress(250));
    assert.deepEqual(run.heard.progress, [250, 416, 500]);
    workers[1].say(answered({ part: 'b' }));
    workers[0].say(answered({ part: 'a' }));
    assert.deepEqual(run.heard.answers, []);
    workers[2].say(answered({ part: 'c' }));
    assert.deepEqual(planner.heard, [['merge', 40, '2', 5, ['a', 'b', 'c']]]);
    assert.deepEqual(run.heard.answers, [merged]);
    assert.equal(workers.some((w) => w.terminated), false);
    // The next run goes on the same workers, their code warm.
    pool.analyse(question, () => {}, () => {}, () => {});
    assert.equal(FakeWorker.made.length, 3);
    assert.ok(workers.every((w) => w.posted.length === 2));
  });

  test('a part that comes back as errors is the run\'s answer', () => {
    const { pool, planner } = openPool(2);
    const run = listen();
    pool.analyse(question, run.progress, run.done, run.failed);
    FakeWorker.made[0].say(answered(fault));
    FakeWorker.made[1].say(answered({ part: 'b' }));
    assert.deepEqual(run.heard.answers, [fault]);
    assert.deepEqual(planner.heard, []);
  });

  test('a run without spares starts workers of its own', () => {
    const { pool } = openPool(2);
    pool.analyse(question, () => {}, () => {}, () => {});
    assert.equal(FakeWorker.made.length, 2);
    assert.ok(FakeWorker.made.every((w) => w.posted.length === 1));
  });

  test('a search with certainty spreads each try and steps the search in the model', () => {
    const steps = [
      { try: 0, search: [1, 0, 1, 1], from: 0, span: 500 },
      { try: 1, search: [2, 0, 1, 2], from: 500, span: 500 },
      { count: 1, answer: 'Minstens 1 Bijl' },
    ];
    const { pool, planner } = openPool(2, fakePlanner(steps));
    const run = listen();
    const q = { kind: 'nodig', scenario: '', eenheid: 3, clears: 1, percent: 90, runs: 10,
                seed: '5' };
    pool.analyse(q, run.progress, run.done, run.failed);
    const [a, b] = FakeWorker.made;
    assert.deepEqual(a.posted.at(-1), { kind: 'nodig-try', scenario: '', eenheid: 3, count: 0,
                                        clears: 1, percent: 90, runs: 10, seed: '5',
                                        runFrom: 0, runTo: 5 });
    assert.equal(b.posted.at(-1).runFrom, 5);
    a.say(progress(1000));  // half the try's runs: a quarter of the search
    a.say(answered({ part: '4' }));
    b.say(answered({ part: '5' }));
    assert.equal(a.posted.at(-1).count, 1);
    b.say(answered({ part: '6' }));
    a.say(answered({ part: '7' }));
    assert.deepEqual(planner.heard, [['step', [0, 0, 0, 0], []],
                                     ['step', [1, 0, 1, 1], ['4', '5']],
                                     ['step', [2, 0, 1, 2], ['7', '6']]]);
    assert.deepEqual(run.heard.progress, [0, 250, 500]);
    assert.deepEqual(run.heard.answers, [{ count: 1, answer: 'Minstens 1 Bijl' }]);
  });

  test('a search with the luck as typed is one question on one worker', () => {
    const { pool } = openPool(3);
    const run = listen();
    const q = { kind: 'nodig', scenario: '', eenheid: 3, clears: 1, percent: 0, runs: 10,
                seed: '5' };
    pool.analyse(q, run.progress, run.done, run.failed);
    assert.equal(FakeWorker.made.length, 1);
    assert.deepEqual(FakeWorker.made[0].posted, [q]);
    FakeWorker.made[0].say(progress(300));
    FakeWorker.made[0].say(answered({ count: 8757, answer: 'Minstens 8757 Bijl' }));
    assert.deepEqual(run.heard, { progress: [300],
                                  answers: [{ count: 8757, answer: 'Minstens 8757 Bijl' }],
                                  failures: 0 });
  });

  test('a cancel ends every worker of the run at once, and new spares load', async () => {
    const { pool, wantedAsked } = openPool(3);
    const run = listen();
    const cancel = pool.analyse(question, run.progress, run.done, run.failed);
    const workers = [...FakeWorker.made];
    workers[0].say(answered({ part: 'a' }));  // one is done already: it ends too
    cancel();
    assert.ok(workers.every((w) => w.terminated));
    for (const worker of workers) worker.say(answered({ part: 'x' }));
    assert.deepEqual(run.heard, { progress: [], answers: [], failures: 0 });
    await wantedAsked;
    assert.equal(FakeWorker.made.length, 6);
    cancel();  // a run that is over cancels nothing
    assert.equal(FakeWorker.made.length, 6);
  });

  test('no new spare loads once no dialog wants one', async () => {
    let asked;
    const wantedAsked = new Promise((resolve) => {
      asked = resolve;
    });
    const pool = new AnalysisWorkers(() => {
      asked();
      return false;
    }, fakePlanner(), 2);
    pool.analyse(question, () => {}, () => {}, () => {})();
    await wantedAsked;
    assert.equal(FakeWorker.made.length, 2);
  });

  test('a worker that answers with an error fails the run and every worker is ended', async () => {
    const { pool, wantedAsked } = openPool(2);
    const run = listen();
    pool.analyse(question, run.progress, run.done, run.failed);
    FakeWorker.made[1].say(failed('CompileError'));
    FakeWorker.made[0].say(answered({ part: 'a' }));
    assert.deepEqual(run.heard, { progress: [], answers: [], failures: 1 });
    assert.ok(FakeWorker.made.every((w) => w.terminated));
    await wantedAsked;
  });

  test('workers that break down fail the run once', async () => {
    const { pool, wantedAsked } = openPool(2);
    const run = listen();
    pool.analyse(question, run.progress, run.done, run.failed);
    FakeWorker.made[0].fail();
    FakeWorker.made[1].fail();
    FakeWorker.made[0].fail();
    assert.equal(run.heard.failures, 1);
    assert.ok(FakeWorker.made.every((w) => w.terminated));
    await wantedAsked;
  });

  test('a spare that broke before a run makes way for a fresh worker, whose error ends the run', () => {
    const { pool } = openPool();
    pool.prepareSpares();
    const spare = FakeWorker.made[0];
    spare.fail();  // its script did not load; no run listened yet
    const run = listen();
    pool.analyse(question, run.progress, run.done, run.failed);
    assert.equal(spare.terminated, true);
    assert.equal(FakeWorker.made.length, 2);
    const fresh = FakeWorker.made[1];
    assert.equal(fresh.posted.length, 1);
    fresh.fail();  // it cannot load either
    assert.equal(run.heard.failures, 1);
    assert.equal(fresh.terminated, true);
  });
});
