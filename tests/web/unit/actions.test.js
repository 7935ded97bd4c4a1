// The ledger of handled actions on a stand-in for the page's root element:
// the browser tests wait until data-handled has caught up with data-actions.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { Ledger } from '../../../web/site/actions.js';

const counts = (root) => [root.dataset.actions, root.dataset.handled];

test('an action begun and ended counts on both sides', () => {
  const root = { dataset: {} };
  const ledger = new Ledger(root);
  ledger.begins();
  assert.deepEqual(counts(root), ['1', undefined]);
  ledger.begins();
  ledger.ends();
  assert.deepEqual(counts(root), ['2', '1']);
  ledger.ends();
  assert.deepEqual(counts(root), ['2', '2']);
});

test('a handler is over when its function returns, with its arguments and result', () => {
  const root = { dataset: {} };
  const ledger = new Ledger(root);
  const seen = [];
  const handle = ledger.handler((a, b) => {
    seen.push(counts(root));
    return a + b;
  });
  assert.equal(handle(2, 3), 5);
  assert.deepEqual(seen, [['1', undefined]]);
  assert.deepEqual(counts(root), ['1', '1']);
});

test('a handler that throws is over too, and the error goes on', () => {
  const root = { dataset: {} };
  const handle = new Ledger(root).handler(() => {
    throw new Error('kapot');
  });
  assert.throws(handle, /kapot/);
  assert.deepEqual(counts(root), ['1', '1']);
});

test('a handler whose function returns a promise is over once it settles', async () => {
  const root = { dataset: {} };
  let finish;
  const handle = new Ledger(root).handler(() => new Promise((resolve) => {
    finish = resolve;
  }));
  const result = handle();
  assert.deepEqual(counts(root), ['1', undefined]);
  finish('gelezen');
  assert.equal(await result, 'gelezen');
  assert.deepEqual(counts(root), ['1', '1']);
});

test('a handler whose promise fails is over, and the failure goes on', async () => {
  const root = { dataset: {} };
  const handle = new Ledger(root).handler(async () => {
    throw new Error('niet gelezen');
  });
  await assert.rejects(handle(), /niet gelezen/);
  assert.deepEqual(counts(root), ['1', '1']);
});
