#!/usr/bin/env python3
"""Writes the template flow and the example flows that ship beside Zentrel.

    python3 data/tools/make_examples.py           write every flow and Project1.db
    python3 data/tools/make_examples.py --check   only verify the files on disk

Each flow below is a list of blocks and a list of connections. A block is
placed by the centre of its figure: a column (x in pixels) and a row (a
multiple of ROW_PITCH), so that blocks of different sizes share one axis and
every arrow the editor draws between them runs straight. Bends are made with
Intersection blocks. Before anything is written, every flow is checked: each
arrow, routed the way the editor routes it, must be horizontal or vertical and
cross no other block, blocks must not overlap, captions must fit, and the flow
must be wired completely (one Start, YES and NO out of each junction, one way
out of every other block but Stop).
"""

import math
import sqlite3
import sys
from dataclasses import dataclass
from pathlib import Path

DATA_DIR = Path(__file__).resolve().parent.parent
EXAMPLES_DIR = DATA_DIR / "Examples"

CRLF = "\r\n"
SUFFIX = "       \t <--"  # seven blanks, TAB, blank, "<--"
WHITE = 16777215
BLACK = 0

ROW_PITCH = 100    # vertical distance between block centres
FIRST_ROW_Y = 55   # centre of row 0: a Start block there has its top at 40
CHAR_WIDTH = 7     # caption font, pixels per character
MIN_GAP = 20       # free space kept between any two blocks

# figure code, default width, default height, caption margin
START, STOP, INTERSECTION = "START", "STOP", "INTERSECTION"
FIGURES = {
    "oval": (2, 70, 30, 20),
    "rectangle": (0, 70, 30, 20),
    "parallelogram": (91, 90, 40, 20),
    "diamond": (92, 112, 50, 40),
    "circle": (3, 10, 10, 20),
    "hexagon": (93, 90, 40, 20),
}
CONDITIONS = {
    "IF_EQUAL": " = ",
    "IF_LESS": " < ",
    "IF_GREATER": " > ",
    "IF_LESS_EQUAL": " <= ",
    "IF_GREATER_EQUAL": " >= ",
}
OPERATIONS = {
    "ADD": " + ",
    "SUBTRACT": " - ",
    "MULTIPLY": " * ",
    "DIVIDE": " / ",
    "JOIN": " & ",
    "COMP": " COMP ",
}


@dataclass
class Block:
    key: str
    figure: str
    action: str
    x: int
    row: float
    p1: str = ""
    p2: str = ""
    p3: str = ""
    tag: str = ""  # "id1", "id2", ... given in list order

    @property
    def shape(self):
        return FIGURES[self.figure][0]

    def caption(self):
        """The main text the editor shows on the block."""
        a, p1, p2, p3 = self.action, self.p1, self.p2, self.p3
        if a in (START, STOP):
            return a.lower()
        if a == "OUTPUT":
            if p2 == "":
                return f'"{p1}"'
            return p2 if p1 == "" else f'"{p1}", {p2}'
        if a == "INPUT":
            return p2 if p1 == "" else f'"{p1}", {p2}'
        if a == "DEFINITION":
            return f"{p1} = {p2}"
        if a in CONDITIONS:
            return p1 + CONDITIONS[a] + p2
        if a in OPERATIONS:
            return p3 + " = " + p1 + OPERATIONS[a] + p2
        if a == "SQL":
            return "SQL"
        if a == "FUNCTION":
            call = f"{p1}({p2})"
            return f"{p3} = {call}" if p3 else call
        return ""

    @property
    def width(self):
        _, default, _, margin = FIGURES[self.figure]
        text = self.caption()
        if not text:
            return default
        needed = len(text) * CHAR_WIDTH + margin
        return max(default, int(math.ceil(needed / 10.0)) * 10)

    @property
    def height(self):
        return FIGURES[self.figure][2]

    @property
    def centre_y(self):
        return FIRST_ROW_Y + self.row * ROW_PITCH

    @property
    def left(self):
        return self.x - self.width / 2

    @property
    def top(self):
        return self.centre_y - self.height / 2

    @property
    def right(self):
        return self.left + self.width

    @property
    def bottom(self):
        return self.top + self.height


