// "QR-Code zeigen": the page's link as a large QR code over the window, for a projector: black
// modules on white as large as the screen allows, the link written below it. Escape or a click
// closes it, and the focus goes back to where it was. The code is made by the npm package
// qrcode (error correction level M) and drawn module by module onto a canvas.
import { create as createQrCode } from "qrcode/lib/core/qrcode.js";

const QUIET_MODULES = 4; // the white margin a reader needs, in modules
const TEXT_SHARE = 0.18; // of the screen's height kept for the link below the code

// address: gives the page's address with its current fragment. Returns the menu's action.
export function createQrOverlay(address) {
  const overlay = document.createElement("div");
  overlay.id = "kv-qr";
  overlay.className = "kv-unscaled";
  overlay.setAttribute("role", "dialog");
  overlay.setAttribute("aria-modal", "true");
  overlay.setAttribute("aria-label", "QR-Code des Links");
  overlay.tabIndex = -1;
  Object.assign(overlay.style, {
    position: "fixed", inset: "0", zIndex: "30", background: "#fff", display: "none",
    flexDirection: "column", alignItems: "center", justifyContent: "center", gap: "2vh",
    cursor: "pointer", outline: "none",
  });
  const canvas = document.createElement("canvas");
  canvas.id = "kv-qr-code";
  canvas.setAttribute("role", "img");
  const text = document.createElement("p");
  text.id = "kv-qr-link";
  Object.assign(text.style, {
    margin: "0 2vw", color: "#000", font: "bold 3vh sans-serif", textAlign: "center",
    overflowWrap: "anywhere", maxWidth: "96vw", maxHeight: TEXT_SHARE * 100 + "vh",
    overflow: "hidden",
  });
  overlay.append(canvas, text);
  overlay.hidden = true;
  document.body.appendChild(overlay);
  let returnFocus = null;

  function draw(link) {
    let modules;
    try {
      ({ modules } = createQrCode(link, { errorCorrectionLevel: "M" }));
    } catch {
      canvas.hidden = true;
      text.textContent = `Der Link ist zu lang für einen QR-Code (${link.length} Zeichen): ${link}`;
      return;
    }
    canvas.hidden = false;
    const count = modules.size + 2 * QUIET_MODULES;
    const side = Math.min(window.innerWidth * 0.96,
                          window.innerHeight * (1 - TEXT_SHARE) * 0.96);
    // Whole device pixels per module, so that every module is as sharp as the screen allows.
    const ratio = window.devicePixelRatio || 1;
    const modulePixels = Math.max(1, Math.floor(side * ratio / count));
    canvas.width = canvas.height = modulePixels * count;
    canvas.style.width = canvas.style.height = canvas.width / ratio + "px";
    const context = canvas.getContext("2d");
    context.fillStyle = "#fff";
    context.fillRect(0, 0, canvas.width, canvas.height);
    context.fillStyle = "#000";
    for (let y = 0; y < modules.size; ++y)
      for (let x = 0; x < modules.size; ++x)
        if (modules.get(y, x))
          context.fillRect((x + QUIET_MODULES) * modulePixels, (y + QUIET_MODULES) * modulePixels,
                           modulePixels, modulePixels);
    canvas.setAttribute("aria-label", "QR-Code: " + link);
    text.textContent = link;
  }

  // Its style's display would override the hidden attribute: both are set.
  function setShown(shown) {
    overlay.hidden = !shown;
    overlay.style.display = shown ? "flex" : "none";
  }

  function close() {
    if (overlay.hidden) return;
    setShown(false);
    if (returnFocus && returnFocus.isConnected) returnFocus.focus({ preventScroll: true });
    returnFocus = null;
  }

  // While it is shown it has every key: Escape closes it, no other reaches the window.
  window.addEventListener("keydown", (event) => {
    if (overlay.hidden) return;
    if (event.key === "Escape") close();
    event.preventDefault();
    event.stopImmediatePropagation();
  }, true);
  overlay.addEventListener("click", close);
  let shownLink = "";
  window.addEventListener("resize", () => { if (!overlay.hidden) draw(shownLink); });

  return () => {
    returnFocus = document.activeElement;
    shownLink = address();
    draw(shownLink);
    setShown(true);
    overlay.focus({ preventScroll: true });
  };
}
