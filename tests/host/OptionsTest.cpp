/*
 * Checks how the command line and the environment become launch options, and how system locale
 * names become the game's own language codes. The tests set environment variables for the whole
 * process and do not restore them, so a test that depends on one must set it itself.
 */
#include "host/desktop/Options.h"

#include <gmock/gmock.h>

#include <cstring>
#include <map>

#include "host/desktop/Locale.h"

namespace {

using namespace petaloom::desktop;

Options parse(std::vector<const char*> arguments) {
    // The first argument is the program's name, as in main, so the options under test start at
    // index 1.
    arguments.insert(arguments.begin(), "petaloom");
    return parseOptions(static_cast<int>(arguments.size()), arguments.data()).value();
}

TEST(Locale, BecomesTheGamesLanguageCode) {
    // A script outranks a region: zh-Hans-HK is "zh" although zh_HK is "zt". "kok" shows that a
    // code is not cut to its first two letters.
    const std::map<std::string, std::vector<std::string>> localesOf{
        {"pt", {"pt_BR.UTF-8"}},
        {"de", {"de@euro"}},
        {"ko", {"KO"}},
        {"zh", {"zh_CN.UTF-8", "zh-Hans-HK"}},
        {"zt", {"zh_TW.UTF-8", "zh_HK", "zh-Hant", "zt"}},
        {"kok", {"kok_IN"}},
        {"", {""}},
    };
    for (const auto& [code, locales] : localesOf) {
        for (const auto& locale : locales) EXPECT_EQ(gameLanguage(locale), code) << locale;
    }
}

TEST(Options, DefaultsComeFromTheEnvironment) {
    // An empty LC_ALL counts as not set, so LC_MESSAGES decides, ahead of LANG.
    setenv("LC_ALL", "", 1);
    setenv("LC_MESSAGES", "zh_TW.UTF-8", 1);
    setenv("LANG", "fr_FR.UTF-8", 1);
    setenv("HOME", "/home/ada", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    const Options options = parse({});
    EXPECT_EQ(options.language, "zt");
    EXPECT_EQ(options.launch.textLanguage, "zh-tw");
    EXPECT_EQ(options.launch.dataFolder, "/data/petaloom");
    EXPECT_TRUE(std::filesystem::equivalent(options.launch.assetsFolder, PETALOOM_ASSETS));
    EXPECT_FALSE(options.launch.screen || options.launch.seed || options.verbose);

    setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(parse({}).launch.dataFolder, "/home/ada/.local/share/petaloom");
}

TEST(Options, EachOverridesItsDefault) {
    // Covers both spellings, a value as the next argument and one after an equals sign.
    const Options options = parse(
        {"--size", "540x1200", "--lang", "ja_JP", "--data-dir=here", "--assets", "there", "--seed", "0", "--verbose"});
    EXPECT_EQ(options.launch.screen, (engine::Size{540, 1200}));
    EXPECT_EQ(options.language, "ja");
    EXPECT_EQ(options.launch.dataFolder, "here");
    EXPECT_EQ(options.launch.assetsFolder, "there");
    EXPECT_EQ(options.launch.seed, 0u);
    EXPECT_TRUE(options.verbose);
}

TEST(Options, ABadOneIsNamedInTheMessage) {
    // 4294967296 is 2^32, one more than a 32-bit unsigned seed can hold.
    for (const char* bad : {"--size=720", "--size=0x0", "--size=720x1280x3", "--size=-720x1280", "--size=99999x1280",
                            "--seed=-1", "--seed=4294967296", "--seed=abc", "--lang", "--colour", "stray"}) {
        // Cuts at the equals sign: "--size=720" must be reported as "--size", while "stray" has
        // none and stays whole.
        const std::string name(bad, std::strcspn(bad, "="));
        EXPECT_THAT([&] { parse({bad}); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(name))) << bad;
    }
}

}  // namespace
