/*
 * Checks the order and lifetime of event handlers, and how long three kinds of singleton live.
 * Followers write down what they hear, so a single string shows which handlers ran, in which order
 * and for which broadcast. The singleton tests restart the run or load a scene, then look at which
 * instance is still found.
 */
#include "core/events/event_manager.h"
#include "core/events/ui_f_event_auto_release.h"
#include "core/mono_singleton.h"
#include "core/singleton_base.h"
#include "engine/content/resources.h"
#include "support/runtime_test.h"

namespace marrowfen {
namespace {

using EventTest = RuntimeTest;
using SingletonTest = RuntimeTest;

struct Follower : UIFEventAutoRelease {
    void A(const std::string& text) { heard += "a" + text; }
    void B(std::string_view text) { heard += "b" + std::string(text); }
    void Throw(const std::string& /*text*/) { Fail("no"); }
    // Changes the handler list while the broadcast is walking through it.
    void SwapBForA(const std::string& /*text*/) {
        EventManager::OnPopUI().RemoveEventHandler(this, &Follower::SwapBForA);
        EventManager::OnPopUI().RemoveEventHandler(this, &Follower::B);
        EventManager::OnPopUI().AddEventHandler(this, &Follower::A);
    }

    std::string heard;
};

Follower& NewFollower() {
    return Node::Create("follower").Add<Follower>();
}

TEST_F(EventTest, AReleaseRemovesEveryEqualHandlerAndNoOther) {
    auto& event = EventManager::OnPopUI();
    Follower& one = NewFollower();
    Follower& other = NewFollower();
    const ReleaseHandle handle = event.Subscribe(&one, &Follower::A);
    event.Subscribe(&one, &Follower::B);
    event.Subscribe(&one, &Follower::A);
    event.Subscribe(&other, &Follower::A);
    event.BroadCastEvent("1");
    // The handle came from the first A but takes the equal second one too. Releasing it again must
    // change nothing.
    handle->Release();
    handle->Release();
    event.BroadCastEvent("2");
    EventManager::OnCardRedPointShow().BroadCastEvent("of the same type");
    EXPECT_EQ(one.heard, "a1b1a1b2");
    EXPECT_EQ(other.heard, "a1a2");
}

TEST_F(EventTest, ChangesDuringABroadcastCountFromTheNext) {
    Follower& follower = NewFollower();
    EventManager::OnPopUI().Subscribe(&follower, &Follower::SwapBForA);
    EventManager::OnPopUI().Subscribe(&follower, &Follower::B);
    EventManager::OnPopUI().BroadCastEvent("1");
    EventManager::OnPopUI().BroadCastEvent("2");
    // Broadcast 1 still calls B, already removed, and not A, just added; broadcast 2 calls only A.
    EXPECT_EQ(follower.heard, "b1a2");
}

TEST_F(EventTest, AFailureEndsTheBroadcastAndADestroyedTargetIsNotCalled) {
    Follower& failing = NewFollower();
    Follower& later = NewFollower();
    EventManager::OnPopUI().Subscribe(&failing, &Follower::Throw);
    EventManager::OnPopUI().Subscribe(&later, &Follower::A);
    EXPECT_THROW(EventManager::OnPopUI().BroadCastEvent("1"), Failure);
    // The failing handler is never unsubscribed. If the event still called it after this frame,
    // the next broadcast would throw.
    failing.GetNode().Destroy();
    RunFrames(1);
    EventManager::OnPopUI().BroadCastEvent("2");
    EXPECT_EQ(later.heard, "a2");
}

TEST_F(EventTest, APanelReleasesItsHandlesWhenDestroyed) {
    Follower& panel = NewFollower();
    Follower& survivor = NewFollower();
    // The panel holds the handle of another node's handler, so the silence below comes from the
    // panel's release and not from a dead target.
    panel.AutoRelease(EventManager::OnPopUI().Subscribe(&survivor, &Follower::A));
    panel.GetNode().DestroyNow();
    EventManager::OnPopUI().BroadCastEvent("1");
    EXPECT_EQ(survivor.heard, "");
}

struct Plain : SingletonBase<Plain> {
    // Init reaches its own object through instance(), so that object must be registered before
    // Init runs.
    void Init() override { ++instance().inits; }
    int inits = 0;
};

struct Lasting : MonoSingleton<Lasting> {
    void Init() override { ++GetInstance().inits; }
    int inits = 0;
};

struct OfCampus : MonoSingletonAuto<OfCampus> {};

TEST_F(SingletonTest, APlainOneIsSetUpOnceInEachRun) {
    EXPECT_EQ(Plain::instance().inits, 1);
    Plain::instance().inits = 5;
    Restart();
    EXPECT_EQ(Plain::instance().inits, 1);
}

TEST_F(SingletonTest, ALastingOneOutlivesScenesAndRivalsWhileACampusOneGoes) {
    EXPECT_FALSE(Lasting::HasInstance());
    const Ref<Lasting> lasting = &Lasting::GetInstance();
    EXPECT_EQ(lasting->GetNode().Path(), "BootObj/Lasting");
    // A second instance is gone after one frame, and the first stays in charge.
    const Ref<Lasting> rival = &Node::Create("rival").Add<Lasting>();
    const OfCampus& ofCampus = Node::Create("manager").Add<OfCampus>();
    RunFrames(1);
    EXPECT_FALSE(rival);
    EXPECT_EQ(&OfCampus::GetInstance(), &ofCampus);

    Resources::Provide("Scenes/7", Json::Object());
    Shared<Scenes>().LoadNow(7);
    EXPECT_EQ(&Lasting::GetInstance(), lasting.Get());
    EXPECT_EQ(lasting->inits, 1);
    EXPECT_EQ(OfCampus::TryGetInstance(), nullptr);
    // Unlike Lasting, this kind is not created on demand: without an instance, GetInstance throws.
    EXPECT_THROW(OfCampus::GetInstance(), Failure);

    Lasting::DestroyInstance();
    EXPECT_NE(&Lasting::GetInstance(), lasting.Get()) << "the doomed one is not found again";
    RunFrames(1);
    EXPECT_TRUE(!lasting && Lasting::HasInstance());
}

}  // namespace
}  // namespace marrowfen
