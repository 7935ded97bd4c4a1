// @ts-check
// The page's engine, kept alive. Every call into the model goes through
// here; should one fail (a trap of the WebAssembly code, memory access out
// of bounds say, or an exception that escapes it), that instance is done
// for: nothing says what its memory still holds. The failure is reported,
// and a fresh instance of the module opens the inputs as they last were
// (the scenario the model wrote after the last call that went well), so
// the page carries on where the player was.

import { bindModel } from './model.js';

/** @import { VelmoraModule } from './velmora.js' */
/** @import { FormTable, Model } from './model.js' */

// Whether a call's answer is an update of the window: after each, the model
// writes the inputs down again. Only an update changes them.
/** @param {unknown} answer */
const isUpdate = (answer) => typeof answer === 'object' && answer !== null && 'changes' in answer;

/**
 * The box that reports a failed engine.
 * @param {unknown} error
 */
export function failureText(error) {
  const what = error instanceof Error ? error.message : String(error);
  return 'De rekenkern van Velmora Simulator+ is vastgelopen (' + what + ') en opnieuw ' +
         'gestart met de invoer van het venster.';
}

export class Engine {
  /** @type {() => Promise<VelmoraModule>} */
  #create;
  /** @type {Model} */
  #current;
  /** @type {string | null} the inputs after the last call that went well; null: the defaults */
  #inputs = null;
  #failed = false;
  /**
   * Hears of a failed call, once per instance, as it happens; the page then
   * restarts the engine.
   * @type {(error: unknown) => void}
   */
  onFailure = () => {};

  /**
   * @param {() => Promise<VelmoraModule>} create a fresh instance of the module
   * @param {Model} first
   */
  constructor(create, first) {
    this.#create = create;
    this.#current = first;
    /** The page's calls, on whichever instance runs now. */
    this.model = /** @type {Model} */ (Object.fromEntries(Object.entries(first).map(
        ([name, value]) => [name, typeof value === 'function'
            ? (/** @type {unknown[]} */ ...args) => this.#call(name, args) : value])));
  }

  /** @param {() => Promise<VelmoraModule>} create */
  static async start(create) {
    return new Engine(create, bindModel(await create()));
  }

  /**
   * @param {string} name
   * @param {unknown[]} args
   */
  #call(name, args) {
    if (this.#failed) throw new Error('de rekenkern start opnieuw');
    const calls = /** @type {Record<string, (...args: unknown[]) => unknown>} */ (
      /** @type {unknown} */ (this.#current));
    try {
      const answer = calls[name](...args);
      if (isUpdate(answer)) {
        const written = this.#current.scenarioText();
        if ('text' in written) this.#inputs = written.text;
      }
      return answer;
    } catch (e) {
      this.#failed = true;
      this.onFailure(e);
      throw e;
    }
  }

  /**
   * A fresh instance on the inputs as they last were, or on the defaults
   * should those fail it too; its window, to draw.
   * @returns {Promise<FormTable>}
   */
  async restart() {
    let fresh = bindModel(await this.#create());
    if (this.#inputs !== null) {
      try {
        fresh.openScenario(new TextEncoder().encode(this.#inputs), '');
      } catch {
        this.#inputs = null;
        fresh = bindModel(await this.#create());
      }
    }
    this.#current = fresh;
    this.#failed = false;
    return fresh.form();
  }
}
