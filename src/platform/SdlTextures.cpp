#include "platform/SdlTextures.h"

#include <algorithm>
#include <optional>
#include <ranges>
#include <variant>

#include "engine/Log.h"
#include "platform/Png.h"

namespace platform {

using namespace engine;

namespace {

// The limits besides the budget, each for what it guards.

/// Decoded pixels wait on the heap until they reach their textures, so only this many are let be on their way at once.
constexpr std::size_t kMostBytesOnTheWay = 8 << 20;
/// Pictures asked for ahead may fill this share of the budget, so that what is shown next rarely waits for room.
constexpr std::size_t kAheadFifths = 3;
/// Handing pixels over costs the frame thread too, so pictures that nobody waits for trickle in.
constexpr std::size_t kBytesHandedOverPerFrame = 2 << 20;
/// A second of frames. A picture neither drawn nor asked for ahead for longer is not wanted for now, and gives its
/// texture up first to one asked for ahead; and the heap, whose trim takes its lock for a while, is trimmed once in as
/// long at most.
constexpr std::uint64_t kSecondOfFrames = 60;
/// A picture near the view is asked for again every few frames: one that waits for room and is not lets go of its
/// decoded pixels after this many.
constexpr std::uint64_t kWaitingFrames = 15;

/// For `take`: every pixel of the picture, waited for.
constexpr std::size_t kAllBytes = SIZE_MAX;

using TextureHandle = Handle<SDL_Texture, SDL_DestroyTexture>;

std::size_t bytesOf(const PixelBox& box) {
    return std::size_t{4} * box.width() * box.height();
}

/// Bytes added to a total for as long as this lives.
class Counted {
public:
    Counted(std::size_t& total, std::size_t bytes) : _total(&total), _bytes(bytes) { total += bytes; }
    Counted(Counted&& other) noexcept : _total(std::exchange(other._total, nullptr)), _bytes(other._bytes) {}
    Counted& operator=(Counted&&) = delete;
    ~Counted() {
        if (_total) *_total -= _bytes;
    }

private:
    std::size_t* _total;
    std::size_t _bytes;
};

/// A texture that the rows of its picture reach from the top, strip by strip.
struct Filling {
    TextureHandle texture;
    int filledRows = 0;           ///< Of the whole picture, handed over so far.
    std::size_t stripsTaken = 0;  ///< Of its job's strips, when the job keeps them.

    /// Takes the next rows of the picture, which begin at column `left`, and keeps what of them is `held`.
    void fill(const PixelBox& held, const Image& rows, int left = 0) {
        const int top = std::max(filledRows, held.top);
        const int bottom = std::min(filledRows + rows.height, held.bottom);
        if (top < bottom) {
            const std::size_t rowBytes = std::size_t{4} * rows.width;
            const std::uint8_t* first =
                rows.pixels.data() + rowBytes * (top - filledRows) + std::size_t{4} * (held.left - left);
            const SDL_Rect area{0, top - held.top, held.width(), bottom - top};
            SDL_UpdateTexture(texture.get(), &area, first, static_cast<int>(rowBytes));
        }
        filledRows += rows.height;
    }
};

// A picture's states, each with all that it holds while it is in it.

struct NotLoaded {
    /// The bytes that it was opened with, for its first decode, until it has waited too long to be drawn.
    std::string opened;
};
struct OnItsWay {
    Ref<Decoder::Job> job;
    Counted counted;  ///< Its decoded size when it set off, in the pixels on their way.
    /// Decoded ahead without room for its texture, so handed over only once it is drawn.
    bool waitsForRoom = false;
    /// Once its pixels begin to reach its texture, over one frame or several. It is drawn only once they all have.
    std::optional<Filling> filling;
};
struct Resident {
    TextureHandle handle;  ///< Null for a picture with nothing on it.
};
struct GivenUp {};

}  // namespace

/// A picture on the GPU. A picture from a file keeps there only the part of it that shows, which a worker finds while
/// it decodes; see `SdlTextures` for the states that it goes through.
struct SdlTexture final : Texture {
    /// One from a file lets go of its job with `decoder` if it goes while on its way.
    SdlTexture(Size pixels, Decoder* decoder = nullptr)
        : Texture(pixels),
          width(static_cast<int>(pixels.width)),
          height(static_cast<int>(pixels.height)),
          decoder(decoder),
          held{0, 0, width, height} {}
    ~SdlTexture() override {
        // A worker must not go on reading the file for a texture that is gone.
        if (const auto* way = std::get_if<OnItsWay>(&state)) decoder->forget(way->job);
    }

