#include "progression/offers/ads_school_master.h"

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/content/fields.h"
#include "presentation/audio_manager.h"

namespace marrowfen {
namespace {

// The animator's "Status": the idle poses run from 1 to the one that reads the telephone.
constexpr int kReadingPhone = 4;
constexpr int kTakingCall = 5;

}  // namespace

void AdsSchoolMaster::Describe(Fields<AdsSchoolMaster>& fields) {
    fields.Inherit<AdsBehaviourBase>();
    fields.Field("callSound", &AdsSchoolMaster::callSound);
    fields.Field("cellPhone", &AdsSchoolMaster::cellPhone);
}
MARROWFEN_COMPONENT(AdsSchoolMaster);

void AdsSchoolMaster::Init(Node& content) {
    AdsBehaviourBase::Init(content);
    TakeIdlePose();
}

void AdsSchoolMaster::AddAniEvent() {
    ani->RemoveEvents(aniArriveName);
    AddEvent(aniArriveName, 0, [this] { Arrive(); });
}

void AdsSchoolMaster::PlayIn() {
    // Not sooner: the last call's clip could still loop round to the event as he hangs up.
    AddAniEvent();
    AudioManager::GetInstance().PlaySound(callSound, *tran, false, true);
    cellPhone->SetActive(true);
    SetStatus(kTakingCall);
}

void AdsSchoolMaster::Arrive() {
    // The clip loops, and the offer arrives only once.
    ani->RemoveEvents(aniArriveName);
    AdsBehaviourBase::Arrive();
}

void AdsSchoolMaster::PlayOut() {
    TakeIdlePose();
    AdsBehaviourBase::PlayOut();
    StartDelay();
}

void AdsSchoolMaster::TakeIdlePose() const {
    const int randomStatus = Rng().Range(1, kReadingPhone + 1);
    cellPhone->SetActive(randomStatus == kReadingPhone);
    SetStatus(randomStatus);
}

}  // namespace marrowfen
