#include "platform/Heap.h"

#include <malloc.h>

namespace platform {

void setHeapForTheGame() {
#ifdef __GLIBC__
    // Pictures are decoded on the workers and let go of on the frame thread. With a heap for each thread, memory that
    // one worker freed would stay resident until that worker needed it again. The limit holds only for threads that
    // take their first memory after it is set.
    mallopt(M_ARENA_MAX, 1);
#endif
}

void setHeapForTheFrames() {
#ifdef __GLIBC__
    // A software rasteriser keeps its textures on the heap, where those that go would leave holes that stay resident,
    // and most textures that keep only what shows of their pictures are small. What the rasteriser takes and frees
    // within every frame, on the other hand, costs a page fault for every page when it comes from the system: at
    // 16 KB that was a fifth more processor time a frame, at 32 KB it is none that can be told from noise. At 64 KB
    // the heap itself grew by 1.7 MB over two hundred games; at 32 KB it levels off after some forty.
    mallopt(M_MMAP_THRESHOLD, 32 << 10);
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
#endif
}

}  // namespace platform
