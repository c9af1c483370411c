# make run   - install what is missing, build, start the app (ARGS="--window 1280x800" passes options)
# make test  - install what is missing, build, run the tests (CI=true or SANITIZE=1 adds a sanitizer build)
# make bench - build and run the benchmarks (ARGS="--quick" or ARGS="--scene doodle" passes options)
# make sounds - render the sound recipes in assets-src/sounds/ into the committed .ogg files (ONLY=scene,...)
# make sheet SCENE=name - a contact sheet of one table's pictures in build/sheet-NAME.png

SHELL := /bin/bash
BUILD_DIR := build
ASAN_DIR := build-asan
JOBS := $(shell nproc)
ARGS ?=

PACKAGES := libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libbox2d-dev \
  libsqlite3-dev libfontconfig-dev googletest libgtest-dev libbenchmark-dev fonts-noto-core \
  fonts-noto-cjk cmake ninja-build g++ pkg-config xvfb xauth python3 librsvg2-bin

# Only `make sounds` needs these: the rendered sounds are committed, so a build does not.
SOUND_PACKAGES := python3-numpy fluidsynth fluid-soundfont-gm vorbis-tools

SUDO := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)

ifeq ($(CI),true)
  WITH_ASAN := 1
endif
ifeq ($(SANITIZE),1)
  WITH_ASAN := 1
endif

.PHONY: all deps sound-deps build run test bench asan sounds sheet

all: build

deps sound-deps: WANTED = $(if $(filter sound-deps,$@),$(SOUND_PACKAGES),$(PACKAGES))
deps sound-deps:
	@missing=""; \
	for p in $(WANTED); do \
	  dpkg -s "$$p" 2>/dev/null | grep -q '^Status: install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "installing:$$missing"; \
	  $(SUDO) apt-get update && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing </dev/null; \
	fi

$(BUILD_DIR)/build.ninja: | deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ]; then \
	  echo "no DISPLAY: running under xvfb-run -a (nothing is shown on this screen)"; \
	  xvfb-run -a $(BUILD_DIR)/wobblenook $(ARGS); \
	else \
	  $(BUILD_DIR)/wobblenook $(ARGS); \
	fi

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)
ifdef WITH_ASAN
	$(MAKE) --no-print-directory asan
endif

asan: deps
	@[ -f $(ASAN_DIR)/build.ninja ] || cmake -S . -B $(ASAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWOBBLE_SANITIZE=ON
	cmake --build $(ASAN_DIR) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	  ctest --test-dir $(ASAN_DIR) --output-on-failure -j $(JOBS)

# With no display the bench runs under a virtual one, so that a window and OpenGL exist to measure.
bench: build
	@if [ ! -x $(BUILD_DIR)/wobblenook_bench ]; then \
	  echo "no benchmarks in this build (bench/ is empty or Google Benchmark is missing)"; exit 1; \
	elif [ -z "$$DISPLAY" ]; then \
	  xvfb-run -a -s "-screen 0 2560x1440x24" $(BUILD_DIR)/wobblenook_bench $(ARGS); \
	else \
	  $(BUILD_DIR)/wobblenook_bench $(ARGS); \
	fi

sounds: sound-deps
	/usr/bin/python3 assets-src/tools/make_sounds.py --src assets-src $(if $(ONLY),--only $(ONLY))

sheet: build
	/usr/bin/python3 assets-src/tools/contact_sheet.py --src assets-src --scene "$(SCENE)" --out $(BUILD_DIR)/sheet-$(or $(SCENE),all).png
