#!/usr/bin/env python3
"""Checks the help pages that ship in help/: each is an HTML5 page in UTF-8 with its
language, its stylesheet and balanced tags; every relative link, anchors included, leads
somewhere; Persian text stands inside an element marked lang="fa" dir="rtl".

    python3 tests/data/check_help_pages.py HELP_FOLDER
"""

import html.parser
import re
import sys
import urllib.parse
from pathlib import Path

PAGES = ["help.htm", "transliteration key.htm"]
VOID = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "source",
        "track", "wbr"}
PERSIAN = re.compile("[\u0600-\u06ff\ufb50-\ufdff\ufe70-\ufeff]")


class Page(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.doctype = None
        self.open = []  # (tag, line, persian) of the elements open at this point
        self.ids = set()
        self.links = []
        self.stylesheets = []
        self.html_lang = None
        self.charset = None
        self.faults = []

    def fault(self, text):
        self.faults.append(f"line {self.getpos()[0]}: {text}")

    def handle_decl(self, decl):
        self.doctype = decl

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if "id" in a:
            if a["id"] in self.ids:
                self.fault(f"id {a['id']!r} twice")
            self.ids.add(a["id"])
        if tag == "html":
            self.html_lang = a.get("lang")
        if tag == "meta" and "charset" in a:
            self.charset = a["charset"]
        if tag == "link" and a.get("rel") == "stylesheet":
            self.stylesheets.append(a.get("href"))
        if tag == "a" and "href" in a:
            self.links.append((self.getpos()[0], a["href"]))
        persian = self.open[-1][2] if self.open else False
        if "lang" in a:
            persian = a["lang"] == "fa"
            if persian and a.get("dir") != "rtl":
                self.fault(f'<{tag} lang="fa"> without dir="rtl"')
        if tag not in VOID:
            self.open.append((tag, self.getpos()[0], persian))

    def handle_startendtag(self, tag, attrs):
        self.handle_starttag(tag, attrs)
        if tag not in VOID:
            self.open.pop()

    def handle_endtag(self, tag):
        if tag in VOID:
            self.fault(f"</{tag}> closes a void element")
        elif not self.open or self.open[-1][0] != tag:
            opened = f"<{self.open[-1][0]}> of line {self.open[-1][1]}" if self.open else "nothing"
            self.fault(f"</{tag}> closes {opened}")
        else:
            self.open.pop()

    def handle_data(self, data):
        if PERSIAN.search(data) and not (self.open and self.open[-1][2]):
            self.fault(f'Persian outside lang="fa": {data.strip()[:30]!r}')


def check(folder):
    faults = []
    parsed = {}
    for name in PAGES:
        path = folder / name
        try:
            text = path.read_bytes().decode("utf-8")
        except (OSError, UnicodeDecodeError) as error:
            faults.append(f"{name}: {error}")
            continue
        page = Page()
        page.feed(text)
        page.close()
        parsed[name] = page
        if page.doctype is None or page.doctype.lower() != "doctype html":
            page.faults.append(f"doctype is {page.doctype!r}, not <!DOCTYPE html>")
        if not page.html_lang:
            page.faults.append("<html> has no lang")
        if (page.charset or "").lower() != "utf-8":
            page.faults.append('no <meta charset="utf-8">')
        if page.open:
            page.faults.append(f"<{page.open[-1][0]}> of line {page.open[-1][1]} never closed")
        if not page.stylesheets:
            page.faults.append("links no stylesheet")
        for sheet in page.stylesheets:
            if not (folder / urllib.parse.unquote(sheet)).is_file():
                page.faults.append(f"stylesheet {sheet!r} is not in the folder")
        faults += [f"{name}: {f}" for f in page.faults]

    for name, page in parsed.items():
        linked = set()
        for line, href in page.links:
            target = urllib.parse.urlsplit(href)
            if target.scheme or target.netloc:
                faults.append(f"{name}: line {line}: {href!r} leaves the help folder")
                continue
            if " " in target.path:
                faults.append(f"{name}: line {line}: {href!r} has a bare space")
            other = urllib.parse.unquote(target.path) or name
            linked.add(other)
            if other not in parsed:
                if not (folder / other).is_file():
                    faults.append(f"{name}: line {line}: {href!r} leads nowhere")
                continue
            if target.fragment and target.fragment not in parsed[other].ids:
                faults.append(f"{name}: line {line}: no id {target.fragment!r} in {other}")
        for other in parsed:
            if other != name and other not in linked:
                faults.append(f"{name}: no link to {other}")
    return faults


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    faults = check(Path(argv[1]))
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
