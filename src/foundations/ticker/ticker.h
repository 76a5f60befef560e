#pragma once

#include "engine/core/component.h"

namespace brinvale {

class TickerManager;

/// A component that is ticked once a second of real time while it is enabled. One that overrides
/// OnEnable or OnDisable calls these too.
class Ticker : public Component {
public:
    virtual void Tick() {}

protected:
    void OnEnable() override { SuscribeToTickerManager(); }
    void OnDisable() override { UnscribeToTickerManager(); }

    /// Does nothing while there is no manager.
    void SuscribeToTickerManager();
    void UnscribeToTickerManager();

private:
    Handle<TickerManager> manager;
};

}  // namespace brinvale
