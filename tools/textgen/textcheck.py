"""Reads and checks the text sources of the game (data/text/).

The sources are one UTF-8 file per language and two banned-word lists. Every
problem found is reported with its file and line, so that a writer can mend it
without reading this code; the build refuses to make the text table while any
problem is left.

Checks come in two kinds:
- the reading itself (malformed lines, ids missing, repeated or out of order),
  done by read_text_set and read_word_list;
- rules over what was read. A rule is a function taking the Sources and
  yielding Problems, registered with @rule: the fixed rows, the banned lists,
  placeholders left in, texts missing or left in English, colour tags, and
  lines too wide for their screens (line_widths.tsv).
"""

import os
import re
import sys
import unicodedata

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

HERE = os.path.dirname(os.path.abspath(__file__))
FIXED_ROWS_FILE = os.path.join(HERE, "fixed_rows.tsv")
LINE_WIDTHS_FILE = os.path.join(HERE, "line_widths.tsv")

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
    def __init__(self, text_sets, word_lists, fixed_rows, line_widths=()):
        self.text_sets = text_sets      # code -> TextSet, in language order
        self.word_lists = word_lists    # key -> WordList
        self.fixed_rows = fixed_rows    # list of (line number, [codes], id, text)
        self.fixed_rows_path = FIXED_ROWS_FILE
        self.line_widths = line_widths  # list of LineWidth
        self._fixed = {(code, text_id) for _, codes, text_id, _ in fixed_rows for code in codes}

    def is_fixed(self, code, text_id):
        return (code, text_id) in self._fixed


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


class LineWidth:
    """One screen of line_widths.tsv: pieces joined as the screen joins them.

    pieces is a list of ("text", literal) and ("ids", [ids]); at most one
    "ids" piece holds more than one id, and the line is measured once for each.
    """

    def __init__(self, line, pieces, codes, columns, screen):
        self.line = line
        self.pieces = pieces
        self.codes = codes
        self.columns = columns
        self.screen = screen

    def joins(self):
        """Yields (the id to report at, [pieces with one id each])."""
        varying = [p for p in self.pieces if p[0] == "ids" and len(p[1]) > 1]
        first_id = next(p[1][0] for p in self.pieces if p[0] == "ids")
        if not varying:
            yield first_id, self.pieces
            return
        for text_id in varying[0][1]:
            yield text_id, [("ids", [text_id]) if p is varying[0] else p for p in self.pieces]


_LITERAL_PIECE = re.compile(r'^"([^"]*)"$')
_ID_SPAN = re.compile(r"^(0|[1-9][0-9]*)(?:-(0|[1-9][0-9]*))?$")


def _split_pieces(texts):
    """Splits <texts> at the "+" signs outside quoted literals."""
    pieces, current, quoted = [], "", False
    for character in texts:
        if character == '"':
            quoted = not quoted
        if character == "+" and not quoted:
            pieces.append(current)
            current = ""
        else:
            current += character
    pieces.append(current)
    return pieces


def _parse_ids(piece):
    ids = []
    for span in piece.split(","):
        match = _ID_SPAN.match(span)
        if not match:
            return None
        first = int(match.group(1))
        last = int(match.group(2)) if match.group(2) else first
        if last < first or last >= TEXT_COUNT:
            return None
        ids.extend(range(first, last + 1))
    return ids


def read_line_widths(path, problems):
    widths = []
    for number, line in _lines(path, problems):
        if not line or line.startswith("#"):
            continue
        parts = line.split("\t")
        if len(parts) != 4 or not parts[2].isdigit() or not parts[3].strip():
            problems.append(Problem(path, number, "malformed row: expected <texts><TAB><languages><TAB>"
                                                  "<columns><TAB><screen>"))
            continue
        pieces = []
        for piece in _split_pieces(parts[0]):
            literal = _LITERAL_PIECE.match(piece)
            ids = None if literal else _parse_ids(piece)
            if literal:
                pieces.append(("text", literal.group(1)))
            elif ids:
                pieces.append(("ids", ids))
            else:
                pieces = None
                break
        if not pieces or not any(kind == "ids" for kind, _ in pieces) or \
                sum(1 for kind, ids in pieces if kind == "ids" and len(ids) > 1) > 1:
            problems.append(Problem(path, number, 'bad texts "%s": pieces joined by "+", each a quoted '
                                                  "literal or ids, at most one naming several ids" % parts[0]))
            continue
        codes = LANGUAGE_CODES if parts[1] == "all" else parts[1].split(",")
        if any(c not in LANGUAGE_CODES for c in codes):
            problems.append(Problem(path, number, 'unknown language in "%s"' % parts[1]))
            continue
        widths.append(LineWidth(number, pieces, codes, int(parts[2]), parts[3]))
    return widths


