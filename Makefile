# make play   installs what is missing, builds and starts the game
# make test   installs what is missing, builds and runs every test (and once more under sanitizers)
# make bench  builds and runs the frame-time benchmarks
# make fuzz FUZZ_SECONDS=N     runs each libFuzzer target for N seconds
# make monkey EVENTS=N         N random input events through the sanitizer build's simulator
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan
LEAK_EXEMPT_TESTS = (JvmAdBridgeTest|DesktopWindow)\.
CMAKE_FLAGS ?=

.PHONY: deps configure build test test-fast test-asan play sim bench gallery clean fuzz fuzz-smoke monkey

deps:
	@bash scripts/deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRIDE_BENCH=ON $(CMAKE_FLAGS) >/dev/null

build: configure
	@ninja -C $(BUILD) -j $(JOBS)

test-fast: build
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The sanitizer pass reuses the assets of the main build rather than generating them again. Leaks
# are errors, except in two tests that run foreign code: the JVM tests (the JVM keeps memory of its
# own until the process ends) and the desktop window test (SDL's X11 and D-Bus libraries, some
# loaded and unloaded at run time, keep allocations until exit); the leak checker would report
# those as ours.
test-asan: build
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRIDE_SANITIZE=ON -DBRIDE_BENCH=OFF \
	  -DBRIDE_PREBUILT_ASSETS=$(abspath $(BUILD))/assets $(CMAKE_FLAGS) >/dev/null
	@ninja -C $(ASAN_BUILD) -j $(JOBS)
	@ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS) -E '^$(LEAK_EXEMPT_TESTS)'
	@ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS) -R '^$(LEAK_EXEMPT_TESTS)' --no-tests=ignore

test: test-fast test-asan fuzz-smoke

# libFuzzer targets, built with clang apart from the rest; `make test` runs each a few seconds.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_SMOKE_SECONDS ?= 3
fuzz: build
	@bash scripts/fuzz.sh $(abspath $(BUILD))/assets $(FUZZ_BUILD) $(FUZZ_SECONDS)

fuzz-smoke: build
	@bash scripts/fuzz.sh $(abspath $(BUILD))/assets $(FUZZ_BUILD) $(FUZZ_SMOKE_SECONDS)

# Random input through the sanitizer build's simulator from every place of the game, with a new
# seed each time (MONKEY_SEED=S repeats one); `make test` runs a short one with a fixed seed.
EVENTS ?= 200000
MONKEY_SEED ?= $(shell date +%s)
monkey: build
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRIDE_SANITIZE=ON -DBRIDE_BENCH=OFF \
	  -DBRIDE_PREBUILT_ASSETS=$(abspath $(BUILD))/assets $(CMAKE_FLAGS) >/dev/null
	@ninja -C $(ASAN_BUILD) -j $(JOBS) bride-monkey bride-sim
	@ASAN_OPTIONS=detect_leaks=1 $(ASAN_BUILD)/bin/bride-monkey --sim $(ASAN_BUILD)/bin/bride-sim --events $(EVENTS) \
	  --seed $(MONKEY_SEED) --jobs $(JOBS) --out $(ASAN_BUILD)/monkey

play: build
	@bash scripts/play.sh $(BUILD)

sim: build
	@$(BUILD)/bin/bride-sim $(ARGS)

bench: build
	@$(BUILD)/bin/bench_render
	@$(BUILD)/bin/bench_spa

-include tools/gallery.mk

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
