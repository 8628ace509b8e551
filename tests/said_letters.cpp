// Compiled by the tests, never linked: a text with a letter the
// transliteration knows compiles, and one with another byte past ASCII does
// not (the test passes -DOTHER_LETTER for that one).
#include "io/said.h"

namespace diofantina {

inline constexpr Said kKnown = "Não há solução: ÁÀÂÃÉÊÍÓÔÕÚÇ"_said;
static_assert(kKnown.plain == "Nao ha solucao: AAAAEEIOOOUC");

#ifdef OTHER_LETTER
inline constexpr Said kOther = "Número ñ"_said;  // ñ is no letter of Portuguese
#endif

}  // namespace diofantina
