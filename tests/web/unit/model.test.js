// The protocol to the window model on a stand-in for velmora.wasm: how a
// scenario's bytes cross into its memory, and what the page's calls send
// and make of the answers.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { bindAnalysis, bindModel, withBytes } from '../../../web/site/model.js';

// A model whose memory is a small array handed out from address 16 on, that
// notes every call and answers each C function with `answers[name]`.
function fakeModule(answers = {}) {
  const calls = [];
  let next = 16;
  const module = {
    calls,
    HEAPU8: new Uint8Array(256),
    _malloc(size) {
      calls.push(['malloc', size]);
      const at = next;
      next += size;
      return at;
    },
    _free(at) {
      calls.push(['free', at]);
    },
    cwrap(name, returns, args) {
      return (...values) => {
        calls.push([name, ...values]);
        assert.equal(values.length, args.length, name + ' takes ' + args.length);
        const answer = answers[name];
        return typeof answer === 'function' ? answer(...values) : answer;
      };
    },
  };
  return module;
}

describe('withBytes', () => {
  test('the bytes are in the model\'s memory, with their count, while f runs', () => {
    const module = fakeModule();
    const result = withBytes(module, new Uint8Array([7, 0, 9]), (at, length) => {
      assert.deepEqual([...module.HEAPU8.subarray(at, at + length)], [7, 0, 9]);
      return [at, length];
    });
    assert.deepEqual(result, [16, 3]);
    assert.deepEqual(module.calls, [['malloc', 3], ['free', 16]]);
  });

  test('no bytes still take one, so the address is the model\'s own', () => {
    const module = fakeModule();
    assert.equal(withBytes(module, new Uint8Array(0), (at, length) => length), 0);
    assert.deepEqual(module.calls, [['malloc', 1], ['free', 16]]);
  });

  test('the copy is freed when f throws', () => {
    const module = fakeModule();
    assert.throws(() => withBytes(module, new Uint8Array([1]), () => {
      throw new Error('geweigerd');
    }), /geweigerd/);
    assert.deepEqual(module.calls, [['malloc', 1], ['free', 16]]);
  });
});

describe('bindModel', () => {
  const update = { changes: [], focus: 3, errors: [], hints: [] };

  test('answers in JSON are read; plain texts stay texts', () => {
    const module = fakeModule({
      velmora_max_scenario_bytes: 1048576,
      velmora_press: JSON.stringify(update),
      velmora_results_text: 'Clears\t1,07\n',
      velmora_seed_fault: (seed) => (seed === 'x' ? 'De seed is een getal.' : ''),
      velmora_grid_rows: JSON.stringify([['a', 'b']]),
    });
    const model = bindModel(module);
    assert.deepEqual(model.press(5), update);
    assert.deepEqual(model.gridRows(2, 0, 50), [['a', 'b']]);
    assert.equal(model.resultsText(), 'Clears\t1,07\n');
    assert.equal(model.seedFault('x'), 'De seed is een getal.');
    assert.equal(model.seedFault('12'), '');
    assert.deepEqual(module.calls.filter((c) => c[0] === 'velmora_press' ||
                                                c[0] === 'velmora_grid_rows'),
                     [['velmora_press', 5], ['velmora_grid_rows', 2, 0, 50]]);
  });

  test('the most bytes a scenario may have is asked once, as the page binds', () => {
    const module = fakeModule({ velmora_max_scenario_bytes: 1048576 });
    const model = bindModel(module);
    assert.equal(model.maxScenarioBytes, 1048576);
    assert.equal(module.calls.filter((c) => c[0] === 'velmora_max_scenario_bytes').length, 1);
  });

  test('a scenario\'s bytes go with their length and the file\'s name', () => {
    const module = fakeModule({
      velmora_open_scenario: (at, length, source) => JSON.stringify(
          { error: [...module.HEAPU8.subarray(at, at + length)].join(' ') + ' uit ' + source }),
    });
    const model = bindModel(module);
    assert.deepEqual(model.openScenario(new Uint8Array([115, 0, 116]), 'leger.velmora'),
                     { error: '115 0 116 uit leger.velmora' });
    assert.deepEqual(module.calls.slice(-2), [['velmora_open_scenario', 16, 3, 'leger.velmora'],
                                              ['free', 16]]);
  });

  test('a link\'s fragment goes as its UTF-8 bytes', () => {
    const module = fakeModule({
      velmora_open_link: (at, length) =>
        JSON.stringify({ error: [...module.HEAPU8.subarray(at, at + length)].join(' ') }),
    });
    assert.deepEqual(bindModel(module).openLink('%20ë'), { error: '37 50 48 195 171' });
  });

  test('the stale checks are yes or no', () => {
    let stale = 0;
    const module = fakeModule({ velmora_kansen_stale: () => stale, velmora_nodig_stale: () => 1 });
    const model = bindModel(module);
    assert.equal(model.kansenStale(), false);
    stale = 1;
    assert.equal(model.kansenStale(), true);
    assert.equal(model.nodigStale(), true);
  });

  test('Benodigd leger hands its fields and the worker\'s answer to the page\'s model', () => {
    const module = fakeModule({
      velmora_units: (keep) => JSON.stringify({ vastGeluk: 'Vast geluk, zoals getypt: 0',
                                                units: [{ eenheid: 3, name: 'Bijl' }],
                                                eenheid: keep || 3 }),
      velmora_nodig_can_take_over: 0,
    });
    const model = bindModel(module);
    assert.equal(model.units(0).eenheid, 3);
    model.markNodig(3, 1, 0, 1000, '7');
    model.answeredNodig(-1, 'Niet haalbaar');
    assert.equal(model.nodigCanTakeOver(), false);
    assert.deepEqual(module.calls.slice(-3), [['velmora_mark_nodig', 3, 1, 0, 1000, '7'],
                                              ['velmora_answered_nodig', -1, 'Niet haalbaar'],
                                              ['velmora_nodig_can_take_over']]);
  });
});

