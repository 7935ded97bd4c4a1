// @ts-check
// "Benodigd leger": the smallest army of one unit that does the job in so
// many clears, with the luck as typed or in a share of random-luck runs,
// run in a worker on the page's scenario; its count can be taken over into
// the window.

import { closeWith, seedAtFirstOpening, seedOrSay, showProgress, showRunning } from './dialogs.js';
import { byId } from './dom.js';

/** @import { DialogContext } from './dialogs.js' */
/** @import { NodigQuestion } from './messages.js' */
/** @import { NodigAnswer } from './model.js' */

/**
 * @param {DialogContext} page
 * @returns {{checkWindow(): void}}
 */
export function wireArmy(page) {
  const { model, view, actions, boxes, workers } = page;
  /** @type {(() => void) | null} */
  let cancel = null;
  /** @type {number | null} */
  let count = null;  // the count of the answer shown, while it can be taken over
  let eenheid = 0;    // the unit it counts

  /** @param {string} name */
  const input = (name) => byId('leger-' + name, HTMLInputElement);
  /** @param {string} name */
  const button = (name) => byId('leger-' + name, HTMLButtonElement);
  /** @param {string} name */
  const element = (name) => byId('leger-' + name, HTMLElement);
  const progressBar = () => byId('leger-progress', HTMLProgressElement);

  // The fields stay open while a run goes: the run took what they said.
  /** @param {boolean} running */
  function showRun(running) {
    showRunning(button, [], running);
  }

  // One line, as on the desktop, says "Bezig…", the answer, or why there is
  // none.
  /** @param {string} status */
  function stop(status) {
    if (cancel) cancel();
    cancel = null;
    showRun(false);
    element('answer').textContent = status;
  }

  // Procent, Runs and Seed count for a run with Zekerheid only.
  function zekerheid() {
    const zeker = input('zeker').checked;
    for (const name of ['percent', 'runs', 'seed']) input(name).disabled = !zeker;
  }

  // The units whose attacker column is shown, and the luck as typed.
  function refresh() {
    const select = byId('leger-eenheid', HTMLSelectElement);
    const keep = select.value || '3';
    const offer = model.units();
    select.replaceChildren(...offer.units.map((u) => new Option(u.name, String(u.eenheid))));
    select.value = keep;
    if (select.selectedIndex < 0) select.selectedIndex = 0;
    element('vast-text').textContent = offer.vastGeluk;
  }

  // An answer for a window that now reads otherwise stays, greyed, with a
  // note, and cannot be taken over; the count of the unit itself does not
  // count, so taking an answer over keeps it current.
  function checkWindow() {
    if (eenheid === 0) return;
    const stale = model.nodigStale();
    element('verouderd').hidden = !stale;
    element('answer').classList.toggle('stale', stale);
    button('overnemen').disabled = stale || count === null;
  }

  function forget() {
    count = null;
    eenheid = 0;
    element('verouderd').hidden = true;
    element('answer').classList.remove('stale');
    button('overnemen').disabled = true;
  }

  /**
   * @param {NodigAnswer} answer
   * @param {NodigQuestion} q
   */
  function show(answer, q) {
    if ('error' in answer || 'errors' in answer) {
      stop('Gestopt met een fout.');
      boxes.showErrors(answer);
      return;
    }
    stop('');
    showProgress(progressBar(), 1000);
    element('answer').textContent = answer.answer;
    element('answer').dataset.count = answer.count === null ? '' : String(answer.count);
    count = answer.count;
    eenheid = q.eenheid;
    checkWindow();  // the window may have changed while the run went
  }

  function start() {
    const fields = ['clears', 'percent', 'runs', 'seed'].map(input);
    const zeker = input('zeker').checked;
    for (const field of zeker ? fields.slice(0, 3) : fields.slice(0, 1)) {
      if (!field.reportValidity()) return;
    }
    if (zeker && !seedOrSay(page, fields[3], 'Benodigd leger')) return;
    const scenario = page.scenario('Benodigd leger');
    if (scenario === null) return;
    const select = byId('leger-eenheid', HTMLSelectElement);
    /** @type {NodigQuestion} */
    const q = {
      kind: 'nodig', scenario, eenheid: Number(select.value),
      clears: Number(fields[0].value),
      percent: zeker ? Number(fields[1].value) : 0, runs: Number(fields[2].value),
      seed: fields[3].value,
    };
    stop('Bezig…');
    forget();
    model.markNodig(q.eenheid, zeker ? 0 : 1);
    showRun(true);
    showProgress(progressBar(), 0);
    cancel = workers.analyse(
        q, (promille) => showProgress(progressBar(), promille),
        (answer) => show(answer, q), () => stop('Gestopt met een fout.'));
  }

  // The answer's count typed into the unit's attacker edit, as the user would.
  function takeOver() {
    if (count === null || button('overnemen').disabled) return;
    view.apply(model.takeOverNodig(eenheid, count));
  }

  const d = byId('leger', HTMLDialogElement);
  byId('leger-open', HTMLButtonElement).addEventListener('click', actions.handler(() => {
    workers.prepareSpares();
    seedAtFirstOpening(d, input('seed'));
    if (!cancel) refresh();
    checkWindow();
    d.showModal();
  }));
  button('start').addEventListener('click', actions.handler(start));
  button('cancel').addEventListener('click', actions.handler(() => stop('Geannuleerd.')));
  button('overnemen').addEventListener('click', actions.handler(takeOver));
  input('vast').addEventListener('change', actions.handler(zekerheid));
  input('zeker').addEventListener('change', actions.handler(zekerheid));
  zekerheid();
  closeWith(page, d, button('close'), () => {
    if (cancel) stop('Geannuleerd.');
  });
  return { checkWindow };
}
