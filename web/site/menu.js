// @ts-check
// The menu bar: scenarios from a file or a link, saved, copied as a link,
// and the results copied as TAB text; its status line says what was done.

import { byId } from './dom.js';
import { simulate } from './keys.js';

/** @import { Ledger } from './actions.js' */
/** @import { MessageBoxes } from './boxes.js' */
/** @import { FormView } from './form.js' */
/** @import { Fault, Model, Update } from './model.js' */

export class Menu {
  /**
   * @param {Model} model
   * @param {FormView} view
   * @param {MessageBoxes} boxes
   * @param {Ledger} actions
   */
  constructor(model, view, boxes, actions) {
    this.model = model;
    this.view = view;
    this.boxes = boxes;
    this.actions = actions;
  }

  /**
   * A link's scenario, and its battle: the shown "Simuleren" runs once, so
   * the receiver sees the sender's figures. Whether the address holds a
   * link, opened or not.
   */
  scenarioFromLink() {
    const hash = location.hash;
    if (hash.length <= 1) return false;
    if (this.#openedOrSay(this.model.openLink(hash.slice(1)))) simulate(this.view, this.model);
    return true;
  }

  /**
   * The inputs as "Scenario opslaan" writes them, or null when they cannot
   * be written: then a box under `title` says why.
   * @param {string} title
   * @returns {string | null}
   */
  scenarioOrError(title) {
    const answer = this.model.scenarioText();
    if ('error' in answer) {
      this.boxes.show(answer.error, 'critical', title);
      return null;
    }
    return answer.text;
  }

  wire() {
    const handler = this.actions.handler.bind(this.actions);
    const input = byId('scenario-file', HTMLInputElement);
    input.addEventListener('change', handler((event) => this.#scenarioChosen(event)));
    byId('scenario-open', HTMLButtonElement)
        .addEventListener('click', handler(() => input.click()));
    byId('scenario-save', HTMLButtonElement)
        .addEventListener('click', handler(() => this.#scenarioSave()));
    byId('link-copy', HTMLButtonElement).addEventListener('click', handler(() => this.#linkCopy()));
    byId('results-copy', HTMLButtonElement).addEventListener(
        'click', handler(() => this.#copy(this.model.resultsText(), 'Resultaten gekopieerd.')));
    window.addEventListener('hashchange', handler(() => this.scenarioFromLink()));
  }

  /**
   * @param {Uint8Array} bytes
   * @param {string} source
   */
  #openScenario(bytes, source) {
    return this.#openedOrSay(this.model.openScenario(bytes, source));
  }

  /**
   * A scenario's answer: the window it leaves, or the box of its fault.
   * @param {Update | Fault} answer
   */
  #openedOrSay(answer) {
    if ('error' in answer) {
      this.boxes.show(answer.error, 'critical', 'Scenario openen');
      return false;
    }
    this.view.apply(answer);
    return true;
  }

  /** @param {string} text */
  #say(text) {
    byId('status', HTMLElement).textContent = text;
  }

  /**
   * @param {string} text
   * @param {string} done
   */
  async #copy(text, done) {
    try {
      await navigator.clipboard.writeText(text);
      this.#say(done);
    } catch {
      this.boxes.show('Kopiëren lukt niet: de browser staat het klembord niet toe.', 'critical',
                      'Velmora Simulator+');
    }
  }

  #linkCopy() {
    const text = this.scenarioOrError('Link kopiëren');
    if (text === null) return;
    const link = location.href.split('#')[0] + '#' + encodeURIComponent(text);
    // The address bar shows the link too, until the window changes.
    history.replaceState(null, '', link);
    return this.#copy(link, 'Link gekopieerd.').then(() => this.#share(link));
  }

  // Where the browser has a share sheet, the link is offered to it too; a
  // sheet closed without sharing leaves the link copied all the same.
  /** @param {string} link */
  async #share(link) {
    if (typeof navigator.share !== 'function') return;
    try {
      await navigator.share({ title: document.title, url: link });
    } catch {
      // not shared
    }
  }

  #scenarioSave() {
    const text = this.scenarioOrError('Scenario opslaan');
    if (text === null) return;
    const url = URL.createObjectURL(new Blob([text], { type: 'text/plain;charset=utf-8' }));
    const a = document.createElement('a');
    a.href = url;
    a.download = 'scenario.velmora';
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 1000);
  }

  /** @param {Event} event */
  async #scenarioChosen(event) {
    const input = /** @type {HTMLInputElement} */ (event.target);
    const file = /** @type {FileList} */ (input.files)[0];
    input.value = '';
    if (!file) return;
    // No further than one byte beyond the most a scenario may hold: that
    // byte is enough for the model to refuse it.
    const bytes = new Uint8Array(
        await file.slice(0, this.model.maxScenarioBytes + 1).arrayBuffer());
    if (this.#openScenario(bytes, file.name)) this.#say(file.name + ' geopend.');
  }
}
