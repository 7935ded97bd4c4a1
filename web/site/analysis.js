// @ts-check
// An analysis worker: "Kansverdeling", "Benodigd leger", "Benodigde
// verdediging" and "Beste leger" run here, a part of each run in every
// worker of the page's pool, each on a window of its own opened on the
// page's scenario, so the page never freezes; "Annuleren" ends the workers.
// The page starts them ahead of need, so a run does not wait for the model
// to load. What it hears and answers
// is declared in messages.js.

import { bindAnalysis } from './model.js';
import { answered, failed, progress, ready } from './messages.js';

/** @import { AnyAnswer, Reply, WorkerQuestion } from './messages.js' */
/** @import { bindAnalysis as Bind } from './model.js' */

/**
 * @param {ReturnType<typeof Bind>} run
 * @param {WorkerQuestion} q
 * @returns {AnyAnswer}
 */
function answerTo(run, q) {
  switch (q.kind) {
    case 'nodig':
      return run.nodig(q.scenario, q.eenheid, q.clears, q.percent, q.runs, q.seed);
    case 'verdediging':
      return run.verdediging(q.scenario, q.clears, q.percent, q.runs, q.seed);
    case 'beste':
      return run.beste(q.scenario, q.farm, q.step, q.max, q.eenheden);
    case 'kansen-part':
      return run.kansenPart(q.scenario, q.runs, q.seed, q.max, q.runFrom, q.runTo, q.luckFrom,
                            q.luckTo);
    case 'verdediging-try':
      return run.verdedigingTry(q.scenario, q.villages, q.clears, q.percent, q.runs, q.seed,
                                q.runFrom, q.runTo);
    case 'beste-part':
      return run.bestePart(q.scenario, q.farm, q.step, q.max, q.eenheden, q.from, q.to);
    case 'nodig-try':
      return run.nodigTry(q.scenario, q.eenheid, q.count, q.clears, q.percent, q.runs, q.seed,
                          q.runFrom, q.runTo);
  }
}

/** @param {Reply} message */
function reply(message) {
  postMessage(message);
}

// The model is imported here rather than at the top, so that one which
// fails to load is a fault this worker answers with.
const model = import('./velmora.js')
    .then(({ default: createVelmora }) => createVelmora())
    .then((module) => bindAnalysis(module, (promille) => reply(progress(promille))));
// Ready once the engine's code is compiled and optimised too: the browser
// compiles it at its first call and optimises what has run for a while,
// neither of which need fall on the first run.
model.then((run) => {
  run.warmUp();
  reply(ready());
});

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
  /** @type {WorkerQuestion} */
  const q = event.data;
  let answer;
  try {
    answer = answerTo(run, q);
  } catch (e) {
    reply(failed(String(e)));
    return;
  }
  reply(answered(answer));
});
