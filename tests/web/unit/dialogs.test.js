// What the analysis dialogs share: the seed from the clock, a run on the
// workers, an answer that is no result, and "Overnemen".
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { analyseOnBar, clockSeed, resultOrSay, wireTakeOver } from '../../../web/site/dialogs.js';

test('a clock seed is the clock in whole microseconds', () => {
  assert.equal(clockSeed(0), '0');
  assert.equal(clockSeed(1.5), '1500');
  assert.equal(clockSeed(1767225600123.5), '1767225600123500');
});

test('a clock seed leaves out what is less than a microsecond', () => {
  assert.equal(clockSeed(0.0019), '1');
});

test('the clock it reads by itself is the page\'s', () => {
  const before = BigInt(Math.floor((performance.timeOrigin + performance.now()) * 1000));
  const seed = BigInt(clockSeed());
  const after = BigInt(Math.floor((performance.timeOrigin + performance.now()) * 1000));
  assert.ok(before <= seed && seed <= after, `${before} <= ${seed} <= ${after}`);
});

test('a question starts its bar at 0 and moves it as the workers report', () => {
  const bar = { value: 700 };
  /** @type {unknown[]} */
  const heard = [];
  const workers = {
    analyse(q, progress, done, failed) {
      heard.push(['asked', q, bar.value]);
      progress(250);
      heard.push(['progress', bar.value]);
      done('the answer');
      failed();
      return () => heard.push(['cancelled']);
    },
  };
  const page = /** @type {any} */ ({ workers });
  const cancel = analyseOnBar(page, { kind: 'kansen' }, /** @type {any} */ (bar),
                              (answer) => heard.push(['done', answer]),
                              () => heard.push(['failed']));
  cancel();
  assert.deepEqual(heard, [['asked', { kind: 'kansen' }, 0], ['progress', 250],
                           ['done', 'the answer'], ['failed'], ['cancelled']]);
});

test('Overnemen types what the model gives only while the button is on', () => {
  /** @type {(() => void) | null} */
  let click = null;
  const button = {
    disabled: true,
    addEventListener(/** @type {string} */ kind, /** @type {() => void} */ handler) {
      assert.equal(kind, 'click');
      click = handler;
    },
  };
  /** @type {unknown[]} */
  const applied = [];
  const page = /** @type {any} */ ({
    actions: { handler: (/** @type {() => void} */ f) => f },
    view: { apply: (/** @type {unknown} */ update) => applied.push(update) },
  });
  let asked = 0;
  wireTakeOver(page, /** @type {any} */ (button), () => ({ typed: ++asked }));
  const press = /** @type {() => void} */ (/** @type {unknown} */ (click));
  press();
  assert.deepEqual(applied, []);
  assert.equal(asked, 0);
  button.disabled = false;
  press();
  assert.deepEqual(applied, [{ typed: 1 }]);
});

test('a result goes on; a fault or the boxes of a run end it as failed and show', () => {
  /** @type {unknown[]} */
  const shown = [];
  const page = /** @type {any} */ ({ boxes: { showErrors: (/** @type {unknown} */ a) => shown.push(a) } });
  let failures = 0;
  const failed = () => ++failures;
  assert.equal(resultOrSay(page, { status: 'klaar' }, failed), true);
  assert.deepEqual([shown, failures], [[], 0]);
  const fault = { error: 'De seed is een getal van 0 tot 18446744073709551615.' };
  const errors = { errors: [{ kind: 'critical', text: 'Ongeldig getal.', stop: false }] };
  assert.equal(resultOrSay(page, fault, failed), false);
  assert.equal(resultOrSay(page, errors, failed), false);
  assert.deepEqual([shown, failures], [[fault, errors], 2]);
});
