#!/usr/bin/env python3
"""Runs clang-tidy over every source of a build, in parallel, and remembers what passed.

A source is linted again only when it, a header that it includes, its compile command, the checks
or clang-tidy itself have changed, so only the first run takes long.

Usage: tools/lint.py <build folder> [jobs]
"""

import hashlib
import json
import os
import shlex
import subprocess
import sys
import threading
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
LINTED = ("src", "tools", "tests")


def included_files(build):
    """For each object file, the files that its last compilation read, as ninja recorded them."""
    listing = subprocess.run(["ninja", "-C", str(build), "-t", "deps"], check=True,
                             capture_output=True, text=True).stdout
    files, current = {}, None
    for line in listing.splitlines():
        if not line.strip():
            current = None
        elif not line.startswith(" "):
            current = files.setdefault(str(build / line.split(":")[0]), [])
        elif current is not None:
            current.append(line.strip())
    return files


class Digests:
    """Hashes each file once."""

    def __init__(self):
        self._known = {}

    def of(self, path):
        if path not in self._known:
            try:
                self._known[path] = hashlib.sha256(Path(path).read_bytes()).hexdigest()
            except OSError:
                self._known[path] = "missing"
        return self._known[path]


def main():
    build = Path(sys.argv[1]).resolve()
    jobs = int(sys.argv[2]) if len(sys.argv) > 2 else os.cpu_count()
    entries = [entry for entry in json.loads((build / "compile_commands.json").read_text())
               if Path(entry["file"]).resolve().is_relative_to(ROOT)
               and Path(entry["file"]).resolve().relative_to(ROOT).parts[0] in LINTED]
    includes = included_files(build)
    digests = Digests()
    tool = subprocess.run(["clang-tidy", "--version"], check=True, capture_output=True,
                          text=True).stdout
    setting = (ROOT / ".clang-tidy").read_text()

    passed = build / "lint-passed"
    passed.mkdir(exist_ok=True)
    keys, due = set(), []
    for entry in entries:
        source = str(Path(entry["file"]).resolve())
        words = shlex.split(entry["command"])
        output = str((Path(entry["directory"]) / words[words.index("-o") + 1]).resolve())
        read = includes.get(output)
        key = hashlib.sha256()
        for part in (tool, setting, entry["command"], source):
            key.update(part.encode() + b"\0")
        # A source that has not been compiled yet has no list, and is linted every time.
        for path in sorted(read or []):
            key.update(f"{path}\0{digests.of(path)}\0".encode())
        name = key.hexdigest()
        keys.add(name)
        if read is None or not (passed / name).exists():
            due.append((source, name))

    print(f"{len(due)} of {len(entries)} sources changed since they last passed", flush=True)
    failures = []
    lock = threading.Lock()

    def lint(source, name):
        result = subprocess.run(["clang-tidy", "-p", str(build), "--quiet", source],
                                capture_output=True, text=True)
        if result.returncode == 0:
            (passed / name).touch()
            return
        report = "\n".join(line for line in (result.stdout + result.stderr).splitlines()
                           if not line.endswith("warnings generated."))
        with lock:
            failures.append(source)
            print(report, flush=True)

    with ThreadPoolExecutor(max_workers=jobs) as pool:
        for running in [pool.submit(lint, source, name) for source, name in due]:
            running.result()

    # What passed in an older state of the code is of no more use.
    for stale in passed.iterdir():
        if stale.name not in keys:
            stale.unlink()

    if failures:
        print(f"clang-tidy found faults in {len(failures)} sources:", *sorted(failures),
              sep="\n  ")
        sys.exit(1)


if __name__ == "__main__":
    main()
