#!/usr/bin/env bash
# Usage: fresh_folder_removed.sh SAMCITY CONTENT. Each way a run can end must leave TMPDIR empty.
set -u
samcity=$1 content=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
scripts=$(mktemp -d)
trap 'rm -rf "$tmp" "$scripts"' EXIT
printf 'load "A"\nprefs set int "k" 1\n' > "$scripts/ok.samcity"
printf 'load "A"\nprefs set int "k" 1\nfly\n' > "$scripts/bad.samcity"
printf 'load "A"\nprefs set int "k" 1\nwait 86400\n' > "$scripts/long.samcity"
fail=0
check() {  # NAME EXPECTED-EXIT ACTUAL-EXIT
  local left
  left=$(ls -A "$tmp")
  if [ "$2" != "$3" ] || [ -n "$left" ]; then
    echo "$1: exit $3 (expected $2), left behind: ${left:-nothing}"
    fail=1
  fi
}
TMPDIR=$tmp "$samcity" run --fresh --quiet --content "$content" "$scripts/ok.samcity" >/dev/null 2>&1
check "normal end" 0 $?
TMPDIR=$tmp "$samcity" run --fresh --quiet --content "$content" "$scripts/bad.samcity" >/dev/null 2>&1
check "script error" 2 $?
for sig in INT TERM; do
  TMPDIR=$tmp "$samcity" run --fresh --quiet --content "$content" "$scripts/long.samcity" >/dev/null 2>&1 &
  pid=$!
  for _ in $(seq 200); do  # until the store is written: the run is under way
    compgen -G "$tmp/samcity-fresh-*/prefs.db" >/dev/null && break
    sleep 0.05
  done
  kill -$sig $pid
  wait $pid
  rc=$?
  [ $sig = INT ] && want=130 || want=143
  check "SIG$sig" $want $rc
done
exit $fail
