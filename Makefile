# Thin wrapper over CMake. `make run` starts the lesson, `make test` runs the suite.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

PROGRAM := ped-lekcja
PREFIX ?= /usr/local

.PHONY: all deps configure build run test test-sanitize test-screen-reader soak screenshots bench \
        install package package-check clean translations-update

all: build

# Each target asks tools/install-deps for what it needs (run, test or package); DEPS= skips the
# Debian package check, on systems without apt.
DEPS ?= tools/install-deps
NEED ?= run
deps:
	@$(if $(DEPS),$(DEPS) $(NEED),true)

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS) > /dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS) -- --no-print-directory

# The program alone: no tests, benchmarks or tools.
run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target $(PROGRAM) -- --no-print-directory
	./$(BUILD)/$(PROGRAM)

test test-sanitize soak screenshots: NEED = test
test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# AddressSanitizer and UndefinedBehaviorSanitizer over the whole suite; any report or stray Qt
# warning fails it.
SAN_BUILD ?= build-sanitize
test-sanitize: deps
	@cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPED_SANITIZE=ON $(CMAKE_FLAGS) > /dev/null
	@cmake --build $(SAN_BUILD) -j $(JOBS) -- --no-print-directory
	cd $(SAN_BUILD) && QT_QPA_PLATFORM=offscreen QT_FATAL_WARNINGS=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

# The real program under the real screen reader (Orca on a private X server and buses): the
# journeys of tests/screen-reader/journeys.sh, each checked against what Orca spoke.
test-screen-reader: configure
	@cmake --build $(BUILD) -j $(JOBS) --target $(PROGRAM) -- --no-print-directory
	PED_DEPS="$(DEPS)" tests/screen-reader/run $(BUILD)/$(PROGRAM)

# Long random-use runs of every window; the language they click is kept in the build's own
# settings folder, as under CTest, not the user's.
soak: build
	@mkdir -p $(BUILD)/xdg-config
	cd $(BUILD)/tests/random && for t in random_use_menu_quiz random_use_experiments; do \
	  QT_QPA_PLATFORM=offscreen QTEST_FUNCTION_TIMEOUT=7200000 XDG_CONFIG_HOME=$(abspath $(BUILD))/xdg-config \
	  PED_SOAK_EVENTS=$${PED_SOAK_EVENTS:-100000} ./$$t || exit 1; done

screenshots: build
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/tools/screenshots $(BUILD)/screenshots
	@echo "Screenshots in $(BUILD)/screenshots"

# The translation files brought up to date with the texts marked in each area's sources
# (translations kept, vanished texts dropped); new texts come in unfinished.
translations-update: configure
	@cmake --build $(BUILD) --target translations-update -- --no-print-directory

# Headless rows, then rows on a real X server (Xvfb of its own unless DISPLAY is set).
bench: build
	@tools/install-deps xvfb dbus-daemon
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/bench/ped-bench

# The program with its desktop entry, icons, AppStream data and man pages, under PREFIX
# (DESTDIR is honoured).
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# A Debian package in $(BUILD), then lintian over it: any error fails. The package is built on its
# own, the program alone with Debian's compiler and linker flags (dpkg-buildflags), and the same
# source gives the same package: SOURCE_DATE_EPOCH is the last commit's time, or the changelog's
# date in an unpacked source.
PKG_BUILD ?= $(BUILD)/package
SOURCE_DATE_EPOCH ?= $(shell git log -1 --format=%ct 2>/dev/null || \
  date -d "$$(sed -n 's/^ -- .*@  //p' data/changelog.in)" +%s)
package package-check: NEED = package
package: deps
	@rm -f $(BUILD)/$(PROGRAM)_*.deb $(PKG_BUILD)/$(PROGRAM)_*.deb
	@export SOURCE_DATE_EPOCH=$(SOURCE_DATE_EPOCH) DEB_BUILD_MAINT_OPTIONS=hardening=+all && \
	  CFLAGS="$$(dpkg-buildflags --get CFLAGS)" CXXFLAGS="$$(dpkg-buildflags --get CXXFLAGS)" \
	  CPPFLAGS="$$(dpkg-buildflags --get CPPFLAGS)" LDFLAGS="$$(dpkg-buildflags --get LDFLAGS)" && \
	  cmake -S . -B $(PKG_BUILD) -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF \
	    -DPED_BUILD_BENCHMARKS=OFF -DCMAKE_CXX_FLAGS="$$CXXFLAGS $$CPPFLAGS" \
	    -DCMAKE_EXE_LINKER_FLAGS="$$LDFLAGS" $(CMAKE_FLAGS) > /dev/null && \
	  cmake --build $(PKG_BUILD) -j $(JOBS) -- --no-print-directory && \
	  cd $(PKG_BUILD) && cpack -G DEB > /dev/null
	@cp $(PKG_BUILD)/$(PROGRAM)_*.deb $(BUILD)/
	@ls $(BUILD)/$(PROGRAM)_*.deb

package-check: package
	lintian --fail-on error --display-info $(BUILD)/$(PROGRAM)_*.deb

clean:
	rm -rf $(BUILD)
