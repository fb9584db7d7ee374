/*
 * Keeps decorative images moving with tweens that either loop by themselves or start their own
 * next lap. Awake starts the two drifting images, then the pairs. A pair's lap places both images,
 * tweens them, and on the follower's completion calls itself with the two swapped, so the follower
 * leads next. The pairs' tweens are bound to the images' rects, which is how PauseAllPairs finds
 * them; a paused follower never completes, so no new lap begins.
 */
#include "ui/backgrounds/LoopingImageScroller.h"

#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/scene/WeakCallback.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/RectTransform.h"

namespace deadrock {

namespace {

engine::RectTransform* RectOf(engine::Image& image) {
    return image.GetGameObject().GetComponent<engine::RectTransform>();
}

// An anchored-position tween bound to the element, so that pausing the element's tweens stops it.
engine::Tween MoveAnchored(engine::Tweener& tweens, engine::RectTransform& rect, engine::Vec2 to,
                           float seconds) {
    // The tween runs on after this function returns, so both lambdas hold a copy of the handle.
    // The position has two parts and the tween works on three, so z is fixed at 0.
    engine::Handle<engine::RectTransform> target(rect);
    return tweens.To(
        rect,
        [target] {
            const engine::Vec2 p = target->anchoredPosition;
            return engine::Vector3{p.x, p.y, 0.0f};
        },
        [target](const engine::Vector3& v) {
            target->anchoredPosition = {v.x, v.y};
        },
        engine::Vector3{to.x, to.y, 0.0f}, seconds);
}

}  // namespace

void LoopingImageScroller::Awake() {
    if (engine::Image* image = driftImages[0].Get()) {
        StartDrift(*image, 15.0f);
    }
    if (engine::Image* image = driftImages[1].Get()) {
        StartDrift(*image, 10.0f);
    }
    // Runs even when scrolling is off, because the first lap is what puts the pairs in their
    // places.
    StartAllPairs();
}

// Move, fade and scale last equally long and loop without end, so all three jump back to their
// start together. The target's position is read once, here; moving the target later does not bend
// the path. Without a target the image doesn't fade or shrink either.
void LoopingImageScroller::StartDrift(engine::Image& image, float seconds) {
    engine::GameObject* target = driftTarget.Get();
    if (target == nullptr) {
        return;
    }
    engine::Tweener& tweens = GetWorld().System<engine::Tweener>();
    engine::Transform& transform = image.GetTransform();
    tweens.Move(transform, target->GetTransform().Position(), seconds)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);
    tweens.Fade(image, 0.0f, seconds).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Restart);
    tweens.Scale(transform, 0.5f, seconds).SetLoops(-1, engine::LoopType::Restart);
}

void LoopingImageScroller::StartAllPairs() {
    for (int first : {0, 2, 4, 8, 6}) {
        engine::Image* a = verticalImages[static_cast<size_t>(first)].Get();
        engine::Image* b = verticalImages[static_cast<size_t>(first + 1)].Get();
        // A pair needs both images; one with a missing half is left where it is, and the others
        // still run.
        if (a != nullptr && b != nullptr) {
            StartVerticalPair(*a, *b);
        }
    }
    for (int first : {0, 2}) {
        engine::Image* a = diagonalImages[static_cast<size_t>(first)].Get();
        engine::Image* b = diagonalImages[static_cast<size_t>(first + 1)].Get();
        if (a != nullptr && b != nullptr) {
            StartDiagonalPair(*a, *b);
        }
    }
    // Pausing has to come after the starts: it acts on tweens that exist already, and the images
    // then stand where their lap begins.
    if (!scrollEnabled) {
        PauseAllPairs();
    }
}

// The leader's present y becomes the base of all later laps, so the image must be at its layout
// position when this is called.
void LoopingImageScroller::StartVerticalPair(engine::Image& a, engine::Image& b) {
    if (engine::RectTransform* rect = RectOf(a)) {
        ScrollVerticalPair(a, b, rect->anchoredPosition.y);
    }
}

