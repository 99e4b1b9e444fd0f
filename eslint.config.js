// ESLint's checks of the page's modules (scripts/test.sh runs `npx eslint web/page`): the
// recommended rules, among them no-undef and no-unused-vars, for ES modules in a browser.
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
];
