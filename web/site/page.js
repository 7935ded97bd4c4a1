// The page's face of the window model (velmora.wasm). It builds one HTML
// element per control of the form table, turns each user action into one
// model event and redraws what the model says changed; it decides nothing.
//
//   keys, mouse, typing ──> model.press / click / check / typeText / tab ──┐
//   elements, focus, hints, <dialog> <── apply({changes, focus, errors}) <─┘
'use strict';

(function () {
  const GridRowsAtOnce = 50;  // rows added to a grid's table as it scrolls

  let model = null;  // the calls into velmora.wasm
  let controls = []; // per control: the form table's row, its element, its focus element
  let focusIndex = -1;
  const pending = [];  // error boxes waiting for the mouse button to come up
  let mouseDown = false;
  let heldPresses = 0;  // presses whose boxes wait for the button to come up

  // --- What the page has handled ---------------------------------------------------

  // Every user action the page handles is counted on the root element as it
  // begins (data-actions) and once it is over (data-handled): the model's
  // answer drawn and every box it raised shown. A press is over once the
  // button has come up and its boxes show; a file once it has been read; a
  // closed box once the next one shows. Equal counts: nothing is on its way,
  // so what the page shows is what the actions so far leave.
  const root = document.documentElement;
  let actionsBegun = 0;
  let actionsHandled = 0;

  function actionBegins() {
    root.dataset.actions = String(++actionsBegun);
  }

  function actionEnds() {
    root.dataset.handled = String(++actionsHandled);
  }

  // `f` as an event handler whose action is over when `f` returns, or when
  // the promise it returns settles.
  function handler(f) {
    return (...args) => {
      actionBegins();
      let result;
      try {
        result = f(...args);
      } catch (e) {
        actionEnds();
        throw e;
      }
      if (result instanceof Promise) return result.finally(actionEnds);
      actionEnds();
      return result;
    };
  }

  // Calls `f` with a copy of `bytes` in the model's memory and their count.
  function withBytes(module, bytes, f) {
    const at = module._malloc(Math.max(bytes.length, 1));
    try {
      module.HEAPU8.set(bytes, at);
      return f(at, bytes.length);
    } finally {
      module._free(at);
    }
  }

  function bindModel(module) {
    const c = (name, args) => module.cwrap(name, 'string', args);
    const json = (f) => (...args) => JSON.parse(f(...args));
    const openScenario = json(c('velmora_open_scenario', ['number', 'number', 'string']));
    const openLink = json(c('velmora_open_link', ['number', 'number']));
    return {
      form: json(c('velmora_form', [])),
      typeText: json(c('velmora_type_text', ['number', 'string'])),
      check: json(c('velmora_check', ['number', 'number'])),
      click: json(c('velmora_click', ['number'])),
      press: json(c('velmora_press', ['number'])),
      tab: json(c('velmora_tab', [])),
      backtab: json(c('velmora_backtab', [])),
      gridRows: json(c('velmora_grid_rows', ['number', 'number', 'number'])),
      scenarioText: json(c('velmora_scenario_text', [])),
      // A scenario's bytes (a Uint8Array) from the file named `source`, or
      // from a link when it is empty.
      openScenario: (bytes, source) =>
        withBytes(module, bytes, (at, length) => openScenario(at, length, source)),
      openLink: (fragment) =>
        withBytes(module, new TextEncoder().encode(fragment), openLink),
      maxScenarioBytes: module.cwrap('velmora_max_scenario_bytes', 'number', [])(),
      seedFault: c('velmora_seed_fault', ['string']),
      resultsText: c('velmora_results_text', []),
      units: json(c('velmora_units', [])),
      markKansen: module.cwrap('velmora_mark_kansen', null, []),
      kansenStale: ((f) => () => f() !== 0)(module.cwrap('velmora_kansen_stale', 'number', [])),
      markNodig: module.cwrap('velmora_mark_nodig', null, ['number', 'number']),
      nodigStale: ((f) => () => f() !== 0)(module.cwrap('velmora_nodig_stale', 'number', [])),
      takeOverNodig: json(c('velmora_take_over_nodig', ['number', 'number'])),
      warmUp: module.cwrap('velmora_warm_up', null, []),
    };
  }

  // --- Building the window from the form table ---------------------------------

  function place(element, row) {
    element.style.left = row.left + 'px';
    element.style.top = row.top + 'px';
    element.style.width = row.width + 'px';
    element.style.height = row.height + 'px';
  }

  function speak(element, row) {
    if (row.accessibleName) element.setAttribute('aria-label', row.accessibleName);
    if (row.accessibleDescription) {
      element.setAttribute('aria-description', row.accessibleDescription);
    }
  }

  function createControl(row) {
    let outer;
    let focusable = null;
    switch (row.kind) {
      case 'label':
        outer = document.createElement('span');
        outer.className = 'label';
        if (row.name) outer.id = row.name;
        break;
      case 'edit':
        outer = focusable = document.createElement('input');
        outer.type = 'text';
        outer.id = row.name;
        outer.autocomplete = 'off';
        outer.spellcheck = false;
        outer.setAttribute('autocapitalize', 'off');
        break;
      case 'checkbox': {
        outer = document.createElement('div');
        outer.className = 'check';
        focusable = document.createElement('input');
        focusable.type = 'checkbox';
        focusable.id = row.name;
        const caption = document.createElement('label');
        caption.htmlFor = row.name;
        outer.append(focusable, caption);
        break;
      }
      case 'button':
        outer = focusable = document.createElement('button');
        outer.type = 'button';
        outer.id = row.name;
        break;
      case 'grid': {
        outer = document.createElement('div');
        outer.className = 'grid';
        focusable = document.createElement('table');
        focusable.id = row.name;
        focusable.tabIndex = 0;
        const widths = document.createElement('colgroup');
        let total = 0;
        for (const w of row.colWidths) {
          const col = document.createElement('col');
          col.style.width = w + 'px';
          widths.append(col);
          total += w;
        }
        focusable.style.width = total + 'px';
        focusable.append(widths, document.createElement('thead'), document.createElement('tbody'));
        outer.append(focusable);
        outer.addEventListener('scroll', () => growGrid(row.i));
        break;
      }
      case 'memo':
        outer = focusable = document.createElement('textarea');
        outer.id = row.name;
        outer.readOnly = true;
        outer.value = row.lines.join('\n');
        break;
    }
    place(outer, row);
    if (focusable) speak(focusable, row);
    return { row, outer, focusable, rendered: 0, hint: '' };
  }

  // --- Drawing what the model says ------------------------------------------

  // Only what differs is written: every write, even of the same text, has
  // the browser lay the control out again.
  function setText(element, text) {
    if (element.textContent !== text) element.textContent = text;
  }

  function setStyle(element, property, value) {
    if (element.style[property] !== value) element.style[property] = value;
  }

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
      case 'edit':
        // Rewriting what the user just typed would throw the caret away.
        if (c.outer.value !== row.text) c.outer.value = row.text;
        if (c.outer.disabled !== !row.enabled) c.outer.disabled = !row.enabled;
        break;
      case 'checkbox':
        if (c.focusable.checked !== row.checked) c.focusable.checked = row.checked;
        setText(c.outer.lastChild, row.text);
        break;
      case 'button':
        setText(c.outer, row.text);
        break;
      case 'grid':
        if (c.focusable.dataset.rows !== String(row.rows)) c.focusable.dataset.rows = row.rows;
        if (c.focusable.dataset.cols !== String(row.cols)) c.focusable.dataset.cols = row.cols;
        break;
    }
  }

  function gridRowElement(c, cells, index) {
    const tr = document.createElement('tr');
    const heights = c.row.rowHeights;
    tr.style.height = (index < heights.length ? heights[index] : c.row.defaultRowHeight) + 'px';
    cells.forEach((text, col) => {
      const header = index === 0 || col === 0;
      const cell = document.createElement(header ? 'th' : 'td');
      if (header) cell.scope = index === 0 ? 'col' : 'row';
      cell.textContent = text;
      tr.append(cell);
    });
    return tr;
  }

  function appendGridRows(c, count) {
    const from = c.rendered;
    const rows = model.gridRows(c.row.i, from, count);
    const [thead, tbody] = [c.focusable.tHead, c.focusable.tBodies[0]];
    rows.forEach((cells, k) => {
      const index = from + k;
      (index === 0 ? thead : tbody).append(gridRowElement(c, cells, index));
    });
    c.rendered += rows.length;
  }

  // The first rows at once; the rest as they scroll into view. A redraw
  // keeps the rows and cells that are there and writes only the texts that
  // differ.
  function drawGrid(c) {
    const rows = model.gridRows(c.row.i, 0, GridRowsAtOnce);
    const [thead, tbody] = [c.focusable.tHead, c.focusable.tBodies[0]];
    rows.forEach((cells, index) => {
      const tr = index === 0 ? thead.rows[0] : tbody.rows[index - 1];
      if (!tr) {
        (index === 0 ? thead : tbody).append(gridRowElement(c, cells, index));
      } else if (tr.cells.length !== cells.length) {
        tr.replaceWith(gridRowElement(c, cells, index));
      } else {
        cells.forEach((text, col) => setText(tr.cells[col], text));
      }
    });
    if (rows.length === 0) thead.replaceChildren();
    while (tbody.rows.length > Math.max(rows.length - 1, 0)) {
      tbody.rows[tbody.rows.length - 1].remove();
    }
    c.rendered = rows.length;
  }

  function growGrid(index) {
    const c = controls[index];
    const box = c.outer;
    while (c.rendered < c.row.rows &&
           box.scrollTop + box.clientHeight >= box.scrollHeight - box.clientHeight) {
      const before = c.rendered;
      appendGridRows(c, GridRowsAtOnce);
      if (c.rendered === before) break;
    }
  }

  function drawHints(hints) {
    const now = new Map(hints.map((h) => [h.i, h.text]));
    const descriptions = new Map(hints.map((h) => [h.i, h.description]));
    for (const c of controls) {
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

  // The DOM focus follows the model's; moving it fires nothing in the model.
  function followFocus() {
    const c = controls[focusIndex];
    if (!c || !c.focusable || messageOpen()) return;
    if (document.activeElement !== c.focusable) c.focusable.focus();
  }

  function apply(update) {
    for (const change of update.changes) {
      const c = controls[change.i];
      drawState(c, change);
      if (change.cells) drawGrid(c);
    }
    focusIndex = update.focus;
    drawHints(update.hints);
    followFocus();
    pending.push(...update.errors);
    if (!mouseDown) showPending();
    kansenCheckWindow();
    legerCheckWindow();
  }

  // --- Error boxes -------------------------------------------------------------

  const dialog = () => document.getElementById('message');
  const messageOpen = () => dialog().open;
  const queue = [];
  let shownMessage = null;

  // A stop message is a result of the run: the information icon; every other
  // error the error icon. `then` takes the focus when the box closes.
  function showMessage(text, kind, title, then) {
    queue.push({ text, kind, title: title || 'Velmora Simulator+', then });
    if (!messageOpen()) nextMessage();
  }

  function nextMessage() {
    if (shownMessage && shownMessage.then) shownMessage.then.focus();
    const m = queue.shift();
    shownMessage = m || null;
    if (!m) {
      followFocus();
      return;
    }
    const d = dialog();
    d.dataset.kind = m.kind;
    document.getElementById('message-icon')
        .setAttribute('aria-label', m.kind === 'information' ? 'Informatie' : 'Fout');
    document.getElementById('message-title').textContent = m.title;
    document.getElementById('message-text').textContent = m.text;
    d.showModal();
  }

  // OK and Escape close the box and show the next one in the same turn, so
  // no other action comes between two boxes of one action.
  const closeMessage = handler((event) => {
    event.preventDefault();
    if (messageOpen()) dialog().close();
    nextMessage();
  });

  function showPending() {
    for (const e of pending.splice(0)) showMessage(e.text, e.stop ? 'information' : 'critical');
  }

  // --- User input --------------------------------------------------------------

  function controlOf(target) {
    for (let node = target; node && node.id !== 'form'; node = node.parentElement) {
      if (node.parentElement && node.parentElement.id === 'form') {
        const index = Number(node.dataset.index);
        return Number.isInteger(index) ? controls[index] : null;
      }
    }
    return null;
  }

  function onMouseDown(event) {
    if (event.button !== 0) return;
    const c = controlOf(event.target);
    if (!c || c.row.kind === 'label') return;
    actionBegins();
    // The caret and the selection of an edit or the memo are the browser's;
    // every other control takes the focus from the model alone.
    if (c.row.kind !== 'edit' && c.row.kind !== 'memo') event.preventDefault();
    const box = c.outer;
    if (c.row.kind === 'grid' && event.target === box &&
        (event.offsetX >= box.clientWidth || event.offsetY >= box.clientHeight)) {
      actionEnds();
      return;  // its scroll bars only scroll
    }
    mouseDown = true;
    ++heldPresses;
    apply(model.press(c.row.i));
  }

  function onMouseUp() {
    if (!mouseDown) return;
    mouseDown = false;
    const presses = heldPresses;
    heldPresses = 0;
    // Boxes raised on the press wait for the release.
    setTimeout(() => {
      showPending();
      for (let k = 0; k < presses; ++k) actionEnds();
    }, 0);
  }

  function onClick(event) {
    const c = controlOf(event.target);
    // The press did the work; the browser must not toggle a box by itself.
    if (c && c.row.kind === 'checkbox') event.preventDefault();
  }

  function onKeyDown(event) {
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    const c = controlOf(event.target);
    if (!c) return;
    if (event.key === 'Tab') {
      event.preventDefault();
      apply(event.shiftKey ? model.backtab() : model.tab());
    } else if (event.key === 'Enter' && c.row.kind === 'button') {
      event.preventDefault();
      apply(model.click(c.row.i));
    } else if (event.key === ' ' && (c.row.kind === 'button' || c.row.kind === 'checkbox')) {
      event.preventDefault();
      if (event.repeat) return;
      apply(c.row.kind === 'button' ? model.click(c.row.i) : model.check(c.row.i, !c.row.checked));
    }
  }

  function onInput(event) {
    const c = controlOf(event.target);
    if (c && c.row.kind === 'edit') apply(model.typeText(c.row.i, event.target.value));
  }

  // A focus the browser hands to a control the model did not move it to (a
  // click beside the form, the Tab key from the menu bar) goes back to the
  // model's control, and no handler runs.
  function onFocusIn(event) {
    const c = controlOf(event.target);
    if (c && c.row.i !== focusIndex) {
      actionBegins();
      setTimeout(() => {
        followFocus();
        actionEnds();
      }, 0);
    }
  }

  // --- Scenarios, links and results ---------------------------------------------

  function scenarioFromLink() {
    const hash = location.hash;
    if (hash.length > 1) openedOrSay(model.openLink(hash.slice(1)));
  }

  function openScenario(text, source) {
    return openedOrSay(model.openScenario(text, source));
  }

  // A scenario's answer: the window it leaves, or the box of its fault.
  function openedOrSay(answer) {
    if (answer.error !== undefined) {
      showMessage(answer.error, 'critical', 'Scenario openen');
      return false;
    }
    apply(answer);
    return true;
  }

  function scenarioOrError(title) {
    const answer = model.scenarioText();
    if (answer.error !== undefined) {
      showMessage(answer.error, 'critical', title);
      return null;
    }
    return answer.text;
  }

  function say(text) {
    document.getElementById('status').textContent = text;
  }

  async function copy(text, done) {
    try {
      await navigator.clipboard.writeText(text);
      say(done);
    } catch (e) {
      showMessage('Kopiëren lukt niet: de browser staat het klembord niet toe.', 'critical',
                  'Velmora Simulator+');
    }
  }

  function linkCopy() {
    const text = scenarioOrError('Link kopiëren');
    if (text === null) return;
    const link = location.href.split('#')[0] + '#' + encodeURIComponent(text);
    // The address bar shows the link too: reloading keeps the window.
    history.replaceState(null, '', link);
    return copy(link, 'Link gekopieerd.');
  }

  function scenarioSave() {
    const text = scenarioOrError('Scenario opslaan');
    if (text === null) return;
    const url = URL.createObjectURL(new Blob([text], { type: 'text/plain;charset=utf-8' }));
    const a = document.createElement('a');
    a.href = url;
    a.download = 'scenario.velmora';
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 1000);
  }

  async function scenarioChosen(event) {
    const file = event.target.files[0];
    event.target.value = '';
    if (!file) return;
    // No further than one byte beyond the most a scenario may hold: that
    // byte is enough for the model to refuse it.
    const bytes = new Uint8Array(await file.slice(0, model.maxScenarioBytes + 1).arrayBuffer());
    if (openScenario(bytes, file.name)) say(file.name + ' geopend.');
  }

  function wireMenu() {
    const input = document.getElementById('scenario-file');
    input.addEventListener('change', handler(scenarioChosen));
    document.getElementById('scenario-open').addEventListener('click', handler(() => input.click()));
    document.getElementById('scenario-save').addEventListener('click', handler(scenarioSave));
    document.getElementById('link-copy').addEventListener('click', handler(linkCopy));
    document.getElementById('results-copy').addEventListener(
        'click', handler(() => copy(model.resultsText(), 'Resultaten gekopieerd.')));
    window.addEventListener('hashchange', handler(scenarioFromLink));
  }

  // --- The analysis worker ---------------------------------------------------------

  // A worker starts loading as an analysis dialog opens, while the user sets
  // the fields, so Start does not wait for the model to load; a run takes it,
  // and the worker of a finished run, its code warmed up, becomes the next
  // spare. A cancelled run's worker is ended, and while a dialog is open a
  // new one loads.
  let spare = null;

  function newWorker() {
    const worker = new Worker('analysis.js');
    const born = performance.now();
    worker.addEventListener('message', function loaded(event) {
      if (!event.data.ready) return;
      worker.removeEventListener('message', loaded);
      document.body.dataset.workerReadyMs = String(performance.now() - born);  // for the bench
    });
    return worker;
  }

  function prepareSpare() {
    if (!spare) spare = newWorker();
  }

  // Runs question `q` on the spare worker: progress(thousandths) now and then,
  // then done(answer), or failed() when the worker broke down. Returns what
  // cancels the run; a run that is over cancels nothing.
  function analyse(q, progress, done, failed) {
    const worker = spare || newWorker();
    spare = null;
    let over = false;
    const end = (keep) => {
      over = true;
      worker.onmessage = null;
      worker.onerror = null;
      if (keep && !spare) {
        spare = worker;
      } else {
        worker.terminate();
        // The next run, if the dialog stays open, need not wait either.
        setTimeout(() => {
          if (document.querySelector('#kansen[open], #leger[open]')) prepareSpare();
        }, 0);
      }
    };
    worker.onmessage = (event) => {
      const m = event.data;
      if (over) return;
      if (m.progress !== undefined) {
        progress(m.progress);
      } else if (m.answer !== undefined) {
        end(true);
        done(m.answer);
      } else if (m.failed !== undefined) {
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

  // The bar under a dialog's buttons, in thousandths as on the desktop: from
  // 0 at a start, full at a result, left where it was at a cancel.
  function showProgress(bar, promille) {
    bar.value = promille;
  }

  function showErrors(answer) {
    const errors = answer.errors || [{ text: answer.error, stop: false }];
    for (const e of errors) showMessage(e.text, e.stop ? 'information' : 'critical');
  }

  // A seed from the clock in microseconds, as the desktop's "Nieuwe seed":
  // other runs at every press, and short enough to note down.
  function clockSeed() {
    return String(BigInt(Math.floor((performance.timeOrigin + performance.now()) * 1000)));
  }

  // A dialog's seed starts from the clock at its first opening, so every
  // visit gives other runs; it is shown and can be typed over, so a result
  // can be made again.
  function seedAtFirstOpening(dialog, seed) {
    if (dialog.dataset.opened) return;
    dialog.dataset.opened = 'true';
    seed.value = clockSeed();
  }

  // Whether `seed` holds a seed; when not, the error box says what a seed is
  // under the dialog's title, and the seed takes the focus after it.
  function seedOrSay(seed, title) {
    const fault = model.seedFault(seed.value);
    if (fault === '') return true;
    showMessage(fault, 'critical', title, seed);
    return false;
  }

  // Start and Annuleren swap and the focus goes to the one that can be
  // pressed; while a run goes, `fields` take no input.
  function showRunning(field, fields, running) {
    for (const name of fields) field(name).disabled = running;
    field('start').disabled = running;
    field('cancel').disabled = !running;
    field(running ? 'cancel' : 'start').focus();
  }

  // --- Kansverdeling ---------------------------------------------------------------

  let kansenCancel = null;
  let kansenShown = false;  // a result is in the table

  function kansenField(name) {
    return document.getElementById('kansen-' + name);
  }

  function kansenRunning(running) {
    showRunning(kansenField, ['runs', 'seed', 'max'], running);
  }

  // A result for a window that now reads otherwise stays, greyed, with a
  // note.
  function kansenStale(stale) {
    kansenField('verouderd').hidden = !stale;
    kansenField('table').classList.toggle('stale', stale);
    kansenField('chart').classList.toggle('stale', stale);
  }

  function kansenCheckWindow() {
    if (kansenShown) kansenStale(model.kansenStale());
  }

  function kansenStop(status) {
    if (kansenCancel) kansenCancel();
    kansenCancel = null;
    kansenRunning(false);
    kansenField('status').textContent = status;
  }

  const Svg = 'http://www.w3.org/2000/svg';

  function svgElement(name, attributes, text) {
    const e = document.createElementNS(Svg, name);
    for (const [key, value] of Object.entries(attributes)) e.setAttribute(key, String(value));
    if (text !== undefined) e.textContent = text;
    return e;
  }

  // The chart above the table, as the desktop's: a bar per number of clears
  // from `first` on, its height the share of the runs that ended there; a
  // line through the cumulative share; the share axis at 0, 25, 50, 75 and
  // 100 %, and the numbers of clears under the bars.
  function drawShareChart(svg, shares, first) {
    const width = 600;
    const height = 220;
    const plot = { left: 48, top: 6, width: width - 48 - 10, height: height - 6 - 44 };
    const bottom = plot.top + plot.height;
    const parts = [];
    for (let pct = 0; pct <= 100; pct += 25) {
      const y = bottom - plot.height * pct / 100;
      parts.push(svgElement('line', { x1: plot.left, y1: y, x2: plot.left + plot.width, y2: y,
                                      class: 'grid' }));
      parts.push(svgElement('text', { x: plot.left - 4, y, class: 'share' }, pct + ' %'));
    }
    parts.push(svgElement('text', { x: plot.left + plot.width / 2, y: height - 6,
                                    class: 'caption' },
                          shares.length === 0 || first <= 1
                              ? 'Aantal clears'
                              : 'Aantal clears, vanaf ' + first + ' (minder kwam niet voor)'));
    const slot = shares.length === 0 ? 0 : plot.width / shares.length;
    const bar = Math.max(1, slot * 0.8);
    const points = [];
    let cumulative = 0;
    shares.forEach((share, i) => {
      const x = plot.left + slot * i;
      const h = plot.height * share;
      parts.push(svgElement('rect', { x: x + (slot - bar) / 2, y: bottom - h, width: bar,
                                      height: h, class: 'bar', 'data-clears': first + i }));
      cumulative += share;
      points.push((x + slot / 2) + ',' + (bottom - plot.height * Math.min(cumulative, 1)));
    });
    if (points.length > 0) {
      parts.push(svgElement('polyline', { points: points.join(' '), class: 'cumulative' }));
    }
    // A number of clears at about every 60 units.
    const step = Math.max(1, Math.floor(60 / Math.max(slot, 1)));
    for (let i = 0; i < shares.length; i += step) {
      parts.push(svgElement('text', { x: plot.left + slot * i + slot / 2, y: bottom + 16,
                                      class: 'clears' }, String(first + i)));
    }
    svg.setAttribute('viewBox', '0 0 ' + width + ' ' + height);
    svg.replaceChildren(svg.querySelector('title'), svg.querySelector('desc'), ...parts);
  }

  // The result as the model words it: the status line, the table's rows,
  // the chart's bars, the percentiles and the exact line.
  function kansenShow(answer) {
    if (answer.error !== undefined || answer.errors !== undefined) {
      kansenStop('Gestopt met een fout.');
      showErrors(answer);
      return;
    }
    kansenStop(answer.status);
    showProgress(kansenField('progress'), 1000);
    kansenField('table').tBodies[0].replaceChildren(...answer.rows.map((cells) => {
      const tr = document.createElement('tr');
      const th = document.createElement('th');
      th.scope = 'row';
      th.textContent = cells[0];
      tr.append(th, ...cells.slice(1).map((text) => {
        const td = document.createElement('td');
        td.textContent = text;
        return td;
      }));
      return tr;
    }));
    drawShareChart(kansenField('chart'), answer.shares, answer.firstClears);
    kansenField('percentielen').textContent = answer.percentiles;
    kansenField('exact').textContent = answer.exact;
    kansenShown = true;
    kansenCheckWindow();
  }

  function kansenStart() {
    const runs = kansenField('runs');
    const seed = kansenField('seed');
    const max = kansenField('max');
    for (const field of [runs, max]) {
      if (!field.reportValidity()) return;
    }
    if (!seedOrSay(seed, 'Kansverdeling')) return;
    const scenario = scenarioOrError('Kansverdeling');
    if (scenario === null) return;
    const question = { scenario, runs: Number(runs.value), seed: seed.value,
                       max: Number(max.value) };
    kansenStop('Bezig…');
    // The old result goes as a run starts: under "Bezig…" or "Geannuleerd." a
    // table of another army would pass for the new one.
    kansenShown = false;
    kansenStale(false);
    model.markKansen();
    kansenRunning(true);
    showProgress(kansenField('progress'), 0);
    kansenField('table').tBodies[0].replaceChildren();
    drawShareChart(kansenField('chart'), [], 1);
    kansenField('percentielen').textContent = '';
    kansenField('exact').textContent = '';
    kansenCancel = analyse(
        question, (promille) => showProgress(kansenField('progress'), promille),
        (answer) => kansenShow(answer),
        () => kansenStop('Gestopt met een fout.'));
  }

  function wireKansen() {
    const d = document.getElementById('kansen');
    document.getElementById('kansen-open').addEventListener('click', handler(() => {
      prepareSpare();
      seedAtFirstOpening(d, kansenField('seed'));
      kansenCheckWindow();
      d.showModal();
    }));
    drawShareChart(kansenField('chart'), [], 1);
    kansenField('start').addEventListener('click', handler(kansenStart));
    kansenField('cancel').addEventListener('click', handler(() => kansenStop('Geannuleerd.')));
    kansenField('new-seed').addEventListener('click', handler(() => {
      kansenField('seed').value = clockSeed();
    }));
    closeWith(d, kansenField('close'), () => {
      if (kansenCancel) kansenStop('Geannuleerd.');
    });
    // Ctrl+C copies the table, column heads first, TAB-separated, unless
    // some text of the dialog is selected: then the browser copies that.
    d.addEventListener('copy', handler((event) => {
      const field = document.activeElement;
      const inField = typeof field?.selectionStart === 'number' &&
          field.selectionStart !== field.selectionEnd;
      if (inField || !document.getSelection().isCollapsed) return;
      event.clipboardData.setData('text/plain', tableText(kansenField('table')));
      event.preventDefault();
    }));
  }

  // `button` and Escape close dialog `d`; `then` runs as it closes, in the
  // same turn, and the focus goes back to the window's control.
  function closeWith(d, button, then) {
    const close = handler((event) => {
      event.preventDefault();
      if (d.open) d.close();
      then();
      followFocus();
    });
    button.addEventListener('click', close);
    d.addEventListener('cancel', close);
  }

  function tableText(table) {
    return [...table.rows].map((row) => [...row.cells].map((c) => c.textContent).join('\t') + '\n')
        .join('');
  }

  // --- Benodigd leger ----------------------------------------------------------------

  let legerCancel = null;
  let legerAantal = null;  // the count of the answer shown, while it can be taken over
  let legerEenheid = 0;    // the unit it counts

  function legerField(name) {
    return document.getElementById('leger-' + name);
  }

  // The fields stay open while a run goes: the run took what they said.
  function legerRunning(running) {
    showRunning(legerField, [], running);
  }

  // One line, as on the desktop, says "Bezig…", the answer, or why there is
  // none.
  function legerStop(status) {
    if (legerCancel) legerCancel();
    legerCancel = null;
    legerRunning(false);
    legerField('answer').textContent = status;
  }

  // Procent, Runs and Seed count for a run with Zekerheid only.
  function legerZekerheid() {
    const zeker = legerField('zeker').checked;
    for (const name of ['percent', 'runs', 'seed']) legerField(name).disabled = !zeker;
  }

  // The units whose attacker column is shown, and the luck as typed.
  function legerRefresh() {
    const select = legerField('eenheid');
    const keep = select.value || '3';
    const offer = model.units();
    select.replaceChildren(...offer.units.map((u) => new Option(u.name, u.eenheid)));
    select.value = keep;
    if (select.selectedIndex < 0) select.selectedIndex = 0;
    legerField('vast-text').textContent = offer.vastGeluk;
  }

  // An answer for a window that now reads otherwise stays, greyed, with a
  // note, and cannot be taken over; the count of the unit itself does not
  // count, so taking an answer over keeps it current.
  function legerCheckWindow() {
    if (legerEenheid === 0) return;
    const stale = model.nodigStale();
    legerField('verouderd').hidden = !stale;
    legerField('answer').classList.toggle('stale', stale);
    legerField('overnemen').disabled = stale || legerAantal === null;
  }

  function legerForget() {
    legerAantal = null;
    legerEenheid = 0;
    legerField('verouderd').hidden = true;
    legerField('answer').classList.remove('stale');
    legerField('overnemen').disabled = true;
  }

  function legerShow(answer, q) {
    if (answer.error !== undefined || answer.errors !== undefined) {
      legerStop('Gestopt met een fout.');
      showErrors(answer);
      return;
    }
    legerStop('');
    showProgress(legerField('progress'), 1000);
    legerField('answer').textContent = answer.answer;
    legerField('answer').dataset.aantal = answer.aantal === null ? '' : answer.aantal;
    legerAantal = answer.aantal;
    legerEenheid = q.eenheid;
    legerCheckWindow();  // the window may have changed while the run went
  }

  function legerStart() {
    const fields = ['clears', 'percent', 'runs', 'seed'].map(legerField);
    const zeker = legerField('zeker').checked;
    for (const field of zeker ? fields.slice(0, 3) : fields.slice(0, 1)) {
      if (!field.reportValidity()) return;
    }
    if (zeker && !seedOrSay(fields[3], 'Benodigd leger')) return;
    const scenario = scenarioOrError('Benodigd leger');
    if (scenario === null) return;
    const select = legerField('eenheid');
    const q = {
      kind: 'nodig', scenario, eenheid: Number(select.value),
      clears: Number(fields[0].value),
      percent: zeker ? Number(fields[1].value) : 0, runs: Number(fields[2].value),
      seed: fields[3].value,
    };
    legerStop('Bezig…');
    legerForget();
    model.markNodig(q.eenheid, zeker ? 0 : 1);
    legerRunning(true);
    showProgress(legerField('progress'), 0);
    legerCancel = analyse(
        q, (promille) => showProgress(legerField('progress'), promille),
        (answer) => legerShow(answer, q), () => legerStop('Gestopt met een fout.'));
  }

  // The answer's count typed into the unit's attacker edit, as the user would.
  function legerTakeOver() {
    if (legerAantal === null || legerField('overnemen').disabled) return;
    apply(model.takeOverNodig(legerEenheid, legerAantal));
  }

  function wireLeger() {
    const d = document.getElementById('leger');
    document.getElementById('leger-open').addEventListener('click', handler(() => {
      prepareSpare();
      seedAtFirstOpening(d, legerField('seed'));
      if (!legerCancel) legerRefresh();
      legerCheckWindow();
      d.showModal();
    }));
    legerField('start').addEventListener('click', handler(legerStart));
    legerField('cancel').addEventListener('click', handler(() => legerStop('Geannuleerd.')));
    legerField('overnemen').addEventListener('click', handler(legerTakeOver));
    legerField('vast').addEventListener('change', handler(legerZekerheid));
    legerField('zeker').addEventListener('change', handler(legerZekerheid));
    legerZekerheid();
    closeWith(d, legerField('close'), () => {
      if (legerCancel) legerStop('Geannuleerd.');
    });
  }

  // --- Start ---------------------------------------------------------------------

  function build(table) {
    document.title = table.title;
    const form = document.getElementById('form');
    form.style.width = table.width + 'px';
    form.style.height = table.height + 'px';
    controls = table.controls.map(createControl);
    form.replaceChildren(...controls.map((c) => c.outer));
    controls.forEach((c, i) => {
      c.outer.dataset.index = i;
      drawState(c, c.row);
      if (c.row.kind === 'grid') drawGrid(c);
    });
    form.addEventListener('mousedown', onMouseDown);
    form.addEventListener('click', onClick);
    form.addEventListener('keydown', handler(onKeyDown));
    form.addEventListener('input', handler(onInput));
    form.addEventListener('focusin', onFocusIn);
    window.addEventListener('mouseup', onMouseUp);
    document.getElementById('message-ok').addEventListener('click', closeMessage);
    dialog().addEventListener('cancel', closeMessage);
    focusIndex = table.focus;
    drawHints(table.hints);
    form.removeAttribute('aria-busy');
  }

  async function start() {
    model = bindModel(await createVelmora());
    build(model.form());
    wireMenu();
    wireKansen();
    wireLeger();
    scenarioFromLink();
    followFocus();
    document.body.dataset.readyAt = String(performance.now());  // for bench/web_speed.py
    document.body.dataset.ready = 'true';
    // Once the window shows: the browser compiles the engine's code at its
    // first call, so a run on a window of its own takes that wait away from
    // the user's first "Simuleren".
    setTimeout(() => {
      model.warmUp();
      document.body.dataset.warmAt = String(performance.now());  // for bench/web_speed.py
    }, 0);
  }

  start().catch((e) => {
    document.getElementById('form').textContent =
        'Velmora Simulator+ kan niet starten: ' + e.message;
  });
})();
