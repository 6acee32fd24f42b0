#pragma once

#include "platform/engine/system/lazy_library.h"

#include <curl/curl.h>

namespace engine::http {

inline constexpr const char* curlLibrary = "libcurl.so.4";

KAVREL5_LAZY(curlLibrary, curl_easy_cleanup);
KAVREL5_LAZY(curlLibrary, curl_easy_getinfo);
KAVREL5_LAZY(curlLibrary, curl_easy_init);
KAVREL5_LAZY(curlLibrary, curl_easy_setopt);
KAVREL5_LAZY(curlLibrary, curl_easy_strerror);
KAVREL5_LAZY(curlLibrary, curl_global_init);
KAVREL5_LAZY(curlLibrary, curl_multi_add_handle);
KAVREL5_LAZY(curlLibrary, curl_multi_cleanup);
KAVREL5_LAZY(curlLibrary, curl_multi_info_read);
KAVREL5_LAZY(curlLibrary, curl_multi_init);
KAVREL5_LAZY(curlLibrary, curl_multi_perform);
KAVREL5_LAZY(curlLibrary, curl_multi_poll);
KAVREL5_LAZY(curlLibrary, curl_multi_remove_handle);
KAVREL5_LAZY(curlLibrary, curl_multi_wakeup);
KAVREL5_LAZY(curlLibrary, curl_slist_append);
KAVREL5_LAZY(curlLibrary, curl_slist_free_all);

} // namespace engine::http
