#pragma once
// At its first frame makes the scene object named Parent_name its object's
// parent, keeping where it stands. With no such object it stays where it is
// and the log says so once.

#include <string>

#include "platform/core/component.h"

class Parent_to_SceneObject : public engine::Component {
public:
    std::string Parent_name;

    void start() override;
};
