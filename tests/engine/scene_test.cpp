/*
 * Checks how trees of nodes are built from JSON, run, moved, destroyed and replaced by scene
 * loads. Probe notes its lifecycle calls in one shared Diary as a node's name and a step, so the
 * order of the lines is the order of the calls across all nodes. A test runs frames and then takes
 * the diary, which empties it, so each check sees only what happened since the last.
 */
#include <gmock/gmock.h>

#include "engine/content/fields.h"
#include "engine/content/template.h"
#include "engine/scene/scenes.h"
#include "support/runtime_test.h"

namespace marrowfen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Diary {
    std::vector<std::string> lines;
};

std::vector<std::string> TakeDiary() {
    return std::exchange(Shared<Diary>().lines, {});
}

enum class Mood { Calm, Cross };

class Probe : public Component {
public:
    // The names that content may use for a Probe. A key that is not listed, such as "moood", is
    // refused, and Count can be bound to a signal by its name.
    static void Describe(Fields<Probe>& fields) {
        fields.Field("other", &Probe::other).Field("mood", &Probe::mood);
        fields.Field("onPoke", &Probe::onPoke).Action("Count", &Probe::Count);
    }

    void Count(int amount) { count += amount; }

    Ref<Probe> other;
    Mood mood = Mood::Calm;
    Signal<int> onPoke;
    int count = 0;

private:
    void Note(std::string_view step) const {
        Shared<Diary>().lines.push_back(fmt::format("{} {}", GetNode().Name(), step));
    }

    // Tells whether the reference from the content was already set when the component was created.
    void OnCreate() override { Note(other ? "created, wired" : "created"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override {
        // Fails before the note, so a cross probe leaves no "frame" line.
        if (mood == Mood::Cross) {
            Fail("cross");
        }
        Note("frame");
    }
    void OnDestroy() override { Note("destroyed"); }
};
MARROWFEN_COMPONENT(Probe);

// Adds nothing of its own: it shows that Ref<Probe> and Get<Probe> take a derived type, and that
// the description is inherited.
class SubProbe : public Probe {};
MARROWFEN_COMPONENT(SubProbe);

using SceneTest = RuntimeTest;

TEST_F(SceneTest, TreesComeWholeAndInactiveNodesWaitForTheirFirstFrame) {
    Node& a = Build(R"({"name": "a", "components": [{"type": "Probe", "other": "#b"}], "children":
        [{"children": [{"name": "b", "active": false, "components": [{"type": "SubProbe"}]}]}]})");
    RunFrames(1);
    // The inactive b is created with the tree and a's reference to it is set, but it gets no frame
    // calls.
    EXPECT_THAT(TakeDiary(), ElementsAre("a created, wired", "b created", "a first", "a frame"));

    a.Get<Probe>().other->GetNode().SetActive(true);
    RunFrames(1);
    // First-frame calls come before the frame calls of all nodes, so b's precedes even a's.
    EXPECT_THAT(TakeDiary(), ElementsAre("b first", "a frame", "b frame"));
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesRefs) {
    Node& parent = Node::Create("parent");
    const Ref<Probe> probe = &Node::Create("child", &parent).Add<Probe>();
    parent.Destroy();
    // Destroy only marks the tree; the child lives, and its Ref holds, until the frame ends.
    EXPECT_TRUE(probe);

    RunFrames(1);
    EXPECT_EQ(TakeDiary().back(), "child destroyed");
    EXPECT_FALSE(probe);
    // Using an emptied Ref throws instead of reaching a component that is gone.
    EXPECT_THROW(probe->Count(1), Failure);
}

TEST_F(SceneTest, AFailureStopsOneCallOnly) {
    // Created first, so that its failure comes before the calm probe's turn.
    Node::Create("cross").Add<Probe>().mood = Mood::Cross;
    Node::Create("calm").Add<Probe>();
    RunFrames(1);
    ExpectFailure("Probe on \"cross\"");
    EXPECT_EQ(TakeDiary().back(), "calm frame");
}

TEST_F(SceneTest, PlacementFollowsParentsAndSurvivesAMove) {
    Node& parent = Build(R"({"position": [10, 0, 0], "rotation": 90, "scale": 2,
                             "children": [{"position": [0, 0, 1]}]})");
    Node& child = parent.Child(0);
    // (0, 0, 1) doubled is (0, 0, 2), turned by 90 degrees (2, 0, 0), and moved by the parent (12,
    // 0, 0).
    EXPECT_LT(glm::distance(child.Position(), Vec3(12, 0, 0)), 1e-4F);
    parent.SetLocalPosition({0, 5, 0});
    EXPECT_LT(glm::distance(child.Position(), Vec3(2, 5, 0)), 1e-4F);

