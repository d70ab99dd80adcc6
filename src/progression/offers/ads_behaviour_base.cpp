/*
 * Runs the round of an advert vehicle. StartDelay waits and calls the subclass's PlayIn; the end
 * of the arriving clip leads to Arrive, which shows the offer, and the end of the leaving clip
 * starts the next wait. Init has to come first, because it finds the animator and the collider
 * that the other steps use.
 */
#include "progression/offers/ads_behaviour_base.h"

#include <algorithm>

#include "core/events/event_manager.h"
#include "core/global.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "engine/input/box_collider.h"
#include "progression/offers/ads_manager.h"

namespace marrowfen {

void AdsBehaviourBase::Stand::Describe(Fields<Stand>& fields) {
    fields.Field("map", &Stand::map).Field("position", &Stand::position);
}

void AdsBehaviourBase::Describe(Fields<AdsBehaviourBase>& fields) {
    fields.Field("delayTime", &AdsBehaviourBase::delayTime)
        .Field("behaviourType", &AdsBehaviourBase::behaviourType)
        .Field("aniArriveName", &AdsBehaviourBase::aniArriveName)
        .Field("levelAniName", &AdsBehaviourBase::levelAniName)
        .Field("startPos", &AdsBehaviourBase::startPos)
        .Field("startRotation", &AdsBehaviourBase::startRotation)
        .Field("stands", &AdsBehaviourBase::_startPos)
        .Field("arriveParticle", &AdsBehaviourBase::arriveParticle)
        .Action("OnSelect", &AdsBehaviourBase::OnSelect);
}

void AdsBehaviourBase::Init(Node& content) {
    tran = GetNode().Parent();
    ani = &GetNode().Get<Animator>();
    collider = &GetNode().Get<BoxCollider>();
    ShowOffer(false);
    tran->SetParent(&content);
    tran->SetRotation(startRotation);
    ResetPosition();
    AddAniEvent();
    // With isInit true this reads the cool-down from the stored count and counts no advert. A
    // result of 0 or less leaves the delayTime that the template gave.
    ReSetDelayTime(AdsManager::CoolDownOf(behaviourType, true));
}

void AdsBehaviourBase::ResetPosition() {
    // Without a stand for the current campus, startPos keeps the value it has.
    const auto stand = std::ranges::find(_startPos, Global::curMapID(), &Stand::map);
    if (stand != _startPos.end()) {
        startPos = stand->position;
    }
    tran->SetPosition(startPos);
}

void AdsBehaviourBase::StartDelay() {
    // Stops a wait that is still running, so that two calls in a row give one arrival.
    _delay.Stop();
    _delay = After(delayTime, [this] {
        Log::Info("{}出发", EnumName(behaviourType));
        PlayIn();
    });
}

void AdsBehaviourBase::ReSetDelayTime(float value) {
    if (value > 0) {
        delayTime = value;
    }
}

void AdsBehaviourBase::AddAniEvent() {
    AddEvent(aniArriveName, kClipEnd, [this] { Arrive(); });
    AddEvent(levelAniName, kClipEnd, [this] { StartDelay(); });
}

void AdsBehaviourBase::AddEvent(const std::string& clip, float seconds,
                                std::function<void()> call) {
    // A clip that the animator lacks costs only its event: the warning names the clip, and the
    // step that hung on it does not run.
    if (ani->ClipLength(clip)) {
        ani->AddEvent(clip, seconds, *this, std::move(call));
    } else {
        Log::Warning("没找到{}动画", clip);
    }
}

void AdsBehaviourBase::SetStatus(int status) const {
    ani->SetInteger("Status", status);
}

void AdsBehaviourBase::Arrive() {
    // One that was called in early is not due again while it stands here.
    _delay.Stop();
    EventManager::OnAdsArrive().BroadCastEvent(behaviourType);
    ShowOffer(true);
    Log::Info("{}Arrive", EnumName(behaviourType));
}

void AdsBehaviourBase::OnSelect() {
    // Off at the first tap, so that a second one cannot open the offer again. The particle stays
    // until PlayOut.
    collider->SetEnabled(false);
    AdsManager::OpenOffer(behaviourType);
}

void AdsBehaviourBase::ShowOffer(bool shown) const {
    collider->SetEnabled(shown);
    arriveParticle->SetActive(shown);
}

}  // namespace marrowfen
