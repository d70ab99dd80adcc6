/*
 * Ties the members of the answer to their JSON keys, so that ReadAs can fill an AdConfig, with
 * `param` described by its own type. The quoted keys are the server's and must stay when a member
 * is renamed.
 */
#include "services/network/online_parameters.h"

#include "engine/content/fields.h"

namespace marrowfen {

void AdConfig::Param::Describe(Fields<Param>& fields) {
    fields.Field("banner", &Param::banner)
        .Field("check", &Param::check)
        .Field("nativeAds", &Param::nativeAds)
        .Field("time1", &Param::time1)
        .Field("time2", &Param::time2)
        .Field("video", &Param::video)
        .Field("scene", &Param::scene);
}

void AdConfig::Describe(Fields<AdConfig>& fields) {
    fields.Field("busCode", &AdConfig::busCode)
        .Field("busMsg", &AdConfig::busMsg)
        .Field("param", &AdConfig::param);
}

AdConfig AdConfig::From(const Json& answer) {
    return ReadAs<AdConfig>(answer, {.ignoreUnknownKeys = true});
}

}  // namespace marrowfen
