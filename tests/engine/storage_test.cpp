#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "engine/storage/database.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_store.h"
#include "support/runtime_test.h"

namespace marrowfen {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using StorageTest = RuntimeTest;

TEST_F(StorageTest, WhatWasWrittenSurvivesAKill) {
    const std::string awkward("'); DROP TABLE entries; \xff\0学院", 32);
    EXPECT_FALSE(Shared<SaveStore>().Read("key"));
    EXPECT_TRUE(Shared<SaveStore>().Write("key", awkward));
    EXPECT_TRUE(Shared<SaveStore>().Write("empty", ""));
    Shared<Preferences>().SetInt("key", 2);
    Shared<Preferences>().SetFloat("zoom", -0.1F);
    Shared<Preferences>().SetString("name", "马洛芬");
    Restart();

    EXPECT_EQ(Shared<SaveStore>().Read("key"), awkward);
    EXPECT_EQ(Shared<SaveStore>().Read("empty"), "");
    EXPECT_EQ(Shared<Preferences>().GetInt("key"), 2);
    EXPECT_EQ(Shared<Preferences>().GetFloat("zoom"), -0.1F);
    EXPECT_EQ(Shared<Preferences>().GetString("name"), "马洛芬");
    EXPECT_EQ(Shared<Preferences>().GetInt("name", 7), 7);
    EXPECT_EQ(Shared<Preferences>().GetFloat("missing", 1.5F), 1.5F);
}

TEST_F(StorageTest, NothingIsKeptWithoutAProfile) {
    options.profileDir.clear();
    Restart();
    Shared<SaveStore>().Write("key", "text");
    EXPECT_EQ(Shared<SaveStore>().Read("key"), "text");
    Restart();
    EXPECT_FALSE(Shared<SaveStore>().Read("key"));
}

TEST_F(StorageTest, AFullDiskKeepsTheOldTextAndTheNextWriteMakesUp) {
    const std::string large(100'000, 'x');
    const auto failToWrite = [&large] {
        Shared<Database>().LimitSize(40'000);
        EXPECT_FALSE(Shared<SaveStore>().Write("key", large));
    };
    Shared<SaveStore>().Write("key", "old");
    failToWrite();
    EXPECT_EQ(Logged("could not be stored"), 1);
    Restart();
    EXPECT_EQ(Shared<SaveStore>().Read("key"), "old");

    failToWrite();
    Shared<Database>().LimitSize(1'000'000);
    EXPECT_TRUE(Shared<SaveStore>().Write("other", "text"));
    Restart();
    EXPECT_EQ(Shared<SaveStore>().Read("key"), large);
}

TEST_F(StorageTest, AProfileThatCannotBeUsedIsRefusedAndLeftAlone) {
    const auto refusal = [](const char* words) { return ThrowsMessage<Failure>(HasSubstr(words)); };
    const auto open = [] { const Database another; };
    const std::string file = profile.Path() + "/" + std::string(Database::kFileName);

    Shared<SaveStore>().Write("key", "text");
    EXPECT_THAT(open, refusal("in use by another copy"));
    Restart();
    Shared<Database>();
    EXPECT_THAT(open, refusal("in use by another copy")) << "before the first write, too";
    Restart();

    const std::string junk(5000, 'j');
    std::ofstream(file) << junk;
    EXPECT_THAT(open, refusal("is damaged"));
    EXPECT_EQ((std::ostringstream() << std::ifstream(file).rdbuf()).str(), junk);

    options.profileDir = file + "/below";
    Restart();
    EXPECT_THAT(open, refusal("cannot be written"));
}

}  // namespace
}  // namespace marrowfen
