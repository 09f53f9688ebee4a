/*
 * Opens libcurl at run time and fills a table of function pointers that callers use in place of
 * linked functions. Get runs Open once; Open loads the library, binds each name, then starts
 * libcurl, and yields a table only if all three steps succeed. Callers must check for nullptr and
 * do without fetching in that case.
 */
#include "sdk/CurlLibrary.hpp"

#include <dlfcn.h>

#include <optional>
#include <string>

#include "engine/core/Log.hpp"

namespace sdk {
namespace {

// F is deduced from the pointer being filled, so the cast takes the type declared for that table
// entry.
template <typename F>
bool Bind(void* library, const char* name, F& function) {
    function = reinterpret_cast<F>(dlsym(library, name));
    if (!function) engine::Log::Error(std::string("[CurlLibrary.Get] libcurl has no ") + name);
    return function != nullptr;
}

std::optional<CurlLibrary> Open() {
    // RTLD_NOW makes unresolved symbols fail here rather than at a later call; RTLD_LOCAL keeps
    // the library's names out of the lookup for libraries loaded afterwards.
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        engine::Log::Error(std::string("[CurlLibrary.Get] libcurl could not be opened: ") +
                           (why ? why : "?"));
        return std::nullopt;
    }
    CurlLibrary curl{};
    CURLcode (*globalInit)(long) = nullptr;
    // The chain stops at the first name that is absent, so one line is logged, and a partly filled
    // table is never handed out.
    bool bound = Bind(library, "curl_global_init", globalInit) &&
                 Bind(library, "curl_easy_init", curl.easy_init) &&
                 Bind(library, "curl_easy_setopt", curl.easy_setopt) &&
                 Bind(library, "curl_easy_cleanup", curl.easy_cleanup) &&
                 Bind(library, "curl_easy_strerror", curl.easy_strerror) &&
                 Bind(library, "curl_multi_init", curl.multi_init) &&
                 Bind(library, "curl_multi_add_handle", curl.multi_add_handle) &&
                 Bind(library, "curl_multi_remove_handle", curl.multi_remove_handle) &&
                 Bind(library, "curl_multi_perform", curl.multi_perform) &&
                 Bind(library, "curl_multi_poll", curl.multi_poll) &&
                 Bind(library, "curl_multi_info_read", curl.multi_info_read) &&
                 Bind(library, "curl_multi_cleanup", curl.multi_cleanup);
    if (!bound) return std::nullopt;
    if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        engine::Log::Error("[CurlLibrary.Get] libcurl could not start");
        return std::nullopt;
    }
    // Kept open for the rest of the run: its handles outlive any one scene.
    return curl;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get() {
    // The language runs this initialiser once, even with several threads calling. A failure is
    // kept too: later calls return nullptr without trying again.
    static const std::optional<CurlLibrary> curl = Open();
    return curl ? &*curl : nullptr;
}

}  // namespace sdk
