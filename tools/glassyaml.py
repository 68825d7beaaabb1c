"""A reader for the small YAML subset of the refractive-index database:
block mappings and sequences by indentation, "- key: value" items, plain and
double-quoted scalars and "|" literal blocks. Scalars stay text."""


def _strip_comment(line):
    if line.lstrip().startswith("#"):
        return ""
    return line.rstrip()


def _scalar(text):
    text = text.strip()
    if len(text) >= 2 and text[0] == '"' and text[-1] == '"':
        return bytes(text[1:-1], "utf-8").decode("unicode_escape").encode("latin-1").decode("utf-8")
    if len(text) >= 2 and text[0] == "'" and text[-1] == "'":
        return text[1:-1].replace("''", "'")
    return text


def _indent(line):
    return len(line) - len(line.lstrip(" "))


class _Lines:
    def __init__(self, raw):
        self.raw = raw
        self.i = 0

    def peek(self):
        """Index of the next meaningful line, or None."""
        while self.i < len(self.raw) and not _strip_comment(self.raw[self.i]).strip():
            self.i += 1
        return self.i if self.i < len(self.raw) else None


def _literal_block(lines, parent_indent):
    out = []
    block_indent = None
    while lines.i < len(lines.raw):
        line = lines.raw[lines.i].rstrip("\n")
        if line.strip() and _indent(line) <= parent_indent:
            break
        if line.strip():
            if block_indent is None:
                block_indent = _indent(line)
            out.append(line[block_indent:])
        else:
            out.append("")
        lines.i += 1
    return "\n".join(out).rstrip("\n") + "\n"


def _value_after_key(lines, rest, indent):
    """The value of "key:" whose text after the colon is rest."""
    rest = rest.strip()
    if rest == "|":
        return _literal_block(lines, indent)
    if rest:
        return _scalar(rest)
    nxt = lines.peek()
    if nxt is None:
        return None
    child = _strip_comment(lines.raw[nxt])
    child_indent = _indent(child)
    if child_indent > indent or (child_indent == indent and child.lstrip().startswith("- ")):
        return _node(lines, child_indent)
    return None


def _split_key(text):
    key, _, rest = text.partition(":")
    return key.strip(), rest


def _node(lines, indent):
    first = _strip_comment(lines.raw[lines.peek()])
    if first.lstrip().startswith("- "):
        return _sequence(lines, indent)
    return _mapping(lines, indent)


def _mapping(lines, indent, first_item=None):
    result = {}
    if first_item is not None:
        key, rest = _split_key(first_item)
        result[key] = _value_after_key(lines, rest, indent)
    while True:
        nxt = lines.peek()
        if nxt is None:
            return result
        line = _strip_comment(lines.raw[nxt])
        if _indent(line) != indent or line.lstrip().startswith("- "):
            return result
        lines.i += 1
        key, rest = _split_key(line.strip())
        result[key] = _value_after_key(lines, rest, indent)


def _sequence(lines, indent):
    result = []
    while True:
        nxt = lines.peek()
        if nxt is None:
            return result
        line = _strip_comment(lines.raw[nxt])
        if _indent(line) != indent or not line.lstrip().startswith("- "):
            return result
        lines.i += 1
        item = line.lstrip()[2:]
        item_indent = indent + 2
        if ":" in item and not item.startswith('"'):
            result.append(_mapping(lines, item_indent, first_item=item))
        else:
            result.append(_scalar(item))


def load(path):
    with open(path, encoding="utf-8") as f:
        raw = f.read().split("\n")
    lines = _Lines(raw)
    if lines.peek() is None:
        return {}
    return _node(lines, _indent(_strip_comment(raw[lines.peek()])))
