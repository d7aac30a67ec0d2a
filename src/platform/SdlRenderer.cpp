#include "platform/SdlRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "engine/Log.h"
#include "platform/Cutting.h"

namespace platform {

using namespace engine;

namespace {

/// A solid inside smaller than this share of the screen is not worth the draw call it takes of its own.
constexpr float kLeastSolidShare = 0.02f;
/// The fill, in screens, that the canvas must spare to be drawn anew. It costs a screen of pixels to show, and as
/// much again each time it is drawn anew, so one that keeps nothing yet must spare more than one that already keeps
/// part of the frame and would keep more of it.
constexpr double kScreensWorthKeeping = 1.5;
constexpr double kScreensWorthRedrawing = 0.5;

int rounded(float value) {
    return static_cast<int>(std::lround(value));
}

/// A convex polygon of at most a triangle cut by the four sides of a rectangle. It lives on the stack, since fill
/// is counted in every frame.
struct Polygon {
    std::array<Vec2, 8> corners;
    std::size_t count = 0;
};

/// The part of a polygon on the inner side of one edge of a rectangle, where `inside` is positive.
Polygon cut(const Polygon& polygon, const auto& inside) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.count; ++i) {
        const Vec2 from = polygon.corners[i];
        const Vec2 to = polygon.corners[(i + 1) % polygon.count];
        const float a = inside(from);
        const float b = inside(to);
        if (a >= 0) kept.corners[kept.count++] = from;
        if ((a < 0) != (b < 0)) kept.corners[kept.count++] = from + (to - from) * (a / (a - b));
    }
    return kept;
}

