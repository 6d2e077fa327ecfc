import codecs
import math
import os
import re
import sys

# ---------------------------------------------------------------- run state
# The interpreter's rules, so that this program runs as `zentrel --run` runs
# the flow: every value is a text, numbers are read from texts and written
# back as texts, and a failure prints its message and ends the program.


class End(Exception):
    """Ends the program with an exit status: 0 after the outermost Stop."""

    def __init__(self, status):
        super().__init__(status)
        self.status = status


_state = {"running": True, "completed": False, "input_ended": False}
_out = sys.stdout.buffer


def _each_byte(error):
    # Bytes that are no UTF-8 become one U+FFFD each, as the interpreter
    # reads them, where Python's "replace" gives one for a cut-off character.
    return "\ufffd" * (error.end - error.start), error.end


codecs.register_error("zentrel", _each_byte)


def decode(data):
    return data.decode("utf-8", "zentrel")


_input_decoder = codecs.getincrementaldecoder("utf-8")("zentrel")


def terminal_text(text):
    return text.replace("\r\n", "\n")


def message(text):
    _out.flush()
    sys.stderr.buffer.write((terminal_text(text) + "\n").encode("utf-8", "replace"))
    sys.stderr.buffer.flush()


def terminate():
    _state["running"] = False


def halt(*messages):
    """Reports the messages and ends the run as a failure."""
    for text in messages:
        message(text)
    terminate()
    raise End(1)


def fault(description, number, source="ExecutionEngine"):
    halt("timerRunner_Timer(). ERROR CATCHED: \r\nSource: " + source + "\r\nDescription: " + description +
         "\r\nError number: " + str(number))


def window_needed(block):
    halt("Block: " + block + " - this flow needs the program window, which a run without a display cannot show.")


def window_statement():
    halt("This operation requires\r\nwindow to be loaded!")


# ------------------------------------------------------------------ numbers
# Characters that number reading passes over wherever they stand. A carriage
# return is not one of them: it ends the number, so "1\r\n2" reads as 1 while
# "1\n2" reads as 12.
NUMBER_SKIPS = " \t\n"
_NUMBER_CAP = 400


# A text that is a plain number and nothing else, which float() reads as
# the rules below do; short, so that no digit limit applies.
_PLAIN_NUMBER = re.compile(r"[+-]?(?:[0-9]+\.?[0-9]*|\.[0-9]+)(?:[eE][+-]?[0-9]+)?")
# The number of each text read or written lately: a value's number is kept
# beside its text, so that a loop does not read the same text again.
_numbers = {}
_NUMBERS_KEPT = 4096


def number(text):
    """The number a text starts with; 0 when it starts with none."""
    value = _numbers.get(text)
    if value is None:
        if len(text) < 300 and _PLAIN_NUMBER.fullmatch(text):
            value = float(text) or 0.0
        else:
            value = _read_number(text)
        if len(_numbers) >= _NUMBERS_KEPT:
            _numbers.clear()
        _numbers[text] = value
    return value


def _read_number(text):
    n = len(text)
    i = 0

    def peek():
        nonlocal i
        while i < n and text[i] in NUMBER_SKIPS:
            i += 1
        return text[i] if i < n else ""

    buf = []
    c = peek()
    if c in ("+", "-"):
        buf.append(c)
        i += 1
    digits = point = False
    significant = extra = 0
    while True:
        c = peek()
        if "0" <= c <= "9" and c != "":
            digits = True
            if point:
                if len(buf) < 2 * _NUMBER_CAP:
                    buf.append(c)
            elif significant == 0 and c == "0":
                pass
            elif significant < _NUMBER_CAP:
                buf.append(c)
                significant += 1
            else:
                extra += 1
            i += 1
        elif c == "." and not point:
            point = True
            buf.append(".")
            i += 1
        else:
            break
    if not digits:
        return 0.0
    exponent = 0
    c = peek()
    if c in ("e", "E") and c != "":
        mark = i
        i += 1
        negative = False
        s = peek()
        if s in ("+", "-") and s != "":
            negative = s == "-"
            i += 1
        exp_digits = False
        while True:
            d = peek()
            if d == "" or not "0" <= d <= "9":
                break
            exp_digits = True
            if exponent < 100000:
                exponent = exponent * 10 + ord(d) - 48
            i += 1
        if exp_digits:
            exponent = -exponent if negative else exponent
        else:
            i = mark
    exponent += extra
    body = "".join(buf)
    if not any("0" <= ch <= "9" for ch in body):
        return 0.0
    if exponent != 0:
        body += "e" + str(exponent)
    return float(body)


