/*
 * Keeps lists of waiting requests: one function adds a request and runs the caller's check, the
 * other erases requests that were served or whose object has gone.
 */
#include "promotion/manager/get_game_info_request.h"

namespace PromotSystem {

std::shared_ptr<GetGameInfoRequest> GetGameInfoRequest::CreateInvokRequestList(
    engine::Ref<engine::SceneObject> item, std::vector<std::shared_ptr<GetGameInfoRequest>>& list,
    const std::function<void()>& checkAction, Callback callback, int targetIndex) {
    auto request = std::make_shared<GetGameInfoRequest>();
    request->item = item;
    request->callback = std::move(callback);
    request->targetIndex = targetIndex;
    request->state = PromotResourceInfoLoaderState::InRequesting;
    // Added before the check runs, so that the check can find it.
    list.push_back(request);
    checkAction();
    return request;
}

void GetGameInfoRequest::InvokRequestList(std::vector<std::shared_ptr<GetGameInfoRequest>>& list,
                                          const InvokRequestMethod& method) {
    // A callback may make a new request on this list, so the walk goes over a copy.
    const std::vector<std::shared_ptr<GetGameInfoRequest>> waiting = list;
    // The object is tested first, so the method isn't called for a request whose object has gone.
    for (const std::shared_ptr<GetGameInfoRequest>& request : waiting)
        if (!request->item || method(*request))
            std::erase(list, request);
}

} // namespace PromotSystem
