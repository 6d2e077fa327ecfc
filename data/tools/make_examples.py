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

The window examples also need pictures; they are drawn here as well, pixel by
pixel, and written as PNG files beside the flows.
"""

import math
import sqlite3
import struct
import sys
import zlib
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
        if a == "WINDOW":
            return "window"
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


# --- program windows ---------------------------------------------------------

TWIPS = 15  # twips per pixel of the screen the windows are designed on (96 DPI)


def gui(kind, name, text, x, y, w, h, left_click="", right_click=""):
    """One object of a program window; place and size in pixels."""
    return (kind, name, text, x, y, w, h, left_click, right_click)


def window(key, x, row, size, objects, on_load="", on_resize=""):
    """A Window block: the client size in pixels, the objects made with gui()
    and the flows called when the window has loaded and when it is resized.
    The definition is stored in twips, every field ended by "|"."""
    width, height = size
    fields = []
    for kind, name, text, ox, oy, w, h, left_click, right_click in objects:
        fields += [kind, name, text, ox * TWIPS, oy * TWIPS, w * TWIPS, h * TWIPS,
                   left_click, right_click]
    for field in fields:
        assert "|" not in str(field), f"{key}: a window field cannot hold |"
    bar = lambda items: "".join(f"{item}|" for item in items)
    return Block(key, "rectangle", "WINDOW", x, row,
                 p1=bar([width * TWIPS, height * TWIPS]),
                 p2=bar(fields),
                 p3=bar([on_load, on_resize]))


# --- the flows ---------------------------------------------------------------

def chain(*keys):
    return [(a, b, "") for a, b in zip(keys, keys[1:])]


def in_order(blocks):
    """The blocks, each joined to the next in the order they are listed."""
    return blocks, chain(*(block.key for block in blocks))


def new_template():
    blocks = [
        start("start", 300, 0),
        stop("stop", 300, 1),
    ]
    return in_order(blocks)


def hello():
    blocks = [
        start("start", 300, 0),
        output("hello", 300, 1, "Hello World"),
        stop("stop", 300, 2),
    ]
    return in_order(blocks)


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
    return in_order(blocks)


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
    return in_order(blocks)


def square():
    """Called by test10_call.ztp: returns PARAM * PARAM."""
    m = 300
    blocks = [
        start("start", m, 0),
        output("show", m, 1, "square received PARAM =", "PARAM"),
        compute("square", m, 2, "RETURN", "PARAM", "MULTIPLY", "PARAM"),
        stop("stop", m, 3),
    ]
    return in_order(blocks)


def sql_test():
    m = 300
    blocks = [
        start("start", m, 0),
        output("title", m, 1, "Names in Project1.db, sorted by name:"),
        sql("query", m, 2, "Project1.db",
            ["SELECT ID, Name, Age, City", "FROM Names", "ORDER BY Name"]),
        stop("stop", m, 3),
    ]
    return in_order(blocks)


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
    return in_order(blocks)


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
    return in_order(blocks)


def pow_():
    """Called by power.ztp and by itself: returns base ^ PARAM.

    base is the caller's variable: every variable but the listed locals is
    shared with the caller.
    """
    return recursion("pow", "k", ("0", "1"), ("base", "r"))


def window_and_print():
    """A window whose buttons print the line typed into it on the Screen
    window, or clear the Screen (the built-in Clear); closing the window lets
    the flow go on."""
    m = 300
    info = CRLF.join([
        "Type a line above and press Print:",
        "it appears on the Screen window.",
        "Close this window to end the flow.",
    ])
    blocks = [
        start("start", m, 0),
        window("window", m, 1, (330, 200), [
            gui("TBOX", "Line", "Hello, window!", 15, 15, 300, 24),
            gui("BUTTON", "Print", "Print", 15, 52, 140, 32, left_click="b_print"),
            gui("BUTTON", "ClearScreen", "Clear Screen", 175, 52, 140, 32, left_click="Clear"),
            gui("TAREA", "Info", info, 15, 100, 300, 85),
        ]),
        output("closed", m, 2, "The window was closed."),
        stop("stop", m, 3),
    ]
    return in_order(blocks)


def print_line():
    """Called by the Print button of b.ztp: prints the text box's line."""
    m = 300
    blocks = [
        start("start", m, 0),
        assign("read", m, 1, "line", "Line.TEXT"),
        output("show", m, 2, "", "line"),
        stop("stop", m, 3),
    ]
    return in_order(blocks)


