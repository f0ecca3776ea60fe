/*
 * Builds a form request from the JSON texts that the page passed, sends it and reports the
 * response under the page's request id. Headers and photos are read before sending, so bad input
 * ends the routine without a request.
 */
#include "client/core/page/PhotoUpload.h"

#include "client/core/Config.h"
#include "client/core/page/WebViewSystem.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/html/LocalFiles.h"
#include "engine/http/HttpClient.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Quarro {
namespace {

[[noreturn]] void Fail(const std::string& reason)
{
    throw std::runtime_error("Failed to upload photos: " + reason);
}

std::string TextOf(const Json& value)
{
    // Strings come out without their quotes, other values as JSON text: the number 5 becomes "5".
    return value.is_string() ? value.get<std::string>() : DumpJson(value);
}

std::vector<HttpHeader> ReadHeaders(const std::string& json)
{
    const std::optional<Json> members = TryParseJson(json);
    if (!members || !members->is_object())
        Fail("the headers are not a JSON object");

    std::vector<HttpHeader> headers;
    for (const auto& member : members->items())
        headers.push_back({member.key(), TextOf(member.value())});
    return headers;
}

std::vector<FormFile> ReadPhotos(const std::string& json)
{
    const std::optional<Json> names = TryParseJson(json);
    if (!names || !names->is_array())
        Fail("the files are not a JSON array");

    std::vector<FormFile> photos;
    for (const Json& name : *names) {
        // A single name that matches no file inside the page's folder stops the whole upload.
        const std::optional<std::filesystem::path> file = LocalFiles::FindInside(Config::WebViewPath(), TextOf(name));
        if (!file)
            Fail("the page's folder holds no file " + DumpJson(name));
        // Each photo gets the same field and file name, whatever it is called on disk.
        photos.push_back({"photo", "photo.png", "image/png", Files::Read(*file)});
    }
    return photos;
}

} // namespace

// The texts are taken by value, as the routine may outlive the caller's own strings.
Routine SendPhotos(int requestId, std::string url, std::string headersJson, std::string filesJson)
{
    HttpRequest request{.Url = std::move(url), .Headers = ReadHeaders(headersJson), .Form = ReadPhotos(filesJson)};
    const HttpResponse response = co_await HttpClient::Get().Send(std::move(request));
    if (!response.Succeeded())
        Fail(response.Error());
    WebViewSystem::TriggerEvent("WebRequestCompleted", requestId, response.Status, response.Body);
}

} // namespace Quarro
