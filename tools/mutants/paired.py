#!/usr/bin/env python3
"""Faults for a run on an older tree, paired with a run on a newer one.

Each fault the newer tree's run caught gets the test that caught it as its filter, so the older
tree runs that test first and the whole suite only when it passes. A fault the newer tree let
survive counts as surviving on the older one: every test of the older tree is in the newer.
Outcomes the older tree's run already has are kept; faults the newer run has not reached yet are
left for a later pairing.

    tools/mutants/paired.py NEWER.json [OLDER.json] > faults.json
    (in the older tree) tools/mutants/mutants.py --resume faults.json
"""
import json
import re
import sys


def main():
    if len(sys.argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    with open(sys.argv[1], encoding="utf-8") as f:
        newer = json.load(f)
    older = {}
    if len(sys.argv) > 2:
        with open(sys.argv[2], encoding="utf-8") as f:
            older = {x["id"]: x for x in json.load(f)}
    out = []
    for fault in newer:
        kept = older.get(fault["id"])
        if kept and kept.get("status"):
            out.append(kept)
            continue
        status = fault.get("status")
        if not status:
            continue
        g = {k: v for k, v in fault.items() if k not in ("status", "detail", "without_split")}
        if status == "caught":
            # "Suite.Test (exit -11: ...)": the name before the bracket, when it is a gtest name.
            name = re.split(r" \(", fault.get("detail") or "", maxsplit=1)[0].strip()
            g["test"] = name if re.fullmatch(r"[A-Za-z_0-9/.]+", name) and "." in name else "*"
        else:
            g["status"], g["detail"] = status, "as on the newer tree" if status == "survived" else fault.get("detail", "")
        out.append(g)
    json.dump(out, sys.stdout, ensure_ascii=False, indent=1)
    return 0


if __name__ == "__main__":
    sys.exit(main())
