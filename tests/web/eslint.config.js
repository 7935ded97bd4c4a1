// ESLint for the page's modules (web/site), the analysis worker and the
// page's unit tests; run from the top of the tree:
//   tests/web/node_modules/.bin/eslint --config tests/web/eslint.config.js
import js from '@eslint/js';
import globals from 'globals';

export default [
  {
    linterOptions: { reportUnusedDisableDirectives: 'error' },
  },
  js.configs.recommended,
  {
    files: ['web/site/**/*.js'],
    languageOptions: { ecmaVersion: 2022, sourceType: 'module', globals: globals.browser },
  },
  {
    files: ['web/site/analysis.js'],
    languageOptions: { globals: globals.worker },
  },
  {
    files: ['web/site/service-worker.js'],
    languageOptions: { globals: globals.serviceworker },
  },
  {
    files: ['tests/web/**/*.js'],
    languageOptions: { ecmaVersion: 2022, sourceType: 'module', globals: globals.node },
  },
];
