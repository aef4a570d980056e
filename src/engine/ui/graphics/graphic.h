#pragma once

#include "engine/ui/ui_rect.h"

namespace engine {

class Brush;

/// Something drawn in the rectangle of its object, which gets one if it has none.
class Graphic : public Component {
public:
    Color color = colors::white;
    /// Whether a pointer stops here, even where it is transparent. Pictures start with true, texts with false.
    bool takesPointer = false;

    /// The running ones, in no particular order.
    static const std::vector<Ref<Graphic>>& All();

    UiRect& Rectangle() const;
    virtual void Draw(Brush& brush) const = 0;

private:
    void OnEnable() override;
    void OnDisable() override;

    mutable Ref<UiRect> rectangle;

    DESCRIBE(Graphic, Component, color, takesPointer)
};

} // namespace engine
