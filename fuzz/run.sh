#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, ASan, UBSan) in build-fuzz/ and runs each for
# FUZZ_SECONDS (60 by default), all at once and niced. A target that finds a crash leaves its input in
# build-fuzz/findings/<target>/ and makes the run fail.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}
packages=(clang-14 libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DTW_FUZZ=ON -DTW_TESTS=OFF >/dev/null
cmake --build build-fuzz

# Each target starts from the real files it reads (a few seeds), and keeps what it finds between runs.
declare -A seeds=(
  [store]=fuzz/seeds/prefs.json
  [device_profile]=assets/profiles/default.json
  [text_tables]=assets/Texts.csv
  [ad_settings]=fuzz/seeds/AdSettings.json
  [collapsible_settings]=fuzz/seeds/CollapsibleSettings.json
  [popups]=assets/PopUp_Conditions_DEFAULT_android.json
  [menu_games_order]=fuzz/seeds/MenuGamesOrder.txt
  [play_script]="app/testdata/smoke.play games/shapesorter/ShapeSorter_round.play"
)
pids=()
for target in "${!seeds[@]}"; do
  corpus=build-fuzz/corpus/$target findings=build-fuzz/findings/$target
  mkdir -p "$corpus" "$findings"
  cp ${seeds[$target]} "$corpus"/
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 \
    nice -n 10 build-fuzz/fuzz/fuzz_$target "$corpus" -max_total_time="$seconds" -rss_limit_mb=4096 \
    -max_len=262144 -artifact_prefix="$findings/" >"build-fuzz/$target.log" 2>&1 &
  pids+=("$!:$target")
done
status=0
for entry in "${pids[@]}"; do
  if wait "${entry%%:*}"; then
    echo "fuzz ${entry#*:}: clean for ${seconds} s ($(grep -o 'stat::number_of_executed_units: [0-9]*' "build-fuzz/${entry#*:}.log" | grep -o '[0-9]*$' || echo '?') runs)"
  else
    echo "fuzz ${entry#*:}: FOUND A FAULT, see build-fuzz/${entry#*:}.log and build-fuzz/findings/${entry#*:}/"
    status=1
  fi
done
exit $status
