// @ts-check
// "Benodigd leger": the smallest army of one unit that does the job in so
// many clears, with the luck as typed or in a share of random-luck runs,
// run in a worker on the page's scenario; its count can be taken over into
// the window.

import { analyseOnBar, applyDialogRules, closeWith, dialogParts, resultOrSay, seedAtFirstOpening,
         seedOrSay, showProgress, showRunning, wireTakeOver } from './dialogs.js';
import { byId } from './dom.js';

/** @import { DialogContext } from './dialogs.js' */
/** @import { NodigQuestion } from './messages.js' */
/** @import { NodigAnswer } from './model.js' */

/**
 * @param {DialogContext} page
 * @returns {{checkWindow(): void}}
 */
export function wireArmy(page) {
  const { model, actions, workers } = page;
  const rules = model.dialogRules();
  const { runStates } = rules;
  /** @type {(() => void) | null} */
  let cancel = null;
  let shown = false;  // an answer is on the line

  const { input, button, element, progressBar } = dialogParts('leger');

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
    const offer = model.units(Number(select.value));
    select.replaceChildren(...offer.units.map((u) => new Option(u.name, String(u.eenheid))));
    select.value = String(offer.eenheid);
    element('vast-text').textContent = offer.vastGeluk;
  }

  // An answer for a window that now reads otherwise stays, greyed, with a
  // note, and cannot be taken over; the count of the unit itself does not
  // count, so taking an answer over keeps it current.
  function checkWindow() {
    if (!shown) return;
    const stale = model.nodigStale();
    element('verouderd').hidden = !stale;
    element('answer').classList.toggle('stale', stale);
    button('overnemen').disabled = !model.nodigCanTakeOver();
  }

  function forget() {
    shown = false;
    element('verouderd').hidden = true;
    element('answer').classList.remove('stale');
    button('overnemen').disabled = true;
  }

  /** @param {NodigAnswer} answer */
  function show(answer) {
    if (!resultOrSay(page, answer, () => stop(runStates.failed))) return;
    stop('');
    showProgress(progressBar(), 1000);
    element('answer').textContent = answer.answer;
    element('answer').dataset.count = answer.count === null ? '' : String(answer.count);
    model.answeredNodig(answer.count === null ? -1 : answer.count, answer.answer);
    shown = true;
    checkWindow();  // the window may have changed while the run went
  }

  function start() {
    const fields = ['clears', 'percent', 'runs', 'seed'].map(input);
    const zeker = input('zeker').checked;
    for (const field of zeker ? fields.slice(0, 3) : fields.slice(0, 1)) {
      if (!field.reportValidity()) return;
    }
    if (zeker && !seedOrSay(page, fields[3], rules.leger.title)) return;
    const scenario = page.scenario(rules.leger.title);
    if (scenario === null) return;
    const select = byId('leger-eenheid', HTMLSelectElement);
    /** @type {NodigQuestion} */
    const q = {
      kind: 'nodig', scenario, eenheid: Number(select.value),
      clears: Number(fields[0].value),
      percent: zeker ? Number(fields[1].value) : 0, runs: Number(fields[2].value),
      seed: fields[3].value,
    };
    stop(runStates.running);
    forget();
    model.markNodig(q.eenheid, q.clears, q.percent, q.runs, q.seed);
    showRun(true);
    cancel = analyseOnBar(page, q, progressBar(), (answer) => show(answer),
                          () => stop(runStates.failed));
  }

  // The answer's count typed into the unit's attacker edit, as the user would.

  applyDialogRules('leger', rules.leger, rules);
  button('overnemen').textContent = rules.takeOver;
  const d = byId('leger', HTMLDialogElement);
  byId('leger-open', HTMLButtonElement).addEventListener('click', actions.handler(() => {
    workers.prepareSpares();
    seedAtFirstOpening(d, input('seed'));
    if (!cancel) refresh();
    checkWindow();
    d.showModal();
  }));
  button('start').addEventListener('click', actions.handler(start));
  button('cancel').addEventListener('click', actions.handler(() => stop(runStates.cancelled)));
  wireTakeOver(page, button('overnemen'), () => model.takeOverNodig());
  input('vast').addEventListener('change', actions.handler(zekerheid));
  input('zeker').addEventListener('change', actions.handler(zekerheid));
  zekerheid();
  closeWith(page, d, button('close'), () => {
    if (cancel) stop(runStates.cancelled);
  });
  return { checkWindow };
}
