#pragma once

#include <string>
#include <type_traits>

#include "Platform/Base/Handle.h"
#include "Platform/Base/List.h"
#include "Platform/Base/Object.h"
#include "Platform/Scene/Listeners.h"
#include "Platform/Tasks/Task.h"

namespace Tamberlis {
class Prefab;
}

namespace Tamberlis::inline UI {

class BasePanel;
template <class T, class TParam>
class Panel;

/// A screen's id, given as a number or as a value of any enumeration.
struct PanelKey {
    template <class Id>
        requires std::is_integral_v<Id> || std::is_enum_v<Id>
    constexpr PanelKey(Id id) : Value(static_cast<int>(id)) {}

    int Value;
};

/// Opens and closes screens by id. A closed screen is kept, with its view model, until ten more have been closed.
class PanelManager {
public:
    static constexpr int DYNAMIC_LIMIT = 10;
    static constexpr const char* PATH = "Res/Prefabs/UI/{0}.prefab";
    static constexpr const char* FRAGMENT_PATH = "Res/Prefabs/UI/Fragments/{0}.prefab";

    /// A kept screen is shown before this returns. For one that is shown or loading, the parameter is dropped.
    static void Show(PanelKey id, Object param = {}) { ShowAsync(id, std::move(param)).Forget(); }
    static Task<> ShowAsync(PanelKey id, Object param = {}) { return Load(id, true, std::move(param)); }
    /// Any failure comes as "{0} UI 错误", with its cause nested.
    static Task<> Load(PanelKey id, bool showWhenDone = false, Object param = {});

    /// Also calls off a screen that is still loading.
    static void Close(PanelKey id);
    static void Destroy(PanelKey id);
    /// Destroys every screen, and calls off those that are loading.
    static void ClearanceAllUI();

    /// A new, loaded copy of the fragment at the top of the scene; none, with an error line, when there is no such
    /// layout.
    static Task<Handle<BasePanel>> LoadFragment(std::string name);

    static bool IsShown(PanelKey id);
    static bool IsLoading(PanelKey id);
    /// The loaded screen, shown or closed; none when it is not loaded.
    static Handle<Panel<void, void>> Find(PanelKey id);
    /// Tells of each request to show a screen that was dropped because that screen was shown or loading.
    static Listeners<int, const Object&>& ShowDropped();

private:
    static Task<> Open(int id, bool showWhenDone, Object param);
    static Task<> Create(int id, int request, bool showWhenDone, Object param);
    static Panel<void, void>& Place(int id, Prefab& layout);
};

} // namespace Tamberlis::inline UI
