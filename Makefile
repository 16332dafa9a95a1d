# The two commands of the README: `make run` builds and starts the program, `make test` builds
# and passes the tests. Both install what is missing first (`make deps`).
BUILD     ?= build
SANBUILD  ?= build-sanitized
JOBS      ?= $(shell nproc)
GENERATOR := -G Ninja

DEB_PACKAGES := cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev \
                qt6-base-dev qt6-multimedia-dev libqt6opengl6-dev libgl-dev poppler-utils
LOOK_PACKAGES := xvfb xauth imagemagick x11-apps

.PHONY: all deps build run test check-sanitized bench look-deps clean

all: build

deps:
	@missing=""; for p in $(DEB_PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing:$$missing"; \
	    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $$missing; \
	  else \
	    echo "Please run: sudo apt-get install$$missing"; exit 1; \
	  fi; \
	fi

look-deps:
	@$(MAKE) deps DEB_PACKAGES="$(LOOK_PACKAGES)"

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=Release

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -x $(BUILD)/Solvagen/Solvagen ]; then \
	  cd $(BUILD)/Solvagen && ./Solvagen; \
	else \
	  $(BUILD)/tools/enginetool/enginetool perft "W:W31-50:B1-20" 6; \
	fi

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

check-sanitized: deps
	cmake -S . -B $(SANBUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSOLVAGEN_SANITIZE=ON -DSOLVAGEN_BENCH=OFF
	cmake --build $(SANBUILD) -j $(JOBS)
	cd $(SANBUILD) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf $(BUILD) $(SANBUILD)
