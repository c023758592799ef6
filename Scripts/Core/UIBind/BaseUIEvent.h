#pragma once

#include <cstdint>

#include "Scripts/Core/UIBind/BaseUINode.h"
#include "Scripts/Core/UIBind/Containers.h"
#include "Scripts/Core/UIBind/UIBindRoot.h"

namespace Tamberlis::inline UIBind {

/// A node that turns what happens to its widget into panel events.
class BaseUIEvent : public BaseUINode {
public:
    void Init(const BindScope& scope) override;
    void UnInit() override { root = nullptr; }
    void OnArrayIndexChange(int newIndex) override { arrayIndex = newIndex; }

    /// The ids that its layout gave it, 0 standing for one not given.
    virtual List<std::uint32_t> EventIds() const = 0;
    /// None until it is bound.
    Handle<UIBindRoot> Root() const { return root; }
    /// Its item's index, when it is in a list.
    std::optional<int> ListIndex() const { return array ? std::optional(arrayIndex) : std::nullopt; }

protected:
    /// Sends nothing while the node is not bound.
    void SendMessage(std::uint32_t eventId, Object param = {});
    /// For the kinds to which an id of 0 means "off".
    void SendUnlessOff(std::uint32_t eventId, Object param = {});

private:
    Handle<UIBindRoot> root;
    Handle<BaseUIBindArray> array;
    int arrayIndex = 0;
};

/// An event node that hooks a widget's notice, once.
class BaseUIEventWithRegister : public BaseUIEvent {
public:
    void Init(const BindScope& scope) override;
    void UnInit() override;

protected:
    virtual void OnRegister() = 0;
    virtual void OnUnregister() = 0;

private:
    bool isInited = false;
};

} // namespace Tamberlis::inline UIBind
