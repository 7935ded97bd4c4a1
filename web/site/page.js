// @ts-check
// The page's face of the window model (velmora.wasm). It builds one HTML
// element per control of the form table, turns each user action into one
// model event and redraws what the model says changed; it decides nothing.
//
//   keys, mouse, typing ──> model.press / click / check / typeText / tab ──┐
//   elements, focus, hints, <dialog> <── apply({changes, focus, errors}) <─┘
//
// This module starts the page and wires its modules together:
//   model.js    the calls into the model and the shapes of its answers
//   engine.js   the model kept alive: a fresh one should it fail
//   actions.js  the count of actions begun and handled, which tests wait for
//   form.js     the window's elements, drawn from the model's answers
//   layout.js   the two layouts, "Klassiek" and "Smal", and the choice
//   input.js    keys, mouse, typing and focus, each one model event
//   boxes.js    the message boxes
//   menu.js     scenarios, links and the results copied
//   keys.js     the desktop's keys: F5, Ctrl+Enter, F10, Tab into an edit,
//               and the hint line
//   storage.js  the window kept in the browser over a reload; "Nieuw"
//   workers.js  the pool of analysis workers (analysis.js; messages.js says
//               what they are asked and answer)
//   chances.js, chart.js  "Kansverdeling"
//   army.js     "Benodigd leger"; dialogs.js what the dialogs share
//   defence.js, best.js  "Benodigde verdediging" and "Beste leger"

import { Ledger } from './actions.js';
import { wireArmy } from './army.js';
import { wireBest } from './best.js';
import { MessageBoxes } from './boxes.js';
import { wireChances } from './chances.js';
import { wireDefence } from './defence.js';
import { byId } from './dom.js';
import { Engine, failureText } from './engine.js';
import { FormView } from './form.js';
import { wireInput } from './input.js';
import { wireKeys } from './keys.js';
import { Layouts } from './layout.js';
import { Menu } from './menu.js';
import './offline.js';  // the page offline, and its updates
import { KeptScenario } from './storage.js';
import { AnalysisWorkers } from './workers.js';

async function start() {
  // Imported here rather than at the top, so that a model that fails to
  // load says so on the page.
  const { default: createVelmora } = await import('./velmora.js');
  const engine = await Engine.start(createVelmora);
  const model = engine.model;
  const actions = new Ledger(document.documentElement);
  const boxes = new MessageBoxes(actions, () => view.followFocus());
  const view = new FormView(byId('form', HTMLElement), model, boxes);
  const table = model.form();
  view.build(table);
  const layouts = new Layouts(view, table.groups, table.width,
                              byId('layout-choice', HTMLSelectElement), actions);
  layouts.wire();
  wireInput(view, model, actions, boxes);
  wireKeys(view, model, actions);
  boxes.wire();
  const menu = new Menu(model, view, boxes, actions);
  menu.wire();
  const workers = new AnalysisWorkers(
      () => document.querySelector('#kansen[open], #leger[open], #verdediging[open], #beste[open]')
        !== null, model);
  const page = { model, view, boxes, actions, workers,
                 scenario: (/** @type {string} */ title) => menu.scenarioOrError(title) };
  const chances = wireChances(page);
  const army = wireArmy(page);
  view.afterApply(() => chances.checkWindow());
  view.afterApply(() => army.checkWindow());
  const defence = wireDefence(page);
  const best = wireBest(page);
  view.afterApply(() => defence.checkWindow());
  view.afterApply(() => best.checkWindow());
  const kept = new KeptScenario(model, view);
  view.afterApply(() => kept.keep());
  byId('scenario-new', HTMLButtonElement)
      .addEventListener('click', actions.handler(() => kept.startAnew()));
  // A failed engine: one box, and a fresh one on the inputs as they were.
  engine.onFailure = actions.handler((error) => engine.restart().then((fresh) => {
    view.build(fresh);
    layouts.regroup(fresh.groups);
    boxes.show(failureText(error), 'critical');
  }, cannotStart));
  try {
    // A link wins over the window kept from the last visit.
    if (!menu.scenarioFromLink()) kept.restore();
  } catch {
    // The engine failed on the link or the kept window: it starts again.
  }
  view.followFocus();
  scrollTo(0, 0);  // the page opens at its top, wherever the focus starts
  document.body.dataset.readyAt = String(performance.now());  // for bench/web_speed.py
  document.body.dataset.ready = 'true';
  // Once the window shows: the browser compiles the engine's code at its
  // first call, so a run on a window of its own takes that wait away from
  // the user's first "Simuleren".
  setTimeout(() => {
    model.warmUp();
    document.body.dataset.warmAt = String(performance.now());  // for bench/web_speed.py
  }, 0);
}

/** @param {Error} e */
function cannotStart(e) {
  byId('form', HTMLElement).textContent = 'Velmora Simulator+ kan niet starten: ' + e.message;
}

start().catch(cannotStart);
