/*
 * Guards that only one run goes on at a time and keeps the clean-ups that PerRun values register
 * for its end.
 */
#include "engine/core/per_run.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {
namespace {

bool running = false;
std::vector<std::function<void()>> cleanUps;

} // namespace

Run::Run() {
    if (std::exchange(running, true))
        throw std::logic_error("a run began while another was going on");
}

Run::~Run() {
    while (!cleanUps.empty()) {
        // Taken off the list before the call, since a clean-up may use another PerRun and so add
        // to the list; the loop then does that one too.
        const std::function<void()> cleanUp = std::move(cleanUps.back());
        cleanUps.pop_back();
        cleanUp();
    }
    running = false;
}

void Run::AtEnd(std::function<void()> cleanUp) {
    if (!running)
        throw std::logic_error("a run's state was used outside a run");
    cleanUps.push_back(std::move(cleanUp));
}

} // namespace engine
