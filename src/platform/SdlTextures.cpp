#include "platform/SdlTextures.h"

#include <algorithm>
#include <ranges>

#include "engine/Log.h"
#include "platform/Handle.h"
#include "platform/Png.h"

namespace platform {

using namespace engine;

/// A picture on the GPU. A picture from a file keeps there only the part of it that shows, which a worker finds while
/// it decodes; see `SdlTextures` for the states that it goes through.
struct SdlTexture final : Texture {
    enum class State { Unloaded, OnItsWay, Resident, GivenUp };

    /// One from a file counts its pixels on their way in `onTheWay`.
    SdlTexture(Size pixels, State state, Decoder* decoder = nullptr, std::size_t* onTheWay = nullptr)
        : Texture(pixels),
          width(static_cast<int>(pixels.width)),
          height(static_cast<int>(pixels.height)),
          decoder(decoder),
          onTheWay(onTheWay),
          state(state),
          held{0, 0, width, height} {}
    ~SdlTexture() override {
        // A worker must not go on reading the file for a texture that is gone.
        if (job) decoder->forget(job);
        moveTo(State::Unloaded);
    }

    /// The one way from state to state, which keeps the count of the pixels on their way.
    void moveTo(State next) {
        if (state == State::OnItsWay) *onTheWay -= countedOnTheWay;
        if (next == State::OnItsWay) *onTheWay += countedOnTheWay = decodedBytes();
        state = next;
    }

    /// What the whole picture takes while it is decoded and handed over.
    std::size_t decodedBytes() const { return std::size_t{4} * width * height; }
    /// What its texture takes, or would.
    std::size_t bytes() const { return std::size_t{4} * held.width() * held.height(); }

    /// The texture for the pixels that `box` names, taken from those of the whole picture, once its coverage is
    /// known.
    bool allocate(SDL_Renderer* renderer, const PixelBox& box) {
        held = box;
        filling.reset(
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, held.width(), held.height()));
        filledRows = 0;
        // Solid from edge to edge, as a picture is only when every pixel is.
        opaque = coverage.solid == TexelBox{0, 0, 1, 1};
        return filling && SDL_SetTextureScaleMode(filling.get(), SDL_ScaleModeLinear) == 0;
    }

    /// Takes the next rows of the picture, which begin at column `left`, and keeps what of them is held.
    void fill(const Image& rows, int left = 0) {
        const int top = std::max(filledRows, held.top);
        const int bottom = std::min(filledRows + rows.height, held.bottom);
        if (top < bottom) {
            const std::size_t rowBytes = std::size_t{4} * rows.width;
            const std::uint8_t* first =
                rows.pixels.data() + rowBytes * (top - filledRows) + std::size_t{4} * (held.left - left);
            const SDL_Rect area{0, top - held.top, held.width(), bottom - top};
            SDL_UpdateTexture(filling.get(), &area, first, static_cast<int>(rowBytes));
        }
        filledRows += rows.height;
    }

    // In every state.
    int width;   ///< The whole picture's pixels, as its file was when it was last decoded.
    int height;  ///< See `width`.
    Decoder* decoder;
    std::size_t* onTheWay;
    Renderer::Reread reread;  ///< Empty for a picture that is not from a file, or whose file does not decode.
    State state;
    /// The bytes that it was opened with, until its first decode takes them or it has waited too long to be drawn.
    std::string opened;
    std::uint64_t lastFrame = 0;  ///< The last that drew it or asked for it ahead.
    /// What shows of it, known once it has been decoded and kept while it is unloaded, so that it can be handed over
    /// as it is decoded again.
    Coverage coverage;
    /// The part of the whole picture that its texture holds, or would.
    PixelBox held;
    /// Whether every pixel that its texture holds is solid, as a canvas's are.
    bool opaque = true;

