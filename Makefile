# Front door: `make run` plays, `make test` checks. Both install what is missing first.
SHELL = /bin/bash
BUILD ?= build
JOBS ?= 2
GAME_DIR = $(BUILD)/pairlo

.PHONY: all deps configure build run test test-sanitize fuzz fuzz-ci bench bench-clock clean

all: build

deps:
	@scripts/install-deps.sh

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

configure: deps $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(GAME_DIR) && ./pairlo-game

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The whole suite built with the address and undefined-behaviour sanitizers. The leak check does
# not read thread-local storage: its reader trips over the storage of a module loaded at run
# time once threads have come and gone (the sound module), and without it the check only reports
# more, never less.
test-sanitize: deps
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DPAIRLO_SANITIZE=ON -DPAIRLO_BENCH=OFF
	cmake --build build-asan -j $(JOBS)
	cd build-asan && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0:use_tls=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

fuzz: deps
	scripts/run-fuzzers.sh 60

# The same runs from a fixed seed, so that CI's verdict on a change does not hang on luck; the
# seed is printed by each target, and `make fuzz` explores afresh every time.
fuzz-ci: deps
	FUZZ_SEED=1 scripts/run-fuzzers.sh 60

# Start-up, memory, timing, board load and install speed against their baselines (~10 min).
bench: build
	bench/run.sh $(BUILD)

# The game clock over a whole five-minute limit, in real time (~6 min).
bench-clock: build
	bench/run.sh $(BUILD) clock

clean:
	rm -rf $(BUILD) build-asan build-fuzz

# The player's own copy under ${XDG_DATA_HOME:-~/.local/share}/pairlo, with menu entries and
# icons; settings, categories and pictures already there are kept.
USER_TREE = $(BUILD)/user-install
.PHONY: install-user uninstall-user package

install-user: build
	rm -rf $(USER_TREE)
	cmake --install $(BUILD) --component user-tree --prefix $(abspath $(USER_TREE))
	$(USER_TREE)/install-user.sh install

uninstall-user:
	packaging/install-user.sh uninstall

# The Debian package (debian/, built by dpkg-buildpackage from this tree) and the archive of the
# copy for one player, both in $(BUILD). dpkg-buildpackage leaves its files beside the tree; they
# are moved into $(BUILD).
DEB_VERSION = $(shell dpkg-parsechangelog -S Version)
DEB_ARCH = $(shell dpkg-architecture -qDEB_HOST_ARCH)
package: build
	dpkg-buildpackage -us -uc -b -J$(JOBS)
	for file in ../pairlo_$(DEB_VERSION)_$(DEB_ARCH).{deb,buildinfo,changes} \
	  ../pairlo-dbgsym_$(DEB_VERSION)_$(DEB_ARCH).deb; do \
	  if [ -e "$$file" ]; then mv -f "$$file" $(BUILD)/; fi; done
	cd $(BUILD) && cpack
