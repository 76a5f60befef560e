#include "engine/ui/drawing/draw_list.h"

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawing/painter.h"
#include "engine/ui/graphic.h"
#include "engine/ui/shine_effect.h"
#include "engine/world/drawable.h"

#include <algorithm>
#include <cstring>
#include <span>

namespace brinvale {
namespace {

constexpr float faintest = 1.0f / 255;

/// Mixes in eight bytes at a time: a frame's interface is some hundred kilobytes.
class Mixer {
public:
    explicit Mixer(std::uint64_t& value) : value(value) {}

    template <class Value>
    void Add(const Value& value) {
        AddAll(std::span<const Value>(&value, 1));
    }
    template <class Value>
    void AddAll(std::span<const Value> values) {
        const std::span<const std::byte> bytes = std::as_bytes(values);
        std::size_t at = 0;
        for (; at + sizeof(std::uint64_t) <= bytes.size(); at += sizeof(std::uint64_t)) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes.data() + at, sizeof word);
            Mix(word);
        }
        std::uint64_t tail = 0;
        if (at < bytes.size()) std::memcpy(&tail, bytes.data() + at, bytes.size() - at);
        Mix(tail);
        Mix(bytes.size());
    }

private:
    void Mix(std::uint64_t word) {
        value = (value ^ word) * 0xbf58476d1ce4e5b9;
        value ^= value >> 31;
    }

    std::uint64_t& value;
};

bool LoopsForEver(const SceneObject& object) {
    const auto* animator = object.Find<Animator>();
    return animator && animator->PlaysLoop();
}

/// What a graphic painted, and where it went. One that hides the whole world clears what came
/// before it, its own vertices aside.
void Remember(const DrawList& list, std::size_t firstVertex, Mixer& mixer) {
    const std::span<const DrawList::Vertex> vertices(list.vertices);
    mixer.AddAll(vertices.subspan(std::min(firstVertex, vertices.size())));
    if (!list.batches.empty()) mixer.Add(list.batches.back().page);
}

void PaintTree(const SceneObject& object, Inherited inherited, bool looping, DrawList& list,
               Painter& painter) {
    inherited.Pass(object);
    if (inherited.alpha < faintest || inherited.clip.Width() <= 0 || inherited.clip.Height() <= 0) {
        return;
    }
    looping = looping || LoopsForEver(object);
    Mixer mixer(list.fingerprint);
    for (const auto& component : object.Components()) {
        if (!component->IsActiveAndEnabled()) continue;
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
            painter.MoveTo(object, inherited);
            const std::size_t firstVertex = list.vertices.size();
            graphic->Paint(painter);
            if (!looping && !dynamic_cast<const ShineEffect*>(graphic))
                Remember(list, firstVertex, mixer);
        } else if (const auto* model = dynamic_cast<const Drawable*>(component.get())) {
            painter.MoveTo(object, inherited);
            painter.AddModel(*model);
            mixer.Add(model->Object().WorldMatrix());
            mixer.Add(inherited.clip);
            mixer.Add(inherited.alpha);
        }
    }
    for (const SceneObject& child : object.Children()) {
        if (child.IsActive() && !child.Find<Canvas>())
            PaintTree(child, inherited, looping, list, painter);
    }
}

}  // namespace

void DrawList::Build(const Engine& engine, PictureStore& pictures, float displayScale) {
    Clear();
    Painter painter(*this, pictures, engine.ScreenSize(), displayScale);
    for (const Canvas* canvas : engine.ui.Canvases()) {
        PaintTree(canvas->Object(), Inherited::AtCanvas(canvas->Object()), false, *this, painter);
    }
    Mixer(fingerprint).Add(hidesWorld);
}

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    hidesWorld = false;
    fingerprint = 0;
}

}  // namespace brinvale
