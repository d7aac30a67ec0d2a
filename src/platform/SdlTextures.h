#pragma once

#include <SDL.h>

#include <span>
#include <vector>

#include "engine/Renderer.h"
#include "platform/Coverage.h"

namespace platform {

struct SdlTexture;

/// Makes a renderer's textures and keeps their memory in bounds. One that comes from a file has no pixels until it is
/// first drawn, and gives them up again when there are too many and it is the one that was drawn longest ago.
class SdlTextures {
public:
    SdlTextures(SDL_Renderer* renderer, std::size_t budgetBytes);

    engine::Ref<engine::Texture> open(std::string_view png, engine::Renderer::Reread reread);
    engine::Ref<engine::Texture> create(const engine::Image& image);
    /// A texture of that many pixels to draw into, which counts as opaque and is shown pixel for pixel. The latest
    /// one counts against the budget while it lasts.
    engine::Ref<engine::Texture> createCanvas(int width, int height);
    /// Gives pixels to every texture that the frame shows, beyond the budget if need be. Those behind a full-screen
    /// picture, such as the title's, get theirs one a frame, so that they are ready when it lifts.
    void prepare(const engine::DrawList& list);

private:
    void makeRoom(std::size_t bytes);
    void decode(const SdlTexture& texture);

    SDL_Renderer* _renderer;
    std::size_t _budgetBytes;
    std::vector<std::weak_ptr<SdlTexture>> _fromFiles;
    std::weak_ptr<SdlTexture> _canvas;
    std::uint64_t _frame = 0;
};

// For a frame that has been prepared.

/// The batches from the last one that hides the whole screen.
std::span<const engine::DrawList::Batch> visibleBatches(const engine::DrawList& list);
/// Null for a file that could not be decoded after all.
SDL_Texture* sdlTexture(const engine::Texture& texture);
/// Empty boxes for a picture that has not been decoded.
const Coverage& coverageOf(const engine::Texture& texture);
SDL_BlendMode sdlBlendMode(const engine::DrawList& list, const engine::DrawList::Batch& batch);

}  // namespace platform
