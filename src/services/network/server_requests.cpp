/*
 * Builds requests on the base address that Config holds at that moment, sends them through the
 * shared HttpClient and reads the replies. ReadReply is true only for a 200 whose body parses and
 * is accepted by `read`; a Failure raised on the way stops there.
 */
#include "services/network/server_requests.h"

#include "core/constants/config.h"
#include "engine/base/log.h"
#include "engine/http/http_client.h"

namespace marrowfen {

HttpRequest GetRequest(std::string_view path) {
    return {.url = Config::cur_url() + std::string(path)};
}

HttpRequest PostRequest(std::string_view path, const Json& body) {
    HttpRequest request = GetRequest(path);
    request.method = HttpMethod::Post;
    request.headers = {{"Content-Type", "application/json"}};
    request.body = body.Dump();
    return request;
}

void SendToServer(HttpRequest request, std::function<void(const HttpReply&)> onReply) {
    Shared<HttpClient>().Send(std::move(request),
                              [onReply = std::move(onReply)](const HttpReply& reply) {
                                  if (!reply.error.empty()) {
                                      Log::Error("{}", reply.error);
                                  }
                                  // Called after an error too, so `onReply` has to check the reply
                                  // itself.
                                  onReply(reply);
                              });
}

bool HasText(const HttpReply& reply) {
    return reply.status == kHttpOk && !reply.body.empty();
}

bool ReadReply(const HttpReply& reply, const std::function<void(const Json&)>& read) {
    if (!HasText(reply)) {
        return false;
    }
    try {
        read(Json::Parse(reply.body).AsObject());
        return true;
    } catch (const Failure& error) {
        Log::Error("the server's reply cannot be used: {}", error.what());
        return false;
    }
}

std::string WithoutPassword(std::string url) {
    constexpr std::string_view kSchemeEnd = "://";
    const size_t scheme = url.find(kSchemeEnd);
    const size_t start = scheme == std::string::npos ? 0 : scheme + kSchemeEnd.size();
    const size_t at = url.rfind('@', url.find('/', start));
    return at == std::string::npos || at < start ? url : url.erase(start, at + 1 - start);
}

}  // namespace marrowfen