    // On its way.
    Ref<Decoder::Job> job;
    /// What it counts for in `onTheWay`, which its file may have changed since.
    std::size_t countedOnTheWay = 0;
    /// Decoded ahead without room for its texture, so handed over only once it is drawn.
    bool waitsForRoom = false;
    /// Its pixels, while they reach the texture over one frame or several. It is drawn only once they are all there.
    Handle<SDL_Texture, SDL_DestroyTexture> filling;
    /// The rows of the whole picture handed over so far.
    int filledRows = 0;
    std::size_t stripsTaken = 0;

    // Resident.
    Handle<SDL_Texture, SDL_DestroyTexture> handle;  ///< Null for a picture with nothing on it.
};

using State = SdlTexture::State;

namespace {

/// The engine hands textures round as const, since all that it sees of one, its size, never changes. Their pixels
/// come and go as the textures decide.
SdlTexture& own(const Texture& texture) {
    return const_cast<SdlTexture&>(static_cast<const SdlTexture&>(texture));
}

std::size_t bytesOf(const PixelBox& box) {
    return std::size_t{4} * box.width() * box.height();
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
    auto texture = make<SdlTexture>(*size, State::Unloaded, &_decoder, &_bytesOnTheWay);
    texture->reread = std::move(reread);
    texture->lastFrame = _frame;
    // Its pixels reach the texture once it is drawn, or bit by bit while others are.
    if (early) {
        texture->job = std::move(early);
        texture->moveTo(State::OnItsWay);
    } else {
        texture->opened = std::string(png);
    }
    _fromFiles.push_back(texture);
    return texture;
}

Ref<Texture> SdlTextures::create(const Image& image) {
    auto texture = make<SdlTexture>(Size{image.width, image.height}, State::Resident);
    CoverageScan scan(image.width, image.height);
    scan.add(image);
    texture->coverage = scan.result();
    if (!texture->allocate(_renderer, {0, 0, image.width, image.height})) return nullptr;
    texture->fill(image);
    texture->handle = std::move(texture->filling);
    return texture;
}

Ref<Texture> SdlTextures::createCanvas(int width, int height) {
    auto texture = make<SdlTexture>(Size{width, height}, State::Resident);
    // It shares the budget with the pictures from files.
    makeRoom(texture->bytes());
    _canvas = texture;
    texture->handle.reset(
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!texture->handle || SDL_SetTextureScaleMode(texture->handle.get(), SDL_ScaleModeNearest) != 0) return nullptr;
    return texture;
}

void SdlTextures::decodeAhead(const Texture& picture) {
    SdlTexture& texture = own(picture);
    if (!texture.reread) return;
    // About to be shown, so not to be given up before pictures that have not been shown for a while.
    texture.lastFrame = std::max(texture.lastFrame, _frame);
    // Its pixels, already counted on their way, may take room that has come free since.
    if (texture.waitsForRoom && makeRoomAhead(0)) texture.waitsForRoom = false;
    if (texture.state != State::Unloaded || !hasRoomOnTheWay(texture.decodedBytes())) return;
    // Without room for its texture yet, it is decoded all the same, and waits with the pixels on their way until it
    // is shown, so that the frame that first shows it need not wait for a worker. Such a one must fit with the rest.
    const bool waits = !makeRoomAhead(texture.bytes());
    if (waits && _bytesOnTheWay + texture.decodedBytes() > kMostBytesOnTheWay) return;
    request(texture, false);
    texture.waitsForRoom = waits;
}

void SdlTextures::prepare(const DrawList& list) {
    ++_frame;
    for (const auto& batch : list.batches) own(*batch.texture).lastFrame = _frame;
    std::erase_if(_fromFiles, [](const auto& texture) { return texture.expired(); });
    for (const auto& entry : _fromFiles) {
        SdlTexture& texture = *entry.lock();
        // A picture that is not drawn for a while after it was opened is read again when it is.
        if (!texture.opened.empty() && texture.lastFrame + kOpenedBytesFrames < _frame) {
            std::string().swap(texture.opened);
        }
        // Pixels that wait for a picture that is no longer wanted ahead make way for others, once a worker is done
        // with them.
        if (texture.waitsForRoom && texture.lastFrame + kWaitingFrames < _frame && _decoder.isDone(*texture.job)) {
            _decoder.forget(texture.job);
            texture.job = nullptr;
            texture.waitsForRoom = false;
            texture.moveTo(State::Unloaded);
            _freed = true;
        }
    }

    const auto wantsPixels = [](const SdlTexture& texture) {
        return texture.state == State::Unloaded || texture.state == State::OnItsWay;
    };
    std::vector<SdlTexture*> shown;
    bool hidden = false;
    for (const auto& batch : list.batches | std::views::reverse) {
        SdlTexture& texture = own(*batch.texture);
        if (wantsPixels(texture)) {
            if (hidden) {
                if (texture.job || hasRoomOnTheWay(texture.decodedBytes())) request(texture, false);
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
    if (_freed && _frame >= _lastTrim + kFramesBetweenTrims) {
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
    if (texture.state == State::Unloaded) {
        // One wanted now that was decoded before can take its rows as they come, since it is known what shows of it.
        // The first decode takes the bytes that it was opened with, so that the file is read once.
        auto read = texture.opened.empty() ? texture.reread : readOnce(std::exchange(texture.opened, {}));
        texture.job = _decoder.decode(std::move(read), soon, soon && texture.coverage.known);
        texture.moveTo(State::OnItsWay);
    } else if (texture.state == State::OnItsWay && soon) {
        _decoder.hurry(texture.job);
    }
}

void SdlTextures::becomeResident(SdlTexture& texture) {
    texture.moveTo(State::Resident);
    texture.handle = std::move(texture.filling);
    texture.job = nullptr;
    texture.waitsForRoom = false;
    texture.stripsTaken = 0;
    texture.filledRows = 0;
    _freed = true;
}

void SdlTextures::giveUp(SdlTexture& texture) {
    logLine("A picture of %d x %d pixels cannot be decoded", texture.width, texture.height);
    texture.moveTo(State::GivenUp);
    texture.reread = nullptr;
    texture.job = nullptr;
    texture.filling = nullptr;
    texture.handle = nullptr;
    texture.waitsForRoom = false;
    texture.stripsTaken = 0;
    _freed = true;
}

void SdlTextures::putOut(SdlTexture& texture) {
    texture.moveTo(State::Unloaded);
    texture.handle = nullptr;
    _freed = true;
}

std::size_t SdlTextures::takeAsDecoded(SdlTexture& texture) {
    // Each piece goes to the texture as soon as it is decoded and is let go of at once, so that a large picture is
    // never held twice over: once in pieces and once in its texture.
    const Ref<Decoder::Job> job = texture.job;
    makeRoom(std::max(bytesOf(texture.coverage.held), _bytesOnTheWay));
    if (!texture.allocate(_renderer, texture.coverage.held)) {
        // Given up before waiting, which throws what reading it threw.
        giveUp(texture);
        _decoder.wait(job);
        return 0;
    }
    std::size_t taken = 0;
    // The file may have changed size since, and then its strips have no place in this texture.
    bool fits = true;
    const auto fill = [&](Image&& strip) {
        fits = fits && strip.width == texture.width && texture.filledRows + strip.height <= texture.height;
        if (fits) texture.fill(strip);
        taken += strip.pixels.size();
    };
    if (!_decoder.runHere(job, fill)) {
        Image strip;
        for (std::size_t index = 0; _decoder.takeStrip(job, index, strip); ++index) fill(std::exchange(strip, {}));
    }
    if (!job->decoded) {
        giveUp(texture);
        Decoder::rethrow(*job);
        return taken;
    }
    if (fits && job->coverage == texture.coverage) {
        becomeResident(texture);
        return taken;
    }
    // The file is not what it was. It is decoded again at once, as a picture seen for the first time is, so that this
    // frame still shows it and what shows of it now, or nothing if nothing does.
    texture.filling = nullptr;
    texture.job = _decoder.decode(texture.reread, true);
    _freed = true;
    return taken;
}

std::size_t SdlTextures::take(SdlTexture& texture, std::size_t mostBytes) {
    if (texture.state != State::OnItsWay) return 0;
    std::size_t taken = 0;
    if (mostBytes == kAllBytes && texture.job->keepWhole && !texture.filling) {
        taken = takeAsDecoded(texture);
        if (texture.state != State::OnItsWay) return taken;
    }
    const Ref<Decoder::Job> job = texture.job;
    // Only the whole picture tells which part of it to keep.
    if (mostBytes == kAllBytes) {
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
        return taken;
    }
    if (!texture.filling) {
        // Its coverage comes with its texture, so that it is never drawn without knowing what shows of it.
        texture.coverage = job->coverage;
        texture.width = job->width;
        texture.height = job->height;
        if (job->coverage.held.isEmpty()) {
            texture.held = {};
            becomeResident(texture);
            return taken;
        }
        // What is still on its way takes memory too, this picture's among it.
        makeRoom(std::max(bytesOf(job->coverage.held), _bytesOnTheWay));
        if (!texture.allocate(_renderer, job->coverage.held)) {
            giveUp(texture);
            return taken;
        }
        texture.filledRows = job->stripsHold.top;
    }
    for (; texture.stripsTaken < job->strips.size() && taken < mostBytes; ++texture.stripsTaken) {
        Image& strip = job->strips[texture.stripsTaken];
        texture.fill(strip, job->stripsHold.left);
        taken += strip.pixels.size();
        strip = {};
    }
    if (texture.stripsTaken == job->strips.size()) becomeResident(texture);
    return taken;
}

void SdlTextures::takeFinished() {
    std::size_t taken = 0;
    for (const auto& entry : _fromFiles) {
        if (taken >= kBytesHandedOverPerFrame) return;
        const auto texture = entry.lock();
        if (texture && texture->state == State::OnItsWay && !texture->waitsForRoom && _decoder.isDone(*texture->job)) {
            taken += take(*texture, kBytesHandedOverPerFrame - taken);
        }
    }
}

std::vector<Ref<SdlTexture>> SdlTextures::residentByLastDrawn() const {
    std::vector<Ref<SdlTexture>> resident;
    for (const auto& entry : _fromFiles) {
        if (auto texture = entry.lock(); texture && (texture->state == State::Resident || texture->filling)) {
            resident.push_back(std::move(texture));
        }
    }
    std::ranges::sort(resident, std::greater{}, &SdlTexture::lastFrame);
    return resident;
}

void SdlTextures::makeRoom(std::size_t bytes) {
    if (const auto canvas = _canvas.lock()) bytes += canvas->bytes();
    for (const auto& texture : residentByLastDrawn()) {
        bytes += texture->bytes();
        // One that is being filled is on its way to the screen.
        if (bytes > _budgetBytes && texture->lastFrame != _frame && texture->handle) putOut(*texture);
    }
}

bool SdlTextures::makeRoomAhead(std::size_t bytes) {
    // Only with memory that is free or held by pictures not drawn for a while.
    const auto isStale = [&](const SdlTexture& texture) {
        return texture.state == State::Resident && texture.lastFrame + kStaleFrames < _frame;
    };
    const auto resident = residentByLastDrawn();
    std::size_t kept = _bytesOnTheWay + bytes;
    for (const auto& texture : resident) {
        if (texture->state == State::Resident && !isStale(*texture)) kept += texture->bytes();
    }
    const std::size_t aheadBudget = _budgetBytes / 5 * kAheadFifths;
    if (kept > aheadBudget) return false;
    for (const auto& texture : resident) {
        if (isStale(*texture) && (kept += texture->bytes()) > aheadBudget && texture->handle) putOut(*texture);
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
    return own(texture).handle.get();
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
