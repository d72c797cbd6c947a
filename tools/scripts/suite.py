"""What the headless tools (coverage, mutants) run of the CTest suite.

The real-window tests (made in tests/sdl, or labelled as a real window's) need an X server and a
window manager and time of their own; the tools leave them out.
"""

import json
import os
import re
import subprocess

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# The product's folders, lowest layer first.
LAYERS = ("platform", "forms", "frame", "desktop", "session", "demo", "home", "app")
# The SDL backend's own files: only a real window runs them.
REAL_WINDOW_FILES = ("forms/sdl_backend.cpp", "forms/window_check.cpp", "forms/x_errors.cpp")


def layer_of(rel):
    """The layer of a product file given relative to the project's root, or None."""
    head = rel.split("/", 1)[0]
    return head if head in LAYERS and "/" in rel else None


def real_window_tests(build, source=ROOT):
    """Names of the CTest tests of `build` made in tests/sdl or labelled as a real window's."""
    out = subprocess.run(["ctest", "--show-only=json-v1"], cwd=build, check=True,
                         capture_output=True, text=True).stdout
    info = json.loads(out[out.index("{"):])
    graph = info["backtraceGraph"]
    files, nodes = graph["files"], graph["nodes"]
    sdl = os.path.join(source, "tests", "sdl") + os.sep
    names = []
    for test in info["tests"]:
        made_in = set()
        node = test.get("backtrace")
        while node is not None:
            made_in.add(files[nodes[node]["file"]])
            node = nodes[node].get("parent")
        labels = []
        for prop in test.get("properties", []):
            if prop["name"] == "LABELS":
                labels = prop["value"]
        if any(f.startswith(sdl) for f in made_in) or \
                any(re.search(r"real.?window", label, re.I) for label in labels):
            names.append(test["name"])
    return names


def binary_tests(build):
    """Names of the CTest tests that run a test of the gtest binary xpexam_tests, and of all."""
    out = subprocess.run(["ctest", "--show-only=json-v1"], cwd=build, check=True,
                         capture_output=True, text=True).stdout
    info = json.loads(out[out.index("{"):])
    return ([t["name"] for t in info["tests"]
             if t.get("command") and os.path.basename(t["command"][0]) == "xpexam_tests"],
            [t["name"] for t in info["tests"]])


def exclude_regex(names):
    """A ctest -E or -R argument matching exactly the given test names."""
    return "^(" + "|".join(re.escape(n) for n in names) + ")$"
