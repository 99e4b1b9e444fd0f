// Where the Messplatz shows, by the desktop's rule (ui/messplatz/messplatz_placement.cpp): its
// outer rectangle, frame included, inside the viewport; beside the main window when the
// viewport has room for it on the right, otherwise over the main window's diagram with its
// top-left corner on the main window's, moved into the viewport as far as it takes. A window at
// the main window's own whole scale where it fits at that scale (a screen with room for the main
// window twice as large shows the Messplatz twice as large), else at the browser's size; where
// the viewport cannot hold it at its preferred size even so (a tablet upright, a phone), it
// fills the page.

// The client size the desktop's Messplatz asks for: room for the spectrum at its own size.
export const PREFERRED = { width: 800, height: 640 };
// The page's frame around the client: a title bar and a one-pixel border.
export const FRAME = { left: 1, top: 19, right: 1, bottom: 1 };

// The start of a span of `length` placed at `wanted` and moved into [low, low + room).
function clamped(wanted, length, low, room) {
  return Math.max(low, Math.min(wanted, low + room - length));
}

// The desktop's MessplatzFrame: rectangles {x, y, width, height}; `outer` the preferred outer
// size, reduced to the available area but not below `minimum`.
export function messplatzFrame(available, mainFrame, outer, minimum) {
  const width = Math.max(Math.min(outer.width, available.width), minimum.width);
  const height = Math.max(Math.min(outer.height, available.height), minimum.height);
  const besideFits = available.x + available.width - (mainFrame.x + mainFrame.width) >= width;
  const wanted = besideFits ? { x: mainFrame.x + mainFrame.width, y: mainFrame.y }
    : { x: mainFrame.x, y: mainFrame.y };
  return {
    x: clamped(wanted.x, width, available.x, available.width),
    y: clamped(wanted.y, height, available.y, available.height),
    width, height,
  };
}

const outerSize = (zoom) => ({
  width: (PREFERRED.width + FRAME.left + FRAME.right) * zoom,
  height: (PREFERRED.height + FRAME.top + FRAME.bottom) * zoom,
});

// The Messplatz's place: { fill: true } where it fills the page, else { fill: false, zoom (CSS
// pixels per pixel of the Messplatz), x, y } in CSS pixels, on whole device pixels.
// view: the viewport's size; mainFrame: the main window's rectangle as shown; mainScale: its
// device pixels per window pixel when crisp (scale.js), else null; ratio: device pixels per CSS
// pixel.
export function messplatzPlace(view, mainFrame, mainScale, ratio) {
  const available = { x: 0, y: 0, width: view.width, height: view.height };
  const fits = (zoom) => {
    const outer = outerSize(zoom);
    return outer.width <= view.width && outer.height <= view.height;
  };
  let zoom = 1;
  for (let k = mainScale ?? 0; k > ratio + 1e-9; --k) {
    if (fits(k / ratio)) {
      zoom = k / ratio;
      break;
    }
  }
  if (!fits(zoom)) return { fill: true };
  const outer = outerSize(zoom);
  const frame = messplatzFrame(available, mainFrame, outer, outer);
  const whole = (value) => Math.round(value * ratio) / ratio;
  return { fill: false, zoom, x: whole(frame.x), y: whole(frame.y) };
}
