// @ts-check
// The one declared protocol to the window model (velmora.wasm, whose C
// functions web/Bindings.cpp defines): every call the page and the analysis
// worker make, what each takes, what it answers, and how a scenario's bytes
// cross into the model's memory. The answers are the JSON texts
// web/WebWindow.h describes; their shapes are the typedefs below.

/** @import { CType, VelmoraModule } from './velmora.js' */

/** @typedef {'label' | 'edit' | 'checkbox' | 'button' | 'grid' | 'memo'} ControlKind */

/**
 * What may change of a control while the window is open.
 * @typedef {object} ControlState
 * @property {number} left
 * @property {number} top
 * @property {string} text
 * @property {boolean} visible
 * @property {boolean} enabled
 * @property {boolean} checked
 * @property {number} [rows] a grid's, with its header row
 * @property {number} [cols] a grid's, with its header column
 */

/**
 * A control of the form table, in form order (`i`): its name (the element's
 * id), kind, size, place in the Tab order and what a screen reader says of
 * it; a grid's column widths and row heights (those beyond `rowHeights`
 * are `defaultRowHeight` high), the memo's lines.
 * @typedef {object} ControlFixed
 * @property {number} i
 * @property {string} name
 * @property {ControlKind} kind
 * @property {number} width
 * @property {number} height
 * @property {number} tab
 * @property {string} [inputMode] an edit's keyboard on a phone, or empty
 * @property {string} accessibleName
 * @property {string} accessibleDescription
 * @property {string} buddy the name of the label beside it, or empty
 * @property {number[]} [colWidths]
 * @property {number[]} [rowHeights]
 * @property {number} [defaultRowHeight]
 * @property {string[]} [lines]
 */

/** @typedef {ControlState & ControlFixed} ControlRow */

/**
 * An edit's input hint: what it is read as, and what a screen reader then
 * says of the edit.
 * @typedef {object} Hint
 * @property {number} i
 * @property {string} text
 * @property {string} description
 */

/**
 * An error box a handler raised; `stop` for a run that had to stop, which is
 * a result, not a fault.
 * @typedef {object} ErrorBox
 * @property {string} text
 * @property {boolean} stop
 */

/**
 * A block of controls the narrow layout keeps together: its lines, each the
 * controls side by side by their `i` (-1 for a slot left empty), and the
 * headings over the slots, if any.
 * @typedef {object} FormGroup
 * @property {string} name
 * @property {string[]} columns
 * @property {number[][]} lines
 */

/**
 * The whole window, as the page builds it.
 * @typedef {object} FormTable
 * @property {string} title
 * @property {number} width
 * @property {number} height
 * @property {ControlRow[]} controls
 * @property {FormGroup[]} groups the blocks of the narrow layout, in its order
 * @property {number} focus the focused control's `i`, or -1
 * @property {Hint[]} hints
 * @property {string} resultsAge what to say of results that are not those of
 *   the inputs; empty when they are
 */

/**
 * A control whose state changed; `cells` when a grid's cells or rows did.
 * @typedef {ControlState & {i: number, cells: boolean}} Change
 */

/**
 * What an event left: the controls that changed, the focus, the error boxes
 * the handlers raised and every hint now shown.
 * @typedef {object} Update
 * @property {Change[]} changes
 * @property {number} focus
 * @property {ErrorBox[]} errors
 * @property {Hint[]} hints
 * @property {string} resultsAge as in FormTable
 */

/** @typedef {{error: string}} Fault a call that could not be done: the box's text */
/** @typedef {{errors: ErrorBox[]}} RunErrors an analysis whose reading or run raised boxes */
/** @typedef {{text: string}} ScenarioText */

/**
 * "Kansverdeling"'s result as the dialog shows it: the status line, the
 * table's rows, the chart's bars (each a share of the runs, from
 * `firstClears` clears on), the percentiles and the exact line.
 * @typedef {object} KansenResult
 * @property {string} status
 * @property {string[][]} rows
 * @property {number} firstClears
 * @property {number[]} shares
 * @property {string} percentiles
 * @property {string} exact
 */

