/*
 * Turns a line of text into an action on the driver, and the result into a line of JSON. Answer
 * wraps the line in a Call, takes off the first word and looks it up in Table. The handler then
 * takes its arguments from the front of the same Rest, in order, and adds its fields to the Call's
 * Answer. A handler reports failure by throwing, which becomes an answer with ok false, so a bad
 * line does not end the run.
 */
#include "Tools/Drive/Commands.h"

#include <map>

#include "Platform/Base/Console.h"
#include "Platform/Base/Format.h"
#include "Platform/Base/Parse.h"
#include "Platform/Tasks/FrameLoop.h"
#include "Scripts/Core/UI/PanelManager.h"

namespace Tamberlis::Drive {
namespace {

/// One command as it is carried out: what is left of its line, and its answer so far.
struct Call {
    Driver& App;
    const std::function<List<std::string>()>& TakeErrors;
    std::string Rest;
    Json Answer{{"ok", true}};

    // Takes the next word and one space after it, so "tap 3 7" gives "tap" and leaves "3 7".
    // Further spaces stay in Rest, which matters to the commands that use it as free text.
    std::string Word() {
        Rest.erase(0, Rest.find_first_not_of(' '));
        if (Rest.empty()) throw Failure("An argument is missing.");
        const std::string word = Rest.substr(0, Rest.find(' '));
        Rest.erase(0, word.size() + 1);
        return word;
    }
    int Whole() { return Parse<int>(Word()); }
    double Number() { return Parse<double>(Word()); }
    // Braces evaluate from left to right, so x is read before y; ordinary call arguments would
    // have no such order.
    Vector2 Point() { return {Parse<float>(Word()), Parse<float>(Word())}; }
    std::optional<int> Index() { return Text::Trim(Rest).empty() ? std::nullopt : std::optional(Whole()); }

    template <class Items, class Describer>
    void Tell(const char* key, const Items& items, Describer describe) {
        // Set before the loop, so that an empty list still answers with [].
        Answer[key] = Json::array();
        for (const auto& item : items) Answer[key].push_back(describe(item));
    }
};

Json OrNull(std::optional<int> value) {
    return value ? Json(*value) : Json();
}

Json DescribeControl(const ShownControl& control) {
    const Vector2 point = control.Point();
    return {{"panel", control.Panel},   {"event", control.Event},   {"index", OrNull(control.Index)},
            {"x", RoundToInt(point.x)}, {"y", RoundToInt(point.y)}, {"reachable", control.IsReachable()}};
}

Json DescribeText(const ScreenText& text) {
    return {{"panel", OrNull(text.Panel)},
            {"text", text.Text},
            {"x", RoundToInt(text.Point.x)},
            {"y", RoundToInt(text.Point.y)}};
}

Json DescribeRequest(const SentRequest& request) {
    return {{"name", request.Name}, {"body", request.Body}};
}

// The panel and the event are read into locals first, because the order of evaluation among call
// arguments is not fixed. The index, last on the line, may be absent.
template <bool (Finger::*Gesture)(int, PanelEventKey, std::optional<int>)>
void Touch(Call& call) {
    const int panel = call.Whole();
    const int event = call.Whole();
    call.Answer["sent"] = (call.App.*Gesture)(panel, event, call.Index());
}

void Type(Call& call) {
    const int panel = call.Whole();
    const std::string field = call.Word();
    call.App.Type(panel, field, call.Rest);
}

void Drag(Call& call) {
    const Vector2 from = call.Point();
    call.App.Drag(from, call.Point());
}

void Reply(Call& call) {
    const std::string name = call.Word();
    call.App.Network().Reply(name, call.Rest);
}

// Runs a frame at a time until the opening is no longer pending, so the answer comes only after
// it. Whatever follows the panel number is passed on as one string, or as an empty Object when
// nothing does.
void Show(Call& call) {
    const int panel = call.Whole();
    const Task<> opening = PanelManager::ShowAsync(panel, call.Rest.empty() ? Object() : Object(call.Rest));
    while (opening.IsPending()) call.App.Wait(FrameLoop::FrameSeconds);
    opening.Result();
}

const std::map<std::string, void (*)(Call&)> Table{
    {"wait", [](Call& call) { call.App.Wait(call.Number()); }},
    {"tap", Touch<&Finger::Tap>},
    {"hold", Touch<&Finger::Hold>},
    {"type", Type},
    {"press", [](Call& call) { call.App.Press(call.Point()); }},
    {"move", [](Call& call) { call.App.Move(call.Point()); }},
    {"release", [](Call& call) { call.App.Release(); }},
    {"drag", Drag},
    {"taptext", [](Call& call) { call.App.TapText(call.Rest); }},
    {"home", [](Call& call) { call.App.EnterHome(); }},
    {"panels", [](Call& call) { call.Tell("panels", ShownPanels(), std::identity()); }},
    {"controls", [](Call& call) { call.Tell("controls", ShownControls(), DescribeControl); }},
    {"texts", [](Call& call) { call.Tell("texts", ShownTexts(), DescribeText); }},
    {"model", [](Call& call) { call.Answer["model"] = Describe(*PanelManager::Find(call.Whole())->GetDataSet()); }},
    {"requests", [](Call& call) { call.Tell("requests", call.App.Network().TakeRequests(), DescribeRequest); }},
    {"errors", [](Call& call) { call.Tell("errors", call.TakeErrors(), std::identity()); }},
    {"reply", Reply},
    {"drop", [](Call& call) { call.App.Network().Drop(call.Word()); }},
    {"lose", [](Call& call) { call.App.Network().Lose(call.Word()); }},
    {"latency", [](Call& call) { call.App.Network().SetLatency(call.Number()); }},
    {"show", Show},
    {"shot", [](Call& call) { call.App.Shot(call.Rest); }},
};

} // namespace

std::string Commands::Answer(const std::string& line) {
    Call call{driver, takeErrors, line};
    try {
        const std::string name = call.Word();
        if (!Table.contains(name)) throw Failure("Unknown command: " + name);
        Table.at(name)(call);
    } catch (const std::exception& failure) {
        // Replaces the whole answer, so fields added before the failure are not sent.
        call.Answer = {{"ok", false}, {"error", Console::Describe(failure)}};
    }
    // Indent -1 keeps the JSON on one line. Invalid UTF-8 is replaced, since by default dump would
    // throw, and here that is outside the try.
    return call.Answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace Tamberlis::Drive
