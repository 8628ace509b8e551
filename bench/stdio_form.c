/* The same dialogue as most people would write it in C: scanf("%i") and
 * printf with stdio's default buffering, the same Euclid routines, and no
 * key step (it runs with no console, as in the batch benchmark). It prints
 * exactly what diofantina prints on standard output for the same input with
 * no console (it ends when the input holds nothing but blanks, and stops with
 * status 1 at a value it cannot read), so the two outputs can be compared
 * byte for byte. */
#include <stdio.h>

static int mdc(int a, int b) {
  int x = a % b;
  while (x != 0) {
    a = b;
    b = x;
    x = a % b;
  }
  return b;
}

static void mdcab(int* a, int* b) {
  int mat[50][4];
  int i = 2;
  mat[0][0] = *a, mat[0][1] = 0, mat[0][2] = 1, mat[0][3] = 0;
  mat[1][0] = *b, mat[1][1] = 0, mat[1][2] = 0, mat[1][3] = 1;
  while (mat[i - 1][0] != 0) {
    int q = mat[i - 2][0] / mat[i - 1][0];
    mat[i][1] = q;
    mat[i][2] = mat[i - 2][2] - q * mat[i - 1][2];
    mat[i][3] = mat[i - 2][3] - q * mat[i - 1][3];
    mat[i][0] = mat[i - 2][0] % mat[i - 1][0];
    i++;
  }
  *a = mat[i - 2][2];
  *b = mat[i - 2][3];
}

/* One number, read as most people would read it: scanf("%i"). */
static int read_number(int* n) {
  // NOLINTNEXTLINE(cert-err34-c,clang-analyzer-security.insecureAPI.DeprecatedOrUnsafeBufferHandling)
  return scanf("%i", n) == 1;
}

int main(void) {
  int a = 0;
  int b = 0;
  int c = 0;
  int next;
  for (;;) {
    /* An equation begins only where more than blanks are left. */
    // NOLINTNEXTLINE(clang-analyzer-security.insecureAPI.DeprecatedOrUnsafeBufferHandling)
    if (scanf(" ") == EOF || (next = getchar()) == EOF) {
      return 0;
    }
    (void)ungetc(next, stdin);
    printf("\n\ta.X + b.Y = c\t");
    printf("\nDIGITE O VALOR DE a\t");
    if (!read_number(&a)) {
      return 1;
    }
    printf("\nDIGITE O VALOR DE b\t");
    if (!read_number(&b)) {
      return 1;
    }
    printf("\nDIGITE O VALOR DE c\t");
    if (!read_number(&c)) {
      return 1;
    }
    if (b == 0) {
      printf("\nEntre com numeros positivos");
    } else {
      int d = mdc(a, b);
      if (c % d != 0) {
        printf("\nNao possui solucao DIOFANTINA ");
      } else if (a <= 0 || b <= 0) {
        printf("\nEntre com numeros positivos");
      } else {
        int x = a;
        int y = b;
        long long k = c / d;
        mdcab(&x, &y);
        printf("Solucao:\n");
        printf("X = %lld + %dt\tY = %lld - %dt", k * x, b, k * y, a);
      }
    }
    printf("\nTecle ESC para sair ou outra tecla para continuar");
  }
}