def number_text(value, digits=15):
    """At most 15 significant digits, "1E+20" for large magnitudes, never "-0"."""
    if value == 0:
        return "0"
    if digits == 15 and -1e15 < value < 1e15 and value.is_integer():
        s = str(int(value))
        if len(_numbers) < _NUMBERS_KEPT:
            _numbers[s] = value
        return s
    if math.isnan(value):
        return "NaN"
    if math.isinf(value):
        return "Infinity" if value > 0 else "-Infinity"
    s = "%.*g" % (digits, value)
    e = s.find("e")
    if e < 0:
        if digits == 15 and len(_numbers) < _NUMBERS_KEPT:
            _numbers[s] = float(s)
        return s
    exp = s[e + 2:].lstrip("0").rjust(2, "0")
    return s[:e] + "E" + s[e + 1] + exp


def _arithmetic(op, a_text, b_text):
    a = number(a_text)
    b = number(b_text)
    if not (math.isfinite(a) and math.isfinite(b)):
        fault("Overflow", 6)
    if op == "+":
        result = a + b
    elif op == "-":
        result = a - b
    elif op == "*":
        result = a * b
    else:
        if b == 0:
            if a == 0:
                fault("Overflow", 6)
            fault("Division by zero", 11)
        result = a / b
    if math.isnan(result):
        fault("Invalid procedure call or argument", 5)
    if math.isinf(result):
        fault("Overflow", 6)
    return number_text(result)


# Each operation's quick way: a finite result of finite operands is the
# answer; anything else takes the long way, which reports what went wrong.
def add(a, b):
    x = _numbers.get(a)
    if x is None:
        x = number(a)
    y = _numbers.get(b)
    if y is None:
        y = number(b)
    result = x + y
    if result - result == 0:
        return number_text(result)
    return _arithmetic("+", a, b)


def subtract(a, b):
    x = _numbers.get(a)
    if x is None:
        x = number(a)
    y = _numbers.get(b)
    if y is None:
        y = number(b)
    result = x - y
    if result - result == 0:
        return number_text(result)
    return _arithmetic("-", a, b)


def multiply(a, b):
    x = _numbers.get(a)
    if x is None:
        x = number(a)
    y = _numbers.get(b)
    if y is None:
        y = number(b)
    result = x * y
    if result - result == 0:
        return number_text(result)
    return _arithmetic("*", a, b)


def divide(a, b):
    return _arithmetic("/", a, b)


def equal(a, b):
    x = _numbers.get(a)
    if x is None:
        x = number(a)
    y = _numbers.get(b)
    if y is None:
        y = number(b)
    return x == y


def less(a, b):
    x = _numbers.get(a)
    if x is None:
        x = number(a)
    y = _numbers.get(b)
    if y is None:
        y = number(b)
    return x < y


def greater(a, b):
    x = _numbers.get(a)
    if x is None:
        x = number(a)
    y = _numbers.get(b)
    if y is None:
        y = number(b)
    return x > y


def greater_equal(a, b):
    x = _numbers.get(a)
    if x is None:
        x = number(a)
    y = _numbers.get(b)
    if y is None:
        y = number(b)
    return x >= y


def less_equal(a, b):
    x = _numbers.get(a)
    if x is None:
        x = number(a)
    y = _numbers.get(b)
    if y is None:
        y = number(b)
    return x <= y


