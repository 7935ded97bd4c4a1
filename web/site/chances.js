// @ts-check
// "Kansverdeling": the chance that 1, 2, 3 … clears do it when every clear
// draws its own luck, run in a worker on the page's scenario; the model
// words the result, the dialog lays it out.

import { drawShareChart } from './chart.js';
import { analyseOnBar, applyDialogRules, clockSeed, closeWith, dialogParts, resultOrSay,
         seedAtFirstOpening, seedOrSay, showProgress, showRunning } from './dialogs.js';
import { byId } from './dom.js';

/** @import { DialogContext } from './dialogs.js' */
/** @import { KansenQuestion } from './messages.js' */
/** @import { KansenAnswer } from './model.js' */

/**
 * A table as TAB-separated text, its column heads first, a line a row.
 * @param {{rows: Iterable<{cells: Iterable<{textContent: string | null}>}>}} table
 */
export function tableText(table) {
  return [...table.rows].map((row) => [...row.cells].map((c) => c.textContent).join('\t') + '\n')
      .join('');
}

/**
 * @param {DialogContext} page
 * @returns {{checkWindow(): void}}
 */
export function wireChances(page) {
  const { model, actions, workers } = page;
  const rules = model.dialogRules();
  const { runStates } = rules;
  /** @type {(() => void) | null} */
  let cancel = null;
  let shown = false;  // a result is in the table

  const { input, button, element, progressBar } = dialogParts('kansen');
  const table = () => byId('kansen-table', HTMLTableElement);
  const chart = () => byId('kansen-chart', SVGSVGElement);

  /** @param {boolean} running */
  function showRun(running) {
    showRunning((name) => (name === 'start' || name === 'cancel' ? button(name) : input(name)),
                ['runs', 'seed', 'max'], running);
  }

  // A result for a window that now reads otherwise stays, greyed, with a
  // note.
  /** @param {boolean} stale */
  function showStale(stale) {
    element('verouderd').hidden = !stale;
    table().classList.toggle('stale', stale);
    chart().classList.toggle('stale', stale);
  }

  function checkWindow() {
    if (shown) showStale(model.kansenStale());
  }

  /** @param {string} status */
  function stop(status) {
    if (cancel) cancel();
    cancel = null;
    showRun(false);
    element('status').textContent = status;
  }

  // The result as the model words it: the status line, the table's rows,
  // the chart's bars, the percentiles and the exact line.
  /** @param {KansenAnswer} answer */
  function show(answer) {
    if (!resultOrSay(page, answer, () => stop(runStates.failed))) return;
    stop(answer.status);
    showProgress(progressBar(), 1000);
    table().tBodies[0].replaceChildren(...answer.rows.map((cells) => {
      const tr = document.createElement('tr');
      const th = document.createElement('th');
      th.scope = 'row';
      th.textContent = cells[0];
      tr.append(th, ...cells.slice(1).map((text) => {
        const td = document.createElement('td');
        td.textContent = text;
        return td;
      }));
      return tr;
    }));
    drawShareChart(chart(), answer.shares, answer.firstClears);
    element('percentielen').textContent = answer.percentiles;
    element('exact').textContent = answer.exact;
    model.answeredKansen();
    shown = true;
    checkWindow();
  }

  function start() {
    const runs = input('runs');
    const seed = input('seed');
    const max = input('max');
    for (const field of [runs, max]) {
      if (!field.reportValidity()) return;
    }
    if (!seedOrSay(page, seed, rules.kansen.title)) return;
    const scenario = page.scenario(rules.kansen.title);
    if (scenario === null) return;
    /** @type {KansenQuestion} */
    const question = { kind: 'kansen', scenario, runs: Number(runs.value), seed: seed.value,
                       max: Number(max.value) };
    stop(runStates.running);
    // The old result goes as a run starts: under "Bezig…" or "Geannuleerd." a
    // table of another army would pass for the new one.
    shown = false;
    showStale(false);
    model.markKansen();
    showRun(true);
    table().tBodies[0].replaceChildren();
    drawShareChart(chart(), [], 1);
    element('percentielen').textContent = '';
    element('exact').textContent = '';
    cancel = analyseOnBar(page, question, progressBar(), (answer) => show(answer),
                          () => stop(runStates.failed));
  }

  applyDialogRules('kansen', rules.kansen, rules);
  const d = byId('kansen', HTMLDialogElement);
  byId('kansen-open', HTMLButtonElement).addEventListener('click', actions.handler(() => {
    workers.prepareSpares();
    seedAtFirstOpening(d, input('seed'));
    checkWindow();
    d.showModal();
  }));
  drawShareChart(chart(), [], 1);
  button('start').addEventListener('click', actions.handler(start));
  button('cancel').addEventListener('click', actions.handler(() => stop(runStates.cancelled)));
  button('new-seed').addEventListener('click', actions.handler(() => {
    input('seed').value = clockSeed();
  }));
  closeWith(page, d, button('close'), () => {
    if (cancel) stop(runStates.cancelled);
  });
  // Ctrl+C copies the table, column heads first, TAB-separated, unless
  // some text of the dialog is selected: then the browser copies that.
  d.addEventListener('copy', actions.handler((/** @type {ClipboardEvent} */ event) => {
    const field = /** @type {HTMLInputElement | null} */ (document.activeElement);
    const inField = typeof field?.selectionStart === 'number' &&
        field.selectionStart !== field.selectionEnd;
    if (inField || !(/** @type {Selection} */ (document.getSelection())).isCollapsed) return;
    /** @type {DataTransfer} */ (event.clipboardData).setData('text/plain', tableText(table()));
    event.preventDefault();
  }));
  return { checkWindow };
}
