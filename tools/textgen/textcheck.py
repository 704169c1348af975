"""Reads and checks the text sources of the game (data/text/).

The sources are one UTF-8 file per language and two banned-word lists. Every
problem found is reported with its file and line, so that a writer can mend it
without reading this code; the build refuses to make the text table while any
problem is left.

Checks come in two kinds:
- the reading itself (malformed lines, ids missing, repeated or out of order),
  done by read_text_set and read_word_list;
- rules over what was read. A rule is a function taking the Sources and
  yielding Problems, registered with @rule. New checks of the content
  (placeholders, lines too long for a screen, ...) are added as further rules.
"""

import os
import re
import sys

# Language files in index order: (code, file name, name).
LANGUAGES = [
    ("jp", "jp.txt", "Japanese"),
    ("en", "en.txt", "English"),
    ("sp", "sp.txt", "Spanish"),
    ("fr", "fr.txt", "French"),
    ("kn", "kn.txt", "Chinese (traditional)"),
    ("hn", "hn.txt", "Chinese (simplified)"),
]
LANGUAGE_CODES = [code for code, _, _ in LANGUAGES]
TEXT_COUNT = 1710

# Banned-word lists: (key, file name, exact number of words).
WORD_LISTS = [
    ("name", "ng_name.txt", 192),
    ("tweet", "ng_tweet.txt", 142),
]

# The name filter masks a found word with "*" and repeats until nothing changes,
# so a word holding "*" would never stop matching.
MASK_CHARACTER = "*"

FIXED_ROWS_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fixed_rows.tsv")

_ID_LINE = re.compile(r"^(0|[1-9][0-9]*)\t(.*)$", re.DOTALL)
_CONTROL = re.compile(r"[\x00-\x1f\x7f]")


class Problem:
    def __init__(self, path, line, message):
        self.path = path
        self.line = line
        self.message = message

    def __str__(self):
        where = self.path if self.line is None else "%s:%d" % (self.path, self.line)
        return "%s: %s" % (where, self.message)


class TextSet:
    """The texts of one language: texts[id] is the text, None where the id was not read."""

    def __init__(self, code, path):
        self.code = code
        self.path = path
        self.texts = [None] * TEXT_COUNT
        self.line_of = {}

    def text(self, text_id):
        return self.texts[text_id] or ""


class WordList:
    def __init__(self, key, path, expected):
        self.key = key
        self.path = path
        self.expected = expected
        self.words = []  # (line number, word)


class Sources:
    def __init__(self, text_sets, word_lists, fixed_rows):
        self.text_sets = text_sets    # code -> TextSet, in language order
        self.word_lists = word_lists  # key -> WordList
        self.fixed_rows = fixed_rows  # list of (line number, [codes], id, text)
        self.fixed_rows_path = FIXED_ROWS_FILE


def _lines(path, problems):
    """Yields (line number, text) of a UTF-8 file with LF line endings."""
    try:
        with open(path, "rb") as f:
            data = f.read()
    except OSError as e:
        problems.append(Problem(path, None, "cannot be read (%s)" % e.strerror))
        return
    if data.startswith(b"\xef\xbb\xbf"):
        problems.append(Problem(path, 1, "starts with a byte-order mark; save it as UTF-8 without one"))
        data = data[3:]
    raw_lines = data.split(b"\n")
    if raw_lines and raw_lines[-1] == b"":
        raw_lines.pop()
    for number, raw in enumerate(raw_lines, 1):
        try:
            line = raw.decode("utf-8")
        except UnicodeDecodeError:
            problems.append(Problem(path, number, "is not valid UTF-8"))
            continue
        if line.endswith("\r"):
            problems.append(Problem(path, number, "ends in a carriage return; use LF line endings"))
            continue
        yield number, line


def _ranges(ids):
    spans = []
    for i in ids:
        if spans and spans[-1][1] == i - 1:
            spans[-1][1] = i
        else:
            spans.append([i, i])
    return ", ".join(str(a) if a == b else "%d-%d" % (a, b) for a, b in spans)


