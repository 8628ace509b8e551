// Every text the dialogue writes, in one place for whoever translates or
// reviews it (the console's own, its usage and its errors, are in
// console/texts.h). The numbers go between these pieces, so a line may take
// several of them; each is written as it stands, its size known when
// compiled, and none is put together while the program runs. A text with a
// word that takes an accent is a Said: in plain ASCII for the console, and
// beside it with its accents for the page; a test checks that the two say
// the same words.
#pragma once

#include <string_view>

#include "dialogue/io.h"

namespace diofantina::texts {

// ---- The dialogue ----------------------------------------------------------

// The heading and the first prompt always go out together.
inline constexpr std::string_view kHeadingAndPromptA = "\n\ta.X + b.Y = c\t\nDIGITE O VALOR DE a\t";
// The first prompt alone, when a typed value is asked for again.
inline constexpr std::string_view kPromptA =
    kHeadingAndPromptA.substr(kHeadingAndPromptA.find("\nDIGITE"));
inline constexpr std::string_view kPromptB = "\nDIGITE O VALOR DE b\t";
inline constexpr std::string_view kPromptC = "\nDIGITE O VALOR DE c\t";

inline constexpr Said kNotPositive = {"\nEntre com numeros positivos",
                                      "\nEntre com números positivos"};
inline constexpr Said kNoSolution = {"\nNao possui solucao DIOFANTINA ",
                                     "\nNão possui solução DIOFANTINA "};  // --geral too

// A family, here and in --geral: kSolution, then kX and X's part, Y's part
// after a tab. The plain one is X = x0 + bt, Y = y0 - at.
inline constexpr Said kSolution = {"Solucao:\n", "Solução:\n"};
inline constexpr std::string_view kX = "X = ";
inline constexpr std::string_view kPlus = " + ";
inline constexpr std::string_view kMinus = " - ";
inline constexpr std::string_view kT = "t";
inline constexpr std::string_view kTThenY = "t\tY = ";  // X's part ends in t, Y's part begins

inline constexpr std::string_view kContinue = "\nTecle ESC para sair ou outra tecla para continuar";

// ---- A value that cannot be read ------------------------------------------

// Typed: said, and the same prompt again.
inline constexpr Said kTypedNotANumber = {
    "\nValor invalido: digite um numero inteiro, como 12, -7 ou 0x1A; 010 e octal (8)",
    "\nValor inválido: digite um número inteiro, como 12, -7 ou 0x1A; 010 é octal (8)"};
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

inline constexpr Said kEveryPair = {"\nTodo par de inteiros X, Y e solucao",
                                    "\nTodo par de inteiros X, Y é solução"};
inline constexpr Said kNoPair = {"\nNenhum par de inteiros X, Y e solucao",
                                 "\nNenhum par de inteiros X, Y é solução"};
// Y's part after an X with no t, and the Y that is free.
inline constexpr std::string_view kThenY = "\tY = ";
inline constexpr std::string_view kThenFreeY = "\tY = t";

// ---- --naturais ------------------------------------------------------------

// kNaturals, a count, kPositives, a count; then, for 1 to 10 natural
// solutions, kPairs and each "(x, y)" after kComma. A count is kNone,
// kOneSolution and t, n kSolutionsFrom low kTo high, or kInfinite alone or
// followed by kTAtLeast low or kTAtMost high.
inline constexpr std::string_view kNaturals = "\nEm naturais (X >= 0, Y >= 0): ";
inline constexpr std::string_view kPositives = "\nEm positivos (X > 0, Y > 0): ";
inline constexpr Said kNone = {"nenhuma solucao", "nenhuma solução"};
inline constexpr Said kOneSolution = {"1 solucao, t = ", "1 solução, t = "};
inline constexpr Said kSolutionsFrom = {" solucoes, t de ", " soluções, t de "};
inline constexpr std::string_view kTo = " a ";
inline constexpr Said kInfinite = {"infinitas solucoes", "infinitas soluções"};
inline constexpr std::string_view kTAtLeast = ", t >= ";
inline constexpr std::string_view kTAtMost = ", t <= ";
inline constexpr std::string_view kPairs = "\n(X, Y) = ";

// Which c have a natural solution, for a > 0 and b > 0 and F the largest
// with none: kEveryC F+1 kHasNatural kLargestC F kEquals a*b kMinus a kMinus
// b; with d > 1, kEveryC F+d kMultipleOf d kHasNatural kLargestMultipleOf d
// kWithNone F kEquals a*b/d - a - b; for F < 0, kEveryC 0 (kMultipleOf d)
// kHasNatural alone.
inline constexpr std::string_view kEveryC = "\nTodo c >= ";
inline constexpr Said kMultipleOf = {" multiplo de ", " múltiplo de "};
inline constexpr Said kHasNatural = {" tem solucao natural", " tem solução natural"};
inline constexpr Said kLargestC = {"; o maior c sem nenhuma e ", "; o maior c sem nenhuma é "};
inline constexpr Said kLargestMultipleOf = {"; o maior multiplo de ", "; o maior múltiplo de "};
inline constexpr Said kWithNone = {" sem nenhuma e ", " sem nenhuma é "};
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
inline constexpr Said kXIsMinusU = {"\na < 0, entao x = -u = ", "\na < 0, então x = -u = "};
inline constexpr Said kYIsMinusV = {"\nb < 0, entao y = -v = ", "\nb < 0, então y = -v = "};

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
inline constexpr Said kAlreadyLeastX = {", ja o menor X >= 0", ", já o menor X >= 0"};
inline constexpr Said kBackwards = {
    "\nb < 0, entao t conta ao contrario, para X crescer com t: passo de X ",
    "\nb < 0, então t conta ao contrário, para X crescer com t: passo de X "};
inline constexpr std::string_view kOfY = ", de Y ";
inline constexpr Said kFreeX = {"\na = 0, entao X e livre: X = t",
                                "\na = 0, então X é livre: X = t"};
inline constexpr Said kFreeY = {"\nb = 0, entao Y e livre: Y = t",
                                "\nb = 0, então Y é livre: Y = t"};

// "Restos de mdc(a, b): r0, r1, ...", then d.
inline constexpr std::string_view kRemaindersOf = "\nRestos de mdc(";
inline constexpr std::string_view kComma = ", ";
inline constexpr std::string_view kRemaindersColon = "):";
inline constexpr std::string_view kSpace = " ";
inline constexpr std::string_view kD = "\nd = ";
inline constexpr Said kLastNonZero = {", o ultimo resto nao nulo", ", o último resto não nulo"};
// A gcd is never negative: d is the magnitude of a last remainder below 0.
inline constexpr Said kMagnitudeOfLastNonZero = {", o valor absoluto do ultimo resto nao nulo, ",
                                                 ", o valor absoluto do último resto não nulo, "};

// "Resto de c por d: r, entao d = d divide c = c", or "nao divide".
inline constexpr std::string_view kRemainderOf = "\nResto de ";
inline constexpr std::string_view kBy = " por ";
inline constexpr std::string_view kColon = ": ";
inline constexpr Said kThenD = {", entao d = ", ", então d = "};
inline constexpr std::string_view kDividesC = " divide c = ";
inline constexpr Said kDoesNotDivideC = {" nao divide c = ", " não divide c = "};

// Which of a and b is not positive.
inline constexpr std::string_view kAIs = "\na = ";
inline constexpr std::string_view kBIs = "\nb = ";
inline constexpr std::string_view kAndBIs = " e b = ";
inline constexpr Said kAreNotPositive = {" nao sao positivos", " não são positivos"};
inline constexpr Said kIsNotPositive = {" nao e positivo", " não é positivo"};

// Why a = b = 0 has every pair or none.
inline constexpr Said kZeroIsC = {"\na = b = 0, entao a*X + b*Y = 0 = c para todo X e Y",
                                  "\na = b = 0, então a*X + b*Y = 0 = c para todo X e Y"};
inline constexpr Said kZeroIsNotC = {"\na = b = 0, entao a*X + b*Y = 0 para todo X e Y, e c = ",
                                     "\na = b = 0, então a*X + b*Y = 0 para todo X e Y, e c = "};
inline constexpr Said kIsNotZero = {" nao e 0", " não é 0"};

// ---- --explicar -------------------------------------------------------------

// Numbered sentences, each a line: kNewLine, its number, kNumberDot. The
// numbers and the equation's own pieces go between these texts.
inline constexpr std::string_view kNumberDot = ". ";
inline constexpr Said kWhyPositive = {
    "Sem --geral o programa pede a e b positivos, o problema como se costuma propor: "
    "com eles as divisoes de Euclides so tem restos positivos, e a familia sai deles; "
    "--geral resolve para quaisquer sinais",
    "Sem --geral o programa pede a e b positivos, o problema como se costuma propor: com eles as "
    "divisões de Euclides só têm restos positivos, e a família sai deles; --geral resolve para "
    "quaisquer sinais"};
inline constexpr Said kBZeroStops = {"; com b = 0 nao ha divisao por b, e o programa para ai",
                                     "; com b = 0 não há divisão por b, e o programa para aí"};
inline constexpr std::string_view kDividing = "Dividindo com resto: ";
inline constexpr Said kLastRemainderIs = {"; o ultimo resto nao nulo e d = mdc(",
                                          "; o último resto não nulo é d = mdc("};
inline constexpr std::string_view kMdcOf = "d = mdc(";
inline constexpr std::string_view kZeroDividesAll = ": todo inteiro divide 0";
inline constexpr Said kOfMagnitudes = {" (o mdc de a e b e o de |a| e |b|)",
                                       " (o mdc de a e b é o de |a| e |b|)"};
inline constexpr std::string_view kDIs = "d = ";
inline constexpr Said kSoSolutions = {
    ": d e uma combinacao de a e b, entao c tambem e, e ha solucoes inteiras",
    ": d é uma combinação de a e b, então c também é, e há soluções inteiras"};
inline constexpr std::string_view kNeverC =
    ": como d divide a e b, divide a*X + b*Y para todo X e Y, que assim nunca vale ";
inline constexpr Said kNoIntegerSolution = {", e nao ha solucao inteira",
                                            ", e não há solução inteira"};
inline constexpr Said kGoingBack = {"Voltando pelas divisoes: ", "Voltando pelas divisões: "};
inline constexpr std::string_view kThatIs = ", ou seja ";
inline constexpr std::string_view kWithSigns = "; com os sinais de a e b, ";
inline constexpr std::string_view kTimesK = "Multiplicando por k = c/d = ";
inline constexpr Said kSoX0 = {", entao X0 = ", ", então X0 = "};
inline constexpr std::string_view kY0Is = ", Y0 = ";
inline constexpr Said kIsASolution = {" e uma solucao", " é uma solução"};
inline constexpr Said kIfAnother = {"Se X, Y e outra solucao, ", "Se X, Y é outra solução, "};
inline constexpr std::string_view kTimesXMinus = "*(X";
inline constexpr std::string_view kTimesYMinus = "*(Y";
inline constexpr std::string_view kIsZeroDividing = " = 0; dividindo por d = ";
inline constexpr std::string_view kAsNoCommonFactor = "; como ";
inline constexpr Said kHaveNoCommonFactor = {" nao tem fator comum, ", " não têm fator comum, "};
inline constexpr std::string_view kDividesXMinus = " divide X";
inline constexpr Said kEverySolutionIs = {": toda solucao e ", ": toda solução é "};
inline constexpr Said kForEveryT = {
    ", com t inteiro, e o passo de uma a seguinte e (b/d, -a/d) = ",
    ", com t inteiro, e o passo de uma à seguinte é (b/d, -a/d) = "};
inline constexpr Said kAZeroFree = {"Com a = 0, X nao aparece na equacao: qualquer X serve, e ",
                                    "Com a = 0, X não aparece na equação: qualquer X serve, e "};
inline constexpr Said kBZeroFree = {"Com b = 0, Y nao aparece na equacao: qualquer Y serve, e ",
                                    "Com b = 0, Y não aparece na equação: qualquer Y serve, e "};
inline constexpr Said kGives = {" da ", " dá "};
inline constexpr Said kSo = {"; entao ", "; então "};
inline constexpr Said kFromLeastX = {"Para comecar do menor X >= 0",
                                     "Para começar do menor X >= 0"};
inline constexpr std::string_view kX0Is = ": X0 = ";
inline constexpr std::string_view kBecomes = ", que passa a ";
inline constexpr std::string_view kSimplest = ", a forma mais simples";
inline constexpr Said kBackwardsT = {" (como b < 0, t conta ao contrario, para X crescer com t)",
                                     " (como b < 0, t conta ao contrário, para X crescer com t)"};
inline constexpr std::string_view kCheckingWith = "Conferindo com t = 1: X = ";
inline constexpr std::string_view kAndY = ", Y = ";
inline constexpr std::string_view kAnd = ", e ";
inline constexpr std::string_view kEveryDthPlain = "O programa escreve ";
inline constexpr std::string_view kWithStepsB = ", com os passos b = ";
inline constexpr std::string_view kAndA = " e a = ";
inline constexpr Said kNotBOverD = {", e nao b/d = ", ", e não b/d = "};
inline constexpr std::string_view kAndAOverD = " e a/d = ";
inline constexpr Said kOnlyOneIn = {": essa familia passa so por uma de cada ",
                                    ": essa família passa só por uma de cada "};
inline constexpr Said kSolutionsWord = {" solucoes", " soluções"};
inline constexpr std::string_view kAndWord = " e ";
inline constexpr std::string_view kAsks = " >= 0 pede ";
inline constexpr std::string_view kTAtLeastFraction = "t >= ";
inline constexpr std::string_view kTAtMostFraction = "t <= ";
inline constexpr Said kThatIsT = {", isto e t ", ", isto é t "};
inline constexpr std::string_view kAtLeastSign = ">= ";
inline constexpr std::string_view kAtMostSign = "<= ";
inline constexpr std::string_view kAlways = " >= 0 vale sempre";
inline constexpr std::string_view kNever = " >= 0 nunca vale";
inline constexpr std::string_view kSemicolon = "; ";
inline constexpr Said kNaturalsFrom = {": as solucoes naturais sao as de t de ",
                                       ": as soluções naturais são as de t de "};
inline constexpr Said kNaturalOne = {": a unica solucao natural e a de t = ",
                                     ": a única solução natural é a de t = "};
inline constexpr Said kNoNatural = {": nenhum t serve, e nao ha solucao natural",
                                    ": nenhum t serve, e não há solução natural"};
inline constexpr Said kInfinitelyNatural = {": ha infinitas solucoes naturais, as de t ",
                                            ": há infinitas soluções naturais, as de t "};
inline constexpr Said kEveryPairWhy = {
    "Com a = b = 0, a*X + b*Y vale 0 para todo X e Y: todo par e solucao, porque c = 0",
    "Com a = b = 0, a*X + b*Y vale 0 para todo X e Y: todo par é solução, porque c = 0"};
inline constexpr Said kNoPairWhy = {
    "Com a = b = 0, a*X + b*Y vale 0 para todo X e Y: nenhum par e solucao, porque c = ",
    "Com a = b = 0, a*X + b*Y vale 0 para todo X e Y: nenhum par é solução, porque c = "};
inline constexpr Said kIsNotZeroPlain = {" nao e 0", " não é 0"};

// ---- --treino ----------------------------------------------------------------

// Without a seed given: kSeed, the seed, kRepeatRound, the seed, kNewLine.
inline constexpr std::string_view kSeed = "Semente ";
inline constexpr std::string_view kRepeatRound = ": diofantina --treino --semente ";
inline constexpr std::string_view kRepeatsIt = " repete esta rodada";
// Each exercise: kExercise, its number, kOf, 10, kColon, the equation,
// kNewLine; then the questions, each answered on a line.
inline constexpr Said kExercise = {"\nExercicio ", "\nExercício "};
inline constexpr std::string_view kOf = " de ";
inline constexpr Said kAskSolution = {"Uma solucao X Y (ou N, se nao ha):\t",
                                      "Uma solução X Y (ou N, se não há):\t"};
inline constexpr Said kAskStep = {"O passo de X e de Y ate a solucao seguinte:\t",
                                  "O passo de X e de Y até a solução seguinte:\t"};
inline constexpr std::string_view kRight = "Certo: ";
inline constexpr Said kNotYet = {"Ainda nao: ", "Ainda não: "};
inline constexpr std::string_view kTheAnswer = "A resposta: ";
inline constexpr Said kNot = {", nao ", ", não "};
inline constexpr Said kGivesD = {", que e d = mdc(", ", que é d = mdc("};
inline constexpr std::string_view kMdcOpen = "mdc(";
inline constexpr std::string_view kMultiplyBy = "): multiplique esse par por k = ";
inline constexpr Said kSoThereAre = {", entao ha solucoes", ", então há soluções"};
inline constexpr Said kSoNone = {", entao nao ha solucao", ", então não há solução"};
inline constexpr std::string_view kAnswerN = ": responda N";
inline constexpr Said kThereIsNone = {", nao ha solucao", ", não há solução"};
inline constexpr std::string_view kNBecause = "N, porque ";
inline constexpr Said kSoXY = {", entao X = ", ", então X = "};
inline constexpr Said kOffTheLine = {", nao 0: esse passo sai da reta",
                                     ", não 0: esse passo sai da reta"};
inline constexpr Said kIs = {" e ", " é "};  // "(6, -4) e 2 vezes (3, -2)"
inline constexpr std::string_view kTimesOf = " vezes ";
inline constexpr Said kSkips = {", e pula a solucao ", ", e pula a solução "};
inline constexpr Said kZeroStep = {"o passo (0, 0) nao leva a outra solucao",
                                   "o passo (0, 0) não leva a outra solução"};
inline constexpr Said kStepIs = {"o passo e ", "o passo é "};
inline constexpr Said kSolutionsAre = {"as solucoes sao ", "as soluções são "};
inline constexpr Said kTypedNotAnAnswer = {
    "Resposta invalida: digite dois inteiros, como 4 -1, ou N\n",
    "Resposta inválida: digite dois inteiros, como 4 -1, ou N\n"};
inline constexpr Said kTypedNotAPair = {"Resposta invalida: digite dois inteiros, como 4 -1\n",
                                        "Resposta inválida: digite dois inteiros, como 4 -1\n"};
inline constexpr Said kTypedAnswerOutOfRange = {
    "Resposta invalida: numero fora do intervalo de -9223372036854775808 a 9223372036854775807\n",
    "Resposta inválida: número fora do intervalo de -9223372036854775808 a 9223372036854775807\n"};
inline constexpr std::string_view kScore = "\nAcertos: ";
// From a file, an answer that cannot be read: kErrorStart, kExerciseLower,
// its number, kAnswerColon, then kQuote, the line, kQuote, kIsNotAnAnswer,
// kIsNotAPair or kHasANumberOutOfRange, or kCannotBeRead; kNewLine.
inline constexpr std::string_view kExerciseLower = "exercicio ";
inline constexpr std::string_view kAnswerColon = ", resposta: ";
inline constexpr std::string_view kIsNotAnAnswer = " nao e um par de inteiros nem N";
inline constexpr std::string_view kIsNotAPair = " nao e um par de inteiros";
inline constexpr std::string_view kHasANumberOutOfRange = " tem um numero fora do intervalo";

// ---- --lista -------------------------------------------------------------------

// kListOf N kExercisesSeed seed kPrintsItAgain N kListSeed seed, then
// kListSteps, kListNaturals, kListExplain for the options given, kSameOne;
// the task, the exercises, a form feed and kKey, then the key.
inline constexpr std::string_view kListOf = "Lista de ";
inline constexpr Said kExercisesSeed = {" exercicios, semente ", " exercícios, semente "};
inline constexpr std::string_view kPrintsItAgain = ": diofantina --lista ";
inline constexpr std::string_view kListSeed = " --semente ";
inline constexpr std::string_view kListSteps = " --passos";
inline constexpr std::string_view kListNaturals = " --naturais";
inline constexpr std::string_view kListExplain = " --explicar";
inline constexpr std::string_view kSameOne = " imprime a mesma\n";
inline constexpr Said kTask = {
    "\nResolva em inteiros cada equacao: de uma solucao e o passo ate a seguinte,\n"
    "ou mostre que nao ha solucao.\n\n",
    "\nResolva em inteiros cada equação: dê uma solução e o passo até a seguinte,\nou mostre que "
    "não há solução.\n\n"};
inline constexpr Said kTaskNaturals = {
    "\nResolva em inteiros cada equacao: de uma solucao e o passo ate a seguinte,\n"
    "ou mostre que nao ha solucao; e diga quantas solucoes sao naturais (X >= 0 e\n"
    "Y >= 0).\n\n",
    "\nResolva em inteiros cada equação: dê uma solução e o passo até a seguinte,\nou mostre que "
    "não há solução; e diga quantas soluções são naturais (X >= 0 e\nY >= 0).\n\n"};
inline constexpr std::string_view kItem = ") ";
inline constexpr std::string_view kKey = "\fGabarito\n\n";
inline constexpr std::string_view kKeyIndent = "   ";

// ---- An equation written out, for the page's figure -----------------------

// "3X + 5Y = 30": a coefficient 1 is not written, -1 as a sign alone; a
// term with coefficient 0 is left out unless both are.
inline constexpr std::string_view kUnknownX = "X";
inline constexpr std::string_view kUnknownY = "Y";
inline constexpr std::string_view kSign = "-";
inline constexpr std::string_view kBothZero = "0X + 0Y";

// ---- Messages on standard error -------------------------------------------

inline constexpr std::string_view kErrorStart = "diofantina: ";

}  // namespace diofantina::texts
