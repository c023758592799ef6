#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "Platform/Base/List.h"
#include "Platform/Base/Object.h"
#include "Scripts/Core/UIBind/IDataCell.h"

namespace Tamberlis::inline UIBind {

class MemberBase;

/// A record whose members can also be reached by name, and which announces their changes to the cells bound to them.
/// A derived class declares each member once, as a Member; everything here follows from those lines.
class DataSet : public Shareable, public Tracked {
public:
    using Pair = std::pair<std::string, Object>;
    class DelaySendBindEventHandle;

    DataSet() = default;
    DataSet(const DataSet&) = delete;
    DataSet& operator=(const DataSet&) = delete;

    /// These three throw KeyNotFound for a name that is no member, and Set throws InvalidCast for another type.
    virtual void Set(std::string_view key, const Object& value);
    virtual Object Get(std::string_view key) const;
    virtual std::type_index GetType(std::string_view key) const;
    template <class T>
    T Get(std::string_view key) const {
        return Get(key).As<T>();
    }

    /// The members' names, in alphabetical order without regard to case.
    virtual List<std::string> Keys() const;
    /// Every name with its present value, in the order of Keys.
    List<Pair> Pairs() const;
    /// The members in the order of Keys.
    std::vector<MemberBase*> Members() const;
    /// The member of that name, or null.
    MemberBase* FindMember(std::string_view key) const;

    /// Sets the members as one batch, whose changes are announced at its end.
    void RefreshData(const List<Pair>& pairs);
    void RefreshData(const DataSet& source) { RefreshData(source.Pairs()); }

    void BindCell(Ref<IDataCell<>> cell, bool invokeCallback);
    void UnbindCell(const IDataCell<>& cell);

    /// Announces a change: at once, or when the outermost delay scope closes.
    template <class T>
    void InvokePropertyChange(std::string_view key, const T& value) {
        if (delaySendBindEventLocker == 0) return InvokePropertyChangeForce(key, value);
        delaySendBindEvents.push_back([this, key = std::string(key), value] { InvokePropertyChangeForce(key, value); });
    }

    /// Delivers the value to the key's cells now, in the order in which they were bound.
    template <class T>
    void InvokePropertyChangeForce(std::string_view key, T value) {
        ForEachCell(key, [&](IDataCell<>& cell) {
            if (auto* typed = dynamic_cast<IDataCell<T>*>(&cell))
                typed->InvokeTyped(value);
            else
                cell.Invoke(value);
        });
    }

    /// Replays a value to the cells without storing it, whatever scopes are open.
    void SendBindEvent(std::string_view key) { SendBindEvent(key, Get(key)); }
    template <class T>
    void SendBindEvent(std::string_view key, T value) {
        InvokePropertyChangeForce(key, std::move(value));
    }

    /// Holds announcements back for as long as the handle lives.
    [[nodiscard]] DelaySendBindEventHandle DelaySendBindEvent();
    /// Opens (true) or closes (false) one delay scope.
    void DelaySendBindEvent(bool enable);

private:
    friend class MemberBase;

    struct Cells {
        std::vector<Ref<IDataCell<>>> Items;
        int Version = 0;
    };

    MemberBase& RequireMember(std::string_view key) const;
    void ForEachCell(std::string_view key, const std::function<void(IDataCell<>&)>& deliver);

    std::vector<MemberBase*> members;
    std::map<std::string, Cells, std::less<>> bindHandlers;
    std::vector<std::function<void()>> delaySendBindEvents;
    int delaySendBindEventLocker = 0;
};

class DataSet::DelaySendBindEventHandle {
public:
    explicit DelaySendBindEventHandle(DataSet& dataSet);
    DelaySendBindEventHandle(const DelaySendBindEventHandle&) = delete;
    /// Closes the scope. A cell's failure is reported on the console; call Dispose to receive it.
    ~DelaySendBindEventHandle();

    void Dispose();

private:
    Handle<DataSet> dataSet;
};

/// DataSet is the one implementation.
using IDataSet = DataSet;

} // namespace Tamberlis::inline UIBind
