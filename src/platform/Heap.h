#pragma once

namespace platform {

/// Sets glibc's heap as the game is measured to want it: one heap for every thread, and large pieces straight from
/// the system. The platform library never sets it on its own, since that would change the heap of every program that
/// links it. A program calls this first thing in `main`, before it starts any thread. Elsewhere it does nothing.
void setHeapForTheGame();

}  // namespace platform
