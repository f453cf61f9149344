# make play      install what is missing, build, and play the shipped game interactively
# make test      install what is missing, build, and run every test (unit tests and scenario scripts)
# make sanitize  the same tests built with AddressSanitizer and UndefinedBehaviorSanitizer
# make bench     build and run the benchmarks
JOBS ?= $(shell nproc)

.PHONY: deps build play test sanitize bench clean

deps:
	@./scripts/install-deps.sh

build: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

play: build
	./build/release/app/samcity play

test: build
	ctest --preset release -j $(JOBS)

sanitize: deps
	cmake --preset sanitize >/dev/null
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

bench: deps
	cmake --preset bench >/dev/null
	cmake --build --preset bench -j $(JOBS)
	for b in build/bench/bench/*_bench; do $$b; done

clean:
	rm -rf build
