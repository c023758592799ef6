/*
 * Keeps a skin's attachments in one map ordered by slot and key, in which a later entry for the
 * same pair replaces the earlier one.
 */
#include "Platform/Skeleton/Skin.h"

namespace Tamberlis {

const Attachment* Skin::Find(int slot, std::string_view key) const {
    const auto found = attachments.find({slot, std::string(key)});
    return found == attachments.end() ? nullptr : found->second.get();
}

void Skin::Set(int slot, std::string key, Ref<Attachment> attachment) {
    attachments[{slot, std::move(key)}] = std::move(attachment);
}

void Skin::AddSkin(const Skin& other) {
    for (const auto& [place, attachment] : other.attachments) attachments[place] = attachment;
}

} // namespace Tamberlis