/**
 * "Benodigd leger"'s answer: the count, null when none does it, and the
 * sentence the dialog shows.
 * @typedef {object} NodigResult
 * @property {number | null} count
 * @property {string} answer
 */

/**
 * "Benodigde verdediging"'s answer: the villages, null when none will do;
 * the stack they give (Speer, Zwaard, Boog, Zware; all 0 when none will
 * do), and the answer and condition lines the dialog shows (the condition
 * empty when none will do).
 * @typedef {object} VerdedigingResult
 * @property {number | null} villages
 * @property {number[]} stack
 * @property {string} answer
 * @property {string} condition
 */

/**
 * How a candidate army's run did: the clears it ended after, then the farm
 * space lost in the last clear as a share of the army's.
 * @typedef {object} BesteScore
 * @property {number} clears
 * @property {number} verlies
 * @property {number} plaats
 */

/**
 * "Beste leger"'s answer: the counts per unit of the question, in its order
 * (null when no army clears the stack), which candidate that is and its
 * score, and the lines the dialog shows: the army, its clears and the army
 * as typed.
 * @typedef {object} BesteResult
 * @property {number[] | null} counts
 * @property {number} [index]
 * @property {BesteScore} [score]
 * @property {string} answer
 * @property {string} clears
 * @property {string} typed
 */

/** @typedef {KansenResult | Fault | RunErrors} KansenAnswer */
/** @typedef {{part: string}} Part a worker's share of a run, for the page's model to add up */
/** @typedef {Part | Fault | RunErrors} PartAnswer */

/**
 * How the pool's workers share a "Kansverdeling" run: each part's runs and
 * first lucks, [from, to), and its work, by which its progress counts.
 * @typedef {{runs: [number, number], lucks: [number, number], work: number}} KansenShare
 */

/**
 * A "Benodigd leger" search with certainty one step on: the count to try
 * next, the search as it stands (to give back with the try's parts), and
 * the bar's thousandths before the try and for the whole try.
 * @typedef {object} NodigStep
 * @property {number} try
 * @property {[number, number, number, number]} search
 * @property {number} from
 * @property {number} span
 */
/** @typedef {NodigResult | Fault | RunErrors} NodigAnswer */
/** @typedef {VerdedigingResult | Fault | RunErrors} VerdedigingAnswer */
/** @typedef {BesteResult | Fault | RunErrors} BesteAnswer */

/**
 * The attacker units whose column is shown, the one chosen, and the caption
 * of the luck as typed.
 * @typedef {object} Units
 * @property {string} vastGeluk
 * @property {{eenheid: number, name: string}[]} units
 * @property {number} eenheid the unit chosen, 0 while none is offered
 */

/**
 * A dialog's number field: its bounds and the value it starts at.
 * @typedef {object} NumberRule
 * @property {number} low
 * @property {number} high
 * @property {number} value
 */

/**
 * What a dialog's line says of a run that goes, was cancelled or failed.
 * @typedef {object} RunStates
 * @property {string} running
 * @property {string} cancelled
 * @property {string} failed
 */

/**
 * A dialog's title and its number fields, by the names of their elements
 * after the dialog's prefix.
 * @typedef {object} DialogTable
 * @property {string} title
 * @property {Record<string, NumberRule>} fields
 */

/**
 * "Kansverdeling" and "Benodigd leger", the lines of a run, the note of a
 * stale answer and Overnemen's caption.
 * @typedef {object} DialogRules
 * @property {DialogTable} kansen
 * @property {DialogTable} leger
 * @property {RunStates} runStates
 * @property {string} stale
 * @property {string} takeOver
 */

/**
 * A number field of a dialog as its model gives it: the name that finds
 * it, its caption, bounds and the value it holds.
 * @typedef {object} NumberField
 * @property {string} name
 * @property {string} label
 * @property {string} accessibleName
 * @property {number} low
 * @property {number} high
 * @property {number} value
 */

/** @typedef {'idle' | 'running' | 'done' | 'cancelled' | 'failed'} RunState */