    /// What the whole picture takes while it is decoded and handed over.
    std::size_t decodedBytes() const { return std::size_t{4} * width * height; }
    /// What its texture takes, or would.
    std::size_t bytes() const { return bytesOf(held); }

    std::variant<NotLoaded, OnItsWay, Resident, GivenUp> state;

    // What is known of the picture, kept from state to state so that it can be handed over as it is decoded again.
    int width;   ///< The whole picture's pixels, as its file was when it was last decoded.
    int height;  ///< See `width`.
    Decoder* decoder;
    Renderer::Reread reread;      ///< Empty for a picture that is not from a file.
    std::uint64_t lastFrame = 0;  ///< The last that drew it or asked for it ahead.
    /// What shows of it, known once it has been decoded.
    Coverage coverage;
    /// The part of the whole picture that its texture holds, or would.
    PixelBox held;
    /// Whether every pixel that its texture holds is solid, as a canvas's are.
    bool opaque = true;
};

namespace {

/// The engine hands textures round as const, since all that it sees of one, its size, never changes; their pixels
/// come and go as the textures decide. Each is made as a non-const object, so the cast is sound.
SdlTexture& own(const Texture& texture) {
    return const_cast<SdlTexture&>(static_cast<const SdlTexture&>(texture));
}

OnItsWay* onItsWay(SdlTexture& texture) {
    return std::get_if<OnItsWay>(&texture.state);
}

/// What a picture that is not loaded decodes: the bytes that it was opened with the first time, its file after that.
Renderer::Reread readFor(SdlTexture& texture) {
    std::string& opened = std::get<NotLoaded>(texture.state).opened;
    return opened.empty() ? texture.reread : readOnce(std::exchange(opened, {}));
}

/// Whether its texture, which holds pixels, may be put out to make room.
bool holdsPixels(const SdlTexture& texture) {
    const auto* resident = std::get_if<Resident>(&texture.state);
    return resident && resident->handle;
}

/// A texture for the part `box` of the whole picture, which is solid from edge to edge as a picture is only when
/// every pixel is; none if it cannot be made.
std::optional<Filling> makeFilling(SDL_Renderer* renderer, SdlTexture& texture, const PixelBox& box, int firstRow) {
    texture.held = box;
    texture.opaque = texture.coverage.solid == TexelBox{0, 0, 1, 1};
    TextureHandle handle(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, box.width(), box.height()));
    if (!handle || SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeLinear) != 0) return std::nullopt;
    return Filling{std::move(handle), firstRow};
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
    : _renderer(renderer), _budgetBytes(budgetBytes), _decoder(decoder) {}

Ref<Texture> SdlTextures::open(const std::string& path, std::string_view png, Renderer::Reread reread) {
    // The start may have begun to decode it from these very bytes, which only this checks.
    auto early = _decoder.takeEarly(path);
    const auto size = checkPng(png);
    if (!size) {
        if (early) _decoder.forget(early);
        return nullptr;
    }
    auto texture = make<SdlTexture>(*size, &_decoder);
    texture->reread = std::move(reread);
    texture->lastFrame = _frame;
    // Its pixels reach the texture once it is drawn, or bit by bit while others are.
    if (early) {
        sendOnItsWay(*texture, std::move(early));
    } else {
        std::get<NotLoaded>(texture->state).opened = std::string(png);
    }
    _fromFiles.push_back(texture);
    return texture;
}

Ref<Texture> SdlTextures::create(const Image& image) {
    auto texture = make<SdlTexture>(Size{image.width, image.height});
    CoverageScan scan(image.width, image.height);
    scan.add(image);
    texture->coverage = scan.result();
    auto filling = makeFilling(_renderer, *texture, {0, 0, image.width, image.height}, 0);
    if (!filling) return nullptr;
    filling->fill(texture->held, image);
    texture->state = Resident{std::move(filling->texture)};
    return texture;
}

Ref<Texture> SdlTextures::createCanvas(int width, int height) {
    auto texture = make<SdlTexture>(Size{width, height});
    // It shares the budget with the pictures from files.
    makeRoom(texture->bytes());
    _canvas = texture;
    TextureHandle handle(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!handle || SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeNearest) != 0) return nullptr;
    texture->state = Resident{std::move(handle)};
    return texture;
}

