#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace petaloom {

/// The secrets of the cipher helper. None of them is in the program.
struct CipherSettings {
    std::string aesKey;         ///< 16 bytes.
    std::string chainingBlock;  ///< 16 bytes or none; codebook mode chains nothing, so it changes no output.
    std::string Key;            ///< The XOR table. Only ten of its 20 bytes matter.

    /// From PETALOOM_CIPHER_KEY, PETALOOM_CIPHER_CHAIN and PETALOOM_CIPHER_XOR.
    static CipherSettings fromEnvironment();
};

/// Enciphers and deciphers whole data files, for a publisher who does not want to ship them readable. The game's
/// own tables are plain text.
///
/// AES is AES-128 in codebook mode. It fills the data up to whole blocks with zeros, which deciphering leaves in.
/// The XOR scramble reverses the bytes and combines them with the table.
///
/// Every operation returns whether it worked. If not, the file or buffer is as it was: the secret is not set,
/// the file cannot be read or replaced, or the data to decipher is no whole number of AES blocks.
class CQVXMLEncryptHelper {
public:
    enum class Mode : std::uint8_t { Aes, Xor };
    using Path = std::filesystem::path;

    /// In AES mode, with the settings of the environment.
    static const CQVXMLEncryptHelper _instance;

    explicit CQVXMLEncryptHelper(CipherSettings settings, Mode mode = Mode::Aes)
        : _mode(mode), _settings(std::move(settings)) {}

    bool encode(const Path& file) const { return _mode == Mode::Aes ? encodeAES(file) : encodeXOR(file); }
    bool encodeAES(const Path& file) const;
    bool encodeXOR(const Path& file) const;

    bool decodeFile(const Path& file) const;
    bool decodeBuffer(std::string& buffer) const { return _mode == Mode::Aes ? decodeAES(buffer) : decodeXOR(buffer); }
    bool decodeAES(std::string& buffer) const;
    bool decodeXOR(std::string& buffer) const;

private:
    Mode _mode;
    CipherSettings _settings;
};

}  // namespace petaloom
