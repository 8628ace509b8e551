// A text as the page writes it, with the accents of Portuguese, and as the
// console writes it, in plain ASCII: "Solução:" and "Solucao:". A text is
// written once, with its accents; its plain twin is made from it when the
// program is compiled, so the console writes a constant of known size.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace diofantina {

struct Said {
  std::string_view plain;
  std::string_view accented;
};

namespace said_detail {

// The letters with accents that Portuguese uses, each in UTF-8 with the
// letter it is without them.
struct Letter {
  std::string_view utf8;
  char bare;
};
inline constexpr Letter kAccented[] = {
    {"á", 'a'}, {"à", 'a'}, {"â", 'a'}, {"ã", 'a'}, {"é", 'e'}, {"ê", 'e'}, {"í", 'i'}, {"ó", 'o'},
    {"ô", 'o'}, {"õ", 'o'}, {"ú", 'u'}, {"ç", 'c'}, {"Á", 'A'}, {"À", 'A'}, {"Â", 'A'}, {"Ã", 'A'},
    {"É", 'E'}, {"Ê", 'E'}, {"Í", 'I'}, {"Ó", 'O'}, {"Ô", 'O'}, {"Õ", 'O'}, {"Ú", 'U'}, {"Ç", 'C'},
};

// A string literal as a template argument.
template <std::size_t N>
struct Literal {
  consteval Literal(const char (&s)[N]) {  // NOLINT(google-explicit-constructor)
    for (std::size_t i = 0; i < N; ++i) {
      bytes[i] = s[i];
    }
  }
  [[nodiscard]] constexpr std::string_view view() const { return {bytes.data(), N - 1}; }
  std::array<char, N> bytes{};
};

// Called where a text has a byte past ASCII that begins none of the letters
// above: not a constant expression, so the text does not compile.
inline void not_a_letter_of_portuguese() {}

template <std::size_t N>
struct Plain {
  std::array<char, N> bytes{};
  std::size_t size = 0;
};

// `accented` with each letter of kAccented replaced by its bare one.
template <std::size_t N>
consteval Plain<N> without_accents(std::string_view accented) {
  Plain<N> plain;
  for (std::size_t i = 0; i < accented.size();) {
    if (static_cast<unsigned char>(accented[i]) < 0x80) {
      plain.bytes[plain.size++] = accented[i++];
      continue;
    }
    bool found = false;
    for (const Letter& letter : kAccented) {
      if (accented.substr(i, letter.utf8.size()) == letter.utf8) {
        plain.bytes[plain.size++] = letter.bare;
        i += letter.utf8.size();
        found = true;
        break;
      }
    }
    if (!found) {
      not_a_letter_of_portuguese();
    }
  }
  return plain;
}

template <Literal S>
struct Folded {
  // Constant: made when compiled, never at start-up.
  static constexpr Plain<S.bytes.size()> kPlain =  // NOLINT(bugprone-dynamic-static-initializers)
      without_accents<S.bytes.size()>(S.view());
};

}  // namespace said_detail

// "Solução:\n"_said: the text and its plain twin.
template <said_detail::Literal S>
consteval Said operator""_said() {
  using Folded = said_detail::Folded<S>;
  return {{Folded::kPlain.bytes.data(), Folded::kPlain.size}, S.view()};
}

}  // namespace diofantina
