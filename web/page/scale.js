// The window's scale. The window (and whatever the page shows above it) is shown at the largest
// whole number k of device pixels per window pixel that fits the viewport, k at least the
// browser's own device pixels per CSS pixel, so that the window never comes out smaller than at
// its normal size: every window pixel is a k x k block of device pixels, the diagram's pixels
// copied, not smoothed. Where even that does not fit (a tablet 768 pixels wide, a small laptop
// screen), the window is scaled down as a whole until it fits, as a picture viewer fits a large
// picture: nothing needs scrolling, the diagram is smoothed rather than losing lines, and the
// browser's own zoom still enlarges it. The scale is chosen again when the viewport, the device
// pixel ratio or the window's size changes.

// Everything the page shows of the window goes into one stage that is scaled as a whole; the
// message box (top layer), the closing screen and the menus stay at the browser's size.
function makeStage() {
  const stage = document.createElement("div");
  stage.id = "kv-stage";
  const parts = [...document.body.children].filter((element) =>
    element.tagName !== "SCRIPT" && element.tagName !== "DIALOG" &&
    element.id !== "kv-closed" && !element.classList.contains("kv-unscaled"));
  // Moving an element takes the focus from it: the control that had it gets it back.
  const focused = document.activeElement;
  document.body.insertBefore(stage, parts[0] ?? null);
  stage.append(...parts);
  if (focused && focused !== document.body && focused !== document.activeElement) {
    focused.focus();
    if (focused.type === "text") focused.select();
  }
  return stage;
}

// The scale of a picture `width` x `height` (its own pixels) shown in a room of `viewWidth` x
// `viewHeight` CSS pixels at `ratio` device pixels per CSS pixel: the largest whole number k of
// device pixels per picture pixel that fits, if it is at least `ratio` (crisp: every pixel a
// k x k block); otherwise the picture scaled down as a whole until it fits (smoothed). Returns
// { k (device pixels per picture pixel), crisp, cssScale (CSS pixels per picture pixel) }.
export function fittedScale(width, height, viewWidth, viewHeight, ratio) {
  const k = Math.floor(Math.min(viewWidth * ratio / width, viewHeight * ratio / height) + 1e-9);
  if (k >= 1 && k >= ratio - 1e-9) return { k, crisp: true, cssScale: k / ratio };
  const cssScale = Math.min(viewWidth / width, viewHeight / height);
  return { k: cssScale * ratio, crisp: false, cssScale };
}

// Puts the window into its stage and keeps it scaled; returns shown(), the scale shown:
// { k (device pixels per window pixel), crisp (k whole), cssScale, left }.
export function startScaling(windowElement) {
  const stage = makeStage();
  let shown = { k: 1, crisp: true, cssScale: 1 };
  let resolution = null;

  function fit() {
    // While the window is closed ("Beenden"), its scale stays for its return.
    if (windowElement.hidden) return;
    const ratio = window.devicePixelRatio || 1;
    const width = stage.scrollWidth, height = stage.scrollHeight;
    const viewWidth = document.documentElement.clientWidth;
    const viewHeight = document.documentElement.clientHeight;
    if (width === 0 || height === 0) return;
    const { k, crisp, cssScale } = fittedScale(width, height, viewWidth, viewHeight, ratio);
    // Centred across, on a whole device pixel; at the top.
    const left = Math.max(0, Math.floor((viewWidth - width * cssScale) * ratio / 2)) / ratio;
    stage.style.transform = `translate(${left}px, 0px) scale(${cssScale})`;
    stage.classList.toggle("kv-smooth", !crisp);
    shown = { k, crisp, cssScale, left };
  }

  // A change of the device pixel ratio (browser zoom, another screen) fires no resize everywhere.
  function watchResolution() {
    resolution?.removeEventListener("change", onResolution);
    resolution = window.matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`);
    resolution.addEventListener("change", onResolution);
  }
  function onResolution() {
    watchResolution();
    fit();
  }

  fit();
  window.addEventListener("resize", fit);
  window.addEventListener("orientationchange", fit);
  watchResolution();
  // The window's own size changes when something is added above it or it is closed.
  new ResizeObserver(fit).observe(stage);
  return () => shown;
}
