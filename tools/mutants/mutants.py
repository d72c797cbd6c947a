#!/usr/bin/env python3
"""Plants each recorded fault alone in a scratch copy of the project and runs the tests on it.

For each fault file in tools/mutants/faults/ (key: value lines, see README.md): the fault's
`find` text in `file` becomes `replace`, the test binary is rebuilt, the fault's own `test`
filter runs first, and when it passes the whole suite runs but the real-window tests. Prints
"caught by <test>" or "survived" per fault, then the kill rate.
"""

import argparse
import fnmatch
import hashlib
import json
import os
import queue
import re
import shutil
import subprocess
import sys
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FAULTS = os.path.join(ROOT, "tools", "mutants", "faults")
KEYS = ("id", "issue", "place", "fault", "file", "find", "replace", "test")


def read_fault(path):
    fault = {}
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip("\r\n")
            if not line.strip() or line.startswith("#"):
                continue
            key, sep, value = line.partition(":")
            if not sep or key.strip() not in KEYS:
                raise ValueError(f"{path}:{n}: not a 'key: value' line of a known key")
            fault[key.strip()] = value.strip()
    missing = [k for k in KEYS if k not in fault]
    if missing:
        raise ValueError(f"{path}: missing {', '.join(missing)}")
    want = os.path.splitext(os.path.basename(path))[0]
    if fault["id"] != want:
        raise ValueError(f"{path}: id {fault['id']} is not the file's name")
    if not fault["find"] or fault["find"] == fault["replace"]:
        raise ValueError(f"{path}: find is empty or equal to replace")
    return fault


def load_faults(patterns):
    faults = []
    for name in sorted(os.listdir(FAULTS)):
        if name.endswith(".txt"):
            faults.append(read_fault(os.path.join(FAULTS, name)))
    if patterns:
        faults = [f for f in faults if any(fnmatch.fnmatchcase(f["id"], p) for p in patterns)]
    # P2 before P10.
    faults.sort(key=lambda f: [int(t) if t.isdigit() else t for t in re.split(r"(\d+)", f["id"])])
    return faults


def occurrences(root, fault):
    path = os.path.join(root, fault["file"])
    if not os.path.isfile(path):
        return -1
    with open(path, "rb") as f:
        return f.read().count(fault["find"].encode("utf-8"))


def check(faults):
    bad = 0
    for fault in faults:
        n = occurrences(ROOT, fault)
        if n != 1:
            bad += 1
            what = "no such file" if n < 0 else f"find text occurs {n} times"
            print(f"{fault['id']}: {fault['file']}: {what}: {fault['find']}")
    print(f"{len(faults) - bad} of {len(faults)} faults apply")
    return 1 if bad else 0


def project_files():
    out = subprocess.run(["git", "-C", ROOT, "ls-files", "-z", "--cached", "--others",
                          "--exclude-standard"], check=True, capture_output=True).stdout
    return [p for p in out.decode().split("\0") if p and os.path.isfile(os.path.join(ROOT, p))]


def same_bytes(a, b):
    try:
        if os.path.getsize(a) != os.path.getsize(b):
            return False
        with open(a, "rb") as fa, open(b, "rb") as fb:
            return fa.read() == fb.read()
    except FileNotFoundError:
        return False


def sync_copy(copy):
    """Brings the copy to the tree's files, touching only what differs (builds stay incremental).

    A copied file gets the time of copying, never the tree's older time: an object built from a
    fault planted in that file is then always older than the file, and make rebuilds it."""
    files = project_files()
    wanted = set(files)
    for rel in files:
        src, dst = os.path.join(ROOT, rel), os.path.join(copy, rel)
        if same_bytes(src, dst):
            continue
        os.makedirs(os.path.dirname(dst), exist_ok=True)
        shutil.copyfile(src, dst)
        shutil.copymode(src, dst)
    for dirpath, dirnames, filenames in os.walk(copy):
        if dirpath == copy:
            dirnames[:] = [d for d in dirnames if d != "build"]
        for name in filenames:
            rel = os.path.relpath(os.path.join(dirpath, name), copy)
            if rel not in wanted:
                os.remove(os.path.join(copy, rel))


