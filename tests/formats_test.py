#!/usr/bin/env python3
"""The worksheet's files for import and print, read back as their users' tools read them.

Moodle's XML: well-formed (xmllint), one category for each position with that position's
question of each version, each question with the elements of Moodle's format and six blanks,
each blank's answer worked out here, and the quiz's equations those of the printed sheet.
LaTeX: compiled by pdflatex, the PDF read back by pdftotext: its accents and symbols, the
header, each key on pages of its own, no family split.

    tests/formats_test.py PROGRAM
Exits 77 (skipped) when neither xmllint nor pdflatex is installed.
"""

import math
import random
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

PROGRAM = sys.argv[1]
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
    return condition


def run(*args):
    done = subprocess.run([PROGRAM, *args], capture_output=True, check=True)
    return done.stdout.decode("utf-8")


# ---- Worked out here, as a student would ---------------------------------------------------


def answer(a, b, c):
    """d, and the solution with the least X >= 0 and the step to the next, or None."""
    d = math.gcd(a, b)
    if c % d != 0:
        return d, None
    p = abs(b) // d
    q = -a // d if b > 0 else a // d
    x0 = next(x for x in range(p) if (c - a * x) % b == 0)
    return d, (x0, (c - a * x0) // b, p, q)


EQUATION = re.compile(r"(-?\d*)X ([+-]) (\d*)Y = (-?\d+)")


def equation_of(text):
    m = EQUATION.search(text)

    def coefficient(s):
        return 1 if s == "" else -1 if s == "-" else int(s)

    b = coefficient(m.group(3))
    return coefficient(m.group(1)), -b if m.group(2) == "-" else b, int(m.group(4))


def printed_sheet(args):
    """Each version's exercises, as the plain text sheet prints them."""
    versions = [[]]
    for line in run(*args).split("\n"):
        if line.startswith("\f"):
            if line.startswith("\fGabarito"):
                break
            versions.append([])
        m = re.fullmatch(r"\d+\) (.*)", line)
        if m:
            versions[-1].append(equation_of(m.group(1)))
    return versions


# ---- Moodle ----------------------------------------------------------------------------------

BLANK = re.compile(r"\{1:([A-Z]+):([^}]*)\}")


def check_question(question, where, heading, equation):
    check(question.get("type") == "cloze", f"{where}: a cloze question")
    for path in ["name/text", "questiontext/text", "generalfeedback/text", "penalty", "hidden"]:
        check(question.find(path) is not None, f"{where}: <{path}>")
    check(question.find("questiontext").get("format") == "html", f"{where}: html text")
    text = question.find("questiontext/text").text
    a, b, c = equation_of(text)
    check((a, b, c) == equation, f"{where}: {a} {b} {c} is the printed sheet's {equation}")
    name = question.find("name/text").text
    check(name.startswith(heading) and equation_of(name) == equation, f"{where}: {name}")
    blanks = BLANK.findall(text)
    if not check(len(blanks) == 6, f"{where}: six blanks, not {len(blanks)}"):
        return
    d, solution = answer(a, b, c)
    check(blanks[0] == ("NUMERICAL", f"={d}:0"), f"{where}: d {blanks[0]}")
    right = "=Sim~Não" if solution else "Sim~=Não"
    check(blanks[1] == ("MULTICHOICE", right), f"{where}: {blanks[1]}")
    for blank, value in zip(blanks[2:], solution or [None] * 4):
        expected = ("NUMERICAL", f"={value}:0") if solution else ("SHORTANSWER", "=N")
        check(blank == expected, f"{where}: {blank} is not {expected} for {a} {b} {c}")
    feedback = question.find("generalfeedback/text").text
    check(("X = " in feedback) == (solution is not None), f"{where}: the key's family")
    check("1. Dividindo com resto" in feedback, f"{where}: the sentences of --explicar")
    check("&ge;" in text and ">=" not in feedback, f"{where}: >= as a symbol")


def check_moodle(seed, count, versions, options):
    args = ["--lista", str(count), "--semente", str(seed), "--versoes", str(versions), *options]
    xml = run(*args, "--formato", "moodle")
    where = " ".join(args)
    if shutil.which("xmllint"):
        lint = subprocess.run(["xmllint", "--noout", "-"], input=xml.encode(), capture_output=True)
        check(lint.returncode == 0, f"{where}: xmllint: {lint.stderr.decode()}")
    quiz = ET.fromstring(xml)
    check(quiz.tag == "quiz", f"{where}: a <quiz>")
    sheet = printed_sheet(args)
    questions = list(quiz)
    check(len(questions) == count * (versions + 1), f"{where}: {len(questions)} questions")
    code = f"lista {count}, semente {seed}" + "".join(f", {o}" for o in options)
    width = len(str(count))
    for i in range(count):
        category = questions[i * (versions + 1)]
        path = category.find("category/text").text
        expected = f"$course$/top/{code}/Exercício {i + 1:0{width}}"
        check(category.get("type") == "category" and path == expected, f"{where}: {path}")
        for v in range(versions):
            question = questions[i * (versions + 1) + 1 + v]
            heading = f"Exercício {i + 1}" + (f", versão {v + 1}: " if versions > 1 else ": ")
            check_question(question, f"{where}, {i + 1}, version {v + 1}", heading, sheet[v][i])


def moodle():
    for seed, count, versions, options in [
        (7, 10, 3, []),
        (2026, 23, 5, ["-n"]),
        (18446744073709551615, 10, 1, ["-p", "-e"]),
        (0, 100, 2, []),
    ]:
        check_moodle(seed, count, versions, options)
    draw = random.Random(42)
    for _ in range(25):
        check_moodle(draw.randrange(2**64), draw.randint(1, 30), draw.randint(1, 8), [])


# ---- LaTeX -----------------------------------------------------------------------------------


def pdf_pages(tex, folder):
    """The PDF's pages as pdftotext reads them, and pdflatex's log."""
    Path(folder, "lista.tex").write_text(tex, encoding="utf-8")
    done = subprocess.run(
        ["pdflatex", "-interaction=nonstopmode", "-halt-on-error", "lista.tex"],
        cwd=folder,
        capture_output=True,
    )
    log = Path(folder, "lista.log").read_text(encoding="latin-1")
    if not check(done.returncode == 0, f"pdflatex: {log[-2000:]}"):
        return [], log
    text = subprocess.run(
        ["pdftotext", "-layout", "lista.pdf", "-"], cwd=folder, capture_output=True, check=True
    ).stdout.decode("utf-8")
    return text.split("\f")[:-1], log


def check_latex(seed, count, versions, options):
    args = ["--lista", str(count), "--semente", str(seed), "--versoes", str(versions), *options]
    where = " ".join(args)
    with tempfile.TemporaryDirectory() as folder:
        pages, log = pdf_pages(run(*args, "--formato", "latex"), folder)
    check("Overfull" not in log, f"{where}: a row wider than the page")
    text = run(*args)
    keys = text[text.index("\fGabarito") :]
    families = re.findall(r"X = (\S.*?)\tY = (.*)", keys)
    # The sheets, then the keys: each key begins a page, and none shares one with a sheet.
    first_key = next(i for i, p in enumerate(pages) if "Gabarito" in p)
    sheet_pages, key_pages = pages[:first_key], pages[first_key:]
    titled = [p for p in key_pages if "Gabarito" in p]
    check(len(titled) == versions, f"{where}: {len(titled)} keys")
    for page in titled:
        check(page.lstrip().startswith("Gabarito"), f"{where}: a key on a page of its own")
    check(not any("Nome:" in p for p in key_pages), f"{where}: no sheet on a key's page")
    first = sheet_pages[0]
    for words in ["Lista de", "exercício", "Nome:", "Turma:", "Data:", "Resolva em inteiros"]:
        check(words in first, f"{where}: {words!r} on the first page")
    check("¿" not in "".join(pages) and "ı́" not in "".join(pages), f"{where}: accents read back")
    if "-n" in options:
        check("(X ≥ 0 e Y ≥ 0)" in first, f"{where}: ≥ read back")
    if versions > 1:
        check("Versão 1" in first, f"{where}: the version's heading")
    key_lines = "\n".join(key_pages)
    for x, y in families:
        whole = re.compile(re.escape(f"X = {x}") + r" +" + re.escape(f"Y = {y}"))
        check(whole.search(key_lines), f"{where}: the family X = {x}, Y = {y} whole on its row")
    for v in range(1, versions + 1):
        code = f"lista {count}, semente {seed}" + (f", versão {v}" if versions > 1 else "")
        check(any(code in page for page in pages), f"{where}: {code} at the foot")


def latex():
    check_latex(7, 10, 3, ["-n"])
    check_latex(2026, 30, 1, ["-p", "-n", "-e"])


def main():
    has_xml = shutil.which("xmllint") is not None
    has_tex = shutil.which("pdflatex") is not None and shutil.which("pdftotext") is not None
    if not has_xml and not has_tex:
        print("neither xmllint nor pdflatex is installed (tools/packages.txt: formats)")
        return 77
    moodle()
    if has_tex:
        latex()
    else:
        print("pdflatex or pdftotext is not installed: the LaTeX file is not compiled")
    for failure in failures[:40]:
        print(failure)
    return 1 if failures else 0


sys.exit(main())