# --- the kinds of block, as the palette places them -------------------------

def start(key, x, row, local_variables=""):
    return Block(key, "oval", START, x, row, p1=local_variables)


def stop(key, x, row):
    return Block(key, "oval", STOP, x, row)


def output(key, x, row, text, variable=""):
    return Block(key, "parallelogram", "OUTPUT", x, row, p1=text, p2=variable)


def input_line(key, x, row, prompt, variable):
    return Block(key, "parallelogram", "INPUT", x, row, p1=prompt, p2=variable)


def assign(key, x, row, variable, value):
    return Block(key, "rectangle", "DEFINITION", x, row, p1=variable, p2=value)


def compute(key, x, row, result, left, operation, right):
    """result = left <operation> right, with an ADD ... COMP action code."""
    return Block(key, "rectangle", operation, x, row, p1=left, p2=right, p3=result)


def sql(key, x, row, database, statement_lines):
    statement = "\r\n".join(statement_lines)
    return Block(key, "rectangle", "SQL", x, row, p1=database, p2=statement)


def junction(key, x, row, left, condition, right):
    return Block(key, "diamond", condition, x, row, p1=left, p2=right)


def call(key, x, row, result, function, argument):
    return Block(key, "hexagon", "FUNCTION", x, row, p1=function, p2=argument, p3=result)


def dot(key, x, row):
    """An Intersection: a corner or a meeting point of arrows."""
    return Block(key, "circle", INTERSECTION, x, row)


# --- the flows ---------------------------------------------------------------

def chain(*keys):
    return [(a, b, "") for a, b in zip(keys, keys[1:])]


def new_template():
    blocks = [
        start("start", 300, 0),
        stop("stop", 300, 1),
    ]
    return blocks, chain("start", "stop")


def hello():
    blocks = [
        start("start", 300, 0),
        output("hello", 300, 1, "Hello World"),
        stop("stop", 300, 2),
    ]
    return blocks, chain("start", "hello", "stop")


def string_compare():
    # COMP ignores letter case: "apple" and "APPLE" compare as equal (0).
    m, left, right = 360, 140, 600
    blocks = [
        start("start", m, 0),
        assign("a", m, 1, "a", '"apple"'),
        assign("b", m, 2, "b", '"APPLE"'),
        compute("comp", m, 3, "c", "a", "COMP", "b"),
        junction("equal", m, 4, "c", "IF_EQUAL", "0"),
        output("yes", right, 4, "The strings are equal"),
        output("no", left, 4, "The strings are different"),
        dot("yes_corner", right, 5),
        dot("no_corner", left, 5),
        dot("join", m, 5),
        output("show", m, 6, "COMP result:", "c"),
        stop("stop", m, 7),
    ]
    lines = chain("start", "a", "b", "comp", "equal")
    lines += [("equal", "yes", "YES"), ("equal", "no", "NO")]
    lines += chain("yes", "yes_corner", "join")
    lines += chain("no", "no_corner", "join")
    lines += chain("join", "show", "stop")
    return blocks, lines


def conditional():
    m, left, right = 380, 150, 620
    blocks = [
        start("start", m, 0),
        input_line("ask", m, 1, "Enter a number", "x"),
        junction("test", m, 2, "x", "IF_GREATER", "10"),
        output("yes", right, 2, "The number is greater than 10"),
        output("no", left, 2, "The number is 10 or less"),
        dot("yes_corner", right, 3),
        dot("no_corner", left, 3),
        dot("join", m, 3),
        stop("stop", m, 4),
    ]
    lines = chain("start", "ask", "test")
    lines += [("test", "yes", "YES"), ("test", "no", "NO")]
    lines += chain("yes", "yes_corner", "join")
    lines += chain("no", "no_corner", "join")
    lines += chain("join", "stop")
    return blocks, lines


