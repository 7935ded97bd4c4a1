// @ts-check
// The chart above the "Kansverdeling" table, as the desktop's: a bar per
// number of clears from `first` on, its height the share of the runs that
// ended there; a line through the cumulative share; the share axis at 0,
// 25, 50, 75 and 100 %, and the numbers of clears under the bars.

const Svg = 'http://www.w3.org/2000/svg';

/**
 * One element of the chart: its SVG name, its attributes in the order they
 * are set, and its text.
 * @typedef {object} ChartPart
 * @property {string} name
 * @property {Record<string, string | number>} attributes
 * @property {string} [text]
 */

/**
 * The chart's elements, after the <title> and <desc> it keeps, and its
 * view box; `shares` are the bars' shares of the runs, from `first` clears on.
 * @param {number[]} shares
 * @param {number} first
 * @returns {{viewBox: string, parts: ChartPart[]}}
 */
export function shareChart(shares, first) {
  const width = 600;
  const height = 220;
  const plot = { left: 48, top: 6, width: width - 48 - 10, height: height - 6 - 44 };
  const bottom = plot.top + plot.height;
  /** @type {ChartPart[]} */
  const parts = [];
  for (let pct = 0; pct <= 100; pct += 25) {
    const y = bottom - plot.height * pct / 100;
    parts.push({ name: 'line',
                 attributes: { x1: plot.left, y1: y, x2: plot.left + plot.width, y2: y,
                               class: 'grid' } });
    parts.push({ name: 'text', attributes: { x: plot.left - 4, y, class: 'share' },
                 text: pct + ' %' });
  }
  parts.push({ name: 'text', attributes: { x: plot.left + plot.width / 2, y: height - 6,
                                           class: 'caption' },
               text: shares.length === 0 || first <= 1
                   ? 'Aantal clears'
                   : 'Aantal clears, vanaf ' + first + ' (minder kwam niet voor)' });
  const slot = shares.length === 0 ? 0 : plot.width / shares.length;
  const bar = Math.max(1, slot * 0.8);
  /** @type {string[]} */
  const points = [];
  let cumulative = 0;
  shares.forEach((share, i) => {
    const x = plot.left + slot * i;
    const h = plot.height * share;
    parts.push({ name: 'rect', attributes: { x: x + (slot - bar) / 2, y: bottom - h, width: bar,
                                             height: h, class: 'bar', 'data-clears': first + i } });
    cumulative += share;
    points.push((x + slot / 2) + ',' + (bottom - plot.height * Math.min(cumulative, 1)));
  });
  if (points.length > 0) {
    parts.push({ name: 'polyline', attributes: { points: points.join(' '), class: 'cumulative' } });
  }
  // A number of clears at about every 60 units.
  const step = Math.max(1, Math.floor(60 / Math.max(slot, 1)));
  for (let i = 0; i < shares.length; i += step) {
    parts.push({ name: 'text', attributes: { x: plot.left + slot * i + slot / 2, y: bottom + 16,
                                             class: 'clears' },
                 text: String(first + i) });
  }
  return { viewBox: '0 0 ' + width + ' ' + height, parts };
}

/** @param {ChartPart} part */
function svgElement(part) {
  const e = document.createElementNS(Svg, part.name);
  for (const [key, value] of Object.entries(part.attributes)) e.setAttribute(key, String(value));
  if (part.text !== undefined) e.textContent = part.text;
  return e;
}

/**
 * @param {SVGSVGElement} svg
 * @param {number[]} shares
 * @param {number} first
 */
export function drawShareChart(svg, shares, first) {
  const chart = shareChart(shares, first);
  const parts = chart.parts.map(svgElement);
  svg.setAttribute('viewBox', chart.viewBox);
  svg.replaceChildren(/** @type {Element} */ (svg.querySelector('title')),
                      /** @type {Element} */ (svg.querySelector('desc')), ...parts);
}
