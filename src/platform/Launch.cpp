#include "platform/Launch.h"

#include <future>
#include <random>
#include <stdexcept>

#include "engine/Random.h"
#include "platform/FrameLoop.h"
#include "platform/OpenAlDevice.h"
#include "platform/PangoTypesetter.h"
#include "platform/SqliteStore.h"

namespace platform {

using namespace engine;

void runInWindow(Application& application, Host& host, const Launch& launch, const std::atomic<bool>& stop) {
    namespace fs = std::filesystem;
    if (std::error_code error;
        !fs::is_directory(launch.assetsFolder, error) || fs::is_empty(launch.assetsFolder, error)) {
        throw std::runtime_error("there are no assets in " + launch.assetsFolder.string());
    }
    FolderFiles files(launch.assetsFolder);
    // Opening a window takes long enough to decode the first pictures and to open the save meanwhile.
    Decoder decoder;
    for (const std::string& path : application.firstPictures()) {
        decoder.decodeEarly(path, [&files, path] { return files.read(path).value_or(""); });
    }
    auto opening = std::async(std::launch::async, [&] { return std::make_unique<SqliteStore>(launch.dataFolder); });
    PangoTypesetter typesetter(launch.textLanguage);
    OpenAlDevice audioDevice;  // Before the window, so that it is open in time for the first sound.
    Window window = [&] {
        try {
            return Window(application.surface(), launch.screen, &decoder);
        } catch (...) {
            // A data folder that cannot be used is told first, as when it was opened before the window.
            opening.get();
            throw;
        }
    }();
    const auto store = opening.get();
    SqliteStore& save = *store;
    SystemClock clock;
    seedRandom(launch.seed ? *launch.seed : std::random_device{}());

    {
        Director director({window.renderer(), typesetter, audioDevice, save, files, clock, host}, window.screen());
        application.start();
        FrameLoop loop(window, director, application);
        loop.takeBackKey = launch.takeBackKey;
        loop.run(stop);
    }
    if (save.isFailing()) throw std::runtime_error("the latest progress could not be saved");
}

}  // namespace platform