void SdlTextures::decodeAhead(const Texture& picture) {
    SdlTexture& texture = own(picture);
    // About to be shown, so not to be given up before pictures that have not been shown for a while.
    texture.lastFrame = std::max(texture.lastFrame, _frame);
    // Its pixels, already counted on their way, may take room that has come free since.
    if (auto* way = onItsWay(texture); way && way->waitsForRoom && makeRoomAhead(0)) way->waitsForRoom = false;
    if (!std::holds_alternative<NotLoaded>(texture.state) || !hasRoomOnTheWay(texture.decodedBytes())) return;
    // Without room for its texture yet, it is decoded all the same, and waits with the pixels on their way until it
    // is shown, so that the frame that first shows it need not wait for a worker. Such a one must fit with the rest.
    const bool waits = !makeRoomAhead(texture.bytes());
    if (waits && _bytesOnTheWay + texture.decodedBytes() > kMostBytesOnTheWay) return;
    sendOnItsWay(texture, _decoder.decode(readFor(texture), false), waits);
}

void SdlTextures::prepare(const DrawList& list) {
    ++_frame;
    for (const auto& batch : list.batches) own(*batch.texture).lastFrame = _frame;
    std::erase_if(_fromFiles, [](const auto& texture) { return texture.expired(); });
    for (const auto& entry : _fromFiles) {
        SdlTexture& texture = *entry.lock();
        // A picture that is not drawn for a while after it was opened is read again when it is. The bytes are
        // swapped out, which lets go of their memory as an assignment need not.
        if (auto* idle = std::get_if<NotLoaded>(&texture.state);
            idle && texture.lastFrame + kOpenedBytesFrames < _frame) {
            std::string().swap(idle->opened);
        }
        // Pixels that wait for a picture that is no longer wanted ahead make way for others, once a worker is done
        // with them.
        const auto* way = onItsWay(texture);
        if (way && way->waitsForRoom && texture.lastFrame + kWaitingFrames < _frame && _decoder.isDone(*way->job)) {
            letGo(texture);
        }
    }

    const auto wantsPixels = [](const SdlTexture& texture) {
        return std::holds_alternative<NotLoaded>(texture.state) || std::holds_alternative<OnItsWay>(texture.state);
    };
    std::vector<SdlTexture*> shown;
    bool hidden = false;
    for (const auto& batch : list.batches | std::views::reverse) {
        SdlTexture& texture = own(*batch.texture);
        if (wantsPixels(texture)) {
            if (hidden) {
                if (onItsWay(texture) || hasRoomOnTheWay(texture.decodedBytes())) request(texture, false);
            } else if (coversTheScreen(list, batch)) {
                // Only its pixels tell whether a picture over the whole screen hides the rest.
                request(texture, true);
                take(texture, kAllBytes);
            } else if (std::ranges::find(shown, &texture) == shown.end()) {
                // A picture may be drawn in several batches, but is asked for and handed over once.
                shown.push_back(&texture);
            }
        }
        hidden = hidden || hidesTheScreen(list, batch);
    }
    // The workers decode what is shown together, but only a few pictures ahead of the one that is being handed over.
    std::size_t asked = 0, askedBytes = 0;
    for (SdlTexture* texture : shown) {
        for (; asked < shown.size() &&
               (askedBytes == 0 || askedBytes + shown[asked]->decodedBytes() <= kMostBytesOnTheWay);
             ++asked) {
            // One that a picture over the whole screen has taken already is done.
            if (wantsPixels(*shown[asked])) request(*shown[asked], true);
            askedBytes += shown[asked]->decodedBytes();
        }
        // As it was counted: a file that has changed size since it was opened is now known by its new one.
        const std::size_t bytes = texture->decodedBytes();
        take(*texture, kAllBytes);
        askedBytes -= bytes;
    }
    // Starting up waits for the first frame alone.
    if (_frame > 1) takeFinished();
    if (_freed && _frame >= _lastTrim + kSecondOfFrames) {
        _decoder.trimSoon();
        _freed = false;
        _lastTrim = _frame;
    }
}

bool SdlTextures::isSettled() const {
    return !_freed && _bytesOnTheWay == 0 && _decoder.isIdle();
}

bool SdlTextures::hasRoomOnTheWay(std::size_t bytes) const {
    return _bytesOnTheWay == 0 || _bytesOnTheWay + bytes <= kMostBytesOnTheWay;
}

