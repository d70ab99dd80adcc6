/*
 * Checks that Json writes compact text with keys in the order given and floats without an
 * exponent, that both of its text forms read back the same, and that bad input throws Failure.
 */
#include "engine/base/failure.h"
#include "support/runtime_test.h"

namespace marrowfen {
namespace {

TEST(JsonTest, WritesKeysInOrderAndRealsPlainly) {
    const Json value = Json::Object{
        {"z", Json::Array{1000.0F, 0.1F, 2.5e7F, 1e-6F, 3}},
        {"a", "引\"号\n"},
    };
    const std::string text = R"({"z":[1000.0,0.1,25000000.0,0.000001,3],"a":"引\"号\n"})";
    EXPECT_EQ(value.Dump(), text);
    EXPECT_EQ(Json::Parse(text).Dump(), text);
    EXPECT_EQ(Json::Parse(value.DumpIndented()).Dump(), text);
}

TEST(JsonTest, RefusesDamagedTextAndNumbersThatDoNotFit) {
    // The last text opens 100,000 arrays, so a parser that recursed without a bound would run out
    // of stack instead of throwing.
    for (const std::string& text :
         {std::string(), std::string("{\"a\":"), std::string("[1] x"), std::string(100'000, '[')}) {
        EXPECT_THROW(Json::Parse(text), Failure);
    }
    // 4000000000 is past 2147483647, the largest 32-bit int, and 1e60 is past the largest float,
    // about 3.4e38.
    EXPECT_THROW(Json::Parse("4000000000").AsInt(), Failure);
    EXPECT_THROW(Json::Parse("1.5").AsInt(), Failure);
    EXPECT_THROW(Json::Parse("1e60").AsFloat(), Failure);
}

}  // namespace
}  // namespace marrowfen
