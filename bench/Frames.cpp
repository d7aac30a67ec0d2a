// Whole frames against their floor, which is to hand the same finished vertices straight to SDL. Every frame is
// followed by its own floor, so that whatever else the machine does hits both alike.

#include <filesystem>
#include <fstream>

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

/// Hands the batches that the renderer drew, as it drew them, straight to SDL.
double timeFloor(SDL_Renderer* sdl, const DrawList& list) {
    std::vector<SDL_Vertex> vertices;
    for (const auto& [position, color, uv] : list.vertices) {
        vertices.push_back({{position.x, position.y}, {color.r, color.g, color.b, color.a}, {uv.x, uv.y}});
    }
    std::vector<SDL_BlendMode> blending;
    for (const auto& batch : list.batches) blending.push_back(platform::sdlBlendMode(list, batch));

    const Stopwatch watch;
    SDL_RenderClear(sdl);
    for (auto blend = blending.begin(); const auto& batch : list.batches) {
        SDL_Texture* texture = platform::sdlTexture(*batch.texture);
        SDL_SetTextureBlendMode(texture, *blend++);
        SDL_RenderGeometry(sdl, texture, &vertices[batch.firstVertex], batch.vertexCount,
                           &list.indices[batch.firstIndex], batch.indexCount);
    }
    presentAndFinish(sdl);
    return watch.milliseconds();
}

/// Called with each timed frame once it is drawn and before it is shown.
using Shooter = std::function<void(int frame)>;

Times timeScene(const Scene& scene, Devices& devices, const Shooter& shoot = nullptr) {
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
        const bool timed = !times.frame.empty() || !scene.cue || game.shows(scene.cue);
        if (shoot && timed) shoot(static_cast<int>(times.frame.size()));
        presentAndFinish(renderer.sdl());
        const double frame = watch.milliseconds();
        const double processorUsed = processorMilliseconds() - processor;

        if (!timed) {
            if ((waited += kFrame) > 30) throw std::runtime_error("the scene " + scene.name + " does not begin");
            continue;
        }
        const platform::Fill fill = platform::fillOf(renderer.drawn());
        times.logic.push_back(logic);
        times.frame.push_back(frame);
        times.processor.push_back(processorUsed);
        times.drawn.push_back(fill.drawn);
        times.blended.push_back(fill.blended);
        times.floor.push_back(timeFloor(renderer.sdl(), renderer.drawn()));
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

void writeShots(const std::filesystem::path& folder) {
    // Every so many frames, enough to see each scene through, as binary PPM files that any viewer opens.
    constexpr int kEvery = 20;
    std::filesystem::create_directories(folder);
    Devices devices;
    for (const Scene& scene : scenes()) {
        timeScene(scene, devices, [&](int frame) {
            if (frame % kEvery != 0) return;
            const Image image = devices.window.renderer().readPixels();
            std::ofstream file(folder / formatted("%s_%04d.ppm", scene.name.c_str(), frame), std::ios::binary);
            file << "P6\n" << image.width << ' ' << image.height << "\n255\n";
            for (std::size_t at = 0; at < image.pixels.size(); at += 4) {
                file.write(reinterpret_cast<const char*>(&image.pixels[at]), 3);
            }
            if (!file) throw std::runtime_error("cannot write the shots into " + folder.string());
        });
    }
}

}  // namespace bench