/**
 * "Benodigde verdediging" as its model says to draw it: the fields, the luck
 * as typed, the run's state, the answer and condition lines, whether the
 * answer is stale and whether it can be taken over.
 * @typedef {object} DefenceView
 * @property {string} title
 * @property {NumberField} clears
 * @property {string} vastGeluk
 * @property {string} zekerheid
 * @property {NumberField} percent
 * @property {NumberField} runs
 * @property {string} seedLabel
 * @property {RunState} state
 * @property {string} answer
 * @property {string} condition
 * @property {boolean} stale
 * @property {string} staleText
 * @property {boolean} takeOver
 * @property {string} takeOverCaption
 */

/** @typedef {{field: string, text: string}} FieldFault */

/**
 * What Start of "Benodigde verdediging" left: the fault of a field, or the
 * question its run is to answer.
 * @typedef {object} DefenceStarted
 * @property {DefenceView} view
 * @property {FieldFault} [fault]
 * @property {{clears: number, percent: number, runs: number, seed: string}} [question]
 */

/**
 * "Beste leger" as its model says to draw it.
 * @typedef {object} BestView
 * @property {string} title
 * @property {string} unitsCaption
 * @property {{eenheid: number, name: string, ticked: boolean}[]} units
 * @property {NumberField} farm
 * @property {NumberField} step
 * @property {NumberField} max
 * @property {string} vastGeluk
 * @property {string} offer the armies the fields try, or why Start is off
 * @property {boolean} startable
 * @property {RunState} state
 * @property {string} answer
 * @property {string} clears
 * @property {string} typed
 * @property {boolean} stale
 * @property {string} staleText
 * @property {boolean} takeOver
 * @property {string} takeOverCaption
 */

/**
 * @typedef {object} BestStarted
 * @property {BestView} view
 * @property {{farm: number, step: number, max: number, eenheden: number[]}} [question]
 */

/**
 * @param {VelmoraModule} module
 * @param {string} name
 * @param {CType[]} args
 */
function textCall(module, name, args) {
  return module.cwrap(name, 'string', args);
}

/**
 * A call whose answer is a JSON text, parsed.
 * @param {VelmoraModule} module
 * @param {string} name
 * @param {CType[]} args
 * @returns {(...args: any[]) => any}
 */
function jsonCall(module, name, args) {
  const f = textCall(module, name, args);
  return (...values) => JSON.parse(f(...values));
}

/**
 * Calls `f` with a copy of `bytes` in the model's memory and their count.
 * @template R
 * @param {Pick<VelmoraModule, '_malloc' | '_free' | 'HEAPU8'>} module
 * @param {Uint8Array} bytes
 * @param {(at: number, length: number) => R} f
 * @returns {R}
 */
export function withBytes(module, bytes, f) {
  const at = module._malloc(Math.max(bytes.length, 1));
  try {
    module.HEAPU8.set(bytes, at);
    return f(at, bytes.length);
  } finally {
    module._free(at);
  }
}

/**
 * The page's calls, on the one window the model holds. An index is a
 * control's place in form order.
 * @param {VelmoraModule} module
 */
