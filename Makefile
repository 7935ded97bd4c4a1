# The two set-up commands: `make run` and `make test`. Both install what is
# missing first (Debian packages, through scripts/install-deps): `make run`
# only what the window needs, `make test` the test tools too, and
# `make test-platforms` the cross compilers and emulators as well.

SHELL := /bin/bash
JOBS ?= $(shell nproc)
APP := build/dev/desktop/velmora

.PHONY: all deps deps-run deps-test deps-platforms deps-web build run test test-platforms web check-web test-web differential-web page-web bench-web release-script page-screenshots format-check test-dev test-asan test-fuzz test-cross desktop-mingw differential native-script bench fuzz fuzz-one screenshot package format clean dialog-texts

all: build

deps: deps-test

deps-run:
	@./scripts/install-deps run

deps-test:
	@./scripts/install-deps run test

deps-platforms:
	@./scripts/install-deps run test platforms

# The programs only (the window and velmora-script), no test program.
build: deps-run
	cmake --preset dev -DVELMORA_TESTS=OFF
	cmake --build --preset dev -j $(JOBS) --target velmora velmora-script

# `make run ARGS=leger.velmora` opens a scenario. Without a screen the program
# says so in one line and ends with status 1.
run: build
	@exec $(APP) $(ARGS)

# Everything that runs natively; the emulated platforms are test-platforms.
test: deps-test format-check test-dev test-asan test-fuzz differential-soft test-web

# The same bytes on ARM and Windows, and the desktop sources for MinGW.
test-platforms: deps-platforms test-cross-soft test-cross-aarch64 test-cross-armhf test-cross-mingw64 desktop-mingw

test-dev:
	cmake --preset dev -DVELMORA_TESTS=ON
	cmake --build --preset dev -j $(JOBS)
	ctest --preset dev -j $(JOBS)

# The core, velmora-script, the desktop program and their tests again, built
# by clang under AddressSanitizer and UBSan, with the fuzz targets in the same
# tree. The toolkit's own allocations that live until the end of the process
# are no leaks of ours: tests/gui/lsan-toolkit.supp leaves them out.
test-asan:
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# The same bytes on other platforms. Each target builds the core, its
# GoogleTest programs and velmora-script, runs them (ctest: the unit tests and
# the golden scripts) and compares velmora-script's output on a seeded set of
# generated window scripts with the native build's, byte for byte:
#   test-cross-soft     the software extended real, natively
#   test-cross-aarch64  64-bit ARM under qemu-aarch64
#   test-cross-armhf    32-bit ARM under qemu-arm
#   test-cross-mingw64  Windows (MinGW-w64, static) under Wine
export WINEPREFIX := $(CURDIR)/build/wine
export WINEDEBUG := -all
CROSS_TARGETS := soft aarch64 armhf mingw64
CROSS_RUN_soft :=
CROSS_RUN_aarch64 := qemu-aarch64 -L /usr/aarch64-linux-gnu
CROSS_RUN_armhf := qemu-arm -L /usr/arm-linux-gnueabihf
CROSS_RUN_mingw64 := /usr/lib/wine/wine64
CROSS_FLAGS_soft := -DVELMORA_SOFT_EXTENDED=ON
CROSS_FLAGS_aarch64 := -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/aarch64.cmake
CROSS_FLAGS_armhf := -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/armhf.cmake
CROSS_FLAGS_mingw64 := -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw64.cmake
CROSS_PROGRAM_mingw64 := velmora-script.exe

test-cross: $(addprefix test-cross-,$(CROSS_TARGETS))

# The differential alone (velmora-script only, no GoogleTest programs).
differential: $(addprefix differential-,$(CROSS_TARGETS))

native-script:
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS) --target velmora-script

# velmora-script optimised as the package builds it: the yardstick of the
# page's one worker in bench-web.
release-script: deps-test
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target velmora-script

configure-cross-%:
	cmake -S . -B build/cross-$* -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_GUI=OFF \
	  -DVELMORA_TESTS=ON -DVELMORA_WERROR=ON $(CROSS_FLAGS_$*)

