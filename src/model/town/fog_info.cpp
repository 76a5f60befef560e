/*
 * Copies the next fog layer from a server reply, reducing each option to a single requirement.
 */
#include "model/town/fog_info.h"

namespace brinvale {

void SOFogInfo::SetFogInfo(const FogInfoResponse& reply) {
    const auto takeFirst = [](UpgradeRequirementItem& item, const UpgradeRequirement& option) {
        const auto items = RequirementsDecoder::GetRequirements(option);
        // The decoder's order decides which item is kept: an option with both `gold` and `bucks`
        // yields `gold`.
        if (!items.empty()) item = items.front();
    };
    next_fog_layer = reply.next_layer.fog_layer;
    option_1_progress = reply.next_layer.option_1_progress;
    takeFirst(option_1_req, reply.next_layer.option_1);
    takeFirst(option_2_req, reply.next_layer.option_2);
    takeFirst(option_3_req, reply.next_layer.option_3);
}

}  // namespace brinvale