def concatenation():
    m = 300
    blocks = [
        start("start", m, 0),
        assign("first", m, 1, "first", '"John"'),
        assign("last", m, 2, "last", '"Smith"'),
        compute("space", m, 3, "full", "first", "JOIN", '" "'),
        compute("whole", m, 4, "full", "full", "JOIN", "last"),
        output("show", m, 5, "Full name:", "full"),
        stop("stop", m, 6),
    ]
    return blocks, chain("start", "first", "last", "space", "whole", "show", "stop")


def counting_loop(count, text, final_text):
    """Counts i from 1 to `count`, printing `text` and i; the test comes first."""
    m, back, out = 300, 130, 520
    blocks = [
        start("start", m, 0),
        assign("init", m, 1, "i", "1"),
        junction("test", m, 2, "i", "IF_LESS_EQUAL", str(count)),
        output("show", m, 3, text, "i"),
        compute("next", m, 4, "i", "i", "ADD", "1"),
        dot("back_low", back, 4),
        dot("back_high", back, 2),
        output("done", out, 2, final_text),
        stop("stop", out, 3),
    ]
    lines = chain("start", "init", "test")
    lines += [("test", "show", "YES"), ("test", "done", "NO")]
    lines += chain("show", "next", "back_low", "back_high", "test")
    lines += chain("done", "stop")
    return blocks, lines


def simple_loop_1():
    return counting_loop(10, "Counter:", "Loop finished")


def simple_loop_2():
    # A countdown whose test comes after the body: the body runs at least once.
    m, back = 300, 130
    blocks = [
        start("start", m, 0),
        assign("init", m, 1, "n", "10"),
        dot("loop", m, 2),
        output("show", m, 3, "Countdown:", "n"),
        compute("next", m, 4, "n", "n", "SUBTRACT", "1"),
        junction("test", m, 5, "n", "IF_GREATER", "0"),
        dot("back_low", back, 5),
        dot("back_high", back, 2),
        output("done", m, 6, "Liftoff!"),
        stop("stop", m, 7),
    ]
    lines = chain("start", "init", "loop", "show", "next", "test")
    lines += [("test", "back_low", "YES"), ("test", "done", "NO")]
    lines += chain("back_low", "back_high", "loop")
    lines += chain("done", "stop")
    return blocks, lines


def scrolling():
    # More lines than the console keeps (37): the oldest scroll away.
    return counting_loop(50, "Line", "All 50 lines printed")


def function_call():
    m = 300
    blocks = [
        start("start", m, 0),
        assign("x", m, 1, "x", "7"),
        output("before", m, 2, "Calling square with", "x"),
        call("call", m, 3, "y", "square", "x"),
        output("after", m, 4, "square returned", "y"),
        stop("stop", m, 5),
    ]
    return blocks, chain("start", "x", "before", "call", "after", "stop")


def square():
    """Called by test10_call.ztp: returns PARAM * PARAM."""
    m = 300
    blocks = [
        start("start", m, 0),
        output("show", m, 1, "square received PARAM =", "PARAM"),
        compute("square", m, 2, "RETURN", "PARAM", "MULTIPLY", "PARAM"),
        stop("stop", m, 3),
    ]
    return blocks, chain("start", "show", "square", "stop")


def sql_test():
    m = 300
    blocks = [
        start("start", m, 0),
        output("title", m, 1, "Names in Project1.db, sorted by name:"),
        sql("query", m, 2, "Project1.db",
            ["SELECT ID, Name, Age, City", "FROM Names", "ORDER BY Name"]),
        stop("stop", m, 3),
    ]
    return blocks, chain("start", "title", "query", "stop")


