// The analysis dialogs' seed from the clock.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { clockSeed } from '../../../web/site/dialogs.js';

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
