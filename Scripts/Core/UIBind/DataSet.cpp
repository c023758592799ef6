/*
 * Finds members by name and delivers their changes to the cells bound under the same name. A
 * delivery passes through ForEachCell, which calls that name's cells in binding order; an
 * announcement made while a delay scope is open waits until the last scope closes. RefreshData
 * uses such a scope to store its values before they are announced.
 */
#include "Scripts/Core/UIBind/DataSet.h"

#include <algorithm>
#include <cctype>

#include "Platform/Base/Console.h"
#include "Scripts/Core/UIBind/Member.h"

namespace Tamberlis::inline UIBind {
namespace {

// Compares without case, so "apple" comes before "Banana".
bool ComesBefore(const MemberBase* a, const MemberBase* b) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::lexicographical_compare(a->Name(), b->Name(), {}, lower, lower);
}

} // namespace

void DataSet::Set(std::string_view key, const Object& value) {
    RequireMember(key).SetObject(value);
}

Object DataSet::Get(std::string_view key) const {
    return RequireMember(key).GetObject();
}

std::type_index DataSet::GetType(std::string_view key) const {
    return RequireMember(key).DeclaredType();
}

List<std::string> DataSet::Keys() const {
    List<std::string> keys;
    for (const MemberBase* member : Members()) keys.emplace_back(member->Name());
    return keys;
}

List<DataSet::Pair> DataSet::Pairs() const {
    List<Pair> pairs;
    for (const std::string& key : Keys()) pairs.emplace_back(key, Get(key));
    return pairs;
}

std::vector<MemberBase*> DataSet::Members() const {
    auto sorted = members;
    std::ranges::stable_sort(sorted, ComesBefore);
    return sorted;
}

MemberBase* DataSet::FindMember(std::string_view key) const {
    for (MemberBase* member : members) {
        if (member->Name() == key) return member;
    }
    return nullptr;
}

MemberBase& DataSet::RequireMember(std::string_view key) const {
    if (MemberBase* member = FindMember(key)) return *member;
    throw KeyNotFound(std::string(key));
}

void DataSet::RefreshData(const List<Pair>& pairs) {
    auto batch = DelaySendBindEvent();
    for (const auto& [key, value] : pairs) Set(key, value);
    // Closed by hand so that a cell's failure reaches the caller; the destructor would only report
    // it on the console.
    batch.Dispose();
}

void DataSet::BindCell(Ref<IDataCell<>> cell, bool invokeCallback) {
    Cells& cells = bindHandlers[cell->Key];
    cells.Items.push_back(cell);
    ++cells.Version;
    if (!invokeCallback) return;
    cell->IsBinding = true;
    cell->Invoke(Get(cell->Key));
    cell->IsBinding = false;
}

void DataSet::UnbindCell(const IDataCell<>& cell) {
    const auto found = bindHandlers.find(cell.Key);
    if (found == bindHandlers.end()) return;
    Cells& cells = found->second;
    const auto item = std::ranges::find(cells.Items, &cell, &Ref<IDataCell<>>::get);
    if (item == cells.Items.end()) return;
    // The entry stays in the map even when its list is empty, because a delivery may still hold a
    // reference to it and compare its Version.
    cells.Items.erase(item);
    ++cells.Version;
}

void DataSet::ForEachCell(std::string_view key, const std::function<void(IDataCell<>&)>& deliver) {
    const auto found = bindHandlers.find(key);
    if (found == bindHandlers.end()) return;
    // A handler may release the last reference to this data set while the loop still needs it.
    const auto keptAlive = weak_from_this().lock();
    const Cells& cells = found->second;
    const int version = cells.Version;
    for (std::size_t index = 0; index < cells.Items.size(); ++index) {
        // The extra Ref keeps the cell alive if its own handler unbinds it.
        deliver(*Ref(cells.Items[index]));
        // Binding or unbinding under this key during a delivery, even by the last cell, ends it
        // with an exception.
        if (cells.Version != version)
            throw InvalidOperation("The cells of " + found->first + " changed in a delivery.");
    }
}

DataSet::DelaySendBindEventHandle DataSet::DelaySendBindEvent() {
    return DelaySendBindEventHandle(*this);
}

void DataSet::DelaySendBindEvent(bool enable) {
    delaySendBindEventLocker += enable ? 1 : -1;
    // Two nested scopes count 1, 2, 1, 0, and only the return to 0 delivers.
    if (delaySendBindEventLocker != 0) return;
    const auto keptAlive = weak_from_this().lock();
    // The queue is swapped out first, so a scope opened by a handler fills a fresh one.
    for (const auto& deliver : std::exchange(delaySendBindEvents, {})) deliver();
}

DataSet::DelaySendBindEventHandle::DelaySendBindEventHandle(DataSet& dataSet) : dataSet(dataSet) {
    dataSet.DelaySendBindEvent(true);
}

DataSet::DelaySendBindEventHandle::~DelaySendBindEventHandle() {
    Console::Guard([this] { Dispose(); });
}

void DataSet::DelaySendBindEventHandle::Dispose() {
    // The handle is cleared first, so the destructor does not close the scope again after Dispose.
    if (const auto open = std::exchange(dataSet, nullptr)) open->DelaySendBindEvent(false);
}

} // namespace Tamberlis::inline UIBind
