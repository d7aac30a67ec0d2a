/*
 * Turns the command line into Options, or into an exception whose message tells the player what
 * was wrong. The language starts as the system's, and the callbacks overwrite it and the launch
 * settings while CLI11 parses. Whatever depends on the outcome comes after that: the default
 * folders, looked up only if none was named, and the text language, derived from the final code.
 */
#include "host/desktop/Options.h"

#include <CLI/CLI.hpp>
#include <charconv>

#include "engine/Log.h"
#include "host/desktop/Locale.h"

namespace petaloom::desktop {

namespace fs = std::filesystem;
using engine::formatted;

namespace {

constexpr std::uint32_t kSmallestSide = 100;
constexpr std::uint32_t kLargestSide = 8192;

// Empty unless all the text is one number that fits 32 bits: "12a", "-1", "" and "4294967296" all
// give nothing.
std::optional<std::uint32_t> wholeNumber(std::string_view digits) {
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
    if (error != std::errc{} || end != digits.end()) return {};
    return number;
}

// A side that is missing or malformed becomes 0, which is below the smallest side, so one range
// check catches everything. "720" has no height, and in "720x1280x2" the height reads "1280x2";
// both are refused.
engine::Size parseSize(const std::string& text) {
    const auto cross = text.find('x');
    const auto width = wholeNumber(text.substr(0, cross)).value_or(0);
    const auto height = cross == text.npos ? 0 : wholeNumber(text.substr(cross + 1)).value_or(0);
    if (std::min(width, height) < kSmallestSide || std::max(width, height) > kLargestSide) {
        throw std::runtime_error(formatted("--size takes WxH with sides from %u to %u, such as 720x1280, not '%s'",
                                           kSmallestSide, kLargestSide, text.c_str()));
    }
    return {width, height};
}

std::uint32_t parseSeed(const std::string& text) {
    // Tests whether there is a number and not its value, since 0 is a valid seed.
    if (const auto seed = wholeNumber(text)) return *seed;
    throw std::runtime_error(formatted("--seed takes a number from 0 to %u, not '%s'", UINT32_MAX, text.c_str()));
}

fs::path defaultDataFolder() {
    // A relative path here is ignored, as the XDG rules ask, and the folder under HOME is used
    // instead.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / "petaloom";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/petaloom";
    throw std::runtime_error("HOME is not set; name a folder for the save with --data-dir");
}

/// The program lies in build/<preset>, and the assets in build/assets.
fs::path defaultAssetsFolder() {
    // Goes by where the program really lies, with links resolved, so it works from any current
    // folder: /x/build/debug/game leads to /x/build/assets.
    return fs::canonical("/proc/self/exe").parent_path().parent_path() / "assets";
}

}  // namespace

std::optional<Options> parseOptions(int argc, const char* const* argv) {
    Options options{.launch{}, .language = gameLanguage(systemLocale())};
    platform::Launch& launch = options.launch;

    CLI::App app("Petaloom: fill lines, watch them bloom, and grow a garden.", "petaloom");
    // `take` runs inside app.parse and writes through references to `options`, so both must live
    // until parsing is over.
    const auto add = [&](const char* name, const char* value, const char* help,
                         const std::function<void(const std::string&)>& take) {
        app.add_option_function(name, take, help)->type_name(value);
    };
    add("--size", "WxH", "The phone's screen and the window's first size (default: 9:16, to fit the display)",
        [&](const std::string& text) { launch.screen = parseSize(text); });
    add("--lang", "CODE", "en, ko, ja, de, es, pt, ru, zh, zt, ar, it or fr (default: the system's)",
        [&](const std::string& text) { options.language = gameLanguage(text); });
    add("--data-dir", "DIR", "Where the save is kept (default: $XDG_DATA_HOME/petaloom)",
        [&](const std::string& text) { launch.dataFolder = text; });
    add("--assets", "DIR", "The baked assets (default: build/assets)",
        [&](const std::string& text) { launch.assetsFolder = text; });
    add("--seed", "N", "Makes the random draws repeatable",
        [&](const std::string& text) { launch.seed = parseSeed(text); });
    app.add_flag("--verbose", options.verbose, "Writes the engine log to stderr");
    app.footer("The mouse is the finger and Escape the back key.");

    try {
        // Asking for help is a ParseError too in CLI11, so its handler has to stand first. What
        // parseSize and parseSeed throw is a plain runtime_error, which passes both handlers and
        // reaches the caller with its own wording.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(app.help().c_str(), stdout);
        return {};
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(formatted("%s (try --help)", error.what()));
    }

    // An empty name is most likely an unset shell variable, which must not fall back on the player's own save.
    if (!app.count("--data-dir")) launch.dataFolder = defaultDataFolder();
    if (!app.count("--assets")) launch.assetsFolder = defaultAssetsFolder();
    // Only now is the language settled: with --lang zt this becomes "zh-tw".
    launch.textLanguage = languageTag(options.language);
    return options;
}

}  // namespace petaloom::desktop
