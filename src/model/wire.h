#pragma once

#include <type_traits>
#include <utility>

// A record's wire fields are numbered 0, 1, 2... in the order they are declared, however long the
// record. Each declaration takes a fresh value of the compiler's counter and counts from the value
// that its record's first declaration took, which it finds among the members declared before it.
// The counter differs from one source file to another; the places it gives do not.
namespace brinvale::wire {

/// A wire field's place in its record.
template <int place>
struct Slot {};

/// Unique to each declaration. It stays incomplete: only pointers and references to it are used.
template <int counter>
struct Unique;

template <int counter>
struct Begun;

/// What a declaration finds when its record has had no wire declaration yet: it is the first.
struct NotBegun {
    static constexpr int first = -1;
    /// It declares that nothing comes before it, and what later declarations will find.
    template <int counter>
    using Tag = decltype(nullptr);
    template <int counter>
    using Fallback = const volatile void*;
    template <int counter>
    using Found = Begun<counter>;
};

/// What a later declaration finds: where its record's first one stands in the counter.
template <int counter>
struct Begun {
    static constexpr int first = counter;
    template <int later>
    using Tag = Unique<later>&;
    template <int later>
    using Fallback = Unique<later>&;
    template <int>
    using Found = Begun;
};

/// Returned for a place that no field of the record holds.
struct Gap {};
template <class Found>
inline constexpr bool gap = false;
template <>
inline constexpr bool gap<Gap> = true;

template <class Record, int place>
concept Holds = requires {
    requires !gap<decltype(Record::WireAt(static_cast<Slot<place>*>(nullptr)))>;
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

// Declaring `WireBegin` and `WireAt` first hides those of the base records. Among the overloads,
// an exact match wins over converting `nullptr` to a pointer that stands for nothing found.
#define WIRE_SLOT_(counter, ...)                                                                \
    static ::brinvale::wire::NotBegun WireBegin(::brinvale::wire::Unique<counter>*);            \
    using WireFound##counter = decltype(WireBegin(nullptr));                                    \
    static WireFound##counter::Found<counter> WireBegin(WireFound##counter::Tag<counter>);      \
    static ::brinvale::wire::Gap WireAt(WireFound##counter::Fallback<counter>);                 \
    static constexpr int wirePlace##counter =                                                   \
        WireFound##counter::first < 0 ? 0 : counter - WireFound##counter::first;                \
    static void WireAt(::brinvale::wire::Slot<wirePlace##counter>*);                            \
    static_assert(                                                                              \
        !::brinvale::wire::gap<decltype(WireAt(                                                 \
            static_cast<::brinvale::wire::Slot<(wirePlace##counter > 0 ? wirePlace##counter - 1 \
                                                                       : 0)>*>(nullptr)))>,     \
        "The WIRE fields of a record stand together: declare a nested record elsewhere.");      \
    template <class Self, class Visitor>                                                        \
    static void VisitWire(Self& self, Visitor& visitor,                                         \
                          ::brinvale::wire::Slot<wirePlace##counter>) {                         \
        __VA_ARGS__;                                                                            \
    }                                                                                           \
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
#define WIRE_BASE(Base) WIRE_BASE_(__COUNTER__, Base)
#define WIRE_BASE_(counter, Base) \
    WIRE_SLOT_(counter, ::brinvale::wire::Visit(::brinvale::wire::AsBase<Base>(self), visitor))
