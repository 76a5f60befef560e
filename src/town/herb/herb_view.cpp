/*
 * Sets up Herb on a figure already present in the town's ground: his animations, dust, tap area,
 * the two ends of his walk and the bubble that follows him on the canvas. The Herb component then
 * receives all of these and hides the bubble and stops the dust as it is constructed. Server
 * replies and taps are bound last, so the component they call exists by then.
 */
#include "town/herb/herb_view.h"

#include "economy/currency/token_delivery.h"
#include "economy/economy.h"
#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/world/collider.h"
#include "engine/world/particle_effect.h"
#include "foundations/data/listen.h"
#include "foundations/kit/kit.h"
#include "model/meta/meta_data.h"
#include "model/town/town_data.h"
#include "town/buildings/track_3d_pos.h"
#include "town/herb/herb.h"
#include "town/selection/touch_input.h"
#include "town/town_signals.h"

namespace brinvale {
namespace {

constexpr float bubbleSize = 170;
/// Where he stops, in front of the restaurant's doors, in the plot's own space.
constexpr Vector3 atTheDoors{-1.5f, 0, -4.5f};
/// A tap up to this height finds him, small as he is.
constexpr float bubbleTop = 6.6f;

// A clip that holds the body at one yaw. The walking bob lasts 0.4 seconds and begins and ends at
// a scale of 1, so it loops without a jump. The standing clip fixes the scale at 1 as well, so
// that no bob is left over when he stops.
Clip Facing(SceneObject& body, float yaw, bool walking) {
    using namespace property;
    Clip clip{.tracks = {{EulerAngle(body, Y), Curve::Constant(yaw)}}, .loop = walking};
    // A step is a small bob of the whole figure.
    if (walking)
        clip.tracks.push_back({Scale(body, Y), Curve::Smooth({{0, 1}, {0.2f, 1.06f}, {0.4f, 1}})});
    else
        clip.tracks.push_back({Scale(body, Y), Curve::Constant(1)});
    return clip;
}

// The trigger names must match the strings that Herb sets. "front" serves walks towards smaller z
// at a yaw of 0, and "back" the others at 180. "clicked" squashes and stretches him once, then
// passes to "idle" by itself.
Animator& AddMoves(SceneObject& body) {
    using namespace property;
    auto& animator = body.Add<Animator>();
    animator.AddState(
        {.name = "idle", .clip = Facing(body, 0, false), .trigger = "idle", .blend = 0.2f});
    animator.AddState(
        {.name = "front", .clip = Facing(body, 0, true), .trigger = "front", .blend = 0.2f});
    animator.AddState(
        {.name = "back", .clip = Facing(body, 180, true), .trigger = "back", .blend = 0.2f});
    animator.AddState(
        {.name = "clicked",
         .clip = {.tracks =
                      {{Scale(body, Y),
                        Curve::Smooth(
                            {{0, 1}, {0.1f, 0.84f}, {0.22f, 1.14f}, {0.34f, 0.97f}, {0.45f, 1}})}}},
         .trigger = "clicked",
         .next = "idle"});
    return animator;
}

// A child of the body, so the dust's source moves along with him as he walks.
ParticleEffect& AddDust(SceneObject& body) {
    return body.AddChild("dust").Add<ParticleEffect>({
        .leavesTrail = true,
        .rate = 14,
        .loop = true,
        .lifetime = {0.5f, 0.9f},
        .area = {0.4f, 0, 0.4f},
        .spread = 60,
        .speed = {0.6f, 1.2f},
        .drag = 2,
        .size = {0.5f, 0.9f},
        .color = Color::Hex(0xE2CC96),
        .sizeOverLife = Curve::Linear({{0, 0.6f}, {1, 1.4f}}),
    });
}

}  // namespace

Herb* BuildHerb(SceneObject& ground, SceneObject& bubbles, const TownNeeds& data,
                const Economy& economy, TownSignals& signals, Camera& camera, TouchInput& touch,
                std::function<void()> orderCollect) {
    SceneObject* body = ground.FindDescendant("HerbParent");
    SceneObject* restaurant = ground.FindDescendant("plot_restaurant");
    // Both objects are looked up before anything is added, so a ground without either is left
    // unchanged and the caller gets null.
    if (!body || !restaurant) return nullptr;
    // The board is where he stands at the start.
    SceneObject& standing = ground.AddChild("HerbAtTheBoard");
    standing.SetPosition(body->Position());
    // Placed as a child of the restaurant, so the spot at the doors follows the plot's own
    // position and rotation.
    SceneObject& doors = restaurant->AddChild("HerbAtTheDoors");
    doors.SetLocalPosition(atTheDoors);
    if (auto* box = body->Find<BoxCollider>()) {
        // Raises the top of the tap box while its bottom stays put. With the bottom at 0, the
        // height becomes 6.6 and the centre 3.3.
        const float bottom = box->center.y - box->size.y / 2;
        box->size.y = bubbleTop - bottom;
        box->center.y = (bubbleTop + bottom) / 2;
    }
    SceneObject* anchor = body->FindDescendant("bubble");

    // The pivot is the middle of the bubble's lower edge, so it stands on the tracked point
    // instead of covering it.
    SceneObject& bubble = bubbles.AddChild("HerbBubble", {.anchorMin = {0, 0},
                                                          .anchorMax = {0, 0},
                                                          .pivot = {0.5f, 0},
                                                          .size = Vector2(bubbleSize)});
    const ui::PressableWidget press = ui::Pressable(bubble);
    ui::Icon(bubble, "town/bubble_reward");
    // Both icons share this place, since ShowNotification turns on at most one of them.
    const Placement inside = Placement::Between({0.2f, 0.3f}, {0.8f, 0.82f});
    SceneObject& bucks = ui::Icon(bubble, "icons/bucks", inside).Object();
    SceneObject& gold = ui::Icon(bubble, "icons/gold", inside).Object();
    auto& tracker = bubble.Add<Track3dPosToUIPos>({camera, bubbles.Get<Canvas>()});
    // Without a "bubble" anchor in the figure, the body itself is followed.
    tracker.SetTargetTransform(anchor ? *anchor : *body);

    auto& tokens =
        bubbles.AddChild("HerbTokens").Add<TokenDelivery>({economy.currencies, economy.flying});
    auto& herb = body->Add<Herb>({
        .body = *body,
        .animator = AddMoves(*body),
        .rewardNotification = bubble,
        .bucksIcon = bucks,
        .goldIcon = gold,
        .notificationTransform = bubble,
        .restaurantPosition = doors,
        .orderBoardPosition = standing,
        .dust = AddDust(*body),
        .herbArrivedToRestaurant = signals.herbArrivedToRestaurant,
        .herbArrivedToOrderBoard = signals.herbArrivedToOrderBoard,
        .orderInfo = data.meta.orderBoard,
        .tokens = tokens,
        .notices = economy.notices,
        .orderCollect = std::move(orderCollect),
    });
    // Either reply can reveal a waiting reward: the buildings' when the town's data arrives, the
    // delivery's when an order has just been handed in.
    Listen(data.town.onUserBuildingsResponseReceived, herb, &Herb::CheckIfMustShowNotification);
    Listen(data.meta.onOrderDeliverResponseReceived, herb, &Herb::CheckIfMustShowNotification);
    Listen(data.meta.onOrderCollectResponseReceived, herb, &Herb::ClaimReward);
    Listen(signals.onHerbWasClicked, herb, &Herb::HerbClicked);
    // A tap on his bubble is one on him, as the buildings' bubbles are theirs.
    press.onClick.Add(herb, [&touch, &name = body->name] { touch.SelectBuilding(name); });
    // The name is captured by reference. It belongs to the body that also carries `herb`, the
    // listener's owner, so the two must go together.
    return &herb;
}

}  // namespace brinvale
