/*
 * Loads the toast's layout, then swaps the toast on the screen for a new one that removes itself
 * after its time.
 */
#include "Scripts/Game/StandIns/Toast.h"

#include "Platform/Base/RunState.h"
#include "Platform/Scene/Prefab.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Widgets/Label.h"
#include "Scripts/Core/FileSystem/ResourceMgr.h"

namespace Tamberlis::inline Logic {
namespace {

constexpr double ToastSeconds = 3;

struct Toast {
    Handle<SceneObject> Shown;
};

} // namespace

Task<> ShowToast(std::string text) {
    const auto layout = co_await ResourceMgr::Instance().Load<Prefab>("Res/Prefabs/UI/Toast.prefab");
    // The slot is looked up only after the wait, so of two overlapping calls the one whose load
    // ends last replaces the other's toast.
    auto& toast = RunState<Toast>().Shown;
    if (toast) toast->DestroyNow();
    toast = layout.Resource->Instantiate();
    toast->GetComponentsInChildren<Label>().front()->SetText(text);
    toast->DestroyAfter(ToastSeconds);
}

} // namespace Tamberlis::inline Logic
