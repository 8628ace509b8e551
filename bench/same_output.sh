#!/usr/bin/env bash
# Two builds of diofantina on the same inputs: every option set of the
# dialogue on random and edge equations, equations on the command line,
# failed reads, rounds of --treino from a pipe and sheets of --lista from
# several seeds. Compares standard output, standard error and the exit
# status of each run; prints how many runs were compared, and the first
# that differs (exit 1).
#   bench/same_output.sh PROGRAM OTHER_PROGRAM [MAKE_EQUATIONS]
set -euo pipefail
this=$(realpath "$1")
other=$(realpath "$2")
make_equations=${3:-}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
runs=0

# compare INPUT ARGS...: one run of each, with INPUT as standard input.
compare() {
  local input=$1
  shift
  local status_this=0 status_other=0
  setsid -w "$this" "$@" <"$input" >"$scratch/out.this" 2>"$scratch/err.this" || status_this=$?
  setsid -w "$other" "$@" <"$input" >"$scratch/out.other" 2>"$scratch/err.other" || status_other=$?
  runs=$((runs + 1))
  if [ "$status_this" != "$status_other" ] || ! cmp -s "$scratch/out.this" "$scratch/out.other" ||
    ! cmp -s "$scratch/err.this" "$scratch/err.other"; then
    echo "differ: diofantina $* <$input (status $status_this and $status_other)" >&2
    diff <(cat "$scratch/out.this" "$scratch/err.this") \
      <(cat "$scratch/out.other" "$scratch/err.other") | head -20 >&2
    cp "$input" "$scratch/../same_output_input" 2>/dev/null || true
    exit 1
  fi
}

edges=(0 1 -1 2 -2 3 6 -6 12 2147483647 -2147483648 2147483646 -2147483647 1073741824)
for a in "${edges[@]}"; do
  for b in "${edges[@]}"; do
    for c in "${edges[@]}"; do
      echo "$a $b $c"
    done
  done
done >"$scratch/edges"
if [ -n "$make_equations" ]; then
  "$make_equations" 3000 >"$scratch/random"
else
  awk 'BEGIN { srand(38); for (i = 0; i < 3000; i++)
    printf "%d %d %d\n", int(rand() * 200) - 100, int(rand() * 200) - 100, int(rand() * 2000) - 1000 }' \
    >"$scratch/random"
fi
awk 'BEGIN { srand(7); for (i = 0; i < 3000; i++)
  printf "%d %d %d\n", int(rand() * 4294967296) - 2147483648, int(rand() * 4294967296) - 2147483648,
    int(rand() * 4294967296) - 2147483648 }' >"$scratch/wide"
option_sets=("" -p -g -n -e "-p -g" "-p -n" "-p -e" "-g -e" "-n -e" "-p -g -e" "-p -n -e" "-g -n"
  "-p -g -n -e")
for options in "${option_sets[@]}"; do
  # shellcheck disable=SC2086
  for input in edges random wide; do
    compare "$scratch/$input" $options
  done
done

# Failed reads, from a file.
failures=('3 5' '3 x 5' '3 5 7 4' '99999999999 1 1' '-2147483649 1 1' '1 2 3 0x' '1 2 08'
  $'1 2 \x80\xff' '3 5 7 1o 2 3' '' '   ' "3 5 $(printf 'x%.0s' {1..60})")
for i in "${!failures[@]}"; do
  printf '%s\n' "${failures[$i]}" >"$scratch/failure$i"
  for options in "" "-p -g -n -e"; do
    # shellcheck disable=SC2086
    compare "$scratch/failure$i" $options
  done
done

# Equations on the command line, and arguments that are wrong.
: >"$scratch/empty"
lines=("3 5 7" "4 6 7 0 0 0 0 0 5 -1 0 4 0 -3 6" "-2147483648 -2147483648 -2147483648" "3 5"
  "3 x 7" "-- -3 5 7" "--bogus" "-q 3 5 7" "--lista 0" "--lista 101" "--semente x --treino"
  "--help" "--version" "-pgne 12 18 30" "--lista 5 3 5 7" "--lista 5 --treino" "--treino -e"
  "--passos=1" "--sem" "-x" $'--a\x01\xc3' $'3 5 \xe2\x82' "- 5 7" "3 5 7 -V" "3 5 7 4"
  "--lista=7 --semente=9" "--semente 7" "--treino --semente 18446744073709551616")
for line in "${lines[@]}"; do
  for options in "" -p -g -n -e "-p -g -n -e"; do
    # shellcheck disable=SC2086
    compare "$scratch/empty" $options $line
  done
done

# Rounds of --treino: answers right, wrong, given up, unreadable, cut short.
for seed in $(seq 1 12); do
  awk -v s="$seed" 'BEGIN { srand(s); for (i = 0; i < 40; i++) {
      r = int(rand() * 6)
      if (r == 0) print "N"; else if (r == 1) print "x y"; else if (r == 2) print "0 0"
      else printf "%d %d\n", int(rand() * 40) - 20, int(rand() * 40) - 20 } }' >"$scratch/answers$seed"
  compare "$scratch/answers$seed" --treino --semente "$seed"
  compare "$scratch/empty" --treino --semente "$seed"
  compare "$scratch/edges" --treino --semente "$seed"
done

# Sheets of --lista, with each option.
for seed in 1 2 3 77 123456789 18446744073709551615; do
  for options in "" -p -g -n -e "-p -n -e"; do
    # shellcheck disable=SC2086
    compare "$scratch/empty" --lista 25 --semente "$seed" $options
  done
done
compare "$scratch/empty" --lista 100 --semente 5 -p -n -e

echo "$runs runs, the same standard output, standard error and exit status"