MAP_TABS = [  # caption, page, colour
    ("HOME", "index.html", (46, 125, 50)),
    ("NEWS", "news.html", (21, 101, 192)),
    ("SHOP", "shop.html", (239, 108, 0)),
    ("CONTACT", "contact.html", (142, 36, 170)),
]
MAP_TAB_WIDTH = 100
MAP_SIZE = (MAP_TAB_WIDTH * len(MAP_TABS), 60)


def image_map():
    """A menu picture used as an image map, the way a web page uses one: a
    click on the picture finds the link of the part that was clicked."""
    m = 300
    width, height = MAP_SIZE
    areas = [f'<area shape="rect" coords="{i * MAP_TAB_WIDTH},0,'
             f'{(i + 1) * MAP_TAB_WIDTH - 1},{height - 1}" href="{page}">'
             for i, (_, page, _) in enumerate(MAP_TABS)]
    html = CRLF.join(['<img src="d_map.png" usemap="#menu">', '<map name="menu">']
                     + areas + ["</map>"])
    blocks = [
        start("start", m, 0),
        assign("site", m, 1, "site", '"http://www.example.com/"'),
        output("hint", m, 2, "Click the menu picture to follow a link."),
        window("window", m, 3, (width + 44, 330), [
            # The picture's frame is 2 pixels wide on every side.
            gui("PIC", "Map", "", 20, 20, width + 4, height + 4, left_click="d_click"),
            gui("TBOX", "Address", "Click the menu above", 20, 100, width + 4, 24),
            gui("TAREA", "Html", html, 20, 140, width + 4, 170),
        ], on_load="d_load"),
        output("closed", m, 4, "The window was closed."),
        stop("stop", m, 5),
    ]
    return in_order(blocks)


def image_map_load():
    """Called when the window of d.ztp has loaded: shows the menu picture."""
    m = 300
    blocks = [
        start("start", m, 0),
        assign("picture", m, 1, "Map.IMAGE", '"d_map.png"'),
        stop("stop", m, 2),
    ]
    return in_order(blocks)


def image_map_click():
    """Called with "x,y" when the menu picture of d.ztp is clicked. Reading a
    number stops at the comma, so PARAM compares as its x."""
    m, side, far = 300, 600, 860
    pages = [page for _, page, _ in MAP_TABS]
    blocks = [start("start", m, 0)]
    lines = []
    previous = "start"
    for i, page in enumerate(pages[:-1]):
        test, link, corner = f"test{i}", f"link{i}", f"corner{i}"
        blocks += [
            junction(test, m, 1 + i, "PARAM", "IF_LESS", str((i + 1) * MAP_TAB_WIDTH)),
            compute(link, side, 1 + i, "page", "site", "JOIN", f'"{page}"'),
            dot(corner, far, 1 + i),
        ]
        lines += [(previous, test, "" if previous == "start" else "NO")]
        lines += [(test, link, "YES")] + chain(link, corner)
        if i:
            lines += chain(f"corner{i - 1}", corner)
        previous = test
    last_row = len(pages)
    blocks += [
        compute("link_last", m, last_row, "page", "site", "JOIN", f'"{pages[-1]}"'),
        dot("corner_low", far, last_row + 1),
        dot("join", m, last_row + 1),
        assign("address", m, last_row + 2, "Address.TEXT", "page"),
        output("show", m, last_row + 3, "Link:", "page"),
        stop("stop", m, last_row + 4),
    ]
    lines += [(previous, "link_last", "NO")]
    lines += chain(f"corner{len(pages) - 2}", "corner_low", "join")
    lines += chain("link_last", "join", "address", "show", "stop")
    return blocks, lines


GRID_SIZE = (300, 200)
HOUSE = [  # the on-load drawing of e.ztp: a house, as a path through these points
    (110, 100), (150, 60), (190, 100), (110, 100), (110, 170), (190, 170), (190, 100),
]


def drawing_window():
    """A picture to draw lines on: the on-load flow draws a house, a left
    click draws a line from the last point to the clicked one, a right click
    moves there without drawing; the buttons switch the pen between drawing
    and inverting, and clear the picture."""
    m = 300
    width, height = GRID_SIZE
    blocks = [
        start("start", m, 0),
        window("window", m, 1, (width + 24, 300), [
            gui("PIC", "Canvas", "", 10, 10, width + 4, height + 4,
                left_click="e_click", right_click="e_move"),
            gui("BUTTON", "Normal", "Normal pen", 10, 224, 96, 30, left_click="e_normal"),
            gui("BUTTON", "Invert", "Invert pen", 114, 224, 96, 30, left_click="e_invert"),
            gui("BUTTON", "Clear", "Clear", 218, 224, 96, 30, left_click="e_clear"),
            gui("TBOX", "Hint", "Left click: draw a line. Right click: move.",
                10, 264, width + 4, 24),
        ], on_load="e_load"),
        output("closed", m, 2, "The drawing window was closed."),
        stop("stop", m, 3),
    ]
    return in_order(blocks)


