#pragma once
// The bridge between the on-screen controls and the vehicle kit.

#include "platform/core/component.h"

enum class ControlMode { simple = 1, touch = 2 };

class GameControl : public engine::Component {
public:
    inline static GameControl* manager = nullptr;
    inline static float accelFwd = 0.0f;
    inline static float accelBack = 0.0f;
    inline static float steerAmount = 0.0f;
    inline static bool shift = false;
    inline static bool brake = false;
    inline static bool driving = false;
    inline static bool jump = false;

    void awake() override { manager = this; }
    void on_destroy() override {
        if (manager == this) manager = nullptr;
    }

    ControlMode controlMode = ControlMode::simple;
};
