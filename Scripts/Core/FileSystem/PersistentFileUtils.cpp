/*
 * Checks the magic number before handing the bytes to the caller's record loader, turns its
 * failures into a logged false, and hashes field names for lookup.
 */
#include "Scripts/Core/FileSystem/PersistentFileUtils.h"

#include "Platform/Base/Format.h"
#include "Platform/Base/Text.h"
#include "Scripts/Core/Utils/LogUtils.h"

namespace Tamberlis::inline FileSystem {

uint32_t PersistentFileUtils::BKDRHash(std::string_view text) {
    uint32_t hash = 0;
    // Only the low byte of each UTF-16 unit counts, and the result wraps at 32 bits: "ab" gives 97
    // * 131 + 98 = 12805.
    for (const char16_t unit : Text::ToUtf16(text)) hash = hash * 131 + (unit & 0xFF);
    return hash;
}

bool PersistentFileUtils::Load(ByteView bytes, const std::function<void(ByteReader&)>& loadRecord) {
    ByteReader reader(bytes);
    if (bytes.size() < sizeof BINARY_MAGIC || reader.Read<int32_t>() != BINARY_MAGIC) return false;
    try {
        loadRecord(reader);
        return true;
    } catch (const Failure& failure) {
        LogUtils::Error(Format("LoadOnBytes Failed: {0}", failure.what()));
        return false;
    }
}

void PersistentFileUtils::AddName(FieldNames& names, std::string_view name, std::type_index type) {
    // On a clash emplace keeps the earlier name, which the message then cites.
    const auto [known, isNew] = names.emplace(BKDRHash(name), name);
    if (!isNew)
        throw Failure(Format("{0}存在键的hash冲突，键名为{1}和{2}，请修改名称！", TypeName(type), known->second, name));
}

} // namespace Tamberlis::inline FileSystem
