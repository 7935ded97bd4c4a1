// @ts-check
// The window on the page: one HTML element per control of the form table,
// placed as the table says, and drawn again from what the model says
// changed: texts, states, grids, input hints and the focus.

/** @import { MessageBoxes } from './boxes.js' */
/** @import { Change, ControlRow, ControlState, FormTable, Hint } from './model.js' */
/** @import { Model, Update } from './model.js' */

const GridRowsAtOnce = 50;  // rows added to a grid's table as it scrolls

/**
 * A control on the page: its row of the form table (kept as the model last
 * said), its element, the element that takes the focus, how many rows of a
 * grid are drawn and the input hint shown.
 * @typedef {object} PageControl
 * @property {ControlRow} row
 * @property {HTMLElement} outer
 * @property {HTMLElement | null} focusable
 * @property {number} rendered
 * @property {string} hint
 */

/**
 * @param {HTMLElement} element
 * @param {ControlRow} row
 */
function place(element, row) {
  element.style.left = row.left + 'px';
  element.style.top = row.top + 'px';
  element.style.width = row.width + 'px';
  element.style.height = row.height + 'px';
}

/**
 * @param {HTMLElement} element
 * @param {ControlRow} row
 */
function speak(element, row) {
  if (row.accessibleName) element.setAttribute('aria-label', row.accessibleName);
  if (row.accessibleDescription) {
    element.setAttribute('aria-description', row.accessibleDescription);
  }
}

/**
 * @param {ControlRow} row
 * @param {() => void} scrolled a grid's box has scrolled
 * @returns {PageControl}
 */
function createControl(row, scrolled) {
  /** @type {HTMLElement} */
  let outer;
  /** @type {HTMLElement | null} */
  let focusable = null;
  switch (row.kind) {
    case 'label':
      outer = document.createElement('span');
      outer.className = 'label';
      if (row.name) outer.id = row.name;
      break;
    case 'edit': {
      const input = document.createElement('input');
      outer = focusable = input;
      input.type = 'text';
      input.id = row.name;
      input.autocomplete = 'off';
      input.spellcheck = false;
      input.setAttribute('autocapitalize', 'off');
      // Only the keyboard a phone offers: any text can still be typed.
      if (row.inputMode) input.inputMode = row.inputMode;
      break;
    }
    case 'checkbox': {
      outer = document.createElement('div');
      outer.className = 'check';
      const box = document.createElement('input');
      focusable = box;
      box.type = 'checkbox';
      box.id = row.name;
      const caption = document.createElement('label');
      caption.htmlFor = row.name;
      outer.append(box, caption);
      break;
    }
    case 'button': {
      const button = document.createElement('button');
      outer = focusable = button;
      button.type = 'button';
      button.id = row.name;
      break;
    }
    case 'grid': {
      outer = document.createElement('div');
      outer.className = 'grid';
      const table = document.createElement('table');
      focusable = table;
      table.id = row.name;
      table.tabIndex = 0;
      const widths = document.createElement('colgroup');
      let total = 0;
      for (const w of row.colWidths ?? []) {
        const col = document.createElement('col');
        col.style.width = w + 'px';
        widths.append(col);
        total += w;
      }
      table.style.width = total + 'px';
      table.append(widths, document.createElement('thead'), document.createElement('tbody'));
      outer.append(table);
      outer.addEventListener('scroll', scrolled);
      break;
    }
    case 'memo': {
      const memo = document.createElement('textarea');
      outer = focusable = memo;
      memo.id = row.name;
      memo.readOnly = true;
      memo.value = (row.lines ?? []).join('\n');
      break;
    }
  }
  place(outer, row);
  if (focusable) speak(focusable, row);
  return { row, outer, focusable, rendered: 0, hint: '' };
}

// Only what differs is written: every write, even of the same text, has
// the browser lay the control out again.

/**
 * @param {Node} element
 * @param {string} text
 */
function setText(element, text) {
  if (element.textContent !== text) element.textContent = text;
}

/**
 * @param {HTMLElement} element
 * @param {'left' | 'top'} property
 * @param {string} value
 */
function setStyle(element, property, value) {
  if (element.style[property] !== value) element.style[property] = value;
}

