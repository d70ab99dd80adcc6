/*
 * Keeps one campus link for each runtime, a plain CampusLink with its defaults until ConnectCampus
 * puts another in its place.
 */
#include "data/campus_link.h"

#include "engine/scene/runtime.h"

namespace marrowfen {
namespace {

struct Connected {
    std::unique_ptr<CampusLink> link = std::make_unique<CampusLink>();
};

}  // namespace

const CampusLink& LivingCampus() {
    return *Shared<Connected>().link;
}

void ConnectCampus(std::unique_ptr<CampusLink> link) {
    Shared<Connected>().link = std::move(link);
}

}  // namespace marrowfen
