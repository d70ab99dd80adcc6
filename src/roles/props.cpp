/*
 * Shows and hides the props on a character's model. InHandObjectDic holds both the props found on
 * the model and those made later; showing a list first hides all of them, then looks up each name
 * there and makes a missing one on the bone its name asks for.
 */
#include "roles/props.h"

#include <fmt/core.h>

#include <optional>

#include "engine/base/text_util.h"
#include "engine/content/template.h"

namespace marrowfen {
namespace {

constexpr std::string_view kSpine = "Bip001/Bip001 Pelvis/Bip001 Spine";
// "Dj_005_RHAND_LGXIANG" parts into Dj, 005, RHAND and LGXIANG, and index 2 is the mount word.
constexpr size_t kMountWord = 2;

struct Mount {
    std::string bone;
    std::string folder;
};

std::string HandPath(char side) {
    return fmt::format(
        "{0}/Bip001 Neck/Bip001 {1} Clavicle/Bip001 {1} UpperArm/Bip001 {1} Forearm/Bip001 {1} "
        "Hand",
        kSpine, side);
}

std::optional<Mount> MountOf(std::string_view word) {
    if (word == "LHAND") {
        return Mount{Props::LeftHandPath(), "LHAND"};
    }
    if (word == "RHAND") {
        return Mount{Props::RightHandPath(), "RHAND"};
    }
    if (word == "SPINE") {
        // The folder is spelled without the E that the word in the name has.
        return Mount{std::string(kSpine), "SPIN"};
    }
    if (word == "HEAD") {
        return Mount{fmt::format("{}/Bip001 Neck/Bip001 Head", kSpine), "HEAD"};
    }
    return std::nullopt;
}

}  // namespace

std::string Props::LeftHandPath() {
    return HandPath('L');
}

std::string Props::RightHandPath() {
    return HandPath('R');
}

void Props::Adopt(Node& model) {
    _model = &model;
    for (Node* child : model.Children()) {
        if (child->Name().starts_with("Dj_")) {
            InHandObjectDic.emplace_back(child);
        }
    }
}

void Props::ShowOnly(std::string_view names) {
    for (const Ref<Node>& prop : InHandObjectDic) {
        prop->SetActive(false);
    }
    if (names == kNone) {
        return;
    }
    for (const std::string& name : Split(names, ',')) {
        if (!Show(name)) {
            // Names shown before this one stay shown.
            return;
        }
    }
}

bool Props::Show(const std::string& name) {
    for (const Ref<Node>& prop : InHandObjectDic) {
        if (prop->Name() == name) {
            prop->SetActive(true);
            return true;
        }
    }
    const std::vector<std::string> words = Split(name, '_');
    const auto mount = words.size() > kMountWord ? MountOf(words[kMountWord]) : std::nullopt;
    if (!mount) {
        return false;
    }
    Node& prop = Instantiate(fmt::format("Prefabs/InHandObjects/{}/{}", mount->folder, name),
                             &_model->At(mount->bone));
    // The search above compares node names, so the new node must bear the full prop name to be
    // found next time instead of made again.
    prop.SetName(name);
    prop.SetLocalPosition(Vec3(0));
    InHandObjectDic.emplace_back(&prop);
    return true;
}

std::string_view Props::FirstShown() const {
    for (const Ref<Node>& prop : InHandObjectDic) {
        // With several shown, the one that was got first wins, whatever its place in the list
        // given to ShowOnly.
        if (prop->IsActiveSelf()) {
            return prop->Name();
        }
    }
    return {};
}

}  // namespace marrowfen
