#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kudora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Kudora twice (plain, and with AddressSanitizer and UndefinedBehaviorSanitizer) and runs
# every test in both, inside the services the tests need (see tools/test-services.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
sanitize=${2:-build-sanitize}
jobs=$(nproc)

# The code follows .clang-format.
if command -v clang-format >/dev/null; then
    if git rev-parse --git-dir >/dev/null 2>&1; then
        sources=$(git ls-files '*.cpp' '*.h')
    else
        sources=$(find src tests bench -name '*.cpp' -o -name '*.h')
    fi
    # shellcheck disable=SC2086
    clang-format --dry-run -Werror $sources
fi

configure() { # dir, flags...: applied to a tree made before as well
    local dir=$1; shift
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
}
# The plain tree is the one the package is made from: optimised, for /usr. Debugging
# information, which the package strips anyway, is left to the sanitizer tree.
configure "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr
configure "$sanitize" -DCMAKE_BUILD_TYPE=Debug -DKUDORA_SANITIZE=ON -DKUDORA_BUILD_BENCH=OFF
cmake --build "$build" -j "$jobs"
cmake --build "$sanitize" -j "$jobs"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:intercept_strstr=0}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tools/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

tools/test-services.sh ctest --test-dir "$build" --output-on-failure -j 3 --timeout 600
tools/test-services.sh ctest --test-dir "$sanitize" --output-on-failure -j 3 --timeout 900

# The AppStream entry as software centres read it.
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net packaging/org.kudora.Kudorix.metainfo.xml
fi

# The Debian package of the tested tree: what Debian's checker says of it, then installed for
# real with apt and removed again (root only, as in CI).
rm -f "$build"/kudora_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/kudora_*_amd64.deb)
if command -v lintian >/dev/null; then
    lintian --fail-on error,warning "$deb"
fi
if [[ $(id -u) -eq 0 ]]; then
    tools/test-services.sh bash tests/package/install.sh "$deb"
fi
