// Which layout the page shows: the player's choice, else the width.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { layoutFor } from '../../../web/site/layout.js';

test('a kept choice wins over the width', () => {
  assert.equal(layoutFor('klassiek', false), 'klassiek');
  assert.equal(layoutFor('smal', true), 'smal');
});

test('without a choice the width decides, whatever else was kept', () => {
  for (const kept of [null, '', 'Smal', 'vanzelf']) {
    assert.equal(layoutFor(kept, true), 'klassiek', String(kept));
    assert.equal(layoutFor(kept, false), 'smal', String(kept));
  }
});
