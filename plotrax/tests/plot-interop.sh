#!/usr/bin/env bash
# Interoperation with hp2xx: the HP-GL files our writers make under Wine for a fixture sheet
# are read and rendered by hp2xx without an error or an ignored command. hp2xx does not read
# DMPL, so the carving machine's file is checked by its bytes.
# Usage: plot-interop.sh WINE-RUN PLOTPEER-EXE DRAW.FNT
set -euo pipefail
wine_run=$1
tool=$2
font=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
winpath() { printf 'Z:%s' "${1//\//\\}"; }
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v hp2xx >/dev/null || fail "hp2xx is missing (scripts/setup installs it)"

"$wine_run" "$tool" "$(winpath "$font")" "$(winpath "$work")" || fail "plotpeer could not write the plots"

for t in 0 1 2 3 4 5 6 8 9 10 11; do
    plt=$work/type$t.plt
    [ -s "$plt" ] || fail "type $t: no plot file"
    log=$work/type$t.log
    hp2xx -m png -f "$work/type$t.png" "$plt" >"$log" 2>&1 || { cat "$log"; fail "type $t: hp2xx failed"; }
    grep -q 'HPGL command(s) ignored: 0$' "$log" || { cat "$log"; fail "type $t: hp2xx ignored commands"; }
    grep -q 'Unexpected event(s): *0$' "$log" || { cat "$log"; fail "type $t: hp2xx met unexpected events"; }
    if grep -qi 'error' "$log"; then cat "$log"; fail "type $t: hp2xx reported an error"; fi
    [ "$(head -c 4 "$work/type$t.png" | od -An -tx1 | tr -d ' \n')" = 89504e47 ] || fail "type $t: no PNG"
done
# Pen plotters draw the dashed kinds; the garment plotter's three bands each end a page.
grep -q 'LT2,3,1;' "$work/type2.plt" || fail "type 2: no dashed line"
[ "$(grep -o 'PG;' "$work/type8.plt" | wc -l)" = 4 ] || fail "type 8: not three bands and the end"

dmpl=$work/type7.plt
[ "$(head -c 7 "$dmpl")" = ';:ECMAH' ] || fail "type 7: no DMPL initialisation"
[ "$(tail -c 2 "$dmpl")" = '@;' ] || fail "type 7: no DMPL end"
if grep -q 'PG;\|PU\|PD' "$dmpl"; then fail "type 7: HP-GL pen commands in DMPL"; fi
grep -Eq '^;:ECMAH(LT[0-9,]*;)?(U-?[0-9]+,-?[0-9]+,|D-?[0-9]+,-?[0-9]+,|LT[0-9,]*;)+@;$' "$dmpl" \
    || fail "type 7: commands other than U, D and line types"
echo "plot-interop: all files read"
