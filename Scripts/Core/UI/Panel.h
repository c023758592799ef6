#pragma once

#include <string>

#include "Scripts/Core/UI/BasePanel.h"
#include "Scripts/Core/UI/PanelConfig.h"
#include "Scripts/Core/UIBind/DataEventSet.h"

namespace Tamberlis::inline UI {

template <class T = void, class TParam = void>
class Panel;

/// A screen: the component on the root of a layout that the panel manager shows and closes by id.
/// Its class declares `static constexpr PanelConfig Config`.
template <>
class Panel<> : public BasePanel {
public:
    const std::string& Name() const { return Owner().Name(); }
    const PanelConfig& GetPanelConfig() const { return config; }
    bool IsShow() const { return isShow; }

    /// Has the panel manager close it.
    void Close();

protected:
    /// Runs when a closed screen is shown; showing a shown one does nothing.
    virtual void OnShow(const Object& /*param*/) {}
    virtual void OnClose() {}
    virtual void OnSceneObjectDestroyed() {}

    /// Bindings made by code that last for one showing.
    DataEventSet dataEventSet;

private:
    friend class PanelManager;

    void Reveal(const Object& param);
    void Hide();
    void OnDestroy() final;

    PanelConfig config;
    bool isShow = false;
};

using IPanel = Panel<>;

/// A screen over the view model T.
template <class T>
class Panel<T> : public WithDataSet<Panel<>, T> {};

/// A screen that takes its parameter as a TParam.
template <class T, class TParam>
class Panel : public Panel<T> {
protected:
    virtual void OnShow(TParam param) = 0;

private:
    void OnShow(const Object& param) final { OnShow(param.As<TParam>()); }
};

} // namespace Tamberlis::inline UI
