#include "platform/SdlTextures.h"

#include <malloc.h>

#include <algorithm>
#include <ranges>

#include "engine/Log.h"
#include "platform/Handle.h"
#include "platform/Png.h"

namespace platform {

using namespace engine;

/// Pixels come and go while the picture stays the same, hence `mutable`.
struct SdlTexture final : Texture {
    explicit SdlTexture(Size pixels, Decoder* decoder = nullptr)
        : Texture(pixels),
          width(static_cast<int>(pixels.width)),
          height(static_cast<int>(pixels.height)),
          decoder(decoder) {}
    // A worker must not go on reading the file for a texture that is gone.
    ~SdlTexture() override {
        if (job) decoder->forget(job);
    }

    std::size_t bytes() const { return std::size_t{4} * width * height; }

    bool allocate(SDL_Renderer* renderer) const {
        handle.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
        return handle && SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeLinear) == 0;
    }

    void fill(int top, const Image& rows) const {
        const SDL_Rect area{0, top, rows.width, rows.height};
        SDL_UpdateTexture(handle.get(), &area, rows.pixels.data(), 4 * rows.width);
        for (std::size_t alpha = 3; opaque && alpha < rows.pixels.size(); alpha += 4)
            opaque = rows.pixels[alpha] == 255;
    }

    int width;
    int height;
    Decoder* decoder;
    mutable Renderer::Reread reread;  ///< Empty when there is no file, or none that decodes.
    mutable Ref<Decoder::Job> job;    ///< The pixels on their way.
    mutable Handle<SDL_Texture, SDL_DestroyTexture> handle;
    mutable std::uint64_t lastFrame = 0;
    mutable bool opaque = true;
};

namespace {

const SdlTexture& own(const Texture& texture) {
    return static_cast<const SdlTexture&>(texture);
}

SDL_BlendMode blending(SDL_BlendFactor source, SDL_BlendFactor screen) {
    return SDL_ComposeCustomBlendMode(source, screen, SDL_BLENDOPERATION_ADD, source, screen, SDL_BLENDOPERATION_ADD);
}

/// Whether it is one picture over the whole screen, which hides what lies behind it if it is opaque.
bool coversTheScreen(const DrawList& list, const DrawList::Batch& batch) {
    if (batch.vertexCount != 4 || batch.clip) return false;
    const auto corner = [&](int index) { return list.vertices[batch.firstVertex + index].position; };
    const auto [right, bottom] = list.size;
    return std::max({corner(0).x, corner(3).x, corner(0).y, corner(1).y}) <= 0 &&
           std::min(corner(1).x, corner(2).x) >= right && std::min(corner(2).y, corner(3).y) >= bottom;
}

bool hidesTheScreen(const DrawList& list, const DrawList::Batch& batch) {
    return coversTheScreen(list, batch) && sdlTexture(*batch.texture) &&
           sdlBlendMode(list, batch) == SDL_BLENDMODE_NONE;
}

}  // namespace

SdlTextures::SdlTextures(SDL_Renderer* renderer, std::size_t budgetBytes, Decoder& decoder)
    : _renderer(renderer), _budgetBytes(budgetBytes), _decoder(decoder) {
#ifdef __GLIBC__
    // A software rasteriser keeps its textures on the heap, where those that go would leave holes that stay resident.
    // What it takes and frees within every frame, on the other hand, is not worth giving back.
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
#endif
}

Ref<Texture> SdlTextures::open(const std::string& path, std::string_view png, Renderer::Reread reread) {
    auto early = _decoder.takeEarly(path);
    if (early) _decoder.wait(early);
    // A file decoded early has passed its check on the way.
    const auto size = early ? (early->decoded ? pngSize(png) : std::nullopt) : checkPng(png);
    if (!size) return nullptr;
    auto texture = make<SdlTexture>(*size, &_decoder);
    texture->reread = std::move(reread);
    texture->job = std::move(early);
    texture->lastFrame = _frame;
    _fromFiles.push_back(texture);
    if (texture->job) take(*texture);
    return texture;
}

Ref<Texture> SdlTextures::create(const Image& image) {
    auto texture = make<SdlTexture>(Size{image.width, image.height});
    if (!texture->allocate(_renderer)) return nullptr;
    texture->fill(0, image);
    return texture;
}

