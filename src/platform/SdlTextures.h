#pragma once

#include <SDL.h>

#include <span>
#include <vector>

#include "engine/Renderer.h"
#include "platform/Coverage.h"
#include "platform/Decoder.h"
#include "platform/Handle.h"

namespace platform {

struct SdlTexture;

/// Makes a renderer's textures and keeps their memory within one budget. A picture from a file has no pixels until
/// it is first drawn or asked for ahead, and gives them up again when there are too many and it is the one that was
/// drawn longest ago. Files are decoded on the decoder's workers; their pixels reach the textures on the frame thread.
/// Its texture holds only the part of the picture that shows, and a picture that shows nothing has none.
///
/// What may happen to a picture from a file, all of it on the frame thread:
///
///     from         to            when
///     not loaded   on its way    it is drawn; or, while there is room on the way, it lies behind a picture over
///                                the whole screen or is asked for ahead; one that the start decoded early is opened so
///     on its way   resident      all its pixels are in its texture, or it shows nothing and needs none
///     on its way   on its way    it was decoded again and its file had changed since: a new job, counted anew
///     on its way   not loaded    it was decoded ahead without room and has not been asked for since
///     on its way   given up      its file no longer decodes, or no texture can be made for it; for good
///     resident     not loaded    it is put out for room, as the one drawn longest ago
///
/// A picture that is drawn waits for its pixels in the frame that draws it; one asked for ahead is handed over a
/// little a frame once it is decoded, if there is room for it, and otherwise waits decoded until it is drawn.
/// A texture on its way must not outlive the textures that opened it, nor their decoder: when it goes it lets go of
/// its job there, and of the bytes that it counts here.
class SdlTextures {
public:
    /// The one budget: every texture, the canvas, and the pixels that are decoded but not yet in their textures.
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
    bool hasRoomOnTheWay(std::size_t bytes) const;
    /// Not loaded to on its way, or one on its way sooner.
    void request(SdlTexture& texture, bool soon);
    /// Hands over the pixels of a picture on its way, at least a strip and up to `mostBytes` of them, and waits for
    /// all of them if those are wanted. Returns how many bytes it handed over.
    std::size_t take(SdlTexture& texture, std::size_t mostBytes);
    /// All of a picture decoded before, whose rows go to its texture as they are decoded.
    std::size_t takeAsDecoded(SdlTexture& texture);
    /// Waits for the whole picture if `wait`, then learns what shows of it and makes its texture.
    void startFilling(SdlTexture& texture, bool wait);
    std::size_t takeStrips(SdlTexture& texture, std::size_t mostBytes);
    void takeFinished();
    /// Room within the budget for all that is on its way and for this texture, which may be larger than what was
    /// counted for it if its file has grown.
    void makeRoomToHandOver(const PixelBox& box);
    void makeRoom(std::size_t bytes);
    /// Whether there is room for the picture within the part of the budget for pictures asked for ahead, once
    /// pictures not drawn for a while have gone.
    bool makeRoomAhead(std::size_t bytes);
    /// Those that hold a texture, resident or being filled, the one drawn last first.
    std::vector<engine::Ref<SdlTexture>> holdingByLastDrawn() const;

    // The transitions, each of which sets the whole new state.
    void sendOnItsWay(SdlTexture& texture, engine::Ref<Decoder::Job> job, bool waitsForRoom = false);
    void becomeResident(SdlTexture& texture, Handle<SDL_Texture, SDL_DestroyTexture> handle);
    void letGo(SdlTexture& texture);
    void putOut(SdlTexture& texture);
    /// For a picture that does not decode, which is then never asked for again.
    void giveUp(SdlTexture& texture);

    SDL_Renderer* _renderer;
    std::size_t _budgetBytes;
    Decoder& _decoder;
    std::vector<std::weak_ptr<SdlTexture>> _fromFiles;
    std::weak_ptr<SdlTexture> _canvas;
    std::uint64_t _frame = 0;
    /// Of the pictures that are on their way: each counts its own while it is.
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
