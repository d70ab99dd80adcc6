// The bodies of the reports, with their keys in the order the server knows (docs/server.md).
#pragma once

#include <string>
#include <string_view>

#include "engine/base/json.h"

namespace marrowfen::ReportBodies {

Json AppInfo();
// `dataInfo` is the save, or null.
Json GameInfo(const Json& dataInfo, bool isFirstSend);
Json AdInfo(int loc, int type, int opt, int errorCode, int plf, const std::string& codeId);
Json CostInfo(int type, int opt);
Json CustomEvent(std::string_view key, const std::string& value);
// The advert-setting requests: their own members, then the campus and who is asking.
Json PostDataBase(Json::Object own);

}  // namespace marrowfen::ReportBodies
