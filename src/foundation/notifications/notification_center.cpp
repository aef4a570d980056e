/*
 * Keeps a list of observers under each notification name and passes a posted notification to their
 * objects as a message. Observers are held by Ref, and dead ones are dropped from a list when its
 * name is posted. The center itself is created on demand and found through a static reference.
 */
#include "foundation/notifications/notification_center.h"

using namespace engine;

NotificationCenter& NotificationCenter::DefaultCenter() {
    if (!defaultCenter)
        defaultCenter = &SceneObject::Create("Default Notification Center").Add<NotificationCenter>();
    return *defaultCenter;
}

void NotificationCenter::AddObserver(Component* observer, const std::string& name, Component*) {
    if (name.empty())
        return LogInfo("Null name specified for notification in AddObserver.");

    std::vector<Ref<Component>>& observers = notifications[name];
    // Adding the same observer twice under one name still brings it one message per post.
    if (std::ranges::count(observers, Ref(observer)) == 0)
        observers.push_back(observer);
}

void NotificationCenter::RemoveObserver(Component* observer, const std::string& name) {
    const auto entry = notifications.find(name);
    if (entry == notifications.end())
        return;

    std::erase(entry->second, Ref(observer));
    // Dropping the empty list makes a later post report that nobody listens.
    if (entry->second.empty())
        notifications.erase(entry);
}

void NotificationCenter::PostNotification(Component* sender, std::string name,
                                          std::optional<Notification::Table> data) {
    PostNotification({sender, std::move(name), std::move(data)});
}

void NotificationCenter::PostNotification(const Notification& notification) {
    if (notification.name.empty())
        return LogInfo("Null name sent to PostNotification.");

    const auto entry = notifications.find(notification.name);
    if (entry == notifications.end())
        return LogInfo("Notify list not found in PostNotification: {}", notification.name);

    // Delivery goes by a copy, so observers may come and go meanwhile.
    DropDead(entry->second);
    // A handler that removes the last observer erases the map entry, which would leave a loop over
    // the original list dangling. The test inside skips observers destroyed by an earlier handler;
    // one that was merely removed still gets this message.
    for (const Ref<Component> observer : std::vector(entry->second))
        if (observer)
            observer->Object().Send(notification.name, notification);
}
