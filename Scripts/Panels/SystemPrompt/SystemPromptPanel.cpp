/*
 * Shows one message at a time in one of four layouts, and turns its confirmation into an app
 * event. Showing resets the box and parses the parameter into a tip id and arguments. The event to
 * raise arrives separately, after the box has opened, so an opening that was turned away must also
 * swallow the event id that follows it.
 */
#include "Scripts/Panels/SystemPrompt/SystemPromptPanel.h"

#include <utility>

#include "Platform/Base/Format.h"
#include "Platform/Base/Parse.h"
#include "Scripts/Core/UI/PanelManager.h"
#include "Scripts/Core/Utils/LogUtils.h"
#include "Scripts/Game/PanelEventHandlerId.h"

namespace Tamberlis::Panels {
namespace {

constexpr std::uint32_t CannotStartTip = 43;

// An empty field counts as 0, while text that is not a whole number gives no value.
std::optional<std::int64_t> AmountIn(const TextField& field) {
    return field.Text().empty() ? 0 : TryParse<std::int64_t>(field.Text());
}

} // namespace

PanelEventCollection SystemPromptPanel::PanelEvents() {
    return {
        {PanelEventId::Close, &SystemPromptPanel::Close},
        {PanelEventId::CloseSystem, &SystemPromptPanel::CloseSystem},
        {PanelEventId::ConfirmPrompt, [this] { Confirm({}); }},
        {PanelEventId::Sure, &SystemPromptPanel::Sure},
    };
}

void SystemPromptPanel::RegisterEvents() {
    AddEventListener(PanelEventHandlerId::PromptConfirmEvent, &SystemPromptPanel::PromptConfirmEvent);
    PanelManager::ShowDropped().Add({this, &SystemPromptPanel::OnShowDropped});
}

// Clears what the previous message left behind, above all its event id, which a plain notice would
// otherwise raise when confirmed.
void SystemPromptPanel::OnShow(const Object& param) {
    eventId = 0;
    droppedOpening = false;
    DataSet->ActiveDream = DataSet->ActivePrompt = DataSet->ActiveBigPrompt = DataSet->ActiveSystemTip = false;
    if (!param.HasValue()) return;
    try {
        ShowTip(Text::Split(param.ToString(), '|'));
    } catch (const Failure& failure) {
        // A box that stayed open without a layout would turn every later message away.
        LogUtils::Error(Format("Cannot show the tip \"{0}\": {1}", param, failure.what()));
        Close();
    }
}

// The whole list is passed on as format arguments, id included, so the first real argument is
// number 1: for "7|30", {0} is 7 and {1} is 30.
void SystemPromptPanel::ShowTip(const List<std::string>& fields) {
    const auto id = Parse<std::uint32_t>(fields[0]);
    isCanClose = id == CannotStartTip;
    Owner().Find("Notice/Card/Dismiss")->SetActive(!isCanClose);
    if (const TipsConfig* tip = TipsConfig::GetConfig(id)) {
        ShowMessage(tip->Type, FormatList(tip->Tips, List<Object>(fields.begin(), fields.end())));
    } else {
        ShowMessage(TipsConfig::TypeType::System, Format("出了点问题，请稍后再试（{0}）", id));
    }
}

// The range test relies on the order of the enum's values. Every flag is set from the same type,
// so only one layout is active.
void SystemPromptPanel::ShowMessage(TipsConfig::TypeType type, const std::string& message) {
    using enum TipsConfig::TypeType;
    if (type < System || type > BigPrompt) return Close();
    if (type == System) DataSet->TextSystemTip = message;
    if (type == Prompt || type == BigPrompt) DataSet->TextPromptContent = message;
    DataSet->ActiveSystemTip = type == System;
    DataSet->ActivePrompt = type == Prompt;
    DataSet->ActiveDream = type == UI;
    DataSet->ActiveBigPrompt = type == BigPrompt;
}

void SystemPromptPanel::OnShowDropped(int panelId, const Object&) {
    droppedOpening |= panelId == Config.PanelId;
}

// Reads and clears the flag in one step, so one refused opening discards one id. Without this,
// confirming the message on screen would raise the event of the one that never appeared.
void SystemPromptPanel::PromptConfirmEvent(int id) {
    if (!std::exchange(droppedOpening, false)) eventId = id;
}

void SystemPromptPanel::CloseSystem() {
    if (!isCanClose) Close();
}

// Deposit less debt, so 500 and 800 give -300, and two empty fields give 0. An unreadable amount
// or an overflow sends nothing and leaves the box open.
void SystemPromptPanel::Sure() {
    const auto deposit = AmountIn(*DataSet->InputDeposit);
    const auto debt = AmountIn(*DataSet->InputDebt);
    std::int64_t amount = 0;
    if (deposit && debt && !__builtin_sub_overflow(*deposit, *debt, &amount)) Confirm(ToText(amount));
}

void SystemPromptPanel::Confirm(const Object& answer) {
    if (eventId != 0) EventManager::Send(eventId, answer);
    Close();
}

} // namespace Tamberlis::Panels
