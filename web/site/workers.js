// @ts-check
// The analysis workers (analysis.js). A worker starts loading as an analysis
// dialog opens, while the user sets the fields, so Start does not wait for
// the model to load; a run takes it, and the worker of a finished run, its
// code warmed up, becomes the next spare. A cancelled run's worker is ended,
// and while a dialog is open a new one loads.

/** @import { AnswerTo, Question, Reply } from './messages.js' */

// Workers that broke down, their script unloadable say: a spare's error
// can come before any run listens to it, so it is kept here.
/** @type {WeakSet<Worker>} */
const broken = new WeakSet();

function newWorker() {
  const worker = new Worker('analysis.js', { type: 'module' });
  worker.addEventListener('error', () => broken.add(worker));
  const born = performance.now();
  worker.addEventListener('message', function loaded(event) {
    if (/** @type {Reply} */ (event.data).kind !== 'ready') return;
    worker.removeEventListener('message', loaded);
    document.body.dataset.workerReadyMs = String(performance.now() - born);  // for the bench
  });
  return worker;
}

export class AnalysisWorkers {
  /** @type {Worker | null} */
  #spare = null;

  /** @param {() => boolean} wanted whether a dialog that runs analyses is open */
  constructor(wanted) {
    this.wanted = wanted;
  }

  prepareSpare() {
    if (!this.#spare) this.#spare = newWorker();
  }

  /**
   * Runs question `q` on the spare worker: progress(thousandths) now and
   * then, then done(answer), or failed() when the worker broke down. Returns
   * what cancels the run; a run that is over cancels nothing.
   * @template {Question} Q
   * @param {Q} q
   * @param {(promille: number) => void} progress
   * @param {(answer: AnswerTo<Q>) => void} done
   * @param {() => void} failed
   * @returns {() => void}
   */
  analyse(q, progress, done, failed) {
    // A spare that broke before it was needed makes way for a fresh one; if
    // that cannot load either, its error ends this run.
    if (this.#spare && broken.has(this.#spare)) {
      this.#spare.terminate();
      this.#spare = null;
    }
    const worker = this.#spare || newWorker();
    this.#spare = null;
    let over = false;
    /** @param {boolean} keep */
    const end = (keep) => {
      over = true;
      worker.onmessage = null;
      worker.onerror = null;
      if (keep && !this.#spare) {
        this.#spare = worker;
      } else {
        worker.terminate();
        // The next run, if the dialog stays open, need not wait either.
        setTimeout(() => {
          if (this.wanted()) this.prepareSpare();
        }, 0);
      }
    };
    worker.onmessage = (event) => {
      /** @type {Reply} */
      const m = event.data;
      if (over) return;
      if (m.kind === 'progress') {
        progress(m.data);
      } else if (m.kind === 'answer') {
        end(true);
        done(/** @type {AnswerTo<Q>} */ (m.data));
      } else if (m.kind === 'error') {
        end(false);
        failed();
      }
    };
    worker.onerror = () => {
      if (over) return;
      end(false);
      failed();
    };
    worker.postMessage(q);
    return () => {
      if (!over) end(false);
    };
  }
}
