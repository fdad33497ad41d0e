#!/usr/bin/env bash
# Configures and builds into build/:  build.sh [target…]   (every target when none is named)
#
# The game, the sound player and the settings tool; the tests and benchmarks as well when
# BUILD_TESTING=ON is in the environment (scripts/test.sh) or already in build/. Every build
# compiles with the same flags — warnings as errors, Debian's hardening flags — so the game, the
# test suite and the package share their compiled objects.
set -euo pipefail
cd "$(dirname "$0")/.."

args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DKUHAMO_WERROR=ON)
# Ninja when it is installed (scripts/deps.sh installs it): a build with nothing to do takes a few
# seconds, where Make spends half a minute looking. A build/ made by the other generator is
# configured afresh (its cache and CMake's own folder go; ccache keeps the rebuild cheap).
if command -v ninja >/dev/null 2>&1; then
  generator=Ninja
else
  generator="Unix Makefiles"
fi
if [ -f build/CMakeCache.txt ]; then
  made_by="$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' build/CMakeCache.txt)"
  if [ -n "$made_by" ] && [ "$made_by" != "$generator" ]; then
    echo "build/ was made by $made_by; configuring it again for $generator" >&2
    rm -rf build/CMakeCache.txt build/CMakeFiles
  fi
fi
args+=(-G "$generator")
if [ -n "${BUILD_TESTING:-}" ]; then
  args+=(-DBUILD_TESTING="$BUILD_TESTING")
fi
# ccache makes a rebuild after a switch of branch cheap; without it the compiler runs directly.
if command -v ccache >/dev/null 2>&1; then
  args+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
else
  args+=(-DCMAKE_CXX_COMPILER_LAUNCHER=)
fi
# Debian's flags with all of its hardening (fortified functions, stack protector, read-only
# relocations bound at start-up). Its map of the source folder applies to the debug information
# only: a failing test still names its source file by the full path.
if command -v dpkg-buildflags >/dev/null 2>&1; then
  export DEB_BUILD_MAINT_OPTIONS="hardening=+all reproducible=-fixfilepath"
  args+=("-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
         "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)")
fi
cmake -S . -B build "${args[@]}" >/dev/null

targets=()
if [ $# -gt 0 ]; then
  targets=(--target "$@")
fi
cmake --build build -j"$(nproc)" "${targets[@]}"
