/*
 * Compares a panel's bound layout with its data model and its event handlers, and gathers each
 * disagreement as a line of text. The panel is bound first, then its lists are filled so that
 * their items add nodes, then the nodes are matched with the model's members and the controls'
 * events with the handlers. An Unused component on the panel's object may list exceptions, and an
 * exception that no longer applies is itself a fault.
 */
#include "Tests/Content/LayoutCheck.h"

#include <set>

#include "Platform/Base/Console.h"
#include "Platform/Base/Format.h"
#include "Scripts/Core/UIBind/BaseUIBindData.h"
#include "Scripts/Core/UIBind/BaseUIEvent.h"
#include "Scripts/Core/UIBind/Unused.h"

namespace Tamberlis {
namespace {

class LayoutCheck {
public:
    explicit LayoutCheck(BasePanel& panel) : panel(panel) {
        if (const auto* listed = panel.Owner().FindComponent<Unused>()) {
            unusedMembers = listed->Members;
            unusedEvents = listed->Events;
        }
    }

    // The order matters: FillLists creates the item nodes that CheckBindings visits, CheckBindings
    // records the shown members that CheckModel looks up, and CheckModel strikes used exceptions
    // off unusedMembers. What is left there at the end excuses nothing.
    List<std::string> Run() {
        const Ref<UIBindRoot> root = panel.InitBindRoot();
        FillLists();
        CheckBindings();
        CheckModel(*root->DataSet, "");
        CheckEvents();
        for (const std::string& name : unusedMembers)
            Report("{0} is listed as unused, but is shown or does not exist", name);
        return faults;
    }

private:
    template <class T>
    List<T*> All() const {
        return panel.Owner().GetComponentsInChildren<T>(true);
    }

    template <class... Args>
    void Report(std::string_view format, const Args&... arguments) {
        faults.push_back(Format(format, arguments...));
    }

    /// An item that appears may hold further lists.
    void FillLists() {
        // The flag is cleared as a pass begins and set again when a new list is filled, so the
        // loop ends after the first pass that finds none.
        for (bool grew = true; std::exchange(grew, false);) {
            for (auto* list : All<BaseUIBindArray>()) {
                // The insertion fails for a list met before, so two nodes on the same list fill it
                // once and the loop can end. A node without data is skipped and looked at again in
                // a later pass.
                if (!list->Data || !shownLists.insert(list->Data.get()).second) continue;
                list->Data->Resize(list->FixedLength().value_or(1));
                grew = true;
            }
        }
    }

    void CheckBindings() {
        for (const auto* node : All<BaseUIBindData<>>()) {
            const auto& cell = node->BoundCell();
            if (!cell) continue;
            // The data set's address is part of the key, so equal names in two models are not
            // taken for one another.
            shownMembers.emplace(cell->DataSet.Get(), cell->Key);
            // A member that holds nothing yet would pass its first delivery whatever its type.
            const std::type_index declared = cell->DataSet->GetType(cell->Key);
            // Only a member without a value is compared by declared type, and one declared as
            // Object may be bound as anything.
            if (!cell->DataSet->Get(cell->Key).HasValue() && declared != node->BindDataType() &&
                declared != typeid(Object)) {
                Report("{0} is bound as {1}", cell->Key, TypeName(node->BindDataType()));
            }
        }
    }

    void CheckModel(const UIDataSet& model, const std::string& prefix) {
        for (const auto& [key, value] : model.Pairs()) {
            const auto list = value.TryAs<Ref<IUIBindArrayData>>().value_or(nullptr);
            // The first item stands for the whole list. A member Name in a shown list Items is
            // reported as "Items.Name", the form an exception must use too.
            if (list && shownLists.contains(list.get()))
                CheckModel(*list->Item(0), prefix + key + ".");
            else if (const auto nested = value.TryAs<Ref<UIDataSet>>())
                CheckModel(**nested, prefix + key + ".");
            else if (key != "CustomData" && !shownMembers.contains({&model, key}))
                Missing(prefix + key, "nothing shows");
        }
        for (const ReferenceBase* reference : model.References()) {
            if (!reference->IsFilled()) Missing(prefix + std::string(reference->RefName()), "no node fills");
        }
    }

    void Missing(const std::string& name, const char* complaint) {
        // Removing the name is what marks an exception as used; a name that is not listed becomes
        // a fault.
        if (!unusedMembers.Remove(name)) Report("{0} {1}", complaint, name);
    }

    void CheckEvents() {
        std::set<std::uint32_t> sent;
        for (const auto* node : All<BaseUIEvent>()) {
            for (const std::uint32_t id : node->EventIds()) sent.insert(id);
        }
        // An id of 0 is not treated as a sent event.
        sent.erase(0);
        for (const auto& handled : panel.PanelEvents()) {
            const bool isSent = sent.erase(handled.Id.Value);
            // Sent and not listed, or listed and not sent, is consistent. When both are true the
            // exception is stale; when both are false the handler has no sender.
            if (isSent != unusedEvents.Contains(handled.Id.Value)) continue;
            Report(isSent ? "event {0} is listed as unused, but is sent" : "no control sends event {0}",
                   handled.Id.Value);
        }
        // Handled ids were erased above, so these are the ones without a handler.
        for (const std::uint32_t id : sent) Report("event {0} has no handler", id);
    }

    BasePanel& panel;
    List<std::string> unusedMembers;
    List<std::uint32_t> unusedEvents;
    // Addresses serve as identity here and are not owned.
    std::set<const IUIBindArrayData*> shownLists;
    std::set<std::pair<const DataSet*, std::string>> shownMembers;
    List<std::string> faults;
};

} // namespace

List<std::string> CheckLayout(BasePanel& panel) {
    try {
        return LayoutCheck(panel).Run();
    } catch (const Failure& failure) {
        // The faults gathered before the failure are lost with the checker, so this line is then
        // the whole result.
        return {"binding fails: " + Console::Describe(failure)};
    }
}

} // namespace Tamberlis
