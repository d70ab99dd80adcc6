// Sends HTTP and HTTPS requests without ever holding up a frame. Reached as Shared<HttpClient>();
// requests still under way when the runtime ends are dropped.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/http/http_message.h"
#include "engine/scene/runtime.h"

namespace marrowfen {

class HttpTransfer;

class HttpClient : public System {
public:
    using OnReply = std::function<void(const HttpReply&)>;
    using StandIn = std::function<HttpReply(const HttpRequest&)>;

    HttpClient();
    ~HttpClient() override;

    // `onReply` is called exactly once, in a later frame, however the request ends.
    void Send(HttpRequest request, OnReply onReply);
    // Answers every address that begins with `baseUrl` inside the process.
    void SetStandIn(std::string baseUrl, StandIn standIn);

    // Carries the requests on while there are no frames, for `seconds` at most. The replies wait
    // for the next frame. True when none is left under way.
    bool Flush(float seconds);

private:
    struct Exchange {
        OnReply onReply;
        // Null once there is a reply.
        std::unique_ptr<HttpTransfer> transfer;
        HttpReply reply;
    };

    void Step() override;
    bool Advance();

    std::unique_ptr<void, void (*)(void*)> _multi;
    std::vector<Exchange> _exchanges;
    std::vector<std::pair<std::string, StandIn>> _standIns;
};

}  // namespace marrowfen
