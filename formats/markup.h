// The program's texts made safe for the markup of the files it writes for
// import and print: HTML, XML, Moodle's cloze answers, LaTeX. Pure: no I/O.
#pragma once

#include <string>
#include <string_view>

namespace diofantina::markup {

// For HTML's text: & < > " ' as entities, and the texts' ">=" and "<=" as
// "&ge;" and "&le;".
std::string html(std::string_view text);

// For XML's text and attributes: & < > " as entities.
std::string xml(std::string_view text);

// `text` in a CDATA section, whole: a "]]>" in it is split across two.
std::string cdata(std::string_view text);

// For an answer inside a blank of Moodle's cloze syntax, which reserves
// } # ~ / " and \: each of them after a backslash.
std::string cloze(std::string_view answer);

// For LaTeX's text: its special characters written so that they print as
// themselves, and ">=" and "<=" as "$\geq$" and "$\leq$".
std::string latex(std::string_view text);

}  // namespace diofantina::markup
