#!/usr/bin/env bash
# Usage: command_line_refused.sh SAMCITY CONTENT. Options out of range exit 2 with a message.
set -u
samcity=$1 content=$2
script=$(mktemp)
trap 'rm -f "$script"' EXIT
echo 'load "A"' > "$script"
fail=0
refused() {  # MESSAGE ARGS...
  local message=$1
  shift
  out=$("$samcity" run "$@" --content "$content" "$script" 2>&1)
  rc=$?
  if [ $rc != 2 ] || [[ "$out" != *"$message"* ]]; then
    echo "run $*: exit $rc, not 2 with \"$message\": $out"
    fail=1
  fi
}
refused "--seed: expected a whole number from 0 to 18446744073709551615, found -1" --seed -1
refused "found 18446744073709551616" --seed 18446744073709551616
refused "found 1.5" --seed 1.5
refused "--save: the save folder is an empty name" --save ""
out=$("$samcity" run --seed 18446744073709551615 --fresh --quiet --content "$content" "$script" 2>&1) ||
  { echo "the largest seed was refused: $out"; fail=1; }
exit $fail
