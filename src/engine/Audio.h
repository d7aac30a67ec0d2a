#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ref.h"

namespace engine {

class Assets;

/// A decoded sound file.
struct Sound {
    std::string name;
    int channels = 1;
    int sampleRate = 0;
    /// Interleaved. Empty once a device has made its own copy: the samples would otherwise be held twice.
    mutable std::vector<std::int16_t> samples;

    /// Reads 16-bit PCM in one or two channels; nothing for any other or a damaged file.
    static std::optional<Sound> fromWav(std::string name, std::string_view bytes);
};

enum class Channel { Music, Effects };

struct Playback {
    bool loop = false;
    float pitch = 1;  ///< 2 is an octave up.
    float pan = 0;    ///< -1 left to 1 right.
    float gain = 1;
};

/// The loudspeaker. Any number of sounds may play on a channel at once.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// The device may keep its own copy of the samples for as long as someone else holds the sound, and let go of
    /// the sound's own.
    virtual void play(Channel channel, const Ref<const Sound>& sound, const Playback& playback) = 0;
    virtual void stop(Channel channel) = 0;
    virtual void setPaused(Channel channel, bool paused) = 0;
    virtual void setVolume(Channel channel, float volume) = 0;
};

/// Music and effects by asset path. A file that is missing or damaged is silent.
class Audio {
public:
    Audio(AudioDevice& device, Assets& assets) : _device(device), _assets(assets) {}
    ~Audio();

    void preloadEffect(const std::string& path) { effect(path); }
    void playEffect(const std::string& path, const Playback& playback = {});
    void stopEffects() { _device.stop(Channel::Effects); }

    /// Loops the file in place of any music that plays.
    void playMusic(const std::string& path);
    /// Also releases the music's data.
    void stopMusic();

    void setPaused(Channel channel, bool paused) { _device.setPaused(channel, paused); }
    void setVolume(Channel channel, float volume) { _device.setVolume(channel, volume); }

private:
    const Ref<const Sound>& effect(const std::string& path);
    Ref<const Sound> load(const std::string& path);

    AudioDevice& _device;
    Assets& _assets;
    std::map<std::string, Ref<const Sound>> _effects;
    Ref<const Sound> _music;
};

}  // namespace engine
