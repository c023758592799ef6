#pragma once

#include <cstdint>

#include "Platform/Input/PointerEvent.h"
#include "Platform/Layout/Grid.h"
#include "Scripts/Core/UIBind/BaseUIEvent.h"

namespace Tamberlis::inline UIBind {

class IConstrainCount {
public:
    virtual ~IConstrainCount() = default;
    /// The number of grid cells that make one page.
    virtual int GetPageConstrain() const = 0;
};

/// Pages the grid in its object's paged scroll view: when a drag ends far enough from the page on which it began, it
/// sends eventId with the new page's index, and the screen moves the content there. A grid of fixed rows has the pages
/// 0, 1, 2 to the right; one of fixed columns has 0, -1, -2 downwards.
class UIBindPaging : public BaseUIEventWithRegister,
                     public IConstrainCount,
                     public IBeginDragHandler,
                     public IEndDragHandler {
public:
    void Describe(Fields& fields) override;
    int GetPageConstrain() const override { return pageConstrainCount; }
    List<std::uint32_t> EventIds() const override { return {eventId}; }

    void OnBeginDrag(PointerEvent&) override;
    void OnEndDrag(PointerEvent&) override;

protected:
    void OnRegister() override;
    void OnUnregister() override { grid = nullptr; }
    virtual void OnCounted(Axis /*axis*/, int /*count*/) {}
    virtual void OnPageSent(int index) = 0;

private:
    Axis PageAxis() const;
    float CellPitch() const;
    int CellsAcross() const;
    float PageLength() const { return CellPitch() * static_cast<float>(CellsAcross()); }
    int PageCount() const;
    /// How far the content has moved towards the later pages.
    float Travelled() const;

    std::uint32_t eventId = 0;
    int pageConstrainCount = 0;
    Handle<Grid> grid;
    /// The page on which the drag began, counted from 0 upwards, and the content's place then.
    int page = 0;
    float origin = 0;
};

class UIBindGridScrollViewDragClamp : public UIBindPaging {
public:
    void Describe(Fields& fields) override;
    List<std::uint32_t> EventIds() const override;

private:
    void OnPageSent(int index) override { SendUnlessOff(endDragEventId, index); }

    std::uint32_t endDragEventId = 0;
};

class UIBindScrollViewChang : public UIBindPaging {
    void OnCounted(Axis axis, int count) override;
    void OnPageSent(int index) override;
};

} // namespace Tamberlis::inline UIBind
