/*
 * Checks that fields declared with WIRE are read from JSON and visited in the order of their
 * declaration, those of the base first. LongRecord supplies the fields, Message fills them, and
 * Writer turns what wire::Visit shows it into pairs of text that can be compared with a list built
 * by the test.
 */
#include <fmt/format.h>

#include "server/message.h"

namespace brinvale {
namespace {

using testing::ElementsAreArray;

struct Tag {
    WIRE(std::string, tag, "none");
};

/// Longer than 48 lines, so that many of its fields stand 48 lines apart.
struct LongRecord : Tag {
    // Counts two lines down to n00, so nothing may be put between this line and that field. The
    // constant at the end likewise relies on tags standing directly above it.
    static constexpr int firstLine = __LINE__ + 2;
    WIRE_BASE(Tag);
    WIRE(int, n00, -1);
    WIRE(int, n01, -1);
    WIRE(int, n02, -1);
    WIRE(int, n03, -1);
    WIRE(int, n04, -1);
    WIRE(int, n05, -1);
    WIRE(int, n06, -1);
    WIRE(int, n07, -1);
    WIRE(int, n08, -1);
    WIRE(int, n09, -1);
    WIRE(int, n10, -1);
    WIRE(int, n11, -1);
    WIRE(int, n12, -1);
    WIRE(int, n13, -1);
    WIRE(int, n14, -1);
    WIRE(int, n15, -1);
    WIRE(int, n16, -1);
    WIRE(int, n17, -1);
    WIRE(int, n18, -1);
    WIRE(int, n19, -1);
    WIRE(int, n20, -1);
    WIRE(int, n21, -1);
    WIRE(int, n22, -1);
    WIRE(int, n23, -1);
    WIRE(int, n24, -1);
    WIRE(int, n25, -1);
    WIRE(int, n26, -1);
    WIRE(int, n27, -1);
    WIRE(int, n28, -1);
    WIRE(int, n29, -1);
    WIRE(int, n30, -1);
    WIRE(int, n31, -1);
    WIRE(int, n32, -1);
    WIRE(int, n33, -1);
    WIRE(int, n34, -1);
    WIRE(int, n35, -1);
    WIRE(int, n36, -1);
    WIRE(int, n37, -1);
    WIRE(int, n38, -1);
    WIRE(int, n39, -1);
    WIRE(int, n40, -1);
    WIRE(int, n41, -1);
    WIRE(int, n42, -1);
    WIRE(int, n43, -1);
    WIRE(int, n44, -1);
    WIRE(int, n45, -1);
    WIRE(int, n46, -1);
    WIRE(int, n47, -1);
    WIRE(int, n48, -1);
    WIRE(int, n49, -1);
    WIRE(std::vector<Tag>, tags);
    static constexpr int lastLine = __LINE__ - 1;
    // Declared without WIRE, so it is neither read nor visited and keeps its 7.
    int filledByTheClient = 7;
};
// The span is 50 lines, from n00 to tags, which puts n00 and n48, n01 and n49, and n02 and tags
// exactly 48 apart.
static_assert(LongRecord::lastLine - LongRecord::firstLine > 48);

// Must match the fields n00 to n49, because both expected lists are built by counting up to it.
constexpr int numbered = 50;

// Pads to two digits, as the fields are named: 7 gives n07.
std::string Key(int number) {
    return fmt::format("n{:02}", number);
}

/// Writes down every field it is shown.
struct Writer {
    void Field(const char* key, const std::string& value) { fields.emplace_back(key, value); }
    void Field(const char* key, int value) { fields.emplace_back(key, std::to_string(value)); }
    void Field(const char* key, const std::vector<Tag>& tags) {
        fields.emplace_back(key, std::to_string(tags.size()));
    }

    std::vector<std::pair<std::string, std::string>> fields;
};

TEST(Wire, ALongRecordReadsAndWritesEveryFieldInOrder) {
    // Left open so that the numbered keys can be appended. Here tags comes before them but is
    // expected last, so the order checked is that of the declarations, not of the message.
    std::string json = R"({"tag":"long","tags":[{"tag":"a"},{}])";
    std::vector<std::pair<std::string, std::string>> expected{{"tag", "long"}};
    for (int number = 0; number < numbered; ++number) {
        json += fmt::format(R"(,"{}":{})", Key(number), 100 + number);
        expected.emplace_back(Key(number), std::to_string(100 + number));
    }
    expected.emplace_back("tags", "2");

    const auto record = Message(json + "}").Read<LongRecord>();
    EXPECT_EQ(record.n00, 100);
    EXPECT_EQ(record.n48, 148);
    EXPECT_EQ(record.n49, 149);
    ASSERT_EQ(record.tags.size(), 2u);
    EXPECT_EQ(record.tags[0].tag, "a");
    EXPECT_EQ(record.tags[1].tag, "none");
    EXPECT_EQ(record.filledByTheClient, 7);
    Writer writer;
    wire::Visit(record, writer);
    EXPECT_THAT(writer.fields, ElementsAreArray(expected));
}

TEST(Wire, AbsentAndNullKeysKeepEveryDefault) {
    std::vector<std::pair<std::string, std::string>> defaults{{"tag", "none"}};
    for (int number = 0; number < numbered; ++number) defaults.emplace_back(Key(number), "-1");
    defaults.emplace_back("tags", "0");
    for (const char* json : {"{}", R"({"tag":null,"n00":null,"n48":null,"tags":null})"}) {
        const auto record = Message(json).Read<LongRecord>();
        Writer writer;
        wire::Visit(record, writer);
        EXPECT_THAT(writer.fields, ElementsAreArray(defaults)) << json;
    }
}

TEST(Wire, AFieldOfAnotherTypeStopsTheRead) {
    // Unlike a null or an absent key, a value of the wrong type does not fall back to the default.
    EXPECT_THROW(Message(R"({"n48":"many"})").Read<LongRecord>(), BadMessage);
}

}  // namespace
}  // namespace brinvale
