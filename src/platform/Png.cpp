/*
 * Checks, measures and decodes PNG data that the caller holds in memory. The check walks the
 * chunks and their checksums without unpacking pixels, while the quick size reads fixed offsets
 * near the start. Decoding runs libpng over a shrinking view of the bytes and passes premultiplied
 * RGBA strips to a callback. An error in libpng jumps back into the strip loop and comes out as
 * false, possibly after some strips were delivered.
 */
#include "platform/Png.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>

namespace platform {

using namespace engine;

namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
constexpr std::size_t kChunkOverhead = 12;  ///< A chunk's length, type and checksum.
constexpr std::uint32_t kLongestSide = 16384;
constexpr int kStripHeight = 32;

const png_byte* bytesAt(std::string_view text, std::size_t at) {
    return reinterpret_cast<const png_byte*>(text.data()) + at;
}

// Adding 127 before the division rounds to the nearest: 200 at alpha 128 gives 25727 / 255, so
// 100.
void premultiply(Image& image) {
    for (auto pixel = image.pixels.begin(); pixel != image.pixels.end(); pixel += 4) {
        const int alpha = pixel[3];
        if (alpha == 255) continue;
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * alpha + 127) / 255;
    }
}

void feed(png_structp reader, png_bytep into, std::size_t count) {
    auto& rest = *static_cast<std::string_view*>(png_get_io_ptr(reader));
    // `png_error` does not return, so the copy below stays within the view.
    if (count > rest.size()) png_error(reader, "cut short");
    std::copy_n(bytesAt(rest, 0), count, into);
    rest.remove_prefix(count);
}

/// libpng leaves this function by a long jump when it fails, so nothing in it may need a destructor.
bool readStrips(png_structp reader, png_infop info, Image& strip, const StripHandler& take) {
    if (setjmp(png_jmpbuf(reader))) return false;
    png_set_crc_action(reader, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
    png_read_info(reader, info);
    png_set_expand(reader);
    png_set_strip_16(reader);
    png_set_gray_to_rgb(reader);
    png_set_add_alpha(reader, 255, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(reader);
    png_read_update_info(reader, info);

    const auto height = static_cast<int>(png_get_image_height(reader, info));
    strip.width = static_cast<int>(png_get_image_width(reader, info));
    const std::size_t rowBytes = std::size_t{4} * strip.width;
    // The step is the height set in the body: 70 rows come as strips of 32, 32 and 6.
    for (int top = 0; top < height; top += strip.height) {
        // An interlaced file comes back to every row in each pass.
        strip.height = passes > 1 ? height : std::min(kStripHeight, height - top);
        strip.pixels.resize(rowBytes * strip.height);
        for (int row = 0; row < passes * strip.height; ++row) {
            png_read_row(reader, &strip.pixels[row % strip.height * rowBytes], nullptr);
        }
        // This waits for the last pass, since later passes fill gaps in the same rows and a second
        // multiplication would darken earlier pixels.
        premultiply(strip);
        take(top, strip);
    }
    return true;
}

}  // namespace

std::optional<Size> checkPng(std::string_view png) {
    const auto number = [&](std::size_t at) { return png_get_uint_32(bytesAt(png, at)); };
    if (!png.starts_with(kSignature)) return {};
    std::optional<Size> size;
    for (std::size_t at = kSignature.size(); png.size() - at >= kChunkOverhead;) {
        const std::size_t length = number(at);
        // Subtracting from what is left, rather than adding to `at`, cannot wrap round, and it
        // keeps `at` from passing the end.
        if (length > png.size() - at - kChunkOverhead) break;
        if (crc32_z(0, bytesAt(png, at + 4), 4 + length) != number(at + 8 + length)) break;

        const std::string_view type = png.substr(at + 4, 4);
        if (type == "IEND") return size;
        if (type == "IHDR" && length >= 8) {
            const auto width = number(at + 8), height = number(at + 12);
            if (std::min(width, height) > 0 && std::max(width, height) <= kLongestSide) size = {width, height};
        }
        at += kChunkOverhead + length;
    }
    return {};
}

std::optional<Size> pngSize(std::string_view png) {
    // The length is spelled out because the text opens with zero bytes, where a plain literal
    // would end.
    constexpr std::string_view kHeader{"\0\0\0\x0dIHDR", 8};
    if (!png.starts_with(kSignature) || png.size() < kSignature.size() + kHeader.size() + 8) return {};
    if (!png.substr(kSignature.size()).starts_with(kHeader)) return {};
    const auto width = png_get_uint_32(bytesAt(png, 16)), height = png_get_uint_32(bytesAt(png, 20));
    if (std::min(width, height) == 0 || std::max(width, height) > kLongestSide) return {};
    return Size{width, height};
}

bool decodePng(std::string_view png, const StripHandler& take) {
    const auto failQuietly = [](png_structp reader, png_const_charp) { png_longjmp(reader, 1); };
    const auto ignore = [](png_structp, png_const_charp) {};
    png_structp reader = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failQuietly, ignore);
    png_infop info = png_create_info_struct(reader);
    png_set_read_fn(reader, &png, feed);
    // It lives here so that its pixels are freed even after a jump out of `readStrips`. The strips
    // share it, so a handler must copy what it wants to keep.
    Image strip;
    // libpng makes no info for a null reader, so testing `info` covers both.
    const bool whole = info && readStrips(reader, info, strip, take);
    png_destroy_read_struct(&reader, &info, nullptr);
    return whole;
}

}  // namespace platform
