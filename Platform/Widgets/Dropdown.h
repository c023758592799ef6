#pragma once

#include <string>

#include "Platform/Widgets/Control.h"

namespace Tamberlis {

struct DropdownOption {
    std::string Text;

    friend bool operator==(const DropdownOption&, const DropdownOption&) = default;
};

/// Shows one option in its label; a click opens the list of all.
class Dropdown : public Control, public IPointerClickHandler {
public:
    /// With the chosen position. Also follows a differing write by code.
    Listeners<int> ValueChanged;

    const List<DropdownOption>& Options() const { return options; }
    void SetOptions(List<DropdownOption> newOptions);
    int Value() const { return value; }
    void SetValue(int newValue);

    void Describe(Fields& fields) override;
    void OnPointerClick(PointerEvent& event) override;

protected:
    void OnAwake() override { ShowValue(); }
    void OnDisable() override;

private:
    void ShowValue() const;
    void Open();
    void AddRow(SceneObject& rows, int index);
    void Close();

    List<DropdownOption> options;
    int value = 0;
    Handle<SceneObject> list;
};

} // namespace Tamberlis
