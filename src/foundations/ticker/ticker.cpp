/*
 * Looks up the ticker manager on subscribing and keeps its handle, so that unsubscribing goes to
 * the same one.
 */
#include "foundations/ticker/ticker.h"

#include "foundations/ticker/ticker_manager.h"

namespace brinvale {

void Ticker::SuscribeToTickerManager() {
    manager = TickerManager::Instance(GetEngine());
    if (manager) manager->SuscribeTicker(*this);
}

void Ticker::UnscribeToTickerManager() {
    if (manager) manager->UnsuscribeTicker(*this);
}

}  // namespace brinvale
