// ESLint's recommended rules for the page's scripts (in the browser) and for
// its tests and benchmark (in node, with functions they run in the page).
import js from '@eslint/js';
import globals from 'globals';

export default [
  { ignores: ['node_modules/'] },
  js.configs.recommended,
  {
    languageOptions: { ecmaVersion: 2022, sourceType: 'module' },
    rules: {
      'no-unused-vars': ['error', { argsIgnorePattern: '^_' }],
      eqeqeq: 'error',
      'prefer-const': 'error',
      'no-var': 'error',
    },
  },
  { files: ['page/**/*.js'], languageOptions: { globals: globals.browser } },
  {
    files: ['test/**/*.js', 'bench/**/*.js', '*.js', '*.mjs'],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
    // The tests read a terminal's bytes, control characters and all.
    rules: { 'no-control-regex': 'off' },
  },
];
