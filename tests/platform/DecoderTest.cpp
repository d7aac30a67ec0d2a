#include "platform/Decoder.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <thread>

namespace {

using platform::Decoder;

TEST(Decoder, WhatAReadThrowsReachesTheFrameThreadAndTheJobIsDoneWithoutPixels) {
    for (const int workers : {0, 1}) {
        SCOPED_TRACE(workers ? "on a worker" : "on the frame thread");
        Decoder decoder(workers);
        const auto job = decoder.decode([]() -> std::string { throw std::runtime_error("the disk went away"); }, true);
        // Left to the worker, if there is one.
        while (workers > 0 && !decoder.isDone(*job)) std::this_thread::yield();
        EXPECT_THROW(decoder.wait(job), std::runtime_error);
        EXPECT_TRUE(decoder.isDone(*job));
        EXPECT_FALSE(job->decoded);
        EXPECT_TRUE(job->strips.empty());
        // Once only, and letting go of it does not wait forever.
        EXPECT_NO_THROW(decoder.wait(job));
        decoder.forget(job);
    }
}

}  // namespace
