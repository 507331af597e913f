# Thin wrapper over CMake. `make run` starts the lesson, `make test` runs the suite.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test screenshots bench clean

all: build

deps:
	@tools/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS) > /dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS) -- --no-print-directory

run: build
	./$(BUILD)/ped

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

screenshots: build
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/tools/screenshots $(BUILD)/screenshots
	@echo "Screenshots in $(BUILD)/screenshots"

bench: build
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/bench/ped-bench

clean:
	rm -rf $(BUILD)
