#pragma once

#include <array>
#include <functional>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "engine/maths/maths.h"
#include "foundations/data/fishing_game_status.h"
#include "model/currencies/currencies.h"

namespace brinvale {

class Pool;

/// For each currency, the object from which its tokens leave when the caller names none.
struct FlyingGeneratorsList : PerCurrency<Handle<SceneObject>> {
    void Suscribe(SceneObject& generatorRect, Currencies currencyType) {
        (*this)[currencyType] = generatorRect;
    }
};

/// Flies tokens from where a currency was earned to its counter, in screen pixels. It changes no
/// balance: the caller does, when the tokens arrive.
///
/// The count and the currency belong to the manager, so a flight that starts while another is still
/// spawning takes over the rest of that one too.
class Flying3dManager : public Component {
public:
    /// A place on the normal status bar, and the one that stands for it in a duel.
    struct BarTargets {
        Handle<SceneObject> normal;
        Handle<SceneObject> duel;
    };
    struct Config {
        /// Each copy carries a Flying3dObject.
        PerCurrency<Pool*> currencies3d;
        FishingGameStatusReference fishingGameStatus;
        Vector3 offset{0};
        float spawnDelay = 0.15f;
    };
    explicit Flying3dManager(Config config) : config(config) {}

    /// With the currency's collect sound.
    void FlyCurrencyFrom(Currencies currencyType, int amount, SceneObject& rt);
    /// Silently, from the currency's generator.
    void FlyCurrency(Currencies currencyType, int amount);
    void FlyCurrencyFrom3D(Currencies currency, int amount, Vector3 worldPosition);
    /// One token from the currency's generator, whatever else is spawning.
    void FlyOne(Currencies currency) { FlyToken(currency, GeneratorPosition(currency)); }
    void FlyPearls() { FlyOne(Currencies::LegendaryPearl); }

    void SetGoldTargetToNormalStatusBar() { targets[Currencies::Star] = starTargets.normal; }
    void SetGoldtargetToDuelStatusBar() { targets[Currencies::Star] = starTargets.duel; }

    /// Once for every token: `onArrived[Currencies::Star].Add(screen, &Screen::ApplyStars)`.
    PerCurrency<Signal<>> onArrived;
    PerCurrency<Signal<>> onLaunched;

    PerCurrency<Handle<SceneObject>> targets;
    BarTargets starTargets;
    BarTargets pearlTargets;
    FlyingGeneratorsList generatorList;

private:
    /// Asked again for every token. Without a start no token is made.
    using Origin = std::function<std::optional<Vector3>()>;

    void OnStart() override;
    void Spawn(Currencies currency, int amount, Origin origin);
    Routine SpawnObjects(Origin origin);
    std::optional<Vector3> GeneratorPosition(Currencies currency);
    void FlyToken(Currencies currency, std::optional<Vector3> start);

    Config config;
    Currencies currentCurrency = Currencies::FishBuck;
    int totalAmount = 0;
};

/// Makes its object the place from which FlyCurrency sends a currency.
class FlyingGeneratorSuscriber : public Component {
public:
    FlyingGeneratorSuscriber(Flying3dManager& manager, Currencies currencyType)
        : manager(manager), currencyType(currencyType) {}

private:
    void OnStart() override { manager.generatorList.Suscribe(Object(), currencyType); }

    Flying3dManager& manager;
    Currencies currencyType;
};

}  // namespace brinvale
