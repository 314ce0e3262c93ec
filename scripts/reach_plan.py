#!/usr/bin/env python3
"""Writes the plan velko-reach reads, from a Ninja build tree made by CMake.

Usage: reach_plan.py SOURCE_DIR BUILD_DIR LINKS_JSON > PLAN

LINKS_JSON is `ninja -t compdb` of the build's link and archive rules. The
production programs are the ones the build installs (cmake_install.cmake)
and the build's own tools (BUILD_DIR/tools); every other link is a test,
a benchmark or a fuzz target. An installed archive gathered with `ar -M`
(a .mri script in the build tree) counts as a production program whose
entries are the names of the installed headers. Functions declared in the
installed headers and in the plug-in headers (public/ folders) are the
published interface: reached whether or not anything in the tree calls them.
"""
import glob
import json
import os
import re
import shlex
import sys

TEST_FOLDERS = {"tests", "smoke", "bench", "fuzz", "testing"}
C_WORDS = {"if", "while", "for", "switch", "return", "sizeof", "defined", "__attribute__", "typedef",
           "extern", "struct", "union", "enum", "void", "int", "char", "double", "float", "long",
           "short", "unsigned", "signed", "const"}


def source_of(obj, src, build):
    """The source file (relative to src) an object of the build compiles, or None."""
    rel = os.path.relpath(obj, build)
    m = re.match(r"(?:(.*)/)?CMakeFiles/[^/]+\.dir/(.*)\.o$", rel)
    if not m:
        return None
    folder, rest = m.group(1) or "", m.group(2).replace("__/", "../")
    for candidate in (os.path.join(src, folder, rest), "/" + rest):
        path = os.path.normpath(candidate)
        if os.path.isfile(path) and path.startswith(src + os.sep):
            return os.path.relpath(path, src)
    return None


def installed(build):
    """Paths the build installs (absolute), from its install scripts."""
    out = set()
    for script in glob.glob(os.path.join(build, "**", "cmake_install.cmake"), recursive=True):
        text = open(script, encoding="utf-8", errors="replace").read()
        for files in re.findall(r'FILES ((?:"[^"]*"\s*)+)', text):
            out.update(os.path.normpath(p) for p in re.findall(r'"([^"]*)"', files))
    return out


def declared_names(header):
    """The function names a C header declares (over-collecting is harmless)."""
    text = open(header, encoding="utf-8", errors="replace").read()
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
    text = re.sub(r"//[^\n]*", " ", text)
    text = re.sub(r"^\s*#[^\n]*", " ", text, flags=re.M)
    return {n for n in re.findall(r"\b([A-Za-z_]\w*)\s*\(", text) if n not in C_WORDS}


def segments(command):
    """The simple commands of a Ninja command line joined by &&."""
    words, part = shlex.split(command), []
    for w in words:
        if w == "&&":
            if part:
                yield part
            part = []
        else:
            part.append(w)
    if part:
        yield part


def main():
    src, build, links = (os.path.abspath(a) for a in sys.argv[1:4])
    entries = json.load(open(links))
    inst = installed(build)
    absolute = lambda p: os.path.normpath(os.path.join(build, p))
    objects, archives, programs = {}, {}, []

    def note_object(path):
        if path not in objects:
            if not os.path.isfile(path):
                sys.exit(f"reach_plan: {path} is not built (build every target first)")
            source = source_of(path, src, build)
            test = source is None or bool(TEST_FOLDERS & set(source.split("/")[:-1]))
            objects[path] = (source or "-", "test" if test else "prod")
        return path

    for e in entries:
        for words in segments(e["command"]):
            tool = os.path.basename(words[0])
            if tool.endswith("ar") and len(words) > 2 and "-o" not in words:
                out = absolute(words[2])
                archives[out] = [note_object(absolute(w)) for w in words[3:] if w.endswith(".o")]
            elif "-o" in words and "-c" not in words and tool in ("c++", "g++", "cc", "gcc", "clang", "clang++"):
                out = absolute(words[words.index("-o") + 1])
                items, whole = [], False
                for w in words[1:]:
                    flags = w[4:].split(",") if w.startswith("-Wl,") else [w]
                    for f in flags:
                        if f == "--whole-archive":
                            whole = True
                        elif f == "--no-whole-archive":
                            whole = False
                        elif f.endswith(".o"):
                            items.append(("o", note_object(absolute(f))))
                        elif f.endswith(".a"):
                            items.append(("w" if whole else "a", absolute(f)))
                prod = out in inst or os.path.dirname(out) == os.path.join(build, "tools")
                programs.append((prod, "-shared" in words, out, items))

    # Installed archives gathered from others by an ar script.
    for mri in glob.glob(os.path.join(build, "**", "*.mri"), recursive=True):
        lines = [l.split(None, 1) for l in open(mri).read().splitlines() if l.strip()]
        created = [os.path.normpath(a[1]) for a in lines if a[0].lower() == "create"]
        if created and created[0] in inst:
            parts = [("a", os.path.normpath(a[1])) for a in lines if a[0].lower() == "addlib"]
            programs.append((True, False, created[0], parts))

    headers = {p for p in inst if p.endswith(".h") and p.startswith(src + os.sep)}
    headers.update(glob.glob(os.path.join(src, "*", "public", "*.h")))
    names = set()
    for h in sorted(headers):
        names |= declared_names(h)

    out = sys.stdout
    for path, (source, kind) in objects.items():
        out.write(f"object {path} {source} {kind}\n")
    for name, members in archives.items():
        out.write(f"archive {name} {' '.join(members)}\n")
    for prod, shared, output, items in programs:
        used = [f"{k}:{p}" for k, p in items if k == "o" or p in archives]
        out.write(f"program {'prod' if prod else 'test'} {'shared' if shared else 'exe'} {output} {' '.join(used)}\n")
    out.write("interface " + " ".join(sorted(names)) + "\n")


if __name__ == "__main__":
    main()
