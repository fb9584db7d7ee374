#pragma once

// The stage the dialog picture tests draw on: the UI attached to an off-screen device at the reference
// size, over a full-screen backdrop of one colour (so dimming and window edges show against it).

#include <memory>

#include <gtest/gtest.h>

#include "engine/io/Resources.h"
#include "engine/math/Color.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace testsupport {

inline const engine::Color kBackdropGreen = engine::Color::FromBytes(0x5f, 0xb3, 0x3a);

// A 1080x1920 software device reading the build's resources; null (with a test failure) when it fails.
inline std::unique_ptr<engine::RenderDevice> MakeReferenceDevice() {
    engine::Resources::SetRoot(DEADROCK_RESOURCE_DIR);
    auto device = engine::RenderDevice::CreateOffscreen(1080, 1920);
    EXPECT_NE(device, nullptr);
    return device;
}

// Attaches the UI to `device` and puts the backdrop under everything else.
inline void BuildBackdropStage(engine::World& world, engine::RenderDevice& device,
                               engine::Color backdrop = kBackdropGreen) {
    world.System<engine::UiSystem>().Attach(device);
    EXPECT_NE(world.System<engine::UiSystem>().GetFont(), nullptr);
    engine::GameObject& root = world.CreateObject("Backdrop");
    root.AddComponent<engine::Canvas>();
    engine::GameObject& fill = root.CreateChild("Fill");
    fill.AddComponent<engine::RectTransform>().StretchToParent();
    fill.AddComponent<engine::Image>().color = backdrop;
}

}  // namespace testsupport