def read_sources(source_dir, problems, line_widths_path=LINE_WIDTHS_FILE):
    text_sets = {}
    for code, file_name, _ in LANGUAGES:
        text_sets[code] = read_text_set(code, os.path.join(source_dir, file_name), problems)
    word_lists = {}
    for key, file_name, expected in WORD_LISTS:
        word_lists[key] = read_word_list(key, os.path.join(source_dir, file_name), expected, problems)
    fixed_rows = read_fixed_rows(FIXED_ROWS_FILE, problems)
    line_widths = read_line_widths(line_widths_path, problems)
    return Sources(text_sets, word_lists, fixed_rows, line_widths)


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


# Languages whose screens use a CJK font: there a character of ambiguous width
# ("×", "…", "○") is as wide as a CJK character.
CJK_LANGUAGES = ("jp", "kn", "hn")
CHINESE_LANGUAGES = ("kn", "hn")

# The colour tags of the host's text view. It knows "<#P>", "<#G>" and "<#Y>"
# as well, but the texts mark things with these three only: red for warnings
# and key terms, blue for names of controls and screens, white to end a run.
COLOUR_TAGS = ("<#R>", "<#W>", "<#B>")
_COLOUR_TAG = re.compile(r"<#[RWB]>")
# Anything that looks like a tag once the real ones are gone: a "<" before a
# "#" or a letter, or a "#" and a letter closed by ">".
_TAG_LIKE = re.compile(r"<\s*[#A-Za-z]|#\s*[A-Za-z]\s*>")

# Texts that are the same word in English and in another language (cognates,
# loanwords, abbreviations and coined names kept as they are). Any other text
# equal to its English one was left untranslated. Texts without letters
# ("???", "2", "*") and the rows of fixed_rows.tsv are allowed anyway.
SAME_AS_ENGLISH = {
    "jp": {
        892: "OK, the usual Japanese button word",
        1667: "the edition's hashtag",
        1668: "the answer mark after a question, kept in Latin letters",
    },
    "sp": {
        7: "Sorvexa, a coined monster name",
        15: "Sorvexo, a coined monster name",
        782: "pts, the score unit",
        894: "NO, the same word in Spanish",
        1654: "x1, a count",
        1658: "pts., the score unit",
        1667: "the edition's hashtag",
    },
    "fr": {
        7: "Sorvexa, a coined monster name",
        15: "Sorvexo, a coined monster name",
        722: "Bonus", 756: "Dragon", 757: "Poison", 766: "Dragon", 781: "Score",
        782: "pts, the score unit", 795: "Lance", 805: "Options", 806: "Suggestions",
        813: "Volume", 839: "Pause", 892: "OK", 1679: "Replays, as French players say",
        1654: "x1, a count",
        1658: "pts., the score unit",
        1667: "the edition's hashtag",
    },
    "kn": {
        1667: "the edition's hashtag",
        1668: "the answer mark after a question, kept in Latin letters",
    },
    "hn": {
        1667: "the edition's hashtag",
        1668: "the answer mark after a question, kept in Latin letters",
    },
}

# Ids that English fills but a language's screens never show, so that the
# language may leave them empty.
MAY_STAY_EMPTY = {
    # The co-op host list shows four empty lines in the Chinese languages.
    "kn": set(range(886, 891)),
    "hn": set(range(886, 891)),
}

# Ids that English leaves empty but a language's own layout shows, so that the
# language must fill them.
MUST_BE_FILLED = {
    # The Japanese searching dialog has a second line (901) and the co-op entry
    # notice a fourth (910); the Japanese clear and rank posts end with 1661
    # and 1664.
    "jp": {901, 910, 1661, 1664},
}

# Marks of a text not written yet. "TODO" and the others only in capitals: in
# Spanish "todo" is a word. A bracketed stand-in ("[name]") uses ASCII
# brackets; the texts bracket titles with "【】" only.
_PLACEHOLDERS = [
    (re.compile(r"\b(TODO|TBD|FIXME|XXX+)\b"), "a placeholder mark"),
    (re.compile(r"\blorem\b", re.IGNORECASE), "placeholder Latin"),
    (re.compile(r"\[[^\]]*\]"), "a bracketed stand-in"),
    (re.compile(r"^\s*(\.\.\.|…|・・・)+\s*$"), "only an ellipsis"),
]

_LETTER = re.compile(r"[^\W\d_]")
_LATIN_LETTER = re.compile(r"[A-Za-z\u00c0-\u024f]")
_CJK = re.compile(r"[\u3040-\u30ff\u3400-\u4dbf\u4e00-\u9fff\uf900-\ufaff]")
_KANA = re.compile(r"[\u3040-\u30ff\u31f0-\u31ff\uff66-\uff9f]")


def display_columns(text, cjk_language):
    """The width of a text on screen, in columns: a CJK or full-width character
    takes two, so does a character of ambiguous width in a CJK language; a
    combining mark takes none, nor do the colour tags."""
    columns = 0
    for character in _COLOUR_TAG.sub("", text):
        if unicodedata.combining(character):
            continue
        width = unicodedata.east_asian_width(character)
        columns += 2 if width in ("W", "F") or (width == "A" and cjk_language) else 1
    return columns


