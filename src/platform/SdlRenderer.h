#pragma once

#include <SDL.h>

#include "engine/Renderer.h"
#include "platform/Handle.h"
#include "platform/SdlTextures.h"

namespace platform {

/// How many screens of pixels a frame draws, and how many of them it blends with what lies below.
struct Fill {
    double drawn = 0;
    double blended = 0;
};

/// Counts the triangles that a prepared list shows, each cut to its clip and to the visible area. The clear that
/// starts every frame is not counted.
Fill fillOf(const engine::DrawList& list);

/// Draws into an SDL window with one `SDL_RenderGeometry` call per batch.
class SdlRenderer final : public engine::Renderer {
public:
    /// The picture keeps the shape of `screen` whatever the window's. Throws when there is no OpenGL. Without a
    /// `decoder`, which must outlive it, it makes one of its own.
    SdlRenderer(SDL_Window* window, engine::Size screen, Decoder* decoder = nullptr);

    engine::Ref<engine::Texture> openTexture(const std::string& path, std::string_view png, Reread reread) override;
    void decodeAhead(const engine::Texture& texture) override { _textures.decodeAhead(texture); }
    engine::Ref<engine::Texture> createTexture(const engine::Image& image) override { return _textures.create(image); }
    int outputWidth() const override { return viewport().w; }
    void draw(const engine::DrawList& list) override;

    void present() { SDL_RenderPresent(_renderer.get()); }
    /// The whole window as it was last drawn. Call it before `present`.
    engine::Image readPixels();
    /// A point given in fractions of the window, in fractions of the picture between the black bars.
    engine::Vec2 toPicture(engine::Vec2 inWindow) const;
    SDL_Renderer* sdl() const { return _renderer.get(); }

private:
    SDL_Point outputSize() const;
    SDL_Rect viewport() const;
    void setClip(const std::optional<engine::Rect>& clip, engine::Vec2 scale);

    std::unique_ptr<Decoder> _ownDecoder;
    Handle<SDL_Renderer, SDL_DestroyRenderer> _renderer;
    SdlTextures _textures;
    engine::Size _screen;
};

}  // namespace platform
