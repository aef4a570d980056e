#pragma once

#include "engine/scene/scene.h"

/// The scene's hub of named notifications. An observer's object gets a message of the notification's name, so a handler
/// is a described operation of that name; it may take a `const Notification&`.
class NotificationCenter : public engine::Component {
public:
    struct Notification {
        using Table = std::map<std::string, engine::Argument>;

        engine::Ref<Component> sender;
        std::string name;
        std::optional<Table> data;
    };

    /// Made on the first request of a scene, and gone with it.
    static NotificationCenter& DefaultCenter();

    /// Every sender is heard, whichever is given.
    void AddObserver(Component* observer, const std::string& name, Component* sender = nullptr);
    void RemoveObserver(Component* observer, const std::string& name);

    void PostNotification(Component* sender, std::string name, std::optional<Notification::Table> data = {});
    void PostNotification(const Notification& notification);

private:
    static inline engine::StaticRef<NotificationCenter> defaultCenter;

    std::map<std::string, std::vector<engine::Ref<Component>>> notifications;

    DESCRIBE(NotificationCenter, Component, defaultCenter)
};

using Notification = NotificationCenter::Notification;
