#include "platform/SdlRenderer.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "engine/Log.h"

namespace platform {

using namespace engine;

namespace {

/// Enough for the puzzle with a window over it, or for a screenful of the finished garden.
constexpr std::size_t kTextureBudgetBytes = 40 << 20;

int rounded(float value) {
    return static_cast<int>(std::lround(value));
}

/// The part of a convex polygon on the inner side of one edge of a rectangle, where `inside` is positive.
std::vector<Vec2> cut(const std::vector<Vec2>& polygon, const std::function<float(Vec2)>& inside) {
    std::vector<Vec2> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        const float a = inside(from);
        const float b = inside(to);
        if (a >= 0) kept.push_back(from);
        if ((a < 0) != (b < 0)) kept.push_back(from + (to - from) * (a / (a - b)));
    }
    return kept;
}

float areaWithin(const Rect& area, std::vector<Vec2> polygon) {
    polygon = cut(polygon, [&](Vec2 p) { return p.x - area.left(); });
    polygon = cut(polygon, [&](Vec2 p) { return area.right() - p.x; });
    polygon = cut(polygon, [&](Vec2 p) { return p.y - area.bottom(); });
    polygon = cut(polygon, [&](Vec2 p) { return area.top() - p.y; });
    float twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

}  // namespace

Fill fillOf(const DrawList& list) {
    const Rect screen{{}, list.size};
    const float screenArea = list.size.width * list.size.height;
    Fill fill;
    if (!(screenArea > 0)) return fill;
    for (const auto& batch : visibleBatches(list)) {
        if (!sdlTexture(*batch.texture)) continue;
        // The clip is already within the screen; a batch without one may reach past it.
        const Rect area = batch.clip.value_or(screen);
        double covered = 0;
        for (int i = 0; i + 2 < batch.indexCount; i += 3) {
            std::vector<Vec2> triangle;
            for (int corner = 0; corner < 3; ++corner) {
                triangle.push_back(
                    list.vertices[batch.firstVertex + list.indices[batch.firstIndex + i + corner]].position);
            }
            covered += areaWithin(area, std::move(triangle)) / screenArea;
        }
        fill.drawn += covered;
        if (sdlBlendMode(list, batch) != SDL_BLENDMODE_NONE) fill.blended += covered;
    }
    return fill;
}

SdlRenderer::SdlRenderer(SDL_Window* window, Size screen, Decoder* decoder)
    : _ownDecoder(decoder ? nullptr : std::make_unique<Decoder>()),
      _renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)),
      _textures(sdl(), kTextureBudgetBytes, decoder ? *decoder : *_ownDecoder),
      _screen(screen) {
    // SDL's own software renderer is no way out: it has no custom blend modes.
    if (!_renderer) throw std::runtime_error(formatted("cannot draw with OpenGL: %s", SDL_GetError()));
}

Ref<Texture> SdlRenderer::openTexture(const std::string& path, std::string_view png, Reread reread) {
    return _textures.open(path, png, std::move(reread));
}

void SdlRenderer::draw(const DrawList& list) {
    _textures.prepare(list);
    const SDL_Rect picture = viewport();
    SDL_RenderSetScale(sdl(), 1, 1);
    SDL_RenderSetViewport(sdl(), &picture);
    SDL_SetRenderDrawColor(sdl(), 0, 0, 0, 255);
    SDL_RenderClear(sdl());
    if (list.batches.empty()) return;

    const Vec2 scale{picture.w / list.size.width, picture.h / list.size.height};
    std::optional<Rect> clip;
    setClip(clip, scale);
    for (const auto& batch : visibleBatches(list)) {
        if (batch.clip != clip) setClip(clip = batch.clip, scale);

        const Vertex& first = list.vertices[batch.firstVertex];
        SDL_Texture* texture = sdlTexture(*batch.texture);
        if (!texture) continue;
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
