"""Faults made mechanically on the product lines the suite runs (tools/coverage's map).

Each fault changes one line: a comparison flipped or moved by one, a constant moved by one, && and
|| swapped, a condition negated, a call or an assignment dropped. Candidates are found on the
code of a line (string and character literals and comments masked), and sampled with a fixed
seed, spread over the layers and, within a layer, over its files and over the kinds of change.
"""

import json
import os
import random
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                                "scripts"))
import suite  # noqa: E402

KINDS = ("comparison", "constant", "logic", "negation", "call", "assignment")
KEYWORDS = {"return", "delete", "throw", "if", "while", "for", "switch", "case", "using",
            "typedef", "static_assert", "sizeof", "goto", "co_return", "co_await", "co_yield",
            "else", "do", "default", "new", "break", "continue", "const", "static", "auto",
            "constexpr", "namespace", "template", "struct", "class", "enum", "public", "private",
            "protected", "friend", "operator", "virtual", "inline", "extern", "explicit"}
COMPARISON = {"<": "<=", "<=": "<", ">": ">=", ">=": ">", "==": "!=", "!=": "=="}
ASSIGN_OPS = r"(?:=|\+=|-=|\*=|/=|%=|\|=|&=|\^=|<<=|>>=)"
# A condition that declares a variable: "auto x = ...", "const Foo* f = ...".
DECLARES = re.compile(r"\s*(?:const\s+)?(?:auto|[A-Za-z_][\w:]*(?:<[^()]*>)?)\s*[*&]*\s+[*&]*[A-Za-z_]\w*\s*=[^=]")


def mask(text):
    """The text with the insides of comments and string and character literals replaced.

    Comments become blanks, literal contents become 'x' (quotes kept), so that the code's
    patterns never match inside them; offsets and line breaks are kept."""
    out = list(text)
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            for k in range(i, j):
                out[k] = " "
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            for k in range(i, j):
                if text[k] != "\n":
                    out[k] = " "
            i = j
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            m = re.match(r'R"([^()\\\s]{0,16})\(', text[i:])
            if not m:
                i += 1
                continue
            end = ")" + m.group(1) + '"'
            j = text.find(end, i + m.end())
            j = n if j < 0 else j + len(end)
            for k in range(i + 2, j - 1):
                if text[k] != "\n":
                    out[k] = "x"
            i = j
        elif c in "\"'":
            if c == "'" and i > 0 and text[i - 1].isalnum() and text[i - 1:i + 1] != "u'":
                i += 1  # a digit separator (1'000)
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            for k in range(i + 1, min(j, n)):
                out[k] = "x"
            i = j + 1
        else:
            i += 1
    return "".join(out)


def balanced(code):
    depth = 0
    for ch in code:
        if ch in "([{":
            depth += 1
        elif ch in ")]}":
            depth -= 1
            if depth < 0:
                return False
    return depth == 0


def closing_paren(code, start):
    """Index of the parenthesis closing the one at start, on the same line, or -1."""
    depth = 0
    for k in range(start, len(code)):
        if code[k] == "(":
            depth += 1
        elif code[k] == ")":
            depth -= 1
            if depth == 0:
                return k
    return -1


def first_word(code):
    m = re.match(r"\s*([A-Za-z_]\w*)", code)
    return m.group(1) if m else ""


def line_candidates(line, code, after_statement):
    """(kind, what, new line) for every fault of one line; code is the masked line."""
    out = []
    stripped = code.strip()
    if not stripped or stripped.startswith("#"):
        return out
    for m in re.finditer(r"(?<= )(==|!=|<=|>=|<|>)(?= )", code):
        op = m.group(1)
        out.append(("comparison", f"{op} to {COMPARISON[op]}",
                    line[:m.start()] + COMPARISON[op] + line[m.end():]))
    for m in re.finditer(r"(?<![\w.'])(\d+\.\d+|\d+)([uUlLfF]*)(?![\w.'])", code):
        if "static_assert" in code or re.search(r"\[\s*$", code[:m.start()]):
            continue
        num = m.group(1)
        if "." in num:
            value = float(num)
            digits = len(num.split(".")[1])
            moves = [f"{value + 1:.{digits}f}"] + ([f"{value - 1:.{digits}f}"] if value >= 1 else [])
        elif len(num) > 1 and num.startswith("0"):
            value = int(num, 8)
            moves = [f"0{value + 1:o}"] + ([f"0{value - 1:o}"] if value > 0 else [])
        else:
            value = int(num)
            moves = [str(value + 1)] + ([str(value - 1)] if value > 0 else [])
        for new in moves:
            out.append(("constant", f"{num} to {new}", line[:m.start(1)] + new + line[m.end(1):]))
    for m in re.finditer(r"(?<= )(&&|\|\|)(?= )", code):
        new = "||" if m.group(1) == "&&" else "&&"
        out.append(("logic", f"{m.group(1)} to {new}", line[:m.start()] + new + line[m.end():]))
    for m in re.finditer(r"\b(if|while)\s*\(", code):
        if re.match(r"\s*constexpr", code[m.end():]):
            continue
        open_at = m.end() - 1
        close = closing_paren(code, open_at)
        if close < 0:
            continue
        cond = line[open_at + 1:close]
        if DECLARES.match(code[open_at + 1:close]) or ";" in code[open_at + 1:close]:
            continue  # "if (auto x = ...)" or an init-statement: negating it does not compile
        out.append(("negation", f"{m.group(1)} condition negated",
                    line[:open_at + 1] + "!(" + cond + ")" + line[close:]))
    if after_statement and stripped.endswith(";") and balanced(stripped) and \
            first_word(stripped) not in KEYWORDS:
        indent = line[:len(line) - len(line.lstrip())]
        if re.fullmatch(r"[A-Za-z_:][\w:.\->\[\]]*(?:<[\w:, ]*>)?\(.*\);", stripped) and \
                not re.fullmatch(r"[A-Za-z_:][\w:.\->\[\]]*\(.*\)\s*" + ASSIGN_OPS + r".*;", stripped):
            out.append(("call", "call dropped", indent + ";"))
        elif re.fullmatch(r"\*?[A-Za-z_][\w.\->\[\]]*\s*" + ASSIGN_OPS + r"\s*[^=].*;", stripped) or \
                re.fullmatch(r"(?:\+\+|--)[A-Za-z_][\w.\->\[\]]*;|[A-Za-z_][\w.\->\[\]]*(?:\+\+|--);",
                             stripped):
            out.append(("assignment", "assignment dropped", indent + ";"))
    return out


