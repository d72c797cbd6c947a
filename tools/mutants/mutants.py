#!/usr/bin/env python3
"""Plants each recorded fault alone in a scratch copy of the project and runs the tests on it.

For each fault file in tools/mutants/faults/ (key: value lines, see README.md): the fault's
`find` text in `file` becomes `replace`, the test binary is rebuilt, the fault's own `test`
filter runs first, and when it passes the whole suite runs but the real-window tests. Prints
"caught by <test>" or "survived" per fault, then the kill rate. With --generate, the faults are
made mechanically on the lines tools/coverage's map says are run (generate.py) instead.
"""

import argparse
import fnmatch
import functools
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

import generate
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                                "scripts"))
import suite  # noqa: E402

ROOT = suite.ROOT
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


def applying(faults):
    """The faults whose find text occurs once in the tree; says which no longer apply."""
    good = []
    for fault in faults:
        n = occurrences(ROOT, fault)
        if n == 1:
            good.append(fault)
            continue
        what = "no such file" if n < 0 else f"find text occurs {n} times"
        print(f"{fault['id']}: no longer applies: {fault['file']}: {what}: {fault['find']}")
    print(f"{len(good)} of {len(faults)} faults apply", flush=True)
    return good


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


# One copy builds while another runs its tests: the machine's compile and test jobs stay within
# --build-jobs and --ctest-jobs whatever --jobs is, unless --test-turns lets more copies test at
# once (a survivor holds its turn for the whole suite, which on a free machine idles the rest).
BUILD_TURN = threading.Lock()
TEST_TURN = threading.BoundedSemaphore(1)


