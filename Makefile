# The two set-up commands: `make run` and `make test`. Both install what is
# missing first (Debian packages, through scripts/install-deps).

JOBS ?= $(shell nproc)
APP := build/dev/app/qt/velmora

.PHONY: all deps build run test test-dev test-asan bench fuzz screenshot format clean

all: build

deps:
	@./scripts/install-deps

build: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)

run: build
	@if [ -x $(APP) ]; then exec $(APP); \
	else echo "The desktop window is not built yet; velmora-script drives the window model."; fi

test: deps test-dev test-asan

test-dev:
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)
	ctest --preset dev -j $(JOBS)

# The core and velmora-script again, under AddressSanitizer and UBSan; the Qt
# front end stays out (the toolkit's own allocations would drown the reports).
test-asan:
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

bench: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	@if [ -x build/release/bench/velmora-bench ]; then build/release/bench/velmora-bench; fi

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