# -------------------------------------------------------------------- texts
_MAX_TEXT = 16 * 1024 * 1024


def strip_quotes(text):
    if len(text) >= 2 and text[0] == '"' and text[-1] == '"':
        return text[1:-1]
    return text


def _utf16_length(text):
    return len(text) + sum(1 for c in text if ord(c) > 0xFFFF)


_folded = {}


def fold(text):
    """Case folding one character at a time, as names and COMP compare."""
    key = _folded.get(text)
    if key is None:
        chars = []
        for c in text:
            f = c.casefold()
            if len(f) != 1:
                f = c.lower() if len(c.lower()) == 1 else c
            chars.append(f)
        key = "".join(chars)
        if len(_folded) < 100000:
            _folded[text] = key
    return key


def _joined(a, b):
    # JOIN and & share one cap, counted in UTF-16 units as the interpreter
    # counts them; the cheap length test spares most texts the count.
    if len(a) + len(b) > _MAX_TEXT // 2 and _utf16_length(a) + _utf16_length(b) > _MAX_TEXT:
        fault("Out of string space", 14)
    return a + b


def join(a, b):
    return _joined(strip_quotes(a), strip_quotes(b))


def comp(a, b):
    """-1, 0 or 1: the order of two texts without regard to case."""
    a = fold(strip_quotes(a))
    b = fold(strip_quotes(b))
    return "-1" if a < b else "1" if a > b else "0"


# ------------------------------------------------------------- expressions
# An expression's parts are numbers (float, in full precision), texts (str)
# and arrays (Array). A number becomes text only where it is stored, joined
# or compared as text; a variable keeps a text, an element a whole number
# below 10^15 as the number itself and anything else as its text.
class Array(list):
    """An array variable's elements: each a float or a str, as stored."""

    __slots__ = ()


# The block whose expression is being evaluated, for the failure's message.
_where = ["?"]
_WHOLE = 1e15


def at(block):
    _where[0] = block
    return True


def failed(reason):
    halt("Block: " + _where[0] + " - " + reason)


def overflow():
    fault("Overflow", 6)


def invalid():
    fault("Invalid procedure call or argument", 5)


def checked(value):
    """A result: not real fails as an invalid call, not finite as an overflow."""
    if value - value == 0:
        return value
    if math.isnan(value):
        invalid()
    overflow()


def as_stored(value):
    """What a variable or an element keeps of a value."""
    if value.__class__ is float:
        if value == math.trunc(value) and -_WHOLE < value < _WHOLE:
            return value
        return number_text(value)
    return value


def var(name):
    entry = _values.get(fold(name))
    if entry is None:
        failed("the variable " + name + " is not defined")
    return entry[1]


def arr(name):
    """The array variable `name`, before its index is evaluated."""
    entry = _values.get(fold(name))
    if entry is None:
        failed("the variable " + name + " is not defined")
    if entry[1].__class__ is not Array:
        failed(name + " is not an array")
    return entry[1]


def array_of(name):
    """The array variable `name`, or None when there is none."""
    entry = _values.get(fold(name))
    if entry is None or entry[1].__class__ is not Array:
        return None
    return entry[1]


def _value_text(value):
    if value.__class__ is float:
        return number_text(value)
    if value.__class__ is Array:
        return "an array"
    return value


def place(array, index, name):
    """The position an index stands for, which must be inside the array."""
    position = strict_number(index)
    if position is not None:
        position = as_written(position)
    if position is None or position != math.trunc(position):
        failed("the index " + _value_text(index) + " of the array " + name + " is not a whole number")
    if position < 0 or position >= len(array):
        failed("the index " + number_text(position) + " is outside the array " + name + " of size " +
               str(len(array)))
    return int(position)


def elem(array, index, name):
    return array[place(array, index, name)]


