#pragma once

#include <functional>

#include "Platform/Base/List.h"
#include "Platform/Scene/Component.h"
#include "Platform/Tasks/Task.h"
#include "Scripts/Game/Ads/IAdProvider.h"

namespace Tamberlis::inline Logic {

/// Holds the advertising providers and runs one show from the check for a video to its report.
class AdVertising : public Component {
public:
    /// Empty until the component has started.
    static Handle<AdVertising> Instance();

    /// Shows a rewarded video of the provider at `index` and hands its report to the callback. The callback is not
    /// called when no video can be had, or once the token is cancelled: pass one that ends with the screen.
    Task<> ShowAdCorouting(bool award, int index, std::function<void(const AdReport&)> callback,
                           CancellationToken token = {});

protected:
    void OnStart() override;

private:
    List<Ref<IAdProvider>> adProviders;
};

} // namespace Tamberlis::inline Logic
