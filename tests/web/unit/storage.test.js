// The window kept over a reload, on a stand-in for the browser's storage
// and a model that answers as the page's does.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { KeptScenario } from '../../../web/site/storage.js';

function shelf() {
  const items = new Map();
  return {
    items,
    getItem: (key) => items.get(key) ?? null,
    setItem: (key, value) => items.set(key, String(value)),
    removeItem: (key) => items.delete(key),
  };
}

// A model whose window is one text; `opens` says which texts it opens.
function model(opens = () => true) {
  const m = {
    text: 'fresh\n',
    scenarioText: () => (m.text === null ? { error: 'kan niet' } : { text: m.text }),
    openScenario: (bytes, source) => {
      const text = new TextDecoder().decode(bytes);
      if (!opens(text) || source !== '') return { error: 'Regel 1' };
      m.text = text;
      return { changes: [] };
    },
    startAnew: () => {
      m.text = 'fresh\n';
      return { changes: [] };
    },
  };
  return m;
}

function kept(m, s, drops = []) {
  const view = { applied: [], apply: (update) => view.applied.push(update) };
  return { kept: new KeptScenario(m, view, s, () => drops.push(m.text)), view };
}

test('a changed window is kept, and a link in the address goes with the change', () => {
  const m = model();
  const s = shelf();
  const drops = [];
  const { kept: k } = kept(m, s, drops);
  m.text = 'set Att3 7000\n';
  k.keep();
  assert.deepEqual([...s.items.values()], ['set Att3 7000\n']);
  k.keep();  // the focus moved: nothing new to keep
  m.text = null;  // a window that cannot be written leaves the last one kept
  k.keep();
  assert.deepEqual([...s.items.values()], ['set Att3 7000\n']);
  assert.deepEqual(drops, ['set Att3 7000\n']);
});

test('the kept window opens again; one that no longer opens is dropped without a word', () => {
  for (const [text, opens] of [['set Att3 7000\n', true], ['zet Att3 7000\n', false]]) {
    const s = shelf();
    const m = model((t) => t.startsWith('set '));
    m.text = text;
    kept(m, s).kept.keep();
    m.text = 'fresh\n';
    const { kept: k, view } = kept(m, s);
    k.restore();
    assert.equal(m.text, opens ? text : 'fresh\n');
    assert.equal(view.applied.length, opens ? 1 : 0);
    assert.equal(s.items.size, opens ? 1 : 0);
  }
});

test('Nieuw gives the window as it opens and forgets the kept one', () => {
  const m = model();
  const s = shelf();
  const { kept: k, view } = kept(m, s);
  m.text = 'set Muur 5\n';
  k.keep();
  k.startAnew();
  assert.equal(m.text, 'fresh\n');
  assert.equal(view.applied.length, 1);
  assert.equal(s.items.size, 0);
  k.keep();  // the fresh window needs no keeping
  assert.equal(s.items.size, 0);
});

test('a browser that keeps nothing, or refuses, costs the page nothing', () => {
  const refusing = { getItem() { throw new Error('geweigerd'); }, setItem() {
    throw new Error('vol');
  }, removeItem() { throw new Error('geweigerd'); } };
  for (const s of [null, refusing]) {
    const m = model();
    const { kept: k } = kept(m, s);
    m.text = 'set Att3 1\n';
    k.keep();
    k.restore();
    k.startAnew();
    assert.equal(m.text, 'fresh\n');
  }
});
