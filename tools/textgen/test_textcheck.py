"""Tests of the text checker and generator: a sound set of sources passes, and
each fault the build must refuse is reported with its file and line."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

import textcheck
import textgen

HERE = os.path.dirname(os.path.abspath(__file__))
REPOSITORY_SOURCES = os.path.join(HERE, "..", "..", "data", "text")


def fixed_texts():
    """(code, id) -> text required by fixed_rows.tsv."""
    problems = []
    rows = textcheck.read_fixed_rows(textcheck.FIXED_ROWS_FILE, problems)
    assert not problems, problems
    required = {}
    for _, codes, text_id, text in rows:
        for code in codes:
            required[(code, text_id)] = text
    return required


# A text of each language that is neither English nor too wide for any screen.
SAMPLE_TEXT = {"jp": "字%d", "en": "text %d", "sp": "sp %d", "fr": "fr %d", "kn": "字%d", "hn": "字%d"}


class SourceFolder:
    """A sound set of sources in a temporary folder, to be damaged by a test."""

    def __init__(self):
        self.path = tempfile.mkdtemp(prefix="textcheck-")
        required = fixed_texts()
        for code, file_name, _ in textcheck.LANGUAGES:
            lines = ["# test set"]
            for i in range(textcheck.TEXT_COUNT):
                lines.append("%d\t%s" % (i, required.get((code, i), SAMPLE_TEXT[code] % i)))
            self.write(file_name, "\n".join(lines) + "\n")
        for key, file_name, count in textcheck.WORD_LISTS:
            self.write(file_name, "\n".join("%s%d" % (key, i) for i in range(count)) + "\n")

    def file(self, name):
        return os.path.join(self.path, name)

    def write(self, name, text):
        with open(self.file(name), "w", encoding="utf-8", newline="") as f:
            f.write(text)

    def read(self, name):
        with open(self.file(name), encoding="utf-8", newline="") as f:
            return f.read()

    def replace_line(self, name, number, new_line):
        lines = self.read(name).split("\n")
        lines[number - 1] = new_line
        self.write(name, "\n".join(lines))

    def set_text(self, code, text_id, text):
        self.replace_line(code + ".txt", line_of(text_id), "%d\t%s" % (text_id, text))

    def problems(self, line_widths=textcheck.LINE_WIDTHS_FILE):
        return [str(p) for p in textcheck.check(self.path, line_widths)[1]]

    def remove(self):
        shutil.rmtree(self.path)


# en.txt: line 1 is the comment, so id i is on line i + 2.
def line_of(text_id):
    return text_id + 2


class CheckerTest(unittest.TestCase):
    def setUp(self):
        self.folder = SourceFolder()

    def tearDown(self):
        self.folder.remove()

    def assertReported(self, fragment, where):
        problems = self.folder.problems()
        self.assertTrue(any(fragment in p and where in p for p in problems),
                        "expected %r at %r in %r" % (fragment, where, problems))

    def test_sound_sources_pass(self):
        self.assertEqual(self.folder.problems(), [])

    def test_repository_sources_pass(self):
        _, problems = textcheck.check(REPOSITORY_SOURCES)
        self.assertEqual([str(p) for p in problems], [])

    def test_faults_of_the_language_files(self):
        # (what is done to en.txt, the problem expected, where)
        cases = [
            (lambda f: f.replace_line("en.txt", line_of(5), "5 no tab here"), "malformed line", "en.txt:7"),
            (lambda f: f.replace_line("en.txt", line_of(5), "05\tleading zero"), "malformed line", "en.txt:7"),
            (lambda f: f.replace_line("en.txt", line_of(5), "x\ttext"), "malformed line", "en.txt:7"),
            (lambda f: f.replace_line("en.txt", line_of(5), ""), "malformed line", "en.txt:7"),
            (lambda f: f.replace_line("en.txt", line_of(5), "5\ta\tb"), "holds a tab", "en.txt:7"),
            (lambda f: f.replace_line("en.txt", line_of(5), "5\ta\rb"), "control character", "en.txt:7"),
            (lambda f: f.replace_line("en.txt", line_of(5), "4\trepeated"), "id 4 repeated (first on line 6)",
             "en.txt:7"),
            (lambda f: f.replace_line("en.txt", line_of(5), "1710\tbeyond"), "beyond the last id", "en.txt:7"),
            (lambda f: f.replace_line("en.txt", line_of(5), "#5\tcommented out"), "ids missing: 5", "en.txt"),
        ]
        for damage, fragment, where in cases:
            with self.subTest(fragment=fragment):
                folder = SourceFolder()
                try:
                    damage(folder)
                    self.folder, saved = folder, self.folder
                    self.assertReported(fragment, where)
                finally:
                    self.folder = saved
                    folder.remove()

    def test_missing_ids_are_reported_as_ranges(self):
        text = self.folder.read("fr.txt").split("\n")
        kept = [line for line in text if not line.split("\t")[0] in {"10", "11", "12", "1709"}]
        self.folder.write("fr.txt", "\n".join(kept))
        self.assertReported("ids missing: 10-12, 1709", "fr.txt")

    def test_ids_out_of_order(self):
        lines = self.folder.read("sp.txt").split("\n")
        lines[line_of(7) - 1], lines[line_of(8) - 1] = lines[line_of(8) - 1], lines[line_of(7) - 1]
        self.folder.write("sp.txt", "\n".join(lines))
        self.assertReported("id 7 out of order (after id 8)", "sp.txt:10")

    def test_crlf_bom_and_invalid_utf8(self):
        with open(self.folder.file("kn.txt"), "rb") as f:
            data = f.read()
        with open(self.folder.file("kn.txt"), "wb") as f:
            f.write(b"\xef\xbb\xbf" + data.replace("3\t字3\n".encode(), "3\t字3\r\n".encode())
                    .replace("4\t字4\n".encode(), b"4\t\xff\n"))
        problems = self.folder.problems()
        self.assertTrue(any("byte-order mark" in p for p in problems), problems)
        self.assertTrue(any("kn.txt:5: ends in a carriage return" in p for p in problems), problems)
        self.assertTrue(any("kn.txt:6: is not valid UTF-8" in p for p in problems), problems)

    def test_a_backslash_is_kept_as_it_stands(self):
        self.folder.replace_line("en.txt", line_of(3), "3\tC:\\n\\t\"q\"")
        sources, problems = textcheck.check(self.folder.path)
        self.assertEqual(problems, [])
        self.assertEqual(sources.text_sets["en"].text(3), 'C:\\n\\t"q"')

    def test_fixed_rows_must_be_kept(self):
        cases = [
            ("en.txt", 892, "892\tOkay", 'text 892 must be "OK" (it is "Okay")'),
            ("jp.txt", 790, "790\t简体中文", 'text 790 must be "簡体中文"'),
            ("hn.txt", 785, "785\t", 'text 785 must be "日本語" (it is "")'),
            ("en.txt", 901, "901\tnot empty", "text 901 must be empty"),
            ("jp.txt", 1590, "1590\tshown", "text 1590 must be empty"),
        ]
        for file_name, text_id, line, fragment in cases:
            with self.subTest(row=text_id):
                original = self.folder.read(file_name)
                self.folder.replace_line(file_name, line_of(text_id), line)
                self.assertReported(fragment, "%s:%d" % (file_name, line_of(text_id)))
                self.folder.write(file_name, original)

    def test_faults_of_the_word_lists(self):
        cases = [
            ("ng_name.txt", lambda w: w[:-1], "holds 191 words; it must hold exactly 192", "ng_name.txt"),
            ("ng_tweet.txt", lambda w: w + ["extra"], "holds 143 words; it must hold exactly 142", "ng_tweet.txt"),
            ("ng_name.txt", lambda w: w[:4] + [""] + w[5:], "empty entry", "ng_name.txt:5"),
            ("ng_name.txt", lambda w: w[:4] + ["  "] + w[5:], "empty entry", "ng_name.txt:5"),
            ("ng_tweet.txt", lambda w: w[:9] + ["ba*d"] + w[10:], 'entry holds "*"', "ng_tweet.txt:10"),
            ("ng_tweet.txt", lambda w: w[:9] + [w[2]] + w[10:], '"tweet2" repeated (first on line 3)',
             "ng_tweet.txt:10"),
            ("ng_name.txt", lambda w: w[:1] + [" word"] + w[2:], "leading or trailing blanks", "ng_name.txt:2"),
        ]
        for file_name, damage, fragment, where in cases:
            with self.subTest(fragment=fragment):
                original = self.folder.read(file_name)
                words = original.rstrip("\n").split("\n")
                self.folder.write(file_name, "\n".join(damage(words)) + "\n")
                self.assertReported(fragment, where)
                self.folder.write(file_name, original)

    def test_missing_file(self):
        os.remove(self.folder.file("ng_tweet.txt"))
        self.assertReported("cannot be read", "ng_tweet.txt")


class ContentRuleTest(unittest.TestCase):
    """Each rule over the content refuses a small bad text and accepts a good one."""

    def setUp(self):
        self.folder = SourceFolder()

    def tearDown(self):
        self.folder.remove()

    def verdicts(self, cases, fragment, line_widths=textcheck.LINE_WIDTHS_FILE):
        """cases: (texts to set as [(code, id, text)], whether the rule must refuse them)."""
        for texts, refused in cases:
            with self.subTest(texts=texts):
                folder = SourceFolder()
                try:
                    for code, text_id, text in texts:
                        folder.set_text(code, text_id, text)
                    code, text_id, _ = texts[-1]
                    where = "%s.txt:%d" % (code, line_of(text_id))
                    hits = [p for p in folder.problems(line_widths) if fragment in p and where in p]
                    if refused:
                        self.assertTrue(hits, "expected %r at %s" % (fragment, where))
                    else:
                        self.assertEqual(hits, [])
                finally:
                    folder.remove()

    def test_placeholders_are_refused(self):
        self.verdicts([
            ([("en", 5, "TODO: write the name")], True),
            ([("fr", 5, "Texte TBD")], True),
            ([("sp", 5, "FIXME")], True),
            ([("en", 5, "XXX")], True),
            ([("jp", 5, "Lorem ipsum")], True),
            ([("en", 5, "Welcome, [name]!")], True),
            ([("kn", 5, "…")], True),
            ([("en", 5, "...")], True),
            ([("sp", 5, "Reúne todo lo que puedas.")], False),  # "todo" is Spanish
            ([("en", 5, "Connecting...")], False),              # a progress message, not a stand-in
            ([("jp", 5, "【称号】")], False),
        ], "holds ")

    def test_a_text_that_english_fills_is_filled(self):
        self.verdicts([
            ([("sp", 5, "")], True),
            ([("kn", 1709, "")], True),
            ([("kn", 886, "")], False),  # the Chinese host page shows nothing
            ([("hn", 890, "")], False),
            ([("fr", 901, "")], False),  # English leaves it empty too
        ], "is empty; English has")

    def test_a_text_that_only_japanese_shows_is_filled_in_japanese(self):
        self.verdicts([
            ([("en", 1661, ""), ("jp", 1661, "")], True),
            ([("jp", 901, "")], True),
            ([("en", 1661, ""), ("sp", 1661, "")], False),
        ], "this language's screen shows it")

    def test_english_left_in_another_set_is_refused(self):
        self.verdicts([
            ([("sp", 10, "text 10")], True),
            ([("en", 10, "Hammer"), ("fr", 10, "Hammer")], True),
            ([("en", 10, "Hammer"), ("kn", 10, "Hammer")], True),
            ([("en", 722, "Bonus"), ("fr", 722, "Bonus")], False),    # the same word in French
            ([("en", 722, "Bonus"), ("sp", 722, "Bonus")], True),     # but not in Spanish
            ([("en", 10, "1500"), ("sp", 10, "1500")], False),        # no letters
            ([("sp", 894, "NO")], False),                              # English 894 is "NO" too
        ], "is the English text")

    def test_japanese_and_chinese_texts_are_in_their_script(self):
        self.verdicts([
            ([("jp", 10, "Level")], True),
            ([("hn", 10, "Quest Clear!")], True),
            ([("jp", 10, "Twitter設定")], False),
            ([("kn", 10, "HR3")], True),
            ([("kn", 10, "獵人階級從HR")], False),
            ([("jp", 10, "12345")], False),
        ], "is in Latin letters only")

    def test_kana_in_a_chinese_set_is_refused(self):
        self.verdicts([
            ([("kn", 909, "・請關閉Wi-Fi。")], True),
            ([("hn", 10, "ハンター")], True),
            ([("hn", 10, "•请关闭Wi-Fi。")], False),
            ([("jp", 909, "・Wi-Fiをオフにしてください。")], False),
        ], "holds the Japanese")

    def test_malformed_colour_tags_are_refused(self):
        self.verdicts([
            ([("en", 5, "<#r>red<#W>")], True),
            ([("jp", 5, "<#R 赤<#W>")], True),
            ([("sp", 5, "#R>rojo<#W>")], True),
            ([("fr", 5, "<R>rouge<#W>")], True),
            ([("en", 5, "< #B>blue<#W>")], True),
            ([("en", 5, "<#P>purple<#W>")], True),  # a colour the host knows but the texts do not use
            ([("en", 5, "<#R>red<#W> and <#B>blue<#W>")], False),
            ([("en", 5, "Share it with <#B>#SKVT<#W>!")], False),
            ([("fr", 5, "<#R>L'effet durera")], False),  # a run may end with its line
        ], "malformed colour tag")

    def test_a_chinese_set_has_no_colour_tags(self):
        self.verdicts([
            ([("kn", 5, "<#R>警告<#W>")], True),
            ([("hn", 5, "#W>")], True),
            ([("hn", 5, "分享到 #SKVT！")], False),
        ], "the Chinese sets have none")

    def test_display_columns(self):
        cases = [
            ("Quest", "en", 5),
            ("クエスト", "jp", 8),
            ("<#R>赤<#W>い", "jp", 4),   # tags take no room
            ("×1", "jp", 3),             # ambiguous width: wide in a CJK set
            ("×1", "en", 2),
            ("Ｑ", "en", 2),             # full width everywhere
            ("e\u0301", "fr", 1),        # a combining accent takes no room
        ]
        for text, code, columns in cases:
            with self.subTest(text=text):
                self.assertEqual(textcheck.display_columns(text, code in textcheck.CJK_LANGUAGES), columns)

    def test_lines_wider_than_their_screen_are_refused(self):
        table = os.path.join(self.folder.path, "widths.tsv")
        with open(table, "w", encoding="utf-8") as f:
            f.write("# test widths\n"
                    "5\tall\t10\ta ten-column label\n"
                    "\"【\"+6+\"】\"\tall\t10\ta bracketed title\n"
                    "7-9+\" + 3\"\ten,sp\t10\ta name with its level\n")
        self.verdicts([
            ([("en", 5, "0123456789A")], True),
            ([("en", 5, "0123456789")], False),
            ([("en", 5, "<#R>0123456789<#W>")], False),
            ([("jp", 5, "日本語日本語")], True),      # twelve columns
            ([("jp", 5, "日本語日本")], False),
            ([("en", 6, "abcdef")], False),            # 2 + 6 + 2 with the brackets
            ([("en", 6, "abcdefg")], True),
            ([("sp", 8, "abcdefg")], True),            # seven letters and " + 3"
            ([("sp", 8, "abcdef")], False),
            ([("fr", 8, "abcdefg")], False),           # the row names English and Spanish only
        ], "display columns", table)

    def test_faults_of_the_width_table(self):
        table = os.path.join(self.folder.path, "widths.tsv")
        rows = [
            ("5\tall\tten\tscreen", "malformed row"),
            ("5\tall\t10", "malformed row"),
            ("5-4\tall\t10\tscreen", "bad texts"),
            ("1710\tall\t10\tscreen", "bad texts"),
            ("\"x\"\tall\t10\tscreen", "bad texts"),      # no text id at all
            ("1-2+3-4\tall\t10\tscreen", "bad texts"),      # two pieces naming several ids
            ("5\tde\t10\tscreen", "unknown language"),
        ]
        for row, fragment in rows:
            with self.subTest(row=row):
                with open(table, "w", encoding="utf-8") as f:
                    f.write(row + "\n")
                problems = self.folder.problems(table)
                self.assertTrue(any(fragment in p and "widths.tsv:1" in p for p in problems), problems)


class GeneratorTest(unittest.TestCase):
    def test_literals_carry_the_exact_bytes(self):
        self.assertEqual(textgen.c_literal('a"b\\c?'), '"a\\"b\\\\c\\077"')
        self.assertEqual(textgen.c_literal("日"), '"\\346\\227\\245"')
        self.assertEqual(textgen.entry(""), "nullptr")

    def test_generation_fails_and_writes_nothing_on_a_problem(self):
        folder = SourceFolder()
        out = os.path.join(folder.path, "out", "TextTableSource.cpp")
        try:
            folder.replace_line("en.txt", line_of(892), "892\tOkay")
            result = subprocess.run([sys.executable, os.path.join(HERE, "textgen.py"), folder.path, out],
                                    capture_output=True, text=True)
            self.assertEqual(result.returncode, 1)
            self.assertIn("text 892 must be", result.stderr)
            self.assertFalse(os.path.exists(out))
        finally:
            folder.remove()

    def test_generation_writes_every_text(self):
        folder = SourceFolder()
        out = os.path.join(folder.path, "out", "TextTableSource.cpp")
        try:
            self.assertEqual(textgen.main(["textgen.py", folder.path, out]), 0)
            with open(out, encoding="ascii") as f:
                generated = f.read()
            # Compared with assertTrue: a failing assertIn would print the whole file.
            self.assertTrue('"text 1706",  // 1706\n' in generated)
            self.assertTrue('"\\346\\227\\245\\346\\234\\254\\350\\252\\236",  // 785\n' in generated)
            self.assertEqual(generated.count("  // 1709\n"), len(textcheck.LANGUAGES))
            self.assertTrue('    "name191",\n};' in generated)
            self.assertTrue('    "tweet141",\n};' in generated)
        finally:
            folder.remove()


if __name__ == "__main__":
    unittest.main()
