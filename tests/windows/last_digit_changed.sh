#!/bin/sh
# last_digit_changed.sh PATTERN PROGRAM [ARG...]: runs the program and prints
# its output with the last digit of each line matching PATTERN (an awk regular
# expression) changed, as a platform's different rounding would change it.
# Its exit status is the program's.
pattern=$1
shift
out=$("$@")
status=$?
printf '%s\n' "$out" | awk -v pattern="$pattern" '
  $0 ~ pattern {
    d = substr($0, length($0))
    if (d ~ /[0-9]/) $0 = substr($0, 1, length($0) - 1) ((d + 1) % 10)
  }
  { print }'
exit $status
