// @ts-check
// "Benodigde verdediging": the fewest defence villages of the build-up
// under "Defence opbouw:" whose stack still stands after so many clears,
// with the luck as typed or in a share of random-luck runs, run in a worker
// on the page's scenario. The dialog's model (model.defence*) says what
// every field, line and button shows; this module draws it and hands it
// what the player does.

import { analyseOnBar, closeWith, dialogParts, resultOrSay, seedAtFirstOpening, showProgress,
         showRunning, wireTakeOver } from './dialogs.js';
import { byId } from './dom.js';

/** @import { DialogContext } from './dialogs.js' */
/** @import { VerdedigingQuestion } from './messages.js' */
/** @import { DefenceView, NumberField, VerdedigingAnswer } from './model.js' */

/**
 * A number field as its model gives it: caption, bounds and, at the first
 * drawing, its default.
 * @param {HTMLInputElement} input
 * @param {HTMLElement} label
 * @param {NumberField} field
 * @param {boolean} first
 */
export function drawNumberField(input, label, field, first) {
  label.textContent = field.label;
  input.min = String(field.low);
  input.max = String(field.high);
  if (first) input.value = String(field.value);
}

/**
 * @param {DialogContext} page
 * @returns {{checkWindow(): void}}
 */
export function wireDefence(page) {
  const { model, actions, boxes, workers } = page;
  /** @type {(() => void) | null} */
  let cancel = null;

  const { input, button, element, progressBar } = dialogParts('verdediging');

  /**
   * What the model says: the luck as typed, the answer and its condition,
   * greyed with a note when stale, and whether it can be taken over.
   * @param {DefenceView} v
   */
  function draw(v) {
    element('vast-text').textContent = v.vastGeluk;
    element('answer').textContent = v.answer;
    element('condition').textContent = v.condition;
    element('verouderd').hidden = !v.stale;
    element('answer').classList.toggle('stale', v.stale);
    element('condition').classList.toggle('stale', v.stale);
    button('overnemen').disabled = !v.takeOver;
  }

  /** @param {DefenceView} v */
  function drawFields(v) {
    element('title').textContent = v.title;
    for (const name of /** @type {const} */ (['clears', 'percent', 'runs'])) {
      drawNumberField(input(name), element(name + '-label'), v[name], true);
    }
    element('zeker-text').textContent = v.zekerheid;
    element('seed-label').textContent = v.seedLabel;
    element('verouderd').textContent = v.staleText;
    button('overnemen').textContent = v.takeOverCaption;
    draw(v);
  }

  // Procent, Runs and Seed count for a run with Zekerheid only.
  function zekerheid() {
    const zeker = input('zeker').checked;
    for (const name of ['percent', 'runs', 'seed']) input(name).disabled = !zeker;
  }

  /** @param {'done' | 'cancelled' | 'failed'} outcome */
  function end(outcome, villages = -1) {
    if (cancel) cancel();
    cancel = null;
    showRunning(button, [], false);
    draw(model.defenceEnd(outcome, villages).view);
  }

  /** @param {VerdedigingAnswer} answer */
  function show(answer) {
    if (!resultOrSay(page, answer, () => end('failed'))) return;
    showProgress(progressBar(), 1000);
    end('done', answer.villages === null ? -1 : answer.villages);
  }

  function start() {
    const title = element('title').textContent || '';
    const scenario = page.scenario(title);
    if (scenario === null) return;
    const started = model.defenceStart(input('clears').value, input('zeker').checked ? 1 : 0,
                                       input('percent').value, input('runs').value,
                                       input('seed').value);
    if (started.fault) {
      boxes.show(started.fault.text, 'critical', title, input(started.fault.field));
      return;
    }
    const asked = /** @type {NonNullable<typeof started.question>} */ (started.question);
    /** @type {VerdedigingQuestion} */
    const q = { kind: 'verdediging', scenario, ...asked };
    draw(started.view);
    showRunning(button, [], true);
    cancel = analyseOnBar(page, q, progressBar(), show, () => end('failed'));
  }

  // The answer's stack typed into the defender's edits, as the user would.

  function checkWindow() {
    draw(model.defenceDialog().view);
  }

  const d = byId('verdediging', HTMLDialogElement);
  drawFields(model.defenceDialog().view);
  byId('verdediging-open', HTMLButtonElement).addEventListener('click', actions.handler(() => {
    workers.prepareSpares();
    seedAtFirstOpening(d, input('seed'));
    checkWindow();
    d.showModal();
  }));
  button('start').addEventListener('click', actions.handler(start));
  button('cancel').addEventListener('click', actions.handler(() => end('cancelled')));
  wireTakeOver(page, button('overnemen'), () => model.defenceTakeOver());
  input('vast').addEventListener('change', actions.handler(zekerheid));
  input('zeker').addEventListener('change', actions.handler(zekerheid));
  zekerheid();
  closeWith(page, d, button('close'), () => {
    if (cancel) end('cancelled');
  });
  return { checkWindow };
}
