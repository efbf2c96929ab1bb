#!/usr/bin/env bash
# Installs the game into a scratch folder, as a desktop would get it, and checks what it holds.
# Usage: installation.sh <cmake> <build folder>
set -euo pipefail

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$1" --install "$2" --prefix "$scratch" >/dev/null
cd "$scratch"

fail() {
  echo "$1"
  exit 1
}

[[ -x bin/pelko-murra ]] || fail "The game is not installed"
[[ -f share/doc/pelko-murra/LICENSE ]] || fail "The game's licence is not installed"

# Every font lies beside its licence, which is named after its family: DejaVu-LICENSE.txt.
fonts=share/pelko-murra/assets/fonts
[[ -f $fonts/CherryBomb-Regular.otf && -f $fonts/DejaVuSans.ttf ]] || fail "The fonts are missing"
for font in "$fonts"/*.otf "$fonts"/*.ttf; do
  licensed=
  for licence in "$fonts"/*.txt; do
    family=$(basename "$licence")
    [[ $(basename "$font") == "${family%%-*}"* ]] && licensed=yes
  done
  [[ $licensed ]] || fail "$font has no licence beside it"
done

desktop-file-validate share/applications/*.desktop
metainfo=(share/metainfo/*.metainfo.xml)
[[ ${#metainfo[@]} -eq 1 ]] || fail "Expected one metainfo file, found ${#metainfo[@]}"
appstreamcli validate --no-net "${metainfo[0]}"
grep -q "<launchable type=\"desktop-id\">$(basename share/applications/*.desktop)<" "${metainfo[0]}" ||
  fail "The metainfo names another desktop entry"
