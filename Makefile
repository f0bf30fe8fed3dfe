# Set-up, build and run. Every target installs what it needs first.
JOBS ?= $(shell nproc)
ASAN_DIR := build/asan
RELEASE_DIR := build/release

.PHONY: all deps test build-test bench clean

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

clean:
	rm -rf build
