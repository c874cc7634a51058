# TORVA: `make run` builds if needed and starts the program here;
# `make test` builds and runs every test.
BUILD := build
JOBS  := $(shell nproc)

.PHONY: all build run test clean

all: build

build:
	@cmake -S . -B $(BUILD) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@./$(BUILD)/torva

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD)
