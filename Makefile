# Two commands do everything on a fresh Debian 12 machine:
#   make run    install what is missing, build, start the main program on the bundled database
#   make test   install what is missing, build (also with sanitizers), run every test
BUILD ?= build
BUILD_SAN ?= build-sanitize
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps test-deps configure build run test bench package format clean

all: build

deps:
	@tools/install-deps.sh

test-deps:
	@tools/install-deps.sh --test

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

$(BUILD_SAN)/CMakeCache.txt:
	cmake -S . -B $(BUILD_SAN) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKUDORA_SANITIZE=ON $(CMAKE_FLAGS)

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -x $(BUILD)/bin/kudorix ]; then cd $(BUILD)/bin && exec ./kudorix; \
	else $(BUILD)/bin/kudora-db check $(BUILD)/bin/comps.va; fi

test: test-deps
	@tools/run-tests.sh $(BUILD) $(BUILD_SAN)

# A Debian package of an optimised build installed under /usr: build-package/kudora_*.deb
package: deps
	@tools/install-deps.sh --test
	cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DKUDORA_BUILD_TESTS=OFF
	cmake --build build-package -j $(JOBS)
	cd build-package && cpack

bench: test-deps build
	@bench/run.sh $(BUILD)

format:
	@find common engine settings speech app saver tools tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(BUILD_SAN) build-package
