/*
 * Maps touch and leave onto one handler that differs only in the inside flag; its lookups throw
 * before touch_volume is reached.
 */
#include "platform/console/command.h"
#include "platform/console/physics_commands.h"

namespace engine {

namespace {
std::string run_touch(CommandContext& ctx, bool inside) {
    Scene& scene = ctx.require_scene();
    SceneObject& volume = ctx.object(0);
    // The actor word is optional: with only OBJ given, the empty word goes to touch_actor_from,
    // which accepts it.
    const TouchActor actor = touch_actor_from(ctx.args.size() > 1 ? ctx.args[1] : "");
    touch_volume(scene, volume, actor, inside);
    return "ok";
}
}  // namespace

const std::vector<CommandSpec>& physics_commands() {
    static const std::vector<CommandSpec> commands{
        {"touch", "touch OBJ [player|car]", [](CommandContext& ctx) { return run_touch(ctx, true); }},
        {"leave", "leave OBJ [player|car]", [](CommandContext& ctx) { return run_touch(ctx, false); }},
    };
    return commands;
}

}  // namespace engine
