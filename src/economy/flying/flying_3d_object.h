#pragma once

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "engine/maths/curve.h"
#include "engine/maths/maths.h"
#include "model/currencies/currencies.h"

namespace brinvale {

/// One token of a currency: it bursts away from its start, flies to its end and deactivates.
class Flying3dObject : public Component {
public:
    struct Config {
        Curve explosionMovement = Curve::EaseOut();
        Curve movementBehaviour = Curve::EaseIn();
        float explosionDuration = 0.4f;
        float movementDuration = 1;
        /// The longest burst; the shortest is half of it.
        float explosionForce = 0.7f;
    };
    explicit Flying3dObject(Config config) : config(std::move(config)) {}

    void Fly(Vector3 start, Vector3 end, Currencies type, bool rotate, bool explode);

    Signal<> onReachedEvent;

private:
    void OnUpdate() override;
    /// Moves along the current leg. False once its time is over.
    bool Travel(Vector3 to, const Curve& curve, float duration);

    Config config;
    Currencies currentCurrency = Currencies::FishBuck;
    Vector3 startPos{0};
    Vector3 endPos{0};
    Vector3 explotionTargetPos{0};
    float currentTime = 0;
    bool exploding = false;
    bool moving = false;
};

}  // namespace brinvale
