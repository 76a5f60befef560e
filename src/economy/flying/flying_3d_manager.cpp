/*
 * Launches tokens one at a time. A request stores its currency and count in the manager and starts
 * a routine, which asks the origin for a start before each token and waits after it. The token
 * comes from its currency's pool, is aimed at that currency's target and has its launch announced.
 */
#include "economy/flying/flying_3d_manager.h"

#include "economy/currency/currency_facts.h"
#include "economy/flying/flying_3d_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/world/camera.h"
#include "foundations/sound/sound_manager.h"
#include "foundations/util/pool.h"
#include "services/crash_reporter.h"

namespace brinvale {
namespace {

constexpr float startDepth = -25;

Vector3 StartAt(Vector3 screenPoint) {
    return {screenPoint.x, screenPoint.y, startDepth};
}

void PlayCollectSound(Currencies currency) {
    if (const auto sound = FactsOf(currency).collectSound) PlaySfx(*sound);
}

void ReportFailure(std::string_view line, Currencies currency, const std::string& originName,
                   const std::exception& error) {
    // The line and the keys go in first, so that they are in place when the exception is recorded.
    CrashReporter::Log(line);
    CrashReporter::SetCustomKey("currency_type", std::string(FactsOf(currency).name));
    CrashReporter::SetCustomKey("flying_currency_rect_transform_name", originName);
    CrashReporter::LogException(error);
}

}  // namespace

void Flying3dManager::OnStart() {
    // Read once, so pearlTargets must be filled before the start; matchmaking leaves the pearls'
    // target as it is.
    const FishingGameStatus status = config.fishingGameStatus;
    if (status == FishingGameStatus::Matchmaking) return;
    targets[Currencies::LegendaryPearl] =
        status == FishingGameStatus::Duel ? pearlTargets.duel : pearlTargets.normal;
}

void Flying3dManager::FlyCurrencyFrom(Currencies currencyType, int amount, SceneObject& rt) {
    // The origin may be destroyed before the last token has left.
    const auto origin = [this, rect = Handle(rt), name = rt.name]() -> std::optional<Vector3> {
        // The routine can ask for a start long after the try around Spawn has been left, so a
        // failure is caught here; that token is skipped and the next one asks again.
        try {
            return StartAt(rect->Position());
        } catch (const std::exception& error) {
            ReportFailure("FlyCurrencyFrom without amount", currentCurrency, name, error);
            return std::nullopt;
        }
    };
    try {
        PlayCollectSound(currencyType);
        Spawn(currencyType, amount, origin);
    } catch (const std::exception& error) {
        CrashReporter::SetCustomKey("flying_currency_amount", std::to_string(amount));
        ReportFailure("FlyCurrencyFrom with amount", currencyType, rt.name, error);
    }
}

void Flying3dManager::FlyCurrency(Currencies currencyType, int amount) {
    Spawn(currencyType, amount, [this] { return GeneratorPosition(currentCurrency); });
}

void Flying3dManager::FlyCurrencyFrom3D(Currencies currency, int amount, Vector3 worldPosition) {
    Spawn(currency, amount, [this, worldPosition]() -> std::optional<Vector3> {
        // Looked up for each token, so the start follows a camera that moves or is replaced during
        // the flight.
        const Camera* camera = Camera::Main(GetEngine());
        if (!camera) return std::nullopt;
        return StartAt(camera->WorldToScreenPoint(worldPosition));
    });
}

void Flying3dManager::Spawn(Currencies currency, int amount, Origin origin) {
    // With two tokens of five gone, a new request for four sets the count to 4 and both routines
    // draw on it: four more leave, not seven, all in the new currency.
    currentCurrency = currency;
    totalAmount = amount;
    StartRoutine(SpawnObjects(std::move(origin)));
}

Routine Flying3dManager::SpawnObjects(Origin origin) {
    while (totalAmount > 0) {
        // Counted down even when no token can be made, so a missing start or target shortens the
        // flight instead of keeping the loop alive.
        --totalAmount;
        FlyToken(currentCurrency, origin());
        co_await Seconds(config.spawnDelay);
    }
}

std::optional<Vector3> Flying3dManager::GeneratorPosition(Currencies currency) {
    if (const auto& generator = generatorList[currency]) return StartAt(generator->Position());
    LogWarning("Not flying 3d generator suscribed for {}", std::string(FactsOf(currency).name));
    return std::nullopt;
}

void Flying3dManager::FlyToken(Currencies currency, std::optional<Vector3> start) {
    const Handle<SceneObject>& target = targets[currency];
    if (!start || !target) return;
    SceneObject& token = config.currencies3d[currency]->GetObject();
    token.SetPosition(*start);
    // The target's position is read at launch, so a token doesn't follow a counter that moves
    // later.
    token.Get<Flying3dObject>().Fly(*start, target->Position() + config.offset, currency, true,
                                    true);
    token.SetActive(true);
    onLaunched[currency].Invoke();
}

}  // namespace brinvale