def elem_number(array, index, name):
    value = array[place(array, index, name)]
    if value.__class__ is not float:
        value = number(value)
        if value - value != 0:
            overflow()
    return value


def put(array, index, name, value):
    """Stores a value into an element, which cannot hold an array."""
    position = place(array, index, name)
    if value.__class__ is Array:
        failed("an element of " + name + " cannot hold an array")
    array[position] = as_stored(value)


def let(name, value):
    """LET into a variable: an array is copied, a number written as ADD writes it."""
    if value.__class__ is Array:
        value = Array(value)
    elif value.__class__ is float:
        value = number_text(value)
    set_var(name, value)


def num(value, name=None):
    """A value as an arithmetic operand, read as ADD reads it."""
    if value.__class__ is float:
        return value
    if value.__class__ is Array:
        failed("the array " + name + " is used as a number" if name else "an array is used as a number")
    value = number(value)
    if value - value != 0:
        overflow()
    return value


def text(value):
    if value.__class__ is str:
        return value
    if value.__class__ is float:
        return number_text(value)
    return array_text(value, True)


def array_text(array, capped=False):
    parts = [item if item.__class__ is str else number_text(item) for item in array]
    joined = "[" + ", ".join(parts) + "]"
    if capped and len(joined) > _MAX_TEXT // 2 and _utf16_length(joined) > _MAX_TEXT:
        fault("Out of string space", 14)
    return joined


def concat(a, b):
    return _joined(text(a), text(b))


# The strict rule of comparisons, truth and indexes: the whole text one
# number, blanks, tabs and line feeds apart.
_STRICT = re.compile(r"[+-]?(?:[0-9]+\.?[0-9]*|\.[0-9]+)(?:[eE][+-]?[0-9]+)?")


def strict_number(value):
    if value.__class__ is float:
        return value
    if value.__class__ is Array:
        return None
    if _STRICT.fullmatch(value):
        return number(value)
    squeezed = value.replace(" ", "").replace("\t", "").replace("\n", "")
    if squeezed and _STRICT.fullmatch(squeezed):
        return number(value)
    return None


def as_written(value):
    """The number as its 15-digit text reads back."""
    if value - value != 0 or (value == math.trunc(value) and -_WHOLE < value < _WHOLE):
        return value
    return float("%.14e" % value)


def truth(value):
    if value.__class__ is float:
        return value != 0
    x = strict_number(value)
    return x is not None and x != 0


def _order(a, b):
    x = strict_number(a)
    if x is not None:
        y = strict_number(b)
        if y is not None:
            x = as_written(x)
            y = as_written(y)
            return -1 if x < y else 1 if x > y else 0
    s = text(a)
    t = text(b)
    return -1 if s < t else 1 if s > t else 0


def eq(a, b):
    return _order(a, b) == 0


def ne(a, b):
    return _order(a, b) != 0


def lt(a, b):
    return _order(a, b) < 0


def le(a, b):
    return _order(a, b) <= 0


def gt(a, b):
    return _order(a, b) > 0


def ge(a, b):
    return _order(a, b) >= 0


def div(a, b):
    if b == 0:
        overflow() if a == 0 else fault("Division by zero", 11)
    return checked(a / b)


def mod(a, b):
    if b == 0:
        overflow() if a == 0 else fault("Division by zero", 11)
    return checked(math.fmod(a, b))


def power(a, b):
    try:
        return checked(math.pow(a, b))
    except OverflowError:
        overflow()
    except ValueError:
        # C's pow: zero to a negative power is infinite, a negative base to
        # a broken power is not real.
        overflow() if a == 0 else invalid()


def length(value):
    if value.__class__ is Array:
        return float(len(value))
    return float(len(text(value)))


def whole_part(x):
    return float(math.trunc(x))


def rounded(x):
    """Halves away from zero."""
    whole = math.trunc(x)
    if abs(x - whole) >= 0.5:
        whole += 1 if x > 0 else -1
    return float(whole)


def square_root(x):
    if x < 0:
        invalid()
    return math.sqrt(x)


