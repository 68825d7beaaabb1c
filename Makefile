# VIRON build entry points. Every target installs missing Debian packages first.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc 2>/dev/null || echo 4)

.PHONY: all deps configure build run test fuzz-smoke bench clean

all: build

deps:
	@sh tools/install-deps.sh

$(BUILD_DIR)/build.ninja: | deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

configure: $(BUILD_DIR)/build.ninja

build: deps configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/bin/viron

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	$(MAKE) fuzz-smoke

# A short run of every fuzz harness over its seed corpus (a replay of the
# seeds where clang's libFuzzer is not installed).
fuzz-smoke: build
	BUILD_DIR=$(abspath $(BUILD_DIR)) JOBS=$(JOBS) sh tests/fuzz/run.sh

bench: build
	$(BUILD_DIR)/bin/viron_bench

clean:
	rm -rf $(BUILD_DIR)