def drawing_load():
    """Called when the window of e.ztp has loaded: paper, then a house."""
    m = 300
    blocks = [
        start("start", m, 0),
        assign("paper", m, 1, "Canvas.IMAGE", '"e_grid.png"'),
    ]
    keys = ["start", "paper"]
    for i, (a, b) in enumerate(zip(HOUSE, HOUSE[1:])):
        key = f"line{i}"
        blocks.append(assign(key, m, 2 + i, "Canvas.LINE", f"{a[0]},{a[1]},{b[0]},{b[1]}"))
        keys.append(key)
    end = HOUSE[-1]
    blocks += [
        assign("pen", m, len(HOUSE) + 1, "last", f"{end[0]},{end[1]}"),
        stop("stop", m, len(HOUSE) + 2),
    ]
    keys += ["pen", "stop"]
    return blocks, chain(*keys)


def drawing_click():
    """Called with "x,y" on a left click: a line from the last point there."""
    m = 300
    blocks = [
        start("start", m, 0),
        compute("from", m, 1, "segment", "last", "JOIN", '","'),
        compute("to", m, 2, "segment", "segment", "JOIN", "PARAM"),
        assign("draw", m, 3, "Canvas.LINE", "segment"),
        assign("pen", m, 4, "last", "PARAM"),
        stop("stop", m, 5),
    ]
    return in_order(blocks)


def drawing_move():
    """Called with "x,y" on a right click: the next line starts there."""
    m = 300
    blocks = [
        start("start", m, 0),
        assign("pen", m, 1, "last", "PARAM"),
        stop("stop", m, 2),
    ]
    return in_order(blocks)


def drawing_mode(mode):
    """The pen buttons of e.ztp."""
    def flow():
        m = 300
        blocks = [
            start("start", m, 0),
            assign("mode", m, 1, "Canvas.DRAWMODE", mode),
            stop("stop", m, 2),
        ]
        return in_order(blocks)
    return flow


def drawing_clear():
    """The Clear button of e.ztp: fresh paper."""
    m = 300
    blocks = [
        start("start", m, 0),
        assign("paper", m, 1, "Canvas.IMAGE", '"e_grid.png"'),
        stop("stop", m, 2),
    ]
    return in_order(blocks)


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
    (EXAMPLES_DIR / "b.ztp", window_and_print),
    (EXAMPLES_DIR / "b_print.ztp", print_line),
    (EXAMPLES_DIR / "d.ztp", image_map),
    (EXAMPLES_DIR / "d_load.ztp", image_map_load),
    (EXAMPLES_DIR / "d_click.ztp", image_map_click),
    (EXAMPLES_DIR / "e.ztp", drawing_window),
    (EXAMPLES_DIR / "e_load.ztp", drawing_load),
    (EXAMPLES_DIR / "e_click.ztp", drawing_click),
    (EXAMPLES_DIR / "e_move.ztp", drawing_move),
    (EXAMPLES_DIR / "e_normal.ztp", drawing_mode("NORMAL")),
    (EXAMPLES_DIR / "e_invert.ztp", drawing_mode("INVERT")),
    (EXAMPLES_DIR / "e_clear.ztp", drawing_clear),
]

# --- pictures ----------------------------------------------------------------

# Capital letters five pixels wide and seven high, for the captions drawn into
# the pictures.
GLYPHS = {
    "A": [".XXX.", "X...X", "X...X", "XXXXX", "X...X", "X...X", "X...X"],
    "C": [".XXXX", "X....", "X....", "X....", "X....", "X....", ".XXXX"],
    "E": ["XXXXX", "X....", "X....", "XXXX.", "X....", "X....", "XXXXX"],
    "H": ["X...X", "X...X", "X...X", "XXXXX", "X...X", "X...X", "X...X"],
    "M": ["X...X", "XX.XX", "X.X.X", "X.X.X", "X...X", "X...X", "X...X"],
    "N": ["X...X", "XX..X", "X.X.X", "X..XX", "X...X", "X...X", "X...X"],
    "O": [".XXX.", "X...X", "X...X", "X...X", "X...X", "X...X", ".XXX."],
    "P": ["XXXX.", "X...X", "X...X", "XXXX.", "X....", "X....", "X...."],
    "S": [".XXXX", "X....", "X....", ".XXX.", "....X", "....X", "XXXX."],
    "T": ["XXXXX", "..X..", "..X..", "..X..", "..X..", "..X..", "..X.."],
    "W": ["X...X", "X...X", "X...X", "X.X.X", "X.X.X", "XX.XX", "X...X"],
}
GLYPH_SCALE = 2


