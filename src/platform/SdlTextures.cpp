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
    explicit SdlTexture(Size pixels)
        : Texture(pixels), width(static_cast<int>(pixels.width)), height(static_cast<int>(pixels.height)) {}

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
    mutable Renderer::Reread reread;  ///< Empty when there is no file, or none that decodes.
    mutable Handle<SDL_Texture, SDL_DestroyTexture> handle;
    mutable std::uint64_t lastFrame = 0;
    mutable bool opaque = true;
    mutable Coverage coverage;
};

namespace {

const SdlTexture& own(const Texture& texture) {
    return static_cast<const SdlTexture&>(texture);
}

SDL_BlendMode blending(SDL_BlendFactor source, SDL_BlendFactor screen) {
    return SDL_ComposeCustomBlendMode(source, screen, SDL_BLENDOPERATION_ADD, source, screen, SDL_BLENDOPERATION_ADD);
}

bool hidesTheScreen(const DrawList& list, const DrawList::Batch& batch) {
    if (batch.vertexCount != 4 || batch.clip || !sdlTexture(*batch.texture)) return false;
    const auto corner = [&](int index) { return list.vertices[batch.firstVertex + index].position; };
    const auto [right, bottom] = list.size;
    return std::max({corner(0).x, corner(3).x, corner(0).y, corner(1).y}) <= 0 &&
           std::min(corner(1).x, corner(2).x) >= right && std::min(corner(2).y, corner(3).y) >= bottom &&
           sdlBlendMode(list, batch) == SDL_BLENDMODE_NONE;
}

}  // namespace

SdlTextures::SdlTextures(SDL_Renderer* renderer, std::size_t budgetBytes)
    : _renderer(renderer), _budgetBytes(budgetBytes) {
#ifdef __GLIBC__
    // A software rasteriser keeps its textures on the heap, where those that go would leave holes that stay resident.
    // What it takes and frees within every frame, on the other hand, is not worth giving back.
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
#endif
}

Ref<Texture> SdlTextures::open(std::string_view png, Renderer::Reread reread) {
    const auto size = checkPng(png);
    if (!size) return nullptr;
    auto texture = make<SdlTexture>(*size);
    texture->reread = std::move(reread);
    _fromFiles.push_back(texture);
    return texture;
}

Ref<Texture> SdlTextures::create(const Image& image) {
    auto texture = make<SdlTexture>(Size{image.width, image.height});
    if (!texture->allocate(_renderer)) return nullptr;
    texture->fill(0, image);
    CoverageScan scan(image.width, image.height);
    scan.add(image);
    texture->coverage = scan.result();
    return texture;
}

Ref<Texture> SdlTextures::createCanvas(int width, int height) {
    auto texture = make<SdlTexture>(Size{width, height});
    // It shares the budget with the pictures from files.
    makeRoom(texture->bytes());
    _canvas = texture;
    texture->handle.reset(
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!texture->handle || SDL_SetTextureScaleMode(texture->handle.get(), SDL_ScaleModeNearest) != 0) return nullptr;
    return texture;
}

void SdlTextures::prepare(const DrawList& list) {
    ++_frame;
    for (const auto& batch : list.batches) own(*batch.texture).lastFrame = _frame;
    bool hidden = false;
    bool decodedOne = false;
    for (const auto& batch : list.batches | std::views::reverse) {
        const SdlTexture& texture = own(*batch.texture);
        if (!texture.handle && texture.reread && !(hidden && decodedOne)) {
            decode(texture);
            decodedOne = true;
        }
        hidden = hidden || hidesTheScreen(list, batch);
    }
}

void SdlTextures::decode(const SdlTexture& texture) {
    makeRoom(texture.bytes());
    CoverageScan scan(texture.width, texture.height);
    const auto fill = [&](int top, const Image& strip) {
        texture.fill(top, strip);
        scan.add(strip);
    };
    const bool decoded = texture.allocate(_renderer) && decodePng(texture.reread(), fill);
    texture.coverage = scan.result();
    if (decoded) return;
    logLine("A picture of %d x %d pixels cannot be decoded", texture.width, texture.height);
    texture.handle = nullptr;
    texture.reread = nullptr;
}

void SdlTextures::makeRoom(std::size_t bytes) {
    if (const auto canvas = _canvas.lock()) bytes += canvas->bytes();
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

const Coverage& coverageOf(const Texture& texture) {
    return own(texture).coverage;
}

SDL_BlendMode sdlBlendMode(const DrawList& list, const DrawList::Batch& batch) {
    if (batch.blend == BlendMode::Add) return blending(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE);
    if (batch.blend == BlendMode::AddSquared) return blending(SDL_BLENDFACTOR_SRC_COLOR, SDL_BLENDFACTOR_ONE);

    // Backgrounds cover every pixel, and a software rasteriser is much quicker when it need not read the screen.
    const auto vertices = std::span(list.vertices).subspan(batch.firstVertex, batch.vertexCount);
    const bool covers =
        batch.solid || (own(*batch.texture).opaque &&
                        std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.color.a == 255; }));
    return covers ? SDL_BLENDMODE_NONE : blending(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

}  // namespace platform
