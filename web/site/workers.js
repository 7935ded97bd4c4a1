// @ts-check
// The analysis workers (analysis.js): a pool of one per logical core, at
// most 16. They start loading as an analysis dialog opens, while the user
// sets the fields, so Start does not wait for the model to load. A run
// splits its runs over them as the page's model shares them out, each
// worker a part, and adds up their answers in the model: the figures are
// those of one worker, however many there are. "Beste leger" shares its
// candidates; "Benodigd leger" and "Benodigde verdediging" with certainty
// share each try, their search one step on in the model between tries;
// with the luck as typed a search is one run on one worker.
// The workers of a finished run, their code warmed up, are the next run's;
// a cancelled or failed run's are ended at once, and while a dialog is open
// fresh ones load.
//
// Two settings for tests, read once as the page loads, from localStorage
// (which a link cannot set):
//   velmora.workers       the pool's size, 1 to 16, instead of one per core
//   velmora.brokenWorker  any value: the workers' script is one that does
//                         not exist, as when the server has gone

/** @import { Answer, AnswerTo, AnyAnswer, PartQuestion, Question, Reply, WorkerQuestion } from './messages.js' */
/** @import { Model, NodigStep } from './model.js' */

const MostWorkers = 16;

/** @param {string} key */
function setting(key) {
  try {
    return globalThis.localStorage?.getItem(key) ?? null;
  } catch {
    return null;  // storage shut off: no test set anything
  }
}

/** The pool's size: one worker per logical core, at most MostWorkers. */
export function poolSize() {
  const asked = Number(setting('velmora.workers'));
  const cores = Number.isInteger(asked) && asked >= 1 ? asked
      : globalThis.navigator?.hardwareConcurrency || 1;
  return Math.max(1, Math.min(MostWorkers, cores));
}

function workerScript() {
  return setting('velmora.brokenWorker') === null ? 'analysis.js' : 'absent-analysis.js';
}

// Workers that broke down, their script unloadable say: a spare's error
// can come before any run listens to it, so it is kept here.
/** @type {WeakSet<Worker>} */
const broken = new WeakSet();

/** @param {string} script */
function newWorker(script) {
  const worker = new Worker(script, { type: 'module' });
  worker.addEventListener('error', () => broken.add(worker));
  const born = performance.now();
  worker.addEventListener('message', function loaded(event) {
    if (/** @type {Reply} */ (event.data).kind !== 'ready') return;
    worker.removeEventListener('message', loaded);
    // For the bench: how long the last took to load, and how many have.
    document.body.dataset.workerReadyMs = String(performance.now() - born);
    document.body.dataset.workersReady = String(Number(document.body.dataset.workersReady ?? 0) + 1);
  });
  return worker;
}

/**
 * What the pool asks the page's model: how a run is shared out, and the
 * parts added up.
 * @typedef {Pick<Model, 'kansenShares' | 'runShares' | 'kansenMerge' | 'nodigStep'
 *   | 'verdedigingStep' | 'besteShares' | 'besteMerge'>} Planner
 */

/**
 * A search with certainty as the pool drives it: the model's step, and the
 * question of one part of a try.
 * @typedef {object} Stepper
 * @property {(search: number[], parts: string[]) => NodigStep | Answer} step
 * @property {(count: number, runFrom: number, runTo: number) => PartQuestion} ask
 */

/**
 * @param {AnyAnswer} answer
 * @returns {answer is {part: string}}
 */
function isPart(answer) {
  return 'part' in answer;
}

export class AnalysisWorkers {
  /** @type {Worker[]} */
  #spares = [];
  #script = workerScript();

  /**
   * @param {() => boolean} wanted whether a dialog that runs analyses is open
   * @param {Planner} planner
   * @param {number} [size] the pool's size
   */
  constructor(wanted, planner, size = poolSize()) {
    this.wanted = wanted;
    this.planner = planner;
    this.size = size;
    document.body.dataset.workers = String(size);  // for tests and the bench
  }

