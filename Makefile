# Thin wrapper over CMake: `make run` builds and starts the program in ../work (a folder
# next to the checkout),
# `make test` builds the sanitizer configuration and runs every test.
BUILD      ?= build
TEST_BUILD ?= build-test
WORK       ?= $(abspath $(CURDIR)/../work)
JOBS       ?= $(shell nproc)

.PHONY: run test build deps clean bench

deps:
	@scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNYTAX_TESTS=OFF
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@scripts/prepare-work.sh $(BUILD) $(WORK)
	cd $(WORK) && NYTAX89_DATA=$(abspath $(BUILD))/data $(abspath $(BUILD))/nytax89

test: deps
	cmake -S . -B $(TEST_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DNYTAX_SANITIZE=ON -DNYTAX_WERROR=ON -DNYTAX_BENCH=ON
	cmake --build $(TEST_BUILD) -j $(JOBS)
	cd $(TEST_BUILD) && ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DNYTAX_BENCH=ON -DNYTAX_TESTS=OFF
	cmake --build build-bench -j $(JOBS)

clean:
	rm -rf $(BUILD) $(TEST_BUILD) build-bench
