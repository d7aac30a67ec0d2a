#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/Typesetter.h"

namespace platform {

/// The typesetter of the text module, a library of its own that brings Pango, Cairo and the rest with it. Those take
/// long to map, and the first frame shows no text, so they are loaded on a worker once the game is under way. The
/// worker maps the module, makes its typesetter and prepares the fonts; all else, using that typesetter included, runs
/// on the frame thread.
class TextModule final : public engine::Typesetter {
public:
    /// Where the module lies: beside the program or library that holds this code.
    static std::filesystem::path besideThisCode();

    /// Loads nothing yet. `fontsToPrepare` is asked on the worker for the font files to prepare there. `language` is
    /// as for `PangoTypesetter`.
    explicit TextModule(std::string language = "", std::function<std::vector<std::string>()> fontsToPrepare = {},
                        std::filesystem::path module = besideThisCode());
    ~TextModule() override;
    TextModule(const TextModule&) = delete;
    TextModule& operator=(const TextModule&) = delete;

    /// Starts loading on a worker, unless that has been started already.
    void startLoading();
    /// Whether it has been loaded, or has failed to: `measure` and `paint` would not wait.
    bool isReady() override;

    /// These start loading if nobody did, and wait for it. They throw if the module could not be loaded, is from
    /// another build or made no typesetter.
    engine::Size measure(const std::string& text, const engine::TextStyle& style, float wrapWidth) override;
    engine::Image paint(const std::string& text, const engine::TextStyle& style, float wrapWidth,
                        float pixelsPerUnit) override;

private:
    engine::Typesetter& loaded();

    std::string _language;
    std::function<std::vector<std::string>()> _fontsToPrepare;
    std::filesystem::path _module;
    std::shared_future<std::shared_ptr<engine::Typesetter>> _loading;
};

}  // namespace platform
