// Feeds arbitrary bytes to the two readers of server text: messages and language files.

#include <cstdint>

#include "foundations/language/json_dictionary_parser.h"
#include "model/duels/duel_records.h"
#include "model/meta/competition.h"
#include "model/shop/deals.h"
#include "model/town/building_records.h"
#include "model/worldmap/fish_lab_list.h"
#include "server/message.h"

namespace brinvale {
namespace {

template <class Record>
void TryToRead(const Message& message) {
    try {
        message.Read<Record>();
    } catch (const BadMessage&) {
        // Refusing is fine; any other way out is a finding.
    }
}

template <class... Records>
void ReadMessage(std::string_view text) {
    try {
        const Message message(text, "rankings");
        message.Mentions("word");
        (TryToRead<Records>(message), ...);
    } catch (const BadMessage&) {
    }
}

void Fuzz(std::string_view text) {
    // Between them, these records hold every kind of field.
    ReadMessage<DuelActiveResponse, CompetitionResultResponse, Deal, UserBuildingsResponse,
                FishLabListResponse, PlayerStats>(text);

    // Whatever a player types must go out as JSON that can be read back.
    Message(R"({"text":)" + JsonQuoted(text) + "}").Field<std::string>("text");

    if (const auto table = LoadDictionary(text)) {
        for (const auto& [key, value] : *table) Format(value, key, 1);
    }
}

}  // namespace
}  // namespace brinvale

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    brinvale::Fuzz({reinterpret_cast<const char*>(bytes), size});
    return 0;
}
