#pragma once

// The engine's outside world without a window, a loudspeaker or a disk, and a finger to play with.

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace rig {

using namespace engine;

constexpr float kFrame = 1.0f / 60;

/// Draws nothing; its textures only know their size.
class BlindRenderer final : public Renderer {
public:
    Ref<Texture> openTexture(const std::string&, std::string_view png, Reread) override;
    Ref<Texture> createTexture(const Image& image) override { return make<Texture>(Size{image.width, image.height}); }
    int outputWidth() const override { return 720; }
    void draw(const DrawList&) override {}
};

/// Sets every character half an em wide.
class MonospaceTypesetter final : public Typesetter {
public:
    Size measure(const std::string& text, const TextStyle& style, float wrapWidth) override;
    Image paint(const std::string& text, const TextStyle& style, float wrapWidth, float pixelsPerUnit) override;
    bool isReady() override { return ready; }

    int paintCount = 0;
    /// The texts measured, kept only once a test has made the list: the soak measures without end.
    std::optional<std::vector<std::string>> measured;
    bool ready = true;

private:
    static Size sizeOf(const std::string& text, const TextStyle& style, float wrapWidth);
};

class RecordingAudio final : public AudioDevice {
public:
    struct Effect {
        std::string name;
        Playback playback;
    };

    void play(Channel channel, const Ref<const Sound>& sound, const Playback& playback) override;
    void stop(Channel channel) override;
    void setPaused(Channel, bool pause) override { paused = pause; }
    void setVolume(Channel, float) override {}

    int timesPlayed(const std::string& name) const;

    std::vector<Effect> effects;
    std::string music;  ///< Empty while none plays.
    int effectStops = 0;
    bool paused = false;
};

/// Holds what was committed, which is what would survive a kill.
class MemoryStore final : public StoreBackend {
public:
    StoredValues load() override { return values; }
    bool write(const StoredValues& changes) override;

    StoredValues values;
    bool failing = false;
};

/// An assets folder with some files put in, replaced or, where the content is nothing, taken away.
class PatchedFiles final : public FolderFiles {
public:
    using Patches = std::map<std::string, std::optional<std::string>>;
    using FolderFiles::FolderFiles;

    /// Decoder workers read while the frame thread patches.
    std::optional<std::string> read(const std::string& path) const override;
    /// Puts a file in, replaces it or, with nothing, takes it away.
    void patch(const std::string& path, std::optional<std::string> bytes);
    void patch(const Patches& files);
    /// What a path was patched with last.
    std::optional<std::string> patched(const std::string& path) const;
    std::size_t patchCount() const;

private:
    mutable std::mutex _mutex;
    Patches _patches;
};

class ManualClock final : public Clock {
public:
    std::int64_t epochMilliseconds() const override { return static_cast<std::int64_t>(seconds * 1000); }

    double seconds = 0;
};

class RecordingHost final : public Host {
public:
    using Arguments = std::vector<HostArgument>;
    struct Call {
        std::string method;
        Arguments arguments;
    };

    bool call(const std::string& method, const Arguments& arguments) override;

    std::vector<Arguments> callsTo(const std::string& method) const;

    std::vector<Call> calls;
    std::set<std::string> missingMethods;
    std::map<std::string, std::function<void()>> answers;  ///< Run inside the call.
    Host* behind = nullptr;                                ///< A real host that gets every call as well.
};

/// A local date and time as epoch seconds.
std::int64_t localDate(int year, int month, int day, int hour = 12, int minute = 0, int second = 0);

/// As much of a PNG file as `BlindRenderer` reads.
std::string blankPng(int width, int height);

/// A director on the services above. Time passes only when it is told to.
class Headless {
public:
    explicit Headless(std::string assetsFolder = "") : files(std::move(assetsFolder)) {}

    /// Replaces the director; the services, and so the save, stay. A benchmark passes real ones to draw with.
    void boot(Size screen, Renderer* realRenderer = nullptr, Typesetter* realTypesetter = nullptr,
              AudioDevice* realAudio = nullptr);

    void step(float seconds = kFrame);
    /// In frames of 1/60 s.
    void wait(float seconds);
    /// Steps until the condition holds; false when it still does not after `limit` seconds.
    bool waitUntil(const std::function<bool()>& condition, float limit = 30);

    // The finger, in world coordinates. A frame passes after each event.
    void press(Vec2 point) { touch(TouchPhase::Began, point); }
    void moveFinger(Vec2 point) { touch(TouchPhase::Moved, point); }
    void release(Vec2 point) { touch(TouchPhase::Ended, point); }
    void touch(TouchPhase phase, Vec2 point);
    void tap(Vec2 point);
    /// Moves in ten steps and comes to rest before it lets go.
    void swipe(Vec2 from, Vec2 to);
    void pressBack();

    /// Every node of a type in the scene, shown or not, back to front.
    template <class T = Node>
    std::vector<Ref<T>> all() const {
        std::vector<Ref<T>> found;
        for (const auto& node : allNodes()) {
            if (auto match = std::dynamic_pointer_cast<T>(node)) found.push_back(std::move(match));
        }
        return found;
    }

    BlindRenderer renderer;
    MonospaceTypesetter typesetter;
    RecordingAudio audio;
    MemoryStore save;
    PatchedFiles files;
    ManualClock clock;
    RecordingHost host;
    /// Runs after every frame, for a watcher that must see each one.
    std::function<void()> afterFrame;
    std::optional<Director> director;  ///< Last, so that it ends before its services.

private:
    std::vector<Ref<Node>> allNodes() const;
};

}  // namespace rig
