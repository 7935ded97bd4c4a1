// The analysis worker: "Kansverdeling" runs here, on a window of its own
// opened on the page's scenario, so the page never freezes; "Annuleren"
// ends the worker.
'use strict';
importScripts('velmora.js');

const ready = createVelmora().then(
    (module) => module.cwrap('velmora_kansen', 'string',
                             ['string', 'number', 'string', 'number']));

onmessage = async (event) => {
  const kansen = await ready;
  const { scenario, runs, seed, max } = event.data;
  postMessage(JSON.parse(kansen(scenario, runs, seed, max)));
};
