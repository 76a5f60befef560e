#pragma once

#include <type_traits>
#include <utility>

// A record's wire fields are numbered 0, 1, 2... in the order they are declared, however long the
// record. Each declaration takes a fresh value of the compiler's counter and counts from the value
// that its record's first declaration took, which it finds among the members declared before it.
namespace brinvale::wire {

/// A wire field's place in its record.
template <int place>
struct Slot {};

struct Start {};
struct NotBegun {};
/// Lets a declaration that finds no beginning in its own record become the beginning.
template <int counter>
struct Before {
    Before(Start) {}
};
template <int counter>
struct After {};

/// Stands for any place that no field of the record holds.
struct Gap {
    template <int place>
    Gap(Slot<place>) {}
};
template <class Found>
inline constexpr bool gap = false;
template <>
inline constexpr bool gap<Gap> = true;

/// What a declaration with `counter` makes of what it found: the beginning of a record...
template <class Found, int counter>
struct Opening {
    using Tag = Start;
    using Fallback = Gap;
    static constexpr int first = counter;
};

/// ...or one more declaration after it.
template <int begun, int counter>
struct Opening<Opening<NotBegun, begun>, counter> {
    using Tag = After<counter>;
    using Fallback = After<counter>;
    static constexpr int first = begun;
};

template <class Record, int place>
concept Holds = requires {
    requires !gap<decltype(Record::WireAt(Slot<place>{}))>;
};

/// The number of fields, which lies in [low, high]: those below `low` are held.
template <class Record, int low, int high>
constexpr int CountBetween() {
    if constexpr (low == high) {
        return low;
    } else if constexpr (Holds<Record, (low + high) / 2>) {
        return CountBetween<Record, (low + high) / 2 + 1, high>();
    } else {
        return CountBetween<Record, low, (low + high) / 2>();
    }
}

/// Doubles the bound until a place is free, so that a long record costs a few steps more.
template <class Record, int low = 0, int high = 1>
constexpr int Count() {
    if constexpr (Holds<Record, high>) {
        return Count<Record, high + 1, 2 * high + 1>();
    } else {
        return CountBetween<Record, low, high>();
    }
}

template <class Record, class Visitor, int... places>
void VisitPlaces(Record& record, Visitor& visitor, std::integer_sequence<int, places...>) {
    (std::remove_const_t<Record>::VisitWire(record, visitor, Slot<places>()), ...);
}

/// Calls `visitor.Field(key, field)` for each wire field of a record, in the order declared.
template <class Record, class Visitor>
void Visit(Record& record, Visitor&& visitor) {
    constexpr int count = Count<std::remove_const_t<Record>>();
    static_assert(count > 0, "This type has no WIRE fields.");
    VisitPlaces(record, visitor, std::make_integer_sequence<int, count>());
}

template <class Base>
Base& AsBase(Base& base) {
    return base;
}

template <class Base>
const Base& AsBase(const Base& base) {
    return base;
}

}  // namespace brinvale::wire

#define WIRE_OPENING_(counter) \
    ::brinvale::wire::Opening<decltype(WireBegin(::brinvale::wire::Start())), counter>
#define WIRE_PLACE_(counter) (counter - decltype(WireBegin(::brinvale::wire::Start()))::first)
#define WIRE_BEHIND_(counter) (WIRE_PLACE_(counter) == 0 ? 0 : WIRE_PLACE_(counter) - 1)

// Declaring `WireBegin` and `WireAt` first hides those of the base records.
#define WIRE_SLOT_(counter, ...)                                                                   \
    static ::brinvale::wire::NotBegun WireBegin(::brinvale::wire::Before<counter>);                \
    static ::brinvale::wire::Gap WireAt(typename WIRE_OPENING_(counter)::Fallback);                \
    static WIRE_OPENING_(counter) WireBegin(typename WIRE_OPENING_(counter)::Tag);                 \
    static void WireAt(::brinvale::wire::Slot<WIRE_PLACE_(counter)>);                              \
    static_assert(                                                                                 \
        !::brinvale::wire::gap<decltype(WireAt(::brinvale::wire::Slot<WIRE_BEHIND_(counter)>()))>, \
        "The WIRE fields of a record stand together: declare a nested record elsewhere.");         \
    template <class Self, class Visitor>                                                           \
    static void VisitWire(Self& self, Visitor& visitor,                                            \
                          ::brinvale::wire::Slot<WIRE_PLACE_(counter)>) {                          \
        __VA_ARGS__;                                                                               \
    }                                                                                              \
    static_assert(true)

#define WIRE_FIELD_(counter, Type, name, ...)             \
    WIRE_SLOT_(counter, visitor.Field(#name, self.name)); \
    Type name {                                           \
        __VA_ARGS__                                       \
    }

/// Declares a field of a reply record, one to a line: `WIRE(int, gold, -1);` is `int gold{-1};`
/// read from the JSON key "gold". Fields that the client fills in are declared as usual.
#define WIRE(Type, name, ...) WIRE_FIELD_(__COUNTER__, Type, name, __VA_ARGS__)

/// Has the wire fields of a base record read too.
#define WIRE_BASE(Base) \
    WIRE_SLOT_(__COUNTER__, ::brinvale::wire::Visit(::brinvale::wire::AsBase<Base>(self), visitor))
