#include "platform/SdlRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <span>
#include <stdexcept>

#include "engine/Log.h"

namespace platform {

using namespace engine;

namespace {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

struct SdlTexture final : Texture {
    using Texture::Texture;

    Handle<SDL_Texture, SDL_DestroyTexture> handle;
    bool opaque = true;
};

SDL_BlendMode blending(SDL_BlendFactor source, SDL_BlendFactor screen) {
    return SDL_ComposeCustomBlendMode(source, screen, SDL_BLENDOPERATION_ADD, source, screen, SDL_BLENDOPERATION_ADD);
}

Image premultiplied(const SDL_Surface& rgba) {
    const auto* bytes = static_cast<const std::uint8_t*>(rgba.pixels);
    Image image{rgba.w, rgba.h, {bytes, bytes + std::size_t{4} * rgba.w * rgba.h}};
    for (auto pixel = image.pixels.begin(); pixel != image.pixels.end(); pixel += 4) {
        const int alpha = pixel[3];
        if (alpha == 255) continue;
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * alpha + 127) / 255;
    }
    return image;
}

int rounded(float value) {
    return static_cast<int>(std::lround(value));
}

}  // namespace

SDL_Texture* sdlTexture(const Texture& texture) {
    return static_cast<const SdlTexture&>(texture).handle.get();
}

SDL_BlendMode sdlBlendMode(const DrawList& list, const DrawList::Batch& batch) {
    if (batch.blend == BlendMode::Add) return blending(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE);
    if (batch.blend == BlendMode::AddSquared) return blending(SDL_BLENDFACTOR_SRC_COLOR, SDL_BLENDFACTOR_ONE);

    // Backgrounds cover every pixel, and a software rasteriser is much quicker when it need not read the screen.
    const auto vertices = std::span(list.vertices).subspan(batch.firstVertex, batch.vertexCount);
    const bool covers = static_cast<const SdlTexture*>(batch.texture)->opaque &&
                        std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.color.a == 255; });
    return covers ? SDL_BLENDMODE_NONE : blending(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

SdlRenderer::SdlRenderer(SDL_Window* window, Size screen)
    : _renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)), _screen(screen) {
    // SDL's own software renderer is no way out: it has no custom blend modes.
    if (!_renderer) throw std::runtime_error(formatted("cannot draw with OpenGL: %s", SDL_GetError()));
}

Ref<Texture> SdlRenderer::decodeTexture(std::string_view png) {
    const Handle<SDL_RWops, SDL_RWclose> stream(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())));
    Surface surface(stream && IMG_isPNG(stream.get()) ? IMG_LoadPNG_RW(stream.get()) : nullptr);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    return surface ? createTexture(premultiplied(*surface)) : nullptr;
}

Ref<Texture> SdlRenderer::createTexture(const Image& image) {
    auto texture = make<SdlTexture>(Size{image.width, image.height});
    texture->handle.reset(
        SDL_CreateTexture(sdl(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height));
    if (!texture->handle) return nullptr;

    SDL_SetTextureScaleMode(texture->handle.get(), SDL_ScaleModeLinear);
    SDL_UpdateTexture(texture->handle.get(), nullptr, image.pixels.data(), image.width * 4);
    for (std::size_t alpha = 3; texture->opaque && alpha < image.pixels.size(); alpha += 4) {
        texture->opaque = image.pixels[alpha] == 255;
    }
    return texture;
}

void SdlRenderer::draw(const DrawList& list) {
    const SDL_Rect picture = viewport();
    SDL_RenderSetScale(sdl(), 1, 1);
    SDL_RenderSetViewport(sdl(), &picture);
    SDL_SetRenderDrawColor(sdl(), 0, 0, 0, 255);
    SDL_RenderClear(sdl());
    if (list.batches.empty()) return;

    const Vec2 scale{picture.w / list.size.width, picture.h / list.size.height};
    std::optional<Rect> clip;
    setClip(clip, scale);
    for (const auto& batch : list.batches) {
        if (batch.clip != clip) setClip(clip = batch.clip, scale);

        const Vertex& first = list.vertices[batch.firstVertex];
        SDL_Texture* texture = sdlTexture(*batch.texture);
        SDL_SetTextureBlendMode(texture, sdlBlendMode(list, batch));
        static_assert(sizeof(Color) == sizeof(SDL_Color));
        SDL_RenderGeometryRaw(sdl(), texture, &first.position.x, sizeof(Vertex),
                              reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.uv.x,
                              sizeof(Vertex), batch.vertexCount, &list.indices[batch.firstIndex], batch.indexCount,
                              sizeof(int));
    }
}

void SdlRenderer::setClip(const std::optional<Rect>& clip, Vec2 scale) {
    // SDL takes whole numbers and multiplies them by the current scale, so device pixels need a scale of 1.
    SDL_RenderSetScale(sdl(), 1, 1);
    SDL_Rect pixels{};
    if (clip) {
        pixels.x = rounded(clip->origin.x * scale.x);
        pixels.y = rounded(clip->origin.y * scale.y);
        pixels.w = std::max(0, rounded((clip->origin.x + clip->size.width) * scale.x) - pixels.x);
        pixels.h = std::max(0, rounded((clip->origin.y + clip->size.height) * scale.y) - pixels.y);
    }
    SDL_RenderSetClipRect(sdl(), clip ? &pixels : nullptr);
    SDL_RenderSetScale(sdl(), scale.x, scale.y);
}

Image SdlRenderer::readPixels() {
    const auto [width, height] = outputSize();
    Image image{width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
    SDL_RenderSetViewport(sdl(), nullptr);
    SDL_RenderReadPixels(sdl(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), width * 4);
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) image.pixels[alpha] = 255;
    return image;
}

Vec2 SdlRenderer::toPicture(Vec2 inWindow) const {
    const SDL_Point output = outputSize();
    const SDL_Rect picture = viewport();
    return {(inWindow.x * output.x - picture.x) / picture.w, (inWindow.y * output.y - picture.y) / picture.h};
}

SDL_Point SdlRenderer::outputSize() const {
    SDL_Point size{};
    SDL_GetRendererOutputSize(sdl(), &size.x, &size.y);
    return size;
}

SDL_Rect SdlRenderer::viewport() const {
    const SDL_Point output = outputSize();
    const float scale = std::min(output.x / _screen.width, output.y / _screen.height);
    const int width = std::max(1, rounded(_screen.width * scale));
    const int height = std::max(1, rounded(_screen.height * scale));
    return {(output.x - width) / 2, (output.y - height) / 2, width, height};
}

}  // namespace platform
