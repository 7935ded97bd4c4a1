// The "Kansverdeling" table as the text Ctrl+C puts on the clipboard.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { tableText } from '../../../web/site/chances.js';

const table = (rows) => ({ rows: rows.map((cells) => ({
  cells: cells.map((textContent) => ({ textContent })),
})) });

test('a table is TAB-separated, a line a row, its column heads first', () => {
  assert.equal(tableText(table([['Clears', 'Runs', 'Aandeel'], ['1', '40', '40,00 %'],
                                ['> 5', '0', '0,00 %']])),
               'Clears\tRuns\tAandeel\n1\t40\t40,00 %\n> 5\t0\t0,00 %\n');
});

test('empty cells keep their place between the TABs', () => {
  assert.equal(tableText(table([['> 100', '3', '0,30 %', '', '']])), '> 100\t3\t0,30 %\t\t\n');
});

test('a table without rows is no text', () => {
  assert.equal(tableText(table([])), '');
});
