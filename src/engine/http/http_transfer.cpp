/*
 * The constructor sets up a handle and adds it to the multi handle, whose owner then drives it.
 * Receive collects the body as it arrives, and Finish turns the outcome into a reply. libcurl
 * holds plain pointers to this object and its members, so it must stay in place until the
 * destructor detaches the handle.
 */
#include "engine/http/http_transfer.h"

#include <fmt/core.h>

#include <algorithm>

namespace marrowfen {

HttpTransfer::HttpTransfer(CURLM* multi, HttpRequest request)
    : _multi(multi), _request(std::move(request)) {
    // To libcurl a time-out of 0 is none at all.
    const long timeoutMs = std::max(1L, static_cast<long>(_request.timeoutSeconds * 1000));
    curl_easy_setopt(_handle, CURLOPT_URL, _request.url.c_str());
    // Other schemes that libcurl knows, such as file, are refused.
    curl_easy_setopt(_handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(_handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(_handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(_handle, CURLOPT_TIMEOUT_MS, timeoutMs);
    // Giving up must not wait for a name look-up that hangs.
    curl_easy_setopt(_handle, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(_handle, CURLOPT_ERRORBUFFER, _errorText.data());
    curl_easy_setopt(_handle, CURLOPT_WRITEFUNCTION, &HttpTransfer::Receive);
    curl_easy_setopt(_handle, CURLOPT_WRITEDATA, this);
    if (_request.method == HttpMethod::Post) {
        // libcurl does not copy these bytes, so they must come from the member. The explicit size
        // lets the body contain null characters.
        curl_easy_setopt(_handle, CURLOPT_POSTFIELDS, _request.body.data());
        curl_easy_setopt(_handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(_request.body.size()));
    }
    for (const auto& [name, value] : _request.headers) {
        // The append copies the text, so a temporary will do, but the list itself must outlive the
        // transfer.
        _headers = curl_slist_append(_headers, fmt::format("{}: {}", name, value).c_str());
    }
    curl_easy_setopt(_handle, CURLOPT_HTTPHEADER, _headers);
    curl_multi_add_handle(_multi, _handle);
}

HttpTransfer::~HttpTransfer() {
    curl_multi_remove_handle(_multi, _handle);
    curl_easy_cleanup(_handle);
    curl_slist_free_all(_headers);
}

HttpReply HttpTransfer::Finish(CURLcode result) {
    // This is how libcurl reports that Receive took fewer bytes than it was given.
    if (result == CURLE_WRITE_ERROR) {
        return {.error = fmt::format("the reply is longer than {} bytes", _request.maxReplyBytes)};
    }
    if (result != CURLE_OK) {
        // libcurl does not fill the buffer for every failure, hence the general text as a second
        // choice.
        return {.error = _errorText[0] ? _errorText.data() : curl_easy_strerror(result)};
    }
    long status = 0;
    curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
    // Moves the body out, so Finish can serve only once. A status such as 404 also arrives here,
    // as CURLE_OK.
    return {.status = static_cast<int>(status), .body = std::move(_received)};
}

size_t HttpTransfer::Receive(char* bytes, size_t size, size_t count, void* transfer) {
    auto& self = *static_cast<HttpTransfer*>(transfer);
    const size_t length = size * count;
    // With the default bound of 262144, a reply of exactly that size passes. After 260000 bytes a
    // block of 4000 is refused, and returning 0 makes libcurl end the transfer.
    if (self._received.size() + length > self._request.maxReplyBytes) {
        return 0;
    }
    self._received.append(bytes, length);
    return length;
}

}  // namespace marrowfen
