/*
 * Enciphers and deciphers data in memory, and wraps the same operations for whole files. A file
 * operation reads everything into a string, changes it there and swaps the result in by renaming a
 * draft, so the file is touched only after the transform has succeeded. AES and XOR share this
 * path and differ only in the function applied to the string. The settings are checked at each use
 * rather than on construction, so a helper without secrets can exist, but its operations return
 * false.
 */
#include "data/CQVXMLEncryptHelper.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <random>

namespace petaloom {
namespace {

namespace fs = std::filesystem;

// Also serves as the key length, since AES-128 has keys and blocks of 16 bytes.
constexpr std::size_t kAesBlock = 16;
constexpr std::size_t kXorPeriod = 10;

// The values are the ones EVP_CipherInit_ex expects for its last argument, so they must not be
// renumbered.
enum class Direction { Decipher = 0, Encipher = 1 };

std::string environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

const unsigned char* bytesOf(const std::string& data) {
    return reinterpret_cast<const unsigned char*>(data.data());
}

bool applyAes(const CipherSettings& settings, Direction direction, std::string& data) {
    if (settings.aesKey.size() != kAesBlock || data.size() % kAesBlock != 0) return false;
    // EVP_CipherUpdate takes the length as an int, so the cast below needs this bound.
    if (data.size() > std::numeric_limits<int>::max()) return false;
    const unsigned char* chain = settings.chainingBlock.size() == kAesBlock ? bytesOf(settings.chainingBlock) : nullptr;

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // The output goes to a buffer of its own, which leaves the caller's data unchanged if a step
    // fails.
    std::string result(data.size(), '\0');
    int written = 0;
    // With padding off and whole blocks as input, the update call delivers all the output, so no
    // finalising call follows.
    const bool done = cipher &&
                      EVP_CipherInit_ex(cipher.get(), EVP_aes_128_ecb(), nullptr, bytesOf(settings.aesKey), chain,
                                        static_cast<int>(direction)) &&
                      EVP_CIPHER_CTX_set_padding(cipher.get(), 0) &&
                      EVP_CipherUpdate(cipher.get(), reinterpret_cast<unsigned char*>(result.data()), &written,
                                       bytesOf(data), static_cast<int>(data.size()));
    if (done) data = std::move(result);
    return done;
}

bool applyXor(const CipherSettings& settings, Direction direction, std::string& data) {
    if (settings.Key.size() < kXorPeriod) return false;
    // The table index follows the position in the enciphered data, so the two directions must
    // reverse at opposite ends. "abc" becomes "cba" and is then combined with Key[0] to Key[2];
    // deciphering combines first, gets "cba" back and reverses it.
    if (direction == Direction::Encipher) std::ranges::reverse(data);
    for (std::size_t i = 0; i < data.size(); ++i) data[i] ^= settings.Key[i % kXorPeriod];
    if (direction == Direction::Decipher) std::ranges::reverse(data);
    return true;
}

/// Writes beside the file and renames, so that a failure half way cannot leave half a file.
bool replaceFile(const fs::path& file, const std::string& content) {
    const fs::path draft = file.string() + ".draft" + std::to_string(std::random_device{}());
    std::error_code error;
    std::ofstream out(draft, std::ios::binary);
    // The draft is a new file, so it is given the old one's permissions before the rename puts it
    // in place.
    const fs::perms permissions = fs::status(file, error).permissions();
    if (!error) fs::permissions(draft, permissions, error);
    out << content;
    // Closing flushes the buffer, so a full disk may show only now. The stream must be tested
    // after this, before the rename.
    out.close();
    if (out && !error) fs::rename(draft, file, error);
    if (out && !error) return true;
    // Reached by every failure, including that of the rename. The removal reuses `error`, which is
    // not read again.
    fs::remove(draft, error);
    return false;
}

bool transformFile(const fs::path& file, const std::function<bool(std::string&)>& transform) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return false;
    std::string content(size, '\0');
    std::ifstream in(file, std::ios::binary);
    return in.read(content.data(), std::ssize(content)) && transform(content) && replaceFile(file, content);
}

}  // namespace

// The order must match the fields of CipherSettings. An unset variable becomes an empty string,
// which the length checks refuse for the two keys; an empty chaining block is simply not passed
// on.
CipherSettings CipherSettings::fromEnvironment() {
    return {environmentValue("PETALOOM_CIPHER_KEY"), environmentValue("PETALOOM_CIPHER_CHAIN"),
            environmentValue("PETALOOM_CIPHER_XOR")};
}

const CQVXMLEncryptHelper CQVXMLEncryptHelper::_instance{CipherSettings::fromEnvironment()};

bool CQVXMLEncryptHelper::encodeAES(const Path& file) const {
    return transformFile(file, [this](std::string& content) {
        // Rounds up to whole blocks: 20 bytes become 32, while 16 stay 16.
        content.resize((content.size() + kAesBlock - 1) / kAesBlock * kAesBlock, '\0');
        return applyAes(_settings, Direction::Encipher, content);
    });
}

bool CQVXMLEncryptHelper::encodeXOR(const Path& file) const {
    return transformFile(file,
                         [this](std::string& content) { return applyXor(_settings, Direction::Encipher, content); });
}

bool CQVXMLEncryptHelper::decodeFile(const Path& file) const {
    return transformFile(file, [this](std::string& content) { return decodeBuffer(content); });
}

bool CQVXMLEncryptHelper::decodeAES(std::string& buffer) const {
    return applyAes(_settings, Direction::Decipher, buffer);
}

bool CQVXMLEncryptHelper::decodeXOR(std::string& buffer) const {
    return applyXor(_settings, Direction::Decipher, buffer);
}

}  // namespace petaloom
