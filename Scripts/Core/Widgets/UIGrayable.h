#pragma once

#include <optional>

#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Graphic.h"

namespace Tamberlis::inline UI {

/// Greys a group of graphics and locks a button, for as long as it is enabled.
class UIGrayable : public Component {
public:
    bool IsGray() const { return isGray; }
    void SetIsGray(bool value);
    /// Takes every active graphic on and below its object but the labels, as a layout that lists none does.
    void CollectGraphics();

    void Describe(Fields& fields) override;

protected:
    void OnAwake() override { Record(); }
    void OnEnable() override { SetIsGray(true); }
    void OnDisable() override;

private:
    void Record();

    Handle<Button> referenceButton;
    List<Handle<Graphic>> graphics;
    bool isGray = false;
    /// Whether each graphic was grey by itself.
    std::optional<List<bool>> ownLooks;
};

} // namespace Tamberlis::inline UI
