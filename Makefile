# Glyphwright: `make run` builds and starts the editor, `make test` builds and
# runs every test. Both install missing Debian packages first.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

ifeq ($(SANITIZE),1)
BUILD := build-sanitize
CMAKE_FLAGS += -DGW_SANITIZE=ON
# Leaks in system libraries (the desktop bus of the X11 platform) are not ours.
export LSAN_OPTIONS := suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS := print_stacktrace=1
endif

.PHONY: all deps configure build run test bench fuzz clean

all: build

deps:
	@./scripts/install-deps.sh

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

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
	@for b in $(BUILD)/bench/*_bench; do [ -x "$$b" ] && "$$b"; done
	./scripts/bench-gwtool.sh $(BUILD)/bin/gwtool
	./bench/gwtool-vs-icoutils.sh $(BUILD)/bin/gwtool $(BUILD)/tests/pe-programs
	./bench/startup/startup-ratio.sh $(BUILD)

clean:
	rm -rf build build-sanitize build-fuzz
