# make play      install what is missing, build the runner, and play the shipped game interactively
#                (options after ARGS: make play ARGS=--fresh)
# make test      install what is missing, build, and run every test (unit tests and scenario scripts)
# make sanitize  the same tests built with AddressSanitizer and UndefinedBehaviorSanitizer
# make demo      play the whole game through, told for a person, with a map per chapter in build/demo
#                (ARGS=--verbose adds the engine's transcript)
# make bench     build and run the benchmarks (installs Bullet for the side-by-side physics one)
# make install   build, then install the runner and its content under PREFIX (default /usr/local)
# make fuzz      build the libFuzzer targets (clang) and run each for FUZZ_SECONDS (FUZZ_JOBS at a time)
# make tsan      the tests that touch the SDK threads and the store, built with ThreadSanitizer
JOBS ?= $(shell nproc)
ARGS ?=
PREFIX ?= /usr/local
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 2
# The sanitizers and optimisation of the fuzz build; CI's smoke run builds without sanitizers at -O0
# (a third of the build time), the test builds replay every kept input under ASan and UBSan anyway.
FUZZ_SANITIZERS ?= address,undefined
FUZZ_OPT ?= -O1 -gline-tables-only
# The suites whose code runs threads: the simulated SDKs, the store's checkpointer, the tasks.
TSAN_TESTS ?= ads_tests prefs_tests analytics_tests core_tests game_ads_tests game_analytics_tests
TSAN_SCENARIOS ?= tests/scenarios/timed_ads.samcity tests/scenarios/analytics.samcity

.PHONY: deps build play test sanitize bench install fuzz tsan clean

deps:
	@./scripts/install-deps.sh

build: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

# The runner the player uses is built optimised (-O2) in a tree of its own; the test build stays
# lighter for CI time.
play: deps
	cmake --preset play >/dev/null
	cmake --build --preset play -j $(JOBS) --target samcity
	./build/play/app/samcity play $(ARGS)

demo: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target samcity
	rm -rf build/demo
	./build/release/app/samcity run tests/scenarios/playthrough.samcity --fresh --seed 1 --demo build/demo $(ARGS)

test: build
	ctest --preset release -j $(JOBS)

# Built with clang: a fifth quicker than GCC's sanitizer build, and it keeps the code building with
# clang, which the fuzz targets need.
sanitize: deps
	@./scripts/install-deps.sh clang
	cmake --preset sanitize >/dev/null
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

bench: deps
	@./scripts/install-deps.sh bench
	cmake --preset bench >/dev/null
	cmake --build --preset bench -j $(JOBS)
	for b in build/bench/bench/*_bench; do $$b; done

install: build
	cmake --install build/release --prefix $(PREFIX)

fuzz: deps
	@./scripts/install-deps.sh clang
	cmake --preset fuzz -DSAMCITY_FUZZ_SANITIZERS="$(FUZZ_SANITIZERS)" -DCMAKE_CXX_FLAGS_RELEASE="$(FUZZ_OPT)" >/dev/null
	cmake --build --preset fuzz -j $(JOBS) --target fuzz_targets
	FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_JOBS=$(FUZZ_JOBS) ./scripts/fuzz.sh

tsan: deps
	cmake --preset tsan >/dev/null
	cmake --build --preset tsan -j $(JOBS) --target $(TSAN_TESTS) samcity
	set -e; export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=$(CURDIR)/tests/tsan.supp; \
	for t in $(TSAN_TESTS); do echo "== $$t"; $$(find build/tsan/tests -name $$t -type f -perm -u+x) --gtest_brief=1; done; \
	build/tsan/app/samcity run --fresh --quiet --seed 1 $(TSAN_SCENARIOS)

clean:
	rm -rf build
