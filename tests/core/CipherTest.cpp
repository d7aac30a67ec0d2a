/*
 * Encrypts files in place and decrypts them again, in AES and XOR mode, and checks that a refused
 * call changes nothing on disk. The fixture gives each test a new temporary folder; the test
 * writes a file there, hands its path to the helper and reads the same path back. Counting the
 * folder's entries afterwards shows whether a draft was left behind.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>

#include "data/CQVXMLEncryptHelper.h"

namespace petaloom {
namespace {

namespace fs = std::filesystem;
using Helper = CQVXMLEncryptHelper;

std::string fromHex(const std::string& hex) {
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

// The AES-128 example of FIPS-197, appendix C.1.
const std::string kPlainBlock = fromHex("00112233445566778899aabbccddeeff");
const std::string kCipherBlock = fromHex("69c4e0d86a7b0430d8cdb78070b4c55a");
const CipherSettings kSettings{fromHex("000102030405060708090a0b0c0d0e0f"), "sixteen bytes iv",
                               fromHex("0102030405060708090affffffffffffffffffff")};

class Cipher : public testing::Test {
protected:
    // mkdtemp overwrites the X's of its argument, so the pattern must be a writable string and not
    // a literal.
    Cipher() {
        std::string pattern = testing::TempDir() + "petaloom-cipher-XXXXXX";
        folder = mkdtemp(pattern.data());
        file = folder / "table.csv";
    }
    ~Cipher() override { fs::remove_all(folder); }

    void write(const std::string& content) const { std::ofstream(file, std::ios::binary) << content; }
    std::string read() const {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    auto fileCount() const { return std::distance(fs::directory_iterator(folder), {}); }

    fs::path folder;
    fs::path file;
};

TEST_F(Cipher, AesMatchesThePublishedVectorBlockByBlockAndPadsWithZeros) {
    const Helper helper(kSettings);
    write(kPlainBlock + kPlainBlock + "end");
    ASSERT_TRUE(helper.encode(file));
    // 35 bytes fill two blocks and start a third, so 48 are stored. Equal plain blocks give equal
    // cipher blocks, as neither depends on the other.
    EXPECT_EQ(read().size(), 48);
    EXPECT_EQ(read().substr(0, 32), kCipherBlock + kCipherBlock);
    ASSERT_TRUE(helper.decodeFile(file));
    EXPECT_EQ(read(), kPlainBlock + kPlainBlock + "end" + std::string(13, '\0'));
    EXPECT_EQ(fileCount(), 1);
}

TEST_F(Cipher, XorReversesAndUsesTenBytesOfItsTable) {
    const Helper helper(kSettings, Helper::Mode::Xor);
    const std::string plain = fromHex("102030405060708090a0b0c0");
    write(plain);
    ASSERT_TRUE(helper.encode(file));
    std::string buffer = read();
    // Output byte i is the plain byte i places from the end, XORed with table byte i modulo 10: c0
    // with 01 gives c1, and the eleventh, 20, meets 01 again and gives 21.
    EXPECT_EQ(buffer, fromHex("c1b2a39485766758493a2112"));
    ASSERT_TRUE(helper.decodeBuffer(buffer));
    EXPECT_EQ(buffer, plain);
}

TEST_F(Cipher, AFailureLeavesEverythingAsItWas) {
    EXPECT_FALSE(Helper(kSettings).encode(file));
    EXPECT_FALSE(Helper(kSettings).encode(folder));
    EXPECT_EQ(fileCount(), 0);

    // 17 bytes are no whole number of 16-byte blocks, so decoding has to refuse them.
    const std::string cutShort = kCipherBlock + "x";
    write(cutShort);
    EXPECT_FALSE(Helper(kSettings).decodeFile(file));
    const Helper withoutSecrets({});
    EXPECT_FALSE(withoutSecrets.encodeAES(file));
    EXPECT_FALSE(withoutSecrets.encodeXOR(file));
    EXPECT_EQ(read(), cutShort);
}

TEST_F(Cipher, AFileThatCannotBeReplacedStaysWhole) {
    file = folder / std::string(255, 'n');  // The longest name there is, so a draft beside it cannot be made.
    write("plain");
    EXPECT_FALSE(Helper(kSettings).encode(file));
    EXPECT_EQ(read(), "plain");
    EXPECT_EQ(fileCount(), 1);
}

}  // namespace
}  // namespace petaloom