void SdlTextures::request(SdlTexture& texture, bool soon) {
    if (std::holds_alternative<NotLoaded>(texture.state)) {
        // One wanted now that was decoded before can take its rows as they come, since it is known what shows of it.
        sendOnItsWay(texture, _decoder.decode(readFor(texture), soon, soon && texture.coverage.known));
    } else if (const auto* way = onItsWay(texture); way && soon) {
        _decoder.hurry(way->job);
    }
}

void SdlTextures::sendOnItsWay(SdlTexture& texture, Ref<Decoder::Job> job, bool waitsForRoom) {
    texture.state.emplace<OnItsWay>(std::move(job), Counted(_bytesOnTheWay, texture.decodedBytes()), waitsForRoom);
}

void SdlTextures::becomeResident(SdlTexture& texture, TextureHandle handle) {
    texture.state = Resident{std::move(handle)};
    _freed = true;
}

void SdlTextures::letGo(SdlTexture& texture) {
    _decoder.forget(onItsWay(texture)->job);
    texture.state = NotLoaded{};
    _freed = true;
}

void SdlTextures::putOut(SdlTexture& texture) {
    texture.state = NotLoaded{};
    _freed = true;
}

void SdlTextures::giveUp(SdlTexture& texture) {
    logLine("A picture of %d x %d pixels cannot be decoded", texture.width, texture.height);
    texture.state = GivenUp{};
    _freed = true;
}

std::size_t SdlTextures::take(SdlTexture& texture, std::size_t mostBytes) {
    const bool all = mostBytes == kAllBytes;
    const auto* way = onItsWay(texture);
    if (!way) return 0;
    // Each step leaves the picture resident, given up, or on its way for the next one: a picture decoded again whose
    // file has changed since is on its way again, with a job of its own to wait for. Short of all its pixels, the last
    // step may leave it on its way, partly handed over, for a later frame.
    std::size_t taken = 0;
    if (all && !way->filling && way->job->keepWhole) taken += takeAsDecoded(texture);
    if ((way = onItsWay(texture)) && !way->filling) startFilling(texture, all);
    if ((way = onItsWay(texture))) taken += takeStrips(texture, mostBytes);
    return taken;
}

std::size_t SdlTextures::takeAsDecoded(SdlTexture& texture) {
    // Each piece goes to the texture as soon as it is decoded and is let go of at once, so that a large picture is
    // never held twice over: once in pieces and once in its texture.
    const Ref<Decoder::Job> job = onItsWay(texture)->job;
    makeRoomToHandOver(texture.coverage.held);
    auto filling = makeFilling(_renderer, texture, texture.coverage.held, 0);
    if (!filling) {
        // Given up before waiting, which throws what reading it threw.
        giveUp(texture);
        _decoder.wait(job);
        return 0;
    }
    std::size_t taken = 0;
    // The file may have changed size since, and then its strips have no place in this texture.
    bool fits = true;
    const auto fill = [&](Image&& strip) {
        fits = fits && strip.width == texture.width && filling->filledRows + strip.height <= texture.height;
        if (fits) filling->fill(texture.held, strip);
        taken += strip.pixels.size();
    };
    if (!_decoder.runHere(job, fill)) {
        Image strip;
        for (std::size_t index = 0; _decoder.takeStrip(job, index, strip); ++index) fill(std::exchange(strip, {}));
    }
    if (!job->decoded) {
        giveUp(texture);
        Decoder::rethrow(*job);
    } else if (fits && job->coverage == texture.coverage) {
        becomeResident(texture, std::move(filling->texture));
    } else {
        // The file is not what it was. It is decoded again at once, as a picture seen for the first time is, so that
        // this frame still shows it and what shows of it now, or nothing if nothing does.
        sendOnItsWay(texture, _decoder.decode(texture.reread, true));
        _freed = true;
    }
    return taken;
}

void SdlTextures::startFilling(SdlTexture& texture, bool wait) {
    const Ref<Decoder::Job> job = onItsWay(texture)->job;
    // Only the whole picture tells which part of it to keep.
    if (wait) {
        try {
            _decoder.wait(job);
        } catch (...) {
            giveUp(texture);
            throw;
        }
    }
    if (!job->decoded) {
        giveUp(texture);
        Decoder::rethrow(*job);
        return;
    }
    // Its coverage comes with its texture, so that it is never drawn without knowing what shows of it.
    texture.coverage = job->coverage;
    texture.width = job->width;
    texture.height = job->height;
    if (job->coverage.held.isEmpty()) {
        texture.held = {};
        becomeResident(texture, nullptr);
        return;
    }
    makeRoomToHandOver(job->coverage.held);
    if (auto filling = makeFilling(_renderer, texture, job->coverage.held, job->stripsHold.top)) {
        onItsWay(texture)->filling = std::move(filling);
    } else {
        giveUp(texture);
    }
}