differential-%: native-script configure-cross-%
	cmake --build build/cross-$* -j $(JOBS) --target velmora-script
	time tests/differential/cross-check.sh $(CURDIR)/build/dev/script/velmora-script \
	  $* "$(CROSS_RUN_$*)" $(CURDIR)/build/cross-$*/script/$(or $(CROSS_PROGRAM_$*),velmora-script)

test-cross-%: differential-%
	cmake --build build/cross-$* -j $(JOBS)
	ctest --test-dir build/cross-$* -L core -j $(JOBS) --output-on-failure

# The desktop sources for syntax with MinGW-w64 and Debian's Qt headers: no
# Qt for Windows is packaged, so this is as near to a Windows build of the
# window as this machine gets.
desktop-mingw: deps-platforms
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS) --target velmora
	scripts/check-desktop-mingw build/dev

# libFuzzer targets, built in the sanitizer tree: `make fuzz` runs each for
# FUZZ_SECONDS; `make test` runs each for a short while. New inputs go to
# build/asan/corpus, never into the seed corpora of fuzz/corpus.
FUZZ_SECONDS ?= 120
FUZZ_TARGETS = $(notdir $(basename $(wildcard fuzz/*.cpp)))

fuzz: deps-test run-fuzz

test-fuzz:
	$(MAKE) --no-print-directory run-fuzz FUZZ_SECONDS=20

run-fuzz:
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	@printf '%s\n' $(FUZZ_TARGETS) | xargs -P $(JOBS) -I{} $(MAKE) --no-print-directory fuzz-one \
	  FUZZ_TARGET={} FUZZ_SECONDS=$(FUZZ_SECONDS)

# One fuzz target for FUZZ_SECONDS; run-fuzz runs JOBS of them side by side.
fuzz-one:
	@mkdir -p build/asan/corpus/$(FUZZ_TARGET)
	@echo "fuzzing $(FUZZ_TARGET) for $(FUZZ_SECONDS) s"
	@if ! build/asan/fuzz/fuzz_$(FUZZ_TARGET) -max_total_time=$(FUZZ_SECONDS) -max_len=4096 \
	    -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix=build/asan/ \
	    build/asan/corpus/$(FUZZ_TARGET) fuzz/corpus/$(FUZZ_TARGET) \
	    > build/asan/$(FUZZ_TARGET).log 2>&1; then \
	  tail -n 60 build/asan/$(FUZZ_TARGET).log; exit 1; \
	fi
	@echo "$(FUZZ_TARGET): $$(grep -E 'stat::(number_of_executed_units|peak_rss_mb)' \
	  build/asan/$(FUZZ_TARGET).log | tr -s ' \n' ' ')"

# The web face, built with Debian's Emscripten into build/web/: the static
# site (index.html, its script, velmora.wasm, the icon, the manifest, the
# font) and velmora-script.js for node. Serve it with
# `python3 -m http.server -d build/web`. Emscripten's tools need Debian's node
# modules.
WEB_SITE := $(CURDIR)/build/web
EMSCRIPTEN_ENV := NODE_PATH=/usr/share/nodejs

deps-web:
	@./scripts/install-deps web

web: deps-web
	$(EMSCRIPTEN_ENV) emcmake cmake -S . -B build/web-core -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DVELMORA_GUI=OFF -DVELMORA_TESTS=OFF -DVELMORA_WEB=ON -DVELMORA_WERROR=ON \
	  -DVELMORA_WEB_OUTPUT=$(WEB_SITE)
	$(EMSCRIPTEN_ENV) cmake --build build/web-core -j $(JOBS)

# velmora-script under node against the native build, byte for byte, on the
# golden scripts and the seeded generated set.
differential-web: web native-script
	time tests/differential/cross-check.sh $(CURDIR)/build/dev/script/velmora-script \
	  web node $(WEB_SITE)/velmora-script.js

# The page in headless Chromium (Debian's python3 with python3-selenium):
# the window, a run, the dialogs, the keyboard, links, generated scenarios,
# against velmora-script; axe-core (npm, pinned by tests/web/package-lock.json)
# checks its accessibility. WEB_BROWSERS browsers (one per processor, at most
# four: each holds a few hundred megabytes) run the tests side by side.
WEB_BROWSERS ?= $(shell n=$(JOBS); echo $$(( n < 4 ? n : 4 )))
page-web: web native-script dialog-texts tests/web/node_modules/.package-lock.json
	/usr/bin/python3 tests/web/page_test.py $(WEB_SITE) $(CURDIR)/build/dev/script/velmora-script \
	  $(CURDIR)/build/dev/tests/dialog-texts --processes $(WEB_BROWSERS)

# What the analysis dialogs' models show for a question, natively: the page's
# dialogs are held against it.
dialog-texts:
	cmake --preset dev -DVELMORA_TESTS=ON
	cmake --build --preset dev -j $(JOBS) --target dialog-texts

tests/web/node_modules/.package-lock.json: tests/web/package-lock.json tests/web/package.json
	cd tests/web && npm ci --ignore-scripts --no-audit --no-fund
	touch $@

# The page's modules: their JSDoc types checked by tsc (the page's, the
# analysis worker's and the service worker's globals apart), ESLint, and the
# unit tests of their pure helpers under node's test runner; TypeScript and
# ESLint are npm's, pinned by tests/web/package-lock.json like axe-core.
WEB_TOOLS := tests/web/node_modules/.bin
check-web: tests/web/node_modules/.package-lock.json
	$(WEB_TOOLS)/tsc -p tests/web/tsconfig.json
	$(WEB_TOOLS)/tsc -p tests/web/tsconfig.worker.json
	$(WEB_TOOLS)/tsc -p tests/web/tsconfig.serviceworker.json
	$(WEB_TOOLS)/eslint --config tests/web/eslint.config.js --max-warnings 0 web/site tests/web
	node --test tests/web/unit/*.test.js

test-web: check-web differential-web page-web

# The page's speed in headless Chromium: load, one Simuleren, kansen, bytes;
# then Lighthouse's four scores with its mobile and desktop presets (npm's,
# pinned by tests/web/package-lock.json, in Debian's Chromium), on the site
# served by WEB_SERVER, a command line in which {site} and {port} stand for
# the site's folder and a free port (tests/web/serve.py, which serves the
# compressed copies as a static host does; python3's http.server when
# empty), or on the page already served at WEB_URL.
WEB_SERVER ?= /usr/bin/python3 tests/web/serve.py {site} {port}
WEB_URL ?=
bench-web: web release-script tests/web/node_modules/.package-lock.json
	/usr/bin/python3 bench/web_speed.py $(WEB_SITE) 5 $(CURDIR)/build/release/script/velmora-script
	/usr/bin/python3 bench/web_lighthouse.py $(WEB_TOOLS)/lighthouse \
	  $(if $(WEB_URL),--url '$(WEB_URL)',$(WEB_SITE) $(if $(WEB_SERVER),--server '$(WEB_SERVER)'))

# docs/page-*.png: the page after one "Simuleren" in both layouts, on a phone
# (390x844, touch, light and dark) and a laptop (1366x768), in headless Chromium.
page-screenshots: web
	/usr/bin/python3 scripts/page-screenshots $(WEB_SITE) docs

# docs/*.png: the window after one default run, the program's dialogs, and a
# focused check box and a focused grid, reached by the Tab key; drawn off screen.
screenshot: deps-run
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS) --target velmora-screenshot
	QT_QPA_PLATFORM=offscreen:configfile=tests/gui/screens/desktop.json \
	  build/dev/desktop/velmora-screenshot docs

# build/package/velmora_VERSION_ARCH.deb, from an optimised tree.
package: deps-test
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	cpack -G DEB -B build/package --config build/release/CPackConfig.cmake

# The speed table: every benchmark five times, with mean, median and spread.
bench: deps-test
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	build/release/bench/velmora-bench --benchmark_repetitions=5 \
	  --benchmark_report_aggregates_only=true --benchmark_display_aggregates_only=true

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

# Every tracked source as clang-format would leave it.
format-check:
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror

clean:
	rm -rf build
