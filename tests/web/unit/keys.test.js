// The keys' helpers: which "Simuleren" shows, which keys ask for one, and
// what the hint line says.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { hintLine, isSimulerenKey, shownSimuleren } from '../../../web/site/keys.js';

const control = (i, name, kind, more = {}) => ({
  row: { i, name, kind, visible: true, accessibleName: '', ...more }, hint: '',
});

test('the shown one of the two Simuleren buttons, or none', () => {
  const rows = (one, two) => ({ controls: [control(0, 'Att3', 'edit'),
                                           control(1, 'Button1', 'button', { visible: one }),
                                           control(2, 'Button2', 'button', { visible: two })] });
  assert.equal(shownSimuleren(rows(false, true)), 2);
  assert.equal(shownSimuleren(rows(true, false)), 1);
  assert.equal(shownSimuleren(rows(false, false)), -1);
});

test('F5 and Ctrl+Enter ask for Simuleren, their other chords do not', () => {
  const key = (k, mods = {}) => ({ key: k, ctrlKey: false, shiftKey: false, altKey: false,
                                   metaKey: false, ...mods });
  const cases = [
    [key('F5'), true], [key('Enter', { ctrlKey: true }), true],
    [key('Enter'), false], [key('F5', { ctrlKey: true }), false],
    [key('F5', { shiftKey: true }), false], [key('Enter', { ctrlKey: true, altKey: true }), false],
    [key('Enter', { ctrlKey: true, shiftKey: true }), false], [key('r', { ctrlKey: true }), false],
  ];
  for (const [event, asks] of cases) assert.equal(isSimulerenKey(event), asks, JSON.stringify(event));
});

test('the hint line names the focused edit and its hint', () => {
  const att3 = control(0, 'Att3', 'edit', { accessibleName: 'Bijl' });
  att3.hint = 'Gelezen als 0';
  const muur = control(1, 'Muur', 'edit');
  const button = control(2, 'Button2', 'button');
  const view = { controls: [att3, muur, button], focusIndex: 0 };
  assert.equal(hintLine(view), 'Bijl: Gelezen als 0');
  for (const focusIndex of [1, 2, -1]) assert.equal(hintLine({ ...view, focusIndex }), '');
});
