/*
 * Decodes WAV bytes into samples and plays them through the device on two channels. Effects are
 * loaded through a map that keeps each result, a failed one included, so an effect is decoded once
 * however often it plays. Music keeps one piece at a time, and stopping it drops the reference.
 */
#include "engine/Audio.h"

#include <bit>
#include <cstring>

#include "engine/Assets.h"

namespace engine {
namespace {

// Goes from the last byte to the first, so the bytes 44 AC 00 00 give 0xAC44, or 44100. The caller
// must make sure that `count` bytes exist at `at`.
std::uint32_t littleEndian(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    while (count-- > 0) value = value << 8 | static_cast<unsigned char>(bytes[at + count]);
    return value;
}

/// The body of a WAV file's chunk; nothing when there is none or it is cut short.
std::optional<std::string_view> findChunk(std::string_view file, std::string_view name) {
    for (std::size_t at = 12; at + 8 <= file.size();) {
        const std::size_t size = littleEndian(file, at + 4, 4);
        // Compares with what is left after the 8-byte header, so a size that runs past the end of
        // the file is caught before it is used to move on.
        if (size > file.size() - at - 8) break;
        if (file.substr(at, 4) == name) return file.substr(at + 8, size);
        // Chunks are padded to an even length: one of 5 bytes at 12 puts the next header at 12 + 8
        // + 5 + 1 = 26.
        at += 8 + size + size % 2;
    }
    return {};
}

}  // namespace

std::optional<Sound> Sound::fromWav(std::string name, std::string_view bytes) {
    if (bytes.size() < 12 || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") return {};
    const auto format = findChunk(bytes, "fmt ");
    const auto data = findChunk(bytes, "data");
    if (!format || format->size() < 16 || !data) return {};

    const bool isPcm16 = littleEndian(*format, 0, 2) == 1 && littleEndian(*format, 14, 2) == 16;
    const int channels = static_cast<int>(littleEndian(*format, 2, 2));
    const int sampleRate = static_cast<int>(littleEndian(*format, 4, 4));
    if (!isPcm16 || channels < 1 || channels > 2 || sampleRate <= 0) return {};

    static_assert(std::endian::native == std::endian::little, "the samples are copied as they lie in the file");
    // Rounds down to whole frames: 10 bytes of stereo give 10 / 4 * 2 = 4 samples, and the last 2
    // bytes are dropped.
    std::vector<std::int16_t> samples(data->size() / (2 * channels) * channels);
    if (samples.empty()) return {};
    std::memcpy(samples.data(), data->data(), samples.size() * 2);
    return Sound{std::move(name), channels, sampleRate, std::move(samples)};
}

Audio::~Audio() {
    stopMusic();
    stopEffects();
}

void Audio::playEffect(const std::string& path, const Playback& playback) {
    if (const auto& sound = effect(path)) _device.play(Channel::Effects, sound, playback);
}

void Audio::playMusic(const std::string& path) {
    _device.stop(Channel::Music);
    // The same piece starts over without being read again. After a failed load `_music` is null,
    // so the next call tries again.
    if (!_music || _music->name != path) _music = load(path);
    if (_music) _device.play(Channel::Music, _music, {.loop = true});
}

void Audio::stopMusic() {
    _device.stop(Channel::Music);
    _music = nullptr;
}

const Ref<const Sound>& Audio::effect(const std::string& path) {
    const auto [entry, isNew] = _effects.try_emplace(path);
    if (isNew) entry->second = load(path);
    return entry->second;
}

Ref<const Sound> Audio::load(const std::string& path) {
    // An unreadable file becomes empty bytes, which `fromWav` rejects as too short, so both kinds
    // of failure reach the report below.
    if (auto sound = Sound::fromWav(path, _assets.read(path).value_or(""))) return make<Sound>(std::move(*sound));
    _assets.reportMissing(path);
    return nullptr;
}

}  // namespace engine
