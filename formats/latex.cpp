#include "formats/latex.h"

#include <cstddef>
#include <string>
#include <string_view>

#include "formats/markup.h"
#include "io/kept_text.h"
#include "io/texts.h"
#include "layout/breaks.h"

namespace diofantina {

namespace {

// The T1 encoding, with fonts that have its letters (lmodern), so that the
// PDF's text reads back with its accents; ">=" goes in math mode.
constexpr std::string_view kPreamble =
    "\\documentclass[11pt,a4paper]{article}\n"
    "\\usepackage[T1]{fontenc}\n"
    "\\usepackage[utf8]{inputenc}\n"
    "\\usepackage{lmodern}\n"
    "\\usepackage[brazil]{babel}\n"
    "\\setlength{\\textwidth}{16cm}\n"
    "\\setlength{\\textheight}{24cm}\n"
    "\\setlength{\\oddsidemargin}{0cm}\n"
    "\\setlength{\\evensidemargin}{0cm}\n"
    "\\setlength{\\topmargin}{-1.5cm}\n"
    "\\setlength{\\parindent}{0pt}\n"
    "\\setlength{\\parskip}{0.6\\baselineskip}\n"
    "% The sheet's code at the foot of each page, set before each part.\n"
    "\\newcommand{\\codigo}{}\n"
    "\\makeatletter\n"
    "\\renewcommand{\\@oddhead}{}\n"
    "\\renewcommand{\\@evenhead}{}\n"
    "\\renewcommand{\\@oddfoot}{\\hfil\\footnotesize\\codigo}\n"
    "\\renewcommand{\\@evenfoot}{\\@oddfoot}\n"
    "\\makeatother\n"
    "\\begin{document}\n";

// Room to work an exercise, kept with it on its page.
constexpr std::string_view kRoom = "3.4cm";

// A part written with accents, escaped for LaTeX.
template <typename Write>
std::string escaped(Write write) {
  return markup::latex(accented_text(write));
}

// The start of a part: a new page but for the first, the code at its foot.
void begin_part(TextOutput& out, const Sheet& sheet, bool first) {
  if (!first) {
    out.text("\\clearpage\n");
  }
  out.put("\\renewcommand{\\codigo}{", escaped([&](TextOutput& t) { write_code(t, sheet); }),
          "}\n");
}

void write_sheet(TextOutput& out, const Sheet& sheet, bool first) {
  begin_part(out, sheet, first);
  out.put("{\\Large\\bfseries ", escaped([&](TextOutput& t) { write_title(t, sheet); }), "}");
  if (sheet.versions > 1) {
    out.put("\\hfill{\\Large ", escaped([&](TextOutput& t) { write_version(t, sheet); }), "}");
  }
  out.put("\n\n", texts::kName, " \\hrulefill\n\n", texts::kClass, " \\hrulefill\\qquad ",
          texts::kDate, " \\hrulefill\n\n", escaped([&](TextOutput& t) { write_task(t, sheet); }),
          "\n\n\\begin{enumerate}\n");
  for (std::size_t i = 0; i < sheet.exercises.size(); ++i) {
    out.put("\\item \\parbox[t][", kRoom, "][t]{\\linewidth}{$",
            escaped([&](TextOutput& t) { write_exercise(t, sheet, i); }), "$}\n");
  }
  out.text("\\end{enumerate}\n");
}

// A row of the key, in a monospaced font: its tabs and blanks as blanks
// that keep their width.
std::string key_row(std::string_view row) {
  std::string out = markup::latex(layout::untabbed(row));
  for (char& c : out) {
    c = c == ' ' ? '~' : c;
  }
  return out;
}

void write_key_part(TextOutput& out, const Sheet& sheet) {
  begin_part(out, sheet, false);
  out.put("{\\Large\\bfseries ", escaped([&](TextOutput& t) { write_key_title(t, sheet); }),
          texts::kColon, escaped([&](TextOutput& t) { write_title(t, sheet); }),
          "}\n\n\\begin{enumerate}\n");
  for (std::size_t i = 0; i < sheet.exercises.size(); ++i) {
    // Each exercise's lines in rows that fit, kept together on a page.
    out.text("\\item \\begin{minipage}[t]{\\linewidth}\\small\\ttfamily\n");
    for_each_line(accented_text([&](TextOutput& t) { write_key(t, sheet, i); }),
                  [&](std::string_view line) {
                    for (const std::string& row : layout::wrap(line, kSheetColumns)) {
                      out.put("\\mbox{}", key_row(row), "\\par\n");
                    }
                  });
    out.text("\\end{minipage}\n");
  }
  out.text("\\end{enumerate}\n");
}

}  // namespace

void write_latex(TextOutput& out, const std::vector<Sheet>& versions) {
  // The command that writes it again, as a comment, which may hold anything.
  out.put("% ", accented_text([&](TextOutput& t) {
            write_command(t, versions.front());
            t.text(texts::kListLatex);
          }),
          "\n", kPreamble);
  for (const Sheet& sheet : versions) {
    write_sheet(out, sheet, &sheet == &versions.front());
  }
  for (const Sheet& sheet : versions) {
    write_key_part(out, sheet);
  }
  out.text("\\end{document}\n");
}

}  // namespace diofantina
