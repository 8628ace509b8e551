#include "formats/moodle.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "answer/judge.h"
#include "answer/wording.h"
#include "formats/markup.h"
#include "io/kept_text.h"
#include "io/texts.h"

namespace diofantina {

namespace {

// A blank of the cloze syntax, its answers escaped for it: written into a
// paragraph that is then escaped for HTML, which leaves its syntax alone. A
// number's digits and sign are nothing the syntax reserves.
struct NumberBlank {
  std::int64_t right;
  void write(TextOutput& out) const { out.put("{1:NUMERICAL:=", right, ":0}"); }
};

struct NoneBlank {
  static void write(TextOutput& out) {
    out.put("{1:SHORTANSWER:=", markup::cloze(texts::kNoneAnswer), "}");
  }
};

struct ChoiceBlank {
  bool yes;
  void write(TextOutput& out) const {
    const std::string sim = markup::cloze(texts::kYes);
    const std::string nao = markup::cloze(texts::kNo.accented);
    out.put("{1:MULTICHOICE:", yes ? "=" : "", sim, "~", yes ? "" : "=", nao, "}");
  }
};

// One of the four last blanks: its number, or N where there is no solution.
struct ValueBlank {
  const Judgement& judgement;
  std::int64_t value;
  void write(TextOutput& out) const {
    if (judgement.has_family()) {
      out.put(NumberBlank{value});
    } else {
      out.put(NoneBlank{});
    }
  }
};

// A paragraph of `pieces`, with accents, escaped for HTML, on a line of
// its own for whoever reads the file.
template <typename... Pieces>
std::string paragraph(const Pieces&... pieces) {
  return "<p>" + markup::html(accented_text([&](TextOutput& t) { t.put(pieces...); })) + "</p>\n";
}

std::string question_text(const Judgement& j) {
  const Family& f = j.solution.family;
  return paragraph(texts::kSolveThe, Equation{j.a, j.b, j.c}, texts::kPeriod) +
         paragraph(texts::kGcd, j.a, texts::kComma, j.b, texts::kGcdBlank,
                   NumberBlank{j.solution.d}) +
         paragraph(texts::kHasSolutions, ChoiceBlank{j.has_family()}) +
         paragraph(texts::kLeastXBlank, ValueBlank{j, f.x0}, texts::kCommaY, ValueBlank{j, f.y0}) +
         paragraph(texts::kStepP, ValueBlank{j, f.xt}, texts::kStepQ, ValueBlank{j, f.yt}) +
         paragraph(texts::kIfNone);
}

// The key's lines and the sentences of --explicar, each a paragraph that
// keeps its tabs.
std::string feedback(const Sheet& sheet, const Judgement& j) {
  Options options = sheet.options;
  options.explicar = true;
  std::string html;
  for_each_line(accented_text([&](TextOutput& t) { write_judgement(t, j, options, Start::kKey); }),
                [&](std::string_view line) {
                  html += "<p style=\"white-space: pre-wrap\">" + markup::html(line) + "</p>\n";
                });
  return html;
}

// "Exercício 07": the position with as many digits as the last one's, so
// that the categories sort in the sheet's order.
struct Position {
  std::size_t i, count;
  void write(TextOutput& out) const {
    out.text(texts::kQuestion);
    for (std::size_t width = 10; width <= count; width *= 10) {
      if (i + 1 < width) {
        out.text("0");
      }
    }
    out.number(i + 1);
  }
};

void write_category(TextOutput& out, const std::vector<Sheet>& versions, std::size_t i) {
  const Sheet& first = versions.front();
  const std::string list =
      accented_text([&](TextOutput& t) { write_code(t, first, /*with_version=*/false); });
  const std::string command = accented_text([&](TextOutput& t) {
    write_command(t, first);
    t.text(texts::kListMoodle);
  });
  const std::string position = accented_text([&](TextOutput& t) {
    t.put(Position{i, first.exercises.size()});
  });
  out.put("  <question type=\"category\">\n    <category>\n      <text>$course$/top/",
          markup::xml(list), "/", markup::xml(position),
          "</text>\n    </category>\n    <info format=\"html\">\n      <text>",
          markup::cdata(paragraph(command)), "</text>\n    </info>\n  </question>\n");
}

void write_question(TextOutput& out, const Sheet& sheet, std::size_t i) {
  const Judgement j = key_judgement(sheet, i);
  const std::string name = accented_text([&](TextOutput& t) {
    t.text(texts::kQuestion);
    t.number(i + 1);
    if (sheet.versions > 1) {
      t.put(texts::kCommaVersion, sheet.version);
    }
    t.put(texts::kColon, Equation{j.a, j.b, j.c});
  });
  out.put("  <question type=\"cloze\">\n    <name>\n      <text>", markup::xml(name),
          "</text>\n    </name>\n    <questiontext format=\"html\">\n      <text>",
          markup::cdata(question_text(j)),
          "</text>\n    </questiontext>\n    <generalfeedback format=\"html\">\n      <text>",
          markup::cdata(feedback(sheet, j)),
          "</text>\n    </generalfeedback>\n    <penalty>0.3333333</penalty>\n"
          "    <hidden>0</hidden>\n  </question>\n");
}

}  // namespace

void write_moodle(TextOutput& out, const std::vector<Sheet>& versions) {
  out.text("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n");
  for (std::size_t i = 0; i < versions.front().exercises.size(); ++i) {
    write_category(out, versions, i);
    for (const Sheet& sheet : versions) {
      write_question(out, sheet, i);
    }
  }
  out.text("</quiz>\n");
}

}  // namespace diofantina
