#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Scripts/Core/UIBind/PanelEvent.h"
#include "Scripts/Game/Hub/ListSync.h"
#include "Scripts/Panels/Assets/AssetsDataSet.h"
#include "Scripts/Panels/Shared/ModelOf.h"

namespace Tamberlis::Panels {

/// A list of the user's records and a row that adds one. One row at a time opens as an editor, and none does while a
/// change is on its way to the server, which names records by position.
class CardPage : public Tracked {
public:
    explicit CardPage(ModelOf<AssetsDataSet> model) : model(std::move(model)) {}

    /// Makes all rows anew, with no editor open.
    void Build();
    /// Brings the rows and the totals in line with the hub.
    void Redraw();
    Task<> EditRefresh();
    void DeleteRefresh(int index);

    void OpenEditor(const PanelEvent& event);
    void InputName(const PanelEvent& event) const;
    /// The kind in the open editor; 0 for none.
    std::uint32_t Kind() const { return IsAddRow(editing.value()) ? newKind : editedKind; }
    void SetKind(std::uint32_t kind);
    void Confirm();
    void Delete();

protected:
    /// What all records have.
    struct Heading {
        std::uint32_t Type = 0;
        std::string Name;

        bool operator==(const Heading&) const = default;
    };

    virtual Ref<ListSync> Sync() const = 0;
    virtual IUIBindArrayData& Rows() const = 0;
    virtual int RecordCount() const = 0;
    virtual Heading HeadingOf(int index) const = 0;

    // These take the add row's index too, for which the hub gives an empty record.
    virtual void ShowFigures(int index) const = 0;
    virtual void FillEditor(int index) const = 0;
    /// Whether the editor's numbers differ from the row's.
    virtual bool HasNewFigures(int index) const = 0;
    /// Sends the editor's record; false at once when a number cannot be read.
    virtual Task<bool> Save(int index, Heading heading) = 0;
    virtual Task<bool> Remove(int index) = 0;
    /// What follows the rows: the totals, at least.
    virtual void ShowPage() const = 0;

    bool IsAddRow(int index) const { return index == RecordCount(); }
    bool IsBusy() const { return request.IsPending(); }
    /// Keeps the list busy until the change has ended.
    void Follow(Task<bool> change) { request = RedrawOnFailure(change); }

    ModelOf<AssetsDataSet> model;

private:
    CardRow& RowAt(int index) const { return static_cast<CardRow&>(*Rows().Item(index)); }
    void ShowRow(int index) const;
    void SetMask(bool masked) const;
    /// Gives the index of the row.
    int CloseEditor();
    Task<> RedrawOnFailure(Task<bool> change);
    Task<> RedrawOncePulled();

    std::optional<int> editing;
    std::uint32_t editedKind = 0;
    /// The add row keeps its kind, as it does its name, until it is saved.
    std::uint32_t newKind = 0;
    Task<> request;
};

} // namespace Tamberlis::Panels
