/*
 * Takes a student out of school, by way of a group photo when IsGraduation is set. Graduates walk
 * to their places, wait until the count of those waiting equals the count graduating, have the
 * photo and go out. Both counts are shared through GameManager, and IsGraduation and GraduationIdx
 * must be set before OnEnter reads them.
 */
#include "roles/students/leave.h"

#include "engine/base/log.h"
#include "roles/role.h"
#include "roles/steps/do_action.h"
#include "roles/steps/goto_target.h"
#include "world/game_manager.h"
#include "world/paths/path_manager.h"

namespace marrowfen::RE {
namespace {

constexpr int kPoseAction = 37;
constexpr int kPhotoAction = 114;
constexpr float kPhotoSeconds = 5;
constexpr int kRowLength = 7;
constexpr int kSpacing = 2;
constexpr std::string_view kCap = "Dj_050_HEAD_LIMAO";

Node* GraduationSpot() {
    return PathManager::GetInstance().Graduation.Get();
}

}  // namespace

Vec3 RE_Leave::PhotoOffset(int place) {
    // Columns 0 to 6 stand 0, 1, -1, 2, -2, 3 and -3 places aside. Place 9 is column 2 of row 1,
    // so it gets x = -2 and z = -2.
    const int column = place % kRowLength;
    const int aside = column % 2 == 1 ? column / 2 + 1 : -column / 2;
    return {kSpacing * aside, 0, -kSpacing * (place / kRowLength)};
}

RE_Leave::RE_Leave(Role& r)
    : RoleEvent(r), _walkToPhoto(AddStep<MetaEvents::GotoTarget>(r, GraduationSpot())) {
    AddStep<MetaEvents::DoAction>(r, GraduationSpot(), kPoseAction);
    AddStep<MetaEvents::DoAction>(r, GraduationSpot(), kPhotoAction);
    AddOutSchoolStep();
}

void RE_Leave::OnEnter() {
    RoleEvent::OnEnter();
    role.TargetUid = 0;
    if (!IsGraduation) {
        EnterEvent(OutSchool);
        return;
    }
    role.SetObjectShow(kCap);
    const Vec3 offset = PhotoOffset(GraduationIdx);
    Log::Debug("{}的位置: ({}, {})", GraduationIdx, offset.x, offset.z);
    // The walk works out its goal on entering, so the offset has to be there first.
    _walkToPhoto.setOffset(offset);
    EnterEvent(BiYe);
}

void RE_Leave::MoveNextTarget() {
    GameManager& game = GameManager::GetInstance();
    switch (CurMEName) {
        case BiYe:
            ++game.GraduateWaitingStudent;
            // Arrival is only near enough, and the rows should be straight.
            role.GetNode().SetPosition(role.AI->destination);
            EnterEvent(Idle);
            break;
        case Idle: EnterEvent(PaiZhao); break;
        case PaiZhao:
            // Each counts itself out, so that a latecomer still gets a photo of its own.
            --game.GraduatingStudent;
            --game.GraduateWaitingStudent;
            PathManager::GetInstance().LiHua->SetActive(false);
            EnterEvent(OutSchool);
            break;
        default: RemoveRole();
    }
}

void RE_Leave::RoleActionCondition() {
    const GameManager& game = GameManager::GetInstance();
    if (CurMEName == PaiZhao) {
        _isCanBreak = false;
        CompleteAfter(kPhotoSeconds);
    } else if (game.GraduateWaitingStudent == game.GraduatingStudent) {
        // With three graduating, the third arrival makes the counts equal, and each waiting
        // graduate completes its own step.
        CurrentStep().SetStepCompleted();
        PathManager::GetInstance().LiHua->SetActive(true);
    }
}

}  // namespace marrowfen::RE