def read_text_set(code, path, problems):
    text_set = TextSet(code, path)
    previous = -1
    for number, line in _lines(path, problems):
        if line.startswith("#"):
            continue
        match = _ID_LINE.match(line)
        if not match:
            problems.append(Problem(path, number, "malformed line: expected <id><TAB><text>"))
            continue
        text_id = int(match.group(1))
        text = match.group(2)
        if "\t" in text:
            problems.append(Problem(path, number, "text %d holds a tab" % text_id))
            continue
        if _CONTROL.search(text):
            problems.append(Problem(path, number, "text %d holds a control character" % text_id))
            continue
        if text_id >= TEXT_COUNT:
            problems.append(Problem(path, number, "id %d is beyond the last id %d" % (text_id, TEXT_COUNT - 1)))
            continue
        if text_id in text_set.line_of:
            problems.append(Problem(path, number, "id %d repeated (first on line %d)"
                                    % (text_id, text_set.line_of[text_id])))
            continue
        if text_id < previous:
            problems.append(Problem(path, number, "id %d out of order (after id %d)" % (text_id, previous)))
        previous = max(previous, text_id)
        text_set.texts[text_id] = text
        text_set.line_of[text_id] = number
    missing = [i for i in range(TEXT_COUNT) if i not in text_set.line_of]
    if missing and os.path.exists(path):
        problems.append(Problem(path, None, "ids missing: %s" % _ranges(missing)))
    return text_set


def read_word_list(key, path, expected, problems):
    word_list = WordList(key, path, expected)
    for number, line in _lines(path, problems):
        word_list.words.append((number, line))
    return word_list


def read_fixed_rows(path, problems):
    rows = []
    for number, line in _lines(path, problems):
        if not line or line.startswith("#"):
            continue
        parts = line.split("\t", 2)
        if len(parts) != 3 or not parts[1].isdigit():
            problems.append(Problem(path, number, "malformed row: expected <languages><TAB><id><TAB><text>"))
            continue
        codes = LANGUAGE_CODES if parts[0] == "all" else parts[0].split(",")
        unknown = [c for c in codes if c not in LANGUAGE_CODES]
        text_id = int(parts[1])
        if unknown or text_id >= TEXT_COUNT:
            problems.append(Problem(path, number, "unknown language or id out of range"))
            continue
        rows.append((number, codes, text_id, parts[2]))
    return rows


def read_sources(source_dir, problems):
    text_sets = {}
    for code, file_name, _ in LANGUAGES:
        text_sets[code] = read_text_set(code, os.path.join(source_dir, file_name), problems)
    word_lists = {}
    for key, file_name, expected in WORD_LISTS:
        word_lists[key] = read_word_list(key, os.path.join(source_dir, file_name), expected, problems)
    fixed_rows = read_fixed_rows(FIXED_ROWS_FILE, problems)
    return Sources(text_sets, word_lists, fixed_rows)


# --- Rules over the content -------------------------------------------------

RULES = []


def rule(function):
    RULES.append(function)
    return function


@rule
def fixed_rows_are_kept(sources):
    """Rows that screens rely on word for word (fixed_rows.tsv) hold exactly that text."""
    for _, codes, text_id, expected in sources.fixed_rows:
        for code in codes:
            text_set = sources.text_sets[code]
            actual = text_set.texts[text_id]
            if actual is None or actual == expected:
                continue  # a missing id is reported by the reading already
            want = '"%s"' % expected if expected else "empty"
            yield Problem(text_set.path, text_set.line_of[text_id],
                          'text %d must be %s (it is "%s")' % (text_id, want, actual))


@rule
def word_lists_are_sound(sources):
    """Each banned-word list has its exact size and no empty, repeated or masking entry."""
    for word_list in sources.word_lists.values():
        if not os.path.exists(word_list.path):
            continue
        if len(word_list.words) != word_list.expected:
            yield Problem(word_list.path, None, "holds %d words; it must hold exactly %d"
                          % (len(word_list.words), word_list.expected))
        first_seen = {}
        for number, word in word_list.words:
            if not word.strip():
                yield Problem(word_list.path, number, "empty entry")
            elif word != word.strip():
                yield Problem(word_list.path, number, "entry has leading or trailing blanks")
            elif MASK_CHARACTER in word:
                yield Problem(word_list.path, number, 'entry holds "%s"' % MASK_CHARACTER)
            elif "\t" in word or _CONTROL.search(word):
                yield Problem(word_list.path, number, "entry holds a tab or a control character")
            elif word in first_seen:
                yield Problem(word_list.path, number, '"%s" repeated (first on line %d)'
                              % (word, first_seen[word]))
            else:
                first_seen[word] = number


def check(source_dir):
    """Reads and checks the sources; returns (Sources, list of Problems)."""
    problems = []
    sources = read_sources(source_dir, problems)
    for each in RULES:
        problems.extend(each(sources))
    return sources, problems


def main(argv):
    source_dir = argv[1] if len(argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "text")
    _, problems = check(source_dir)
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        print("%d problem(s) in the text sources" % len(problems), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
