// The minimal SDL program the game is measured against: video up, a 1364 x 768
// window and renderer (the game's renderer flags), one present. Asked to, it
// then goes on presenting a cleared frame at a fixed rate, as an idle game loop.
//   sdl_baseline [--driver NAME] [--seconds S | --frames N] [--fps F]
// --driver picks SDL's video driver (offscreen or dummy run without a display);
// --seconds paces frames at F a second (30 by default), --frames runs N unpaced.
// Prints "first_present_ms T clock_ms C": T from main, C the monotonic clock
// (CLOCK_MONOTONIC, milliseconds) at the first present, for a launcher that
// measures from the process's start.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

double monotonicMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

struct Args {
  std::string driver;
  double seconds = 0;
  long frames = 0;
  double fps = 30;
};

bool parse(int argc, char** argv, Args& a) {
  for (int i = 1; i < argc; ++i) {
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    const char* v = nullptr;
    if (std::strcmp(argv[i], "--driver") == 0 && (v = value())) a.driver = v;
    else if (std::strcmp(argv[i], "--seconds") == 0 && (v = value())) a.seconds = std::atof(v);
    else if (std::strcmp(argv[i], "--frames") == 0 && (v = value())) a.frames = std::atol(v);
    else if (std::strcmp(argv[i], "--fps") == 0 && (v = value()) && std::atof(v) > 0) a.fps = std::atof(v);
    else return false;
  }
  return true;
}

void present(SDL_Renderer* renderer) {
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
}

// False once the window was closed.
bool pump() {
  SDL_Event e;
  while (SDL_PollEvent(&e))
    if (e.type == SDL_QUIT) return false;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  double started = monotonicMs();
  Args args;
  if (!parse(argc, argv, args)) {
    std::fprintf(stderr, "usage: %s [--driver NAME] [--seconds S | --frames N] [--fps F]\n", argv[0]);
    return 2;
  }
  if (!args.driver.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, args.driver.c_str());
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "sdl_baseline: SDL could not start: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("sdl_baseline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1364, 768,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, 0);
  if (!renderer) {
    std::fprintf(stderr, "sdl_baseline: no window or renderer: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  present(renderer);
  double first = monotonicMs();
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  std::printf("first_present_ms %.2f clock_ms %.3f driver %s renderer %s\n", first - started, first,
              SDL_GetCurrentVideoDriver(), info.name ? info.name : "?");
  std::fflush(stdout);

  if (args.frames > 0) {
    for (long i = 1; i < args.frames && pump(); ++i) present(renderer);
  } else if (args.seconds > 0) {
    double frameMs = 1000.0 / args.fps, next = first + frameMs, end = first + args.seconds * 1000;
    while (pump()) {
      double now = monotonicMs();
      if (now >= end) break;
      if (now < next) {
        SDL_Delay(static_cast<Uint32>(next - now));
        continue;
      }
      present(renderer);
      next += frameMs;
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
