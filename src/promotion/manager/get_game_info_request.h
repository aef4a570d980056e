#pragma once

#include "engine/scene/scene.h"
#include "promotion/cache/promot_resource_info_loader.h"

#include <functional>

namespace PromotSystem {

struct PromotResponseGameInfoAndResource;

/// A screen's wait for the promoted games or for a page of further games. It is answered once the games are there,
/// and dropped unanswered when the screen's object has gone.
class GetGameInfoRequest {
public:
    using Games = std::vector<std::shared_ptr<PromotResponseGameInfoAndResource>>;
    /// Receives the games; a call without games says that every further game has been delivered.
    using Callback = std::function<void(const Games* games)>;
    /// One serving step over a waiting request; true when it was served.
    using InvokRequestMethod = std::function<bool(GetGameInfoRequest& request)>;

    engine::Ref<engine::SceneObject> item;
    Callback callback;
    /// The index of the first further game wanted; 0 for the promoted games.
    int targetIndex = 0;
    PromotResourceInfoLoaderState state = PromotResourceInfoLoaderState::None;

    bool isDone() const { return state == PromotResourceInfoLoaderState::Success; }
    bool InRequesting() const {
        return state == PromotResourceInfoLoaderState::InRequesting ||
               state == PromotResourceInfoLoaderState::DelayInRequesting;
    }

    /// Appends a waiting request to the list and serves the list once, so that a request whose games are there
    /// already is answered before it is returned.
    static std::shared_ptr<GetGameInfoRequest>
    CreateInvokRequestList(engine::Ref<engine::SceneObject> item,
                           std::vector<std::shared_ptr<GetGameInfoRequest>>& list,
                           const std::function<void()>& checkAction, Callback callback, int targetIndex);
    /// Drops the requests whose screen has gone and those that the method serves.
    static void InvokRequestList(std::vector<std::shared_ptr<GetGameInfoRequest>>& list,
                                 const InvokRequestMethod& method);
};

} // namespace PromotSystem