describe('the parts of a run', () => {
  test('the parts cross as their bytes joined by NUL, the search as its four numbers', () => {
    const heap = (module, at, length) => [...module.HEAPU8.subarray(at, at + length)].join(' ');
    const module = fakeModule({
      velmora_kansen_merge: (runs, seed, max, at, length) =>
        JSON.stringify({ error: [runs, seed, max, heap(module, at, length)].join('|') }),
      velmora_nodig_step: (...values) =>
        JSON.stringify({ error: values.slice(0, 9).join(' ') + '|' +
                               heap(module, values[9], values[10]) }),
    });
    const model = bindModel(module);
    assert.deepEqual(model.kansenMerge(40, '7', 5, ['1 2', '3']),
                     { error: '40|7|5|49 32 50 0 51' });
    assert.deepEqual(model.nodigStep(3, 1, 90, 50, '5', [2, 8, 16, 6], ['4']),
                     { error: '3 1 90 50 5 2 8 16 6|52' });
    assert.deepEqual(model.nodigStep(3, 1, 90, 50, '5', [0, 0, 0, 0], []),
                     { error: '3 1 90 50 5 0 0 0 0|' });
  });
});

describe('bindAnalysis', () => {
  test('the worker\'s runs answer in JSON and report their progress', () => {
    const module = fakeModule({
      velmora_kansen_part: (scenario, runs, seed, max, ...ranges) => {
        module.onProgress(500);
        return JSON.stringify({ errors: [{ text: [scenario, runs, seed, max, ...ranges].join(' '),
                                           stop: true }] });
      },
      velmora_nodig: JSON.stringify({ count: null, answer: 'Niet haalbaar' }),
    });
    const heard = [];
    const run = bindAnalysis(module, (promille) => heard.push(promille));
    assert.deepEqual(run.kansenPart('set Att3 1\n', 40, '18446744073709551615', 5, 0, 40, 3, 9),
                     { errors: [{ text: 'set Att3 1\n 40 18446744073709551615 5 0 40 3 9',
                                  stop: true }] });
    assert.deepEqual(heard, [500]);
    assert.deepEqual(run.nodig('', 5, 1, 0, 1000, '1'), { count: null, answer: 'Niet haalbaar' });
    assert.deepEqual(module.calls.at(-1), ['velmora_nodig', '', 5, 1, 0, 1000, '1']);
  });

  test('beste hands the units over as one list, in their order', () => {
    const module = fakeModule({
      velmora_beste: (...args) => JSON.stringify({ counts: null, answer: args.join(' '),
                                                   clears: '', typed: '' }),
      velmora_verdediging: (...args) => JSON.stringify({ villages: null, stack: [0, 0, 0, 0],
                                                         answer: args.join(' '), condition: '' }),
    });
    const run = bindAnalysis(module, () => {});
    assert.equal(run.beste('s', 20400, 100, 100, [9, 3, 6]).answer, 's 20400 100 100 9,3,6');
    assert.equal(run.verdediging('s', 2, 90, 1000, '7').answer, 's 2 90 1000 7');
  });
});