// One lap moves both images up by the leader's height. With a height of 300 and base 0, a goes
// from 0 to 300 and b from -300 to 0 in 4.5 seconds. Then b stands where a began, and a is put
// below it for the next lap.
void LoopingImageScroller::ScrollVerticalPair(engine::Image& a, engine::Image& b, float baseY) {
    engine::RectTransform* ra = RectOf(a);
    engine::RectTransform* rb = RectOf(b);
    if (ra == nullptr || rb == nullptr) {
        return;
    }
    const float h = ra->Size().y;
    ra->anchoredPosition = {ra->anchoredPosition.x, baseY};
    rb->anchoredPosition = {rb->anchoredPosition.x, baseY - h};
    engine::Tweener& tweens = GetWorld().System<engine::Tweener>();
    const float seconds = h * kVerticalSecondsPerUnit;
    // Same distance, same time and linear ease for both images keep them edge to edge all the way.
    MoveAnchored(tweens, *ra, {ra->anchoredPosition.x, baseY + h}, seconds).SetEase(engine::Ease::Linear);
    engine::Handle<engine::Image> first(a);
    engine::Handle<engine::Image> second(b);
    MoveAnchored(tweens, *rb, {rb->anchoredPosition.x, baseY}, seconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete(engine::WeakCallback(*this, [first, second, baseY](LoopingImageScroller& self) {
            // If either image is gone by the end of the lap, the pair stops here.
            if (first && second) {
                self.ScrollVerticalPair(*second, *first, baseY);
            }
        }));
}

void LoopingImageScroller::StartDiagonalPair(engine::Image& a, engine::Image& b) {
    if (engine::RectTransform* rect = RectOf(a)) {
        // Start position and width are read once and handed on from lap to lap, because the images
        // themselves are elsewhere by then.
        ScrollDiagonalPair(a, b, rect->anchoredPosition.x, rect->anchoredPosition.y, rect->Size().x);
    }
}

void LoopingImageScroller::ScrollDiagonalPair(engine::Image& a, engine::Image& b, float x0, float y0,
                                              float w) {
    engine::RectTransform* ra = RectOf(a);
    engine::RectTransform* rb = RectOf(b);
    // Every diagonal pair takes its drop from the first diagonal image, so the pairs fall equally
    // far. Without that image none of them moves.
    engine::Image* reference = diagonalImages[0].Get();
    engine::RectTransform* rh = reference != nullptr ? RectOf(*reference) : nullptr;
    if (ra == nullptr || rb == nullptr || rh == nullptr) {
        return;
    }
    const float height = rh->Size().y;
    // The point where the leader starts and the follower arrives. For x0 = 0, y0 = 0 and w = 600
    // it is (-100, -60); the leader goes on to x 200 while the follower comes from x -600. The
    // absolute value keeps this point below y0 whatever the sign of w.
    const engine::Vec2 rest{x0 - w / 6.0f, y0 - std::fabs(w) / 10.0f};
    ra->anchoredPosition = rest;
    rb->anchoredPosition = {x0 - w, y0};
    engine::Tweener& tweens = GetWorld().System<engine::Tweener>();
    MoveAnchored(tweens, *ra, {x0 + w / 3.0f, y0 - height}, kDiagonalLeadSeconds)
        .SetEase(engine::Ease::Linear);
    engine::Handle<engine::Image> first(a);
    engine::Handle<engine::Image> second(b);
    // The delay of 13 seconds and the 7 of travel add up to the leader's 20, so the follower
    // reaches the rest point as the leader finishes. The swapped lap then starts it from exactly
    // there, without a jump.
    MoveAnchored(tweens, *rb, rest, kDiagonalFollowSeconds)
        .SetEase(engine::Ease::Linear)
        .SetDelay(kDiagonalFollowDelay)
        .OnComplete(engine::WeakCallback(*this, [first, second, x0, y0, w](LoopingImageScroller& self) {
            if (first && second) {
                self.ScrollDiagonalPair(*second, *first, x0, y0, w);
            }
        }));
}

// Clearing the flag does not stop anything by itself, since StartAllPairs reads it just once at
// its end; the tweens are paused one by one below. Setting the flag again later does not resume
// them.
void LoopingImageScroller::PauseAllPairs() {
    scrollEnabled = false;
    engine::Tweener& tweens = GetWorld().System<engine::Tweener>();
    auto pause = [&tweens](const engine::Handle<engine::Image>& handle) {
        if (engine::Image* image = handle.Get()) {
            if (engine::RectTransform* rect = RectOf(*image)) {
                tweens.Pause(*rect);
            }
        }
    };
    for (const auto& image : verticalImages) {
        pause(image);
    }
    for (const auto& image : diagonalImages) {
        pause(image);
    }
}

}  // namespace deadrock