  prepareSpares() {
    while (this.#spares.length < this.size) this.#spares.push(newWorker(this.#script));
  }

  // `count` workers for a run: the spares first, save those that broke
  // before they were needed, which make way for fresh ones.
  /** @param {number} count */
  #take(count) {
    for (const worker of this.#spares.filter((w) => broken.has(w))) worker.terminate();
    const taken = this.#spares.filter((w) => !broken.has(w)).slice(0, count);
    this.#spares = this.#spares.filter((w) => !broken.has(w) && !taken.includes(w));
    while (taken.length < count) taken.push(newWorker(this.#script));
    return taken;
  }

  /**
   * Runs question `q` on the pool: progress(thousandths of the whole) now
   * and then, then done(answer), or failed() when a worker broke down.
   * Returns what cancels the run; a run that is over cancels nothing.
   * @template {Question} Q
   * @param {Q} q
   * @param {(promille: number) => void} progress
   * @param {(answer: AnswerTo<Q>) => void} done
   * @param {() => void} failed
   * @returns {() => void}
   */
  analyse(q, progress, done, failed) {
    let over = false;
    /** @type {Worker[]} */
    let busy = [];  // the workers of the run's round
    /** @param {boolean} keep */
    const end = (keep) => {
      over = true;
      for (const worker of busy) {
        worker.onmessage = null;
        worker.onerror = null;
        if (keep && this.#spares.length < this.size) {
          this.#spares.push(worker);
        } else {
          worker.terminate();
        }
      }
      busy = [];
      // The next run, if the dialog stays open, need not wait either.
      if (!keep) {
        setTimeout(() => {
          if (this.wanted()) this.prepareSpares();
        }, 0);
      }
    };
    const fail = () => {
      if (over) return;
      end(false);
      failed();
    };
    /** @param {AnyAnswer} answer */
    const finish = (answer) => {
      end(true);
      done(/** @type {AnswerTo<Q>} */ (answer));
    };

    /**
     * One round: each question on a worker of its own, the progress their
     * reports weighed by `weights`, then the answers in the questions' order.
     * @param {WorkerQuestion[]} questions
     * @param {number[]} weights
     * @param {(promille: number) => void} heard thousandths of the round
     * @param {(answers: AnyAnswer[]) => void} then
     */
    const round = (questions, weights, heard, then) => {
      busy = this.#take(questions.length);
      const total = weights.reduce((a, b) => a + b, 0) || 1;
      const reported = questions.map(() => 0);
      /** @type {AnyAnswer[]} */
      const answers = [];
      let left = questions.length;
      busy.forEach((worker, i) => {
        worker.onmessage = (event) => {
          /** @type {Reply} */
          const m = event.data;
          if (over) return;
          if (m.kind === 'progress') {
            reported[i] = m.data;
            heard(reported.reduce((sum, p, j) => sum + p * weights[j], 0) / total);
          } else if (m.kind === 'answer') {
            answers[i] = m.data;
            worker.onmessage = null;
            worker.onerror = null;
            if (--left > 0) return;
            // The round's workers are the next round's, or the run's spares.
            const done = busy;
            busy = [];
            this.#spares.push(...done);
            then(answers);
          } else if (m.kind === 'error') {
            fail();
          }
        };
        worker.onerror = fail;
        worker.postMessage(questions[i]);
      });
    };

    // An answer that is no part ends the run: every worker read the same
    // window, so the first says what all would.
    /**
     * @param {AnyAnswer[]} answers
     * @returns {Answer | null}
     */
    const notAPart = (answers) => {
      const other = answers.find((a) => !isPart(a));
      return other ? /** @type {Answer} */ (other) : null;
    };
    /** @param {AnyAnswer[]} answers all parts */
    const texts = (answers) => answers.map((a) => (/** @type {{part: string}} */ (a)).part);

    if (q.kind === 'kansen') {
      const shares = this.planner.kansenShares(q.runs, this.size).parts.filter((s) => s.work > 0);
      round(shares.map((s) => ({ kind: 'kansen-part', scenario: q.scenario, runs: q.runs,
                                 seed: q.seed, max: q.max, runFrom: s.runs[0], runTo: s.runs[1],
                                 luckFrom: s.lucks[0], luckTo: s.lucks[1] })),
            shares.map((s) => s.work), (promille) => progress(Math.floor(promille)),
            (answers) => {
              const other = notAPart(answers);
              finish(other ?? this.planner.kansenMerge(q.runs, q.seed, q.max, texts(answers)));
            });
    } else if (q.kind === 'beste') {
      const ranges = this.planner.besteShares(q.farm, q.step, q.max, q.eenheden, this.size).parts
          .filter(([from, to]) => to > from);
      if (ranges.length === 0) {
        // No candidates, or a question the model refuses: one worker says what.
        round([q], [1], () => {}, (answers) => finish(answers[0]));
      } else {
        round(ranges.map(([from, to]) => ({ kind: 'beste-part', scenario: q.scenario, farm: q.farm,
                                            step: q.step, max: q.max, eenheden: q.eenheden, from,
                                            to })),
              ranges.map(([from, to]) => to - from), (promille) => progress(Math.floor(promille)),
              (answers) => {
                const other = notAPart(answers);
                finish(other ?? this.planner.besteMerge(q.scenario, q.farm, q.step, q.max,
                                                        q.eenheden, texts(answers)));
              });
      }
    } else if ((q.kind === 'nodig' || q.kind === 'verdediging') && q.percent !== 0) {
      /** @type {Stepper} */
      const stepper = q.kind === 'nodig'
        ? {
            step: (search, parts) => this.planner.nodigStep(q.eenheid, q.clears, q.percent, q.runs,
                                                            q.seed, search, parts),
            ask: (count, runFrom, runTo) => ({
              kind: 'nodig-try', scenario: q.scenario, eenheid: q.eenheid, count,
              clears: q.clears, percent: q.percent, runs: q.runs, seed: q.seed, runFrom, runTo,
            }),
          }
        : {
            step: (search, parts) => this.planner.verdedigingStep(q.scenario, q.clears, q.percent,
                                                                  q.runs, q.seed, search, parts),
            ask: (villages, runFrom, runTo) => ({
              kind: 'verdediging-try', scenario: q.scenario, villages, clears: q.clears,
              percent: q.percent, runs: q.runs, seed: q.seed, runFrom, runTo,
            }),
          };
      this.#search(q.runs, stepper, [0, 0, 0, 0], [], round, progress, finish, notAPart, texts);
    } else {
      round([q], [1], (promille) => progress(Math.floor(promille)), (answers) => finish(answers[0]));
    }
    return () => {
      if (!over) end(false);
    };
  }

  /**
   * A search with certainty: the model says what to try, each try's `runs`
   * runs go over the workers, and their parts take the search one step on.
   * @param {number} runs
   * @param {Stepper} stepper
   * @param {number[]} search
   * @param {string[]} parts
   * @param {(questions: PartQuestion[], weights: number[], heard: (promille: number) => void,
   *          then: (answers: AnyAnswer[]) => void) => void} round
   * @param {(promille: number) => void} progress
   * @param {(answer: AnyAnswer) => void} finish
   * @param {(answers: AnyAnswer[]) => Answer | null} notAPart
   * @param {(answers: AnyAnswer[]) => string[]} texts
   */
  #search(runs, stepper, search, parts, round, progress, finish, notAPart, texts) {
    const step = stepper.step(search, parts);
    if (!('try' in step)) {
      finish(step);
      return;
    }
    const shared = this.planner.runShares(runs, this.size).parts.filter(([a, b]) => b > a);
    // No runs to share: one worker takes the try whole and says what is wrong.
    const ranges = shared.length > 0 ? shared : [[0, runs]];
    progress(Math.floor(step.from));
    round(ranges.map(([runFrom, runTo]) => stepper.ask(step.try, runFrom, runTo)),
          ranges.map(([a, b]) => b - a),
          (promille) => progress(Math.min(1000, Math.floor(step.from + step.span * promille / 1000))),
          (answers) => {
            const other = notAPart(answers);
            if (other) {
              finish(other);
            } else {
              this.#search(runs, stepper, step.search, texts(answers), round, progress, finish,
                           notAPart, texts);
            }
          });
  }
}
