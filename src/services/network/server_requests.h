// What all requests to the game's server have in common.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/json.h"
#include "engine/http/http_message.h"

namespace marrowfen {

inline constexpr std::string_view kTimePath = "/game/time/latest";

// For a path below the base address in use.
HttpRequest GetRequest(std::string_view path);
HttpRequest PostRequest(std::string_view path, const Json& body);

// Logs the reply's error, if it has one, before `onReply` sees it.
void SendToServer(HttpRequest request, std::function<void(const HttpReply&)> onReply);

// Status 200, and something to read.
bool HasText(const HttpReply& reply);
// Hands such a reply's JSON object to `read`. False when there is none, or when it is junk or
// `read` fails on it; that is the server's fault, and only logged.
bool ReadReply(const HttpReply& reply, const std::function<void(const Json&)>& read);

// An address as it may be logged.
std::string WithoutPassword(std::string url);

}  // namespace marrowfen