export function bindModel(module) {
  const openScenario = jsonCall(module, 'velmora_open_scenario', ['number', 'number', 'string']);
  const openLink = jsonCall(module, 'velmora_open_link', ['number', 'number']);
  const kansenStale = module.cwrap('velmora_kansen_stale', 'number', []);
  const nodigStale = module.cwrap('velmora_nodig_stale', 'number', []);
  const nodigCanTakeOver = module.cwrap('velmora_nodig_can_take_over', 'number', []);
  const kansenMerge = jsonCall(module, 'velmora_kansen_merge',
                               ['number', 'string', 'number', 'number', 'number']);
  const verdedigingStep = jsonCall(module, 'velmora_verdediging_step',
                                   ['string', 'number', 'number', 'number', 'string', 'number',
                                    'number', 'number', 'number', 'number', 'number']);
  const besteShares = jsonCall(module, 'velmora_beste_shares',
                               ['number', 'number', 'number', 'string', 'number']);
  const besteMerge = jsonCall(module, 'velmora_beste_merge',
                              ['string', 'number', 'number', 'number', 'string', 'number',
                               'number']);
  const nodigStep = jsonCall(module, 'velmora_nodig_step',
                             ['number', 'number', 'number', 'number', 'string', 'number', 'number',
                              'number', 'number', 'number', 'number']);
  return {
    /** @type {() => FormTable} */
    form: jsonCall(module, 'velmora_form', []),
    /** @type {(index: number, text: string) => Update} */
    typeText: jsonCall(module, 'velmora_type_text', ['number', 'string']),
    /** @type {(index: number, checked: boolean) => Update} */
    check: jsonCall(module, 'velmora_check', ['number', 'number']),
    /** @type {(index: number) => Update} Enter or Space on a focused button */
    click: jsonCall(module, 'velmora_click', ['number']),
    /** @type {(index: number) => Update} a mouse click */
    press: jsonCall(module, 'velmora_press', ['number']),
    /** @type {() => Update} */
    tab: jsonCall(module, 'velmora_tab', []),
    /** @type {() => Update} */
    backtab: jsonCall(module, 'velmora_backtab', []),
    /** @type {(index: number, from: number, count: number) => string[][]} */
    gridRows: jsonCall(module, 'velmora_grid_rows', ['number', 'number', 'number']),
    /** @type {() => ScenarioText | Fault} the inputs as "Scenario opslaan" writes them */
    scenarioText: jsonCall(module, 'velmora_scenario_text', []),
    /**
     * A scenario's bytes from the file named `source`, or from a link when it
     * is empty.
     * @type {(bytes: Uint8Array, source: string) => Update | Fault}
     */
    openScenario: (bytes, source) =>
      withBytes(module, bytes, (at, length) => openScenario(at, length, source)),
    /** @type {(fragment: string) => Update | Fault} a link's fragment, percent-encoded */
    openLink: (fragment) => withBytes(module, new TextEncoder().encode(fragment), openLink),
    /** @type {number} */
    maxScenarioBytes: module.cwrap('velmora_max_scenario_bytes', 'number', [])(),
    /** @type {(seed: string) => string} the box for a seed typed, empty for a seed */
    seedFault: textCall(module, 'velmora_seed_fault', ['string']),
    /** @type {() => string} what "Resultaten kopiëren" puts on the clipboard */
    resultsText: textCall(module, 'velmora_results_text', []),
    /** @type {() => Update} "Nieuw": the window as it opens */
    startAnew: jsonCall(module, 'velmora_start_anew', []),
    /** @type {(keep: number) => Units} the unit `keep` stays chosen while it is offered */
    units: jsonCall(module, 'velmora_units', ['number']),
    /** @type {() => DialogRules} */
    dialogRules: jsonCall(module, 'velmora_dialog_rules', []),
    /** @type {() => void} a "Kansverdeling" run starts on the window as it is now */
    markKansen: module.cwrap('velmora_mark_kansen', null, []),
    /** @type {() => void} its result is shown */
    answeredKansen: module.cwrap('velmora_answered_kansen', null, []),
    /** @type {() => boolean} whether the window reads otherwise now */
    kansenStale: () => kansenStale() !== 0,
    /**
     * The same for "Benodigd leger", with its fields; `percent` 0 for the
     * luck as typed.
     * @type {(eenheid: number, clears: number, percent: number, runs: number,
     *         seed: string) => void}
     */
    markNodig: module.cwrap('velmora_mark_nodig', null,
                            ['number', 'number', 'number', 'number', 'string']),
    /** @type {(count: number, answer: string) => void} `count` -1 when none does it */
    answeredNodig: module.cwrap('velmora_answered_nodig', null, ['number', 'string']),
    /** @type {() => boolean} */
    nodigStale: () => nodigStale() !== 0,
    /** @type {() => boolean} whether "Overnemen in het venster" can be pressed */
    nodigCanTakeOver: () => nodigCanTakeOver() !== 0,
    /** @type {() => Update} "Overnemen in het venster": the answer's count, as typed */
    takeOverNodig: jsonCall(module, 'velmora_take_over_nodig', []),
    /** @type {(runs: number, workers: number) => {parts: KansenShare[]}} */
    kansenShares: jsonCall(module, 'velmora_kansen_shares', ['number', 'number']),
    /** @type {(runs: number, workers: number) => {parts: [number, number][]}} a try's runs */
    runShares: jsonCall(module, 'velmora_run_shares', ['number', 'number']),
    /**
     * The parts of a "Kansverdeling" run, each as a worker gave it, added up
     * into the run's answer.
     * @type {(runs: number, seed: string, max: number, parts: string[]) => KansenAnswer}
     */
    kansenMerge: (runs, seed, max, parts) =>
      withBytes(module, new TextEncoder().encode(parts.join('\0')),
                (at, length) => kansenMerge(runs, seed, max, at, length)),
    /**
     * The search one step on from `search` ([0, 0, 0, 0] at the start, with
     * no parts) with the parts of its try.
     * @type {(eenheid: number, clears: number, percent: number, runs: number, seed: string,
     *         search: number[], parts: string[]) => NodigStep | NodigAnswer}
     */
    nodigStep: (eenheid, clears, percent, runs, seed, search, parts) =>
      withBytes(module, new TextEncoder().encode(parts.join('\0')),
                (at, length) => nodigStep(eenheid, clears, percent, runs, seed, ...search, at,
                                          length)),
    /** @type {() => {view: DefenceView}} */
    defenceDialog: jsonCall(module, 'velmora_defence_dialog', []),
    /**
     * Start with the fields as typed.
     * @type {(clears: string, certain: number, percent: string, runs: string,
     *         seed: string) => DefenceStarted}
     */
    defenceStart: jsonCall(module, 'velmora_defence_start',
                           ['string', 'number', 'string', 'string', 'string']),
    /**
     * The run's end: 'done' with the villages (-1 for none), 'cancelled' or 'failed'.
     * @type {(outcome: 'done' | 'cancelled' | 'failed', villages: number) => {view: DefenceView}}
     */
    defenceEnd: jsonCall(module, 'velmora_defence_end', ['string', 'number']),
    /** @type {() => Update} "Overnemen in het venster" */
    defenceTakeOver: jsonCall(module, 'velmora_defence_take_over', []),
    /** @type {() => {view: BestView}} */
    bestDialog: jsonCall(module, 'velmora_best_dialog', []),
    /**
     * A field as typed: the text of its fault, or empty.
     * @type {(field: string, text: string) => {view: BestView, fault: string}}
     */
    bestType: jsonCall(module, 'velmora_best_type', ['string', 'string']),
    /** @type {(eenheid: number, ticked: number) => {view: BestView}} */
    bestTick: jsonCall(module, 'velmora_best_tick', ['number', 'number']),
    /** @type {() => BestStarted} */
    bestStart: jsonCall(module, 'velmora_best_start', []),
    /**
     * The run's end; with 'done' the counts (comma-separated, empty for
     * none) and the answer's three lines.
     * @type {(outcome: 'done' | 'cancelled' | 'failed', counts: string, answer: string,
     *         clears: string, typed: string) => {view: BestView}}
     */
    bestEnd: jsonCall(module, 'velmora_best_end',
                      ['string', 'string', 'string', 'string', 'string']),
    /** @type {() => Update} "Overnemen in het venster" */
    bestTakeOver: jsonCall(module, 'velmora_best_take_over', []),
    /**
     * "Benodigde verdediging" with certainty one step on, on a window of its
     * own opened on `scenario`, as nodigStep.
     * @type {(scenario: string, clears: number, percent: number, runs: number, seed: string,
     *         search: number[], parts: string[]) => NodigStep | VerdedigingAnswer}
     */
    verdedigingStep: (scenario, clears, percent, runs, seed, search, parts) =>
      withBytes(module, new TextEncoder().encode(parts.join('\0')),
                (at, length) => verdedigingStep(scenario, clears, percent, runs, seed, ...search,
                                                at, length)),
    /**
     * How the workers share "Beste leger"'s candidates, [from, to).
     * @type {(farm: number, step: number, max: number, eenheden: number[],
     *         workers: number) => {parts: [number, number][]}}
     */
    besteShares: (farm, step, max, eenheden, workers) =>
      besteShares(farm, step, max, eenheden.join(','), workers),
    /**
     * The parts of a "Beste leger" run added up, on a window of its own
     * opened on `scenario`, which also runs the army as typed.
     * @type {(scenario: string, farm: number, step: number, max: number, eenheden: number[],
     *         parts: string[]) => BesteAnswer}
     */
    besteMerge: (scenario, farm, step, max, eenheden, parts) =>
      withBytes(module, new TextEncoder().encode(parts.join('\0')),
                (at, length) => besteMerge(scenario, farm, step, max, eenheden.join(','), at,
                                           length)),
    /** @type {() => void} "Simuleren" once on a window of its own, thrown away */
    warmUp: module.cwrap('velmora_warm_up', null, []),
  };
}

