# One entry point for people and CI: every target installs what it needs first.
.PHONY: deps build run test bench fuzz format clean

deps:
	@tools/install-deps.sh

build: deps
	cmake --preset release >/dev/null
	cmake --build --preset release

run: build
	build/tumblewick $(ARGS)

test: deps
	cmake --preset asan >/dev/null
	cmake --build --preset asan
	ctest --preset asan

bench: build
	build/bench/tumblewick_bench

# Not part of test: clang's libFuzzer on every reader of outside data, FUZZ_SECONDS (60) each.
fuzz: deps
	@fuzz/run.sh

format:
	git ls-files '*.cpp' '*.hpp' | xargs clang-format -i

clean:
	rm -rf build build-asan build-fuzz
