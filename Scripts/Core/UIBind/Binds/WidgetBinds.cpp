/*
 * Turns bound values into widget changes where a plain setter is not enough: looking up a sprite
 * by name, formatting text, replacing one part of a colour or sprite set, or restarting a clip.
 * The Describe methods add the fields that these steps read to those of the base class.
 */
#include "Scripts/Core/UIBind/Binds/WidgetBinds.h"

#include "Platform/Base/Format.h"

namespace Tamberlis::inline UIBind {

void UIBindImageAlpha::BindFunction(Cell& cell, const float& alpha) {
    cell.Component->SetColor(cell.Component->GetColor().WithAlpha(alpha));
}

void UIBindImageSpriteByIndex::Describe(Fields& fields) {
    BaseUIBindData::Describe(fields);
    fields.Add("Sprites", Sprites);
}

void UIBindImageSpriteByName::Describe(Fields& fields) {
    BaseUIBindData::Describe(fields);
    fields.Add("SpriteAtlas", SpriteAtlas);
}

void UIBindImageSpriteByName::BindFunction(Cell& cell, const std::string& name) {
    cell.Component->SetSprite(SpriteAtlas->GetSprite(name));
}

void UIBindSelectableSpriteByName::Describe(Fields& fields) {
    BaseUIBindData::Describe(fields);
    fields.Add("SpriteAtlas", SpriteAtlas).Add("State", State, {"Highlighted", "Pressed", "Selected", "Disabled"});
}

void UIBindSelectableSpriteByName::BindFunction(Cell& cell, const std::string& name) {
    // The four sprites are read and written as a set, so replacing one keeps the other three.
    StateSprites sprites = cell.Component->GetStateSprites();
    const List<Ref<Sprite>*> byState{&sprites.Highlighted, &sprites.Pressed, &sprites.Selected, &sprites.Disabled};
    // byState has the indexes 0 to 3; a number outside them is refused before the pointer is
    // followed.
    if (!byState.HasIndex(static_cast<int>(State))) throw ArgumentOutOfRange("State");
    *byState[static_cast<int>(State)] = SpriteAtlas->GetSprite(name);
    cell.Component->SetStateSprites(sprites);
}

void UIBindTextFormatted::Describe(Fields& fields) {
    BaseUIBindData::Describe(fields);
    fields.Add("format", format);
}

void UIBindTextFormatted::BindFunction(Cell& cell, const std::string& text) {
    cell.Component->SetText(Format(format, text));
}

void UIBindDropDownOptions::BindFunction(Cell& cell, const Ref<List<DropdownOption>>& options) {
    // A null list empties the dropdown.
    cell.Component->SetOptions(options ? *options : List<DropdownOption>());
}

void UIBindAudioSourcePlay::BindFunction(Cell& cell, const bool&) {
    // The value itself is ignored, so false restarts the clip as well.
    if (!cell.Component->Clip()) return;
    cell.Component->Stop();
    cell.Component->Play();
}

} // namespace Tamberlis::inline UIBind
