#!/usr/bin/env bash
# Measures what a CI run costs: builds the ci preset of a commit cold in a temporary clone with the
# compiler cache off, then warm in a second clone (another folder, as CI builds) with the cache on, and
# runs every test after each build. Prints wall and CPU time of each step, the warm build's cache hit
# rate, the 20 costliest steps of the cold build and the number of source lines.
#
#   tools/build-times.sh [-j CORES] [--cpus LIST] [--commit REV] [--no-prime] [--keep]
#
#   -j CORES      cores the builds and tests may use (pinned with taskset); default 2
#   --cpus LIST   which processors (taskset list); default the first CORES
#   --commit REV  what to measure; default HEAD of this checkout
#   --no-prime    do not fill the cache before the warm run (measure what the cache already holds,
#                 e.g. after tools/build-and-test.sh in the developer's checkout)
#   --keep        keep the temporary clones
#
# A measuring tool, not a test: CI does not run it.
set -euo pipefail
cores=2
cpus=""
rev=HEAD
prime=1
keep=0
while (($#)); do
  case "$1" in
    -j) cores=$2; shift 2 ;;
    --cpus) cpus=$2; shift 2 ;;
    --commit) rev=$2; shift 2 ;;
    --no-prime) prime=0; shift ;;
    --keep) keep=1; shift ;;
    *) echo "usage: $0 [-j CORES] [--cpus LIST] [--commit REV] [--no-prime] [--keep]" >&2; exit 2 ;;
  esac
done

src=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
commit=$(git -C "$src" rev-parse --verify "$rev^{commit}")
work=$(mktemp -d "${TMPDIR:-/tmp}/vorna-times.XXXXXX")
((keep)) || trap 'rm -rf "$work"' EXIT
[[ -n "$cpus" ]] || cpus="0-$((cores - 1))"
export QT_QPA_PLATFORM=offscreen

bash "$src/tools/install-deps.sh"

clone() {  # clone <folder>
  git clone -q --no-local "$src" "$1"
  git -C "$1" checkout -q "$commit"
}

timed() {  # timed <label> <command...>: runs pinned to the cores, keeps "<label> wall user sys" in $work/times
  local label=$1; shift
  local out="$work/$label.time"
  /usr/bin/time -f '%e %U %S' -o "$out" taskset -c "$cpus" "$@" >"$work/$label.log" 2>&1 ||
    { echo "$label failed; its output: $work/$label.log" >&2; keep=1; exit 1; }
  echo "$label $(cat "$out")" >>"$work/times"
}

build_and_test() {  # build_and_test <clone> <label prefix>
  (cd "$1" && timed "$2-configure" cmake --preset ci)
  (cd "$1" && timed "$2-build" cmake --build --preset ci -j "$cores")
  (cd "$1" && timed "$2-test" ctest --preset ci -j "$cores")
}

echo "Measuring $commit on $cores cores ($cpus) in $work"
echo "Load before: $(cut -d' ' -f1-3 /proc/loadavg)"

clone "$work/cold"
CCACHE_DISABLE=1 build_and_test "$work/cold" cold

if ((prime)); then
  # Fill the cache the way a developer's build would, in a folder of its own.
  clone "$work/prime"
  (cd "$work/prime" && cmake --preset ci >/dev/null &&
    taskset -c "$cpus" cmake --build --preset ci -j "$cores" >/dev/null)
fi

clone "$work/warm"
export CCACHE_STATSLOG="$work/ccache-stats.log"
build_and_test "$work/warm" warm
unset CCACHE_STATSLOG

echo "Load after: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
awk '
  { wall[$1] = $2; cpu[$1] = $3 + $4; sys[$1] = $4; order[n++] = $1 }
  END {
    printf "%-16s %10s %10s %10s\n", "step", "wall s", "CPU s", "sys s"
    for (i = 0; i < n; i++) printf "%-16s %10.1f %10.1f %10.1f\n", order[i], wall[order[i]], cpu[order[i]], sys[order[i]]
    for (k in wall) { split(k, p, "-"); tw[p[1]] += wall[k]; tc[p[1]] += cpu[k] }
    printf "%-16s %10.1f %10.1f\n", "cold total", tw["cold"], tc["cold"]
    printf "%-16s %10.1f %10.1f\n", "warm total", tw["warm"], tc["warm"]
  }' "$work/times"

echo
echo "Warm build, compiler cache:"
CCACHE_STATSLOG="$work/ccache-stats.log" ccache --show-log-stats | grep -E -i 'hits|misses' || true

echo
echo "20 costliest steps of the cold build (ms, from .ninja_log):"
# A step with several outputs (the moc step's stamp and file) has one line for each, with the same start,
# end and command hash: it is counted once, by its first output.
# head ends the pipe early; that is no failure of the report.
set +o pipefail
awk -F'\t' 'NR > 1 && !seen[$1 " " $2 " " $5]++ { printf "%8d  %s\n", $2 - $1, $4 }' \
  "$work/cold/build/ci/.ninja_log" | sort -rn | head -20
set -o pipefail

echo
lines=$(git -C "$work/cold" ls-files -z '*.cpp' '*.h' '*.c' | (cd "$work/cold" && xargs -0 cat) | wc -l)
echo "Source lines (.cpp .h .c): $lines"