def factorial_loop():
    m, back, out = 300, 130, 520
    blocks = [
        start("start", m, 0),
        assign("n", m, 1, "n", "10"),
        assign("f", m, 2, "f", "1"),
        assign("i", m, 3, "i", "1"),
        junction("test", m, 4, "i", "IF_LESS_EQUAL", "n"),
        compute("multiply", m, 5, "f", "f", "MULTIPLY", "i"),
        compute("next", m, 6, "i", "i", "ADD", "1"),
        dot("back_low", back, 6),
        dot("back_high", back, 4),
        output("show_n", out, 4, "n =", "n"),
        output("show_f", out, 5, "n! =", "f"),
        stop("stop", out, 6),
    ]
    lines = chain("start", "n", "f", "i", "test")
    lines += [("test", "multiply", "YES"), ("test", "show_n", "NO")]
    lines += chain("multiply", "next", "back_low", "back_high", "test")
    lines += chain("show_n", "show_f", "stop")
    return blocks, lines


def factorial_main():
    m = 300
    blocks = [
        start("start", m, 0),
        input_line("ask", m, 1, "Enter n", "n"),
        call("call", m, 2, "f", "fact", "n"),
        output("show", m, 3, "n! =", "f"),
        stop("stop", m, 4),
    ]
    return blocks, chain("start", "ask", "call", "show", "stop")


def recursion(function, local, base_case, step_result):
    """The flow `function`.ztp, which calls itself with PARAM - 1 until PARAM
    reaches the base case.

    `local` is listed in the Start block, so every level keeps its own value of
    it across the inner call. `step_result` combines it with the inner result r.
    """
    m, side = 300, 520
    condition_right, base_value = base_case
    factor_left, factor_right = step_result
    blocks = [
        start("start", m, 0, local),
        assign("take", m, 1, local, "PARAM"),
        junction("test", m, 2, local, "IF_LESS_EQUAL", condition_right),
        assign("base", side, 2, "RETURN", base_value),
        compute("smaller", m, 3, "m", local, "SUBTRACT", "1"),
        call("recurse", m, 4, "r", function, "m"),
        compute("combine", m, 5, "RETURN", factor_left, "MULTIPLY", factor_right),
        dot("base_corner", side, 6),
        stop("stop", m, 6),
    ]
    lines = chain("start", "take", "test")
    lines += [("test", "base", "YES"), ("test", "smaller", "NO")]
    lines += chain("base", "base_corner", "stop")
    lines += chain("smaller", "recurse", "combine", "stop")
    return blocks, lines


def fact():
    """Called by factorial.ztp and by itself: returns PARAM!."""
    return recursion("fact", "n", ("1", "1"), ("n", "r"))


def power_main():
    m = 300
    blocks = [
        start("start", m, 0),
        input_line("base", m, 1, "Enter the base", "base"),
        input_line("exponent", m, 2, "Enter the exponent", "exponent"),
        call("call", m, 3, "p", "pow", "exponent"),
        output("show", m, 4, "base ^ exponent =", "p"),
        stop("stop", m, 5),
    ]
    return blocks, chain("start", "base", "exponent", "call", "show", "stop")


def pow_():
    """Called by power.ztp and by itself: returns base ^ PARAM.

    base is the caller's variable: every variable but the listed locals is
    shared with the caller.
    """
    return recursion("pow", "k", ("0", "1"), ("base", "r"))


FLOWS = [
    (DATA_DIR / "NEW_TEMPLATE.ztp", new_template),
    (EXAMPLES_DIR / "factorial.ztp", factorial_main),
    (EXAMPLES_DIR / "fact.ztp", fact),
    (EXAMPLES_DIR / "factorial_regular.ztp", factorial_loop),
    (EXAMPLES_DIR / "power.ztp", power_main),
    (EXAMPLES_DIR / "pow.ztp", pow_),
    (EXAMPLES_DIR / "test00_hello.ztp", hello),
    (EXAMPLES_DIR / "test04_comp.ztp", string_compare),
    (EXAMPLES_DIR / "test05_if.ztp", conditional),
    (EXAMPLES_DIR / "test06_concat.ztp", concatenation),
    (EXAMPLES_DIR / "test07_loop.ztp", simple_loop_1),
    (EXAMPLES_DIR / "test08_loop.ztp", simple_loop_2),
    (EXAMPLES_DIR / "test09_sql.ztp", sql_test),
    (EXAMPLES_DIR / "test10_call.ztp", function_call),
    (EXAMPLES_DIR / "square.ztp", square),
    (EXAMPLES_DIR / "test11_scroll.ztp", scrolling),
]

