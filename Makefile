# Thin wrapper over CMake: `make run` builds and starts the program in ../work (a folder next
# to the checkout); `make test` builds the sanitizer configuration and runs every test, builds
# the Release configuration with warnings as errors, runs the short fuzz runs when clang is
# installed, then `make lint`; `make fuzz` runs each fuzz target for FUZZ_SECONDS.
BUILD      ?= build
TEST_BUILD ?= build-test
FUZZ_BUILD ?= build-fuzz
# The Release configuration, built with warnings as errors by `make test`.
WERROR_BUILD ?= build-werror
# The compile database of `make lint`.
LINT_BUILD ?= build-lint
WORK       ?= $(abspath $(CURDIR)/../work)
JOBS       ?= $(shell nproc)
# Seconds of each fuzz target: in `make fuzz`, and in the test run.
FUZZ_SECONDS      ?= 60
FUZZ_TEST_SECONDS ?= 3
# Targets fuzzed at the same time by `make fuzz`.
FUZZ_JOBS  ?= 4
CLANGXX    := $(shell command -v clang++ 2>/dev/null)

.PHONY: run test build deps clean bench fuzz fuzz-build fuzz-test werror lint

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
	@$(MAKE) --no-print-directory werror
	@$(MAKE) --no-print-directory fuzz-test
	@$(MAKE) --no-print-directory lint

# The optimiser finds what a debug build does not (truncations, overlaps): the Release
# configuration, tests and benchmarks included, must build without a warning.
werror: deps
	cmake -S . -B $(WERROR_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DNYTAX_WERROR=ON \
	  -DNYTAX_BENCH=ON
	cmake --build $(WERROR_BUILD) -j $(JOBS)

# clang-tidy and clang-format over every source (scripts/lint.py). The compile database is
# clang's, so that it holds the fuzz targets too; only the generated headers are built.
lint: deps
	cmake -S . -B $(LINT_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
	  -DNYTAX_FUZZ=ON -DNYTAX_BENCH=ON
	cmake --build $(LINT_BUILD) -j $(JOBS) --target nytax_form_lines nytax_federal_field_table
	scripts/lint.py $(LINT_BUILD) $(JOBS)

bench: deps
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DNYTAX_BENCH=ON -DNYTAX_TESTS=OFF
	cmake --build build-bench -j $(JOBS)

# The fuzz targets need the program built by clang with the fuzzer's coverage, in a build
# folder of their own.
fuzz-build:
ifeq ($(CLANGXX),)
	@echo "The fuzz targets need clang++, which is not installed (apt-get install clang)."
	@exit 1
else
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER=$(CLANGXX) -DNYTAX_FUZZ=ON -DNYTAX_TESTS=OFF \
	  -DNYTAX_FUZZ_TEST_SECONDS=$(FUZZ_TEST_SECONDS)
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
endif

fuzz: deps fuzz-build
	scripts/run-fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_JOBS)

# The short fuzz runs of `make test` (CTest label fuzz); skipped without clang.
fuzz-test:
ifeq ($(CLANGXX),)
	@echo "Fuzz runs skipped: clang++ is not installed."
else
	@$(MAKE) --no-print-directory fuzz-build
	cd $(FUZZ_BUILD) && ctest -L fuzz --output-on-failure -j $(JOBS)
endif

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(FUZZ_BUILD) $(WERROR_BUILD) $(LINT_BUILD) build-bench
