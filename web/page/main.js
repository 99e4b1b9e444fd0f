// PLACEHOLDER, to be replaced by the page's entry module: it only shows that the build bundles
// an entry module with the module (kvantolab-module) into kvantolab.js and that the module
// starts. (A classic script has no top-level await.)
import createKvantolabModule from "kvantolab-module";

async function start() {
    const module = await createKvantolabModule();
    window.kvantolab = { ready: true, diagramWidth: module._kv_diagram_width() };
}

start();
