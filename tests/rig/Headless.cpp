/*
 * Stands in for the services around the engine and drives a director on them frame by frame. Time
 * moves only in step, which advances the clock and the director by the same amount; waits and
 * touches are built from it. The services keep what the game did for tests to read, and they
 * outlast each boot, so a second boot finds the same save, files and clock. Boot must come before
 * the first step or touch.
 */
#include "rig/Headless.h"

#include <algorithm>
#include <sstream>

namespace rig {
namespace {

using namespace std::string_view_literals;

/// A PNG file up to its width and height.
constexpr std::string_view kPngStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;

// Lists a parent before its children; the search for the front-most node relies on this order.
void gather(const Ref<Node>& node, std::vector<Ref<Node>>& found) {
    found.push_back(node);
    for (const auto& child : node->getChildren()) gather(child, found);
}

}  // namespace

Ref<Texture> BlindRenderer::openTexture(const std::string&, std::string_view png, Reread) {
    // The start is 16 bytes long, so 24 must be there before the two sizes can be read.
    if (!png.starts_with(kPngStart) || png.size() < kPngStart.size() + 8) return nullptr;
    const auto number = [&](std::size_t at) {
        std::uint32_t value = 0;
        // Big-endian: 00 00 02 D0 gives 2 * 256 + 208 = 720. As a signed char, D0 would be
        // negative and set all the higher bits.
        for (const unsigned char byte : png.substr(kPngStart.size() + at, 4)) value = value << 8 | byte;
        return value;
    };
    return make<Texture>(Size{number(0), number(4)});
}

std::string blankPng(int width, int height) {
    std::string png(kPngStart);
    for (const int number : {width, height}) {
        for (const int shift : {24, 16, 8, 0}) png += static_cast<char>(number >> shift);
    }
    return png;
}

Size MonospaceTypesetter::measure(const std::string& text, const TextStyle& style, float wrapWidth) {
    // paint calls sizeOf directly, so its own measuring never enters this list.
    if (measured) measured->push_back(text);
    return sizeOf(text, style, wrapWidth);
}

Size MonospaceTypesetter::sizeOf(const std::string& text, const TextStyle& style, float wrapWidth) {
    Size size;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // Skips UTF-8 continuation bytes, so a two-byte "é" counts as one character.
        const auto characters = std::ranges::count_if(line, [](char byte) { return (byte & 0xc0) != 0x80; });
        const float width = static_cast<float>(characters) * style.size / 2;
        const bool wraps = wrapWidth > 0 && width > wrapWidth;
        size.width = std::max(size.width, wraps ? wrapWidth : width);
        // Thirty characters of size 20 are 300 wide; wrapped at 200 they take ceil(1.5) = 2 rows,
        // 48 high. Word boundaries play no part.
        size.height += 1.2f * style.size * (wraps ? std::ceil(width / wrapWidth) : 1);
    }
    return size;
}

Image MonospaceTypesetter::paint(const std::string& text, const TextStyle& style, float wrapWidth,
                                 float pixelsPerUnit) {
    ++paintCount;
    const Size size = sizeOf(text, style, wrapWidth);
    return {static_cast<int>(size.width * pixelsPerUnit), static_cast<int>(size.height * pixelsPerUnit), {}};
}

void RecordingAudio::play(Channel channel, const Ref<const Sound>& sound, const Playback& playback) {
    if (channel == Channel::Music) {
        music = sound->name;
    } else {
        effects.push_back({sound->name, playback});
    }
}

void RecordingAudio::stop(Channel channel) {
    if (channel == Channel::Music) {
        music.clear();
    } else {
        // The list of effects stays, so timesPlayed also counts those that were stopped.
        ++effectStops;
    }
}

int RecordingAudio::timesPlayed(const std::string& name) const {
    return static_cast<int>(std::ranges::count(effects, name, &Effect::name));
}

bool MemoryStore::write(const StoredValues& changes) {
    // Refuses the whole batch before the first value changes, so a failed commit leaves nothing
    // half written.
    if (failing) return false;
    for (const auto& [key, value] : changes) values[key] = value;
    return true;
}