/** @typedef {ReturnType<typeof bindModel>} Model */

/**
 * The analysis worker's calls: each opens a window of its own on the page's
 * scenario (as "Scenario opslaan" writes it), and `onProgress` hears the
 * share of the run done, in thousandths, only when it has moved on.
 * @param {VelmoraModule} module
 * @param {(promille: number) => void} onProgress
 */
export function bindAnalysis(module, onProgress) {
  module.onProgress = onProgress;
  const warmUp = module.cwrap('velmora_analysis_warm_up', null, []);
  const beste = jsonCall(module, 'velmora_beste', ['string', 'number', 'number', 'number', 'string']);
  const bestePart = jsonCall(module, 'velmora_beste_part',
                             ['string', 'number', 'number', 'number', 'string', 'number', 'number']);
  return {
    /**
     * @type {() => void} "Simuleren" and a short "Kansverdeling" on a window
     * of its own, thrown away
     */
    warmUp: () => warmUp(),
    /**
     * `percent` 0 for the luck as typed.
     * @type {(scenario: string, eenheid: number, clears: number, percent: number, runs: number,
     *         seed: string) => NodigAnswer}
     */
    nodig: jsonCall(module, 'velmora_nodig',
                    ['string', 'number', 'number', 'number', 'number', 'string']),
    /**
     * A part of a "Kansverdeling" run: runs [runFrom, runTo), first lucks
     * [luckFrom, luckTo).
     * @type {(scenario: string, runs: number, seed: string, max: number, runFrom: number,
     *         runTo: number, luckFrom: number, luckTo: number) => PartAnswer}
     */
    kansenPart: jsonCall(module, 'velmora_kansen_part',
                         ['string', 'number', 'string', 'number', 'number', 'number', 'number',
                          'number']),
    /**
     * Runs [runFrom, runTo) of the try of `count` units.
     * @type {(scenario: string, eenheid: number, count: number, clears: number,
     *         percent: number, runs: number, seed: string, runFrom: number,
     *         runTo: number) => PartAnswer}
     */
    nodigTry: jsonCall(module, 'velmora_nodig_try',
                       ['string', 'number', 'number', 'number', 'number', 'number', 'string',
                        'number', 'number']),
    /**
     * `percent` 0 for the luck as typed.
     * @type {(scenario: string, clears: number, percent: number, runs: number,
     *         seed: string) => VerdedigingAnswer}
     */
    verdediging: jsonCall(module, 'velmora_verdediging',
                          ['string', 'number', 'number', 'number', 'string']),
    /**
     * The units cross as their numbers, separated by commas.
     * @type {(scenario: string, farm: number, step: number, max: number,
     *         eenheden: number[]) => BesteAnswer}
     */
    beste: (scenario, farm, step, max, eenheden) =>
      beste(scenario, farm, step, max, eenheden.join(',')),
    /**
     * Runs [runFrom, runTo) of the try of `villages` villages.
     * @type {(scenario: string, villages: number, clears: number, percent: number,
     *         runs: number, seed: string, runFrom: number, runTo: number) => PartAnswer}
     */
    verdedigingTry: jsonCall(module, 'velmora_verdediging_try',
                             ['string', 'number', 'number', 'number', 'number', 'string',
                              'number', 'number']),
    /**
     * The candidates [from, to) of a "Beste leger" run.
     * @type {(scenario: string, farm: number, step: number, max: number, eenheden: number[],
     *         from: number, to: number) => PartAnswer}
     */
    bestePart: (scenario, farm, step, max, eenheden, from, to) =>
      bestePart(scenario, farm, step, max, eenheden.join(','), from, to),
  };
}