def whole_argument(x):
    if x != math.trunc(x):
        invalid()
    return x


def random_below(n):
    import random
    whole_argument(n)
    if n < 1 or n > 9007199254740992.0:
        invalid()
    return float(random.randrange(int(n)))


def upper(value):
    result = text(value).upper()
    if len(result) > _MAX_TEXT // 2 and _utf16_length(result) > _MAX_TEXT:
        fault("Out of string space", 14)
    return result


def lower(value):
    # One character at a time: a final sigma is no different from another.
    result = text(value).replace("\u03a3", "\u03c3").lower()
    if len(result) > _MAX_TEXT // 2 and _utf16_length(result) > _MAX_TEXT:
        fault("Out of string space", 14)
    return result


def part(value, start, count):
    """`start` and `count` are whole, each checked as it was evaluated."""
    if start < 0 or count < 0:
        invalid()
    begin = int(min(start, len(value)))
    return value[begin:begin + int(min(count, len(value)))]


def find(value, sought):
    return float(text(value).find(text(sought)))


def trimmed(value):
    return text(value).strip(" \t\n\r")


# What the older actions make of arrays and elements.
def elem_text(array, index, name):
    value = array[place(array, index, name)]
    return value if value.__class__ is str else number_text(value)


def scalar(value, name):
    """A numeric operand, which an array cannot be."""
    if value.__class__ is Array:
        failed("the array " + name + " is used as a number")
    return value


# A call's result written `name[index]`, by its text: stores the value
# returned into the element when `name` is an array then, the index
# evaluated at the return.
_results = {}


def element_result(text, store):
    _results[text] = store


def store_element(name, index, value):
    """Stores into an element of `name` when it is an array; False when it is none."""
    array = array_of(name)
    if array is None:
        return False
    put(array, index(), name, value)
    return True


def copied(value):
    return Array(value) if value.__class__ is Array else value


def make_array(name, size):
    """ARRAY: `name` becomes `size` elements, each 0, whatever it held."""
    count = strict_number(size)
    if count is not None:
        count = as_written(count)
    if count is None or count != math.trunc(count) or count < 0 or count > 10000000:
        failed("the size of the array " + name + " must be a whole number from 0 to 10,000,000, not " +
               _value_text(size))
    set_var(name, Array([0.0] * int(count)))


# ---------------------------------------------------------------- variables
class Variables:
    """All variables: one name space, names compared without regard to case.

    A name Python can spell is an attribute as the flow writes it (V.total);
    any other name is "_" followed by its letters and digits, each other
    character written as _<hex code>_ ("my var" is V._my_20_var). Reading
    a name that is no variable gives the name itself, as an operand does.
    """

    __slots__ = ()

    def __getattribute__(self, attribute):
        entry = _entries.get(attribute)
        if entry is None:
            entry = _entry_of(attribute)
            if entry is None:
                return _real[attribute]
        return entry[1]

    def __setattr__(self, attribute, value):
        entry = _entries.get(attribute)
        if entry is None:
            entry = _entry_of(attribute)
            if entry is None:
                key = fold(_real[attribute])
                _values[key] = entry = [_real[attribute], value]
                _entries[attribute] = entry
        entry[1] = value


# Each variable by its case-folded name: [the name as first written, value].
# A variable, once made, keeps its entry; each attribute that stands for one
# finds it again without folding its name.
_values = {"": ["", ""], "return": ["RETURN", ""]}
V = Variables()
_real = {}
_entries = {}


def _entry_of(attribute):
    entry = _values.get(fold(real_name(attribute)))
    if entry is not None:
        _entries[attribute] = entry
    return entry


def real_name(attribute):
    name = _real.get(attribute)
    if name is None:
        name = attribute
        if attribute.startswith("_"):
            chars = []
            i = 1
            while i < len(attribute):
                if attribute[i] == "_":
                    end = attribute.index("_", i + 1)
                    chars.append(chr(int(attribute[i + 1:end], 16)))
                    i = end + 1
                else:
                    chars.append(attribute[i])
                    i += 1
            name = "".join(chars)
        _real[attribute] = name
    return name


