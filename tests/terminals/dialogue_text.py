"""The equations the test types and what the program prints for them."""

FIRST_EQUATION = "3 5 7"
FIRST_SOLUTION = b"X = 14 + 5t\tY = -7 - 3t"
NEXT_EQUATION = "4 6 10"  # typed after every key that starts the next equation
NEXT_SOLUTION = b"X = -5 + 6t\tY = 5 - 4t"
PROMPT_A = b"DIGITE O VALOR DE a"
KEY_PROMPT = b"Tecle ESC para sair ou outra tecla para continuar"
OTHER_VERDICTS = (b"Nao possui solucao DIOFANTINA", b"Entre com numeros positivos")
