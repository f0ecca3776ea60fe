#include "engine/http/HttpClient.h"

#include "engine/async/Wait.h"
#include "engine/base/Text.h"
#include "engine/http/Transfer.h"
#include "engine/http/TransferThread.h"

#include <fmt/format.h>

namespace Quarro {
namespace {

bool IsUnreserved(char character)
{
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= '0' && character <= '9') || std::string_view("-._~").find(character) != std::string_view::npos;
}

} // namespace

HttpClient::HttpClient() : m_Thread(std::make_unique<TransferThread>()) {}

HttpClient::~HttpClient() = default;

Task<HttpResponse> HttpClient::Send(HttpRequest request)
{
    // The transfer goes on for as long as this routine holds its claim.
    const auto claim = std::make_shared<Promise<HttpResponse>>();
    const Future<HttpResponse> response = claim->GetFuture();
    m_Thread->Add(std::make_unique<Transfer>(std::move(request), claim));

    co_await Wait::NextFrame();
    co_return std::move(co_await response);
}

std::string HttpClient::EncodeSegment(std::string_view text)
{
    std::string encoded;
    for (const char character : text) {
        if (IsUnreserved(character))
            encoded += character;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(character));
    }
    return encoded;
}

std::string HttpClient::EncodePath(std::string_view path)
{
    return Text::ReplaceAll(EncodeSegment(path), "%2F", "/");
}

} // namespace Quarro
