// ESLint's checks of the page's modules (scripts/test.sh runs `npx eslint web/page web/station
// tests/station`): the recommended rules, among them no-undef and no-unused-vars, for ES modules
// in a browser, in the station's worker and, for the station's tests, in node.
import js from "@eslint/js";
import globals from "globals";

export default [
    js.configs.recommended,
    {
        files: ["web/page/**/*.js"],
        languageOptions: {
            ecmaVersion: "latest",
            sourceType: "module",
            globals: globals.browser,
        },
        rules: {
            "no-undef": "error",
            "no-unused-vars": "error",
        },
    },
    {
        files: ["web/page/offline-worker.js"],
        languageOptions: { globals: globals.serviceworker },
    },
    {
        files: ["web/station/**/*.js"],
        languageOptions: {
            ecmaVersion: "latest",
            sourceType: "module",
            globals: { ...globals.browser, ...globals.worker },
        },
        rules: { "no-undef": "error", "no-unused-vars": "error" },
    },
    {
        files: ["tests/station/**/*.mjs"],
        languageOptions: { ecmaVersion: "latest", sourceType: "module", globals: globals.node },
        rules: { "no-undef": "error", "no-unused-vars": "error" },
    },
];
