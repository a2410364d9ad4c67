.PHONY: build test

build:
	cmake --preset release
	cmake --build build

test: build
	ctest --test-dir build -j $$(nproc) --output-on-failure
