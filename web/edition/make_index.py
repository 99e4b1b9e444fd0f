"""Makes the page's index.html from its template: every style sheet that the template links
(<link rel="stylesheet" href="NAME.css">, NAME.css beside the template) put inline as a <style>
element, then the window font embedded in place of @FONT_BASE64@ (in the template or in a style
sheet), so that the page is one file besides its script; last the hashes of its <style>
elements in place of @STYLE_HASHES@ in the page's Content-Security-Policy, which allows those
styles and no others.

    python3 make_index.py TEMPLATE FONT OUTPUT
"""

import base64
import hashlib
import os
import re
import sys

STYLE_SHEET = re.compile(r'<link rel="stylesheet" href="([^"/]+\.css)">')
FONT = "@FONT_BASE64@"
STYLE_HASHES = "@STYLE_HASHES@"
STYLE = re.compile(r"<style>(.*?)</style>", re.DOTALL)


def style_hashes(page):
    """The CSP sources of the page's <style> elements: 'sha256-...' of each one's text."""
    sources = []
    for style in STYLE.finditer(page):
        digest = hashlib.sha256(style.group(1).encode("utf-8")).digest()
        sources.append("'sha256-" + base64.b64encode(digest).decode("ascii") + "'")
    return " ".join(dict.fromkeys(sources))


def main():
    template, font, output = sys.argv[1:]
    folder = os.path.dirname(template)
    with open(template, encoding="utf-8") as source:
        page = source.read()

    def inline(link):
        path = os.path.join(folder, link.group(1))
        if not os.path.isfile(path):
            sys.exit(f"{template}: the style sheet {link.group(1)} is missing")
        with open(path, encoding="utf-8") as sheet:
            return "<style>\n" + sheet.read().rstrip("\n") + "\n</style>"

    page = STYLE_SHEET.sub(inline, page)
    if FONT not in page:
        sys.exit(f"{template}: no {FONT} for the window font")
    with open(font, "rb") as data:
        page = page.replace(FONT, base64.b64encode(data.read()).decode("ascii"))
    if page.count(STYLE_HASHES) != 1:
        sys.exit(f"{template}: not one {STYLE_HASHES} for the styles' hashes")
    hashes = style_hashes(page)
    page = page.replace(STYLE_HASHES, hashes if hashes else "'none'")
    with open(output, "w", encoding="utf-8") as target:
        target.write(page)


if __name__ == "__main__":
    main()
