#pragma once
// A trigger volume that withholds the get-out button while a collider is
// inside it: any collider, no filter; with several volumes the last event
// wins.

#include "platform/core/component.h"

class Car_noexit_collider_controll : public engine::Component {
public:
    inline static bool outcat_possible = false;

    void start() override { outcat_possible = true; }
    void on_trigger_enter(engine::Collider&) override { outcat_possible = false; }
    void on_trigger_exit(engine::Collider&) override { outcat_possible = true; }
};
