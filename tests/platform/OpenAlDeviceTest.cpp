/*
 * Checks pitch, levels, looping and pausing by rendering the device's output into memory and
 * measuring it. Time passes only when a test renders, so each listen moves the sounds on by a
 * fixed amount and no test waits for real playback. The macro has to be defined before alext.h is
 * included, or the loopback functions are not declared.
 */
#define AL_ALEXT_PROTOTYPES
#include "platform/OpenAlDevice.h"

#include <AL/alext.h>
#include <gmock/gmock.h>

#include "engine/Geometry.h"

namespace {

using namespace engine;

constexpr int kRate = 44100;

/// Half a second at 440 Hz.
Ref<const Sound> tone() {
    Sound sound{"tone", 1, kRate, {}};
    for (int at = 0; at < kRate / 2; ++at) {
        // The half second holds 220 whole waves, so a looped tone joins up without a jump. A peak
        // of 16000 is about half of what 16 bits can hold.
        sound.samples.push_back(static_cast<std::int16_t>(16000 * std::sin(2 * std::numbers::pi * 440 * at / kRate)));
    }
    return make<Sound>(sound);
}

/// The device plays into memory, where the test listens.
class Loopback : public testing::Test {
protected:
    struct Heard {
        float hertz = 0;
        float left = 0;  ///< The peak.
        float right = 0;
    };

    /// A tenth of a second, after the mixer has faded to its new levels.
    Heard listen() {
        constexpr int kFrames = kRate / 10;
        std::vector<std::array<float, 2>> frames(kFrames);
        // These 1024 frames cover the fade and are overwritten by the next call.
        alcRenderSamplesSOFT(_output, frames.data(), 1024);
        alcRenderSamplesSOFT(_output, frames.data(), kFrames);
        Heard heard;
        for (int at = 1; at < kFrames; ++at) {
            // Counts rising zero crossings on the left: 44 in a tenth of a second make 440 Hz. One
            // crossing more or less is 10 Hz, hence the tolerance in the tests.
            if (frames[at - 1][0] < 0 && frames[at][0] >= 0) heard.hertz += 10;
            heard.left = std::max(heard.left, frames[at][0]);
            heard.right = std::max(heard.right, frames[at][1]);
        }
        return heard;
    }
    bool isSilent() { return listen().left < 0.001f; }

private:
    static constexpr std::array kFormat = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kRate, 0};
    // Must stay above device, whose initialiser uses it.
    ALCdevice* _output = alcLoopbackOpenDeviceSOFT(nullptr);

protected:
    platform::OpenAlDevice device{_output, kFormat.data()};
};

TEST_F(Loopback, APitchOfTwoIsAnOctave) {
    device.play(Channel::Effects, tone(), {});
    EXPECT_NEAR(listen().hertz, 440, 10);
    device.stop(Channel::Effects);
    device.play(Channel::Effects, tone(), {.pitch = 2});
    EXPECT_NEAR(listen().hertz, 880, 10);
}

TEST_F(Loopback, ASoundPlaysAgainFromItsBufferOnceItsOwnSamplesAreGone) {
    const auto sound = tone();
    device.play(Channel::Effects, sound, {});
    // The first play empties the samples, so the second can only sound from what the device kept.
    EXPECT_TRUE(sound->samples.empty());
    EXPECT_NEAR(listen().hertz, 440, 10);
    device.stop(Channel::Effects);
    device.play(Channel::Effects, sound, {.loop = true});
    EXPECT_NEAR(listen().hertz, 440, 10);
}

TEST_F(Loopback, PanGainAndVolumeSetTheLevels) {
    device.play(Channel::Effects, tone(), {});
    const Heard plain = listen();
    EXPECT_NEAR(plain.left, plain.right, 0.01f);
    device.stop(Channel::Effects);

    device.play(Channel::Effects, tone(), {.gain = 0.5f});
    device.setVolume(Channel::Effects, 0.5f);
    device.setVolume(Channel::Music, 0);
    // Gain and volume multiply: 0.5 * 0.5 is a quarter. Muting the music must not change this.
    EXPECT_NEAR(listen().left, plain.left / 4, 0.01f);
    device.stop(Channel::Effects);

    device.play(Channel::Effects, tone(), {.pan = -1});
    const Heard panned = listen();
    // The channel's volume is still 0.5 here, so the two sides are compared with each other and
    // not with plain.
    EXPECT_GT(panned.left, 5 * panned.right);
}

TEST_F(Loopback, MusicLoopsAndPausesButAnEndedEffectStaysEnded) {
    device.play(Channel::Effects, tone(), {});
    device.play(Channel::Music, tone(), {.loop = true});
    // Each listen renders 1024 + 4410 frames, so ten take about 1.2 seconds: the half second
    // effect is over and the music has started again.
    for (int tenth = 0; tenth < 10; ++tenth) EXPECT_FALSE(isSilent());

    device.setPaused(Channel::Music, true);
    device.setPaused(Channel::Effects, true);
    // Resuming must not restart the ended effect, which would be heard now that the music is
    // paused.
    device.setPaused(Channel::Effects, false);
    EXPECT_TRUE(isSilent());
    device.setPaused(Channel::Music, false);
    EXPECT_FALSE(isSilent());
    device.stop(Channel::Music);
    EXPECT_TRUE(isSilent());
}

TEST(OpenAlDevice, WithoutADeviceItKeepsNoSound) {
    platform::OpenAlDevice device(nullptr, nullptr);
    const auto sound = tone();
    device.play(Channel::Music, sound, {.loop = true});
    device.setPaused(Channel::Music, true);
    // Only the test's own reference is left, so the device did not hold on to the sound.
    EXPECT_EQ(sound.use_count(), 1);
}

}  // namespace
