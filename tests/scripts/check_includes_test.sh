#!/usr/bin/env bash
# The include check lets the layering through, and catches each way around it.
set -euo pipefail
checker="$(dirname "$(readlink -f "$0")")/../../tools/check-includes"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

status=0
while read -r wanted folder header; do
  mkdir -p "$tree/$folder/feature"
  echo "#include $header" >"$tree/$folder/feature/file.h"
  "$checker" "$tree" 2>/dev/null && got=allowed || got=refused
  if [ "$got" != "$wanted" ]; then
    echo "$header in $folder was $got"
    status=1
  fi
  rm -r "${tree:?}/$folder"
done <<'CASES'
allowed platform <glm/glm.hpp>
refused platform "backend/sdl/window.h"
refused platform <SDL.h>
allowed backend <SDL.h>
refused backend "core/singleton.h"
allowed core "player/controller.h"
allowed core <string_view>
refused core "goods/box.h"
refused core <goods/box.h>
refused core "platform/../goods/box.h"
refused core "box.h"
refused core <nlohmann/json.hpp>
refused goods <glm/glm.hpp>
refused goods <unistd.h>
refused street "goods/box.h"
allowed customers "goods/box.h"
refused customers "management/bank.h"
allowed management "customers/customer.h"
allowed content <nlohmann/json.hpp>
refused content "backend/stb/png.h"
allowed app "backend/stb/png.h"
refused extras <vector>
CASES
exit $status
