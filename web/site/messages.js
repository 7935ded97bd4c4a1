// @ts-check
// What the page and the analysis workers say to each other, declared once
// for both: the page asks a worker one question, the worker answers with
// messages that are each a kind and its data. A run of "Kansverdeling" asks
// each worker of the pool a part ('kansen-part'), one of "Beste leger" a
// range of its candidates ('beste-part'); a search of "Benodigd leger" or
// "Benodigde verdediging" with certainty asks a part of every try
// ('nodig-try', 'verdediging-try'); the page adds the parts up in its own
// model.
//
//   page ──> {kind: 'kansen-part' | 'nodig' | 'verdediging' | 'beste' | 'beste-part' | …} ──> worker
//   page <── {kind: 'ready'} once its model has loaded,
//            {kind: 'progress', data: 0…1000} now and then, in thousandths
//              of what it was asked,
//            then {kind: 'answer', data: the model's answer},
//            or {kind: 'error', message} when the model failed

/** @import { BesteAnswer, KansenAnswer, NodigAnswer, PartAnswer, VerdedigingAnswer } from './model.js' */

/**
 * "Kansverdeling" on the page's window, written as "Scenario opslaan"
 * writes it; the seed is a decimal text, as typed (up to 2^64 - 1).
 * @typedef {object} KansenQuestion
 * @property {'kansen'} kind
 * @property {string} scenario
 * @property {number} runs
 * @property {string} seed
 * @property {number} max the most clears a run may take
 */

/**
 * "Benodigd leger": `percent` 0 for the luck as typed, else the share of
 * `runs` runs with `seed` that must end within `clears`.
 * @typedef {object} NodigQuestion
 * @property {'nodig'} kind
 * @property {string} scenario
 * @property {number} eenheid
 * @property {number} clears
 * @property {number} percent
 * @property {number} runs
 * @property {string} seed
 */

/**
 * "Benodigde verdediging": the villages of the build-up under "Defence
 * opbouw:" whose stack still stands after `clears` clears; `percent` 0 for
 * the luck as typed, else the share of `runs` runs with `seed` that must
 * leave it standing.
 * @typedef {object} VerdedigingQuestion
 * @property {'verdediging'} kind
 * @property {string} scenario
 * @property {number} clears
 * @property {number} percent
 * @property {number} runs
 * @property {string} seed
 */

/**
 * "Beste leger": of the mixes of `eenheden` (unit numbers 1 to 12, two to
 * four, in their order) spending `farm` farm space in steps of `step`, the
 * one that clears the stack in the fewest clears, at most `max` a run.
 * @typedef {object} BesteQuestion
 * @property {'beste'} kind
 * @property {string} scenario
 * @property {number} farm
 * @property {number} step
 * @property {number} max
 * @property {number[]} eenheden
 */

/** @typedef {KansenQuestion | NodigQuestion | VerdedigingQuestion | BesteQuestion} Question */

/** @typedef {KansenAnswer | NodigAnswer | VerdedigingAnswer | BesteAnswer} Answer */

/**
 * Some of the runs of "Kansverdeling": runs [runFrom, runTo) and the exact
 * part's first lucks [luckFrom, luckTo), as the model shared them out.
 * @typedef {object} KansenPartQuestion
 * @property {'kansen-part'} kind
 * @property {string} scenario
 * @property {number} runs
 * @property {string} seed
 * @property {number} max
 * @property {number} runFrom
 * @property {number} runTo
 * @property {number} luckFrom
 * @property {number} luckTo
 */

/**
 * Runs [runFrom, runTo) of the try of `count` units `eenheid` of a
 * "Benodigd leger" search with certainty.
 * @typedef {object} NodigTryQuestion
 * @property {'nodig-try'} kind
 * @property {string} scenario
 * @property {number} eenheid
 * @property {number} count
 * @property {number} clears
 * @property {number} percent
 * @property {number} runs
 * @property {string} seed
 * @property {number} runFrom
 * @property {number} runTo
 */

/**
 * Runs [runFrom, runTo) of the try of `villages` villages of a "Benodigde
 * verdediging" search with certainty.
 * @typedef {object} VerdedigingTryQuestion
 * @property {'verdediging-try'} kind
 * @property {string} scenario
 * @property {number} villages
 * @property {number} clears
 * @property {number} percent
 * @property {number} runs
 * @property {string} seed
 * @property {number} runFrom
 * @property {number} runTo
 */

/**
 * The candidates [from, to) of a "Beste leger" run, in the model's order.
 * @typedef {object} BestePartQuestion
 * @property {'beste-part'} kind
 * @property {string} scenario
 * @property {number} farm
 * @property {number} step
 * @property {number} max
 * @property {number[]} eenheden
 * @property {number} from
 * @property {number} to
 */

/**
 * @typedef {KansenPartQuestion | NodigTryQuestion | VerdedigingTryQuestion
 *   | BestePartQuestion} PartQuestion
 */

/**
 * What a worker is asked: a part, or a question the page does not share
 * out (a fixed luck's search, a "Beste leger" without candidates). The page
 * always shares "Kansverdeling" out.
 * @typedef {NodigQuestion | VerdedigingQuestion | BesteQuestion | PartQuestion} WorkerQuestion
 */

/**
 * The model's answer to question `Q`.
 * @template {Question} Q
 * @typedef {Q extends NodigQuestion ? NodigAnswer
 *   : Q extends VerdedigingQuestion ? VerdedigingAnswer
 *   : Q extends BesteQuestion ? BesteAnswer
 *   : KansenAnswer} AnswerTo
 */

/** @typedef {Answer | PartAnswer} AnyAnswer */

/**
 * @typedef {{kind: 'ready'}
 *   | {kind: 'progress', data: number}
 *   | {kind: 'answer', data: AnyAnswer}
 *   | {kind: 'error', message: string}} Reply
 */

/** @returns {Reply} */
export function ready() {
  return { kind: 'ready' };
}

/**
 * @param {number} promille
 * @returns {Reply}
 */
export function progress(promille) {
  return { kind: 'progress', data: promille };
}

/**
 * @param {AnyAnswer} answer
 * @returns {Reply}
 */
export function answered(answer) {
  return { kind: 'answer', data: answer };
}

/**
 * @param {string} message
 * @returns {Reply}
 */
export function failed(message) {
  return { kind: 'error', message };
}
