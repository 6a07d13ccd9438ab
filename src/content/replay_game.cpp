/*
 * Brings the game up in the state a recording's header describes, then hands the recording to the
 * replay session. The order matters: the engine starts from the save's file, and the scenes are
 * registered before the splash is loaded.
 */
#include "content/replay_game.h"

#include "common/wallet.h"
#include "content/ads/ad_content.h"
#include "content/city/city_scene.h"
#include "content/shared_state.h"
#include "platform/core/engine.h"
#include "platform/core/replay/replay_session.h"
#include "platform/navigation/navigation_system.h"

namespace content {

void add_game_digest_fields() {
    engine::replay::Session& s = engine::replay::session();
    // The lambdas read the wallet's statics when they are called, so a digest gets the amounts of
    // that moment, not those at registration.
    s.add_digest_field("moneys", [] { return common::Wallet::moneys; });
    s.add_digest_field("gold_parts", [] { return common::Wallet::gold_parts; });
}

bool start_replay(const engine::replay::Recording& recording, engine::replay::ScratchSave& save,
                  std::string& error) {
    engine::replay::session().stop();
    // A false return comes only from this step or the next, before shared state is reset, but the
    // previous session has already been stopped.
    if (!save.make(error)) return false;
    if (!engine::replay::start_engine_from(recording.header, save.file(), error)) return false;
    reset_shared_state();
    engine::Engine& e = engine::engine_context();
    register_scenes(e.scenes);
    engine::ads::FillMode ads = engine::ads::FillMode::off;
    engine::ads::parse_fill_mode(recording.header.ads, ads);
    set_up_ads(ads);
    engine::NavigationSystem::set_default_build_mode(recording.header.background_worker
                                                         ? engine::NavBuildMode::background
                                                         : engine::NavBuildMode::blocking);
    add_game_digest_fields();
    e.scenes.load_now(splash_scene);
    engine::replay::session().play(recording);
    return true;
}

}  // namespace content
