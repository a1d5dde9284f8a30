# Glyphwright: `make run` builds and starts the editor, `make test` builds and
# runs every test. Both install missing Debian packages first.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

ifeq ($(SANITIZE),1)
BUILD := build-sanitize
CMAKE_FLAGS += -DGW_SANITIZE=ON
endif

.PHONY: all deps configure build run test bench fuzz clean

all: build

deps:
	@./scripts/install-deps.sh

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

configure: $(BUILD)/CMakeCache.txt

build: deps configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/bin/glyphwright $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	./scripts/fuzz.sh 10

fuzz: deps
	./scripts/fuzz.sh 60

bench: build
	@for b in $(BUILD)/bench/*; do [ -x "$$b" ] && "$$b"; done
	./scripts/bench-gwtool.sh $(BUILD)/bin/gwtool

clean:
	rm -rf build build-sanitize build-fuzz
