# SPDX-FileCopyrightText: 2026 Kudora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Two commands do everything on a fresh Debian 12 machine:
#   make run    install what is missing, build, start the main program on the bundled database
#   make test   install what is missing, build (also with sanitizers), run every test
BUILD ?= build
BUILD_SAN ?= build-sanitize
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps test-deps configure build run test bench package format translations clean

all: build

deps:
	@tools/install-deps.sh

test-deps:
	@tools/install-deps.sh --test

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr $(CMAKE_FLAGS)

$(BUILD_SAN)/CMakeCache.txt:
	cmake -S . -B $(BUILD_SAN) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKUDORA_SANITIZE=ON -DKUDORA_BUILD_BENCH=OFF $(CMAKE_FLAGS)

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD)/bin && exec ./kudorix

test: test-deps
	@tools/run-tests.sh $(BUILD) $(BUILD_SAN)

# The Debian package, built by dpkg-buildpackage from a copy of the tree: build/package/*.deb
package: deps
	@tools/build-package.sh $(BUILD)/package

bench: test-deps build
	@bench/run.sh $(BUILD)

format:
	@find src tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

# The .ts files brought up to date with the texts in the code (then translate what is unfinished).
translations: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) --target translations

clean:
	rm -rf $(BUILD) $(BUILD_SAN)
