"""The page-side scripts of the Firefox harness (bidi_driver.py): WebDriver's rules for finding
elements, clicking one, typing into one, and an asynchronous script's callback."""

# An asynchronous script: the body gets its arguments and, last, the callback that ends it; the
# first argument of the wrapper is the script timeout in milliseconds.
ASYNC_WRAPPER = """function(timeout, ...args) {
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error('kv-script-timeout')), timeout);
    args.push((value) => { clearTimeout(timer); resolve(value); });
    try {
      (function() {
/*KV-BODY*/
      }).apply(window, args);
    } catch (e) { clearTimeout(timer); reject(e); }
  });
}"""

FIND = """function(root, using, value) {
  root = root || document;
  if (using === 'css selector') return Array.from(root.querySelectorAll(value));
  const found = document.evaluate(value, root, null, XPathResult.ORDERED_NODE_SNAPSHOT_TYPE, null);
  const nodes = [];
  for (let i = 0; i < found.snapshotLength; ++i) nodes.push(found.snapshotItem(i));
  return nodes;
}"""

# Where a click on the element goes: scrolled into view where it is not, the centre of the part
# of its first box inside the viewport, and whether another element covers that point. An
# option of a list is chosen as WebDriver chooses it: the list's mouse events, its focus, the
# selection, its input and change events.
CLICK_POINT = """function(e) {
  if (e.localName === 'option') {
    const list = e.closest('select');
    const fire = (type) => list.dispatchEvent(new MouseEvent(type, {bubbles: true,
                                                                    cancelable: true}));
    fire('mouseover'); fire('mousemove'); fire('mousedown');
    list.focus();
    if (!e.disabled) {
      list.dispatchEvent(new Event('input', {bubbles: true}));
      const before = e.selected;
      e.selected = true;
      if (!before) list.dispatchEvent(new Event('change', {bubbles: true}));
    }
    fire('mouseup'); fire('click');
    return {option: true};
  }
  const inside = (r) => r.top >= 0 && r.left >= 0 && r.bottom <= innerHeight &&
                        r.right <= innerWidth;
  if (!e.getClientRects().length || !inside(e.getClientRects()[0]))
    e.scrollIntoView({block: 'end', inline: 'nearest'});
  const r = e.getClientRects()[0];
  if (!r) return {shown: false};
  const left = Math.max(0, r.left), right = Math.min(innerWidth, r.right);
  const top = Math.max(0, r.top), bottom = Math.min(innerHeight, r.bottom);
  const x = Math.floor((left + right) / 2), y = Math.floor((top + bottom) / 2);
  const hit = document.elementFromPoint(x, y);
  return {x, y, hidden: !hit || !(hit === e || e.contains(hit))};
}"""

# Before typing into an element: it gets the focus where it has not, its caret at the end of
# its text.
FOCUS_FOR_KEYS = """function(e) {
  if (document.activeElement === e) return;
  e.focus();
  if (typeof e.value === 'string' && e.setSelectionRange) {
    try { e.setSelectionRange(e.value.length, e.value.length); } catch (error) {}
  }
}"""

ROLES = ["button", "checkbox", "radio", "textbox", "combobox", "listbox", "dialog",
         "alertdialog", "tab", "tablist", "tabpanel", "table", "grid", "img", "group",
         "radiogroup", "menu", "menuitem", "region", "heading", "link", "spinbutton", "slider",
         "list", "listitem", "row", "cell", "columnheader", "status", "alert", "main",
         "banner", "figure", "generic", "paragraph", "document", "application"]

ELEMENT_STATE = """function(e, what, name) {
  switch (what) {
    case 'tag': return e.localName;
    case 'selected':
      if (e.localName === 'option') return e.selected;
      return e.localName === 'input' && ['checkbox', 'radio'].includes(e.type) && e.checked;
    case 'enabled': return !e.matches(':disabled');
    case 'attribute': return e.getAttribute(name);
    case 'property': return e[name] === undefined ? null : e[name];
    case 'text': return e.innerText;
    case 'css': return getComputedStyle(e).getPropertyValue(name);
    case 'rect': {
      const r = e.getBoundingClientRect();
      return {x: r.x + scrollX, y: r.y + scrollY, width: r.width, height: r.height};
    }
    case 'accessible': {
      const clean = (text) => (text || '').replace(/\\s+/g, ' ').trim();
      const names = [e.getAttribute('aria-label'),
                     (e.getAttribute('aria-labelledby') || '').split(/\\s+/)
                       .map(id => document.getElementById(id)).filter(Boolean)
                       .map(n => n.textContent).join(' '),
                     ...Array.from(e.labels || [], l => l.textContent),
                     e.getAttribute('title'), e.getAttribute('alt'),
                     e.getAttribute('placeholder'), e.textContent, e.value]
        .map(clean).filter((t, i, all) => t && all.indexOf(t) === i);
      const own = (e.getAttribute('role') || '').split(/\\s+/).filter(Boolean);
      return {parent: e.parentNode || document, names,
              roles: [...own, ...ROLES.filter(r => !own.includes(r))]};
    }
  }
  return null;
}""".replace("ROLES", str(ROLES))
