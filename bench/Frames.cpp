// Whole frames against their floor, which is to hand the same finished vertices straight to SDL. Every frame is
// followed by its own floor, so that whatever else the machine does hits both alike.

#include "Measurements.h"
#include "Scenes.h"

namespace bench {
namespace {

using namespace rig;

struct Times {
    Samples logic;      ///< Input, update and building the draw list.
    Samples frame;      ///< The same, and drawing.
    Samples processor;  ///< The processor time of a frame, over all threads.
    Samples floor;
    Samples drawn;  ///< Screens of pixels.
    Samples blended;
};

double timeFloor(SDL_Renderer* sdl, const DrawList& list) {
    std::vector<SDL_Vertex> vertices;
    for (const auto& [position, color, uv] : list.vertices) {
        vertices.push_back({{position.x, position.y}, {color.r, color.g, color.b, color.a}, {uv.x, uv.y}});
    }
    const auto batches = platform::visibleBatches(list);
    std::vector<SDL_BlendMode> blending;
    for (const auto& batch : batches) blending.push_back(platform::sdlBlendMode(list, batch));

    const Stopwatch watch;
    SDL_RenderClear(sdl);
    for (auto blend = blending.begin(); const auto& batch : batches) {
        SDL_Texture* texture = platform::sdlTexture(*batch.texture);
        SDL_SetTextureBlendMode(texture, *blend++);
        SDL_RenderGeometry(sdl, texture, &vertices[batch.firstVertex], batch.vertexCount,
                           &list.indices[batch.firstIndex], batch.indexCount);
    }
    presentAndFinish(sdl);
    return watch.milliseconds();
}

Times timeScene(const Scene& scene, Devices& devices) {
    platform::SdlRenderer& renderer = devices.window.renderer();
    auto game = Game::playing(devices.attachedTo(scene.setup));
    const Finger finger = scene.leadUp(game);
    // The frame before the scene, which a player has seen too.
    game.director->render();
    presentAndFinish(renderer.sdl());

    constexpr float kLongestScene = 60;
    const auto frames = std::lround((scene.seconds > 0 ? scene.seconds : kLongestScene) / kFrame);
    Times times;
    for (float waited = 0; std::ssize(times.frame) < frames;) {
        const double processor = processorMilliseconds();
        const Stopwatch watch;
        if (!finger(game)) break;
        game.step();
        const DrawList& list = game.director->buildDrawList();
        const double logic = watch.milliseconds();
        renderer.draw(list);
        presentAndFinish(renderer.sdl());
        const double frame = watch.milliseconds();
        const double processorUsed = processorMilliseconds() - processor;

        if (times.frame.empty() && scene.cue && !game.shows(scene.cue)) {
            if ((waited += kFrame) > 30) throw std::runtime_error("the scene " + scene.name + " does not begin");
            continue;
        }
        const platform::Fill fill = platform::fillOf(list);
        times.logic.push_back(logic);
        times.frame.push_back(frame);
        times.processor.push_back(processorUsed);
        times.drawn.push_back(fill.drawn);
        times.blended.push_back(fill.blended);
        times.floor.push_back(timeFloor(renderer.sdl(), list));
    }
    if (scene.seconds <= 0 && std::ssize(times.frame) == frames) {
        throw std::runtime_error("the scene " + scene.name + " does not end");
    }
    return times;
}

}  // namespace

void measureFrames() {
    Devices devices;
    std::map<std::string, double> worst;
    for (const Scene& scene : scenes()) {
        const Times times = timeScene(scene, devices);
        print(scene.name + ".floor_mean_ms", mean(times.floor));
        print(scene.name + ".frame_mean_ms", mean(times.frame));
        for (const auto& [name, value] : {std::pair{"frame_ratio", mean(times.frame) / mean(times.floor)},
                                          {"frame_p99_ms", percentile(times.frame, 0.99)},
                                          {"frame_max_ms", percentile(times.frame, 1)},
                                          {"logic_p99_ms", percentile(times.logic, 0.99)},
                                          {"cpu_mean_ms", mean(times.processor)},
                                          {"fill_screens", mean(times.drawn)},
                                          {"blended_screens", mean(times.blended)}}) {
            print(scene.name + "." + name, value);
            worst[name] = std::max(worst[name], value);
        }
    }
    for (const auto& [name, value] : worst) print(name, value);
}

}  // namespace bench
