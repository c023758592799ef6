#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <string>

#include "Scripts/Core/UI/Fragment.h"
#include "Scripts/Core/UI/Panel.h"
#include "Scripts/Core/UI/PanelManager.h"
#include "Scripts/Core/UIBind/Binds/SpineBinds.h"
#include "Scripts/Core/UIBind/UIBindArrayData.h"
#include "Tools/Drive/Finger.h"

namespace Tamberlis {

struct FixtureDataSet : UIDataSet {
    struct CellArrayElement : UIDataSet {
        Member<std::string> Text{this, "Text"};
    };
    struct RowArrayElement : UIDataSet {
        Member<std::string> Text{this, "Text"};
        ListMember<CellArrayElement> Cells{this, "Cells"};
    };

    Member<bool> Flag{this, "Flag"};
    Member<int> Number{this, "Number"};
    Member<std::string> Text{this, "Text"};
    Member<Ref<CellArrayElement>> Group{this, "Group", New<CellArrayElement>()};
    ListMember<RowArrayElement> Rows{this, "Rows"};
    Member<Ref<SpineAnimation>> Motion{this, "Motion"};
    Reference<Transform> Target{this, "Target"};
    Reference<Fragment<>> Part{this, "Part"};
};

/// A screen that notes the events 1 to 9 that it hears, as "id@index" or "id=parameter".
struct FixturePanel : Panel<FixtureDataSet> {
    PanelEventCollection PanelEvents() override;
    void OnAwake() override { ++Awakenings; }
    void OnShow(const Object& param) override { ShownWith = param; }

    List<std::string> TakeHeard() { return std::exchange(Heard, {}); }

    List<std::string> Heard;
    std::function<void(const PanelEvent&)> Then;
    int Awakenings = 0;
    Object ShownWith;
};

struct FixtureFragment : Fragment<FixtureDataSet::CellArrayElement> {};

/// The UI framework without the game: the screens 1 to 12 are FixturePanels, with layouts that the test writes.
class FixtureScreens : public testing::Test {
protected:
    FixtureScreens();

    /// Gives screen 1 these children.
    void Write(const std::string& body);
    /// The same, and shows it.
    FixturePanel& Open(const std::string& body);
    /// Gives the fragment of that name a layout; one without stays missing.
    void WriteFragment(const std::string& name, const std::string& body);
    static FixturePanel& Screen(int id) { return *PanelManager::Find(id).TryAs<FixturePanel>(); }
    static List<std::string> Texts();

    Drive::Finger finger{DateTime::FromUnixSeconds(0)};

private:
    Ref<std::map<std::string, std::string>> bodies = New<std::map<std::string, std::string>>();
};

} // namespace Tamberlis
