# The two commands of the README: `make run` and `make test`.
# Both install the Debian packages that are missing, configure and build first.

BUILD      ?= build
TYPE       ?= RelWithDebInfo
QV_WERROR  ?= OFF
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_ARGS ?=
ARGS       ?=

.PHONY: all deps configure build run test test-main test-asan format format-check lint bench bench-export fuzz install clean

all: build

deps:
	@bash scripts/install-deps.sh

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(TYPE) -DQV_WERROR=$(QV_WERROR) $(CMAKE_ARGS)

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(TYPE) -DQV_WERROR=$(QV_WERROR) $(CMAKE_ARGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@bash scripts/run.sh $(BUILD)/bin/qorvane $(ARGS)

# Every test of the normal build, then the unit and dialog tests again in a
# second build with AddressSanitizer and UndefinedBehaviorSanitizer.
test: test-main test-asan

# The end-to-end tests drive real windows under their own Xvfb: they run after
# the others, two at a time, so a loaded machine does not starve them.
E2E_JOBS ?= 2
test-main: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) -LE e2e
	ctest --test-dir $(BUILD) --output-on-failure -j $(E2E_JOBS) -L e2e

ASAN_BUILD ?= build-asan
test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON -DQV_BENCH=OFF -DQV_WERROR=$(QV_WERROR) $(CMAKE_ARGS)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:halt_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS) -LE e2e

SOURCES = $(shell git ls-files '*.cpp' '*.h' '*.hpp' 2>/dev/null)

format: deps
	clang-format -i $(SOURCES)

format-check: deps
	@clang-format --dry-run --Werror $(SOURCES) && echo "format: clean"

lint: configure
	run-clang-tidy -quiet -j $(JOBS) -p $(BUILD) \
	  '$(CURDIR)/(platform|velkdll|commun1|plan|projection|reports|fieldtext|dataentry|tools|printing|drivers|app)/.*\.cpp'

# Installs the program, its libraries, drivers, help, desktop entry, icon and
# plan-file type under PREFIX (DESTDIR for staging).
PREFIX  ?= /usr/local
DESTDIR ?=
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix $(PREFIX)

FUZZ_SECONDS ?= 600
FUZZ_BUILD   ?= build-fuzz
# Each libFuzzer target for FUZZ_SECONDS seconds, built with clang in FUZZ_BUILD.
fuzz: deps
	FUZZ_BUILD=$(FUZZ_BUILD) bash scripts/fuzz.sh $(FUZZ_SECONDS)

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

# qorvane --export beside gnuplot drawing the same chart, as whole processes
# (skipped without gnuplot: apt-get install gnuplot-nox).
bench-export: build
	@bash bench/export_vs_gnuplot.sh $(BUILD)/bin/qorvane examples/retiree.qrv

clean:
	rm -rf $(BUILD)
