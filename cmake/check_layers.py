#!/usr/bin/env python3
"""The layer rule held against the build.

cmake/layer_order.txt lists the libraries lowest first; a library may use
only the libraries on the lines before its own. This reads what the build
configured (layer_targets.txt, written by cmake/layer_check.cmake: each
library's folder, link libraries and sources) and fails, naming each
offence, when

- a library links a velko_ library listed after it;
- a source of a library, or a header in one of its folders, includes a
  header from the folder of a library listed after it;
- a library is missing from the order, or the folder the order gives it is
  not the one it is built in.

The tests/ folders are not part of any library and are not read.
"""
import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def read_order(path):
    """(position by library, folder by library, errors)."""
    position, folder, errors = {}, {}, []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            words = line.split()
            if len(words) != 2:
                errors.append(f"{path}:{number}: expected a library and its folder, got {line!r}")
                continue
            name, where = words
            if name in position:
                errors.append(f"{path}:{number}: {name} is listed twice")
                continue
            position[name] = len(position)
            folder[name] = where.rstrip("/")
    return position, folder, errors


def read_targets(path):
    """{library: {"dir": folder, "links": [...], "sources": [...]}} in the
    order the build declared them."""
    targets, current = {}, None
    with open(path, encoding="utf-8") as f:
        for line in f:
            key, _, value = line.rstrip("\n").partition(" ")
            if key == "library":
                current = targets.setdefault(value, {"dir": "", "links": [], "sources": []})
            elif current is not None and key == "dir":
                current["dir"] = value
            elif current is not None and key in ("links", "sources"):
                current[key] = [v for v in value.split(";") if v]
    return targets


def relative(path, root):
    path = os.path.normpath(path)
    if not os.path.isabs(path):
        return path
    rel = os.path.relpath(path, root)
    return None if rel.startswith("..") else rel


def in_tests(rel):
    return "tests" in rel.split(os.sep)


def check(order_path, targets_path, root):
    root = os.path.abspath(root)
    position, folder, errors = read_order(order_path)
    targets = read_targets(targets_path)

    # Which library owns each folder that holds one of its sources.
    owner = {}
    for name, target in targets.items():
        base = target["dir"]
        if name not in position:
            errors.append(f"velko_{name} (built in {relative(base, root)}) is not listed in {order_path}")
        elif relative(base, root) != folder[name]:
            errors.append(f"velko_{name} is built in {relative(base, root)}, but {order_path} gives {folder[name]}")
        for source in target["sources"]:
            full = source if os.path.isabs(source) else os.path.join(base, source)
            rel = relative(full, root)
            if rel is None:
                continue
            owner.setdefault(os.path.dirname(rel), name)
    for name in position:
        if name not in targets:
            errors.append(f"{order_path} lists {name}, which the build does not declare")

    def library_of(rel):
        folder_path = os.path.dirname(rel)
        while True:
            if folder_path in owner:
                return owner[folder_path]
            if not folder_path:
                return None
            folder_path = os.path.dirname(folder_path)

    # The links.
    for name, target in targets.items():
        if name not in position:
            continue
        for link in target["links"]:
            if not link.startswith("velko_"):
                continue
            used = link[len("velko_"):]
            if used in position and position[used] > position[name]:
                errors.append(f"velko_{name} links velko_{used}, which is listed above it")

    # The includes: every source of a library and every header of its folders.
    files = {}
    for name, target in targets.items():
        for source in target["sources"]:
            full = source if os.path.isabs(source) else os.path.join(target["dir"], source)
            rel = relative(full, root)
            if rel is not None and not in_tests(rel) and os.path.isfile(full):
                files[rel] = name
    for folder_path in set(owner):
        for entry in os.scandir(os.path.join(root, folder_path) if folder_path else root):
            rel = os.path.join(folder_path, entry.name)
            if entry.is_file() and entry.name.endswith((".h", ".hpp")) and rel not in files:
                files[rel] = library_of(rel)
    for rel, name in sorted(files.items()):
        if name not in position:
            continue
        with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                header = os.path.normpath(m.group(1))
                if not os.path.isfile(os.path.join(root, header)) or in_tests(header):
                    continue
                used = library_of(header)
                if used in position and position[used] > position[name]:
                    errors.append(f"{rel}:{number}: velko_{name} includes {header} of velko_{used}, "
                                  "which is listed above it")
    return errors


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("order")
    parser.add_argument("targets")
    parser.add_argument("root")
    args = parser.parse_args()
    errors = check(args.order, args.targets, args.root)
    for error in errors:
        print(error)
    if errors:
        print(f"{len(errors)} offence(s) against the layer order")
        return 1
    print("every library uses only the libraries listed before it")
    return 0


if __name__ == "__main__":
    sys.exit(main())
