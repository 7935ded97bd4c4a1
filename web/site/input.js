// @ts-check
// The user's input on the window: each key, click, typing and focus move
// becomes one model event, and the view draws the model's answer.

/** @import { Ledger } from './actions.js' */
/** @import { MessageBoxes } from './boxes.js' */
/** @import { FormView } from './form.js' */
/** @import { Model } from './model.js' */

/**
 * @param {FormView} view
 * @param {Model} model
 * @param {Ledger} actions
 * @param {MessageBoxes} boxes
 */
export function wireInput(view, model, actions, boxes) {
  let heldPresses = 0;  // presses whose boxes wait for the button to come up

  /** @param {MouseEvent} event */
  function onMouseDown(event) {
    if (event.button !== 0) return;
    const c = view.controlOf(event.target);
    if (!c || c.row.kind === 'label') return;
    actions.begins();
    // The caret and the selection of an edit or the memo are the browser's;
    // every other control takes the focus from the model alone.
    if (c.row.kind !== 'edit' && c.row.kind !== 'memo') event.preventDefault();
    const box = c.outer;
    if (c.row.kind === 'grid' && event.target === box &&
        (event.offsetX >= box.clientWidth || event.offsetY >= box.clientHeight)) {
      actions.ends();
      return;  // its scroll bars only scroll
    }
    boxes.held = true;
    ++heldPresses;
    view.apply(model.press(c.row.i));
  }

  function onMouseUp() {
    if (!boxes.held) return;
    boxes.held = false;
    const presses = heldPresses;
    heldPresses = 0;
    // Boxes raised on the press wait for the release.
    setTimeout(() => {
      boxes.showPending();
      for (let k = 0; k < presses; ++k) actions.ends();
    }, 0);
  }

  /** @param {MouseEvent} event */
  function onClick(event) {
    const c = view.controlOf(event.target);
    // The press did the work; the browser must not toggle a box by itself.
    if (c && c.row.kind === 'checkbox') event.preventDefault();
  }

  /** @param {KeyboardEvent} event */
  function onKeyDown(event) {
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    const c = view.controlOf(event.target);
    if (!c) return;
    if (event.key === 'Tab') {
      event.preventDefault();
      view.apply(event.shiftKey ? model.backtab() : model.tab());
    } else if (event.key === 'Enter' && c.row.kind === 'button') {
      event.preventDefault();
      view.apply(model.click(c.row.i));
    } else if (event.key === ' ' && (c.row.kind === 'button' || c.row.kind === 'checkbox')) {
      event.preventDefault();
      if (event.repeat) return;
      view.apply(c.row.kind === 'button' ? model.click(c.row.i)
                                         : model.check(c.row.i, !c.row.checked));
    }
  }

  /** @param {Event} event */
  function onInput(event) {
    const c = view.controlOf(event.target);
    const edit = /** @type {HTMLInputElement} */ (event.target);
    if (c && c.row.kind === 'edit') view.apply(model.typeText(c.row.i, edit.value));
  }

  // A focus the browser hands to a control the model did not move it to (a
  // click beside the form, the Tab key from the menu bar) goes back to the
  // model's control, and no handler runs.
  /** @param {FocusEvent} event */
  function onFocusIn(event) {
    const c = view.controlOf(event.target);
    if (c && c.row.i !== view.focusIndex) {
      actions.begins();
      setTimeout(() => {
        view.followFocus();
        actions.ends();
      }, 0);
    }
  }

  const form = view.form;
  form.addEventListener('mousedown', onMouseDown);
  form.addEventListener('click', onClick);
  form.addEventListener('keydown', actions.handler(onKeyDown));
  form.addEventListener('input', actions.handler(onInput));
  form.addEventListener('focusin', onFocusIn);
  window.addEventListener('mouseup', onMouseUp);
}
