#include "platform/Launch.h"

#include <future>
#include <random>
#include <set>
#include <stdexcept>

#include "engine/Random.h"
#include "platform/FrameLoop.h"
#include "platform/OpenAlDevice.h"
#include "platform/SqliteStore.h"
#include "platform/StartFiles.h"
#include "platform/TextModule.h"

namespace platform {

using namespace engine;

namespace {

bool isFontFile(const std::filesystem::path& path) {
    const auto extension = path.extension();
    return extension == ".ttf" || extension == ".otf" || extension == ".ttc";
}

}  // namespace

std::vector<std::string> fontsOpenedLastTime(const StartFiles& files) {
    // The game sets its text in a font or two.
    constexpr std::size_t kMostFonts = 8;
    std::vector<std::string> fonts;
    for (const std::string& path : files.openedLastTime()) {
        if (fonts.size() == kMostFonts) break;
        std::error_code error;
        if (std::string font = files.fullPath(path);
            isFontFile(path) && std::filesystem::is_regular_file(font, error)) {
            fonts.push_back(std::move(font));
        }
    }
    return fonts;
}

void runInWindow(Application& application, Host& host, const Launch& launch, const std::atomic<bool>& stop) {
    namespace fs = std::filesystem;
    if (std::error_code error;
        !fs::is_directory(launch.assetsFolder, error) || fs::is_empty(launch.assetsFolder, error)) {
        throw std::runtime_error("there are no assets in " + launch.assetsFolder.string());
    }
    // Opening a window takes long enough to read the files that the start wants, to decode the first pictures, to
    // open the save and to open the sound device meanwhile. The first pictures are decoded from the very bytes that
    // are read ahead for the start, as the other pictures are from the bytes that they are opened with, so that each
    // file is read once.
    Decoder decoder;
    const auto firstPictures = application.firstPictures();
    StartFiles files(launch.assetsFolder, launch.dataFolder / "start-files.txt",
                     [&decoder, first = std::set(firstPictures.begin(), firstPictures.end())](const std::string& path,
                                                                                              std::string_view bytes) {
                         if (first.contains(path)) decoder.decodeEarly(path, std::string(bytes));
                     });
    auto opening = std::async(std::launch::async, [&] { return std::make_unique<SqliteStore>(launch.dataFolder); });
    // The first frame shows no text, so the text libraries are loaded only once it is out.
    TextModule typesetter(launch.textLanguage, [&files] { return fontsOpenedLastTime(files); });
    OpenAlDevice audioDevice;  // Opens on a worker, and so before the window, to be ready for the first sound.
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
        // Posted work opens a frame, so what the first frame posts opens the second.
        postToFrameThread([&] {
            postToFrameThread([&] {
                typesetter.startLoading();
                files.started();
                // The first frame has opened the pictures that it wanted.
                decoder.dropEarly();
                if (launch.afterFirstFrame) launch.afterFirstFrame();
            });
        });
        FrameLoop loop(window, director, application);
        loop.takeBackKey = launch.takeBackKey;
        loop.run(stop);
    }
    if (save.isFailing()) throw std::runtime_error("the latest progress could not be saved");
}

}  // namespace platform
