#include "dialogue/steps.h"

namespace diofantina::steps {

namespace {

// n as a factor or a term after an operator: in parentheses when negative.
void operand(TextOutput& out, std::int64_t n) {
  if (n < 0) {
    out.text("(");
    out.number(n);
    out.text(")");
  } else {
    out.number(n);
  }
}

// m*n, the first factor as it is.
void product(TextOutput& out, std::int64_t m, std::int64_t n) {
  out.number(m);
  out.text("*");
  operand(out, n);
}

// "label m*n = p", with p the product.
void multiplied(TextOutput& out, std::string_view label, std::int64_t m, std::int64_t n) {
  out.text(label);
  product(out, m, n);
  out.text(" = ");
  out.number(m * n);
}

// "label n / d = q", with q the quotient.
void quotient(TextOutput& out, std::string_view label, std::int64_t n, std::int64_t d) {
  out.text(label);
  out.number(n);
  out.text(" / ");
  operand(out, d);
  out.text(" = ");
  out.number(n / d);
}

}  // namespace

template <typename Int>
void table(TextOutput& out, std::int64_t a, std::int64_t b, const BasicEuclidTable<Int>& table) {
  using T = BasicEuclidTable<Int>;
  out.text("\nEuclides estendido, em cada linha r = ");
  out.number(a);
  out.text("*s + ");
  out.number(b);
  out.text("*t:\nlinha\tr\tq\ts\tt");
  for (int k = 0; k < table.filled; ++k) {
    const Int* row = table.mat[k];
    out.text("\n");
    out.number(k);
    out.text("\t");
    out.number(row[T::kR]);
    out.text("\t");
    if (k >= 2) {
      out.number(row[T::kQ]);
    }
    out.text("\t");
    out.number(row[T::kS]);
    out.text("\t");
    out.number(row[T::kT]);
    if (row == table.answer()) {
      out.text("\t<- mdc");
    }
  }
}

template void table(TextOutput&, std::int64_t, std::int64_t, const EuclidTable&);
template void table(TextOutput&, std::int64_t, std::int64_t, const WideEuclidTable&);

void carried_signs(TextOutput& out, int a, int b, std::int64_t s, std::int64_t t) {
  if (a < 0) {
    out.text("\na < 0, entao x = -s = ");
    out.number(-s);
  }
  if (b < 0) {
    out.text("\nb < 0, entao y = -t = ");
    out.number(-t);
  }
}

void particular(TextOutput& out, std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d,
                std::int64_t x, std::int64_t y) {
  const std::int64_t k = c / d;
  out.text("\n");
  product(out, a, x);
  out.text(" + ");
  operand(out, b);
  out.text("*");
  operand(out, y);
  out.text(" = ");
  out.number(d);
  quotient(out, "\nk = ", c, d);
  multiplied(out, "\nX0 = ", k, x);
  multiplied(out, "\nY0 = ", k, y);
}

void coefficients_of_t(TextOutput& out, int a, int b, std::int64_t d) {
  quotient(out, "\nb/d = ", b, d);
  quotient(out, "\na/d = ", a, d);
}

void free_unknown(TextOutput& out, int a) {
  out.text(a == 0 ? "\na = 0, entao X e livre: X = t" : "\nb = 0, entao Y e livre: Y = t");
}

int remainders(TextOutput& out, int a, int b) {
  out.text("\nRestos de mdc(");
  out.number(a);
  out.text(", ");
  out.number(b);
  out.text("):");
  const char* separator = " ";
  const int d = mdc_terms(a, b, [&](int r) {
    out.text(separator);
    out.number(r);
    separator = ", ";
  });
  out.text("\nd = ");
  out.number(d);
  out.text(", o ultimo resto nao nulo");
  return d;
}

void divides(TextOutput& out, std::int64_t c, std::int64_t d) {
  const std::int64_t r = c % d;
  out.text("\nResto de ");
  out.number(c);
  out.text(" por ");
  out.number(d);
  out.text(": ");
  out.number(r);
  out.text(", entao d = ");
  out.number(d);
  out.text(r == 0 ? " divide c = " : " nao divide c = ");
  out.number(c);
}

void not_positive(TextOutput& out, int a, int b) {
  out.text(a <= 0 ? "\na = " : "\nb = ");
  out.number(a <= 0 ? a : b);
  if (a <= 0 && b <= 0) {
    out.text(" e b = ");
    out.number(b);
    out.text(" nao sao positivos");
  } else {
    out.text(" nao e positivo");
  }
}

void zero_equation(TextOutput& out, int c) {
  if (c == 0) {
    out.text("\na = b = 0, entao a*X + b*Y = 0 = c para todo X e Y");
  } else {
    out.text("\na = b = 0, entao a*X + b*Y = 0 para todo X e Y, e c = ");
    out.number(c);
    out.text(" nao e 0");
  }
}

}  // namespace diofantina::steps
