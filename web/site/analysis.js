// The analysis worker: "Kansverdeling" and "Benodigd leger" run here, each
// on a window of its own opened on the page's scenario, so the page never
// freezes; "Annuleren" ends the worker. The page starts one ahead of need,
// so a run does not wait for the model to load.
//
//   page ──> {kind, scenario, …} ──> worker
//   page <── {ready} once, then {progress: 0…1000} now and then, then {answer}
'use strict';
importScripts('velmora.js');

const ready = createVelmora().then((module) => {
  // The share done, in thousandths, as the run reports it.
  module.onProgress = (promille) => postMessage({ progress: promille });
  return {
    kansen: module.cwrap('velmora_kansen', 'string', ['string', 'number', 'string', 'number']),
    nodig: module.cwrap('velmora_nodig', 'string',
                        ['string', 'number', 'number', 'number', 'number', 'string']),
  };
});
ready.then(() => postMessage({ ready: true }));

// A model that fails to load ends the run as a fault would.
onmessage = async (event) => {
  let run;
  try {
    run = await ready;
  } catch (e) {
    postMessage({ failed: String(e) });
    return;
  }
  const q = event.data;
  const answer = q.kind === 'nodig'
      ? run.nodig(q.scenario, q.eenheid, q.clears, q.percent, q.runs, q.seed)
      : run.kansen(q.scenario, q.runs, q.seed, q.max);
  postMessage({ answer: JSON.parse(answer) });
};
