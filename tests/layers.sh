#!/usr/bin/env bash
# Checks that includes point one way only.
set -euo pipefail
cd "$(dirname "$0")/../src"
status=0

# forbid <what is wrong> <arguments for grep>...
forbid() {
  if grep --recursive --line-number --extended-regexp "${@:2}"; then
    echo "^ $1"
    status=1
  fi
}

layers=(platform shapes app engine objects levels scenes)
for i in "${!layers[@]}"; do
  later=$(IFS='|' && echo "${layers[*]:i+1}|helperlib")
  forbid "${layers[i]} includes from a later layer" "^#include \"(${later#|})/" "${layers[i]}"
done
forbid "the helper library includes from the game" \
  "^#include \"($(IFS='|' && echo "${layers[*]:1}"))/" helperlib

libraries='^#include <(SDL|box2d/|libav|libsw|curl/)'
forbid "a library shows outside the platform" "$libraries" --exclude-dir=platform .
forbid "a library shows in a header" "$libraries" --include='*.h' --exclude-dir=backend platform
forbid "the backend is used outside main.cpp" '^#include "platform/backend/' \
  --exclude-dir=backend --exclude=main.cpp .
exit $status