DATABASE = EXAMPLES_DIR / "Project1.db"
NAMES = [  # ID, Name, Age, City (None is NULL)
    (1, "Carla", 41, "Madrid"),
    (2, "Anna", 34, "Berlin"),
    (3, "Ben", 27, None),
]


# --- checks ------------------------------------------------------------------

def route(a, b):
    """The end points of an arrow from a to b, as the editor places them."""
    def anchor(p, q):
        if p.right < q.left:
            return (p.right, p.top + p.height / 2)
        if p.bottom < q.top:
            return (p.left + p.width / 2, p.bottom)
        if p.left > q.right:
            return (p.left, p.top + p.height / 2)
        return (p.left + p.width / 2, p.top)
    return anchor(a, b), anchor(b, a)


def crosses(segment, block):
    (x1, y1), (x2, y2) = segment
    lo_x, hi_x = sorted((x1, x2))
    lo_y, hi_y = sorted((y1, y2))
    return lo_x < block.right and hi_x > block.left and lo_y < block.bottom and hi_y > block.top


def check_flow(name, blocks, lines):
    problems = []
    by_key = {b.key: b for b in blocks}
    if len(by_key) != len(blocks):
        problems.append("two blocks share a key")
    starts = [b for b in blocks if b.action == START]
    if len(starts) != 1:
        problems.append("needs exactly one Start block")
    for i, a in enumerate(blocks):
        for b in blocks[i + 1:]:
            if (a.left < b.right + MIN_GAP and b.left < a.right + MIN_GAP
                    and a.top < b.bottom + MIN_GAP and b.top < a.bottom + MIN_GAP):
                problems.append(f"{a.key} and {b.key} overlap or touch")
        if a.left < 20 or a.top < 20:
            problems.append(f"{a.key} is too near the canvas edge")
    for source, target, caption in lines:
        if source not in by_key or target not in by_key:
            problems.append(f"arrow {source} -> {target} names a missing block")
            continue
        a, b = by_key[source], by_key[target]
        segment = route(a, b)
        (x1, y1), (x2, y2) = segment
        if x1 != x2 and y1 != y2:
            problems.append(f"arrow {source} -> {target} is slanted: {segment}")
        for other in blocks:
            if other is not a and other is not b and crosses(segment, other):
                problems.append(f"arrow {source} -> {target} crosses {other.key}")
        if caption and math.hypot(x2 - x1, y2 - y1) < 40:
            problems.append(f"arrow {source} -> {target} is too short for its caption")
    for b in blocks:
        outgoing = [c for s, _, c in lines if s == b.key]
        if b.action in CONDITIONS:
            if sorted(outgoing) != ["NO", "YES"]:
                problems.append(f"junction {b.key} needs one YES and one NO arrow")
        elif b.action == STOP:
            if outgoing:
                problems.append(f"stop {b.key} has an arrow out")
        elif outgoing != [""]:
            problems.append(f"{b.key} needs exactly one plain arrow out")
    reached, todo = set(), [s.key for s in starts]
    while todo:
        key = todo.pop()
        if key not in reached:
            reached.add(key)
            todo += [t for s, t, _ in lines if s == key]
    for b in blocks:
        if b.key not in reached:
            problems.append(f"{b.key} cannot be reached from the Start block")
    return [f"{name}: {p}" for p in problems]


# --- the file ----------------------------------------------------------------

def number(value):
    text = repr(float(value))
    return text[:-2] if text.endswith(".0") else text


