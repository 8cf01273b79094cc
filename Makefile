# make run   : install what is missing, build, start the application
# make test  : install what is missing, build, run every test
# make test-sanitizers : the same tests, our code built with AddressSanitizer and UBSan
# make translations : bring the catalogues in translations/ up to date with the code's texts
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
SANITIZER_BUILD_DIR ?= build-sanitizers
export QUORVEL_CACHE_DIR ?= $(HOME)/.cache/quorvel
export CCACHE_DIR ?= $(QUORVEL_CACHE_DIR)/ccache
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := true
export CCACHE_MAXSIZE ?= 5G
JOBS ?= $(shell nproc)
CMAKE_EXTRA ?=

.PHONY: setup configure build run test test-sanitizers bench fuzz clean install translations

setup:
	@scripts/setup

configure: setup
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
	  -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
	  -DQUORVEL_CACHE_DIR=$(QUORVEL_CACHE_DIR) $(CMAKE_EXTRA) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/src/app/quorvel

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 900

# The sanitizer options (cmake/QuorvelWarnings.cmake) set the optimisation and the assertions.
test-sanitizers: setup
	@cmake -S . -B $(SANITIZER_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DQUORVEL_SANITIZE=ON \
	  -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
	  -DQUORVEL_CACHE_DIR=$(QUORVEL_CACHE_DIR) $(CMAKE_EXTRA) >/dev/null
	@cmake --build $(SANITIZER_BUILD_DIR) -j $(JOBS)
	cd $(SANITIZER_BUILD_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 900

bench: build
	bench/run-all

fuzz: setup
	fuzz/run

# New texts arrive unfinished in both catalogues; the English one takes each source text as it
# is (plural texts excepted), the French one needs a translator (Qt Linguist, or any editor).
translations:
	/usr/lib/qt6/bin/lupdate -silent -locations none -no-obsolete -extensions cpp,h src \
	  -ts translations/quorvel_en.ts translations/quorvel_fr.ts
	python3 tools/translations/finish-english.py translations/quorvel_en.ts

install: build
	cmake --install $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR) $(SANITIZER_BUILD_DIR)
