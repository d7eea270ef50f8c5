// Rewrites the golden image of the renderer tests from the software renderer's frame. Run on purpose only
// (the update-golden target), after a change to the renderer or the scene that is meant; review the image and
// commit it. No test passes by running this.
#include <cstdio>

#include "DemoScene.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s GOLDEN.png\n", argv[0]);
    return 2;
  }
  auto frame = rt::testing::renderDemoScene();
  if (!frame || !frame->savePng(argv[1])) {
    std::fprintf(stderr, "%s could not be written\n", argv[1]);
    return 1;
  }
  std::printf("written: %s\n", argv[1]);
  return 0;
}
