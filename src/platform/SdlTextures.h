#pragma once

#include <SDL.h>

#include <span>
#include <vector>

#include "engine/Renderer.h"
#include "platform/Coverage.h"
#include "platform/Decoder.h"

namespace platform {

struct SdlTexture;

/// Makes a renderer's textures and keeps their memory within one budget. A picture from a file has no pixels until
/// it is first drawn or asked for ahead, and gives them up again when there are too many and it is the one that was
/// drawn longest ago. Files are decoded on the decoder's workers; their pixels reach the textures on the frame thread.
/// Its texture holds only the part of the picture that shows, and a picture that shows nothing has none.
///
/// What may happen to a picture from a file, all of it on the frame thread:
///
///     unloaded --drawn or asked for ahead--> on its way --handed over--> resident --put out for room--> unloaded
///     on its way --let go of, asked for ahead but not shown after all--> unloaded
///     on its way --its file no longer decodes--> given up, for good
///
/// A picture that is drawn waits for its pixels in the frame that draws it; one asked for ahead is handed over a
/// little a frame once it is decoded, if there is room for it, and otherwise waits decoded until it is drawn.
class SdlTextures {
public:
    /// Enough for the puzzle with a window over it, or for a screenful of the finished garden, with only what shows of
    /// each picture kept.
    static constexpr std::size_t kBudgetBytes = 34 << 20;
    /// Frames for which a picture that has been opened but not yet drawn keeps the bytes that it was opened with, for
    /// its first decode: long enough for what the start opens for the screen after the title.
    static constexpr std::uint64_t kOpenedBytesFrames = 600;

    SdlTextures(SDL_Renderer* renderer, std::size_t budgetBytes, Decoder& decoder);

    /// Its first decode takes a copy of `png` if it is drawn or asked for ahead soon enough; any later one rereads.
    engine::Ref<engine::Texture> open(const std::string& path, std::string_view png, engine::Renderer::Reread reread);
    engine::Ref<engine::Texture> create(const engine::Image& image);
    /// A texture of that many pixels to draw into, which counts as opaque and is shown pixel for pixel. The latest
    /// one counts against the budget while it lasts.
    engine::Ref<engine::Texture> createCanvas(int width, int height);
    void decodeAhead(const engine::Texture& texture);
    /// Gives pixels to every texture that the frame shows, beyond the budget if need be, and waits for them. Those
    /// behind a full-screen picture, such as the title's, are decoded meanwhile, so that they are ready when it lifts.
    void prepare(const engine::DrawList& list);
    /// Whether no picture is on its way to its texture and the heap has been trimmed since pixels last went, which is
    /// where a game that keeps drawing the same frame comes to rest within a second or so.
    bool isSettled() const;

private:
    // The budget counts every texture, the canvas, and the pixels that are decoded but not yet in their textures.
    // Those wait on the heap, so only some are let be on their way at once.
    static constexpr std::size_t kMostBytesOnTheWay = 8 << 20;
    /// Pictures asked for ahead may fill this share of the budget, so that what is shown next rarely waits for room.
    static constexpr std::size_t kAheadFifths = 3;
    /// Handing pixels over costs the frame thread too, so pictures that nobody waits for trickle in.
    static constexpr std::size_t kBytesHandedOverPerFrame = 2 << 20;
    /// Frames after which a picture that has been neither drawn nor asked for ahead counts as not wanted for now, and
    /// gives its texture up first to one asked for ahead.
    static constexpr std::uint64_t kStaleFrames = 60;
    /// A picture near the view is asked for again every few frames: one that waits for room and is not lets go of
    /// its decoded pixels after this many.
    static constexpr std::uint64_t kWaitingFrames = 15;
    /// Trimming the heap takes its lock for a while, so it is done once a second at most.
    static constexpr std::uint64_t kFramesBetweenTrims = 60;
    static constexpr std::size_t kAllBytes = SIZE_MAX;

    bool hasRoomOnTheWay(std::size_t bytes) const;
    /// Unloaded to on its way.
    void request(SdlTexture& texture, bool soon);
    /// Hands over the pixels of a picture on its way, at least a strip and up to `mostBytes` of them, and waits for
    /// all of them if those are wanted. Returns how many bytes it handed over.
    std::size_t take(SdlTexture& texture, std::size_t mostBytes);
    /// As `take` for all of a picture decoded before, whose pieces go to its texture as they are decoded. Leaves it
    /// on its way, with a new job, when the file has changed since.
    std::size_t takeAsDecoded(SdlTexture& texture);
    void becomeResident(SdlTexture& texture);
    /// For a picture that does not decode, which is then never asked for again.
    void giveUp(SdlTexture& texture);
    void takeFinished();
    std::vector<engine::Ref<SdlTexture>> residentByLastDrawn() const;
    void putOut(SdlTexture& texture);
    void makeRoom(std::size_t bytes);
    /// Whether there is room for the picture within the part of the budget for pictures asked for ahead, once
    /// pictures not drawn for a while have gone.
    bool makeRoomAhead(std::size_t bytes);

    SDL_Renderer* _renderer;
    std::size_t _budgetBytes;
    Decoder& _decoder;
    std::vector<std::weak_ptr<SdlTexture>> _fromFiles;
    std::weak_ptr<SdlTexture> _canvas;
    std::uint64_t _frame = 0;
    /// Of the pictures that are on their way, kept by their changes of state.
    std::size_t _bytesOnTheWay = 0;
    bool _freed = false;  ///< Whether pixels have gone since the heap was last trimmed.
    std::uint64_t _lastTrim = 0;
};

// For a frame that has been prepared.

/// The batches from the last one that hides the whole screen.
std::span<const engine::DrawList::Batch> visibleBatches(const engine::DrawList& list);
/// Null for a file that could not be decoded after all.
SDL_Texture* sdlTexture(const engine::Texture& texture);
/// Empty boxes for a picture that has not been decoded.
const Coverage& coverageOf(const engine::Texture& texture);
/// Takes texture coordinates across the whole picture to those of its texture, which may hold only part of it.
struct UvMap {
    engine::Vec2 scale{1, 1};
    engine::Vec2 offset;

    engine::Vec2 operator()(engine::Vec2 uv) const { return {uv.x * scale.x + offset.x, uv.y * scale.y + offset.y}; }
    bool isIdentity() const { return scale == engine::Vec2{1, 1} && offset == engine::Vec2{}; }
};
UvMap uvMapOf(const engine::Texture& texture);
SDL_BlendMode sdlBlendMode(const engine::DrawList& list, const engine::DrawList::Batch& batch);

}  // namespace platform