/**
 * @param {PageControl} c
 * @param {ControlState | Change} state
 */
function drawState(c, state) {
  const row = c.row;
  Object.assign(row, state);
  setStyle(c.outer, 'left', row.left + 'px');
  setStyle(c.outer, 'top', row.top + 'px');
  if (c.outer.hidden !== !row.visible) c.outer.hidden = !row.visible;
  switch (row.kind) {
    case 'label':
      setText(c.outer, row.text);
      break;
    case 'edit': {
      const edit = /** @type {HTMLInputElement} */ (c.outer);
      // Rewriting what the user just typed would throw the caret away.
      if (edit.value !== row.text) edit.value = row.text;
      if (edit.disabled !== !row.enabled) edit.disabled = !row.enabled;
      break;
    }
    case 'checkbox': {
      const box = /** @type {HTMLInputElement} */ (c.focusable);
      if (box.checked !== row.checked) box.checked = row.checked;
      setText(/** @type {Node} */ (c.outer.lastChild), row.text);
      break;
    }
    case 'button':
      setText(c.outer, row.text);
      break;
    case 'grid': {
      const table = /** @type {HTMLTableElement} */ (c.focusable);
      if (table.dataset.rows !== String(row.rows)) table.dataset.rows = String(row.rows);
      if (table.dataset.cols !== String(row.cols)) table.dataset.cols = String(row.cols);
      break;
    }
  }
}

/**
 * A grid's cell and its text; a header cell without text heads nothing, so
 * a screen reader hears it as a plain cell.
 * @param {HTMLTableCellElement} cell
 * @param {string} text
 */
function setCell(cell, text) {
  setText(cell, text);
  if (cell.tagName !== 'TH') return;
  if (text) {
    cell.removeAttribute('role');
  } else if (cell.getAttribute('role') !== 'cell') {
    cell.setAttribute('role', 'cell');
  }
}

/**
 * A grid's table head and body.
 * @param {PageControl} c
 */
function gridSections(c) {
  const table = /** @type {HTMLTableElement} */ (c.focusable);
  return [/** @type {HTMLTableSectionElement} */ (table.tHead), table.tBodies[0]];
}

/**
 * @param {PageControl} c
 * @param {string[]} cells
 * @param {number} index
 */
function gridRowElement(c, cells, index) {
  const tr = document.createElement('tr');
  const heights = c.row.rowHeights ?? [];
  tr.style.height = (index < heights.length ? heights[index] : c.row.defaultRowHeight) + 'px';
  cells.forEach((text, col) => {
    const header = index === 0 || col === 0;
    const cell = document.createElement(header ? 'th' : 'td');
    if (header) cell.scope = index === 0 ? 'col' : 'row';
    setCell(cell, text);
    tr.append(cell);
  });
  return tr;
}

export class FormView {
  /** @type {PageControl[]} per control: the form table's row, its element, its focus element */
  controls = [];
  focusIndex = -1;
  /** @type {(() => void)[]} */
  #afterApply = [];

  /**
   * @param {HTMLElement} form the element that holds the controls
   * @param {Model} model
   * @param {MessageBoxes} boxes
   */
  constructor(form, model, boxes) {
    this.form = form;
    this.model = model;
    this.boxes = boxes;
  }