def run(cmd, cwd, timeout=None, env=None):
    """Runs cmd in its own process group; returns (exit code or None on time-out, output)."""
    p = subprocess.Popen(cmd, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                         start_new_session=True, env=env)
    try:
        out, _ = p.communicate(timeout=timeout)
        return p.returncode, out.decode("utf-8", "replace")
    except subprocess.TimeoutExpired:
        os.killpg(p.pid, 9)
        out, _ = p.communicate()
        return None, out.decode("utf-8", "replace")


class Copy:
    def __init__(self, path, args):
        self.path = path
        self.build = os.path.join(path, "build")
        self.args = args
        self.excluded = None

    def prepare(self):
        os.makedirs(self.path, exist_ok=True)
        sync_copy(self.path)
        # A run stopped halfway may have left a fault's object behind: every file a fault is
        # planted in is built again (from the compiler cache).
        for fault in load_faults([]):
            path = os.path.join(self.path, fault["file"])
            if os.path.exists(path):
                os.utime(path)
        if not os.path.exists(os.path.join(self.build, "CMakeCache.txt")):
            cmd = ["cmake", "-S", self.path, "-B", self.build, "-DCMAKE_BUILD_TYPE=RelWithDebInfo"]
            if shutil.which("ccache"):
                cmd += ["-DCMAKE_CXX_COMPILER_LAUNCHER=ccache", "-DCMAKE_C_COMPILER_LAUNCHER=ccache"]
            rc, out = run(cmd, self.path)
            if rc != 0:
                raise RuntimeError(f"cmake failed in {self.path}:\n{out[-3000:]}")
        rc, out = self.make()
        if rc != 0:
            raise RuntimeError(f"the unplanted copy does not build in {self.path}:\n{out[-3000:]}")
        self.excluded = self.real_window_tests()

    def make(self):
        # Paths relative to the copy, so that every copy shares its compiler cache entries.
        env = dict(os.environ, CCACHE_BASEDIR=self.path, CCACHE_NOHASHDIR="true")
        return run(["cmake", "--build", self.build, "-j", str(self.args.build_jobs),
                    "--target", "xpexam_tests"], self.path, env=env)

    def real_window_tests(self):
        """Tests made in tests/sdl (their CMakeLists) or labelled as a real window's."""
        rc, out = run(["ctest", "--show-only=json-v1"], self.build)
        info = json.loads(out[out.index("{"):])
        graph = info["backtraceGraph"]
        files, nodes = graph["files"], graph["nodes"]
        sdl = os.path.join(self.path, "tests", "sdl") + os.sep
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
                    any(re.search(r"real.?window", l, re.I) for l in labels):
                names.append(test["name"])
        # The script's own check fails whenever a fault is planted.
        return names + [t["name"] for t in info["tests"] if t["name"] == "mutant_faults_apply"]

    def plant(self, fault):
        path = os.path.join(self.path, fault["file"])
        with open(path, "rb") as f:
            original = f.read()
        find = fault["find"].encode("utf-8")
        n = original.count(find)
        if n != 1:
            return None, f"find text occurs {n} times"
        with open(path, "wb") as f:
            f.write(original.replace(find, fault["replace"].encode("utf-8")))
        return original, None

    def revert(self, fault, original):
        with open(os.path.join(self.path, fault["file"]), "wb") as f:
            f.write(original)

    def try_fault(self, fault):
        original, why = self.plant(fault)
        if original is None:
            return "error", why
        try:
            rc, out = self.make()
            if rc != 0:
                self.keep_log(fault, "build", out)
                first = next((l for l in out.splitlines() if "error" in l), "")
                return "not built", first.strip()[:200]
            result = self.filter_run(fault)
            if result is None and not self.args.filter_only:
                result = self.suite_run(fault)
            return ("caught", result) if result else ("survived", "")
        finally:
            self.revert(fault, original)

    def keep_log(self, fault, what, out):
        folder = os.path.join(self.args.scratch, "logs")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, f"{fault['id']}.{what}.log"), "w") as f:
            f.write(out)

    def filter_run(self, fault):
        binary = os.path.join(self.build, "xpexam_tests")
        rc, out = run([binary, "--gtest_filter=" + fault["test"]], self.build, self.args.timeout)
        self.keep_log(fault, "filter", out)
        if rc is None:
            return f"{fault['test']} (timed out after {self.args.timeout} s: a hang counts as caught)"
        if rc == 0:
            if re.search(r"Running 0 tests", out):
                print(f"{fault['id']}: warning: the filter {fault['test']} matches no test", flush=True)
            return None
        failed = re.findall(r"^\[  FAILED  \] ([^ \n]+)", out, re.M)
        if failed:
            return failed[0].rstrip(",")
        return f"{fault['test']} (exit {rc}: a crash counts as caught)"

    def suite_run(self, fault):
        cmd = ["ctest", "-j", str(self.args.ctest_jobs), "--stop-on-failure",
               "--timeout", str(self.args.suite_timeout)]
        if self.excluded:
            cmd += ["-E", "^(" + "|".join(re.escape(n) for n in self.excluded) + ")$"]
        rc, out = run(cmd, self.build)
        self.keep_log(fault, "suite", out)
        if rc == 0:
            return None
        tail = out.split("The following tests FAILED:")[-1]
        # "  12 - Name  # GetParam() = ... (Failed)": the name, and the last bracket for the outcome.
        m = re.search(r"^\s*\d+ - (\S+).*\(([^()]*)\)\s*$", tail, re.M)
        if m:
            return m.group(1) + ("" if m.group(2) == "Failed" else f" ({m.group(2)})")
        return f"the whole suite (ctest exit {rc})"