float areaWithin(const Rect& area, Polygon polygon) {
    polygon = cut(polygon, [&](Vec2 p) { return p.x - area.left(); });
    polygon = cut(polygon, [&](Vec2 p) { return area.right() - p.x; });
    polygon = cut(polygon, [&](Vec2 p) { return p.y - area.bottom(); });
    polygon = cut(polygon, [&](Vec2 p) { return area.top() - p.y; });
    float twice = 0;
    for (std::size_t i = 0; i < polygon.count; ++i) {
        const Vec2 a = polygon.corners[i];
        const Vec2 b = polygon.corners[(i + 1) % polygon.count];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

/// Counted as in `fillOf`.
Fill fillOf(const DrawList& list, std::span<const DrawList::Batch> batches) {
    const Rect screen{{}, list.size};
    const float screenArea = list.size.width * list.size.height;
    Fill fill;
    if (!(screenArea > 0)) return fill;
    for (const auto& batch : batches) {
        if (!sdlTexture(*batch.texture)) continue;
        // The clip is already within the screen; a batch without one may reach past it.
        const Rect area = batch.clip.value_or(screen);
        double covered = 0;
        for (int i = 0; i + 2 < batch.indexCount; i += 3) {
            Polygon triangle{{}, 3};
            for (int corner = 0; corner < 3; ++corner) {
                const int index = list.indices[batch.firstIndex + i + corner];
                triangle.corners[corner] = list.vertices[batch.firstVertex + index].position;
            }
            covered += areaWithin(area, triangle) / screenArea;
        }
        fill.drawn += covered;
        if (sdlBlendMode(list, batch) != SDL_BLENDMODE_NONE) fill.blended += covered;
    }
    return fill;
}

/// Whether every triangle of a batch shows its texture texel for pixel, each texel centre on a pixel centre. A
/// linear filter then takes nothing from neighbouring texels, and the nearest texel, which the rasteriser finds far
/// more cheaply, is the same colour.
bool texelForPixel(const DrawList& list, const DrawList::Batch& batch, SDL_Texture* texture, Vec2 scale) {
    int width = 0;
    int height = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0) return false;
    // Far below what an 8-bit filter weight could tell.
    constexpr float kTolerance = 1.0f / 512;
    const auto offset = [&](int index) {
        const Vertex& vertex = list.vertices[batch.firstVertex + index];
        return Vec2{vertex.position.x * scale.x - vertex.uv.x * width,
                    vertex.position.y * scale.y - vertex.uv.y * height};
    };
    const auto near = [&](float a, float b) { return std::abs(a - b) < kTolerance; };
    for (int i = 0; i + 2 < batch.indexCount; i += 3) {
        const Vec2 first = offset(list.indices[batch.firstIndex + i]);
        if (!near(first.x, std::round(first.x)) || !near(first.y, std::round(first.y))) return false;
        for (int corner = 1; corner < 3; ++corner) {
            const Vec2 other = offset(list.indices[batch.firstIndex + i + corner]);
            if (!near(other.x, first.x) || !near(other.y, first.y)) return false;
        }
    }
    return true;
}

/// Appends batches of one list to another.
void append(DrawList& to, const DrawList& from, std::span<const DrawList::Batch> batches) {
    for (DrawList::Batch batch : batches) {
        const auto vertices = from.vertices.begin() + batch.firstVertex;
        const auto indices = from.indices.begin() + batch.firstIndex;
        batch.firstVertex = static_cast<int>(to.vertices.size());
        batch.firstIndex = static_cast<int>(to.indices.size());
        to.vertices.insert(to.vertices.end(), vertices, vertices + batch.vertexCount);
        to.indices.insert(to.indices.end(), indices, indices + batch.indexCount);
        to.batches.push_back(batch);
    }
}

/// Whether a texture coordinate lies on the texture, give or take what float arithmetic rounds.
bool onTheTexture(Vec2 uv) {
    constexpr float kRounding = 1e-5f;
    return uv.x >= -kRounding && uv.y >= -kRounding && uv.x <= 1 + kRounding && uv.y <= 1 + kRounding;
}

Vertex clamped(Vertex vertex) {
    vertex.uv = {std::clamp(vertex.uv.x, 0.0f, 1.0f), std::clamp(vertex.uv.y, 0.0f, 1.0f)};
    return vertex;
}

/// A triangle cut by the edges of a texture.
struct Piece {
    std::array<Vertex, 8> corners;
    std::size_t count = 0;
};

/// The part of a piece where `inside` of its texture coordinate is positive.
Piece cutAt(const Piece& piece, const auto& inside) {
    const auto between = [](std::uint8_t a, std::uint8_t b, float t) {
        return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
    };
    Piece kept;
    for (std::size_t i = 0; i < piece.count; ++i) {
        const Vertex& from = piece.corners[i];
        const Vertex& to = piece.corners[(i + 1) % piece.count];
        const float a = inside(from.uv);
        const float b = inside(to.uv);
        if (a >= 0) kept.corners[kept.count++] = from;
        if ((a < 0) != (b < 0)) {
            const float t = a / (a - b);
            kept.corners[kept.count++] = {from.position + (to.position - from.position) * t,
                                          {between(from.color.r, to.color.r, t), between(from.color.g, to.color.g, t),
                                           between(from.color.b, to.color.b, t), between(from.color.a, to.color.a, t)},
                                          from.uv + (to.uv - from.uv) * t};
        }
    }
    return kept;
}

/// Appends batches of one list to another with texture coordinates across what each texture holds. SDL draws
/// nothing of a batch with a coordinate off its texture, so triangles that reach beyond are cut to it: beyond it,
/// the picture would have shown nothing.
void appendHeld(DrawList& to, const DrawList& from, std::span<const DrawList::Batch> batches) {
    for (DrawList::Batch batch : batches) {
        const UvMap map = uvMapOf(*batch.texture);
        const auto vertices = std::span(from.vertices).subspan(batch.firstVertex, batch.vertexCount);
        const auto indices = std::span(from.indices).subspan(batch.firstIndex, batch.indexCount);
        batch.firstVertex = static_cast<int>(to.vertices.size());
        batch.firstIndex = static_cast<int>(to.indices.size());
        bool onIt = true;
        for (Vertex vertex : vertices) {
            vertex.uv = map(vertex.uv);
            onIt = onIt && onTheTexture(vertex.uv);
            to.vertices.push_back(clamped(vertex));
        }
        if (onIt) {
            to.indices.insert(to.indices.end(), indices.begin(), indices.end());
            to.batches.push_back(batch);
            continue;
        }
        to.vertices.resize(batch.firstVertex);
        batch.vertexCount = 0;
        batch.indexCount = 0;
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            Piece piece{{}, 3};
            for (int corner = 0; corner < 3; ++corner) {
                piece.corners[corner] = vertices[indices[i + corner]];
                piece.corners[corner].uv = map(piece.corners[corner].uv);
            }
            piece = cutAt(piece, [](Vec2 uv) { return uv.x; });
            piece = cutAt(piece, [](Vec2 uv) { return 1 - uv.x; });
            piece = cutAt(piece, [](Vec2 uv) { return uv.y; });
            piece = cutAt(piece, [](Vec2 uv) { return 1 - uv.y; });
            if (piece.count < 3) continue;
            const int hub = batch.vertexCount;
            for (std::size_t corner = 0; corner < piece.count; ++corner) {
                to.vertices.push_back(clamped(piece.corners[corner]));
            }
            for (int corner = 2; corner < static_cast<int>(piece.count); ++corner) {
                to.indices.insert(to.indices.end(), {hub, hub + corner - 1, hub + corner});
            }
            batch.vertexCount += static_cast<int>(piece.count);
            batch.indexCount += 3 * (static_cast<int>(piece.count) - 2);
        }
        if (batch.vertexCount > 0) to.batches.push_back(batch);
    }
}

