/*
 * Feeds bytes to an OpenSSL digest context and turns the result into text. Bytes in memory go in
 * as one piece and a file as many; where the cuts fall does not alter the digest.
 */
#include "engine/base/Digest.h"

#include "engine/base/Files.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace Quarro::Digest {
namespace {

// Good for one digest: Finish closes the context to further bytes.
class Hasher {
public:
    explicit Hasher(const EVP_MD* algorithm) { Check(EVP_DigestInit_ex(m_Context.get(), algorithm, nullptr)); }

    Hasher& Add(std::string_view bytes)
    {
        Check(EVP_DigestUpdate(m_Context.get(), bytes.data(), bytes.size()));
        return *this;
    }

    std::string Finish()
    {
        std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
        unsigned size = 0;
        Check(EVP_DigestFinal_ex(m_Context.get(), digest.data(), &size));
        // Only the first size bytes are digest, as the buffer fits the longest algorithm. Each
        // gives two digits, zero-padded: MD5's 16 bytes make 32 characters.
        return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + size, ""));
    }

private:
    static void Check(int status)
    {
        if (status != 1)
            throw std::runtime_error("OpenSSL could not compute a digest");
    }

    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> m_Context{EVP_MD_CTX_new(), &EVP_MD_CTX_free};
};

} // namespace

std::string Sha1(std::string_view bytes)
{
    return Hasher(EVP_sha1()).Add(bytes).Finish();
}

std::string Md5(std::string_view bytes)
{
    return Hasher(EVP_md5()).Add(bytes).Finish();
}

std::string Md5OfFile(const std::filesystem::path& path)
{
    Hasher hasher(EVP_md5());
    // A failed read throws past Finish, so a partly read file yields no digest.
    Files::ReadInPieces(path, [&](std::string_view piece) { hasher.Add(piece); });
    return hasher.Finish();
}

} // namespace Quarro::Digest
