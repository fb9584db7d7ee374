#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace uitest {

// A world with one canvas on a screen of the given size and an event system, stepped at 60 fps.
class UiFixture : public ::testing::Test {
protected:
    void SetUpScreen(int width, int height) { world.System<engine::UiSystem>().SetScreenSize(width, height); }
    void SetUp() override {
        SetUpScreen(1080, 1920);
        canvasObject = &world.CreateObject("Canvas");
        canvas = &canvasObject->AddComponent<engine::Canvas>();
        events = &world.System<engine::EventSystem>();
        events->SetWorldRaycaster([this](engine::Vec2) { return worldHit; });
    }

    // An element under `parent` (the canvas when null) with point anchors at the parent's centre.
    engine::RectTransform& Element(const std::string& name, engine::Vec2 position, engine::Vec2 size,
                                   engine::GameObject* parent = nullptr) {
        engine::GameObject& object = world.CreateObject(name, parent ? parent : canvasObject);
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.anchoredPosition = position;
        rect.sizeDelta = size;
        return rect;
    }
    // The same with a plain image that catches the pointer.
    engine::Image& Panel(const std::string& name, engine::Vec2 position, engine::Vec2 size,
                         engine::GameObject* parent = nullptr) {
        engine::RectTransform& rect = Element(name, position, size, parent);
        return rect.GetGameObject().AddComponent<engine::Image>();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.Tick(1.0 / 60.0);
        }
    }

    // Screen pixels of a canvas point given from the canvas centre (y up), on the 1080 x 1920 screen.
    static engine::Vec2 Screen(float x, float y) { return {540.0f + x, 960.0f - y}; }

public:
    engine::World world;
    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::EventSystem* events = nullptr;
    engine::GameObject* worldHit = nullptr;
};

}  // namespace uitest
