// The server's answer to the request for the online parameters.
#pragma once

#include <string>

#include "engine/base/json.h"

namespace marrowfen {

template <class T>
class Fields;

struct AdConfig {
    struct Param {
        static void Describe(Fields<Param>& fields);

        std::string banner;
        int check = 0;
        std::string nativeAds;
        int time1 = 0;
        int time2 = 0;
        std::string video;
        std::string scene;
    };

    static void Describe(Fields<AdConfig>& fields);
    // Passes over keys it does not know; fails on a value of the wrong kind.
    static AdConfig From(const Json& answer);

    int busCode = 0;
    std::string busMsg;
    Param param;
};

}  // namespace marrowfen
