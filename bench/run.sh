#!/usr/bin/env bash
# Runs the benchmarks under an Xvfb of their own and prints a table for each.
#   bench/run.sh BUILD_DIR          start-up, memory, timing, board load, install (~10 min)
#   bench/run.sh BUILD_DIR clock    the game clock over a five-minute limit (~6 min)
#   bench/run.sh BUILD_DIR PART...  only those of: startup, games, load, install, photos, board
# BENCH_RUNS (default 5) sets the number of measured runs; BENCH_DISPLAY (default :17) the display.
set -uo pipefail

build=$(realpath "${1:-build}")
mode=${2:-all}
parts=" ${*:2} "
# True when the part is to run.
part() { [ "$mode" = all ] || [[ $parts == *" $1 "* ]]; }
runs=${BENCH_RUNS:-5}
display=${BENCH_DISPLAY:-:17}
bin=$build/bench
for program in pairlo-bench-startup pairlo-bench-minimal pairlo-bench-menubar pairlo-bench-play \
               pairlo-bench-summary pairlo-bench-load pairlo-bench-install pairlo-bench-board; do
  [ -x "$bin/$program" ] || { echo "missing $bin/$program: build with PAIRLO_BENCH=ON" >&2; exit 2; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/pairlo-bench.XXXXXX")
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
pulse=
trap 'kill $xvfb $pulse 2>/dev/null; wait $xvfb $pulse 2>/dev/null; rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
export DISPLAY=$display QT_QPA_PLATFORM=xcb QT_LOGGING_RULES='qt.qpa.*=false'
for _ in $(seq 50); do
  xdpyinfo >/dev/null 2>&1 && break
  sleep 0.1
done
xdpyinfo >/dev/null 2>&1 || { echo "Xvfb did not start on $display" >&2; exit 2; }

# A sound server of the benchmarks' own (a null sink), so that the games play every sound and
# their memory figures include the sound path.
mkdir -m 700 "$work/pulse"
cat >"$work/pulse/server.pa" <<CONFIG
load-module module-null-sink sink_name=bench
load-module module-native-protocol-unix socket=$work/pulse/native auth-anonymous=1
set-default-sink bench
CONFIG
HOME=$work/pulse PULSE_RUNTIME_PATH=$work/pulse PULSE_STATE_PATH=$work/pulse \
  pulseaudio -n -F "$work/pulse/server.pa" --daemonize=no --system=false --exit-idle-time=-1 \
  --use-pid-file=no --log-level=error >"$work/pulse.log" 2>&1 &
pulse=$!
export PULSE_SERVER=unix:$work/pulse/native PULSE_COOKIE=$work/pulse/cookie
for _ in $(seq 50); do
  pactl info >/dev/null 2>&1 && break
  sleep 0.1
done
pactl info >/dev/null 2>&1 || { echo "the sound server did not start" >&2; exit 2; }

# Every program runs in a copy of the game folder, as a player's would.
cp -a "$build/pairlo" "$work/game"
failed=0
log=$work/play.txt

# One scripted game on the real windows; its lines go to the log.
play() {
  "$bin/pairlo-bench-play" --folder "$work/game" "$@" >>"$log" 2>>"$work/play.err" || {
    echo "game failed: $*" >&2
    tail -3 "$work/play.err" >&2
    failed=1
  }
}

if [ "$mode" = clock ]; then
  echo "Playing a 5:00 timed game in real time (about 5.5 minutes)..."
  play --size 2 --timed 5:00 --pattern x --seed 1
  "$bin/pairlo-bench-summary" 1 "$log"
  exit $failed
fi

started=$(date +%s)
# Other work on the machine shows in every figure: say how busy it was.
echo "Machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg) at the start."
# Each program against the Qt window with the same menu bar; that one against a bare window.
part startup && {
  "$bin/pairlo-bench-startup" "$runs" \
    "Bare Qt window" "Pairlo Minimal" "$bin/pairlo-bench-minimal" - - - \
    "Qt window with menu bar" "Pairlo Menu Bar" "$bin/pairlo-bench-menubar" "Bare Qt window" - - \
    "Pairlo setup window" "Pairlo" "$work/game/pairlo-game" "Qt window with menu bar" 1.05 1.15 \
    "Installer window" "Pairlo Card Install - Version 1.00" "$work/game/pairlo-card-install" \
    "Qt window with menu bar" 1.10 1.10 ||
    failed=1
}

part games && {
  echo
  echo "Playing $runs rounds of four scripted games (about a minute each)..."
  for round in $(seq "$runs"); do
    "$bin/pairlo-bench-minimal" --report-memory 1500 | sed 's/^peak_kb/baseline_peak_kb/' >>"$log"
    "$bin/pairlo-bench-menubar" --report-memory 1500 | sed 's/^peak_kb/menubar_peak_kb/' >>"$log"
    # Two players, reshuffle on: misses pass the turn, reshuffles pass it too.
    play --size 0 --players 2 --shuffle --pattern xmm --seed "$round"
    # One player, reshuffle on.
    play --size 1 --players 1 --shuffle --pattern mmx --seed "$round"
    # The 42-card game of the memory figure: timed, cleared before the limit.
    play --size 2 --timed 1:00 --pattern mmmx --seed "$round"
    # A time-out.
    play --size 0 --timed 0:10 --pattern x --seed "$round"
  done
  "$bin/pairlo-bench-summary" "$runs" "$log" || failed=1
}

# The programs' messages go to a log, shown on failure.
part load && {
  "$bin/pairlo-bench-load" "$runs" "$work/game" "$work/load" 2>"$work/load.err" ||
    { failed=1; tail -5 "$work/load.err" >&2; }
}
part install && {
  "$bin/pairlo-bench-install" "$runs" "$work/game" "$work/install" 2>"$work/install.err" ||
    { failed=1; tail -5 "$work/install.err" >&2; }
}

# The board at the size of its window: a resize sweep of a 42-card board, then at 3840 x 2160 full
# screen the paint of each frame of the board's motion, and the memory of a 42-card game against a
# bare Qt window full screen on the same screen, side by side.
part board && {
  "$bin/pairlo-bench-board" resize "$work/game" 2>"$work/board.err" ||
    { failed=1; tail -5 "$work/board.err" >&2; }
  large=:$(( ${display#:} + 1 ))
  Xvfb "$large" -screen 0 3840x2160x24 -nolisten tcp >"$work/xvfb-large.log" 2>&1 &
  xvfbLarge=$!
  for _ in $(seq 50); do
    DISPLAY=$large xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
  done
  DISPLAY=$large "$bin/pairlo-bench-board" motion "$work/game" 2>>"$work/board.err" ||
    { failed=1; tail -5 "$work/board.err" >&2; }
  bare=() game=()
  for _ in $(seq "$runs"); do
    bare+=("$(DISPLAY=$large "$bin/pairlo-bench-minimal" --full-screen --report-memory 1500 |
              awk '/^peak_kb/ {print $2}')")
    game+=("$(DISPLAY=$large "$bin/pairlo-bench-board" memory "$work/game" 2>>"$work/board.err" |
              awk '/^peak_kb/ {print $2}')")
  done
  kill $xvfbLarge 2>/dev/null; wait $xvfbLarge 2>/dev/null
  median() { printf '%s\n' "$@" | sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
  bareKb=$(median "${bare[@]}") gameKb=$(median "${game[@]}")
  echo
  echo "Full-screen memory at 3840 x 2160 ($runs runs, median peak resident memory)"
  awk -v b="$bareKb" -v g="$gameKb" 'BEGIN {
    r = g / b
    printf "  bare Qt window full screen   %8d kB\n", b
    printf "  42-card game full screen     %8d kB   ratio %.2f   target <= 1.40   %s\n", g, r,
           (r <= 1.40 ? "ok" : "OVER")
    exit (r <= 1.40 ? 0 : 1) }' || failed=1
}

# A card set from 100 photos of 12 megapixels against vipsthumbnail (the photos are made first).
part photos && {
  "$(dirname "$0")/photo_bench.sh" "$work/game/pairlo-card-install" "$runs" "$work/photos" ||
    failed=1
}

echo
echo "Benchmarks took $(( $(date +%s) - started )) s."
exit $failed
