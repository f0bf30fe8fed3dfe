# Set-up, build and run. Every target installs what it needs first.
JOBS ?= $(shell nproc)
ASAN_DIR := build/asan
RELEASE_DIR := build/release
FUZZ_DIR := build/fuzz
FUZZ_SECONDS ?= 60
DEMO_DIR := build/demo

.PHONY: all deps test build-test bench demo fuzz format format-check format-all clean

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

# The demo: demo/ copied into a fresh $(DEMO_DIR) (the source tree is never written), the script run there by
# the release editor_host with a host folder (demo/host: its config.xml) and a copy-data directory of its
# own, then its checks; a second start reopens and saves both programs, and a second run from a fresh copy
# (second/) must give the same controller programs. The main task window's picture is compared with the
# README's (docs/); a difference is reported, not failed.
DEMO_HOST = $(CURDIR)/$(RELEASE_DIR)/bin/editor_host
DEMO_CHECK = $(CURDIR)/$(RELEASE_DIR)/bin/demo_check
demo_run = mkdir -p -m 700 $(1)/runtime && cd $(1) && $(DEMO_HOST) --project $$PWD/project --host-dir $$PWD/host \
	  --runtime-dir $$PWD/runtime --strict --script

demo: deps
	cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVIX_BUILD_TESTS=OFF -DTAVIX_BUILD_BENCH=ON
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target editor_host editor_front demo_check
	rm -rf $(DEMO_DIR)
	mkdir -p build
	cp -R demo $(DEMO_DIR)
	($(call demo_run,$(DEMO_DIR)) demo.script)
	mkdir $(DEMO_DIR)/first
	cp $(DEMO_DIR)/project/*.output $(DEMO_DIR)/first/
	cd $(DEMO_DIR) && $(DEMO_CHECK) --project project --expected expected.txt --picture conveyor.png --picture grip.png
	($(call demo_run,$(DEMO_DIR)) reopen.script)
	cd $(DEMO_DIR) && $(DEMO_CHECK) --project project --expected expected.txt --same-as first
	mkdir $(DEMO_DIR)/second
	cp -R demo/project demo/host demo/demo.script $(DEMO_DIR)/second/
	($(call demo_run,$(DEMO_DIR)/second) demo.script)
	cd $(DEMO_DIR) && $(DEMO_CHECK) --project second/project --expected expected.txt --same-as project
	@if cmp -s $(DEMO_DIR)/conveyor.png docs/demo-conveyor.png; then \
	  echo "demo: the main task window looks as docs/demo-conveyor.png shows it"; \
	else echo "demo: NOTE: $(DEMO_DIR)/conveyor.png differs from docs/demo-conveyor.png"; fi
	@echo "demo: passed. The programs are in $(DEMO_DIR)/project: conveyor and grip (.design, .output),"
	@echo "demo:   their task-image tiles (*_0_0.jpg) and the index task_image_infos.xml."
	@echo "demo: Pictures of both task windows: $(DEMO_DIR)/conveyor.png and $(DEMO_DIR)/grip.png."
	@echo "demo: To go on at the prompt (then 'open conveyor', ...; editor_host --help lists the commands):"
	@echo "demo:   $(RELEASE_DIR)/bin/editor_host --project $(DEMO_DIR)/project --host-dir $(DEMO_DIR)/host --runtime-dir $(DEMO_DIR)/runtime"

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