  /** @param {FormTable} table */
  build(table) {
    document.title = table.title;
    const form = this.form;
    form.style.width = table.width + 'px';
    form.style.height = table.height + 'px';
    this.controls = table.controls.map((row) => createControl(row, () => this.#growGrid(row.i)));
    form.replaceChildren(...this.controls.map((c) => c.outer));
    this.controls.forEach((c, i) => {
      c.outer.dataset.index = String(i);
      drawState(c, c.row);
      if (c.row.kind === 'grid') this.#drawGrid(c);
    });
    this.focusIndex = table.focus;
    this.#drawHints(table.hints);
    this.#drawResultsAge(table.resultsAge);
    form.removeAttribute('aria-busy');
  }

  // Results that are not those of the inputs are greyed, and a line beside
  // the menu says why, until a run writes new ones.
  /** @param {string} text */
  #drawResultsAge(text) {
    const line = document.getElementById('results-age');
    if (line && line.textContent !== text) line.textContent = text;
    this.form.classList.toggle('results-old', text !== '');
  }

  /** @param {() => void} listener runs after every update drawn */
  afterApply(listener) {
    this.#afterApply.push(listener);
  }

  /** @param {Update} update */
  apply(update) {
    for (const change of update.changes) {
      const c = this.controls[change.i];
      drawState(c, change);
      if (change.cells) this.#drawGrid(c);
    }
    this.focusIndex = update.focus;
    this.#drawHints(update.hints);
    this.#drawResultsAge(update.resultsAge);
    this.followFocus();
    this.boxes.raise(update.errors);
    for (const listener of this.#afterApply) listener();
  }

  // The DOM focus follows the model's; moving it fires nothing in the model.
  followFocus() {
    const c = this.controls[this.focusIndex];
    if (!c || !c.focusable || this.boxes.open) return;
    if (document.activeElement !== c.focusable) c.focusable.focus();
  }

  /**
   * The control an event's target belongs to.
   * @param {EventTarget | null} target
   * @returns {PageControl | null}
   */
  controlOf(target) {
    // A control's outer element carries its index, whichever layout holds it.
    for (let node = /** @type {HTMLElement | null} */ (target); node && node !== this.form;
         node = node.parentElement) {
      if (node.dataset && node.dataset.index !== undefined) {
        return this.controls[Number(node.dataset.index)] ?? null;
      }
    }
    return null;
  }

  /**
   * @param {PageControl} c
   * @param {number} count
   */
  #appendGridRows(c, count) {
    const from = c.rendered;
    const rows = this.model.gridRows(c.row.i, from, count);
    const [thead, tbody] = gridSections(c);
    rows.forEach((cells, k) => {
      const index = from + k;
      (index === 0 ? thead : tbody).append(gridRowElement(c, cells, index));
    });
    c.rendered += rows.length;
  }

  // The first rows at once; the rest as they scroll into view. A redraw
  // keeps the rows and cells that are there and writes only the texts that
  // differ.
  /** @param {PageControl} c */
  #drawGrid(c) {
    const rows = this.model.gridRows(c.row.i, 0, GridRowsAtOnce);
    const [thead, tbody] = gridSections(c);
    rows.forEach((cells, index) => {
      const tr = index === 0 ? thead.rows[0] : tbody.rows[index - 1];
      if (!tr) {
        (index === 0 ? thead : tbody).append(gridRowElement(c, cells, index));
      } else if (tr.cells.length !== cells.length) {
        tr.replaceWith(gridRowElement(c, cells, index));
      } else {
        cells.forEach((text, col) => setCell(tr.cells[col], text));
      }
    });
    if (rows.length === 0) thead.replaceChildren();
    while (tbody.rows.length > Math.max(rows.length - 1, 0)) {
      tbody.rows[tbody.rows.length - 1].remove();
    }
    c.rendered = rows.length;
  }

  /** @param {number} index */
  #growGrid(index) {
    const c = this.controls[index];
    const box = c.outer;
    while (c.rendered < /** @type {number} */ (c.row.rows) &&
           box.scrollTop + box.clientHeight >= box.scrollHeight - box.clientHeight) {
      const before = c.rendered;
      this.#appendGridRows(c, GridRowsAtOnce);
      if (c.rendered === before) break;
    }
  }

  /** @param {Hint[]} hints */
  #drawHints(hints) {
    const now = new Map(hints.map((h) => [h.i, h.text]));
    const descriptions = new Map(hints.map((h) => [h.i, h.description]));
    for (const c of this.controls) {
      if (c.row.kind !== 'edit') continue;
      const text = now.get(c.row.i) || '';
      if (text === c.hint) continue;
      c.hint = text;
      c.outer.classList.toggle('hinted', text !== '');
      c.outer.title = text;
      const description = text ? descriptions.get(c.row.i) : c.row.accessibleDescription;
      if (description) {
        c.outer.setAttribute('aria-description', description);
      } else {
        c.outer.removeAttribute('aria-description');
      }
    }
  }
}
