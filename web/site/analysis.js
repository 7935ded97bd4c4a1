// The analysis worker: "Kansverdeling" and "Benodigd leger" run here, each
// on a window of its own opened on the page's scenario, so the page never
// freezes; "Annuleren" ends the worker.
'use strict';
importScripts('velmora.js');

const ready = createVelmora().then((module) => ({
  kansen: module.cwrap('velmora_kansen', 'string', ['string', 'number', 'string', 'number']),
  nodig: module.cwrap('velmora_nodig', 'string',
                      ['string', 'number', 'number', 'number', 'number', 'string']),
}));

onmessage = async (event) => {
  const run = await ready;
  const q = event.data;
  const answer = q.kind === 'nodig'
      ? run.nodig(q.scenario, q.eenheid, q.clears, q.percent, q.runs, q.seed)
      : run.kansen(q.scenario, q.runs, q.seed, q.max);
  postMessage(JSON.parse(answer));
};
