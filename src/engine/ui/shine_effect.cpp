/*
 * Sweeps a band of light across the Image on the same object, following its silhouette. OnUpdate
 * runs the clock through the sweep and the pause after it, and Paint derives the band's place from
 * elapsed alone.
 */
#include "engine/ui/shine_effect.h"

#include "engine/core/scene_object.h"
#include "engine/ui/drawing/painter.h"
#include "engine/ui/image.h"

namespace brinvale {

ShineEffect::ShineEffect(Config config)
    : Graphic(colors::white.WithAlpha(config.brightness), false), config(config) {}

void ShineEffect::Play() {
    elapsed = 0;
    playing = true;
}

void ShineEffect::OnEnable() {
    if (config.repeatAfter > 0) Play();
}

void ShineEffect::OnUpdate() {
    if (!playing) return;
    elapsed += DeltaTime();
    if (elapsed < config.duration + config.repeatAfter) return;
    // With a duration of 1 and repeatAfter of 2, light shows for one second and the sweep restarts
    // at three.
    config.repeatAfter > 0 ? Play() : Stop();
}

void ShineEffect::Paint(Painter& painter) {
    if (!playing || elapsed >= config.duration || !painter.Shows(LocalRect())) return;
    const auto* image = Object().Find<Image>();
    if (!image || !image->IsEnabled()) return;

    const float angle = glm::radians(config.rotation);
    const Vector2 direction{std::sin(angle), std::cos(angle)};
    // The rectangle's extent along the direction of travel: 200 by 100 at 90 degrees gives 200.
    const float distance = dot(LocalRect().Size(), glm::abs(direction));
    const float halfWidth = distance * config.width / 2;
    // Begins and ends with the band just outside: a distance of 200 and half width of 20 run from
    // -120 to 120.
    const float travelled = Lerp(-1, 1, elapsed / config.duration) * (distance / 2 + halfWidth);
    const Vector2 crest = LocalRect().Center() + direction * travelled;

    const auto light = [&](const Polygon& piece, const Picture& picture) {
        // Each half is cut separately so that there are corners along the crest, where brightness
        // peaks; colours blended between the outer edges alone would miss it.
        for (const Vector2 outward : {direction, -direction}) {
            Polygon slope = piece;
            slope.Cut(crest, outward);
            slope.Cut(crest + outward * halfWidth, -outward);
            for (Polygon::Corner& corner : slope.Corners()) {
                const float strength =
                    InverseLerp(halfWidth, 0, dot(corner.position - crest, outward));
                // Keeping the corner's own alpha lets the light fade wherever the image does.
                corner.color = ShownColor().WithAlpha(Alpha() * corner.color.a * strength);
            }
            painter.Fill(slope, picture);
        }
    };
    image->ForEachPieceOfSilhouette(painter, std::cref(light));
}

}  // namespace brinvale