void SdlTextures::decodeAhead(const Texture& picture) {
    const SdlTexture& texture = own(picture);
    if (texture.handle || !texture.reread) return;
    // Asked for counts as drawn, so that making room for it does not take the pixels of another such.
    texture.lastFrame = _frame + 1;
    request(texture, false);
}

void SdlTextures::prepare(const DrawList& list) {
    if (++_frame == 1) _decoder.dropEarly();
    for (const auto& batch : list.batches) own(*batch.texture).lastFrame = _frame;
    takeFinished();

    std::vector<const SdlTexture*> shown;
    bool hidden = false;
    for (const auto& batch : list.batches | std::views::reverse) {
        const SdlTexture& texture = own(*batch.texture);
        if (!texture.handle && texture.reread) {
            request(texture, !hidden);
            // Only its pixels tell whether a picture over the whole screen hides the rest.
            if (!hidden && coversTheScreen(list, batch)) {
                _decoder.wait(texture.job);
                take(texture);
            } else if (!hidden) {
                shown.push_back(&texture);
            }
        }
        hidden = hidden || hidesTheScreen(list, batch);
    }
    for (const SdlTexture* texture : shown) {
        if (texture->job) _decoder.wait(texture->job);
        if (texture->job) take(*texture);
    }
}

void SdlTextures::request(const SdlTexture& texture, bool soon) {
    if (!texture.job) {
        texture.job = _decoder.decode(texture.reread, false, soon);
    } else if (soon) {
        _decoder.hurry(texture.job);
    }
}

bool SdlTextures::take(const SdlTexture& texture) {
    const Ref<Decoder::Job> job = std::exchange(texture.job, nullptr);
    if (job->decoded) {
        makeRoom(texture.bytes());
        if (texture.allocate(_renderer)) {
            texture.fill(0, job->image);
            return true;
        }
    }
    logLine("A picture of %d x %d pixels cannot be decoded", texture.width, texture.height);
    texture.handle = nullptr;
    texture.reread = nullptr;
    return false;
}

void SdlTextures::takeFinished() {
    // Uploading costs the frame thread too, so pictures that nobody waits for trickle in.
    constexpr std::size_t kBytesPerFrame = 4 << 20;
    std::size_t taken = 0;
    for (const auto& entry : _fromFiles) {
        const auto texture = entry.lock();
        if (!texture || !texture->job || !_decoder.isDone(*texture->job)) continue;
        if (taken > 0 && taken + texture->bytes() > kBytesPerFrame) return;
        taken += texture->bytes();
        take(*texture);
    }
}

void SdlTextures::makeRoom(std::size_t bytes) {
    std::erase_if(_fromFiles, [](const auto& texture) { return texture.expired(); });
    std::vector<Ref<SdlTexture>> decoded;
    for (const auto& entry : _fromFiles) {
        if (auto texture = entry.lock(); texture->handle) decoded.push_back(std::move(texture));
    }
    std::ranges::sort(decoded, std::greater{}, &SdlTexture::lastFrame);
    for (const auto& texture : decoded) {
        bytes += texture->bytes();
        if (bytes > _budgetBytes && texture->lastFrame != _frame) texture->handle = nullptr;
    }
}

std::span<const DrawList::Batch> visibleBatches(const DrawList& list) {
    std::size_t first = 0;
    for (std::size_t index = 0; index < list.batches.size(); ++index) {
        if (hidesTheScreen(list, list.batches[index])) first = index;
    }
    return std::span(list.batches).subspan(first);
}

SDL_Texture* sdlTexture(const Texture& texture) {
    return own(texture).handle.get();
}

SDL_BlendMode sdlBlendMode(const DrawList& list, const DrawList::Batch& batch) {
    if (batch.blend == BlendMode::Add) return blending(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE);
    if (batch.blend == BlendMode::AddSquared) return blending(SDL_BLENDFACTOR_SRC_COLOR, SDL_BLENDFACTOR_ONE);

    // Backgrounds cover every pixel, and a software rasteriser is much quicker when it need not read the screen.
    const auto vertices = std::span(list.vertices).subspan(batch.firstVertex, batch.vertexCount);
    const bool covers = own(*batch.texture).opaque &&
                        std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.color.a == 255; });
    return covers ? SDL_BLENDMODE_NONE : blending(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

}  // namespace platform
