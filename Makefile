# make play      install what is missing, build the runner, and play the shipped game interactively
#                (options after ARGS: make play ARGS=--fresh)
# make test      install what is missing, build, and run every test (unit tests and scenario scripts)
# make sanitize  the same tests built with AddressSanitizer and UndefinedBehaviorSanitizer
# make bench     build and run the benchmarks
# make install   build, then install the runner and its content under PREFIX (default /usr/local)
JOBS ?= $(shell nproc)
ARGS ?=
PREFIX ?= /usr/local

.PHONY: deps build play test sanitize bench install clean

deps:
	@./scripts/install-deps.sh

build: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

play: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target samcity
	./build/release/app/samcity play $(ARGS)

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

install: build
	cmake --install build/release --prefix $(PREFIX)

clean:
	rm -rf build
