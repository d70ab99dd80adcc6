#include "services/network/built_in_server.h"

#include "core/constants/config.h"
#include "engine/http/http_client.h"
#include "engine/scene/frame_time.h"
#include "services/network/server_requests.h"

namespace marrowfen {
namespace {

constexpr int kNotFound = 404;

HttpReply Answer(std::string_view path) {
    Json answer = Json::Object{{"busCode", 0}, {"busMsg", "ok"}};
    if (path == kTimePath) {
        answer.Set("data", Json::Object{{"time", Time::WallClockMs()}});
    } else if (!path.starts_with("/report/")) {
        // Neither the time nor a report, as with /game/value/get: the reply has a status but no
        // body.
        return {.status = kNotFound};
    }
    return {.status = kHttpOk, .body = answer.Dump()};
}

}  // namespace

void StartBuiltInServer() {
    for (const std::string_view base : {Config::old_url, Config::new_url}) {
        Shared<HttpClient>().SetStandIn(std::string(base), [base](const HttpRequest& request) {
            return Answer(std::string_view(request.url).substr(base.size()));
        });
    }
}

}  // namespace marrowfen
