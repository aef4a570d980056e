/*
 * Registers components with the notification hub by method name and checks who hears a post. Each
 * listener records the senders it was called with, so the length of that list tells how often it
 * was reached.
 */
#include "foundation/notifications/notification_center.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class BellListener : public Component {
public:
    void Bell(const Notification& notification) { senders.push_back(notification.sender); }

    std::vector<Ref<Component>> senders;

    // The hub is given the method as the text "Bell", so the method has to be listed here to be
    // found.
    DESCRIBE(BellListener, Component, Bell)
};

} // namespace

using Notifications = EngineTest;

TEST_F(Notifications, ReachEachLiveObserverOnce) {
    NotificationCenter& hub = NotificationCenter::DefaultCenter();
    std::vector<BellListener*> listeners;
    for (int made = 0; made < 3; ++made)
        hub.AddObserver(listeners.emplace_back(&Make<BellListener>("components: {BellListener: }")), "Bell");
    // A repeated registration must not cause a second call, hence the single sender expected
    // below.
    hub.AddObserver(listeners[2], "Bell");
    listeners[0]->Object().DestroyNow();
    hub.RemoveObserver(listeners[1], "Bell");

    hub.PostNotification(&hub, "Bell");
    EXPECT_TRUE(listeners[1]->senders.empty());
    ASSERT_EQ(listeners[2]->senders.size(), 1u);
    EXPECT_EQ(listeners[2]->senders[0].Get(), &hub);
}

TEST_F(Notifications, RegistrationsEndWithTheScene) {
    BellListener& listener = Make<BellListener>("components: {BellListener: }");
    // The listener itself outlives the scene, so its silence afterwards can come only from the
    // lost registration.
    listener.Object().KeepAcrossScenes();
    NotificationCenter::DefaultCenter().AddObserver(&listener, "Bell");
    EnterScene("Street");

    NotificationCenter::DefaultCenter().PostNotification(nullptr, "Bell");
    EXPECT_TRUE(listener.senders.empty());
    EXPECT_EQ(Logged("Notify list not found in PostNotification: Bell"), 1);
}
