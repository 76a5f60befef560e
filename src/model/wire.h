#pragma once

namespace brinvale {

/// How many source lines the wire fields of one record may span. A longer record gives two of its
/// fields the same slot, which does not compile.
inline constexpr int wireSlotCount = 48;

/// Tells the fields of a record apart, so that a reader can visit them without a second list.
template <int>
struct WireSlot {};

}  // namespace brinvale

/// Declares a field of a reply record, one to a line: `WIRE(int, gold, -1);` is `int gold{-1};`
/// read from the JSON key "gold". Fields that the client fills in are declared as usual.
#define WIRE(Type, name, ...)                                          \
    void VisitWire(auto& reader, WireSlot<__LINE__ % wireSlotCount>) { \
        reader.Field(#name, name);                                     \
    }                                                                  \
    Type name {                                                        \
        __VA_ARGS__                                                    \
    }

/// Has the wire fields of a base record read too.
#define WIRE_BASE(Base)                                                \
    void VisitWire(auto& reader, WireSlot<__LINE__ % wireSlotCount>) { \
        reader.Fields(static_cast<Base&>(*this));                      \
    }                                                                  \
    static_assert(true)
