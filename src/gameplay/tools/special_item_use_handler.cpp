/*
 * Sends tool successes and failures to the analytics, and does nothing without a sender. A failure
 * may come with no tool selected, and is then reported under "none".
 */
#include "gameplay/tools/special_item_use_handler.h"

#include "monetization/event_sender.h"

namespace nightlark {

void ReportToolUsed(const SpecialItemStaticData& item, std::string_view targetType) {
    if (auto* events = EventSender::Instance()) {
        events->ReportSpecialItemUsed(EnumName(item.UseType()), targetType);
    }
}

void ReportToolFailed(const SpecialItemStaticData* item, std::string_view reason) {
    if (auto* events = EventSender::Instance()) {
        events->ReportSpecialItemUseFailed(item ? EnumName(item->UseType()) : "none", reason);
    }
}

}  // namespace nightlark
