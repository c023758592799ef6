#pragma once

#include <string>

#include "Platform/Base/OrderedMap.h"
#include "Platform/Base/Ref.h"

namespace Tamberlis::inline Logic {

enum class AdType { Reward, Cutin, Banner };
enum class AdStateType { Loaded, Loading, NotLoaded };

/// What a show ends with, in the order that the server is sent it.
using AdReport = OrderedMap<std::string, std::string>;

/// Whether the advertisement earned its reward; a report that does not say so earned none.
inline bool IsRewarded(const AdReport& report) {
    const auto* value = report.Find("IsReward");
    return value && *value == "1";
}

/// One source of advertisements.
class IAdProvider {
public:
    virtual ~IAdProvider() = default;

    virtual void InitAdSDK() = 0;
    /// Starts loading a rewarded video unless one is loaded or on its way.
    virtual void PreloadAd() = 0;
    virtual void LoadRwardAd(bool force) = 0;
    virtual void LoadInterstitial(bool force) = 0;
    virtual void ShowAd(AdType type) = 0;
    virtual AdStateType CheckAdReady(AdType type) const = 0;
    /// Whether the current show has ended, however it did.
    virtual bool IsFinished() const = 0;
    virtual bool HasReward() const = 0;
    virtual bool HasClick() const = 0;
    /// Why an advertisement of that type cannot be had; empty when nothing failed.
    virtual std::string GetError(AdType type) const = 0;
    virtual Ref<AdReport> GetAdMsgInfo() const = 0;
    /// Stops listening to the source.
    virtual void Purge() = 0;
};

} // namespace Tamberlis::inline Logic
