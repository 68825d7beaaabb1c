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

# The program and its data only: the tests and benchmarks are built by their targets.
run: deps configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target viron viron_data
	$(BUILD_DIR)/bin/viron

# One process per test first (ctest), then each test program once as a whole
# process in a shuffled order, so that no test depends on what ran before it.
test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	@seed=$$(( $$(date +%s) % 99999 + 1 )); \
	for t in $(BUILD_DIR)/bin/viron_*_tests; do \
		echo "$$t, shuffled with seed $$seed (--gtest_shuffle --gtest_random_seed=$$seed)"; \
		QT_QPA_PLATFORM=offscreen $$t --gtest_shuffle --gtest_random_seed=$$seed --gtest_brief=1 || exit 1; \
	done
	$(MAKE) fuzz-smoke

# A short run of every fuzz harness over its seed corpus (a replay of the
# seeds where clang's libFuzzer is not installed).
fuzz-smoke: build
	BUILD_DIR=$(abspath $(BUILD_DIR)) JOBS=$(JOBS) sh tests/fuzz/run.sh

bench: deps configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target viron_bench
	$(BUILD_DIR)/bin/viron_bench

clean:
	rm -rf $(BUILD_DIR)
