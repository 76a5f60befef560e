#include "economy/flying/flying_3d_manager.h"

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

std::string NameOf(Currencies currency) {
    constexpr const char* names[] = {"FishBuck", "ResearchCrystal", "LegendaryPearl",
                                     "Star",     "FishGold",        "Wood"};
    return names[static_cast<int>(currency)];
}

Vector3 StartAt(Vector3 screenPoint) {
    return {screenPoint.x, screenPoint.y, startDepth};
}

void PlayCollectSound(Currencies currency) {
    switch (currency) {
        case Currencies::FishBuck:
        case Currencies::Wood: return PlaySfx(SfxKeys::sfx_016_collect_bucks);
        case Currencies::ResearchCrystal: return PlaySfx(SfxKeys::sfx_014_collect_crystals);
        case Currencies::Star: return PlaySfx(SfxKeys::sfx_013_collect_stars);
        case Currencies::FishGold: return PlaySfx(SfxKeys::sfx_015_collect_gold);
        case Currencies::LegendaryPearl: return;
    }
}

void ReportFailure(std::string_view line, Currencies currency, const std::string& originName,
                   const std::exception& error) {
    CrashReporter::Log(line);
    CrashReporter::SetCustomKey("currency_type", NameOf(currency));
    CrashReporter::SetCustomKey("flying_currency_rect_transform_name", originName);
    CrashReporter::LogException(error);
}

}  // namespace

Flying3dManager::Flying3dManager(Config config) : config(config) {
    Instance = this;
}

void Flying3dManager::OnStart() {
    const FishingGameStatus status = config.fishingGameStatus;
    if (status == FishingGameStatus::Matchmaking) return;
    targets[Currencies::LegendaryPearl] =
        status == FishingGameStatus::Duel ? pearlTargets.duel : pearlTargets.normal;
}

void Flying3dManager::FlyCurrencyFrom(Currencies currencyType, int amount, SceneObject& rt) {
    // The origin may be destroyed before the last token has left.
    const auto origin = [this, rect = Handle(rt), name = rt.name]() -> std::optional<Vector3> {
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
        const Camera* camera = Camera::Main(GetEngine());
        if (!camera) return std::nullopt;
        return StartAt(camera->WorldToScreenPoint(worldPosition));
    });
}

void Flying3dManager::Spawn(Currencies currency, int amount, Origin origin) {
    currentCurrency = currency;
    totalAmount = amount;
    StartRoutine(SpawnObjects(std::move(origin)));
}

Routine Flying3dManager::SpawnObjects(Origin origin) {
    while (totalAmount > 0) {
        --totalAmount;
        FlyToken(currentCurrency, origin());
        co_await Seconds(config.spawnDelay);
    }
}

std::optional<Vector3> Flying3dManager::GeneratorPosition(Currencies currency) {
    if (const auto& generator = generatorList[currency]) return StartAt(generator->Position());
    LogWarning("Not flying 3d generator suscribed for {}", NameOf(currency));
    return std::nullopt;
}

void Flying3dManager::FlyToken(Currencies currency, std::optional<Vector3> start) {
    const Handle<SceneObject>& target = targets[currency];
    if (!start || !target) return;
    SceneObject& token = config.currencies3d[currency]->GetObject();
    token.SetPosition(*start);
    token.Get<Flying3dObject>().Fly(*start, target->Position() + config.offset, currency, true,
                                    true);
    token.SetActive(true);
    onLaunched[currency].Invoke();
}

}  // namespace brinvale
