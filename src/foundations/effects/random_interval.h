#pragma once

#include "engine/core/component.h"

namespace brinvale {

/// Acts again and again, each time after a newly drawn wait in game time.
class RandomInterval : public Component {
protected:
    RandomInterval(float minTime, float maxTime);

private:
    virtual void OnInterval() = 0;
    void OnUpdate() final;

    float minTime;
    float maxTime;
    float timer;
};

}  // namespace brinvale
