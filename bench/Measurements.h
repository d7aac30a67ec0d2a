#pragma once

// The benchmark's parts. Each prints its figures as `name value` lines.

#include <filesystem>

#include "Gauges.h"
#include "platform/OpenAlDevice.h"
#include "platform/PangoTypesetter.h"
#include "platform/Window.h"
#include "rig/Game.h"

namespace bench {

/// The real window, text and sound, for games on the rig.
struct Devices {
    rig::Setup attachedTo(rig::Setup setup) {
        setup.renderer = &window.renderer();
        setup.typesetter = &typesetter;
        setup.audioDevice = &audio;
        return setup;
    }

    platform::PangoTypesetter typesetter{"en"};
    platform::Window window{petaloom::AppDelegate().surface(), engine::Size{kWidth, kHeight}};
    platform::OpenAlDevice audio;
};

/// The time to the first frame, and the frame loop's pace.
void measureStart();
/// The resident memory of a bare SDL window.
double bareWindowMegabytes();
/// The time, processor time and fill of frames in each scene.
void measureFrames();
/// Each scene's frames, now and then, as pictures in the folder, to compare one build's with another's.
void writeShots(const std::filesystem::path& folder);
/// The memory that this process takes over many games and visits to the garden; with `eachGame`, also a line for
/// every game with its resident memory and the heap's figures.
void measureMemory(bool eachGame);

}  // namespace bench
