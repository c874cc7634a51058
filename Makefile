# TORVA: `make run` builds the program, its tables and the beamtab tool if
# needed and starts the program here (GoogleTest is not needed for it);
# `make test` builds and runs every test; `make bench` builds the
# benchmarks in build-bench (Release) and runs them, then times the start of
# build/torva and its CPU use while it waits for a key. Each first installs
# the Debian packages it needs when they are missing (.ci/need: apt-get when
# run as root, otherwise a line naming them).
BUILD := build
JOBS  := $(shell nproc)

RUN_PACKAGES   := cmake g++ make libcli11-dev libtbb-dev
TEST_PACKAGES  := $(RUN_PACKAGES) libgtest-dev tmux python3 help2man
BENCH_PACKAGES := $(TEST_PACKAGES) libbenchmark-dev

# configure FLAGS: configures $(BUILD). A configure that fails removes the
# generated Makefile, so that the next make configures again (CMake then
# looks once more for what it did not find) rather than building from a
# half-made tree.
configure = cmake -S . -B $(BUILD) $(1) >/dev/null || { rm -f $(BUILD)/Makefile; exit 1; }

.PHONY: all build run test bench clean

all: build

build:
	@bash .ci/need "make" $(RUN_PACKAGES)
	@$(call configure,)
	@cmake --build $(BUILD) -j $(JOBS)

# A build tree made here leaves the tests out; one that has them keeps them
# (make test turns them on), but only the program's targets are built.
run:
	@bash .ci/need "make run" $(RUN_PACKAGES)
	@test -f $(BUILD)/Makefile || $(call configure,-DTORVA_TESTS=OFF)
	@cmake --build $(BUILD) -j $(JOBS) --target torva beamtab beam_table_data section_properties_data
	@$(BUILD)/torva

test:
	@bash .ci/need "make test" $(TEST_PACKAGES)
	@$(call configure,-DTORVA_TESTS=ON)
	@cmake --build $(BUILD) -j $(JOBS)
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	@bash .ci/need "make bench" $(BENCH_PACKAGES)
	@cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build-bench --target torva_bench -j $(JOBS)
	@./build-bench/tests/bench/torva_bench
	@bash tests/bench/startup.sh $(BUILD)/torva
	@bash tests/bench/idle_cpu.sh $(BUILD)/torva

clean:
	rm -rf $(BUILD)
