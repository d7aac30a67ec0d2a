#pragma once

#include "engine/Director.h"

namespace petaloom {

/// The game as the engine sees it: a host makes one and hands it to the frame loop.
class AppDelegate final : public engine::Application {
public:
    engine::SurfaceRequest surface() const override;
    void start() override;
    std::vector<std::string> firstPictures() const override;
    void enterBackground() override;
    void enterForeground() override;
};

}  // namespace petaloom
