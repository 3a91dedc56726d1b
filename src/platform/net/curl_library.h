// The libcurl functions the HTTP client uses, looked up in the shared library at run
// time instead of linked: libcurl pulls in some thirty libraries (TLS, Kerberos, LDAP,
// SSH ...), and loading them before main would delay the first frame. The network worker
// opens the library while the UI thread starts up.
//
//   auto loaded = CurlLibrary::Open("libcurl.so.4");
//   if (auto* curl = std::get_if<CurlLibrary>(&loaded)) curl->multi_init();
//
// Threads: Open may be called on any thread; a loaded table is read-only.
#pragma once

#include <curl/curl.h>

#include <string>
#include <variant>

namespace platform {

struct CurlLibrary {
  // The functions of `file` (a name the dynamic loader searches for, or a path), or the
  // reason they are not available. The library stays loaded for the rest of the process:
  // libcurl and its TLS library keep global state and exit handlers.
  static std::variant<CurlLibrary, std::string> Open(const std::string& file);

  decltype(&curl_global_init) global_init = nullptr;
  decltype(&curl_multi_init) multi_init = nullptr;
  decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
  decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
  decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
  decltype(&curl_multi_perform) multi_perform = nullptr;
  decltype(&curl_multi_poll) multi_poll = nullptr;
  decltype(&curl_multi_wakeup) multi_wakeup = nullptr;
  decltype(&curl_multi_info_read) multi_info_read = nullptr;
  decltype(&curl_easy_init) easy_init = nullptr;
  decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&curl_easy_reset) easy_reset = nullptr;
  // Variadic, as in curl.h: each value must have exactly the type its option documents
  // (long, curl_off_t, a pointer); there is no compile-time check through the table.
  decltype(&curl_easy_setopt) easy_setopt = nullptr;
  decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&curl_easy_strerror) easy_strerror = nullptr;
  decltype(&curl_slist_append) slist_append = nullptr;
  decltype(&curl_slist_free_all) slist_free_all = nullptr;
};

// Keeps GnuTLS from setting itself up when the library is loaded: only librtmp and libldap
// bring it in, for protocols the app never speaks, and both set it up themselves before
// use. That set-up costs some 0.7 MB of memory for nothing. It works through the
// environment, so it is called at the start of main, before any other thread runs (and
// leaves a value the user set alone).
void SkipUnusedTlsSetUp();

}  // namespace platform
