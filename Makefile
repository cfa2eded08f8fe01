# make play   installs what is missing, builds and starts the game
# make test   installs what is missing, builds and runs every test (and once more under sanitizers)
# make bench  builds and runs the frame-time benchmarks
# make web    installs what is missing and builds the game for the browser into build-web/
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan
WEB_BUILD ?= $(BUILD)-web
CMAKE_FLAGS ?=

.PHONY: deps configure build test test-fast test-asan play sim bench gallery clean web web-deps web-serve test-web-deps

deps:
	@bash scripts/deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRIDE_BENCH=ON $(CMAKE_FLAGS) >/dev/null

build: configure
	@ninja -C $(BUILD) -j $(JOBS)

test-fast: build
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The sanitizer pass reuses the assets of the main build rather than generating them again.
test-asan: build
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRIDE_SANITIZE=ON -DBRIDE_BENCH=OFF \
	  -DBRIDE_PREBUILT_ASSETS=$(abspath $(BUILD))/assets $(CMAKE_FLAGS) >/dev/null
	@ninja -C $(ASAN_BUILD) -j $(JOBS)
	@ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

test: test-web-deps test-fast test-asan

# The web tests skip themselves when these cannot be installed.
test-web-deps:
	@bash scripts/deps.sh --web || echo "The web build's tools could not be installed: its tests will be skipped"

play: build
	@bash scripts/play.sh $(BUILD)

sim: build
	@$(BUILD)/bin/bride-sim $(ARGS)

bench: build
	@$(BUILD)/bin/bench_render
	@$(BUILD)/bin/bench_spa

# The web build needs Emscripten and, for its tests, Chromium: installed here, not for play.
web-deps:
	@bash scripts/deps.sh --web

web: build web-deps
	@bash scripts/web-build.sh $(BUILD) $(WEB_BUILD) $(JOBS)

# Serves build-web/ on localhost and prints the address (PORT=0 picks a free port).
PORT ?= 8080
web-serve: web
	@node scripts/web-serve.js $(WEB_BUILD) $(PORT)

-include tools/gallery.mk

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(WEB_BUILD)
