/*
 * Builds a pool for each currency under one holder, then the manager that draws on them. A pooled
 * token is a model with a flight clip and a Flying3dObject, whose landing is passed on to the
 * manager's arrival signal for that currency.
 */
#include "economy/flying/flying_view.h"

#include "economy/flying/flying_3d_manager.h"
#include "economy/flying/flying_3d_object.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/world/model/model.h"
#include "foundations/foundation_data.h"
#include "foundations/kit/kit.h"
#include "foundations/util/pool.h"

namespace brinvale {
namespace {

constexpr float tokenSize = 120;
constexpr float burstDistance = 230;

/// It pops up, turns once on its way and shrinks to the size of the counter's icon.
Clip FlightClip(SceneObject& model) {
    // The keys end at 1.4 seconds, the 0.4 of the burst plus the 1 of the flight that
    // Flying3dObject has by default, so the final size of 78 falls on the landing. A change to
    // either duration needs new keys here.
    const Curve size{
        {0, 0, 0, tokenSize * 8}, {0.25f, tokenSize}, {1, tokenSize}, {1.4f, tokenSize * 0.65f}};
    return {{{property::Scale(model), size},
             {property::EulerAngle(model, property::Y), {{0, -30}, {1.4f, 360}}}}};
}

void BuildToken(SceneObject& token, Currencies currency, SceneObject& holder) {
    SceneObject& model = token.GetEngine()
                             .resources.GetModel("models/token_" + std::string(WireName(currency)))
                             .Instantiate(token);
    // An animator's first state is its default, so the clip starts over whenever the pooled token
    // is activated again.
    model.Add<Animator>().AddState({.name = "flight", .clip = FlightClip(model)});

    // Tokens move in screen pixels, so the distance is scaled with the canvas: at a factor of 2
    // the longest burst is 460.
    auto& flight = token.Add<Flying3dObject>(
        {.explosionForce = burstDistance * Canvas::RootOf(token)->ScaleFactor()});
    // The manager is added to the holder after its pools.
    flight.onReachedEvent.Add(
        token, [&holder, currency] { holder.Get<Flying3dManager>().onArrived[currency].Invoke(); });
}

}  // namespace

Flying3dManager& BuildFlyingCurrency(SceneObject& canvas) {
    SceneObject& holder = canvas.AddChild("FlyingCurrency", Placement::Fill());
    PerCurrency<Pool*> pools;
    for (std::size_t index = 0; index < pools.values.size(); ++index) {
        // The index serves as the currency, so the enum must count up from 0 without gaps.
        const auto currency = static_cast<Currencies>(index);
        pools[currency] = &holder.AddChild(std::string(WireName(currency)))
                               .Add<Pool>({"Token", [currency, &holder](SceneObject& it) {
                                               BuildToken(it, currency, holder);
                                           }});
    }
    return holder.Add<Flying3dManager>(
        {.currencies3d = pools, .fishingGameStatus = ui::DataOf(canvas).fishingGameStatus});
}

}  // namespace brinvale
