// @ts-check
// What the page has handled. Every user action the page handles is counted
// on the root element as it begins (data-actions) and once it is over
// (data-handled): the model's answer drawn and every box it raised shown. A
// press is over once the button has come up and its boxes show; a file once
// it has been read; a closed box once the next one shows. Equal counts:
// nothing is on its way, so what the page shows is what the actions so far
// leave. The page's browser tests wait for these counts, never for a time.

export class Ledger {
  #begun = 0;
  #handled = 0;

  /** @param {{dataset: DOMStringMap}} root the page's root element */
  constructor(root) {
    this.root = root;
  }

  begins() {
    this.root.dataset.actions = String(++this.#begun);
  }

  ends() {
    this.root.dataset.handled = String(++this.#handled);
  }

  /**
   * `f` as an event handler whose action is over when `f` returns, or when
   * the promise it returns settles.
   * @template {unknown[]} A
   * @template R
   * @param {(...args: A) => R} f
   * @returns {(...args: A) => R}
   */
  handler(f) {
    return (...args) => {
      this.begins();
      let result;
      try {
        result = f(...args);
      } catch (e) {
        this.ends();
        throw e;
      }
      if (result instanceof Promise) return /** @type {R} */ (result.finally(() => this.ends()));
      this.ends();
      return result;
    };
  }
}