void clear(DrawList& list, Size size) {
    list.size = size;
    list.vertices.clear();
    list.indices.clear();
    list.batches.clear();
}

/// Tells a texture apart, and whether it could be drawn.
std::uint64_t drawnSerial(const Texture& texture) {
    return sdlTexture(texture) ? texture.serial() : 0;
}

}  // namespace

Fill fillOf(const DrawList& list) {
    return fillOf(list, list.batches);
}

void SdlRenderer::Copy::assign(const DrawList& from, std::size_t batches) {
    clear(list, from.size);
    const auto copied = std::span(from.batches).first(batches);
    append(list, from, copied);
    serials.clear();
    for (const auto& batch : copied) serials.push_back(drawnSerial(*batch.texture));
}

std::size_t SdlRenderer::Copy::sharedWith(const DrawList& other) const {
    if (other.size != list.size) return 0;
    const std::size_t most = std::min(other.batches.size(), list.batches.size());
    for (std::size_t i = 0; i < most; ++i) {
        const auto& mine = list.batches[i];
        const auto& theirs = other.batches[i];
        const bool alike = serials[i] == drawnSerial(*theirs.texture) && mine.blend == theirs.blend &&
                           mine.clip == theirs.clip && mine.solid == theirs.solid &&
                           mine.vertexCount == theirs.vertexCount && mine.indexCount == theirs.indexCount;
        const auto sameVertex = [](const Vertex& a, const Vertex& b) {
            return a.position == b.position && a.color == b.color && a.uv == b.uv;
        };
        if (!alike ||
            !std::equal(list.vertices.begin() + mine.firstVertex,
                        list.vertices.begin() + mine.firstVertex + mine.vertexCount,
                        other.vertices.begin() + theirs.firstVertex, sameVertex) ||
            !std::equal(list.indices.begin() + mine.firstIndex,
                        list.indices.begin() + mine.firstIndex + mine.indexCount,
                        other.indices.begin() + theirs.firstIndex)) {
            return i;
        }
    }
    return most;
}

