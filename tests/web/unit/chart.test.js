// The share chart's geometry: where its grid, bars, line and labels go for
// a given set of shares, worked out by hand from the plot's frame (48 units
// left, 6 at the top, 10 right and 44 at the bottom of a 600 x 220 box, so
// a plot 542 wide and 170 high whose base line is at 176).
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { shareChart } from '../../../web/site/chart.js';

const of = (chart, name) => chart.parts.filter((p) => p.name === name);
const near = (actual, expected) =>
  assert.ok(Math.abs(actual - expected) < 1e-9, actual + ' is not ' + expected);

describe('shareChart', () => {
  test('an empty chart has the share axis and the plain caption only', () => {
    const chart = shareChart([], 1);
    assert.equal(chart.viewBox, '0 0 600 220');
    assert.deepEqual(of(chart, 'line').map((p) => p.attributes.y1), [176, 133.5, 91, 48.5, 6]);
    assert.deepEqual(of(chart, 'text').map((p) => p.text),
                     ['0 %', '25 %', '50 %', '75 %', '100 %', 'Aantal clears']);
    assert.deepEqual(of(chart, 'rect'), []);
    assert.deepEqual(of(chart, 'polyline'), []);
  });

  test('the grid lines span the plot and their labels stand left of it', () => {
    const chart = shareChart([1], 1);
    for (const line of of(chart, 'line')) {
      assert.equal(line.attributes.x1, 48);
      assert.equal(line.attributes.x2, 590);
      assert.equal(line.attributes.y1, line.attributes.y2);
      assert.equal(line.attributes.class, 'grid');
    }
    const shares = of(chart, 'text').filter((p) => p.attributes.class === 'share');
    assert.deepEqual(shares.map((p) => [p.attributes.x, p.attributes.y]),
                     [[44, 176], [44, 133.5], [44, 91], [44, 48.5], [44, 6]]);
  });

  test('each bar stands on the base line, as high as its share of the plot', () => {
    const chart = shareChart([0.5, 0.25, 0.25], 1);
    const bars = of(chart, 'rect');
    assert.deepEqual(bars.map((b) => b.attributes['data-clears']), [1, 2, 3]);
    assert.deepEqual(bars.map((b) => b.attributes.height), [85, 42.5, 42.5]);
    assert.deepEqual(bars.map((b) => b.attributes.y), [91, 133.5, 133.5]);
    // Three slots of 542 / 3; each bar takes 0.8 of its slot, in the middle.
    const slot = 542 / 3;
    bars.forEach((b, i) => {
      near(Number(b.attributes.width), slot * 0.8);
      near(Number(b.attributes.x), 48 + slot * i + slot * 0.1);
      assert.equal(b.attributes.class, 'bar');
    });
  });

  test('the cumulative line goes through the middle of each slot, up to the top', () => {
    const chart = shareChart([0.5, 0.5], 1);
    const [line] = of(chart, 'polyline');
    assert.equal(line.attributes.points, '183.5,91 454.5,6');
    assert.equal(line.attributes.class, 'cumulative');
  });

  test('a cumulative share beyond 1 by rounding stays at the top', () => {
    const [line] = of(shareChart([0.75, 0.5], 1), 'polyline');
    assert.equal(line.attributes.points, '183.5,48.5 454.5,6');
  });

  test('a bar too narrow to see is still one unit wide', () => {
    const bars = of(shareChart(new Array(1000).fill(0.001), 1), 'rect');
    assert.ok(bars.every((b) => b.attributes.width === 1));
  });

  test('the numbers of clears stand under every slot while they fit', () => {
    const labels = of(shareChart([0.5, 0.25, 0.25], 4), 'text')
        .filter((p) => p.attributes.class === 'clears');
    assert.deepEqual(labels.map((p) => p.text), ['4', '5', '6']);
    assert.ok(labels.every((p) => p.attributes.y === 192));
  });

  test('with many slots a number stands at about every 60 units', () => {
    // 100 slots of 5.42: every 11th slot is 59.62 units on.
    const labels = of(shareChart(new Array(100).fill(0.01), 1), 'text')
        .filter((p) => p.attributes.class === 'clears');
    assert.deepEqual(labels.map((p) => p.text),
                     ['1', '12', '23', '34', '45', '56', '67', '78', '89', '100']);
    near(Number(labels[1].attributes.x), 48 + 5.42 * 11 + 2.71);
  });

  test('the caption says from which number of clears the bars start', () => {
    const caption = (shares, first) =>
      of(shareChart(shares, first), 'text').find((p) => p.attributes.class === 'caption');
    assert.equal(caption([1], 1).text, 'Aantal clears');
    assert.equal(caption([1], 3).text, 'Aantal clears, vanaf 3 (minder kwam niet voor)');
    assert.equal(caption([], 3).text, 'Aantal clears');
    assert.deepEqual([caption([1], 1).attributes.x, caption([1], 1).attributes.y], [319, 214]);
  });
});
