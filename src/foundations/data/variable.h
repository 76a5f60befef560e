#pragma once

#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/maths/maths.h"
#include "foundations/data/game_event.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace brinvale {

namespace detail {
template <class T>
constexpr bool isCounter = std::is_same_v<T, int> || std::is_same_v<T, std::uint32_t>;
template <class T>
constexpr bool isLogged = std::is_same_v<T, std::uint32_t>;

struct Silent {};
struct Notifying {
    /// Raised after every SetValue and ApplyChange, also when the value stays the same.
    mutable GameEvent onIntVariableChanged;
};
/// For following a counter while debugging: every SetValue writes a line under its name.
struct Logged : Notifying {
    std::string name;
    bool showDebug = false;
};

template <class T>
using VariableBase =
    std::conditional_t<isLogged<T>, Logged, std::conditional_t<isCounter<T>, Notifying, Silent>>;
}  // namespace detail

/// A value that several components share, and that outlives the scene that wrote it.
template <class T>
class Variable : public detail::VariableBase<T> {
public:
    Variable() = default;
    explicit Variable(T initial) : Value(std::move(initial)) {}
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

    void SetValue(T value) {
        Value = std::move(value);
        if constexpr (detail::isLogged<T>) {
            if (this->showDebug) Log("{} I was set: {}", this->name, Value);
        }
        Notify();
    }
    void SetValue(const Variable& other) {
        Value = other.Value;
        Notify();
        if constexpr (detail::isLogged<T>) {
            if (this->showDebug) Log("{} I was set: {} (UintVariable)", this->name, other.name);
        }
    }

    /// Whole numbers wrap at 32 bits; texts are appended.
    void ApplyChange(const T& amount) {
        if constexpr (detail::isCounter<T>) {
            Value = static_cast<T>(static_cast<std::uint32_t>(Value) +
                                   static_cast<std::uint32_t>(amount));
        } else {
            Value = Value + amount;
        }
        Notify();
    }
    void ApplyChange(const Variable& other) { ApplyChange(other.Value); }

    /// Writing it directly notifies nobody.
    T Value{};

private:
    void Notify() const {
        if constexpr (detail::isCounter<T>) this->onIntVariableChanged.Raise();
    }
};

/// A component's setting that is either a constant or a shared variable.
template <class T>
struct Reference {
    Reference() = default;
    Reference(T constant) : ConstantValue(std::move(constant)) {}
    Reference(const brinvale::Variable<T>& variable) : UseConstant(false), Variable(&variable) {}

    const T& Value() const { return UseConstant ? ConstantValue : Variable->Value; }
    operator const T&() const { return Value(); }

    bool UseConstant = true;
    T ConstantValue{};
    const brinvale::Variable<T>* Variable = nullptr;
};

class Curve;
class SceneObject;
struct Sprite;

using IntVariable = Variable<int>;
using IntReference = Reference<int>;
using UintVariable = Variable<std::uint32_t>;
using UintReference = Reference<std::uint32_t>;
using FloatVariable = Variable<float>;
using FloatReference = Reference<float>;
using BoolVariable = Variable<bool>;
using BoolReference = Reference<bool>;
using StringVariable = Variable<std::string>;
using StringReference = Reference<std::string>;
using Vector3Variable = Variable<Vector3>;
using Vector3Reference = Reference<Vector3>;
using AnimationCurveVariable = Variable<Curve>;
using AnimationCurveReference = Reference<Curve>;
/// An interface element, whose rectangle is its Frame().
using RectTransformVariable = Variable<Handle<SceneObject>>;
using RectTransformReference = Reference<Handle<SceneObject>>;
using SpriteVariable = Variable<std::shared_ptr<const Sprite>>;
using SpriteReference = Reference<std::shared_ptr<const Sprite>>;

/// A shared list of names.
struct SOReferenceList {
    bool Contains(const std::string& name) const {
        return std::ranges::find(list, name) != list.end();
    }

    std::vector<std::string> list;
};

}  // namespace brinvale
