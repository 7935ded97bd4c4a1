// @ts-check
// The window's two layouts. "Klassiek" is the form at its designer's pixels
// and fonts, where the viewport holds its width; "Smal" stacks the form
// table's groups for the width there is: one column on a phone, two where
// they fit. Both show the same elements, with the same ids and handlers, so
// only their places differ. The player's choice under "Indeling" is kept in
// the browser's storage; "Vanzelf" picks by width.

/** @import { Ledger } from './actions.js' */
/** @import { FormView, PageControl } from './form.js' */
/** @import { FormGroup } from './model.js' */

/** @typedef {'klassiek' | 'smal'} LayoutName */

export const LayoutKey = 'velmora-indeling';

/**
 * The layout to show: the player's choice when there is one, else the
 * classic one when the viewport holds it.
 * @param {string | null} chosen
 * @param {boolean} classicFits
 * @returns {LayoutName}
 */
export function layoutFor(chosen, classicFits) {
  if (chosen === 'klassiek' || chosen === 'smal') return chosen;
  return classicFits ? 'klassiek' : 'smal';
}

/** @returns {string | null} */
function storedChoice() {
  try {
    return localStorage.getItem(LayoutKey);
  } catch {
    return null;  // storage refused: the choice lasts as long as the page
  }
}

/** @param {string} choice empty for "Vanzelf" */
function storeChoice(choice) {
  try {
    if (choice) {
      localStorage.setItem(LayoutKey, choice);
    } else {
      localStorage.removeItem(LayoutKey);
    }
  } catch {
    // As above: the page still shows the layout chosen.
  }
}

/**
 * A line of a group on the page: its element and what it holds, the
 * column headings or the controls, each with its slot.
 * @typedef {object} FlowLine
 * @property {HTMLElement} element
 * @property {{ element: HTMLElement, slot: number }[]} cells
 * @property {PageControl[]} controls
 */

/**
 * A group on the page: its section, its lines, and per slot the heading
 * that stands over it.
 * @typedef {object} FlowGroup
 * @property {HTMLElement} section
 * @property {FlowLine[]} lines
 * @property {(HTMLElement | null)[]} headings
 */

/**
 * @param {FormGroup} group
 * @param {PageControl[]} controls
 * @returns {FlowGroup}
 */
function createGroup(group, controls) {
  const section = document.createElement('section');
  section.className = 'group group-' + group.name;
  /** @type {FlowLine[]} */
  const lines = [];
  /** @type {(HTMLElement | null)[]} */
  const headings = group.columns.map((text) => {
    if (!text) return null;
    const heading = document.createElement('span');
    heading.className = 'column-heading';
    heading.textContent = text;
    return heading;
  });
  for (const line of group.lines) {
    const element = document.createElement('div');
    element.className = 'line';
    const cells = line.flatMap((i, slot) => (i >= 0 ? [{ element: controls[i].outer, slot }] : []));
    lines.push({ element, cells, controls: line.filter((i) => i >= 0).map((i) => controls[i]) });
  }
  // The headings stand right above the first line of edits.
  if (headings.some((h) => h)) {
    const element = document.createElement('div');
    element.className = 'line headings';
    const cells = headings.flatMap((h, slot) => (h ? [{ element: h, slot }] : []));
    const at = lines.findIndex((l) => l.controls.some((c) => c.row.kind === 'edit'));
    lines.splice(Math.max(at, 0), 0, { element, cells, controls: [] });
  }
  section.append(...lines.map((l) => l.element));
  return { section, lines, headings };
}

export class Layouts {
  /** @type {LayoutName} */
  shown = 'klassiek';
  /** @type {FlowGroup[]} */
  #groups = [];

  /**
   * @param {FormView} view
   * @param {FormGroup[]} groups
   * @param {number} classicWidth the form's width: narrower viewports get "Smal"
   * @param {HTMLSelectElement} choice the menu's "Indeling"
   * @param {Ledger} actions
   */
  constructor(view, groups, classicWidth, choice, actions) {
    this.view = view;
    this.choice = choice;
    this.actions = actions;
    this.wide = matchMedia(`(min-width: ${classicWidth}px)`);
    this.#groups = groups.map((g) => createGroup(g, view.controls));
  }

  wire() {
    const chosen = storedChoice();
    this.choice.value = chosen === 'klassiek' || chosen === 'smal' ? chosen : '';
    this.show(layoutFor(chosen, this.wide.matches));
    this.wide.addEventListener('change', () => this.show(layoutFor(storedChoice(), this.wide.matches)));
    this.choice.addEventListener('change', this.actions.handler(() => {
      storeChoice(this.choice.value);
      this.show(layoutFor(this.choice.value, this.wide.matches));
    }));
    this.view.afterApply(() => this.#drawVisibility());
  }

  /**
   * After the form was built anew, by a fresh engine: the groups take the
   * new controls, in the layout shown.
   * @param {FormGroup[]} groups
   */
  regroup(groups) {
    this.#groups = groups.map((g) => createGroup(g, this.view.controls));
    this.show(this.shown);
  }

  /** @param {LayoutName} name */
  show(name) {
    const form = this.view.form;
    const hadFocus = form.contains(document.activeElement);
    this.shown = name;
    document.documentElement.dataset.layout = name;
    if (name === 'smal') {
      for (const group of this.#groups) {
        for (const line of group.lines) {
          for (const cell of line.cells) cell.element.style.gridColumnStart = String(cell.slot + 1);
          line.element.replaceChildren(...line.cells.map((c) => c.element));
        }
      }
      form.replaceChildren(...this.#groups.map((g) => g.section));
      this.#drawVisibility();
    } else {
      for (const c of this.view.controls) c.outer.style.gridColumnStart = '';
      form.replaceChildren(...this.view.controls.map((c) => c.outer));
    }
    // Moving the focused element took the focus away: it goes back.
    if (hadFocus) this.view.followFocus();
  }

  // A line, a heading or a group with nothing shown takes no room: the
  // world switches show and hide whole units.
  #drawVisibility() {
    if (this.shown !== 'smal') return;
    for (const group of this.#groups) {
      const slotsShown = new Set();
      let anyShown = false;
      for (const line of group.lines) {
        if (line.controls.length === 0) continue;
        const shown = line.controls.some((c) => c.row.visible);
        if (line.element.hidden === shown) line.element.hidden = !shown;
        anyShown ||= shown;
        line.cells.forEach((cell, k) => {
          if (line.controls[k].row.visible) slotsShown.add(cell.slot);
        });
      }
      group.headings.forEach((h, slot) => {
        if (h && h.hidden === slotsShown.has(slot)) h.hidden = !slotsShown.has(slot);
      });
      if (group.section.hidden === anyShown) group.section.hidden = !anyShown;
    }
  }
}
