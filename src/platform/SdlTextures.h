#pragma once

#include <SDL.h>

#include <span>
#include <vector>

#include "engine/Renderer.h"
#include "platform/Coverage.h"
#include "platform/Decoder.h"

namespace platform {

struct SdlTexture;

/// Makes a renderer's textures and keeps their memory in bounds. One that comes from a file has no pixels until it is
/// first drawn or asked for ahead, and gives them up again when there are too many and it is the one that was drawn
/// longest ago. Files are decoded on the decoder's workers; their pixels reach the textures on the frame thread. Its
/// texture holds only the part of the picture that shows, and a picture that shows nothing has none.
class SdlTextures {
public:
    SdlTextures(SDL_Renderer* renderer, std::size_t budgetBytes, Decoder& decoder);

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
    static constexpr std::size_t kAllBytes = SIZE_MAX;
    /// Decoded pictures wait on the heap until they are handed over, so only a few may be under way at once.
    static constexpr std::size_t kMostBytesOnTheWay = 8 << 20;
    /// Frames after which a picture that has been neither drawn nor asked for ahead counts as not wanted for now.
    /// Of those, the pictures decoded ahead that wait for room for their textures.
    static constexpr std::size_t kMostBytesHeldBack = 8 << 20;
    static constexpr std::uint64_t kStaleFrames = 60;
    /// A picture near the view is asked for again every few frames, and one held back that is not lets go.
    static constexpr std::uint64_t kHeldBackFrames = 15;

    bool hasRoomOnTheWay(std::size_t bytes) const;
    void request(const SdlTexture& texture, bool soon);
    /// Hands over the pixels of a decoded picture, at least a strip and up to `mostBytes` of them, and waits for all
    /// of them if those are wanted. Returns how many bytes it handed over.
    std::size_t take(const SdlTexture& texture, std::size_t mostBytes);
    /// As `take` for all of a picture decoded before, whose pieces are handed over while the rest is decoded.
    std::size_t takeAsDecoded(const SdlTexture& texture);
    void finishTaking(const SdlTexture& texture);
    /// For a picture that does not decode, which is then never asked for again.
    void giveUp(const SdlTexture& texture);
    void takeFinished();
    std::vector<engine::Ref<SdlTexture>> residentByLastDrawn() const;
    void makeRoom(std::size_t bytes);
    /// Whether there is room for the picture within part of the budget, once pictures not drawn for a while have gone.
    bool makeRoomAhead(std::size_t bytes);

    SDL_Renderer* _renderer;
    std::size_t _budgetBytes;
    Decoder& _decoder;
    std::vector<std::weak_ptr<SdlTexture>> _fromFiles;
    std::weak_ptr<SdlTexture> _canvas;
    std::uint64_t _frame = 0;
    std::size_t _bytesOnTheWay = 0;  ///< Of the pictures being decoded or handed over.
    std::size_t _bytesHeldBack = 0;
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
