#!/usr/bin/env bash
# The live view in a browser: a session starts with --web, Sam walks to the window of the escape
# level, and the page headless Chromium loads shows him at the new place.
# Usage: live_view.sh SAMCITY CONTENT. Exit 77 (skipped) where no Chromium is installed.
set -euo pipefail
samcity=$1
content=$2
browser=$(command -v chromium || command -v chromium-browser || true)
if [ -z "$browser" ]; then
  echo "SKIPPED: Chromium is not installed (apt-get install chromium), so the live view was not opened in a browser"
  exit 77
fi
dir=$(mktemp -d)
pid=""
cleanup() {
  exec 3>&- 2>/dev/null || true
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  rm -rf "$dir"
}
trap cleanup EXIT
mkfifo "$dir/in"
"$samcity" play --web 0 --fresh --seed 1 --content "$content" <"$dir/in" >"$dir/out" 2>&1 &
pid=$!
exec 3>"$dir/in"
port=""
for _ in $(seq 100); do
  port=$(grep -o '127\.0\.0\.1:[0-9]*' "$dir/out" | head -1 | cut -d: -f2 || true)
  [ -n "$port" ] && break
  sleep 0.1
done
[ -n "$port" ] || { echo "the session did not start its live view:"; cat "$dir/out"; exit 1; }

echo 'wait 5' >&3
echo 'walk #esc.sam to #esc.windowZone' >&3
echo 'print #esc.sam.position' >&3
for _ in $(seq 200); do
  grep -q 'print: #esc.sam.position' "$dir/out" && break
  sleep 0.1
done
read -r x _ z < <(grep -o 'print: #esc.sam.position = ([^)]*)' "$dir/out" | sed 's/.*(\(.*\))/\1/; s/,//g')
want=$(printf 'Sam at (%.1f, %.1f)' "$x" "$z")

flags=(--headless --disable-gpu --disable-quic --no-first-run --disable-background-networking
       --disable-component-update --disable-sync "--user-data-dir=$dir/profile"
       --virtual-time-budget=3000 --dump-dom)
[ "$(id -u)" -eq 0 ] && flags+=(--no-sandbox)
"$browser" "${flags[@]}" "http://127.0.0.1:$port/" >"$dir/page.html" 2>"$dir/browser.log" || true

echo 'exit' >&3
exec 3>&-
wait "$pid" || true
pid=""
if ! grep -qF "$want" "$dir/page.html"; then
  echo "the page does not show \"$want\"; it shows:"
  grep -o 'Sam at ([^)]*)' "$dir/page.html" || head -c 2000 "$dir/page.html"
  tail -5 "$dir/browser.log"
  exit 1
fi
grep -q 'runner: launch' "$dir/page.html" || { echo "the page does not show the transcript"; exit 1; }
echo "the page shows $want beside the transcript"
