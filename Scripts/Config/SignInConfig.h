#pragma once

#include "Scripts/Config/ConfigTable.h"

namespace Tamberlis::inline Config {

/// The icon of an item that a sign-in day awards; `Id` is the item id.
struct SignInConfig : ConfigRow<SignInConfig> {
    static constexpr std::string_view Table = "SignIn";

    uint32_t Id = Column("Id");
    std::string Name = Column("Name");
    /// The sprites for an amount of one and of several.
    std::string Icon = Column("Icon");
    std::string IconMultiple = Column("IconMultiple");
};

namespace Internal {
using SignInConfigLoader = ConfigTableLoader<SignInConfig>;
}

} // namespace Tamberlis::inline Config
