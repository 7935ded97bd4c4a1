// @ts-check
// "Beste leger": of the mixes of two to four ticked attacking units that
// spend a farm-space budget in whole steps, the one that clears the stack in
// the fewest clears, beside the army as typed, run in a worker on the page's
// scenario. The dialog's model (model.best*) holds the ticks and fields,
// what they try and every line; this module draws it and hands it what the
// player does.

import { drawNumberField } from './defence.js';
import { analyseOnBar, closeWith, dialogParts, resultOrSay, showProgress, showRunning,
         wireTakeOver } from './dialogs.js';
import { byId } from './dom.js';

/** @import { DialogContext } from './dialogs.js' */
/** @import { BesteQuestion } from './messages.js' */
/** @import { BesteAnswer, BestView } from './model.js' */

/** The fields as the model names them, each with its input's id. */
const FIELDS = /** @type {const} */ ([['farm', 'boerderij'], ['step', 'stap'],
                                     ['max', 'maxClears']]);

/**
 * @param {DialogContext} page
 * @returns {{checkWindow(): void}}
 */
export function wireBest(page) {
  const { model, actions, workers } = page;
  /** @type {(() => void) | null} */
  let cancel = null;
  let unitsShown = '';  // the units whose boxes stand, as "3,6,9"

  const { input, button, element, progressBar } = dialogParts('beste');

  /**
   * A box per unit the window shows, ticked as the model says; the boxes
   * are made anew only when the units change.
   * @param {BestView} v
   */
  function drawUnits(v) {
    const fieldset = element('eenheden');
    const units = v.units.map((u) => u.eenheid).join(',');
    if (units !== unitsShown) {
      unitsShown = units;
      for (const old of fieldset.querySelectorAll('label')) old.remove();
      for (const u of v.units) {
        const box = document.createElement('input');
        box.type = 'checkbox';
        box.id = 'beste-eenheid' + u.eenheid;
        box.addEventListener('change', actions.handler(() => {
          drawAll(model.bestTick(u.eenheid, box.checked ? 1 : 0).view);
        }));
        const label = document.createElement('label');
        label.append(box, ' ' + u.name);
        fieldset.append(label);
      }
    }
    for (const u of v.units) input('eenheid' + u.eenheid).checked = u.ticked;
  }

  /**
   * Everything the model says; `typed` is the field being typed in, whose
   * text stays as the player has it.
   * @param {BestView} v
   * @param {string} [typed]
   */
  function drawAll(v, typed) {
    drawUnits(v);
    for (const [name, id] of FIELDS) {
      if (id !== typed && document.activeElement !== input(id)) {
        input(id).value = String(v[name].value);
      }
    }
    element('geluk').textContent = v.vastGeluk;
    element('legers').textContent = v.offer;
    const running = v.state === 'running';
    button('start').disabled = running || !v.startable;
    button('start').title = v.startable ? '' : v.offer;
    element('answer').textContent = v.answer;
    element('clears').textContent = v.clears;
    element('getypt').textContent = v.typed;
    element('verouderd').hidden = !v.stale;
    element('answer').classList.toggle('stale', v.stale);
    const scores = /** @type {HTMLElement} */ (element('clears').parentElement);
    scores.classList.toggle('stale', v.stale);
    button('overnemen').disabled = !v.takeOver;
  }

  /** @param {BestView} v */
  function drawFields(v) {
    element('title').textContent = v.title;
    element('eenheden-legend').textContent = v.unitsCaption;
    for (const [name, id] of FIELDS) {
      drawNumberField(input(id), element(id + '-label'), v[name], true);
    }
    element('verouderd').textContent = v.staleText;
    button('overnemen').textContent = v.takeOverCaption;
    drawAll(v);
  }

  // Start and Annuleren swap, the focus going to the one that can be
  // pressed; Start stays off while the fields cannot start.
  /**
   * @param {boolean} running
   * @param {BestView} v
   */
  function showRun(running, v) {
    showRunning(button, [], running);
    drawAll(v);
    if (!running && button('start').disabled) button('close').focus();
  }

  /** @param {'done' | 'cancelled' | 'failed'} outcome */
  function end(outcome, counts = '', answer = '', clears = '', typed = '') {
    if (cancel) cancel();
    cancel = null;
    showRun(false, model.bestEnd(outcome, counts, answer, clears, typed).view);
  }

  /** @param {BesteAnswer} answer */
  function show(answer) {
    if (!resultOrSay(page, answer, () => end('failed'))) return;
    showProgress(progressBar(), 1000);
    end('done', answer.counts === null ? '' : answer.counts.join(','), answer.answer,
        answer.clears, answer.typed);
  }

  function start() {
    // A field whose text is no value says so, as the model words it.
    for (const [, id] of FIELDS) {
      if (!input(id).reportValidity()) return;
    }
    const title = element('title').textContent || '';
    const scenario = page.scenario(title);
    if (scenario === null) return;
    const started = model.bestStart();
    if (!started.question) {
      drawAll(started.view);
      return;
    }
    /** @type {BesteQuestion} */
    const q = { kind: 'beste', scenario, ...started.question };
    showRun(true, started.view);
    cancel = analyseOnBar(page, q, progressBar(), show, () => end('failed'));
  }

  // The answer's counts typed into the units' attacker edits, as the user
  // would.

  const d = byId('beste', HTMLDialogElement);

  function checkWindow() {
    if (d.dataset.opened) drawAll(model.bestDialog().view);
  }

  byId('beste-open', HTMLButtonElement).addEventListener('click', actions.handler(() => {
    workers.prepareSpares();
    if (!d.dataset.opened) {
      // The model starts from the window as it is at the first opening.
      d.dataset.opened = 'true';
      drawFields(model.bestDialog().view);
    } else {
      checkWindow();
    }
    d.showModal();
  }));
  for (const [, id] of FIELDS) {
    // A text that is no value keeps the field as it was, and says why.
    input(id).addEventListener('input', actions.handler(() => {
      const typed = model.bestType(id, input(id).value);
      input(id).setCustomValidity(typed.fault);
      drawAll(typed.view, id);
    }));
  }
  button('start').addEventListener('click', actions.handler(start));
  button('cancel').addEventListener('click', actions.handler(() => end('cancelled')));
  wireTakeOver(page, button('overnemen'), () => model.bestTakeOver());
  closeWith(page, d, button('close'), () => {
    if (cancel) end('cancelled');
  });
  return { checkWindow };
}
