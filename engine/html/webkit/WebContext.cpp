/*
 * Builds the browser context and answers its requests for the local scheme from the game's own
 * files. WebKit calls Serve for each such address; FindFile turns the address into a path, and
 * Respond sends the bytes with their headers. The LocalFiles object is shared by address, so hosts
 * mapped after the context was made are found too.
 */
#include "engine/html/webkit/WebContext.h"

#include "engine/base/Log.h"

#include <libsoup/soup.h>

#include <optional>
#include <string>

namespace Quarro {
namespace {

std::optional<std::filesystem::path> FindFile(const LocalFiles& files, const char* address)
{
    // A malformed address or one without a host finds nothing. GLib hands back the path decoded,
    // so "%20" reaches Find as a space.
    const GlibHandle<GUri, g_uri_unref> parts(g_uri_parse(address, G_URI_FLAGS_PARSE_RELAXED, nullptr));
    if (!parts || !g_uri_get_host(parts.get()))
        return std::nullopt;
    return files.Find(g_uri_get_host(parts.get()), g_uri_get_path(parts.get()));
}

void Respond(WebKitURISchemeRequest* request, GBytes* content, const std::string& contentType)
{
    // The stream holds its own reference to the bytes, so the caller may drop its handle as soon
    // as this returns.
    const GlibHandle<GInputStream> stream(g_memory_input_stream_new_from_bytes(content));
    const GlibHandle<WebKitURISchemeResponse> response(
        webkit_uri_scheme_response_new(stream.get(), static_cast<gint64>(g_bytes_get_size(content))));
    webkit_uri_scheme_response_set_content_type(response.get(), contentType.c_str());

    // Not in a handle, because the response takes ownership of the headers below; freeing them
    // here would free them twice.
    SoupMessageHeaders* const headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    // Lets pages of any origin read the answer, which works together with the scheme being
    // registered for CORS.
    soup_message_headers_append(headers, "Access-Control-Allow-Origin", "*");
    // The update and the photo camera replace files under the same names.
    soup_message_headers_append(headers, "Cache-Control", "no-store");
    webkit_uri_scheme_response_set_http_headers(response.get(), headers);
    webkit_uri_scheme_request_finish_with_response(request, response.get());
}

void Serve(WebKitURISchemeRequest* request, void* files)
{
    const auto file = FindFile(*static_cast<const LocalFiles*>(files), webkit_uri_scheme_request_get_uri(request));
    char* bytes = nullptr;
    gsize size = 0;
    // An unknown address and an unreadable file end in the same error. An empty file is still a
    // success, with size 0.
    if (file && g_file_get_contents(file->c_str(), &bytes, &size, nullptr)) {
        // Takes over the buffer from GLib instead of copying it, so `bytes` must not be freed
        // here.
        const GlibHandle<GBytes, g_bytes_unref> content(g_bytes_new_take(bytes, size));
        Respond(request, content.get(), std::string(LocalFiles::ContentType(*file)));
    } else {
        const GlibError error(g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "No such file"));
        webkit_uri_scheme_request_finish_error(request, error.get());
    }
}

/// WebKit ends the whole process when its sandbox cannot be built, as in most containers: so we try first.
bool CanConfineProcesses()
{
    // Runs `true` in new namespaces, with the root read-only and fresh /proc and /dev. The call
    // blocks until it ends. A missing bwrap makes the spawn itself fail, and a refused namespace
    // gives a non-zero status; both mean no.
    const char* command[] = {"bwrap", "--unshare-all", "--ro-bind", "/",    "/",    "--proc",
                             "/proc", "--dev",         "/dev",      "true", nullptr};
    const auto flags = static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_STDERR_TO_DEV_NULL);
    int status = 0;
    return g_spawn_sync(nullptr, const_cast<char**>(command), nullptr, flags, nullptr, nullptr, nullptr, nullptr,
                        &status, nullptr) &&
           status == 0;
}

} // namespace

GlibHandle<WebKitWebContext> CreateWebContext(const std::filesystem::path& storageFolder, LocalFiles& files)
{
    const std::filesystem::path cacheFolder = storageFolder / "Cache";
    const GlibHandle<WebKitWebsiteDataManager> storage(webkit_website_data_manager_new(
        "base-data-directory", storageFolder.c_str(), "base-cache-directory", cacheFolder.c_str(), nullptr));
    GlibHandle<WebKitWebContext> context(webkit_web_context_new_with_website_data_manager(storage.get()));
    webkit_web_context_set_cache_model(context.get(), WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);

    // Decided before the context is handed out, since WebKit wants the sandbox setting in place
    // before it starts a web process.
    if (CanConfineProcesses())
        webkit_web_context_set_sandbox_enabled(context.get(), TRUE);
    else
        Log::Warning("The interface runs without a process sandbox: this system does not allow one");

    // Serve gets this bare pointer with each request. There is no destroy callback, so the context
    // never frees `files`.
    webkit_web_context_register_uri_scheme(context.get(), LocalFiles::Scheme, Serve, &files, nullptr);
    webkit_security_manager_register_uri_scheme_as_cors_enabled(webkit_web_context_get_security_manager(context.get()),
                                                                LocalFiles::Scheme);
    return context;
}

} // namespace Quarro