std::size_t SdlTextures::takeStrips(SdlTexture& texture, std::size_t mostBytes) {
    OnItsWay& way = *onItsWay(texture);
    Filling& filling = *way.filling;
    Decoder::Job& job = *way.job;
    std::size_t taken = 0;
    for (; filling.stripsTaken < job.strips.size() && taken < mostBytes; ++filling.stripsTaken) {
        Image& strip = job.strips[filling.stripsTaken];
        filling.fill(texture.held, strip, job.stripsHold.left);
        taken += strip.pixels.size();
        strip = {};
    }
    if (filling.stripsTaken == job.strips.size()) becomeResident(texture, std::move(filling.texture));
    return taken;
}

void SdlTextures::takeFinished() {
    std::size_t taken = 0;
    for (const auto& entry : _fromFiles) {
        if (taken >= kBytesHandedOverPerFrame) return;
        const auto texture = entry.lock();
        const auto* way = texture ? onItsWay(*texture) : nullptr;
        if (way && !way->waitsForRoom && _decoder.isDone(*way->job)) {
            taken += take(*texture, kBytesHandedOverPerFrame - taken);
        }
    }
}

std::vector<Ref<SdlTexture>> SdlTextures::holdingByLastDrawn() const {
    std::vector<Ref<SdlTexture>> holding;
    for (const auto& entry : _fromFiles) {
        auto texture = entry.lock();
        if (!texture) continue;
        const auto* way = onItsWay(*texture);
        if (std::holds_alternative<Resident>(texture->state) || (way && way->filling)) {
            holding.push_back(std::move(texture));
        }
    }
    std::ranges::sort(holding, std::greater{}, &SdlTexture::lastFrame);
    return holding;
}

void SdlTextures::makeRoomToHandOver(const PixelBox& box) {
    makeRoom(std::max(bytesOf(box), _bytesOnTheWay));
}

void SdlTextures::makeRoom(std::size_t bytes) {
    if (const auto canvas = _canvas.lock()) bytes += canvas->bytes();
    for (const auto& texture : holdingByLastDrawn()) {
        bytes += texture->bytes();
        // One that is being filled is on its way to the screen.
        if (bytes > _budgetBytes && texture->lastFrame != _frame && holdsPixels(*texture)) putOut(*texture);
    }
}

bool SdlTextures::makeRoomAhead(std::size_t bytes) {
    // Only with memory that is free or held by pictures not drawn for a while.
    const auto isStale = [&](const SdlTexture& texture) {
        return std::holds_alternative<Resident>(texture.state) && texture.lastFrame + kSecondOfFrames < _frame;
    };
    const auto holding = holdingByLastDrawn();
    std::size_t kept = _bytesOnTheWay + bytes;
    for (const auto& texture : holding) {
        if (std::holds_alternative<Resident>(texture->state) && !isStale(*texture)) kept += texture->bytes();
    }
    const std::size_t aheadBudget = _budgetBytes / 5 * kAheadFifths;
    if (kept > aheadBudget) return false;
    for (const auto& texture : holding) {
        if (isStale(*texture) && (kept += texture->bytes()) > aheadBudget && holdsPixels(*texture)) putOut(*texture);
    }
    return true;
}

std::span<const DrawList::Batch> visibleBatches(const DrawList& list) {
    std::size_t first = 0;
    for (std::size_t index = 0; index < list.batches.size(); ++index) {
        if (hidesTheScreen(list, list.batches[index])) first = index;
    }
    return std::span(list.batches).subspan(first);
}

SDL_Texture* sdlTexture(const Texture& texture) {
    const auto* resident = std::get_if<Resident>(&own(texture).state);
    return resident ? resident->handle.get() : nullptr;
}

const Coverage& coverageOf(const Texture& texture) {
    return own(texture).coverage;
}

UvMap uvMapOf(const Texture& picture) {
    const SdlTexture& texture = own(picture);
    const PixelBox& held = texture.held;
    if (held == PixelBox{0, 0, texture.width, texture.height} || held.isEmpty()) return {};
    const auto across = static_cast<float>(held.width()), down = static_cast<float>(held.height());
    return {{texture.width / across, texture.height / down}, {-held.left / across, -held.top / down}};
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
