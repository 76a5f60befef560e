/*
 * Ticks the subscribed tickers from one routine that repeats a tick and a wait of one real second.
 * Losing focus stops that routine and stores the time. Regaining focus starts it anew and
 * publishes the whole seconds spent away through secondsPaused.
 */
#include "foundations/ticker/ticker_manager.h"

#include "engine/core/engine.h"
#include "foundations/ticker/ticker.h"

namespace brinvale {

TickerManager::TickerManager(Config config)
    : secondsPaused(config.secondsPaused), onLoosedFocusDate(UtcNow()) {}

TickerManager* TickerManager::Instance(Engine& engine) {
    for (SceneObject& object : engine.scenes.PersistentRoot().Children()) {
        if (auto* manager = object.Find<TickerManager>()) return manager;
    }
    return nullptr;
}

void TickerManager::OnCreate() {
    const TickerManager* kept = Instance(GetEngine());
    if (kept && kept != this) {
        Object().Destroy();
    } else {
        Object().KeepAcrossScenes();
    }
}

void TickerManager::SuscribeTicker(Ticker& ticker) {
    // A ticker that subscribes twice is held once, so it ticks once per round and a single
    // unsubscribe removes it.
    if (std::ranges::find(tickers, &ticker) == tickers.end()) tickers.push_back(&ticker);
}

void TickerManager::UnsuscribeTicker(Ticker& ticker) {
    std::erase(tickers, &ticker);
}

void TickerManager::Tick() {
    // Indexing with a fresh size check stays valid when a tick subscribes another ticker and the
    // vector reallocates.
    for (size_t i = 0; i < tickers.size(); ++i) Guarded([&] { tickers[i]->Tick(); });
}

void TickerManager::OnAppLoosedFocus() {
    tickingRoutine.Stop();
    onLoosedFocusDate = UtcNow();
}

void TickerManager::OnAppRegainedFocus() {
    RestartTicking();
    // The clock may have been set back meanwhile.
    const auto away = std::max(UtcNow() - onLoosedFocusDate, DateTime::duration::zero());
    // The division truncates: 90.7 seconds away become 90.
    secondsPaused.SetValue(static_cast<std::uint32_t>(away / std::chrono::seconds(1)));
}

void TickerManager::RestartTicking() {
    tickingRoutine.Stop();
    tickingRoutine = StartRoutine(TickEverySecond());
}

Routine TickerManager::TickEverySecond() {
    while (true) {
        Tick();
        co_await RealSeconds(1);
    }
}

DateTime TickerManager::UtcNow() const {
    return GetEngine().device.wallClock.UtcNow();
}

}  // namespace brinvale