SdlRenderer::SdlRenderer(SDL_Window* window, Size screen, Decoder* decoder)
    : _ownDecoder(decoder ? nullptr : std::make_unique<Decoder>()),
      _renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)),
      _textures(sdl(), SdlTextures::kBudgetBytes, decoder ? *decoder : *_ownDecoder),
      _screen(screen) {
    // SDL's own software renderer is no way out: it has no custom blend modes.
    if (!_renderer) throw std::runtime_error(formatted("cannot draw with OpenGL: %s", SDL_GetError()));
    // A software rasteriser's threads first touch the picture's memory when they first draw into it, all at once and
    // slowly. Cleared now, and sent on its way without being shown, it is touched while the game is still being made
    // rather than while the first frame waits.
    SDL_SetRenderDrawColor(sdl(), 0, 0, 0, 255);
    SDL_RenderClear(sdl());
    SDL_RenderFlush(sdl());
    if (const auto flush = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"))) flush();
}

Ref<Texture> SdlRenderer::openTexture(const std::string& path, std::string_view png, Reread reread) {
    return _textures.open(path, png, std::move(reread));
}

void SdlRenderer::draw(const DrawList& list) {
    _textures.prepare(list);
    const SDL_Rect picture = viewport();
    clear(_drawn, list.size);
    _intoCanvas = 0;
    if (!list.batches.empty()) {
        cutDown(list, visibleBatches(list), _cut, kLeastSolidShare);
        const std::size_t kept = keepBehind(picture);
        const auto cutBatches = std::span(_cut.batches);
        if (_redrawCanvas) {
            appendHeld(_drawn, _cut, cutBatches.first(kept));
            // A batch that shows nothing of what its texture holds is left out on the way.
            _intoCanvas = _drawn.batches.size();
        }
        if (kept > 0) {
            // The canvas over the whole visible area, pixel for pixel.
            const auto [width, height] = list.size;
            DrawList::Batch& whole = _drawn.batches.emplace_back();
            whole.texture = _canvas.get();
            whole.firstVertex = static_cast<int>(_drawn.vertices.size());
            whole.vertexCount = 4;
            whole.firstIndex = static_cast<int>(_drawn.indices.size());
            whole.indexCount = 6;
            _drawn.vertices.insert(_drawn.vertices.end(), {{{0, 0}, {}, {0, 0}},
                                                           {{width, 0}, {}, {1, 0}},
                                                           {{width, height}, {}, {1, 1}},
                                                           {{0, height}, {}, {0, 1}}});
            _drawn.indices.insert(_drawn.indices.end(), {0, 1, 2, 0, 2, 3});
        }
        appendHeld(_drawn, _cut, cutBatches.subspan(kept));
    }

    const Vec2 scale{picture.w / list.size.width, picture.h / list.size.height};
    const auto batches = std::span(_drawn.batches);
    if (_intoCanvas > 0) {
        SDL_SetRenderTarget(sdl(), sdlTexture(*_canvas));
        SDL_RenderSetScale(sdl(), 1, 1);
        SDL_SetRenderDrawColor(sdl(), 0, 0, 0, 255);
        SDL_RenderClear(sdl());
        submit(batches.first(_intoCanvas), scale);
        SDL_SetRenderTarget(sdl(), nullptr);
    }
    SDL_RenderSetScale(sdl(), 1, 1);
    SDL_RenderSetViewport(sdl(), &picture);
    SDL_SetRenderDrawColor(sdl(), 0, 0, 0, 255);
    SDL_RenderClear(sdl());
    if (!batches.empty()) submit(batches.subspan(_intoCanvas), scale);
}

std::size_t SdlRenderer::keepBehind(const SDL_Rect& picture) {
    const std::size_t still = _previous.sharedWith(_cut);
    _previous.assign(_cut, _cut.batches.size());

    const bool fits = _canvas && _canvas->size() == Size{picture.w, picture.h};
    const std::size_t keptBefore = _kept.list.batches.size();
    std::size_t kept = fits && keptBefore > 0 && _kept.sharedWith(_cut) == keptBefore ? keptBefore : 0;
    const auto batches = std::span(_cut.batches);
    const double gain = still > kept ? fillOf(_cut, batches.subspan(kept, still - kept)).drawn : 0;
    // The canvas costs a screen of its own, and a new picture of it one more.
    _redrawCanvas = gain >= (kept == 0 ? kScreensWorthKeeping : kScreensWorthRedrawing);
    if (_redrawCanvas) {
        if (!fits) _canvas = _textures.createCanvas(picture.w, picture.h);
        _redrawCanvas = _canvas != nullptr;
    }
    if (_redrawCanvas) {
        kept = still;
        _kept.assign(_cut, kept);
    } else if (kept == 0) {
        // Memory follows what is on the screen, not what was on it a while ago.
        _canvas = nullptr;
        _kept.assign(_cut, 0);
    }
    return kept;
}

void SdlRenderer::submit(std::span<const DrawList::Batch> batches, Vec2 scale) {
    std::optional<Rect> clip;
    setClip(clip, scale);
    for (const auto& batch : batches) {
        if (batch.clip != clip) setClip(clip = batch.clip, scale);

        const Vertex& first = _drawn.vertices[batch.firstVertex];
        SDL_Texture* texture = sdlTexture(*batch.texture);
        if (!texture) continue;
        const SDL_BlendMode blend = sdlBlendMode(_drawn, batch);
        SDL_SetTextureBlendMode(texture, blend);
        // The canvas is always shown texel for pixel, and filtered as it was made. Only unblended pictures take the
        // nearest texel: every other blend mode would cost the rasteriser another compiled shader, and memory.
        if (batch.texture != _canvas.get()) {
            const bool nearest = blend == SDL_BLENDMODE_NONE && texelForPixel(_drawn, batch, texture, scale);
            const SDL_ScaleMode wanted = nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
            SDL_ScaleMode current = wanted;
            SDL_GetTextureScaleMode(texture, &current);
            if (current != wanted) {
                // SDL changes the filter at once, but holds back the draws asked for so far, which must keep theirs.
                SDL_RenderFlush(sdl());
                SDL_SetTextureScaleMode(texture, wanted);
            }
        }
        static_assert(sizeof(Color) == sizeof(SDL_Color));
        SDL_RenderGeometryRaw(sdl(), texture, &first.position.x, sizeof(Vertex),
                              reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.uv.x,
                              sizeof(Vertex), batch.vertexCount, &_drawn.indices[batch.firstIndex], batch.indexCount,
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
