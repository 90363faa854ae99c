"""Deterministic JSON text for the generated assets.

Numbers are rounded to millimetres-and-better (4 decimals) and whole floats are written as
integers, so the same tables always give the same bytes on any machine. A container is written on
one line when that line is short, otherwise one item per line.
"""
import json

DECIMALS = 4
LINE_LIMIT = 110


def clean(value):
    """The value with every float rounded and whole floats turned into ints (recursively)."""
    if isinstance(value, bool) or value is None or isinstance(value, (int, str)):
        return value
    if isinstance(value, float):
        rounded = round(value, DECIMALS)
        if rounded == 0:
            return 0  # no "-0"
        return int(rounded) if rounded == int(rounded) else rounded
    if isinstance(value, dict):
        return {key: clean(item) for key, item in value.items()}
    if isinstance(value, (list, tuple)):
        return [clean(item) for item in value]
    raise TypeError(f"cannot write {type(value).__name__} as JSON")


def _flat(value):
    return json.dumps(value, separators=(", ", ": "), ensure_ascii=False)


def _write(value, indent):
    flat = _flat(value)
    if not isinstance(value, (dict, list)) or len(flat) + indent <= LINE_LIMIT or not value:
        return flat
    pad = " " * (indent + 2)
    if isinstance(value, list):
        if all(not isinstance(item, (dict, list)) for item in value):
            return _wrap_scalars(value, indent)
        items = [pad + _write(item, indent + 2) for item in value]
        return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"
    items = [pad + json.dumps(key) + ": " + _write(item, indent + 2) for key, item in value.items()]
    return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"


def _wrap_scalars(values, indent):
    """Long lists of numbers (mesh vertices) fill lines instead of taking one line each."""
    pad = " " * (indent + 2)
    lines, line = [], ""
    for text in (_flat(v) for v in values):
        candidate = text if not line else line + ", " + text
        if len(candidate) + len(pad) > LINE_LIMIT and line:
            lines.append(line)
            line = text
        else:
            line = candidate
    lines.append(line)
    return "[\n" + ",\n".join(pad + text for text in lines) + "\n" + " " * indent + "]"


def dumps(document):
    return _write(clean(document), 0) + "\n"
