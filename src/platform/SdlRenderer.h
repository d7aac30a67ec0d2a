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

/// Counts the triangles of every batch of a prepared list, each cut to its clip and to the visible area. The clear
/// that starts every frame is not counted.
Fill fillOf(const engine::DrawList& list);

/// Draws into an SDL window with one `SDL_RenderGeometry` call per batch. What lies still at the back of the frame,
/// such as the board behind a window, is drawn once into a canvas, and shown from there while it stays the same.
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

    /// What the last `draw` handed to SDL, in order: its first `intoCanvas` batches went into the canvas, and the
    /// rest to the screen. Drawn all to the screen, it shows the same. Its texture coordinates are across what each
    /// texture holds.
    const engine::DrawList& drawn() const { return _drawn; }
    std::size_t intoCanvas() const { return _intoCanvas; }

    /// See `SdlTextures::isSettled`.
    bool isSettled() const { return _textures.isSettled(); }
    void present() { SDL_RenderPresent(_renderer.get()); }
    /// The whole window as it was last drawn. Call it before `present`.
    engine::Image readPixels();
    /// A point given in fractions of the window, in fractions of the picture between the black bars.
    engine::Vec2 toPicture(engine::Vec2 inWindow) const;
    SDL_Renderer* sdl() const { return _renderer.get(); }

private:
    /// Batches that were drawn, with what tells their textures apart even after those have gone.
    struct Copy {
        engine::DrawList list;
        std::vector<std::uint64_t> serials;

        void assign(const engine::DrawList& from, std::size_t batches);
        /// How many of the list's first batches draw exactly what these did.
        std::size_t sharedWith(const engine::DrawList& list) const;
    };

    SDL_Point outputSize() const;
    SDL_Rect viewport() const;
    void setClip(const std::optional<engine::Rect>& clip, engine::Vec2 scale);
    /// How many of the cut list's first batches the canvas shows in this frame.
    std::size_t keepBehind(const SDL_Rect& picture);
    void submit(std::span<const engine::DrawList::Batch> batches, engine::Vec2 scale);

    std::unique_ptr<Decoder> _ownDecoder;
    Handle<SDL_Renderer, SDL_DestroyRenderer> _renderer;
    SdlTextures _textures;
    engine::Size _screen;

    engine::DrawList _cut;  ///< This frame's visible batches, cut down.
    Copy _previous;         ///< The last frame's.
    Copy _kept;             ///< Those that the canvas shows.
    /// There only while it shows something. It counts against the textures' budget.
    engine::Ref<engine::Texture> _canvas;
    bool _redrawCanvas = false;
    engine::DrawList _drawn;
    std::size_t _intoCanvas = 0;
};

}  // namespace platform
