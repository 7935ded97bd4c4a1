// @ts-check
// Nothing typed is lost on a reload, or when a phone drops the tab: the
// window's scenario, as "Scenario opslaan" writes it, is kept in the
// browser's storage after every change and opened again when the page opens
// without a link. "Nieuw" gives the window as it opens and forgets it.

/** @import { FormView } from './form.js' */
/** @import { Model } from './model.js' */

const Key = 'velmora.scenario';

/**
 * The part of the browser's storage used here.
 * @typedef {Pick<Storage, 'getItem' | 'setItem' | 'removeItem'>} Shelf
 */

/**
 * The page's local storage, or null where the browser keeps none (storage
 * turned off, a sandboxed frame).
 * @returns {Shelf | null}
 */
function localShelf() {
  try {
    return window.localStorage;
  } catch {
    return null;
  }
}

export class KeptScenario {
  /** @type {string | null} the text the shelf holds, as far as the page knows */
  #kept = null;

  /**
   * @param {Pick<Model, 'scenarioText' | 'openScenario' | 'startAnew'>} model
   * @param {Pick<FormView, 'apply'>} view
   * @param {Shelf | null} shelf
   * @param {() => void} dropLink takes a link's fragment out of the
   *     address bar
   */
  constructor(model, view, shelf = localShelf(), dropLink = dropFragment) {
    this.model = model;
    this.view = view;
    this.shelf = shelf;
    this.dropLink = dropLink;
  }

  /**
   * After every update: a window that reads otherwise than the one kept is
   * kept instead. A window whose scenario cannot be written leaves the last
   * one kept. Once the window has changed, a link in the address bar no
   * longer stands for it; it goes, so that a reload opens what is kept.
   */
  keep() {
    const answer = this.model.scenarioText();
    if ('error' in answer || answer.text === this.#kept) return;
    this.#kept = answer.text;
    this.#write(() => this.shelf?.setItem(Key, answer.text));
    this.dropLink();
  }

  /**
   * The kept scenario opened as a link's would be, without a run. One that
   * no longer opens (written by another version of the page) is dropped
   * without a word: the page opens as it always did.
   */
  restore() {
    let text = null;
    this.#write(() => {
      text = this.shelf?.getItem(Key) ?? null;
    });
    if (text === null) return;
    const answer = this.model.openScenario(new TextEncoder().encode(text), '');
    if ('error' in answer) {
      this.#forget();
      return;
    }
    this.#kept = text;
    this.view.apply(answer);
  }

  // "Nieuw"
  startAnew() {
    this.view.apply(this.model.startAnew());
    this.#forget();
    const answer = this.model.scenarioText();
    if (!('error' in answer)) this.#kept = answer.text;
  }

  #forget() {
    this.#kept = null;
    this.#write(() => this.shelf?.removeItem(Key));
  }

  // A full or refused storage costs the player the reload, not the page.
  /** @param {() => void} f */
  #write(f) {
    try {
      f();
    } catch {
      // nothing kept
    }
  }
}

function dropFragment() {
  const at = location.href.indexOf('#');
  if (at >= 0) history.replaceState(history.state, '', location.href.slice(0, at));
}
