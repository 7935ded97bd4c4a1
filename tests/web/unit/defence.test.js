// A dialog's number field as its model gives it.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { drawNumberField } from '../../../web/site/defence.js';

test('a number field takes its caption and bounds always, its default only at first', () => {
  const input = { min: '', max: '', value: '' };
  const label = { textContent: '' };
  const field = { name: 'clears', label: 'Clears:', accessibleName: 'Clears', low: 1,
                  high: 100000, value: 1 };
  drawNumberField(input, label, field, true);
  assert.deepEqual([input.min, input.max, input.value, label.textContent],
                   ['1', '100000', '1', 'Clears:']);
  input.value = '7';
  drawNumberField(input, label, { ...field, high: 5 }, false);
  assert.deepEqual([input.max, input.value], ['5', '7']);
});
