#!/usr/bin/env bash
# Interoperation with Info-ZIP: a style exported as Morvane exports it passes `unzip -t` and holds
# the style folder's files and folders under "tavotemp/", each folder's files before its
# sub-folders, each sub-folder followed by what it holds, deflated "fast" (level 2); an archive
# that `zip -r -2` made of a folder "tavotemp" imports as the style folder. The same for a marker:
# its sheets exported under "tavotemp/", and an archive of a folder "tavotemp" of .dat files
# imported as a new marker folder.
# Usage: archive-peer.sh WINE-RUN PEER-EXE DATABASE-FIXTURE
set -euo pipefail
wine_run=$1
tool=$2
fixture=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
winpath() { printf 'Z:%s' "${1//\//\\}"; }
peer() { "$wine_run" "$tool" "$@"; }
fail() { echo "FAIL: $*" >&2; exit 1; }

cp -r "$fixture/Tavo" "$work/Tavo"
style=$work/Tavo/pat0/2
mkdir "$work/out"

# 1. Ours. Our folder entries carry no trailing slash, so unzip would unpack them as empty
#    files: the archive is tested and listed, and its files are compared through a pipe.
peer export "$(winpath "$style")" "$(winpath "$work/out/Coat")" || fail "the export failed"
archive=$work/out/Coat.Zip
unzip -t "$archive" >"$work/t.log" || { cat "$work/t.log"; fail "unzip -t rejected the export"; }
grep -q "No errors detected" "$work/t.log" || fail "unzip -t did not confirm the export"
unzip -Z1 "$archive" >"$work/names"
(cd "$style" && find . -mindepth 1 | sed 's|^\./|tavotemp/|' | sort) >"$work/expected"
sort "$work/names" | diff "$work/expected" - || fail "the export holds other names than the style folder"
python3 - "$work/names" <<'PY' || fail "the export's entries are not in packing order"
import sys
names = [line.rstrip("\n") for line in open(sys.argv[1], encoding="latin-1")]
folders = {n for n in names if any(m.startswith(n + "/") for m in names)}
for i, name in enumerate(names):
    parent = name.rsplit("/", 1)[0]
    if parent != "tavotemp":
        at = names.index(parent)
        assert at < i and all(n.startswith(parent + "/") for n in names[at + 1:i]), name
    if name not in folders:
        assert not any(n in folders and n.rsplit("/", 1)[0] == parent for n in names[:i]), name
PY
while IFS= read -r name; do
    [ -f "$style/${name#tavotemp/}" ] || continue
    unzip -p "$archive" "$name" | cmp -s - "$style/${name#tavotemp/}" || fail "$name differs from the style's file"
done <"$work/names"
files=$(cd "$style" && find . -type f | wc -l)
fast=$(zipinfo -v "$archive" | grep -c "compression sub-type (deflation): *fast" || true)
[ "$fast" -eq "$files" ] || fail "$fast of $files files deflated fast"

# 2. Info-ZIP's archive of a folder "tavotemp", with its folder entries ("tavotemp/",
#    "tavotemp/D/", ...), imports as the style folder into a new numbered folder.
cp -r "$style" "$work/tavotemp"
(cd "$work" && zip -q -r -2 theirs.zip tavotemp)
[ "$(unzip -Z1 "$work/theirs.zip" | head -1)" = "tavotemp/" ] || fail "zip wrote no entry for the folder"
number=$(peer import "$(winpath "$work/theirs.zip")" "$(winpath "$work/Tavo/pat0")" "男装" Coat2 | tr -d '\r') ||
    fail "the import of Info-ZIP's archive failed"
[ "$number" = 6 ] || fail "the import went to folder '$number', not 6"
diff -r "$style" "$work/Tavo/pat0/6" || fail "Info-ZIP's archive imported as another tree"
iconv -f GBK -t UTF-8 "$work/Tavo/pat0/style.set" | tr -d '\r' |
    awk '/^\[/ { section = $0 } section == "[男装]" && $0 == "Coat2=6," { found = 1 } END { exit !found }' ||
    fail "no index entry Coat2=6, in [男装]"

# 3. A marker as Morvane exports it: the sheets of its folder, nothing else, under "tavotemp/".
sheets=$work/Tavo/mark0/1
peer export-marker "$(winpath "$sheets")" "$(winpath "$work/out/CoatMarker")" || fail "the marker export failed"
marker=$work/out/CoatMarker.Zip
unzip -t "$marker" >"$work/t.log" || { cat "$work/t.log"; fail "unzip -t rejected the marker export"; }
grep -q "No errors detected" "$work/t.log" || fail "unzip -t did not confirm the marker export"
[ "$(unzip -Z1 "$marker" | sort | tr '\n' ' ')" = "tavotemp/marker1.dat tavotemp/marker3.dat " ] ||
    fail "the marker export holds $(unzip -Z1 "$marker" | tr '\n' ' ')"
for sheet in marker1.dat marker3.dat; do
    unzip -p "$marker" "tavotemp/$sheet" | cmp -s - "$sheets/$sheet" || fail "$sheet differs from the marker's sheet"
done

# 4. Info-ZIP's archive of a folder "tavotemp" of three sheets imports as marker folder 2.
rm -rf "$work/tavotemp"
mkdir "$work/tavotemp"
for n in 1 2 3; do printf 'sheet %s of theirs' "$n" >"$work/tavotemp/marker$n.dat"; done
(cd "$work" && zip -q -r -2 theirs-marker.zip tavotemp)
value=$(peer import-marker "$(winpath "$work/theirs-marker.zip")" "$(winpath "$work/Tavo/pat0")" "男装" M2 | tr -d '\r') ||
    fail "the import of Info-ZIP's marker archive failed"
[ "$value" = "2,3" ] || fail "the marker import gave '$value', not 2,3"
diff -r "$work/tavotemp" "$work/Tavo/mark0/2" || fail "Info-ZIP's marker archive imported as another folder"
iconv -f GBK -t UTF-8 "$work/Tavo/mark0/marker.set" | tr -d '\r' |
    awk '/^\[/ { section = $0 } section == "[男装]" && $0 == "M2=2,3" { found = 1 } END { exit !found }' ||
    fail "no entry M2=2,3 in [男装] of marker.set"
echo "archive peer interoperation: passed"
