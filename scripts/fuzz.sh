#!/usr/bin/env bash
# Runs every fuzz target of fuzz/seeds.txt (built by the fuzz preset), or those FUZZ_TARGETS names,
# for FUZZ_SECONDS each, FUZZ_JOBS targets at a time. Each target's corpus grows in build/fuzz/corpus/<target>, starting
# from its seeds; a crash is written to build/fuzz/crashes/<target>-crash-* and fails the run: keep
# it under tests/fuzz/<target>/ once fixed, where the test builds replay it.
set -uo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}
jobs=${FUZZ_JOBS:-2}
bin=build/fuzz/fuzz
mkdir -p build/fuzz/crashes build/fuzz/logs
run_one() {
  local target=$1
  shift
  local corpus=build/fuzz/corpus/$target
  mkdir -p "$corpus"
  # libFuzzer reads folders: a seed that is a file joins the corpus folder itself.
  local folders=()
  for seed in "$@"; do
    if [ -d "$seed" ]; then folders+=("$seed"); else cp "$seed" "$corpus/"; fi
  done
  "$bin/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=65536 -print_final_stats=1 \
    -artifact_prefix="build/fuzz/crashes/$target-" "$corpus" "${folders[@]}" tests/fuzz/"$target" \
    > "build/fuzz/logs/$target.log" 2>&1
  local rc=$?
  local stats
  stats=$(grep -E "^stat::number_of_executed_units|^stat::peak_rss_mb" "build/fuzz/logs/$target.log" | tr '\n' ' ')
  local cov
  cov=$(grep -E "^#[0-9]+.*(DONE|pulse|NEW|REDUCE)" "build/fuzz/logs/$target.log" | tail -1 | grep -oE "cov: [0-9]+ ft: [0-9]+ corp: [0-9]+/[^ ]+")
  if [ $rc -eq 0 ]; then
    echo "fuzz $target: clean for ${seconds}s: $stats $cov"
  else
    echo "fuzz $target: FAILED (exit $rc), see build/fuzz/logs/$target.log and build/fuzz/crashes/"
    tail -40 "build/fuzz/logs/$target.log"
  fi
  return $rc
}
status=0
pids=()
names=()
while read -r target seeds; do
  target=${target%:}
  [ -n "${FUZZ_TARGETS:-}" ] && [[ " $FUZZ_TARGETS " != *" $target "* ]] && continue
  mkdir -p "tests/fuzz/$target"
  run_one "$target" $seeds &
  pids+=($!)
  names+=("$target")
  if [ ${#pids[@]} -ge "$jobs" ]; then
    wait "${pids[0]}" || status=1
    pids=("${pids[@]:1}")
  fi
done < <(grep -E '^[a-z_]+:' fuzz/seeds.txt)
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
exit $status
