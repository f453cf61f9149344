#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -euo pipefail
packages=(g++ cmake ninja-build make libgtest-dev libgmock-dev libbenchmark-dev libsqlite3-dev
          nlohmann-json3-dev libglm-dev libfmt-dev libcli11-dev libedit-dev pkg-config libcpp-httplib-dev)
# `install-deps.sh clang`: clang and its sanitizer and libFuzzer runtimes, for the sanitizer and
# fuzz builds (`fuzz` is the same).
[ "${1:-}" = clang ] || [ "${1:-}" = fuzz ] && packages=(clang libclang-rt-dev)
# `install-deps.sh bench`: Bullet, which only the side-by-side physics benchmark (bench/bullet_bench) uses.
[ "${1:-}" = bench ] && packages=(libbullet-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