def set_var(name, value):
    key = fold(name)
    entry = _values.get(key)
    if entry is None:
        _values[key] = [name, value]
    else:
        entry[1] = value


def value_of(name):
    entry = _values.get(fold(name))
    return name if entry is None else entry[1]


def shown(name):
    """The value of a variable that must exist; reports and gives "0" when not."""
    entry = _values.get(fold(name))
    if entry is None:
        message("Variable: " + name + " - not defined!")
        return "0"
    return entry[1]


# ------------------------------------------------------------------ console
def output(*parts):
    _out.write((terminal_text(" ".join(parts)) + "\n").encode("utf-8", "replace"))


def _read_line():
    raw = sys.stdin.buffer.readline()
    if not raw:
        return None
    if _state.setdefault("first_line", True):
        _state["first_line"] = False
        if raw.startswith(b"\xef\xbb\xbf"):
            raw = raw[3:]
    # One decoder reads the whole input, as the interpreter's stream does: a
    # character cut off by the end of the input is never completed, and
    # gives nothing.
    line = _input_decoder.decode(raw)
    if line.endswith("\n"):
        line = line[:-1]
        if line.endswith("\r"):
            line = line[:-1]
    # A line ended by CR LF (a file written on another system) loses its CR.
    if line.endswith("\r"):
        line = line[:-1]
    return line


def read_line(prompt, block):
    """One input line: on a terminal after the prompt, from a pipe into the transcript."""
    terminal = sys.stdin.isatty()
    if terminal:
        _out.write((terminal_text(prompt) + " >").encode("utf-8", "replace"))
    _out.flush()
    line = None if _state["input_ended"] else _read_line()
    if line is None:
        _state["input_ended"] = True
        if terminal:
            _out.write(b"\n")
        else:
            output(prompt + " >")
        halt("Block: " + block + " - input ended, no line to read!")
    if not terminal:
        output(prompt + " >" + line)
    return line


# ----------------------------------------------------------------- built-ins
def clear_screen():
    """Clears the console; a terminal keeps what it shows."""


def fix(text):
    value = number(strip_quotes(text))
    if not math.isfinite(value):
        fault("Overflow", 6)
    return number_text(float(math.trunc(value)))


def file_dialog(extensions):
    """No dialog can open without a display; the answer is no file."""
    return ""


def extract_file_name(text):
    text = strip_quotes(text)
    return text[text.rfind("/") + 1:]


# --------------------------------------------------------------- call stack
# The 250 rows that calls between flows share, growing towards row 0: what
# a call pushes and a Stop pops is kept exactly, so that a recursion ends
# with "STACK OVERFLOW!" at the same depth as in the interpreter.
_ROWS = 250
_stack = ["?"] * _ROWS
_sp = [_ROWS - 1]
_returns = []


def push(value):
    _sp[0] -= 1
    if _sp[0] < 0:
        if _state["running"]:
            message("STACK OVERFLOW!")
        terminate()
        raise End(1)
    _stack[_sp[0]] = value


def pop():
    if _sp[0] == _ROWS - 1:
        message("STACK IS EMPTY!")
        terminate()
        return ""
    top = _stack[_sp[0]]
    _sp[0] += 1
    return top


def _names(text):
    names = []
    for part in text.split(","):
        name = part.strip(" ")
        if not name:
            break
        names.append(name)
    return names


def start(local_names=""):
    """A Start block: PARAM from the caller, the listed locals saved."""
    if _sp[0] + 3 < _ROWS:
        set_var("PARAM", _stack[_sp[0] + 3])
    else:
        message("Wrong function call - cannot read parameters from stack.")
    for name in _names(local_names):
        push(copied(value_of(name)))


