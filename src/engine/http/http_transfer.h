// One request on the wire: a libcurl handle and all it points at, from sending to the reply.
#pragma once

#include <curl/curl.h>

#include <array>
#include <string>

#include "engine/http/http_message.h"

namespace marrowfen {

class HttpTransfer {
public:
    HttpTransfer(CURLM* multi, HttpRequest request);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer();

    bool Owns(const CURL* handle) const { return handle == _handle; }
    HttpReply Finish(CURLcode result);

private:
    static size_t Receive(char* bytes, size_t size, size_t count, void* transfer);

    CURLM* _multi;
    CURL* _handle = curl_easy_init();
    curl_slist* _headers = nullptr;
    HttpRequest _request;
    std::string _received;
    std::array<char, CURL_ERROR_SIZE> _errorText{};
};

}  // namespace marrowfen
