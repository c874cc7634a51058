# TORVA: `make run` builds the program, its table and the beamtab tool if
# needed and starts the program here (GoogleTest is not needed for it);
# `make test` builds and runs every test; `make bench` builds the
# benchmarks in build-bench (Release) and runs them, then times the start of
# build/torva and its CPU use while it waits for a key.
BUILD := build
JOBS  := $(shell nproc)

.PHONY: all build run test bench clean

all: build

build:
	@cmake -S . -B $(BUILD) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

# A build tree made here leaves the tests out; one that has them keeps them
# (make test turns them on), but only the program's targets are built.
run:
	@test -f $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD) -DTORVA_TESTS=OFF >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target torva beamtab beam_table_data section_properties_data
	@./$(BUILD)/torva

test:
	@cmake -S . -B $(BUILD) -DTORVA_TESTS=ON >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	@dpkg -s libbenchmark-dev >/dev/null 2>&1 || \
	  (apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq libbenchmark-dev)
	@cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build-bench --target torva_bench -j $(JOBS)
	@./build-bench/tests/bench/torva_bench
	@bash tests/bench/startup.sh $(BUILD)/torva
	@bash tests/bench/idle_cpu.sh $(BUILD)/torva

clean:
	rm -rf $(BUILD)
