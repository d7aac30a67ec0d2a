// The floor for starting up and for memory: an SDL window that shows one black frame, then prints its megabytes.

#include "Gauges.h"
#include "platform/SessionBus.h"

int main() {
    // As the game does, so that neither start waits on a bus that the other does not.
    platform::sayThatThereIsNoSessionBus();
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, bench::kWidth, bench::kHeight, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) {
        std::fprintf(stderr, "%s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    SDL_RenderClear(renderer);
    bench::presentAndFinish(renderer);
    bench::print("rss_mb", bench::memoryMegabytes("VmRSS"));
    SDL_Quit();
}
