/*
 * Compares text set through a loaded TextModule with the same text set by a PangoTypesetter made
 * directly, then feeds the module loader libraries that it must refuse. Loading may be started
 * ahead with startLoading(); otherwise the first call for text does it, and that call waits for
 * the result or throws its error.
 */
#include "platform/TextModule.h"

#include <dlfcn.h>

#include <cstdio>

#include "platform/PangoTypesetter.h"
#include "rig/TempFolder.h"

namespace {

using namespace engine;

const std::string kGameFont = PETALOOM_ASSETS "/fonts/ArimaKoshi-Bold.ttf";

TEST(TextModule, LoadsOnAWorkerAndSetsTextAsTheTypesetterItHolds) {
    std::vector<std::string> log;
    // The sink refers to the local log, so it has to be taken out again before the test returns.
    setLogSink([&log](const std::string& line) { log.push_back(line); });
    platform::TextModule module("ar", [] { return std::vector<std::string>{kGameFont, "/no/such/font.ttf"}; });
    EXPECT_FALSE(module.isReady());
    module.startLoading();
    platform::PangoTypesetter pango("ar");

    const TextStyle plain{.size = 40}, game{.font = kGameFont, .size = 30, .bold = true, .outline = TextOutline{}};
    for (const auto& [text, style, wrap] :
         {std::tuple{"مرحبا بكم", plain, 0.0f}, {"Tap to start again", game, 120.0f}}) {
        // Called right after startLoading(), this has to wait for the worker if it isn't finished
        // yet.
        EXPECT_EQ(module.measure(text, style, wrap), pango.measure(text, style, wrap)) << text;
        const Image ours = module.paint(text, style, wrap, 2), theirs = pango.paint(text, style, wrap, 2);
        EXPECT_EQ(std::tie(ours.width, ours.height), std::tie(theirs.width, theirs.height)) << text;
        // Compared inside EXPECT_TRUE so that a mismatch doesn't print whole images.
        EXPECT_TRUE(ours.pixels == theirs.pixels) << text;
    }
    EXPECT_TRUE(module.isReady());
    // The fonts were prepared in the module, whose log lines reach the program's log.
    EXPECT_THAT(log, testing::Contains("Not a font: /no/such/font.ttf"));
    setLogSink({});
}

TEST(TextModule, AModuleThatCannotBeLoadedIsAnErrorThatSaysWhy) {
    const rig::TempFolder folder;
    folder.write("empty.so", "");
    Dl_info libc{};
    // Finds the file of the C library in this process: a genuine library that loads well but lacks
    // the module's symbols.
    ASSERT_TRUE(dladdr(reinterpret_cast<void*>(&std::printf), &libc));
    for (const auto& [module, reason] :
         {std::pair{(folder.path / "missing.so").string(), "missing.so: cannot open"},
          {(folder.path / "empty.so").string(), "empty.so"},
          {std::string(libc.dli_fname), "undefined symbol: petaloom_text_module_stamp"},
          // Neither may be called for text: the first would abort, the second would be followed into nothing.
          {TEXT_MODULE_FromAnotherBuild, "libtext_module_FromAnotherBuild.so is from another build"},
          {TEXT_MODULE_MakesNothing, "libtext_module_MakesNothing.so made no typesetter"}}) {
        // startLoading() isn't called, so measure() has to do the loading and pass on its error.
        platform::TextModule broken("", {}, module);
        try {
            broken.measure("Play", {}, 0);
            ADD_FAILURE() << module << " was loaded";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), testing::StartsWith("cannot load the text module: ")) << module;
            EXPECT_THAT(error.what(), testing::HasSubstr(reason)) << module;
        }
        // Ready means that loading is over, not that it worked; later calls throw as well.
        EXPECT_TRUE(broken.isReady());
        EXPECT_THROW(broken.paint("Play", {}, 0, 1), std::runtime_error);
    }
}

}  // namespace
