"""The documents hold together: every link between them (and to a heading
in them) leads somewhere, the README and the guide link to each other, every
option --help lists is in the guide, and --help and the manual page name the
guide where the package installs it.
    python3 docs_test.py SOURCE_DIR PROGRAM MANUAL_PAGE
"""

import os
import re
import subprocess
import sys
import unittest

SOURCE, PROGRAM, MANUAL = sys.argv[1:4]
GUIDE = "LEIAME.md"
INSTALLED_GUIDE = "/usr/share/doc/diofantina/LEIAME.md"

LINK = re.compile(r"!?\[([^\]]*)\]\(([^()\s]+)\)")
FENCE = re.compile(r"^```.*?^```", re.S | re.M)
CODE = re.compile(r"`[^`\n]*`")


def markdown_files():
    for folder, subfolders, files in os.walk(SOURCE):
        subfolders[:] = [
            name
            for name in subfolders
            if not name.startswith((".", "build")) and name != "node_modules"
        ]
        for name in files:
            if name.endswith(".md"):
                yield os.path.join(folder, name)


def read(path):
    with open(path, encoding="utf-8") as file:
        return file.read()


def prose(text):
    """The text outside code, where a link is a link."""
    return CODE.sub("", FENCE.sub("", text))


def anchors(text):
    """The anchors a host such as GitHub gives the headings of a document."""
    seen = {}
    for line in FENCE.sub("", text).splitlines():
        heading = re.match(r"#{1,6} +(.*?) *$", line)
        if not heading:
            continue
        title = LINK.sub(r"\1", heading.group(1)).replace("`", "").replace("*", "")
        slug = re.sub(r"[^\w\- ]", "", title.lower()).replace(" ", "-")
        count = seen.get(slug, 0)
        seen[slug] = count + 1
        yield slug if count == 0 else f"{slug}-{count}"


def links(path):
    return [target for _, target in LINK.findall(prose(read(path)))]


def help_text():
    return subprocess.run([PROGRAM, "--help"], check=True, capture_output=True, text=True).stdout


class Links(unittest.TestCase):
    def test_every_link_between_documents_leads_somewhere(self):
        files = list(markdown_files())
        self.assertIn(os.path.join(SOURCE, GUIDE), files)
        for path in files:
            for target in links(path):
                if re.match(r"[a-z]+:", target):
                    continue  # another site: not followed here
                file_part, _, anchor = target.partition("#")
                with self.subTest(document=os.path.relpath(path, SOURCE), link=target):
                    linked = (
                        os.path.normpath(os.path.join(os.path.dirname(path), file_part))
                        if file_part
                        else path
                    )
                    self.assertTrue(os.path.exists(linked), "no such file")
                    if anchor:
                        self.assertIn(anchor, list(anchors(read(linked))), "no such heading")

    def test_the_readme_and_the_guide_link_to_each_other(self):
        readme = read(os.path.join(SOURCE, "README.md"))
        first_lines = "\n".join(readme.splitlines()[:12])
        self.assertTrue(f"]({GUIDE})" in first_lines, "not in the README's first lines")
        self.assertIn("README.md", links(os.path.join(SOURCE, GUIDE)), "no link back")

    def test_an_anchor_is_the_one_a_heading_gets(self):
        cases = [
            ("## A session", "a-session"),
            ("## `--passos`: the steps", "--passos-the-steps"),
            ("## Que arquivo usar onde", "que-arquivo-usar-onde"),
            (
                "### No celular, na sala e como anexo: a página",
                "no-celular-na-sala-e-como-anexo-a-página",
            ),
            ("## Numbers\n## Numbers", "numbers-1"),
        ]
        for heading, anchor in cases:
            with self.subTest(heading=heading):
                self.assertIn(anchor, list(anchors(heading)))


class Guide(unittest.TestCase):
    def test_every_option_of_help_is_in_the_guide(self):
        options = set()
        for line in help_text().splitlines():
            listed = re.match(r" {2,}((?:-\w, )?--[\w-]+)", line)
            if listed:
                options.update(re.findall(r"--?[\w-]+", listed.group(1)))
        self.assertIn("--formato", options)  # the list was read
        guide = read(os.path.join(SOURCE, GUIDE))
        for option in sorted(options):
            with self.subTest(option=option):
                named = re.search(rf"(?<![\w-]){re.escape(option)}(?![\w-])", guide)
                self.assertTrue(named, "not in the guide")

    def test_help_and_the_manual_page_name_the_installed_guide(self):
        self.assertIn(INSTALLED_GUIDE, help_text().splitlines()[-1])
        see_also = read(MANUAL).partition('.SH "VEJA TAMBEM"')[2].partition(".SH")[0]
        self.assertIn(INSTALLED_GUIDE, see_also)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