    // With no parent, local and world placement are the same, so the child's local values must
    // take over what the parent gave it, its turn included.
    child.SetParent(nullptr, Keep::World);
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(2, 5, 0)), 1e-4F);
    EXPECT_LT(glm::distance(child.Forward(), kRight), 1e-4F);
    EXPECT_LT(glm::distance(ToEuler(FromEuler({35, -45, 10})), Vec3(35, -45, 10)), 1e-3F);
    // A node cannot go below its own child, which would close the tree into a ring.
    EXPECT_THROW(parent.SetParent(&Node::Create("below", &parent)), Failure);
}

TEST_F(SceneTest, ContentBindsActionsUpwardsWithAFixedArgumentOrTheSignalsValue) {
    Node& top = Build(R"({"components": [{"type": "SubProbe"}], "children": [{"components": [{
        "type": "Probe",
        "onPoke": ["Count", {"action": "Count", "argument": 100, "target": "/"}]}]}]})");
    auto& inner = top.Child(0).Get<Probe>();
    // Clear leaves the actions bound by content in place: both still answer the signal.
    inner.onPoke.Clear();
    inner.onPoke.Emit(7);
    // Without an argument, Count takes the emitted 7 on the nearest node that has it. The other
    // binding goes to the root with its fixed 100.
    EXPECT_EQ(inner.count, 7);
    EXPECT_EQ(top.Get<Probe>().count, 100);
}

TEST_F(SceneTest, FaultyContentNamesItsFileAndLeavesNothingBehind) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"components": [{"type": "Nope"}]})", "Nope"},
        {R"({"components": [{"type": "Probe", "moood": 1}]})", "moood"},
        {R"({"components": [{"type": "Probe", "mood": "Sad"}]})", "Sad"},
        {R"({"components": [{"type": "Probe", "other": "#gone"}]})", "gone"},
        {R"({"components": [{"type": "Probe", "onPoke": "Jump"}]})", "Jump"},
        {R"({"postion": [0, 0, 0]})", "postion"},
        {R"({"template": "Bad"})", "includes itself"},
        {R"({"template": "../outside"})", "not a path"},
    };
    for (const auto& [description, word] : cases) {
        Resources::Provide("Bad", Json::Parse(description));
        EXPECT_THAT([] { Instantiate("Bad"); },
                    ThrowsMessage<Failure>(AllOf(HasSubstr("Bad: "), HasSubstr(word))));
    }
    // No node is left of any faulty tree, and no probe in one got as far as OnCreate.
    EXPECT_TRUE(Shared<Scenes>().Roots().empty());
    EXPECT_TRUE(TakeDiary().empty());
}

TEST_F(SceneTest, AHeldLoadReplacesTheSceneOnlyOnReleaseAndSparesKeptNodes) {
    Resources::Provide("Scenes/7", Json::Parse(R"({"children": [{"name": "new"}]})"));
    const Ref<Node> old = &Node::Create("old");
    const Ref<Node> kept = &Node::Create("kept");
    kept->KeepAcrossLoads();

    auto& scenes = Shared<Scenes>();
    const auto load = scenes.Load(7, LoadMode::Single, Activation::Held);
    RunFrames(5);
    // Read but held: progress stops short of 1, and the old scene stays while the new one is not
    // to be found.
    EXPECT_EQ(load->Progress(), SceneLoad::kReadProgress);
    EXPECT_TRUE(old && !scenes.Find("new"));

    load->ReleaseActivation();
    RunFrames(1);
    EXPECT_EQ(load->Progress(), 1);
    EXPECT_TRUE(!old && kept && scenes.Find("new"));
}

}  // namespace
}  // namespace marrowfen
