// @ts-check
// The keys of a desktop window that the browser would otherwise take or
// leave unused: F5 and Ctrl+Enter run the shown "Simuleren" (never a
// reload), F10 or Alt alone go to the menu bar and back, the arrow keys
// move along it, an edit entered by Tab has its text selected, and the
// focused edit's input hint shows in the hint line. Where the controls are
// drawn plays no part: the window model decides the focus and which
// controls show.

/** @import { Ledger } from './actions.js' */
/** @import { FormView } from './form.js' */
/** @import { Model } from './model.js' */

// The two "Simuleren" buttons, the one without archers first: the world's
// switch shows one of them.
const SimulerenKnoppen = ['Button2', 'Button1'];

/**
 * The "Simuleren" the window shows, by its place in form order, or -1.
 * @param {Pick<FormView, 'controls'>} view
 */
export function shownSimuleren(view) {
  for (const name of SimulerenKnoppen) {
    const c = view.controls.find((control) => control.row.name === name);
    if (c && c.row.visible) return c.row.i;
  }
  return -1;
}

/**
 * The shown "Simuleren" fires as a key press on it would: the focus stays
 * where it is.
 * @param {FormView} view
 * @param {Model} model
 */
export function simulate(view, model) {
  const i = shownSimuleren(view);
  if (i >= 0) view.apply(model.click(i));
}

/**
 * What the hint line says: the focused edit's name and what it is read as,
 * as the desktop's status bar; empty when the edit is read as it stands.
 * @param {Pick<FormView, 'controls' | 'focusIndex'>} view
 */
export function hintLine(view) {
  const c = view.controls[view.focusIndex];
  if (!c || c.row.kind !== 'edit' || !c.hint) return '';
  return c.row.accessibleName ? c.row.accessibleName + ': ' + c.hint : c.hint;
}

/**
 * Whether `event` asks for "Simuleren".
 * @param {KeyboardEvent} event
 */
export function isSimulerenKey(event) {
  if (event.altKey || event.metaKey) return false;
  if (event.key === 'F5') return !event.ctrlKey && !event.shiftKey;
  return event.key === 'Enter' && event.ctrlKey && !event.shiftKey;
}

/** The menu bar's buttons that show, in their order. */
function menuButtons() {
  return [...document.querySelectorAll('.menubar button')].filter(
      /** @returns {b is HTMLButtonElement} */
      (b) => b instanceof HTMLButtonElement && !b.disabled && b.getClientRects().length > 0);
}

/**
 * @param {FormView} view
 * @param {Model} model
 * @param {Ledger} actions
 */
export function wireKeys(view, model, actions) {
  const inDialog = () => document.querySelector('dialog[open]') !== null;
  const menu = /** @type {HTMLElement} */ (document.querySelector('.menubar'));
  const inMenu = () => menu.contains(document.activeElement);
  const run = actions.handler(() => simulate(view, model));

  function toggleMenu() {
    if (inMenu()) {
      view.followFocus();
    } else {
      menuButtons()[0]?.focus();
    }
  }

  /** @param {KeyboardEvent} event */
  function alongMenu(event) {
    const buttons = menuButtons();
    const at = buttons.indexOf(/** @type {HTMLButtonElement} */ (document.activeElement));
    const to = { ArrowRight: at + 1, ArrowLeft: at - 1, Home: 0, End: buttons.length - 1 }[
        event.key];
    if (at < 0 || to === undefined) return;
    event.preventDefault();
    buttons[(to + buttons.length) % buttons.length].focus();
  }

  let altAlone = false;
  let tabbed = false;  // the last key was Tab, and no pointer came since
  document.addEventListener('keydown', (event) => {
    altAlone = event.key === 'Alt' && !event.ctrlKey && !event.shiftKey && !event.metaKey;
    tabbed = event.key === 'Tab';
    if (isSimulerenKey(event)) {
      // F5 never reloads, not even under a dialog.
      if (event.key === 'F5' || !inDialog()) event.preventDefault();
      if (!inDialog()) run();
    } else if (event.key === 'F10' && !event.shiftKey && !event.ctrlKey && !event.altKey) {
      event.preventDefault();
      if (!inDialog()) toggleMenu();
    } else if (event.key === 'Escape' && inMenu()) {
      event.preventDefault();
      view.followFocus();
    } else if (inMenu()) {
      alongMenu(event);
    }
  }, true);
  document.addEventListener('keyup', (event) => {
    if (event.key !== 'Alt' || !altAlone) return;
    altAlone = false;
    event.preventDefault();
    if (!inDialog()) toggleMenu();
  }, true);
  document.addEventListener('pointerdown', () => {
    altAlone = false;
    tabbed = false;
  }, true);
  // Alt+Tab to another window: its Alt coming up on the way back is no
  // key of ours.
  window.addEventListener('blur', () => {
    altAlone = false;
  });

  // As on the desktop, Tab into an edit selects what it holds, so typing
  // replaces it; a click puts the caret where it lands.
  view.form.addEventListener('focusin', (event) => {
    const c = view.controlOf(event.target);
    if (tabbed && c && c.row.kind === 'edit' && event.target === c.focusable) {
      /** @type {HTMLInputElement} */ (c.focusable).select();
    }
  });

  for (const name of SimulerenKnoppen) {
    const button = document.getElementById(name);
    button?.setAttribute('aria-keyshortcuts', 'F5 Control+Enter');
    if (button) button.title = 'Simuleren (F5 of Ctrl+Enter)';
  }
  menuButtons()[0]?.setAttribute('aria-keyshortcuts', 'F10');

  const line = /** @type {HTMLElement} */ (document.getElementById('hint-line'));
  const showHint = () => {
    const text = hintLine(view);
    if (line.textContent !== text) line.textContent = text;
  };
  view.afterApply(showHint);
  showHint();
}
