# A thin front for CMake. `make sweep GAMES='"HALF WORDS" TRIVIA'` limits a sweep or a gallery.

JOBS ?= $(shell nproc)
GAMES ?=
IN = src|tools
SOURCES = $(shell find src tools tests -name '*.h' -o -name '*.cpp')
BUILD = cmake --build build --parallel $(JOBS)

.PHONY: build run test sweep sweep-quit gallery bench window-check sanitize soak soak-short format \
        format-check lint readme-picture package configure configure-sanitize clean

build: configure
	$(BUILD) --target mindnook playtest

run: configure
	$(BUILD) --target mindnook
	build/mindnook

test: configure
	$(BUILD)
	ctest --test-dir build --parallel $(JOBS) --output-on-failure --no-tests=error --timeout 600

# The bots play every level of every game.
sweep: build
	build/playtest --sweep --jobs $(JOBS) $(GAMES)

# The same, each quitting right after the winning input, and then finding the win kept.
sweep-quit: build
	build/playtest --sweep --quit-after-win --jobs $(JOBS) $(GAMES)

# Pictures of every screen, with contact sheets.
gallery: build
	build/playtest --gallery build/gallery --jobs $(JOBS) $(GAMES)

# The strip of screenshots in the README.
readme-picture: build
	tools/setup.sh picture
	tools/readme_picture.sh build

bench: configure
	tools/setup.sh window
	$(BUILD) --target bench
	xvfb-run --auto-servernum build/bench

# Plays the real program in a real window.
window-check: build
	tools/setup.sh window
	tools/window_check.sh build

# The tests again, under the address and undefined-behaviour sanitizers.
sanitize: configure-sanitize
	cmake --build build/sanitize --parallel $(JOBS)
	ctest --test-dir build/sanitize --parallel $(JOBS) --output-on-failure

# A monkey under the same sanitizers, then kills and damaged files. The short form is a sample.
soak soak-short: configure configure-sanitize
	$(BUILD) --target soak
	cmake --build build/sanitize --parallel $(JOBS) --target soak
	tools/soak/run.sh --jobs $(JOBS) $(if $(filter soak-short,$@),--short)

# A Debian package, in build/.
package: configure
	tools/setup.sh package
	$(BUILD) --target mindnook
	cd build && cpack

format:
	tools/setup.sh format
	@clang-format -i $(SOURCES)

format-check:
	tools/setup.sh format
	@clang-format --dry-run --Werror $(SOURCES)

# By way of the "dev" preset, because clang-tidy cannot read the compiler's precompiled headers.
# Version 22 skips the system's headers, which makes it four times as quick as Debian's default.
# Compiler warnings are left to g++: clang finds deprecated calls inside the standard library.
# `make lint IN=src/hub` limits it to a folder or a file.
lint:
	tools/setup.sh lint
	tools/check_includes.sh
	cmake --preset dev
	run-clang-tidy-22 -p build/dev -j $(JOBS) -quiet -extra-arg=-Wno-error '$(CURDIR)/($(IN))'

configure:
	tools/setup.sh
	@test -f build/build.ninja || cmake --preset release

configure-sanitize:
	tools/setup.sh
	@test -f build/sanitize/build.ninja || cmake --preset sanitize

clean:
	rm -rf build
