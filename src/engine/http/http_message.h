// What goes to an HTTP server and what comes back.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace marrowfen {

inline constexpr int kHttpOk = 200;

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // For the whole exchange.
    float timeoutSeconds = 10;
    size_t maxReplyBytes = size_t{256} << 10;
};

struct HttpReply {
    // 0 when no answer came.
    int status = 0;
    std::string body;
    // Empty unless the network failed, a bound was passed or the status is 400 or above.
    std::string error;
};

}  // namespace marrowfen
