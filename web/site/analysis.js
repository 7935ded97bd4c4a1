// @ts-check
// The analysis worker: "Kansverdeling", "Benodigd leger", "Benodigde
// verdediging" and "Beste leger" run here, each
// on a window of its own opened on the page's scenario, so the page never
// freezes; "Annuleren" ends the worker. The page starts one ahead of need,
// so a run does not wait for the model to load. What it hears and answers
// is declared in messages.js.

import { bindAnalysis } from './model.js';
import { answered, failed, progress, ready } from './messages.js';

/** @import { Answer, Question, Reply } from './messages.js' */

/** @param {Reply} message */
function reply(message) {
  postMessage(message);
}

// The model is imported here rather than at the top, so that one which
// fails to load is a fault this worker answers with.
const model = import('./velmora.js')
    .then(({ default: createVelmora }) => createVelmora())
    .then((module) => bindAnalysis(module, (promille) => reply(progress(promille))));
model.then(() => reply(ready()));

// A model that fails to load, or fails in a run, ends the run as a fault
// would.
addEventListener('message', async (event) => {
  let run;
  try {
    run = await model;
  } catch (e) {
    reply(failed(String(e)));
    return;
  }
  /** @type {Question} */
  const q = event.data;
  /** @type {Answer} */
  let answer;
  try {
    switch (q.kind) {
      case 'nodig':
        answer = run.nodig(q.scenario, q.eenheid, q.clears, q.percent, q.runs, q.seed);
        break;
      case 'verdediging':
        answer = run.verdediging(q.scenario, q.clears, q.percent, q.runs, q.seed);
        break;
      case 'beste':
        answer = run.beste(q.scenario, q.farm, q.step, q.max, q.eenheden);
        break;
      default:
        answer = run.kansen(q.scenario, q.runs, q.seed, q.max);
    }
  } catch (e) {
    reply(failed(String(e)));
    return;
  }
  reply(answered(answer));
});
