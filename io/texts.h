// Every text the dialogue writes, and what it says of a wrong command line,
// in one place for whoever translates or reviews it (the console's own, its
// usage and its errors of output, are in console/texts.h). The numbers go between these pieces, so
// a line may take several of them, all in one TextOutput::put(); each is written as it stands, its
// size known when compiled, and none is put together while the program runs. A text with a word
// that takes an accent is a Said, written here once with its accents, as the page writes it; the
// console's plain ASCII twin is made from it when compiled (io/said.h).
#pragma once

#include <string_view>

#include "io/said.h"

namespace diofantina::texts {

// ---- The dialogue ----------------------------------------------------------

// The heading and the first prompt always go out together.
inline constexpr std::string_view kHeadingAndPromptA = "\n\ta.X + b.Y = c\t\nDIGITE O VALOR DE a\t";
// The first prompt alone, when a typed value is asked for again.
inline constexpr std::string_view kPromptA =
    kHeadingAndPromptA.substr(kHeadingAndPromptA.find("\nDIGITE"));
inline constexpr std::string_view kPromptB = "\nDIGITE O VALOR DE b\t";
inline constexpr std::string_view kPromptC = "\nDIGITE O VALOR DE c\t";

// A verdict's line; after the prompt of c the dialogue begins it with
// kNewLine, and a family with kSolution.
inline constexpr Said kNotPositive = "Entre com números positivos"_said;
inline constexpr Said kNoSolution = "Não possui solução DIOFANTINA "_said;  // --geral too

// A family, here and in --geral: kSolution, then kX and X's part, Y's part
// after a tab. The plain one is X = x0 + bt, Y = y0 - at.
inline constexpr Said kSolution = "Solução:\n"_said;
inline constexpr std::string_view kX = "X = ";
inline constexpr std::string_view kPlus = " + ";
inline constexpr std::string_view kMinus = " - ";
inline constexpr std::string_view kT = "t";
inline constexpr std::string_view kTThenY = "t\tY = ";  // X's part ends in t, Y's part begins

inline constexpr std::string_view kContinue = "\nTecle ESC para sair ou outra tecla para continuar";

// ---- A value that cannot be read ------------------------------------------

// Typed: said, and the same prompt again.
inline constexpr Said kTypedNotANumber =
    "\nValor inválido: digite um número inteiro, como 12, -7 ou 0x1A; 010 é octal (8)"_said;
inline constexpr std::string_view kTypedOutOfRange =
    "\nValor fora do intervalo: digite um inteiro de -2147483648 a 2147483647";

// From a file, one line on standard error that ends the run: kErrorStart,
// kEquation, its number, kValueOf, the coefficient, kColon, then the bytes
// between kQuote and kQuote and kIsNotANumber or kIsOutOfRange, or else
// kEndedInTheEquation or kCannotBeRead; kNewLine. In the bytes, kByteEscape
// and two hexadecimal digits stand for a byte that is not printable ASCII
// (in the command line's errors too, for a byte that begins no whole UTF-8
// character).
inline constexpr std::string_view kEquation = "equacao ";
inline constexpr std::string_view kValueOf = ", valor de ";
inline constexpr std::string_view kQuote = "'";
inline constexpr std::string_view kIsNotANumber = " nao e um numero inteiro";
inline constexpr std::string_view kIsOutOfRange =
    " esta fora do intervalo de -2147483648 a 2147483647";
inline constexpr std::string_view kEndedInTheEquation = "a entrada terminou no meio da equacao";
inline constexpr std::string_view kCannotBeRead = "a entrada nao pode ser lida";
inline constexpr std::string_view kByteEscape = "\\x";
inline constexpr std::string_view kEscapedBackslash = "\\\\";
inline constexpr std::string_view kCutShort = "...";  // after the first 32 bytes

// ---- --geral ---------------------------------------------------------------

inline constexpr Said kEveryPair = "Todo par de inteiros X, Y é solução"_said;
inline constexpr Said kNoPair = "Nenhum par de inteiros X, Y é solução"_said;
// Y's part, after X's.
inline constexpr std::string_view kThenY = "\tY = ";

// ---- --naturais ------------------------------------------------------------

// kNaturals, a count, kPositives, a count; then, for 1 to 10 natural
// solutions, kPairs and each "(x, y)" after kComma. A count is kNone,
// kOneSolution and t, n kSolutionsFrom low kTo high, or kInfinite alone or
// followed by kTAtLeast low or kTAtMost high.
inline constexpr std::string_view kNaturals = "\nEm naturais (X >= 0, Y >= 0): ";
inline constexpr std::string_view kPositives = "\nEm positivos (X > 0, Y > 0): ";
inline constexpr Said kNone = "nenhuma solução"_said;
inline constexpr Said kOneSolution = "1 solução, t = "_said;
inline constexpr Said kSolutionsFrom = " soluções, t de "_said;
inline constexpr std::string_view kTo = " a ";
inline constexpr Said kInfinite = "infinitas soluções"_said;
inline constexpr std::string_view kTAtLeast = ", t >= ";
inline constexpr std::string_view kTAtMost = ", t <= ";
inline constexpr std::string_view kPairs = "\n(X, Y) = ";

// Which c have a natural solution, for a > 0 and b > 0 and F the largest
// with none: kEveryC F+1 kHasNatural kLargestC F kEquals a*b kMinus a kMinus
// b; with d > 1, kEveryC F+d kMultipleOf d kHasNatural kLargestMultipleOf d
// kWithNone F kEquals a*b/d - a - b; for F < 0, kEveryC 0 (kMultipleOf d)
// kHasNatural alone.
inline constexpr std::string_view kEveryC = "\nTodo c >= ";
inline constexpr Said kMultipleOf = " múltiplo de "_said;
inline constexpr Said kHasNatural = " tem solução natural"_said;
inline constexpr Said kLargestC = "; o maior c sem nenhuma é "_said;
inline constexpr Said kLargestMultipleOf = "; o maior múltiplo de "_said;
inline constexpr Said kWithNone = " sem nenhuma é "_said;
inline constexpr std::string_view kDividedBySign = "/";

// ---- --passos --------------------------------------------------------------

// The arithmetic of the steps; a negative factor or term in parentheses.
inline constexpr std::string_view kNewLine = "\n";
inline constexpr std::string_view kTab = "\t";
inline constexpr std::string_view kTimes = "*";
inline constexpr std::string_view kDividedBy = " / ";
inline constexpr std::string_view kEquals = " = ";
inline constexpr std::string_view kOpen = "(";
inline constexpr std::string_view kClose = ")";

// The table: kTableFor a kTableForU b kTableColumns, then one line per row
// (row, r, q, u, v, tab-separated), the answer's marked. Its coefficients
// are u and v, apart from the family's t and from x and y.
inline constexpr std::string_view kTableFor = "\nEuclides estendido, em cada linha r = ";
inline constexpr std::string_view kTableForU = "*u + ";
inline constexpr std::string_view kTableColumns = "*v:\nlinha\tr\tq\tu\tv";
inline constexpr std::string_view kAnswerMark = "\t<- mdc";

// A sign carried over from a to x, or from b to y.
inline constexpr Said kXIsMinusU = "\na < 0, então x = -u = "_said;
inline constexpr Said kYIsMinusV = "\nb < 0, então y = -v = "_said;

// From the Bezout pair to the particular solution, and the steps of t.
inline constexpr std::string_view kK = "\nk = ";
inline constexpr std::string_view kX0 = "\nX0 = ";
inline constexpr std::string_view kY0 = "\nY0 = ";
inline constexpr std::string_view kBOverD = "\nb/d = ";
inline constexpr std::string_view kAOverD = "\na/d = ";
// From X0 = k*x to the least X >= 0: kX0 x, kMinus or kPlus, q*m, kEquals,
// the new X0, kLeastX; then kY0 y, the same for Y, kEquals, the new Y0. An
// X0 that is already the least gets kX0 x kAlreadyLeastX. With b < 0 first
// kBackwards m kOfY n: t runs the other way, so that X grows with it.
inline constexpr std::string_view kLeastX = ", o menor X >= 0";
inline constexpr Said kAlreadyLeastX = ", já o menor X >= 0"_said;
inline constexpr Said kBackwards =
    "\nb < 0, então t conta ao contrário, para X crescer com t: passo de X "_said;
inline constexpr std::string_view kOfY = ", de Y ";
inline constexpr Said kFreeX = "\na = 0, então X é livre: X = t"_said;
inline constexpr Said kFreeY = "\nb = 0, então Y é livre: Y = t"_said;

// "Restos de mdc(a, b): r0, r1, ...", then d; with a or b negative
// "Restos de mdc(-7, -3) = mdc(7, 3): 7, 3, 1, 0", the remainders of |a|
// and |b|.
inline constexpr std::string_view kRemaindersOf = "\nRestos de mdc(";
inline constexpr std::string_view kComma = ", ";
inline constexpr std::string_view kRemaindersColon = "):";
inline constexpr std::string_view kSpace = " ";
inline constexpr std::string_view kD = "\nd = ";
inline constexpr Said kLastNonZero = ", o último resto não nulo"_said;

// "Resto de c por d: r, entao d = d divide c = c", or "nao divide".
inline constexpr std::string_view kRemainderOf = "\nResto de ";
inline constexpr std::string_view kBy = " por ";
inline constexpr std::string_view kColon = ": ";
inline constexpr Said kThenD = ", então d = "_said;
inline constexpr std::string_view kDividesC = " divide c = ";
inline constexpr Said kDoesNotDivideC = " não divide c = "_said;

// Which of a and b is not positive.
inline constexpr std::string_view kAIs = "\na = ";
inline constexpr std::string_view kBIs = "\nb = ";
inline constexpr std::string_view kAndBIs = " e b = ";
inline constexpr Said kAreNotPositive = " não são positivos"_said;
inline constexpr Said kIsNotPositive = " não é positivo"_said;

// Why a = b = 0 has every pair or none.
inline constexpr Said kZeroIsC = "\na = b = 0, então a*X + b*Y = 0 = c para todo X e Y"_said;
inline constexpr Said kZeroIsNotC = "\na = b = 0, então a*X + b*Y = 0 para todo X e Y, e c = "_said;
inline constexpr Said kIsNotZero = " não é 0"_said;

// ---- --explicar -------------------------------------------------------------

// Numbered sentences, each a line: kNewLine, its number, kNumberDot. The
// numbers and the equation's own pieces go between these texts.
inline constexpr std::string_view kNumberDot = ". ";
inline constexpr Said kWhyPositive =
    "Sem --geral o programa pede a e b positivos, o problema como se costuma propor: com eles as "
    "divisões de Euclides só têm restos positivos, e a família sai deles; --geral resolve para "
    "quaisquer sinais"_said;
inline constexpr Said kBZeroStops = "; com b = 0 não há divisão por b, e o programa para aí"_said;
inline constexpr std::string_view kDividing = "Dividindo com resto: ";
inline constexpr Said kLastRemainderIs = "; o último resto não nulo é d = "_said;
inline constexpr std::string_view kZeroDividesAll = ": todo inteiro divide 0";
inline constexpr Said kOfMagnitudes = " (o mdc de a e b é o de |a| e |b|)"_said;
inline constexpr std::string_view kDIs = "d = ";
inline constexpr Said kSoSolutions =
    ": d é uma combinação de a e b, então c também é, e há soluções inteiras"_said;
inline constexpr std::string_view kNeverC =
    ": como d divide a e b, divide a*X + b*Y para todo X e Y, que assim nunca vale ";
inline constexpr Said kNoIntegerSolution = ", e não há solução inteira"_said;
inline constexpr Said kGoingBack = "Voltando pelas divisões: "_said;
inline constexpr std::string_view kThatIs = ", ou seja ";
inline constexpr std::string_view kWithSigns = "; com os sinais de a e b, ";
inline constexpr std::string_view kTimesK = "Multiplicando por k = c/d = ";
inline constexpr Said kSoX0 = ", então X0 = "_said;
inline constexpr std::string_view kY0Is = ", Y0 = ";
inline constexpr Said kIsASolution = " é uma solução"_said;
inline constexpr Said kIfAnother = "Se X, Y é outra solução, "_said;
inline constexpr std::string_view kTimesOpen = "*(";
inline constexpr std::string_view kTimesXMinus = "*(X";
inline constexpr std::string_view kTimesYMinus = "*(Y";
inline constexpr std::string_view kIsZeroDividing = " = 0; dividindo por d = ";
inline constexpr std::string_view kAsNoCommonFactor = "; como ";
inline constexpr Said kHaveNoCommonFactor = " não têm fator comum, "_said;
inline constexpr std::string_view kDividesXMinus = " divide X";
inline constexpr Said kEverySolutionIs = ": toda solução é "_said;
inline constexpr Said kForEveryT =
    ", com t inteiro, e o passo de uma à seguinte é (b/d, -a/d) = "_said;
inline constexpr Said kAZeroFree = "Com a = 0, X não aparece na equação: qualquer X serve, e "_said;
inline constexpr Said kBZeroFree = "Com b = 0, Y não aparece na equação: qualquer Y serve, e "_said;
inline constexpr Said kGives = " dá "_said;
inline constexpr Said kThenFamily = "; então "_said;
inline constexpr Said kFromLeastX = "Para começar do menor X >= 0"_said;
inline constexpr std::string_view kX0Is = ": X0 = ";
inline constexpr std::string_view kBecomes = ", que passa a ";
inline constexpr std::string_view kSimplest = ", a forma mais simples";
inline constexpr Said kBackwardsT =
    " (como b < 0, t conta ao contrário, para X crescer com t)"_said;
inline constexpr std::string_view kCheckingWith = "Conferindo com t = 1: X = ";
inline constexpr std::string_view kCommaY = ", Y = ";  // X's part, then Y's, in a sentence
inline constexpr std::string_view kCommaAnd = ", e ";
inline constexpr std::string_view kEveryDthPlain = "O programa escreve ";
inline constexpr std::string_view kWithStepsB = ", com os passos b = ";
inline constexpr std::string_view kAndStepA = " e a = ";
inline constexpr Said kNotBOverD = ", e não b/d = "_said;
inline constexpr std::string_view kAndAOverD = " e a/d = ";
inline constexpr Said kOnlyOneIn = ": essa família passa só por uma de cada "_said;
inline constexpr Said kSolutionsWord = " soluções"_said;
inline constexpr std::string_view kAndNumber = " e ";  // "como 3 e 5 nao tem fator comum"
inline constexpr std::string_view kAsks = " >= 0 pede ";
inline constexpr std::string_view kTAtLeastFraction = "t >= ";
inline constexpr std::string_view kTAtMostFraction = "t <= ";
inline constexpr Said kThatIsT = ", isto é t "_said;
inline constexpr std::string_view kAtLeastSign = ">= ";
inline constexpr std::string_view kAtMostSign = "<= ";
inline constexpr std::string_view kAlways = " >= 0 vale sempre";
inline constexpr std::string_view kNever = " >= 0 nunca vale";
inline constexpr std::string_view kSemicolon = "; ";
inline constexpr Said kNaturalsFrom = ": as soluções naturais são as de t de "_said;
inline constexpr Said kNaturalOne = ": a única solução natural é a de t = "_said;
inline constexpr Said kNoNatural = ": nenhum t serve, e não há solução natural"_said;
inline constexpr Said kInfinitelyNatural = ": há infinitas soluções naturais, as de t "_said;
inline constexpr Said kEveryPairWhy =
    "Com a = b = 0, a*X + b*Y vale 0 para todo X e Y: todo par é solução, porque c = 0"_said;
inline constexpr Said kNoPairWhy =
    "Com a = b = 0, a*X + b*Y vale 0 para todo X e Y: nenhum par é solução, porque c = "_said;

// ---- --treino ----------------------------------------------------------------

// Without a seed given: kSeed, the seed, kRepeatRound, the seed, kNewLine.
inline constexpr std::string_view kSeed = "Semente ";
inline constexpr std::string_view kRepeatRound = ": diofantina --treino --semente ";
inline constexpr std::string_view kRepeatsIt = " repete esta rodada";
// Each exercise: kExercise, its number, kOf, how many, kColon, the equation,
// kNewLine; then the questions, each answered on a line.
inline constexpr Said kExercise = "\nExercício "_said;
inline constexpr std::string_view kOf = " de ";
inline constexpr Said kAskSolution = "Uma solução X Y (ou N, se não há):\t"_said;
inline constexpr Said kAskStep = "O passo de X e de Y até a solução seguinte:\t"_said;
inline constexpr std::string_view kRight = "Certo: ";
inline constexpr Said kNotYet = "Ainda não: "_said;
inline constexpr std::string_view kTheAnswer = "A resposta: ";
inline constexpr Said kNotC = ", não "_said;  // "4*1 + 6*2 = 16, nao 7"
inline constexpr Said kGivesD = ", que é d = mdc("_said;
inline constexpr std::string_view kMdcOpen = "mdc(";
inline constexpr std::string_view kMultiplyBy = "): multiplique esse par por k = ";
inline constexpr Said kSoThereAre = ", então há soluções"_said;
inline constexpr Said kSoNone = ", então não há solução"_said;
inline constexpr std::string_view kAnswerN = ": responda N";
inline constexpr Said kThereIsNone = ", não há solução"_said;
inline constexpr std::string_view kNBecause = "N, porque ";
inline constexpr Said kSoXY = ", então X = "_said;
inline constexpr Said kOffTheLine = ", não 0: esse passo sai da reta"_said;
inline constexpr Said kIsTimes = " é "_said;  // "(6, -4) e 2 vezes (3, -2)"
inline constexpr std::string_view kTimesOf = " vezes ";
// The solutions a step m times the least one skips: kSkips and the one for
// m = 2; kSkipsThe and each, the last after kAndNumber, for m = 3 or 4;
// else kSkipsMany, m - 1, kSolutionsEachTime.
inline constexpr Said kSkips = ", e pula a solução "_said;
inline constexpr Said kSkipsThe = ", e pula as soluções "_said;
inline constexpr std::string_view kSkipsMany = ", e pula ";
inline constexpr Said kSolutionsEachTime = " soluções de cada vez"_said;
// The first wrong answer of the wrong kind gives the student's own numbers
// and a question, not the answer: a pair when there is none, kNotC, c,
// kCheckWhether, mdc(a, b), kDividesWord, c; N when there are solutions,
// kNSays, the same.
inline constexpr std::string_view kCheckWhether = "; veja se ";
inline constexpr Said kNSays = "N diz que não há solução; veja se "_said;
inline constexpr std::string_view kDividesWord = " divide ";
// (Y, X) a solution: the pair's value, kNotC, c, kSwapped, c, kXFirst.
inline constexpr Said kSwapped = "; com X e Y trocados o par dá "_said;
inline constexpr std::string_view kXFirst = ": X vem primeiro";
// A solution of a*X + b*Y = -c: its value, kNotC, c, kSolvesMinusC, -c,
// kCheckSignOfC.
inline constexpr std::string_view kSolvesMinusC = ": esse par resolve a*X + b*Y = ";
inline constexpr std::string_view kCheckSignOfC = "; confira o sinal de c";
// The least step with one sign wrong: its value, then kSignOfY, and
// kSameSigns or kOppositeSigns as a and b have.
inline constexpr Said kSignOfY =
    ", não 0: o sinal do passo de Y está trocado; a*dx + b*dy tem de dar 0, e com a e b de "_said;
inline constexpr Said kSameSigns = "mesmo sinal dx e dy têm sinais opostos"_said;
inline constexpr Said kOppositeSigns = "sinais opostos dx e dy têm o mesmo sinal"_said;
// A family typed as the answer, in p: right, kRight kAreTheSolutions, the
// program's family, kWithT and t in p (p written p' when it is t itself);
// its member at p = 0 wrong, kWith p kIsZero and the pair's value; its step
// wrong, kFromP p kTo p kPlusOne, the step, and what is wrong with it.
inline constexpr Said kAreTheSolutions = "são as soluções "_said;
inline constexpr std::string_view kWithT = ", com t = ";
inline constexpr std::string_view kPrime = "'";
inline constexpr std::string_view kWith = "com ";
inline constexpr std::string_view kIsZero = " = 0, ";
inline constexpr std::string_view kFromP = "de ";
inline constexpr Said kPlusOne = " + 1 o passo é "_said;
// "..., 2 vezes (11, -62): essa familia da so uma solucao em 2, e falta (12, -66)"
inline constexpr Said kOnlyOneSolutionIn = ": essa família dá só uma solução em "_said;
inline constexpr std::string_view kAndMisses = ", e falta ";
inline constexpr Said kConstantFamily = "essa família não muda com "_said;
inline constexpr Said kIsOnly = ": é só a solução "_said;
inline constexpr Said kZeroStep = "o passo (0, 0) não leva a outra solução"_said;
inline constexpr Said kStepIs = "o passo é "_said;
inline constexpr Said kSolutionsAre = "as soluções são "_said;
inline constexpr Said kTypedNotAnAnswer =
    "Resposta inválida: digite dois inteiros, como 4 -1, ou N\n"_said;
inline constexpr Said kTypedNotAPair = "Resposta inválida: digite dois inteiros, como 4 -1\n"_said;
inline constexpr Said kTypedAnswerOutOfRange =
    "Resposta inválida: número fora do intervalo de -9223372036854775808 a 9223372036854775807\n"_said;
// "Resposta invalida: 32,8 parece um decimal; escreva 32 8 ou (32, 8)": kTypedDecimal,
// the number, kLooksDecimal, its two parts apart, kOr, the pair.
inline constexpr Said kTypedDecimal = "Resposta inválida: "_said;
inline constexpr std::string_view kDecimalComma = ",";
inline constexpr std::string_view kLooksDecimal = " parece um decimal; escreva ";
inline constexpr std::string_view kOr = " ou ";
inline constexpr std::string_view kScore = "\nAcertos: ";
// From a file, an answer that cannot be read: kErrorStart, kExerciseLower,
// its number, kAnswerColon, then kQuote, the line, kQuote, kIsNotAnAnswer,
// kIsNotAPair or kHasANumberOutOfRange, or kCannotBeRead; kNewLine.
inline constexpr std::string_view kExerciseLower = "exercicio ";
inline constexpr std::string_view kAnswerColon = ", resposta: ";
inline constexpr std::string_view kIsNotAnAnswer = " nao e um par de inteiros nem N";
inline constexpr std::string_view kIsNotAPair = " nao e um par de inteiros";
inline constexpr std::string_view kHasANumberOutOfRange = " tem um numero fora do intervalo";
inline constexpr std::string_view kLooksLikeADecimal = " parece um decimal";

// ---- --lista -------------------------------------------------------------------

// The sheet: kListOf N kExercisesWord (kExerciseWord for one), then on the
// console kCommaSeed and the seed; the task (kTask or kTaskNaturals, one
// line, which each writer lays out in its own width); the exercises, each
// kItem and its equation. Then a form feed, kKeyTitle and an empty line,
// the key, and last an empty line and the command that prints the sheet
// again: kListCommand N kListSeed seed, kListSteps, kListNaturals and
// kListExplain for the options given, kPrintsTheSameList.
inline constexpr std::string_view kListOf = "Lista de ";
inline constexpr Said kExercisesWord = " exercícios"_said;
inline constexpr Said kExerciseWord = " exercício"_said;
inline constexpr std::string_view kCommaSeed = ", semente ";
inline constexpr Said kTask =
    "Resolva em inteiros cada equação: dê uma solução e o passo até a seguinte, ou mostre que "
    "não há solução."_said;
inline constexpr Said kTaskNaturals =
    "Resolva em inteiros cada equação: dê uma solução e o passo até a seguinte, ou mostre que "
    "não há solução; e diga quantas soluções são naturais (X >= 0 e Y >= 0)."_said;
inline constexpr std::string_view kItem = ") ";
inline constexpr std::string_view kFormFeed = "\f";
inline constexpr std::string_view kKeyTitle = "Gabarito";
// Of several versions (--versoes K): each sheet headed kVersion and its
// number, each key titled kKeyTitle kCommaVersion and its number, and the
// command with kListVersions K after the seed.
inline constexpr Said kVersion = "Versão "_said;
inline constexpr Said kCommaVersion = ", versão "_said;
inline constexpr std::string_view kListVersions = " --versoes ";
// The command of a file for import or print ends with its format.
inline constexpr std::string_view kListMoodle = " --formato moodle";
inline constexpr std::string_view kListLatex = " --formato latex";
inline constexpr std::string_view kListCommand = "diofantina --lista ";
inline constexpr std::string_view kListSeed = " --semente ";
inline constexpr std::string_view kListSteps = " --passos";
inline constexpr std::string_view kListNaturals = " --naturais";
inline constexpr std::string_view kListExplain = " --explicar";
inline constexpr std::string_view kPrintsTheSameList = " imprime a mesma lista\n";
// The sheet's code, which the page prints at the foot of each page:
// kCodeList N kCommaSeed seed, of one of several versions kCommaVersion
// and its number, then kCodeSteps, kCodeNaturals and
// kCodeExplain for the options given.
inline constexpr std::string_view kCodeList = "lista ";
inline constexpr std::string_view kCodeSteps = ", -p";
inline constexpr std::string_view kCodeNaturals = ", -n";
inline constexpr std::string_view kCodeExplain = ", -e";
inline constexpr std::string_view kKeyIndent = "   ";

// ---- The sheet for Moodle and for LaTeX -------------------------------------

// Files for import and print, written with accents (--formato moodle,
// --formato latex). The header of a printed sheet: kName, kClass, kDate,
// each before a line to write on.
inline constexpr std::string_view kName = "Nome:";
inline constexpr std::string_view kClass = "Turma:";
inline constexpr std::string_view kDate = "Data:";
// A Moodle question, each of its lines a paragraph with its blanks:
// kSolveThe and the equation, kPeriod; kGcd a, kComma, b, kGcdBlank and d's;
// kHasSolutions and Sim or Não; kLeastXBlank, X's blank, kCommaY, Y's; kStepP,
// p's blank, kStepQ, q's; kIfNone. Without a solution each of the four last
// blanks takes kNoneAnswer. Its name is kQuestion, the position, of several
// versions kCommaVersion and its number, kColon and the equation; its
// category the code's (kCodeList...) and kQuestion, the position.
inline constexpr Said kQuestion = "Exercício "_said;
inline constexpr Said kSolveThe = "Resolva em inteiros a equação "_said;
inline constexpr std::string_view kPeriod = ".";
inline constexpr std::string_view kGcd = "d = mdc(";
inline constexpr std::string_view kGcdBlank = ") = ";
inline constexpr Said kHasSolutions = "Tem soluções inteiras? "_said;
inline constexpr std::string_view kYes = "Sim";
inline constexpr Said kNo = "Não"_said;
inline constexpr Said kLeastXBlank = "A solução com o menor X >= 0: X = "_said;
inline constexpr Said kStepP =
    "O passo até a seguinte, com X crescendo: a seguinte é (X + p, Y + q), com p = "_said;
inline constexpr std::string_view kStepQ = " e q = ";
inline constexpr Said kIfNone =
    "Se não houver solução inteira, responda N em cada uma das quatro últimas lacunas."_said;
inline constexpr std::string_view kNoneAnswer = "N";

// ---- An equation written out, for the page's figure -----------------------

// "3X + 5Y = 30": a coefficient 1 is not written, -1 as a sign alone; a
// term with coefficient 0 is left out unless both are.
inline constexpr std::string_view kUnknownX = "X";
inline constexpr std::string_view kUnknownY = "Y";
inline constexpr std::string_view kSign = "-";
inline constexpr std::string_view kBothZero = "0X + 0Y";

// ---- Messages on standard error -------------------------------------------

inline constexpr std::string_view kErrorStart = "diofantina: ";

// ---- A wrong command line -------------------------------------------------

// A wrong command line, on standard error: kErrorStart, what is wrong,
// kQuoteOpen, the option (its dashes, its name) or argument, kQuoteClose,
// anything more, kSeeHelp.
inline constexpr std::string_view kUnknownOption = "opcao desconhecida";
// The start of more than one option's name: --vers, of --versoes and --version.
inline constexpr std::string_view kAmbiguousOption = "opcao ambigua";
inline constexpr std::string_view kTheOption = "a opcao";
inline constexpr std::string_view kTakesNoValue = " nao aceita argumento";
inline constexpr std::string_view kTheArgument = "o argumento";
inline constexpr std::string_view kNeedsAValue = " precisa de um valor";
inline constexpr std::string_view kSeedRange = " precisa de um inteiro de 0 a 18446744073709551615";
inline constexpr std::string_view kCountRange = " precisa de um numero de 1 a 100";
inline constexpr std::string_view kVersionsRange = " precisa de um numero de 1 a 40";
inline constexpr std::string_view kFormats = " precisa de texto, moodle ou latex";
inline constexpr std::string_view kOnlyWithAList = " so vale com --lista";
inline constexpr std::string_view kNotWithPractice = " nao vale com --treino";
inline constexpr std::string_view kNotWithEquations = " nao vale com equacoes na linha de comando";
inline constexpr std::string_view kOnlyWithARound = " so vale com --treino ou --lista";
// An equation a round cannot pose: kNeedsNonZero, its numbers quoted.
inline constexpr std::string_view kNeedsNonZero = "--treino pede a e b diferentes de zero:";
// An incomplete last equation: kIncompleteEquation, its numbers quoted,
// kThreeNumbersEach.
inline constexpr std::string_view kIncompleteEquation = "a ultima equacao,";
inline constexpr std::string_view kThreeNumbersEach =
    ", esta incompleta: sao tres numeros por equacao, a b c";
inline constexpr std::string_view kQuoteOpen = " '";
inline constexpr std::string_view kQuoteClose = "'";
inline constexpr std::string_view kLongDashes = "--";
inline constexpr std::string_view kShortDash = "-";
inline constexpr std::string_view kSeeHelp = "; veja 'diofantina --help'\n";

}  // namespace diofantina::texts
