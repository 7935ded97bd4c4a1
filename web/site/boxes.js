// @ts-check
// The message boxes: one <dialog>, modal as the desktop's boxes are, that
// shows the boxes an action raised one after the other.

import { byId } from './dom.js';

/** @import { Ledger } from './actions.js' */
/** @import { ErrorBox, Fault, RunErrors } from './model.js' */

/** @typedef {'information' | 'critical'} BoxKind */

/**
 * @typedef {object} Box
 * @property {string} text
 * @property {BoxKind} kind
 * @property {string} title
 * @property {HTMLElement | undefined} then takes the focus when the box closes
 */

export class MessageBoxes {
  /** @type {Box[]} */
  #queue = [];
  /** @type {Box | null} */
  #shown = null;
  /** @type {ErrorBox[]} boxes of events, waiting for the mouse button to come up */
  #pending = [];
  // While the mouse button is down, the boxes its press raised wait: the
  // press is over once the button is up.
  held = false;

  /**
   * @param {Ledger} actions
   * @param {() => void} afterLast gives the focus back once the last box has closed
   */
  constructor(actions, afterLast) {
    this.actions = actions;
    this.afterLast = afterLast;
    this.dialog = byId('message', HTMLDialogElement);
  }

  get open() {
    return this.dialog.open;
  }

  // OK and Escape close the box and show the next one in the same turn, so
  // no other action comes between two boxes of one action.
  wire() {
    const close = this.actions.handler((/** @type {Event} */ event) => {
      event.preventDefault();
      if (this.open) this.dialog.close();
      this.#next();
    });
    byId('message-ok', HTMLButtonElement).addEventListener('click', close);
    this.dialog.addEventListener('cancel', close);
  }

  /**
   * A stop message is a result of the run: the information icon; every
   * other error the error icon. `then` takes the focus when the box closes.
   * @param {string} text
   * @param {BoxKind} kind
   * @param {string} [title]
   * @param {HTMLElement} [then]
   */
  show(text, kind, title, then) {
    this.#queue.push({ text, kind, title: title || 'Velmora Simulator+', then });
    if (!this.open) this.#next();
  }

  #next() {
    if (this.#shown && this.#shown.then) this.#shown.then.focus();
    const m = this.#queue.shift();
    this.#shown = m || null;
    if (!m) {
      this.afterLast();
      return;
    }
    const d = this.dialog;
    d.dataset.kind = m.kind;
    byId('message-icon', HTMLElement)
        .setAttribute('aria-label', m.kind === 'information' ? 'Informatie' : 'Fout');
    byId('message-title', HTMLElement).textContent = m.title;
    byId('message-text', HTMLElement).textContent = m.text;
    d.showModal();
  }

  /**
   * The boxes an event raised: at once, or once the mouse button is up.
   * @param {ErrorBox[]} errors
   */
  raise(errors) {
    this.#pending.push(...errors);
    if (!this.held) this.showPending();
  }

  showPending() {
    for (const e of this.#pending.splice(0)) this.show(e.text, e.stop ? 'information' : 'critical');
  }

  /**
   * The boxes of an analysis that gave no result.
   * @param {Fault | RunErrors} answer
   */
  showErrors(answer) {
    const errors = 'errors' in answer ? answer.errors : [{ text: answer.error, stop: false }];
    for (const e of errors) this.show(e.text, e.stop ? 'information' : 'critical');
  }
}
