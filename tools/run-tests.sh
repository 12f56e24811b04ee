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

# The scripts pass shellcheck (.shellcheckrc): the tools and the package test with every note
# heeded, the end-to-end tests and the benchmarks free of errors.
if command -v shellcheck >/dev/null; then
    shellcheck tools/*.sh tests/package/*.sh debian/tests/installed
    shellcheck --severity=error tests/e2e/*.sh bench/*.sh
fi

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
# Built only, so the stand-ins that replace the X11 pieces keep compiling.
configure "$build-nox11" -DCMAKE_BUILD_TYPE=Release -DKUDORA_WITH_X11=OFF \
    -DKUDORA_BUILD_TESTS=OFF -DKUDORA_BUILD_BENCH=OFF
cmake --build "$build" -j "$jobs"
cmake --build "$sanitize" -j "$jobs"
cmake --build "$build-nox11" -j "$jobs"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:intercept_strstr=0}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tools/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

tools/test-services.sh ctest --test-dir "$build" --output-on-failure -j 3 --timeout 600
tools/test-services.sh ctest --test-dir "$sanitize" --output-on-failure -j 3 --timeout 900

# The AppStream entry and the desktop entries as software centres and menus read them.
appstreamcli validate --no-net packaging/org.kudora.Kudorix.metainfo.xml
desktop-file-validate packaging/*.desktop packaging/screensavers/*.desktop
# The binaries the tests ran carry every hardening flag, and a second build of the tree in
# another folder gives the same bytes.
tools/check-hardening.sh "$build/bin"
JOBS=$jobs tools/check-reproducible.sh tree "$build"

# The Debian package as a distribution builds it, twice in two folders: the two must be the
# same bytes. Then what Debian's checker says of it (overrides in debian/ say why), its
# binaries' hardening, and, as root (as in CI), installed, checked and removed in a throw-away
# system that leaves this one as it was.
JOBS=$jobs tools/build-package.sh "$build/package"
JOBS=$jobs tools/build-package.sh "$build/package-again"
tools/check-reproducible.sh packages "$build/package" "$build/package-again"
arch=$(dpkg --print-architecture)
lintian --pedantic --fail-on error,warning,pedantic "$build"/package/kudora_*_"$arch".changes
deb=$(ls "$build"/package/kudora_*_"$arch".deb)
unpacked=$(mktemp -d)
dpkg-deb -x "$deb" "$unpacked"
tools/check-hardening.sh "$unpacked"
rm -rf "$unpacked"
if [[ $(id -u) -eq 0 ]]; then
    tools/test-services.sh bash tests/package/install.sh "$deb"
fi
