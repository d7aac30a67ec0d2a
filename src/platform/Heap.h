#pragma once

namespace platform {

/// Sets glibc's heap as the game is measured to want it. The platform library never sets it on its own, since that
/// would change the heap of every program that links it. Elsewhere than on glibc both do nothing.
///
/// One heap for every thread: a program calls this first thing in `main`, before it starts any thread.
void setHeapForTheGame();
/// Large pieces straight from the system, and the heap's top given back sooner, for the frames. Set before the first
/// frame is out, it would send every buffer of the start's reading and decoding to the system as well, which made the
/// start some 8 ms slower; a program that measures no start may call it with the other.
void setHeapForTheFrames();

}  // namespace platform