def _each_text(sources, codes=LANGUAGE_CODES):
    """Yields (text set, id, text) of every filled text."""
    for code in codes:
        text_set = sources.text_sets[code]
        for text_id in range(TEXT_COUNT):
            text = text_set.texts[text_id]
            if text:
                yield text_set, text_id, text


@rule
def no_placeholder_is_left(sources):
    """No text is a stand-in for one still to be written."""
    for text_set, text_id, text in _each_text(sources):
        if sources.is_fixed(text_set.code, text_id):
            continue
        for pattern, what in _PLACEHOLDERS:
            if pattern.search(text):
                yield Problem(text_set.path, text_set.line_of[text_id],
                              'text %d holds %s: "%s"' % (text_id, what, text))
                break


@rule
def every_shown_text_is_filled(sources):
    """A language fills every id that English fills, unless its screens never
    show it, and the ids that only its own layout shows."""
    english = sources.text_sets["en"]
    for code in LANGUAGE_CODES:
        text_set = sources.text_sets[code]
        for text_id in range(TEXT_COUNT):
            if text_set.texts[text_id] != "" or sources.is_fixed(code, text_id):
                continue  # filled, missing (reported by the reading) or fixed empty
            if english.text(text_id) and text_id not in MAY_STAY_EMPTY.get(code, ()):
                yield Problem(text_set.path, text_set.line_of[text_id],
                              'text %d is empty; English has "%s"' % (text_id, english.text(text_id)))
            elif text_id in MUST_BE_FILLED.get(code, ()):
                yield Problem(text_set.path, text_set.line_of[text_id],
                              "text %d is empty; this language's screen shows it" % text_id)


@rule
def no_text_is_left_in_english(sources):
    """A text of another language is not its English text copied unchanged,
    and the Japanese and Chinese texts are in their own script."""
    english = sources.text_sets["en"]
    for code in LANGUAGE_CODES:
        if code == "en":
            continue
        allowed = SAME_AS_ENGLISH.get(code, {})
        for text_set, text_id, text in _each_text(sources, (code,)):
            if text_id in allowed or sources.is_fixed(code, text_id) or not _LETTER.search(text):
                continue
            if text == english.text(text_id):
                yield Problem(text_set.path, text_set.line_of[text_id],
                              'text %d is the English text "%s", not translated' % (text_id, text))
            elif code in CJK_LANGUAGES and _LATIN_LETTER.search(text) and not _CJK.search(text):
                yield Problem(text_set.path, text_set.line_of[text_id],
                              'text %d is in Latin letters only: "%s"' % (text_id, text))


@rule
def chinese_texts_hold_no_kana(sources):
    """Kana in a Chinese set is Japanese text or punctuation copied over."""
    for text_set, text_id, text in _each_text(sources, CHINESE_LANGUAGES):
        kana = _KANA.search(text)
        if kana:
            yield Problem(text_set.path, text_set.line_of[text_id],
                          'text %d holds the Japanese "%s": "%s"' % (text_id, kana.group(0), text))


@rule
def colour_tags_are_well_formed(sources):
    """Colour tags are exactly "<#R>", "<#W>" or "<#B>", and the Chinese sets,
    whose screens show no colours, have none."""
    for text_set, text_id, text in _each_text(sources):
        where = (text_set.path, text_set.line_of[text_id])
        if text_set.code in CHINESE_LANGUAGES:
            if _COLOUR_TAG.search(text) or _TAG_LIKE.search(text):
                yield Problem(*where, 'text %d holds a colour tag; the Chinese sets have none: "%s"'
                              % (text_id, text))
            continue
        odd = _TAG_LIKE.search(_COLOUR_TAG.sub("", text))
        if odd:
            yield Problem(*where, 'text %d holds a malformed colour tag near "%s" (the tags are %s): "%s"'
                          % (text_id, odd.group(0), ", ".join(COLOUR_TAGS), text))


@rule
def lines_fit_their_screens(sources):
    """Each text, joined as its screen joins it, fits the screen's width."""
    for width in sources.line_widths:
        for code in width.codes:
            text_set = sources.text_sets[code]
            for text_id, pieces in width.joins():
                if text_set.texts[text_id] is None:
                    continue  # missing, reported by the reading
                joined = "".join(value if kind == "text" else text_set.text(value[0])
                                 for kind, value in pieces)
                columns = display_columns(joined, code in CJK_LANGUAGES)
                if columns > width.columns:
                    shown = '"%s"' % joined
                    if joined != text_set.text(text_id):
                        shown = "joined as " + shown
                    yield Problem(text_set.path, text_set.line_of[text_id],
                                  "text %d takes %d display columns, %d more than the %d of the %s "
                                  "(line_widths.tsv:%d): %s"
                                  % (text_id, columns, columns - width.columns, width.columns,
                                     width.screen, width.line, shown))


def check(source_dir, line_widths_path=LINE_WIDTHS_FILE):
    """Reads and checks the sources; returns (Sources, list of Problems)."""
    problems = []
    sources = read_sources(source_dir, problems, line_widths_path)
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