std::optional<std::string> PatchedFiles::read(const std::string& path) const {
    {
        // The lock ends with this block, so reading from the folder does not hold up a patch. A
        // patch of nothing is returned as well, which hides the file in the folder.
        const std::scoped_lock lock(_mutex);
        if (const auto patch = _patches.find(path); patch != _patches.end()) return patch->second;
    }
    return FolderFiles::read(path);
}

void PatchedFiles::patch(const std::string& path, std::optional<std::string> bytes) {
    const std::scoped_lock lock(_mutex);
    // Nothing is stored as an entry too; erasing the entry would bring the folder's file back.
    _patches[path] = std::move(bytes);
}

void PatchedFiles::patch(const Patches& files) {
    // One lock for the whole set, so no read falls between two of its files.
    const std::scoped_lock lock(_mutex);
    for (const auto& [path, bytes] : files) _patches[path] = bytes;
}

std::optional<std::string> PatchedFiles::patched(const std::string& path) const {
    const std::scoped_lock lock(_mutex);
    const auto patch = _patches.find(path);
    // An empty result means either never patched or patched away.
    return patch == _patches.end() ? std::nullopt : patch->second;
}

std::size_t PatchedFiles::patchCount() const {
    const std::scoped_lock lock(_mutex);
    return _patches.size();
}

bool RecordingHost::call(const std::string& method, const Arguments& arguments) {
    // A missing method is refused before it is recorded, so callsTo does not list it.
    if (missingMethods.contains(method)) return false;
    calls.push_back({method, arguments});
    // The call is recorded first, so calls that the answer leads to come after it in the list.
    if (const auto answer = answers.find(method); answer != answers.end()) answer->second();
    return !behind || behind->call(method, arguments);
}

std::vector<RecordingHost::Arguments> RecordingHost::callsTo(const std::string& method) const {
    std::vector<Arguments> found;
    for (const Call& made : calls) {
        if (made.method == method) found.push_back(made.arguments);
    }
    return found;
}

std::int64_t localDate(int year, int month, int day, int hour, int minute, int second) {
    std::tm fields{};
    // A tm counts years from 1900 and months from 0: June 2025 is 125 and 5.
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    fields.tm_isdst = -1;
    return epochSecondsOf(fields);
}

void Headless::boot(Size screen, Renderer* realRenderer, Typesetter* realTypesetter, AudioDevice* realAudio) {
    // emplace ends the old director before it builds the new one, so two never share the services.
    director.emplace(Services{realRenderer ? *realRenderer : renderer, realTypesetter ? *realTypesetter : typesetter,
                              realAudio ? *realAudio : audio, save, files, clock, host},
                     screen);
}

void Headless::step(float seconds) {
    clock.seconds += seconds;
    director->update(seconds);
    if (afterFrame) afterFrame();
}

void Headless::wait(float seconds) {
    // Rounds to whole frames: 0.05 s is 3, and less than half a frame is none.
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) step();
}

bool Headless::waitUntil(const std::function<bool()>& condition, float limit) {
    // Checks before each step, so a condition that already holds costs no frame. It is asked once
    // more at the end and so should have no side effects.
    for (long frames = std::lround(limit / kFrame); frames > 0 && !condition(); --frames) step();
    return condition();
}

void Headless::touch(TouchPhase phase, Vec2 point) {
    director->handleTouch(phase, point);
    step();
}

void Headless::tap(Vec2 point) {
    press(point);
    release(point);
}

void Headless::swipe(Vec2 from, Vec2 to) {
    constexpr int kMoves = 10;
    press(from);
    for (int i = 1; i <= kMoves; ++i) moveFinger(mix(from, to, static_cast<float>(i) / kMoves));
    // Ten frames on the spot, 1/6 s, bring the finger to rest; the whole swipe takes 22 frames.
    for (int i = 0; i < kMoves; ++i) moveFinger(to);
    release(to);
}

void Headless::pressBack() {
    director->handleKeyRelease(Key::Back);
    step();
}

std::vector<Ref<Node>> Headless::allNodes() const {
    std::vector<Ref<Node>> found;
    gather(director->getScene(), found);
    return found;
}

}  // namespace rig