class Picture:
    """An RGB image held as rows of (r, g, b) pixels."""

    def __init__(self, width, height, colour):
        self.width, self.height = width, height
        self.rows = [[colour] * width for _ in range(height)]

    def fill(self, left, top, right, bottom, colour):
        """Fills the pixels left <= x < right, top <= y < bottom."""
        for y in range(max(top, 0), min(bottom, self.height)):
            row = self.rows[y]
            for x in range(max(left, 0), min(right, self.width)):
                row[x] = colour

    def text(self, centre_x, centre_y, caption, colour):
        step = (5 + 1) * GLYPH_SCALE
        width = len(caption) * step - GLYPH_SCALE
        left = centre_x - width // 2
        top = centre_y - 7 * GLYPH_SCALE // 2
        for i, letter in enumerate(caption):
            for gy, line in enumerate(GLYPHS[letter]):
                for gx, mark in enumerate(line):
                    if mark == "X":
                        x = left + i * step + gx * GLYPH_SCALE
                        y = top + gy * GLYPH_SCALE
                        self.fill(x, y, x + GLYPH_SCALE, y + GLYPH_SCALE, colour)

    def raw(self):
        """The pixel rows as PNG stores them unfiltered."""
        return b"".join(b"\0" + bytes(c for pixel in row for c in pixel) for row in self.rows)


def png_bytes(picture):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
    header = struct.pack(">IIBBBBB", picture.width, picture.height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(picture.raw(), 9)) + chunk(b"IEND", b""))


def png_content(data):
    """The header and the unfiltered pixel rows of a PNG written by png_bytes;
    comparing these instead of the bytes keeps the check independent of the
    zlib version that compressed them."""
    if not data.startswith(b"\x89PNG\r\n\x1a\n"):
        raise ValueError("not a PNG file")
    at, header, pixels = 8, None, b""
    while at < len(data):
        (length,) = struct.unpack(">I", data[at:at + 4])
        kind, body = data[at + 4:at + 8], data[at + 8:at + 8 + length]
        if struct.unpack(">I", data[at + 8 + length:at + 12 + length])[0] != zlib.crc32(kind + body):
            raise ValueError(f"bad checksum in the {kind.decode()} chunk")
        if kind == b"IHDR":
            header = body
        elif kind == b"IDAT":
            pixels += body
        at += 12 + length
    return header, zlib.decompress(pixels)


def menu_map():
    """d_map.png: the menu of a web site, one coloured tab per page."""
    width, height = MAP_SIZE
    picture = Picture(width, height, (238, 238, 238))
    for i, (caption, _, colour) in enumerate(MAP_TABS):
        left = i * MAP_TAB_WIDTH
        picture.fill(left + 4, 6, left + MAP_TAB_WIDTH - 4, height - 6, colour)
        picture.text(left + MAP_TAB_WIDTH // 2, height // 2, caption, (255, 255, 255))
    return picture


def grid_paper():
    """e_grid.png: squared paper to draw on."""
    width, height = GRID_SIZE
    picture = Picture(width, height, (255, 255, 255))
    for x in range(0, width, 10):
        picture.fill(x, 0, x + 1, height, (170, 190, 230) if x % 50 == 0 else (215, 225, 245))
    for y in range(0, height, 10):
        picture.fill(0, y, width, y + 1, (170, 190, 230) if y % 50 == 0 else (215, 225, 245))
    return picture


PICTURES = [
    (EXAMPLES_DIR / "d_map.png", menu_map),
    (EXAMPLES_DIR / "e_grid.png", grid_paper),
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
    pictures = [(path, draw()) for path, draw in PICTURES]
    if not problems and not only_check:
        for path, (blocks, lines) in flows:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(flow_text(blocks, lines))
        for path, picture in pictures:
            path.write_bytes(png_bytes(picture))
        make_database(DATABASE)
    for path, (blocks, lines) in flows:
        if not path.exists():
            problems.append(f"{path.name}: missing")
            continue
        if path.read_bytes() != flow_text(blocks, lines):
            problems.append(f"{path.name}: differs from what this script writes")
        problems += check_file_layout(path)
    for path, picture in pictures:
        if not path.exists():
            problems.append(f"{path.name}: missing")
            continue
        try:
            if png_content(path.read_bytes()) != png_content(png_bytes(picture)):
                problems.append(f"{path.name}: differs from what this script draws")
        except (ValueError, struct.error, zlib.error) as error:
            problems.append(f"{path.name}: unreadable: {error}")
    if not DATABASE.exists():
        problems.append(f"{DATABASE.name}: missing")
    for p in problems:
        print(p, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
