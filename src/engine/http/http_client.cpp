#include "engine/http/http_client.h"

#include <algorithm>
#include <chrono>

#include "engine/http/http_transfer.h"

namespace marrowfen {
namespace {

constexpr int kFirstErrorStatus = 400;
constexpr int kFlushPollMs = 20;

// Runs only if Send has made the multi handle, so the global clean-up pairs with its
// curl_global_init.
void CloseMulti(void* multi) {
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

}  // namespace

HttpClient::HttpClient() : System(Phase::Network), _multi(nullptr, CloseMulti) {}

// Defined here, where HttpTransfer is complete. Members go in reverse order, so the transfers
// leave the multi handle before it is closed.
HttpClient::~HttpClient() = default;

void HttpClient::Send(HttpRequest request, OnReply onReply) {
    for (const auto& [baseUrl, standIn] : _standIns) {
        if (request.url.starts_with(baseUrl)) {
            _exchanges.push_back({std::move(onReply), nullptr, standIn(request)});
            return;
        }
    }
    if (!_multi) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi.reset(curl_multi_init());
    }
    auto transfer = std::make_unique<HttpTransfer>(_multi.get(), std::move(request));
    _exchanges.push_back({std::move(onReply), std::move(transfer)});
}

void HttpClient::SetStandIn(std::string baseUrl, StandIn standIn) {
    _standIns.emplace_back(std::move(baseUrl), std::move(standIn));
}

bool HttpClient::Flush(float seconds) {
    const auto start = std::chrono::steady_clock::now();
    while (Advance()) {
        if (std::chrono::steady_clock::now() - start >= std::chrono::duration<float>(seconds)) {
            return false;
        }
        // Advance returns true only when there is a multi handle, so there is one to poll here.
        curl_multi_poll(_multi.get(), nullptr, 0, kFlushPollMs, nullptr);
    }
    return true;
}

void HttpClient::Step() {
    Advance();
    // Taken out first, since a callback may send again.
    std::vector<Exchange> answered;
    // With A, B and C queued and B answered, A and C go back in order.
    for (Exchange& exchange : std::exchange(_exchanges, {})) {
        (exchange.transfer ? _exchanges : answered).push_back(std::move(exchange));
    }
    for (Exchange& exchange : answered) {
        // A 404 keeps its body and gains an error text; a network failure has status 0 and keeps
        // its own.
        if (exchange.reply.status >= kFirstErrorStatus) {
            exchange.reply.error = fmt::format("HTTP status {}", exchange.reply.status);
        }
        Guarded("an HTTP reply", [&exchange] { exchange.onReply(exchange.reply); });
    }
}

// True while any request is still on the wire.
bool HttpClient::Advance() {
    if (!_multi) {
        return false;
    }
    int running = 0;
    curl_multi_perform(_multi.get(), &running);
    int queued = 0;
    while (const CURLMsg* done = curl_multi_info_read(_multi.get(), &queued)) {
        const auto exchange = std::ranges::find_if(_exchanges, [done](const Exchange& candidate) {
            return candidate.transfer && candidate.transfer->Owns(done->easy_handle);
        });
        // Finish reads from the handle and must come before the reset that frees it.
        exchange->reply = exchange->transfer->Finish(done->data.result);
        exchange->transfer.reset();
    }
    return running > 0;
}

}  // namespace marrowfen
