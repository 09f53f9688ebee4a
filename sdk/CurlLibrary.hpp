// libcurl, opened the first time a picture is fetched rather than linked: its libraries (TLS, HTTP/2,
// Kerberos, LDAP...) would cost every run several megabytes though most runs never fetch anything.
#pragma once
#include <curl/curl.h>

namespace sdk {

struct CurlLibrary {
    CURL* (*easy_init)();
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
    void (*easy_cleanup)(CURL*);
    const char* (*easy_strerror)(CURLcode);
    CURLM* (*multi_init)();
    CURLMcode (*multi_add_handle)(CURLM*, CURL*);
    CURLMcode (*multi_remove_handle)(CURLM*, CURL*);
    CURLMcode (*multi_perform)(CURLM*, int*);
    CURLMcode (*multi_poll)(CURLM*, curl_waitfd[], unsigned int, int, int*);
    CURLMsg* (*multi_info_read)(CURLM*, int*);
    CURLMcode (*multi_cleanup)(CURLM*);

    // Opened and started on the first call; nullptr (said once in the log) when that fails.
    static const CurlLibrary* Get();
};

}  // namespace sdk