def file_candidates(root, rel, run_lines):
    """Every candidate fault of one product file on the given run lines (1-based numbers)."""
    with open(os.path.join(root, rel), encoding="utf-8", errors="surrogateescape") as f:
        text = f.read()
    lines = text.split("\n")
    masked = mask(text).split("\n")
    found = []
    previous = ""
    for number, (line, code) in enumerate(zip(lines, masked), 1):
        after_statement = previous == "" or previous[-1] in ";{}:" or \
            re.search(r"^(?:\}?\s*else|(?:if|while|for)\s*\(.*\))$", previous) is not None
        if number in run_lines:
            for kind, what, new in line_candidates(line, code, after_statement):
                found.append({"file": rel, "line": number, "kind": kind, "what": what,
                              "find": line.strip(), "replace": new.strip(), "new_line": new})
        if code.strip():
            previous = code.strip()
    return found


def run_lines_of(coverage_json):
    """{product file: set of line numbers the suite ran} from tools/coverage's map."""
    with open(coverage_json, encoding="utf-8") as f:
        data = json.load(f)
    out = {}
    for entry in data["files"]:
        rel = entry["file"]
        if suite.layer_of(rel) is None or rel in suite.REAL_WINDOW_FILES:
            continue
        run = {l["line_number"] for l in entry["lines"]
               if l["count"] > 0 and not l.get("gcovr/noncode")}
        if run:
            out[rel] = run
    return out


def sample(root, coverage_json, count, seed, minimum_per_layer=12):
    """count faults, spread over the layers (a share growing with the layer's candidates, at
    least minimum_per_layer), over each layer's files in turn, and over the kinds of change."""
    rng = random.Random(seed)
    by_layer = {}
    for rel, run in sorted(run_lines_of(coverage_json).items()):
        cands = file_candidates(root, rel, run)
        if cands:
            by_layer.setdefault(suite.layer_of(rel), {})[rel] = cands
    sizes = {layer: sum(len(c) for c in files.values()) for layer, files in by_layer.items()}
    weight = {layer: size ** 0.5 for layer, size in sizes.items()}
    total_weight = sum(weight.values())
    quota = {layer: min(sizes[layer], max(minimum_per_layer, round(count * w / total_weight)))
             for layer, w in weight.items()}
    # Rounding and the minimum move the sum: take from or give to the largest layers.
    order = sorted(quota, key=lambda l: -sizes[l])
    k = 0
    while sum(quota.values()) != count and order:
        layer = order[k % len(order)]
        if sum(quota.values()) > count and quota[layer] > minimum_per_layer:
            quota[layer] -= 1
        elif sum(quota.values()) < count and quota[layer] < sizes[layer]:
            quota[layer] += 1
        k += 1
        if k > 100000:
            break
    chosen = []
    for layer in suite.LAYERS:
        files = by_layer.get(layer)
        if not files:
            continue
        pools = {rel: {} for rel in files}
        for rel, cands in files.items():
            for c in cands:
                pools[rel].setdefault(c["kind"], []).append(c)
        names = sorted(files)
        rng.shuffle(names)
        taken = 0
        while taken < quota[layer]:
            progressed = False
            for rel in names:
                if taken >= quota[layer]:
                    break
                kinds = sorted(k for k, v in pools[rel].items() if v)
                if not kinds:
                    continue
                pool = pools[rel][rng.choice(kinds)]
                chosen.append(pool.pop(rng.randrange(len(pool))))
                taken += 1
                progressed = True
            if not progressed:
                break
    # The layers in turn, so that a run stopped early has still visited each of them.
    by_turn = {}
    for fault in chosen:
        by_turn.setdefault(suite.layer_of(fault["file"]), []).append(fault)
    chosen = []
    while any(by_turn.values()):
        for layer in suite.LAYERS:
            if by_turn.get(layer):
                chosen.append(by_turn[layer].pop(0))
    for n, fault in enumerate(chosen, 1):
        fault["id"] = f"G{n}"
        fault["place"] = f"{fault['file']}:{fault['line']}"
        fault["fault"] = f"{fault['kind']}: {fault['what']}"
        fault["test"] = None
    return chosen
