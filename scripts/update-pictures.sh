#!/usr/bin/env bash
# Copies the pictures of the windows the build draws (build/finestre, made by
# make_pictures for the manual and the help) into docs/pictures/, where the
# README shows them and from where they are published at the addresses the
# AppStream data names (https://www.selvora-software.it/screenshots/<file>).
# Run it after a change to a pictured window and commit the pictures: the
# test app_tst_windowpictures fails while a picture there is missing or has
# another size than the build's table gives.
# Usage: scripts/update-pictures.sh [build folder]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-${SELVORA_BUILD_DIR:-$here/build}}"
from="$build/finestre"
to="$here/docs/pictures"

cmake --build "$build" --target window_pictures
shopt -s nullglob
pictures=("$from"/finestra-*.png)
if [ ${#pictures[@]} -eq 0 ]; then
  echo "update-pictures: no pictures in $from" >&2
  exit 1
fi
mkdir -p "$to"
rm -f "$to"/finestra-*.png
cp "${pictures[@]}" "$to/"
echo "update-pictures: ${#pictures[@]} pictures in $to"
