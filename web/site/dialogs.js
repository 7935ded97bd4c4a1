// @ts-check
// What the analysis dialogs share: what of the page they work with, their
// Start and Annuleren, the progress bar and the run on the workers, the
// seed, "Overnemen" and how they close.

import { byId } from './dom.js';

/** @import { Ledger } from './actions.js' */
/** @import { MessageBoxes } from './boxes.js' */
/** @import { FormView } from './form.js' */
/** @import { DialogRules, DialogTable, Model } from './model.js' */
/** @import { AnalysisWorkers } from './workers.js' */
/** @import { AnswerTo, Question } from './messages.js' */
/** @import { Fault, RunErrors, Update } from './model.js' */

/**
 * @typedef {object} DialogContext
 * @property {Model} model
 * @property {FormView} view
 * @property {MessageBoxes} boxes
 * @property {Ledger} actions
 * @property {AnalysisWorkers} workers
 * @property {(title: string) => string | null} scenario the window's scenario,
 *     or null after a box under `title` has said why there is none
 */

/**
 * The elements of dialog `prefix` by their names: `input('seed')` is
 * `#prefix-seed`.
 * @param {string} prefix
 */
export function dialogParts(prefix) {
  return {
    /** @param {string} name */
    input: (name) => byId(prefix + '-' + name, HTMLInputElement),
    /** @param {string} name */
    button: (name) => byId(prefix + '-' + name, HTMLButtonElement),
    /** @param {string} name */
    element: (name) => byId(prefix + '-' + name, HTMLElement),
    progressBar: () => byId(prefix + '-progress', HTMLProgressElement),
  };
}

/**
 * Start and Annuleren swap and the focus goes to the one that can be
 * pressed; while a run goes, `fields` take no input.
 * @param {(name: string) => HTMLInputElement | HTMLButtonElement} field
 * @param {string[]} fields
 * @param {boolean} running
 */
export function showRunning(field, fields, running) {
  for (const name of fields) field(name).disabled = running;
  field('start').disabled = running;
  field('cancel').disabled = !running;
  field(running ? 'cancel' : 'start').focus();
}

/**
 * Dialog `prefix` takes its title, its number fields' bounds and first
 * values and its stale note from the model.
 * @param {string} prefix
 * @param {DialogTable} table
 * @param {DialogRules} rules
 */
export function applyDialogRules(prefix, table, rules) {
  byId(prefix + '-title', HTMLElement).textContent = table.title;
  byId(prefix + '-verouderd', HTMLElement).textContent = rules.stale;
  for (const [name, rule] of Object.entries(table.fields)) {
    const field = byId(prefix + '-' + name, HTMLInputElement);
    field.min = String(rule.low);
    field.max = String(rule.high);
    field.value = String(rule.value);
  }
}

/**
 * The bar under a dialog's buttons, in thousandths as on the desktop: from
 * 0 at a start, full at a result, left where it was at a cancel.
 * @param {HTMLProgressElement} bar
 * @param {number} promille
 */
export function showProgress(bar, promille) {
  bar.value = promille;
}

/**
 * A dialog's question to the analysis workers, its share done on `bar`
 * from 0; returns what cancels it.
 * @template {Question} Q
 * @param {DialogContext} page
 * @param {Q} question
 * @param {HTMLProgressElement} bar
 * @param {(answer: AnswerTo<Q>) => void} done
 * @param {() => void} failed
 * @returns {() => void}
 */
export function analyseOnBar(page, question, bar, done, failed) {
  showProgress(bar, 0);
  return page.workers.analyse(question, (promille) => showProgress(bar, promille), done, failed);
}

/**
 * Whether an analysis gave its result; when it did not, the dialog ends
 * its run as failed and the boxes of the answer show.
 * @template {object} A
 * @param {DialogContext} page
 * @param {A | Fault | RunErrors} answer
 * @param {() => void} failed
 * @returns {answer is A}
 */
export function resultOrSay(page, answer, failed) {
  if ('error' in answer || 'errors' in answer) {
    failed();
    page.boxes.showErrors(/** @type {Fault | RunErrors} */ (answer));
    return false;
  }
  return true;
}

/**
 * "Overnemen in het venster": a click has the window take what the model
 * types, unless the model has the button off.
 * @param {DialogContext} page
 * @param {HTMLButtonElement} button
 * @param {() => Update} takeOver
 */
export function wireTakeOver(page, button, takeOver) {
  button.addEventListener('click', page.actions.handler(() => {
    if (!button.disabled) page.view.apply(takeOver());
  }));
}

/**
 * A seed from the clock in microseconds, as the desktop's "Nieuwe seed":
 * other runs at every press, and short enough to note down.
 * @param {number} [ms] the clock, in milliseconds since 1970
 */
export function clockSeed(ms = performance.timeOrigin + performance.now()) {
  return String(BigInt(Math.floor(ms * 1000)));
}

/**
 * A dialog's seed starts from the clock at its first opening, so every
 * visit gives other runs; it is shown and can be typed over, so a result
 * can be made again.
 * @param {HTMLDialogElement} dialog
 * @param {HTMLInputElement} seed
 */
export function seedAtFirstOpening(dialog, seed) {
  if (dialog.dataset.opened) return;
  dialog.dataset.opened = 'true';
  seed.value = clockSeed();
}

/**
 * Whether `seed` holds a seed; when not, the error box says what a seed is
 * under the dialog's title, and the seed takes the focus after it.
 * @param {DialogContext} page
 * @param {HTMLInputElement} seed
 * @param {string} title
 */
export function seedOrSay(page, seed, title) {
  const fault = page.model.seedFault(seed.value);
  if (fault === '') return true;
  page.boxes.show(fault, 'critical', title, seed);
  return false;
}

/**
 * `button` and Escape close dialog `d`; `then` runs as it closes, in the
 * same turn, and the focus goes back to the window's control.
 * @param {DialogContext} page
 * @param {HTMLDialogElement} d
 * @param {HTMLButtonElement} button
 * @param {() => void} then
 */
export function closeWith(page, d, button, then) {
  const close = page.actions.handler((/** @type {Event} */ event) => {
    event.preventDefault();
    if (d.open) d.close();
    then();
    page.view.followFocus();
  });
  button.addEventListener('click', close);
  d.addEventListener('cancel', close);
}