def call(flow, argument, result, caller, back, returns=True):
    """Calls a flow with an argument; its RETURN goes into `result` ("" for none)."""
    push(copied(value_of("PARAM")))
    push(copied(argument))
    push(result)
    push(caller)
    push(back)
    _returns.append((caller, back, returns))
    flow()
    _returns.pop()


def unconnected_call(argument, result, caller, *messages):
    push(value_of("PARAM"))
    push(argument)
    push(result)
    push(caller)
    halt(*messages, "Function not connected!")


class Resume(Exception):
    """Goes on at the block a Stop found on the stack, in place of every call still open."""

    def __init__(self, block):
        super().__init__(block)
        self.block = block


def dispatch(block):
    """Runs a flow written block by block: each block returns the next one."""
    while block is not None:
        block = block()


def stop(local_names="", returns_to=None):
    """A Stop block: the locals come back, RETURN goes to the caller's variable.

    Returns to the caller; after the outermost flow the program ends. With
    `returns_to` (the flows this flow's folder holds, by file name) a return
    the call did not make goes where the stack says, as the interpreter's does.
    """
    for name in reversed(_names(local_names)):
        set_var(name, pop())
    ip = pop()
    cs = pop()
    result = pop()
    pop()
    if result != "":
        value = copied(shown("RETURN"))
        store = _results.get(result)
        if store is None or not store(value):
            set_var(result, value)
    if cs == "CS-OS":
        _state["completed"] = _state["running"]
        terminate()
    elif _state["running"]:
        caller, back, returns = _returns[-1] if _returns else ("", "", False)
        if (cs, ip) != (caller, back) or not returns:
            blocks = None if returns_to is None or cs == "" else returns_to.get(fold(cs))
            if blocks is None:
                message("Cannot return to calling function\r\nStack contains wrong data for return CS: " + cs)
                terminate()
            elif ip not in blocks:
                message("Cannot return to calling function\r\nStack contains wrong data for return IP: " + ip)
                terminate()
            else:
                set_var("PARAM", pop())
                raise Resume(blocks[ip])
    set_var("PARAM", pop())
    if not _state["running"]:
        raise End(0 if _state["completed"] else 1)


# --------------------------------------------------------------------- SQL
_SQL_WRITES = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 23, 26, 27, 28, 29, 30}
_SQL_ATTACH = {24, 25}
_SQL_WIDTH = 15


def _sql_fault(description, number):
    fault(description, number, "SQLite")


def find_file_no_case(path):
    if path and os.path.exists(path):
        return path
    folder = path[:path.rfind("/") + 1]
    name = path[len(folder):]
    if not name or not os.path.isdir(folder or "."):
        return ""
    for entry in sorted(os.listdir(folder or ".")):
        if fold(entry) == fold(name):
            return folder + entry
    return ""


def _blank_sql(text):
    i = 0
    while i < len(text):
        if text[i] in " \t\r\n\f\v;":
            i += 1
        elif text.startswith("--", i):
            end = text.find("\n", i)
            i = len(text) if end < 0 else end + 1
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            i = len(text) if end < 0 else end + 2
        else:
            return False
    return True


def _first_statement(text):
    import sqlite3
    at = text.find(";")
    while at >= 0:
        if sqlite3.complete_statement(text[:at + 1]):
            return text[:at + 1], text[at + 1:]
        at = text.find(";", at + 1)
    return text, ""


def _sql_value(value):
    if value is None:
        return "<null>"
    if isinstance(value, bytes):
        return ""
    if isinstance(value, (int, float)):
        value = float(value)
        return number_text(value) if value < 0 else " " + number_text(value)
    return value[:_SQL_WIDTH]


_BINDINGS = re.compile(r"current statement uses (\d+)")


def _execute(db, statement, writes):
    """Runs the statement with each placeholder (?, ?5, :name, @name, $name) bound to NULL."""
    import sqlite3
    try:
        return db.execute(statement)
    except sqlite3.ProgrammingError as error:
        count = _BINDINGS.search(str(error))
        if count is None:
            raise
    del writes[:]
    return db.execute(statement, [None] * int(count.group(1)))


