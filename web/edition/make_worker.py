"""Makes the page's service worker sw.js from its source (web/page/offline-worker.js): the line
`const PRECACHE = { version: "", files: [] };` filled in with the names of the page's files
and a version made from their names and contents, so that any change of a file makes a new
worker, which the browser then installs.

    python3 make_worker.py SOURCE FOLDER OUTPUT NAME...

NAME: the files in FOLDER that the worker keeps (index.html first).
"""

import hashlib
import json
import os
import sys

LINE = 'const PRECACHE = { version: "", files: [] };'


def version(folder, names):
    digest = hashlib.sha256()
    for name in names:
        with open(os.path.join(folder, name), "rb") as data:
            content = data.read()
        digest.update(f"{name}\0{len(content)}\0".encode())
        digest.update(content)
    return digest.hexdigest()[:16]


def main():
    source, folder, output, *names = sys.argv[1:]
    if not names:
        sys.exit("make_worker.py: no files to keep")
    with open(source, encoding="utf-8") as script:
        text = script.read()
    if text.count(LINE) != 1:
        sys.exit(f"{source}: not one line {LINE}")
    precache = json.dumps({"version": version(folder, names), "files": names})
    text = text.replace(LINE, f"const PRECACHE = {precache};")
    with open(output, "w", encoding="utf-8") as target:
        target.write(text)


if __name__ == "__main__":
    main()
