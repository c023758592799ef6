#pragma once

#include "Platform/Assets/Asset.h"

namespace Tamberlis {

/// Makes the asset with the decoder of its kind. Any fault raises InvalidData, naming the bundle.
Ref<Asset> DecodeAsset(const AssetData& data);

} // namespace Tamberlis
