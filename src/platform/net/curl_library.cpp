#include "platform/net/curl_library.h"

#include <dlfcn.h>
#include <stdlib.h>

#include <type_traits>

namespace platform {
namespace {

constexpr char kLoadFailure[] = "the HTTP library could not be loaded: ";

}  // namespace

std::variant<CurlLibrary, std::string> CurlLibrary::Open(const std::string& file) {
  // Local symbols: libcurl's dependencies stay out of the global lookup scope, so they
  // neither slow the symbol lookups of the rest of the program nor clash with them.
  void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* reason = dlerror();
    return kLoadFailure + std::string(reason != nullptr ? reason : file);
  }
  CurlLibrary curl;
  const char* missing = nullptr;
  // Stops at the first function the library lacks.
  auto find = [&](const char* name, auto& slot) {
    if (missing != nullptr)
      return;
    slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(dlsym(handle, name));
    if (slot == nullptr)
      missing = name;
  };
  find("curl_global_init", curl.global_init);
  find("curl_multi_init", curl.multi_init);
  find("curl_multi_cleanup", curl.multi_cleanup);
  find("curl_multi_add_handle", curl.multi_add_handle);
  find("curl_multi_remove_handle", curl.multi_remove_handle);
  find("curl_multi_perform", curl.multi_perform);
  find("curl_multi_poll", curl.multi_poll);
  find("curl_multi_wakeup", curl.multi_wakeup);
  find("curl_multi_info_read", curl.multi_info_read);
  find("curl_easy_init", curl.easy_init);
  find("curl_easy_cleanup", curl.easy_cleanup);
  find("curl_easy_reset", curl.easy_reset);
  find("curl_easy_setopt", curl.easy_setopt);
  find("curl_easy_getinfo", curl.easy_getinfo);
  find("curl_easy_strerror", curl.easy_strerror);
  find("curl_slist_append", curl.slist_append);
  find("curl_slist_free_all", curl.slist_free_all);
  if (missing != nullptr) {
    dlclose(handle);
    return kLoadFailure + file + " has no " + missing;
  }
  return curl;
}

void SkipUnusedTlsSetUp() { setenv("GNUTLS_NO_IMPLICIT_INIT", "1", 0); }

}  // namespace platform
