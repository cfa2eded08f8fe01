# make         builds the game: the desktop window, the simulator and their assets
# make play    installs what the game needs, builds it and starts it in a window
# make test    installs what the tests need, builds everything and runs every test pass
# make help    lists every target
# make web     builds the game for browsers into build-web/ (installing Emscripten and Chromium)
# SKIP_DEPS=1  skips the check of the packages the build needs (scripts/deps.sh)
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan
WEB_BUILD ?= $(BUILD)-web
FUZZ_BUILD ?= build-fuzz
CMAKE_FLAGS ?=
PREFIX ?= /usr/local
# What the game needs, without the tests and benchmarks.
GAME_TARGETS = bride bride-sim assets
# The passes of `make test`, in order; each prints one line and keeps its output in a log file.
TEST_PASSES ?= test-fast test-asan fuzz-smoke
CONFIGURE = cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRIDE_BENCH=ON $(CMAKE_FLAGS) >/dev/null

.DEFAULT_GOAL := game
.PHONY: game deps deps-play configure build test test-fast test-asan play install sim bench bench-desktop bench-web gallery \
        readme-picture help clean fuzz fuzz-smoke monkey web web-deps web-serve test-deps

game: deps-play ## build the game: bride, bride-sim and the assets
	@$(CONFIGURE)
	@ninja -C $(BUILD) -j $(JOBS) $(GAME_TARGETS)

deps: ## install the Debian packages of the game, the tests and the benchmarks
	@bash scripts/deps.sh all

deps-play: ## install the Debian packages the game needs to build and play
	@bash scripts/deps.sh play

configure: deps
	@$(CONFIGURE)

build: configure ## build everything: the game, the tests and the benchmarks
	@ninja -C $(BUILD) -j $(JOBS)

# One test more at once than JOBS: the window tests and the web page's spend most of their time
# waiting on the wall clock or a browser, which would leave a core idle.
test-fast: build ## run the tests once
	@ctest --test-dir $(BUILD) --output-on-failure -j $(shell echo $$(( $(JOBS) + 1 )))

# The sanitizer pass reuses the assets of the main build rather than generating them again, and
# builds and runs what its labels leave it (tests/CMakeLists.txt): no stage cases, which the Release
# pass runs; no leak detection in the tests of foreign code. Leaks are errors everywhere else.
ASAN_CONFIGURE = cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRIDE_SANITIZE=ON -DBRIDE_BENCH=OFF \
  -DBRIDE_PREBUILT_ASSETS=$(abspath $(BUILD))/assets -DBRIDE_TEST_JOBS=$(JOBS) $(CMAKE_FLAGS) >/dev/null
test-asan: build ## run the tests under the address, undefined-behaviour and leak sanitizers
	@$(ASAN_CONFIGURE)
	@ninja -C $(ASAN_BUILD) -j $(JOBS)
	@ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

test: test-deps ## every pass in TEST_PASSES, one summary line each, full output in build/logs/
	@MAKE="$(MAKE)" JOBS=$(JOBS) bash scripts/test_passes.sh $(BUILD)/logs $(TEST_PASSES)

# The web tests skip themselves, each with one line, when these cannot be installed.
test-deps: deps
	@bash scripts/deps.sh web || echo "The web build's tools could not be installed: its tests will be skipped"

play: game ## start the game in a window (without a display: how to play headless)
	@bash scripts/play.sh $(BUILD)

install: game ## install into PREFIX (default /usr/local): programs, assets, menu entry, icon, manual
	@cmake --install $(BUILD) --prefix $(PREFIX)

sim: game ## the headless simulator: make sim ARGS="--script examples/first_look.txt --shots shots"
	@$(BUILD)/bin/bride-sim $(ARGS)

bench: build ## frame times of the real frames: ours against pixman and cairo; launch and scene changes; the makeup and dress-up stages' builds
	@$(BUILD)/bin/bench_frames
	@$(BUILD)/bin/bench_launch
	@if [ -x $(BUILD)/bin/bench_makeup ]; then $(BUILD)/bin/bench_makeup; fi
	@if [ -x $(BUILD)/bin/bench_dressup ]; then $(BUILD)/bin/bench_dressup; fi

bench-desktop: game ## the desktop game's share of a processor core on the title screen and in each stage left still, under Xvfb
	@bash bench/desktop_cpu.sh $(BUILD)/bin/bride
	@for stage in spa makeup dressup mehndi; do bash bench/desktop_cpu.sh $(BUILD)/bin/bride 10 $$stage; done

# The page plays every web test script in real time in headless Chromium, at full speed and with the
# CPU slowed four times; one line a screen.
bench-web: web ## the web page's frames a second and longest scene-change frame per screen, at 1x and 4x CPU
	@bash scripts/web-puppeteer.sh $(WEB_BUILD)
	@NODE_PATH=$(abspath $(WEB_BUILD))/npm/node_modules node bench/web_frames.js $(WEB_BUILD) \
	  $(sort $(wildcard tests/web/scripts/*.txt))

readme-picture: build ## docs/screens.png, the README's row of screens, from the simulator
	@bash scripts/readme_picture.sh $(BUILD) docs/screens.png

# The web build needs Emscripten and, for its tests, Chromium: installed here, not for play.
web-deps:
	@bash scripts/deps.sh web

web: build web-deps ## the game for browsers, an installable offline app: build-web/ with the page, programs, data, manifest and service worker
	@bash scripts/web-build.sh $(BUILD) $(WEB_BUILD) $(JOBS)

PORT ?= 8080
web-serve: web ## serve build-web/ on localhost as a static host would and print the address (PORT=0 picks a free one)
	@node scripts/web-serve.js $(WEB_BUILD) $(PORT)

-include tools/gallery.mk

# libFuzzer targets, built with clang apart from the rest; `make test` runs each a few seconds.
FUZZ_SECONDS ?= 60
FUZZ_SMOKE_SECONDS ?= 3
fuzz: build ## run each libFuzzer target for FUZZ_SECONDS seconds (default 60)
	@bash scripts/fuzz.sh $(abspath $(BUILD))/assets $(FUZZ_BUILD) $(FUZZ_SECONDS) $(JOBS)

fuzz-smoke: build ## run each libFuzzer target for a few seconds
	@bash scripts/fuzz.sh $(abspath $(BUILD))/assets $(FUZZ_BUILD) $(FUZZ_SMOKE_SECONDS) $(JOBS)

# Random input through the sanitizer build's simulator from every place of the game, with a new
# seed each time (MONKEY_SEED=S repeats one); the sanitizer pass runs a short one with a fixed seed.
EVENTS ?= 200000
MONKEY_SEED ?= $(shell date +%s)
monkey: build ## EVENTS random input events (default 200000) from every place of the game, under sanitizers
	@$(ASAN_CONFIGURE)
	@ninja -C $(ASAN_BUILD) -j $(JOBS) bride-monkey bride-sim
	@ASAN_OPTIONS=detect_leaks=1 $(ASAN_BUILD)/bin/bride-monkey --sim $(ASAN_BUILD)/bin/bride-sim --events $(EVENTS) \
	  --seed $(MONKEY_SEED) --jobs $(JOBS) --out $(ASAN_BUILD)/monkey

help: ## list the targets
	@grep -hE '^[a-z][a-z-]*:.*## ' $(MAKEFILE_LIST) | sort | awk -F':.*## ' '{ printf "  make %-16s %s\n", $$1, $$2 }'

clean: ## remove the build folders
	rm -rf $(BUILD) $(ASAN_BUILD) $(WEB_BUILD) $(FUZZ_BUILD)
