#!/usr/bin/env bash
# Builds Kudora twice (plain, and with AddressSanitizer and UndefinedBehaviorSanitizer) and runs
# every test in both, inside the services the tests need (see tools/test-services.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
sanitize=${2:-build-sanitize}
jobs=$(nproc)

configure() { # dir, extra flags...
    local dir=$1; shift
    [[ -f $dir/CMakeCache.txt ]] || cmake -S . -B "$dir" -G Ninja "$@"
}
configure "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
configure "$sanitize" -DCMAKE_BUILD_TYPE=Debug -DKUDORA_SANITIZE=ON
cmake --build "$build" -j "$jobs"
cmake --build "$sanitize" -j "$jobs"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:intercept_strstr=0}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tools/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

tools/test-services.sh ctest --test-dir "$build" --output-on-failure -j 2 --timeout 600
tools/test-services.sh ctest --test-dir "$sanitize" --output-on-failure -j 2 --timeout 900

# The Debian package, installed for real with apt and removed again (root only, as in CI).
if [[ $(id -u) -eq 0 ]]; then
    make -s package >/dev/null
    tools/test-services.sh bash tests/package/install.sh build-package/kudora_*_amd64.deb
fi
