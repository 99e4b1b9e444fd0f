// The page's entry module: starts the module, builds the window from what kv_start gives, and
// puts the page's parts together. The page adds one name to the browser's window, `kvantolab`:
// { ready (true once the window is built and the diagram painted), layout (the layout rows),
//   apply(settings) (settings as a whole, shown as a user's action shows them), scale() (the
//   scale shown), openMenu(x, y) (the diagram's menu at a place in the viewport), openLink(fragment)
//   (a link's settings, opened as the address's fragment opens them),
//   messplatz.state() (what the Messplatz shows and has asked its station for) }.
import { createActions } from "./page-actions.js";
import { createColumnLayout } from "./column-layout.js";
import { askForKeyboards } from "./device.js";
import { createDiagramMenu } from "./diagram-menu.js";
import { createDownloads } from "./downloads.js";
import { examplesList } from "./lesson-examples.js";
import { createLinkCopy } from "./link-copy.js";
import { createQrOverlay } from "./qr-overlay.js";
import { createAddress } from "./settings-address.js";
import { attachGuard } from "./entry-guard.js";
import { MessageBox } from "./message-box.js";
import { openModule } from "./module-adapter.js";
import { attachNames } from "./names.js";
import { startScaling } from "./scale.js";
import { wireSelections } from "./selections.js";
import { createRenderer } from "./state-renderer.js";
import { buildWindow } from "./window-builder.js";
import { wireClosing } from "./window-closing.js";
import { createMessplatz } from "./messplatz/messplatz.js";
import { launchMessplatz } from "./messplatz/messplatz-launcher.js";
import { keepOffline } from "./offline.js";

// The window's push button, which closes it.
const END_BUTTON = "B_ende";

async function start() {
  const kv = await openModule();
  const started = kv.start();
  const windowElement = document.getElementById("window");
  const diagram = document.getElementById("diagram");
  const controls = buildWindow(windowElement, started);
  const describe = attachNames(started, controls, windowElement, diagram);
  const box = new MessageBox(document.getElementById("kv-message"));
  const render = createRenderer({ controls, diagram, box, describe });
  let scale = null;
  const messplatz = createMessplatz(kv, {
    frame: () => document.getElementById("kv-stage").getBoundingClientRect(),
    scale: () => (scale().crisp ? scale().k : null),
    box,
    ditherChosen: (word) => actions.dither(word),
  }, started.answer.station);
  let address = null;
  // Each answer shown, then followed by the Messplatz and the page's address.
  const actions = createActions(kv, (answer) => {
    render(answer);
    // A link's dither first, so that the station is asked for it with the link's model.
    if (typeof answer.dither === "string") messplatz.showDither(answer.dither);
    messplatz.follow(answer.station);
    address?.follow(answer.link);
  });
  render(started.answer);
  wireSelections(controls, actions.select);
  askForKeyboards(controls);
  const focusFirst = attachGuard({ windowElement, controls, focus: started.focus, box,
                                   enter: actions.enter, select: actions.select,
                                   apart: (element) => messplatz.element.contains(element) });
  const endButton = controls.get(END_BUTTON).element;
  wireClosing(windowElement, endButton, focusFirst);
  const messplatzEntry = launchMessplatz({ messplatz, windowElement, box, endButton });
  address = createAddress({ openLink: actions.openLink, box,
                            errorTitle: started.messageTitles[0] });
  const menu = createDiagramMenu(diagram, createDownloads(kv), [
    ["Link kopieren", createLinkCopy(address.address)],
    ["QR-Code zeigen", createQrOverlay(address.address)],
    messplatzEntry,
  ], [examplesList(started.examples, address.open)]);
  scale = startScaling(windowElement,
                       createColumnLayout({ started, controls, windowElement, diagram }));
  if (location.hash) address.open(location.hash);

  const page = {
    ready: false,
    layout: started.rows,
    apply: actions.apply,
    scale,
    openMenu: menu.open,
    openLink: address.open,
    messplatz: { state: messplatz.state },
  };
  window.kvantolab = page;
  page.ready = true;
}

keepOffline();
start();
