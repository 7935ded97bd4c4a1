// The analysis workers' pool on stand-in workers: one loaded ahead of need,
// kept after a finished run, ended at a cancel or a fault, and a new spare
// while a dialog still wants one.
import assert from 'node:assert/strict';
import { beforeEach, describe, test } from 'node:test';

import { answered, failed, progress, ready } from '../../../web/site/messages.js';
import { AnalysisWorkers } from '../../../web/site/workers.js';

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

// A pool whose dialogs are open, and a promise of the first time it asks.
function openPool() {
  let asked;
  const wantedAsked = new Promise((resolve) => {
    asked = resolve;
  });
  const pool = new AnalysisWorkers(() => {
    asked();
    return true;
  });
  return { pool, wantedAsked };
}

const question = { kind: 'kansen', scenario: 'set Att3 1\n', runs: 40, seed: '2', max: 5 };
const answer = { errors: [] };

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

  test('a spare is one module worker of analysis.js, loaded once', () => {
    const { pool } = openPool();
    pool.prepareSpare();
    pool.prepareSpare();
    assert.equal(FakeWorker.made.length, 1);
    assert.equal(FakeWorker.made[0].url, 'analysis.js');
    assert.deepEqual(FakeWorker.made[0].options, { type: 'module' });
  });

  test('the spare\'s load time is noted for the bench once it is ready', () => {
    const { pool } = openPool();
    pool.prepareSpare();
    assert.equal(globalThis.document.body.dataset.workerReadyMs, undefined);
    FakeWorker.made[0].say(progress(1));
    assert.equal(globalThis.document.body.dataset.workerReadyMs, undefined);
    FakeWorker.made[0].say(ready());
    assert.ok(Number(globalThis.document.body.dataset.workerReadyMs) >= 0);
  });

  test('a run takes the spare, hears its progress and answer, and keeps it', () => {
    const { pool } = openPool();
    pool.prepareSpare();
    const run = listen();
    pool.analyse(question, run.progress, run.done, run.failed);
    const worker = FakeWorker.made[0];
    assert.deepEqual(worker.posted, [question]);
    worker.say(ready());
    worker.say(progress(250));
    worker.say(progress(900));
    worker.say(answered(answer));
    worker.say(progress(1000));  // nothing is heard once the run is over
    assert.deepEqual(run.heard, { progress: [250, 900], answers: [answer], failures: 0 });
    assert.equal(worker.terminated, false);
    // The next run goes on the same worker, its code warm.
    pool.analyse(question, () => {}, () => {}, () => {});
    assert.equal(FakeWorker.made.length, 1);
    assert.equal(worker.posted.length, 2);
  });

  test('a run without a spare starts a worker of its own', () => {
    const { pool } = openPool();
    pool.analyse(question, () => {}, () => {}, () => {});
    assert.equal(FakeWorker.made.length, 1);
    assert.deepEqual(FakeWorker.made[0].posted, [question]);
  });

  test('a cancel ends the worker at once, and a new spare loads', async () => {
    const { pool, wantedAsked } = openPool();
    const run = listen();
    const cancel = pool.analyse(question, run.progress, run.done, run.failed);
    const worker = FakeWorker.made[0];
    cancel();
    assert.equal(worker.terminated, true);
    worker.say(answered(answer));
    assert.deepEqual(run.heard, { progress: [], answers: [], failures: 0 });
    await wantedAsked;
    assert.equal(FakeWorker.made.length, 2);
    cancel();  // a run that is over cancels nothing
    assert.equal(FakeWorker.made.length, 2);
  });

  test('no new spare loads once no dialog wants one', async () => {
    let asked;
    const wantedAsked = new Promise((resolve) => {
      asked = resolve;
    });
    const pool = new AnalysisWorkers(() => {
      asked();
      return false;
    });
    pool.analyse(question, () => {}, () => {}, () => {})();
    await wantedAsked;
    assert.equal(FakeWorker.made.length, 1);
  });

  test('a worker that answers with an error fails the run and is ended', async () => {
    const { pool, wantedAsked } = openPool();
    const run = listen();
    pool.analyse(question, run.progress, run.done, run.failed);
    const worker = FakeWorker.made[0];
    worker.say(failed('CompileError'));
    assert.deepEqual(run.heard, { progress: [], answers: [], failures: 1 });
    assert.equal(worker.terminated, true);
    await wantedAsked;
  });

  test('a worker that breaks down fails the run once', async () => {
    const { pool, wantedAsked } = openPool();
    const run = listen();
    pool.analyse(question, run.progress, run.done, run.failed);
    const worker = FakeWorker.made[0];
    worker.fail();
    worker.fail();
    assert.equal(run.heard.failures, 1);
    assert.equal(worker.terminated, true);
    await wantedAsked;
  });
  test('a spare that broke before a run makes way for a fresh worker, whose error ends the run', () => {
    const { pool } = openPool();
    pool.prepareSpare();
    const spare = FakeWorker.made[0];
    spare.fail();  // its script did not load; no run listened yet
    const run = listen();
    pool.analyse(question, run.progress, run.done, run.failed);
    assert.equal(spare.terminated, true);
    assert.equal(FakeWorker.made.length, 2);
    const fresh = FakeWorker.made[1];
    assert.deepEqual(fresh.posted, [question]);
    fresh.fail();  // it cannot load either
    assert.equal(run.heard.failures, 1);
    assert.equal(fresh.terminated, true);
  });
});