def _database(path):
    """The database file; when the flow's folder is gone, the one beside this program."""
    found = find_file_no_case(path)
    if found or os.path.isdir(path[:path.rfind("/") + 1] or "."):
        return found
    here = os.path.dirname(os.path.abspath(globals().get("__file__") or sys.argv[0]))
    return find_file_no_case(os.path.join(here, path[path.rfind("/") + 1:]))


def sql(path, text):
    """Runs one read-only query and prints its records as the console does."""
    import sqlite3
    import urllib.request
    found = _database(path)
    if not found or not os.path.isfile(found):
        _sql_fault("Could not find file '" + path + "'.", 14)
    uri = "file:" + urllib.request.pathname2url(os.path.abspath(found)) + "?mode=ro"
    try:
        db = sqlite3.connect(uri, uri=True, isolation_level=None)
    except sqlite3.Error as error:
        _sql_fault("Cannot open '" + path + "': " + str(error), (getattr(error, "sqlite_errorcode", 14) or 14) & 0xFF)
    db.text_factory = decode
    writes = []

    def authorize(action, *details):
        if action in _SQL_ATTACH:
            return sqlite3.SQLITE_DENY
        if action in _SQL_WRITES:
            writes.append(action)
            return sqlite3.SQLITE_DENY
        return sqlite3.SQLITE_OK

    db.set_authorizer(authorize)
    first, rest = _first_statement(text)
    if _blank_sql(first):
        _sql_fault("The SQL text holds no statement.", 1)
    try:
        cursor = _execute(db, first, writes)
    except sqlite3.Error as error:
        if not writes:
            _sql_fault(str(error), (getattr(error, "sqlite_errorcode", 1) or 1) & 0xFF)
        cursor = None
    if not _blank_sql(rest):
        _sql_fault("Only one SQL statement can run at a time.", 1)
    if writes:
        _sql_fault("The database is opened read-only; this statement would change it.", 8)
    if cursor.description is None:
        _sql_fault("The statement returns no records.", 1)
    fields = [column[0] for column in cursor.description]
    records = []
    try:
        for row in cursor:
            if len(records) >= 100000 or (len(records) + 1) * len(fields) > 2000000:
                _sql_fault("The result has more than %d records." % len(records), 18)
            records.append([_sql_value(value) for value in row])
    except sqlite3.Error as error:
        _sql_fault(str(error), (getattr(error, "sqlite_errorcode", 1) or 1) & 0xFF)
    db.close()

    def cell(value):
        return value[:_SQL_WIDTH].ljust(_SQL_WIDTH)

    output("There are %d records containing %d\r\n fields in the recordset." % (len(records), len(fields)))
    output("")
    output("Record  " + "".join(cell(name) for name in fields))
    output("")
    for index, record in enumerate(records):
        output(str(index).rjust(6) + "  " + "".join(cell(value) for value in record))


# --------------------------------------------------------------------- run
def run(main):
    """Runs the outermost flow as `zentrel --run` does and exits with its status."""
    for value in (value_of("PARAM"), "PAR-OS", "RET-OS", "CS-OS", "IP-OS"):
        push(value)
    _returns.append(("CS-OS", "IP-OS", True))
    # A flow runs a few Python frames deep for each call between flows; the
    # stack's 250 rows, not Python's limit, decide where a recursion ends.
    sys.setrecursionlimit(max(sys.getrecursionlimit(), 10000))
    status = 1
    task = main
    while True:
        try:
            task()
        except Resume as resume:
            # No call open in Python is where the stack returns to any more.
            del _returns[:]
            task = (lambda block: lambda: dispatch(block))(resume.block)
            continue
        except End as end:
            status = end.status
        except RecursionError:
            message("STACK OVERFLOW!")
        break
    _out.flush()
    sys.exit(status)