class Copy:
    def __init__(self, path, args):
        self.path = path
        self.build = os.path.join(path, "build")
        # Each copy's own unplanted run: copies that test side by side keep apart logs.
        self.baseline_id = "unplanted." + os.path.basename(path)
        self.args = args
        self.excluded = None
        self.shard_timeout = None
        self.stall_limit = None
        self.slow_tests = []
        self.binary_tests = []
        self.all_tests = []

    def prepare(self, faults):
        os.makedirs(self.path, exist_ok=True)
        sync_copy(self.path)
        # A run stopped halfway may have left a fault's object behind: every file a fault is
        # planted in is built again (from the compiler cache).
        for path in {os.path.join(self.path, f["file"]) for f in load_faults([]) + faults}:
            if os.path.exists(path):
                os.utime(path)
        if not os.path.exists(os.path.join(self.build, "CMakeCache.txt")):
            cmd = ["cmake", "-S", self.path, "-B", self.build, "-DCMAKE_BUILD_TYPE=RelWithDebInfo"]
            if shutil.which("ccache"):
                cmd += ["-DCMAKE_CXX_COMPILER_LAUNCHER=ccache", "-DCMAKE_C_COMPILER_LAUNCHER=ccache"]
            # Every fault links the test binary, the scenario runner and the sample's generator.
            if shutil.which("ld.lld"):
                cmd += ["-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld"]
            rc, out = run(cmd, self.path)
            if rc != 0:
                raise RuntimeError(f"cmake failed in {self.path}:\n{out[-3000:]}")
        with BUILD_TURN:
            rc, out = self.make()
        if rc != 0:
            raise RuntimeError(f"the unplanted copy does not build in {self.path}:\n{out[-3000:]}")
        self.excluded = suite.real_window_tests(self.build, self.path)
        self.binary_tests, self.all_tests = suite.binary_tests(self.build)
        if any("line" in f for f in faults):
            # The unplanted test binary must pass sharded; its time sets the limit for a fault's.
            start = time.time()
            with TEST_TURN:
                failed = self.sharded_run({"id": self.baseline_id}, "*", timeout=1800)
            if failed:
                raise RuntimeError(f"the unplanted copy fails its tests in {self.path}: {failed}")
            self.shard_timeout = max(120, int(3 * (time.time() - start)))
            # The few slow tests (whole runs of the program) hold most of the time: the others
            # run first, and most faults are caught before the slow ones start.
            self.slow_tests = []
            slowest = 0
            for i in range(self.args.ctest_jobs):
                with open(os.path.join(self.args.scratch, "logs", f"{self.baseline_id}.shard{i}.log"),
                          encoding="utf-8", errors="replace") as f:
                    for name, ms in re.findall(r"^\[       OK \] (\S+) \((\d+) ms\)", f.read(), re.M):
                        slowest = max(slowest, int(ms))
                        if int(ms) >= 1000:
                            self.slow_tests.append(name)
            # A shard that prints nothing for this long is stuck in one test: a hang, found
            # without waiting for the whole run's limit.
            self.stall_limit = max(60, 5 * slowest // 1000)

    def make(self):
        # Paths relative to the copy, so that every copy shares its compiler cache entries.
        env = dict(os.environ, CCACHE_BASEDIR=self.path, CCACHE_NOHASHDIR="true")
        return run(["cmake", "--build", self.build, "-j", str(self.args.build_jobs),
                    "--target", "xpexam_tests"], self.path, env=env)

    def plant(self, fault):
        path = os.path.join(self.path, fault["file"])
        with open(path, "rb") as f:
            original = f.read()
        if "line" in fault:
            # A generated fault: its line, which may occur more than once in the file.
            lines = original.split(b"\n")
            at = fault["line"] - 1
            if at >= len(lines) or lines[at].decode("utf-8", "surrogateescape").strip() != fault["find"]:
                return None, "the line is no longer there"
            lines[at] = fault["new_line"].encode("utf-8", "surrogateescape")
            with open(path, "wb") as f:
                f.write(b"\n".join(lines))
            return original, None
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
            with BUILD_TURN:
                rc, out = self.make()
            if rc != 0:
                self.keep_log(fault, "build", out)
                # A fault that broke the sample generator leaves a half-written installation,
                # which the generator then refuses to touch: the next build writes it afresh.
                shutil.rmtree(os.path.join(self.build, "sample"), ignore_errors=True)
                first = next((l for l in out.splitlines() if "error" in l), "")
                return "not built", first.strip()[:200]
            with TEST_TURN:
                if fault["test"]:
                    result = self.filter_run(fault)
                    if result is None and not self.args.filter_only:
                        result = self.suite_run(fault)
                else:
                    # With --split, the split tests run on their own first, and the rest runs
                    # whatever they found: the fault's outcome without them is kept too.
                    split = self.args.split
                    found = self.sharded_run(fault, split, self.shard_timeout, "split") if split else None
                    slow = ":".join(t for t in self.slow_tests
                                    if not split or not any(fnmatch.fnmatchcase(t, p) for p in split.split(":")))
                    left_out = ":".join(t for t in (slow, split) if t)
                    result = self.sharded_run(fault, "-" + left_out if left_out else "*", self.shard_timeout)
                    if result is None and slow:
                        result = self.sharded_run(fault, slow, self.shard_timeout)
                    if result is None:
                        # The rest of the suite: what CTest runs besides the test binary.
                        result = self.suite_run(fault, self.binary_tests)
                    if split:
                        fault["without_split"] = "caught" if result else "survived"
                        result = result or found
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

    def sharded_run(self, fault, gtest_filter, timeout, tag="shard"):
        """The test binary's tests of gtest_filter in --ctest-jobs shards side by side, each
        stopping at its first failure; the first shard to fail stops the others. Returns the
        failed test or None."""
        binary = os.path.join(self.build, "xpexam_tests")
        n = self.args.ctest_jobs
        folder = os.path.join(self.args.scratch, "logs")
        os.makedirs(folder, exist_ok=True)
        logs = [os.path.join(folder, f"{fault['id']}.{tag}{i}.log") for i in range(n)]
        procs = []
        for i in range(n):
            env = dict(os.environ, GTEST_TOTAL_SHARDS=str(n), GTEST_SHARD_INDEX=str(i))
            with open(logs[i], "wb") as out:
                procs.append(subprocess.Popen([binary, "--gtest_fail_fast",
                                               "--gtest_filter=" + gtest_filter], cwd=self.build,
                                              stdout=out, stderr=subprocess.STDOUT,
                                              start_new_session=True, env=env))
        deadline = time.time() + timeout
        sizes = [0] * n
        moved = [time.time()] * n
        failed = None
        try:
            while failed is None:
                codes = [p.poll() for p in procs]
                bad = [i for i, c in enumerate(codes) if c not in (None, 0)]
                now = time.time()
                for i in range(n):
                    size = os.path.getsize(logs[i])
                    if size != sizes[i]:
                        sizes[i], moved[i] = size, now
                stalled = [i for i in range(n) if codes[i] is None and self.stall_limit
                           and now - moved[i] > self.stall_limit]
                if bad:
                    failed = bad[0]
                elif all(c == 0 for c in codes):
                    return None
                elif stalled:
                    with open(logs[stalled[0]], encoding="utf-8", errors="replace") as f:
                        running = re.findall(r"^\[ RUN      \] (\S+)", f.read(), re.M)
                    where = running[-1] if running else "a shard of the test binary"
                    return f"{where} (no output for {self.stall_limit} s: a hang counts as caught)"
                elif now > deadline:
                    return f"a shard of the test binary (timed out after {timeout} s: a hang counts as caught)"
                else:
                    time.sleep(0.2)
        finally:
            for p in procs:
                if p.poll() is None:
                    os.killpg(p.pid, 9)
                p.wait()
        with open(logs[failed], encoding="utf-8", errors="replace") as f:
            out = f.read()
        names = re.findall(r"^\[  FAILED  \] ([^ \n]+)", out, re.M)
        if names:
            return names[0].rstrip(",")
        running = re.findall(r"^\[ RUN      \] (\S+)", out, re.M)
        where = running[-1] if running else "the test binary"
        return f"{where} (exit {procs[failed].returncode}: a crash counts as caught)"

    def suite_run(self, fault, already_run=()):
        cmd = ["ctest", "-j", str(self.args.ctest_jobs), "--stop-on-failure",
               "--timeout", str(self.args.suite_timeout)]
        if self.excluded:
            cmd += ["-E", suite.exclude_regex(self.excluded)]
        if already_run:
            rest = [t for t in self.all_tests if t not in set(already_run) | set(self.excluded)]
            if not rest:
                return None
            cmd += ["-R", suite.exclude_regex(rest)]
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
    ap.add_argument("--generate", type=int, metavar="N",
                    help="instead of the recorded faults, N faults made on the lines the suite "
                         "runs (tools/coverage's map), one at a time; ids pick some of them")
    ap.add_argument("--seed", type=int, default=47, help="seed of --generate (default %(default)s)")
    ap.add_argument("--coverage", default=os.path.join(ROOT, "build-coverage", "coverage",
                                                       "coverage.json"),
                    help="tools/coverage's map for --generate (default %(default)s)")
    ap.add_argument("--resume", metavar="FILE",
                    help="the faults of an earlier run's generated.json: those with an outcome "
                         "keep it, the others run (ids given: those run again)")
    ap.add_argument("--list", action="store_true",
                    help="only list the faults (with --generate: the lines they change)")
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
    ap.add_argument("--split", metavar="FILTER",
                    help="generated faults: run the tests of this gtest filter on their own as "
                         "well (e.g. 'Journeys/*'), and report the kill rate per layer without "
                         "and with them")
    ap.add_argument("--test-turns", type=int, default=1,
                    help="copies that may run their tests at the same time (default 1)")
    args = ap.parse_args()
    global TEST_TURN
    TEST_TURN = threading.BoundedSemaphore(max(1, args.test_turns))

    kept = {}
    if args.resume:
        faults, kept = resumed(args.resume, args.ids)
    elif args.generate:
        if not os.path.exists(args.coverage):
            print(f"no coverage map at {args.coverage}: run tools/coverage first")
            return 2
        faults = generate.sample(ROOT, args.coverage, args.generate, args.seed)
        if args.ids:
            faults = [f for f in faults if any(fnmatch.fnmatchcase(f["id"], p) for p in args.ids)]
    else:
        try:
            faults = load_faults(args.ids)
        except ValueError as e:
            print(e)
            return 2
    if not faults:
        print("no fault matches")
        return 2
    if args.list:
        for f in faults:
            print(f"{f['id']}: {f['place']}: {f['fault']}\n    - {f['find']}\n    + {f['replace']}")
        return 0
    if args.resume:
        todo_ids = {f["id"] for f in faults if f["id"] not in kept}
        print(f"{len(faults)} faults, {len(faults) - len(todo_ids)} with an outcome kept, "
              f"{len(todo_ids)} to run", flush=True)
    generated = bool(args.generate or args.resume)
    if not generated:
        # A record whose line has changed since is skipped, and said so.
        good = applying(faults)
        if args.check:
            return 0 if len(good) == len(faults) else 1
        faults = good
        if not faults:
            return 2
    if os.path.commonpath([os.path.abspath(args.scratch), ROOT]) == ROOT:
        print("the scratch folder must lie outside the project")
        return 2

    copies = [Copy(os.path.join(args.scratch, f"copy{j}"), args)
              for j in range(max(1, min(args.jobs, len(faults))))]
    todo = queue.Queue()
    # A fault in a header compiles again every file that includes it, twice (planted and put
    # back): those go last, the least included first, so that a run cut short has run the most.
    for f in sorted(faults, key=build_cost):
        if f["id"] not in kept:
            todo.put(f)
    results = {i: s for i, (s, _) in kept.items()}
    details = {i: d for i, (_, d) in kept.items()}
    errors = []
    lock = threading.Lock()

    def work(c):
        # Each copy takes faults as soon as it is built.
        try:
            c.prepare(faults)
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
                details[fault["id"]] = detail
                print(f"{fault['id']}: {line}  [{time.time() - start:.0f} s]", flush=True)
                if generated:
                    # Kept after every fault: a run stopped halfway keeps what it found.
                    save_generated(args.scratch, faults, results, details)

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
    if generated:
        # Every fault's outcome, to look at the survivors again without a run.
        save_generated(args.scratch, faults, results, details)
        print_layer_table(faults, results, args.split)
        survivors = [f for f in faults if results.get(f["id"]) == "survived"]
        if survivors:
            print("survivors:")
            for f in survivors:
                print(f"{f['id']}: {f['place']}: {f['fault']}\n    - {f['find']}\n    + {f['replace']}")
    print(f"kill rate: {caught} of {len(counted)} caught ({rate:.0f} %)" +
          (f"; {others} not run (not built or find text wrong)" if others else ""))
    return 0 if caught == len(results) else 1


@functools.lru_cache(maxsize=None)
def source_texts():
    """The project's C++ sources and headers, read once."""
    texts = {}
    for rel in project_files():
        if rel.endswith((".h", ".cpp")):
            with open(os.path.join(ROOT, rel), encoding="utf-8", errors="replace") as f:
                texts[rel] = f.read()
    return texts


@functools.lru_cache(maxsize=None)
def includers(header):
    """How many project files include header, directly or through other headers."""
    seen, todo = set(), [header]
    while todo:
        h = todo.pop()
        for rel, text in source_texts().items():
            if rel not in seen and f'#include "{h}"' in text:
                seen.add(rel)
                if rel.endswith(".h"):
                    todo.append(rel)
    return len(seen)


def build_cost(fault):
    """Source files first, then headers by how much a change to them compiles again."""
    if not fault["file"].endswith(".h"):
        return (0, 0)
    return (1, includers(fault["file"]))


def resumed(path, ids):
    """The faults of an earlier generated.json, each moved to its line in today's tree, and the
    outcomes to keep: every recorded one, less those of the ids asked for again."""
    with open(path, encoding="utf-8") as f:
        faults = json.load(f)
    again = lambda i: any(fnmatch.fnmatchcase(i, p) for p in ids)
    kept = {f["id"]: (f["status"], f.get("detail") or "") for f in faults
            if f.get("status") and not again(f["id"])}
    for f in faults:
        f.pop("status", None)
        f.pop("detail", None)
        if f["id"] not in kept:
            relocate(f)
    if ids:
        faults = [f for f in faults if again(f["id"]) or f["id"] in kept]
    return faults, kept


def relocate(fault):
    """The tree may have moved since the sample: the fault goes to the line bearing its text
    nearest its old place (a line no longer there is reported when the fault is planted)."""
    try:
        with open(os.path.join(ROOT, fault["file"]), encoding="utf-8", errors="surrogateescape") as f:
            lines = f.read().split("\n")
    except FileNotFoundError:
        return
    at = [n for n, text in enumerate(lines, 1) if text.strip() == fault["find"]]
    if at:
        fault["line"] = min(at, key=lambda n: abs(n - fault["line"]))
        fault["place"] = f"{fault['file']}:{fault['line']}"


def save_generated(scratch, faults, results, details):
    path = os.path.join(scratch, "generated.json")
    with open(path + ".new", "w", encoding="utf-8") as out:
        json.dump([dict(f, status=results.get(f["id"]), detail=details.get(f["id"]))
                   for f in faults], out, ensure_ascii=False, indent=1)
    os.replace(path + ".new", path)


def print_layer_table(faults, results, split=None):
    rows = {}
    for f in faults:
        status = results.get(f["id"])
        if status not in ("caught", "survived"):
            continue
        row = rows.setdefault(f["file"].split("/", 1)[0], [0, 0, 0])
        row[0] += status == "caught"
        row[1] += 1
        row[2] += f.get("without_split", status) == "caught"
    if split:
        print(f"{'layer':<10} {'run':>5} {'without ' + split:>24} {'with it':>12}")
    else:
        print(f"{'layer':<10} {'caught':>7} {'run':>5} {'kill rate':>10}")
    total = [0, 0, 0]
    for layer in suite.LAYERS:
        if layer in rows:
            c, n, w = rows[layer]
            total = [a + b for a, b in zip(total, rows[layer])]
            if split:
                print(f"{layer:<10} {n:>5} {w:>13} ({100.0 * w / n:3.0f}%) {c:>5} ({100.0 * c / n:3.0f}%)")
            else:
                print(f"{layer:<10} {c:>7} {n:>5} {100.0 * c / n:>9.0f}%")
    if split and total[1]:
        c, n, w = total
        print(f"{'total':<10} {n:>5} {w:>13} ({100.0 * w / n:3.0f}%) {c:>5} ({100.0 * c / n:3.0f}%)")


if __name__ == "__main__":
    sys.exit(main())
