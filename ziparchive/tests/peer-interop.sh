#!/usr/bin/env bash
# Interoperation with Info-ZIP: archives our library writes under Wine pass `unzip -t` and
# unpack to the same tree; archives `zip` writes unpack through our library.
# Usage: peer-interop.sh WINE-RUN ZIPPEER-EXE
set -euo pipefail
wine_run=$1
tool=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
winpath() { printf 'Z:%s' "${1//\//\\}"; }
peer() { "$wine_run" "$tool" "$@"; }
fail() { echo "FAIL: $*" >&2; exit 1; }

src=$work/src
gbk=$work/gbk
mkdir -p "$src/front/sleeve" "$src/back" "$src/empty-folder" "$gbk/女装"
python3 - "$src" "$gbk" <<'PY'
import os, random, sys
root, gbk = sys.argv[1], sys.argv[2]
rnd = random.Random(8)
words = ["collar", "sleeve", "cuff", "hem", "pocket", "yoke", "dart", "36", "38", "1.25"]
def text(n): return (" ".join(rnd.choice(words) for _ in range(n // 5)) + "\r\n").encode()
open(os.path.join(root, "readme.txt"), "wb").write(text(40000))
open(os.path.join(root, "front", "piece1.dat"), "wb").write(bytes(rnd.getrandbits(8) for _ in range(30000)))
open(os.path.join(root, "front", "sleeve", "grade.txt"), "wb").write(text(5000))
open(os.path.join(root, "back", "empty.txt"), "wb").write(b"")
open(os.path.join(root, "back", "style.bmp"), "wb").write(b"BM" + bytes((i * 7 // 300) % 256 for i in range(200000)))
open(os.path.join(gbk, "女装", "款式说明.txt"), "wb").write("领口 袖口\r\n".encode("gbk") * 300)
PY

# 1. Ours, read by unzip. Our names are the full paths without the drive. Our folder
#    entries carry no trailing slash, so unzip would unpack them as empty files: it tests
#    the tree with folders and unpacks a tree of files only.
peer pack "$(winpath "$work/ours.zip")" "$(winpath "$src")"
unzip -t "$work/ours.zip" >"$work/t1.log" || { cat "$work/t1.log"; fail "unzip -t rejected our archive"; }
grep -q "No errors detected" "$work/t1.log" || fail "unzip -t did not confirm our archive"
peer unpack "$(winpath "$work/ours.zip")" "$(winpath "$work/out-ours")" || fail "our library could not read ours.zip"
diff -r "$src" "$work/out-ours$src" || fail "our archive unpacked to another tree"
flat=$work/flat
mkdir "$flat" && cp "$src/readme.txt" "$src/front/piece1.dat" "$src/back/style.bmp" "$src/back/empty.txt" "$flat/"
peer pack "$(winpath "$work/flat.zip")" "$(winpath "$flat")"
mkdir "$work/out1"
(cd "$work/out1" && unzip -q ../flat.zip) || fail "unzip could not unpack our archive"
diff -r "$flat" "$work/out1$flat" || fail "unzip unpacked another tree than ours packed"

# Chinese names travel in the OEM code page (GBK here): unzip accepts the archive, and our
# library gives the names back unchanged.
peer pack "$(winpath "$work/gbk.zip")" "$(winpath "$gbk")"
unzip -tq "$work/gbk.zip" >/dev/null || fail "unzip rejected our archive with Chinese names"
peer unpack "$(winpath "$work/gbk.zip")" "$(winpath "$work/out-gbk")" || fail "our library could not read gbk.zip"
diff -r "$gbk" "$work/out-gbk$gbk" || fail "Chinese names did not come back unchanged"

# 2. A spanned archive that fits one volume is a plain one that unzip accepts.
peer span "$(winpath "$work/one.zip")" 100000000 "$(winpath "$src")"
[ ! -e "$work/one.000" ] || fail "a one-volume spanned archive left a numbered volume"
unzip -tq "$work/one.zip" >/dev/null || fail "unzip rejected our one-volume spanned archive"

# 3. Info-ZIP's archives, read by ours: deflated with folder entries, stored, without
#    folder entries, with a comment, and with a program stub before the archive.
(cd "$src" && zip -q -2 -r "$work/theirs.zip" .)
(cd "$src" && zip -q -0 -r "$work/stored.zip" .)
(cd "$src" && zip -q -9 -r -D "$work/nodirs.zip" .)
cp "$work/theirs.zip" "$work/comment.zip" && echo "style export" | zip -q -z "$work/comment.zip"
head -c 4096 /dev/zero >"$work/stub.zip" && cat "$work/theirs.zip" >>"$work/stub.zip" && zip -q -A "$work/stub.zip"
for a in theirs stored comment stub; do
    peer unpack "$(winpath "$work/$a.zip")" "$(winpath "$work/out-$a")" || fail "our library could not read $a.zip"
    diff -r "$src" "$work/out-$a" || fail "$a.zip unpacked to another tree"
done
peer unpack "$(winpath "$work/nodirs.zip")" "$(winpath "$work/out-nodirs")" || fail "our library could not read nodirs.zip"
rmdir "$src/empty-folder"
diff -r "$src" "$work/out-nodirs" || fail "nodirs.zip unpacked to another tree"
# 4. An archive of Info-ZIP's added to, then closed after a failure half way through another
#    entry: unzip lists and tests every complete entry, the old ones and the new one.
cp "$work/theirs.zip" "$work/added.zip"
peer addfail "$(winpath "$work/added.zip")" "$(winpath "$src/readme.txt")" || fail "addfail did not run"
unzip -l "$work/added.zip" >"$work/l.log" || { cat "$work/l.log"; fail "unzip could not list the archive closed after a failure"; }
unzip -Z1 "$work/theirs.zip" >"$work/old-names.txt"
while read -r name; do
    grep -qF "$name" "$work/l.log" || fail "the old entry $name was lost"
done <"$work/old-names.txt"
grep -qF "${src#/}/readme.txt" "$work/l.log" || fail "the complete new entry was lost"
! grep -q "half-written" "$work/l.log" || fail "the half-written entry was listed"
unzip -tq "$work/added.zip" >/dev/null || fail "unzip -t rejected the archive closed after a failure"
echo "peer interoperation: 1 passed, 0 failed"
