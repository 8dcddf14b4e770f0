#!/usr/bin/env bash
# The serial and parallel roads of the Plot command against real devices of the prefix: a
# socat pty pair whose ends are COM1 (the program's) and COM3 (the test's plotter), and LPT1
# a file. The prefix's port registry names the same links, so a wineserver that starts
# again in the middle makes them anew.
# Usage: plot-ports.sh WINE-RUN TEST-EXE
set -euo pipefail
wine_run=$1
exe=$2
here=$(cd "$(dirname "$wine_run")/.." && pwd)
. "$here/scripts/wine-env"
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v socat >/dev/null || fail "socat is missing (scripts/setup installs it)"

ports=$(cd "$(dirname "$exe")" && pwd)/plot-ports
mkdir -p "$ports"
rm -f "$ports/com1" "$ports/com3"
: >"$ports/lpt1"
socat pty,raw,echo=0,link="$ports/com1" pty,raw,echo=0,link="$ports/com3" 2>/dev/null &
socat_pid=$!
trap 'kill "$socat_pid" 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -e "$ports/com1" ] && [ -e "$ports/com3" ] && break; sleep 0.1; done
[ -e "$ports/com1" ] || fail "socat made no pty pair"

"$wine_run" reg add 'HKLM\Software\Wine\Ports' /v COM1 /d "$ports/com1" /f >/dev/null
"$wine_run" reg add 'HKLM\Software\Wine\Ports' /v COM3 /d "$ports/com3" /f >/dev/null
"$wine_run" reg add 'HKLM\Software\Wine\Ports' /v LPT1 /d "$ports/lpt1" /f >/dev/null
# For the wineserver that runs now: the devices are looked up through these links at open.
ln -sfn "$ports/com1" "$WINEPREFIX/dosdevices/com1"
ln -sfn "$ports/com3" "$WINEPREFIX/dosdevices/com3"
ln -sfn "$ports/lpt1" "$WINEPREFIX/dosdevices/lpt1"

winpath() { printf 'Z:%s' "${1//\//\\}"; }
PLOTRAX_PORT_HARNESS=1 PLOTRAX_LPT1_FILE=$(winpath "$ports/lpt1") WINEDEBUG=-all \
    "$wine_run" "$exe" --gtest_color=no --gtest_filter='PlotPorts.*'