def flow_text(blocks, lines):
    tags = {}
    for i, b in enumerate(blocks, start=1):
        b.tag = f"id{i}"
        tags[b.key] = b.tag
    out = [f"{len(blocks)}{SUFFIX}SHAPES", f"{len(lines)}{SUFFIX}LINES"]
    for b in blocks:
        out += [
            b.tag,
            f"{b.shape}{SUFFIX}TYPE",
            f"{number(b.left)}{SUFFIX}LEFT",
            f"{number(b.top)}{SUFFIX}TOP",
            f"{b.width}{SUFFIX}WIDTH",
            f"{b.height}{SUFFIX}HEIGHT",
            f"{WHITE}{SUFFIX}BACKCOLOR",
            f"{BLACK}{SUFFIX}BORDERCOLOR",
            f"{BLACK}{SUFFIX}BORDERCOLOR",
            "-reserved 1-",
            "-reserved 2-",
            b.action,
        ]
        out += [p.replace("\r\n", "[\\n]") for p in (b.p1, b.p2, b.p3)]
    out += ["  ", "---- LINES ---- from,to ----"]
    for source, target, caption in lines:
        out += [f"{tags[source]},{tags[target]}", "reserved 1", caption]
    return "".join(line + CRLF for line in out).encode("ascii")


def check_file_layout(path):
    """Reads a written file back the way the program does, line by line."""
    problems = []
    data = path.read_bytes()
    if not data.endswith(b"\r\n") or data.replace(b"\r\n", b"").count(b"\n") \
            or data.replace(b"\r\n", b"").count(b"\r"):
        problems.append("lines must all end with CR LF")
    rows = data.decode("ascii").split("\r\n")[:-1]

    def numbered(row, label):
        head, _, tail = row.partition(SUFFIX)
        if tail != label or not head.lstrip("-").replace(".", "", 1).isdigit():
            problems.append(f"bad number line {row!r}, expected label {label}")
        return float(head) if head else 0.0

    try:
        n = int(numbered(rows[0], "SHAPES"))
        m = int(numbered(rows[1], "LINES"))
        at = 2
        tags = []
        for _ in range(n):
            record = rows[at:at + 15]
            at += 15
            tags.append(record[0])
            labels = ["TYPE", "LEFT", "TOP", "WIDTH", "HEIGHT",
                      "BACKCOLOR", "BORDERCOLOR", "BORDERCOLOR"]
            for row, label in zip(record[1:9], labels):
                numbered(row, label)
            if record[9:11] != ["-reserved 1-", "-reserved 2-"]:
                problems.append(f"block {record[0]}: reserved lines are wrong")
        if rows[at:at + 2] != ["  ", "---- LINES ---- from,to ----"]:
            problems.append("separator lines are wrong")
        at += 2
        for _ in range(m):
            source, comma, target = rows[at].partition(",")
            if not comma or source not in tags or target not in tags:
                problems.append(f"connection {rows[at]!r} names a missing block")
            if rows[at + 1] != "reserved 1":
                problems.append("connection reserved line is wrong")
            at += 3
        if at != len(rows):
            problems.append("lines left over after the last connection")
    except (IndexError, ValueError) as error:
        problems.append(f"file ends early or is malformed: {error}")
    return [f"{path.name}: {p}" for p in problems]


def make_database(path):
    path.unlink(missing_ok=True)
    with sqlite3.connect(path) as db:
        db.execute("CREATE TABLE Names (ID INTEGER PRIMARY KEY, Name TEXT, "
                   "Age INTEGER, City TEXT)")
        db.executemany("INSERT INTO Names VALUES (?, ?, ?, ?)", NAMES)
    db.close()


def main(argv):
    only_check = "--check" in argv
    flows = [(path, build()) for path, build in FLOWS]
    problems = []
    for path, (blocks, lines) in flows:
        problems += check_flow(path.name, blocks, lines)
    if not problems and not only_check:
        for path, (blocks, lines) in flows:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(flow_text(blocks, lines))
        make_database(DATABASE)
    for path, (blocks, lines) in flows:
        if not path.exists():
            problems.append(f"{path.name}: missing")
            continue
        if path.read_bytes() != flow_text(blocks, lines):
            problems.append(f"{path.name}: differs from what this script writes")
        problems += check_file_layout(path)
    if not DATABASE.exists():
        problems.append(f"{DATABASE.name}: missing")
    for p in problems:
        print(p, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