def main():
    ap = argparse.ArgumentParser(description=__doc__.strip().splitlines()[0])
    ap.add_argument("ids", nargs="*", help="fault ids or globs (M*, P1); all when none")
    ap.add_argument("--check", action="store_true",
                    help="only check that every find text occurs exactly once; builds nothing")
    ap.add_argument("--jobs", type=int, default=1, help="scratch copies run side by side")
    ap.add_argument("--build-jobs", type=int, default=3, help="compile jobs per copy")
    ap.add_argument("--ctest-jobs", type=int, default=3, help="ctest jobs per copy")
    ap.add_argument("--timeout", type=int, default=120,
                    help="seconds for the fault's own filter run; a hang counts as caught")
    ap.add_argument("--suite-timeout", type=int, default=120,
                    help="ctest's limit for tests that set none (the gtest tests carry 120 s)")
    ap.add_argument("--filter-only", action="store_true",
                    help="run only each fault's own test filter, not the whole suite")
    default_scratch = os.path.join(
        os.environ.get("TMPDIR", "/tmp"),
        "xpexam-mutants-" + hashlib.sha1(ROOT.encode()).hexdigest()[:8])
    ap.add_argument("--scratch", default=default_scratch,
                    help="folder of the scratch copies, kept between runs (default %(default)s)")
    args = ap.parse_args()

    try:
        faults = load_faults(args.ids)
    except ValueError as e:
        print(e)
        return 2
    if not faults:
        print("no fault matches")
        return 2
    if args.check:
        return check(faults)
    if os.path.commonpath([os.path.abspath(args.scratch), ROOT]) == ROOT:
        print("the scratch folder must lie outside the project")
        return 2

    copies = [Copy(os.path.join(args.scratch, f"copy{j}"), args)
              for j in range(max(1, min(args.jobs, len(faults))))]
    todo = queue.Queue()
    for f in faults:
        todo.put(f)
    results = {}
    errors = []
    lock = threading.Lock()

    def work(c):
        # Each copy takes faults as soon as it is built.
        try:
            c.prepare()
        except Exception as e:  # reported below
            with lock:
                errors.append(str(e))
            return
        with lock:
            print(f"{c.path}: ready; left out of the suite: {', '.join(c.excluded)}", flush=True)
        while True:
            try:
                fault = todo.get_nowait()
            except queue.Empty:
                return
            start = time.time()
            status, detail = c.try_fault(fault)
            line = {"caught": f"caught by {detail}", "survived": "survived"}.get(
                status, f"{status}: {detail}")
            with lock:
                results[fault["id"]] = status
                print(f"{fault['id']}: {line}  [{time.time() - start:.0f} s]", flush=True)

    threads = [threading.Thread(target=work, args=(c,)) for c in copies]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    if errors:
        print("\n".join(errors))
        if not results:
            return 2

    counted = [s for s in results.values() if s in ("caught", "survived")]
    caught = counted.count("caught")
    rate = 100.0 * caught / len(counted) if counted else 0.0
    others = len(results) - len(counted)
    print(f"kill rate: {caught} of {len(counted)} caught ({rate:.0f} %)" +
          (f"; {others} not run (not built or find text wrong)" if others else ""))
    return 0 if caught == len(results) else 1


if __name__ == "__main__":
    sys.exit(main())
