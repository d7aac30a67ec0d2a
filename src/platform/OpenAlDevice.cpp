/*
 * Plays sounds through OpenAL, with a source for each voice and a buffer for each sound, shared by
 * its voices. The device may open on another thread, and `isOpen` is the gate that collects the
 * result before the context is used. `play` sweeps out what has ended, finds or fills the buffer
 * and adds a voice to its channel's mix. Volume and pause are kept in the mix, so they also hold
 * for voices that come later.
 */
#include "platform/OpenAlDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace platform {

using namespace engine;

namespace {

/// With headphones OpenAL would place the sounds in a room, which colours them.
constexpr std::array<ALCint, 3> kPlainStereo = {ALC_HRTF_SOFT, ALC_FALSE, 0};

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

ALCdevice* openDefaultDevice() {
    // Without a sound card ALSA, which OpenAL loads by itself, would fill the terminal with complaints.
    if (void* alsa = dlopen("libasound.so.2", RTLD_LAZY)) {
        using SetHandler = int (*)(decltype(&ignoreAlsaError));
        if (void* setHandler = dlsym(alsa, "snd_lib_error_set_handler")) {
            // The library is not closed again, so it stays loaded with this handler set when
            // OpenAL asks for it.
            reinterpret_cast<SetHandler>(setHandler)(ignoreAlsaError);
        }
    }
    return alcOpenDevice(nullptr);
}

ALint stateOf(ALuint source) {
    // If the query fails this value stands, so the voice counts as ended and `tidyUp` removes it.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace

OpenAlDevice::OpenAlDevice() {
    _opening = std::async(std::launch::async, [this] { attach(openDefaultDevice(), kPlainStereo.data()); });
}

OpenAlDevice::OpenAlDevice(ALCdevice* device, const ALCint* attributes) {
    attach(device, attributes);
}

OpenAlDevice::~OpenAlDevice() {
    if (!isOpen(true)) return;
    // Sources go before buffers, since OpenAL refuses to delete a buffer that a source still uses.
    stop(Channel::Music);
    stop(Channel::Effects);
    for (const Buffer& buffer : _buffers) alDeleteBuffers(1, &buffer.name);
    alcMakeContextCurrent(nullptr);
}

void OpenAlDevice::attach(ALCdevice* device, const ALCint* attributes) {
    _device.reset(device);
    if (device) _context.reset(alcCreateContext(device, attributes));
    if (!_context) return logLine("No sound device; the game is silent");
    // The current context holds for the whole process, so setting it on the opening thread serves
    // the others too.
    alcMakeContextCurrent(_context.get());
}

bool OpenAlDevice::isOpen(bool worthWaiting) {
    if (_opening.valid()) {
        if (!worthWaiting && _opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        // `get` leaves the future invalid, so later calls go straight to the context.
        _opening.get();
    }
    return _context != nullptr;
}

void OpenAlDevice::play(Channel channel, const Ref<const Sound>& sound, const Playback& playback) {
    // An effect that comes late is worse than none, but a loop that is skipped stays missing.
    if (!isOpen(playback.loop)) return;
    tidyUp();

    const ALuint buffer = bufferOf(sound);
    ALuint source = 0;
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return;

    Mix& mix = mixOf(channel);
    const float pan = std::clamp(playback.pan, -1.0f, 1.0f);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source, AL_LOOPING, playback.loop);
    alSourcef(source, AL_PITCH, playback.pitch);
    alSourcef(source, AL_GAIN, playback.gain * mix.volume);
    // The source sits on a unit circle around the listener, so panning does not change its
    // distance: a pan of 0.6 gives (0.6, 0, -0.8). The clamp keeps the root's operand from going
    // negative.
    alSource3f(source, AL_POSITION, pan, 0, -std::sqrt(1 - pan * pan));
    // On a paused channel the source stays in its initial state, which `tidyUp` spares and
    // `setPaused` starts later.
    if (!mix.paused) alSourcePlay(source);
    mix.voices.push_back({source, playback.gain, sound});
}

void OpenAlDevice::stop(Channel channel) {
    auto& voices = mixOf(channel).voices;
    if (voices.empty()) return;
    for (const Voice& voice : voices) alDeleteSources(1, &voice.source);
    voices.clear();
    tidyUp();
}

void OpenAlDevice::setPaused(Channel channel, bool paused) {
    Mix& mix = mixOf(channel);
    mix.paused = paused;
    for (const Voice& voice : mix.voices) {
        const ALint state = stateOf(voice.source);
        if (paused) {
            // Playing a source that already plays would restart it, and one that has stopped would
            // be heard again.
            alSourcePause(voice.source);
        } else if (state == AL_PAUSED || state == AL_INITIAL) {
            alSourcePlay(voice.source);
        }
    }
    // The mixer would otherwise go on making silence while the game is in the background.
    if (!isOpen(false)) return;
    if (std::ranges::all_of(_mixes, &Mix::paused)) {
        alcDevicePauseSOFT(_device.get());
    } else {
        alcDeviceResumeSOFT(_device.get());
    }
}

void OpenAlDevice::setVolume(Channel channel, float volume) {
    Mix& mix = mixOf(channel);
    mix.volume = volume;
    // The voice keeps its own gain unscaled, so a volume of 0 can be undone: 0.5 at volume 0.4
    // gives 0.2.
    for (const Voice& voice : mix.voices) alSourcef(voice.source, AL_GAIN, voice.gain * volume);
}

ALuint OpenAlDevice::bufferOf(const Ref<const Sound>& sound) {
    for (const Buffer& buffer : _buffers) {
        if (buffer.sound.lock() == sound) return buffer.name;
    }
    ALuint name = 0;
    alGetError();
    alGenBuffers(1, &name);
    alBufferData(name, sound->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, sound->samples.data(),
                 static_cast<ALsizei>(sound->samples.size() * sizeof(std::int16_t)), sound->sampleRate);
    // The buffer lasts as long as the sound does, so the sound's own samples are no longer needed.
    if (alGetError() == AL_NO_ERROR) std::vector<std::int16_t>().swap(sound->samples);
    // After an upload the samples are gone, so this entry must last as long as the sound: a second
    // buffer would have nothing to be filled from.
    _buffers.push_back({name, sound});
    return name;
}

void OpenAlDevice::tidyUp() {
    // Voices are swept first, so that an ended source no longer holds a buffer that is deleted
    // below.
    for (Mix& mix : _mixes) {
        std::erase_if(mix.voices, [](const Voice& voice) {
            const bool ended = stateOf(voice.source) == AL_STOPPED;
            if (ended) alDeleteSources(1, &voice.source);
            return ended;
        });
    }
    std::erase_if(_buffers, [](const Buffer& buffer) {
        const bool unused = buffer.sound.expired();
        if (unused) alDeleteBuffers(1, &buffer.name);
        return unused;
    });
}

}  // namespace platform
