// The engine kept alive, on stand-ins for velmora.wasm: a failed call is
// heard once, and the restart opens the inputs as they last were on a fresh
// instance.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { Engine, failureText } from '../../../web/site/engine.js';

const update = JSON.stringify({ changes: [], focus: 0, errors: [], hints: [], resultsAge: '' });

// An instance whose C functions answer with `answers[name]` (a function's
// answer is its result, or what it throws), and that notes the scenarios
// opened on it.
function fakeModule(answers) {
  const opened = [];
  const heap = new Uint8Array(256);
  return {
    opened,
    HEAPU8: heap,
    _malloc: () => 16,
    _free: () => {},
    cwrap(name) {
      return (...values) => {
        if (name === 'velmora_open_scenario') {
          opened.push(new TextDecoder().decode(heap.subarray(values[0], values[0] + values[1])));
        }
        const answer = answers[name];
        return typeof answer === 'function' ? answer(...values) : answer;
      };
    },
  };
}

/** An engine on MODULES, one instance each time it starts one. */
async function engineOn(modules) {
  const created = [];
  const engine = await Engine.start(async () => {
    const module = modules[created.length];
    created.push(module);
    return module;
  });
  const failures = [];
  engine.onFailure = (error) => failures.push(error);
  return { engine, created, failures };
}

function trap() {
  throw new WebAssembly.RuntimeError('unreachable');
}

describe('Engine', () => {
  test('a failed call is heard once; a restart opens the last inputs afresh', async () => {
    let text = 'set Att3 7000\n';
    const first = fakeModule({
      velmora_type_text: update,
      velmora_scenario_text: () => JSON.stringify(text === null ? { error: 'geweigerd' } : { text }),
      velmora_click: trap,
    });
    const second = fakeModule({ velmora_open_scenario: update, velmora_form: '{"title":"vers"}' });
    const { engine, created, failures } = await engineOn([first, second]);
    engine.model.typeText(3, '7000');
    text = null;  // inputs the model cannot write: those before them stay
    engine.model.typeText(3, 'x');
    assert.throws(() => engine.model.click(2), WebAssembly.RuntimeError);
    assert.equal(failures.length, 1);
    assert.match(failureText(failures[0]), /vastgelopen \(unreachable\)/);
    // Until the restart, no call reaches the failed instance.
    assert.throws(() => engine.model.click(2), /opnieuw/);
    assert.equal(failures.length, 1);
    assert.deepEqual(await engine.restart(), { title: 'vers' });
    assert.equal(created.length, 2);
    assert.deepEqual(second.opened, ['set Att3 7000\n']);
    assert.deepEqual(engine.model.form(), { title: 'vers' });  // calls reach the fresh one
  });

  test('inputs that fail the fresh instance too leave one on the defaults', async () => {
    const first = fakeModule({
      velmora_type_text: update,
      velmora_scenario_text: JSON.stringify({ text: 'set Att3 1\n' }),
      velmora_tab: trap,
    });
    const second = fakeModule({ velmora_open_scenario: trap });
    const third = fakeModule({ velmora_form: '{"title":"standaard"}' });
    const { engine, created } = await engineOn([first, second, third]);
    engine.model.typeText(3, '1');
    assert.throws(() => engine.model.tab());
    assert.deepEqual(await engine.restart(), { title: 'standaard' });
    assert.equal(created.length, 3);
    assert.deepEqual(third.opened, []);
  });

  test('a failure before any input restarts on the defaults', async () => {
    const first = fakeModule({ velmora_open_link: trap });
    const second = fakeModule({ velmora_form: '{"title":"standaard"}' });
    const { engine, failures } = await engineOn([first, second]);
    assert.throws(() => engine.model.openLink('set%20Att3%205'));
    assert.equal(failures.length, 1);
    assert.deepEqual(await engine.restart(), { title: 'standaard' });
    assert.deepEqual(second.opened, []);
  });
});
