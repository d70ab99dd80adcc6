/*
 * Pairs text keys of the card table with the CardConfig members they stand for.
 */
#include "core/events/card_payloads.h"

#include "engine/content/fields.h"

namespace marrowfen {

// The keys are separate text, so renaming a member leaves its key as it was, and a new member
// stays undescribed until it joins this chain.
void CardConfig::Describe(Fields<CardConfig>& fields) {
    fields.Field("id", &CardConfig::id)
        .Field("maxLv", &CardConfig::maxLv)
        .Field("type", &CardConfig::type)
        .Field("name", &CardConfig::name)
        .Field("des", &CardConfig::des)
        .Field("attributeIcon", &CardConfig::attributeIcon)
        .Field("attributeBase", &CardConfig::attributeBase)
        .Field("attributeAdd", &CardConfig::attributeAdd)
        .Field("chipFactor", &CardConfig::chipFactor)
        .Field("probWeight", &CardConfig::probWeight)
        .Field("attributeType", &CardConfig::attributeType)
        .Field("targetData", &CardConfig::targetData);
}

}  // namespace marrowfen
