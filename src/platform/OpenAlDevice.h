#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <future>
#include <vector>

#include "engine/Audio.h"
#include "platform/Handle.h"

namespace platform {

/// Sound through OpenAL. Without a sound card it is silent.
class OpenAlDevice final : public engine::AudioDevice {
public:
    /// Opens the system's default device in the background, since a sound server can be slow to answer.
    OpenAlDevice();
    /// Takes over an open device, such as a loopback. The attributes of its context end with 0.
    OpenAlDevice(ALCdevice* device, const ALCint* attributes);
    ~OpenAlDevice() override;

    void play(engine::Channel channel, const engine::Ref<const engine::Sound>& sound,
              const engine::Playback& playback) override;
    void stop(engine::Channel channel) override;
    void setPaused(engine::Channel channel, bool paused) override;
    void setVolume(engine::Channel channel, float volume) override;

private:
    struct Voice {
        ALuint source = 0;
        float gain = 1;
        engine::Ref<const engine::Sound> sound;  ///< Keeps its buffer from being dropped.
    };
    struct Mix {
        std::vector<Voice> voices;
        float volume = 1;
        bool paused = false;
    };
    struct Buffer {
        ALuint name = 0;
        std::weak_ptr<const engine::Sound> sound;
    };

    void attach(ALCdevice* device, const ALCint* attributes);
    bool isOpen(bool worthWaiting);
    ALuint bufferOf(const engine::Ref<const engine::Sound>& sound);
    /// Frees the voices that have ended and the buffers of sounds that nobody holds.
    void tidyUp();
    Mix& mixOf(engine::Channel channel) { return _mixes[static_cast<std::size_t>(channel)]; }

    Handle<ALCdevice, alcCloseDevice> _device;
    Handle<ALCcontext, alcDestroyContext> _context;
    std::future<void> _opening;  ///< While it runs, the two above are its own.
    std::array<Mix, 2> _mixes;
    std::vector<Buffer> _buffers;
};

}  // namespace platform
