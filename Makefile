# Set-up, build and run. Every target installs what it needs first.
JOBS ?= $(shell nproc)
ASAN_DIR := build/asan
RELEASE_DIR := build/release
FUZZ_DIR := build/fuzz
FUZZ_SECONDS ?= 60

.PHONY: all deps test build-test bench fuzz format format-check format-all clean

all: build-test

deps:
	scripts/install-deps

build-test: deps
	cmake -S . -B $(ASAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
	  -DTAVIX_SANITIZE=ON -DTAVIX_BUILD_TESTS=ON
	cmake --build $(ASAN_DIR) -j $(JOBS)

test: build-test
	cd $(ASAN_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 300

bench: deps
	cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVIX_BUILD_TESTS=OFF -DTAVIX_BUILD_BENCH=ON
	cmake --build $(RELEASE_DIR) -j $(JOBS)
	@set -e; for b in $(RELEASE_DIR)/bin/bench_*; do echo "== $$b"; $$b; done

# Every fuzz target runs FUZZ_SECONDS on a scratch copy of its seed corpus (fuzz/corpus/<target>);
# what it finds goes to build/fuzz/artifacts.
# Leak detection is on and suppresses only what tests/lsan.supp names (the software GL driver, which the
# parameter-editing and debugger-link targets load for their views, and glibc's locale search list), so
# every other leak reported is one of our loaders (or of the archive below them) and a finding.
fuzz:
	scripts/install-deps --fuzz
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
	  -DTAVIX_BUILD_TESTS=OFF -DTAVIX_BUILD_FUZZ=ON
	cmake --build $(FUZZ_DIR) -j $(JOBS)
	@set -e; for f in $(FUZZ_DIR)/bin/fuzz_*; do \
	  name=$$(basename $$f); corpus=$(FUZZ_DIR)/corpus/$$name; mkdir -p $$corpus $(FUZZ_DIR)/artifacts; \
	  if [ -d fuzz/corpus/$$name ]; then cp -n fuzz/corpus/$$name/* $$corpus/ 2>/dev/null || true; fi; \
	  echo "== $$name"; ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp $$f -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=2048 -detect_leaks=1 -artifact_prefix=$(FUZZ_DIR)/artifacts/ $$corpus; done

# The house format (.clang-format): `make format` formats the C++ files that differ from FORMAT_BASE
# (main), `make format-check` lists those of them that the formatter would change (and fails then);
# `make format-all` formats every C++ file of the tree. Tables stand under `// clang-format off`.
FORMAT_BASE ?= main
CLANG_FORMAT ?= clang-format-14
changed_sources = git diff --name-only --diff-filter=ACMR $(FORMAT_BASE) -- '*.cpp' '*.h'

format:
	@$(changed_sources) | xargs -r -P $(JOBS) -n 8 $(CLANG_FORMAT) --style=file -i

format-check:
	@out=$$($(changed_sources) | xargs -r -P $(JOBS) -I{} sh -c \
	  '$(CLANG_FORMAT) --style=file --dry-run -Werror "{}" >/dev/null 2>&1 || echo "{}"' | sort); \
	[ -z "$$out" ] || { echo "$$out"; exit 1; }

format-all:
	@git ls-files -- '*.cpp' '*.h' | xargs -r -P $(JOBS) -n 8 $(CLANG_FORMAT) --style=file -i

clean:
	rm -rf build
