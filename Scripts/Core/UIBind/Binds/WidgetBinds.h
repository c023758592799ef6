/*
 * Declares how a bound value reaches a widget. Where one setter that takes the value is enough, an
 * alias of UIBindSetter names the value type, the widget and the setter. Where more is needed,
 * such as a sprite list, an atlas, a format or the present colour, a class derives from
 * BaseUIBindData and overrides BindFunction, adding its own fields in Describe if it has any.
 */
#pragma once

#include <string>

#include "Platform/Device/AudioSource.h"
#include "Platform/Graphics/SpriteAtlas.h"
#include "Platform/Layout/LineLayout.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Dropdown.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/RawImage.h"
#include "Platform/Widgets/Slider.h"
#include "Platform/Widgets/SubtreeGroup.h"
#include "Platform/Widgets/TextField.h"
#include "Platform/Widgets/Toggle.h"
#include "Scripts/Core/UIBind/BaseUIBindData.h"

// The bind nodes that set what a widget shows.
namespace Tamberlis::inline UIBind {

using UIBindSubtreeAlpha = UIBindSetter<float, SubtreeGroup, &SubtreeGroup::SetAlpha>;
using UIBindSubtreeInteractable = UIBindSetter<bool, SubtreeGroup, &SubtreeGroup::SetInteractable>;
using UIBindGraphicColor = UIBindSetter<Color, Graphic, &Graphic::SetColor>;
using UIBindRichText = UIBindSetter<Color, Label, &Label::SetColor>;
using UIBindImageFillAmount = UIBindSetter<float, Image, &Image::SetFillAmount>;
using UIBindImageSprite = UIBindSetter<Ref<Sprite>, Image, &Image::SetSprite>;
using UIBindRawImageTextrue = UIBindSetter<Ref<Texture>, RawImage, &RawImage::SetTexture>;
using UIBindText = UIBindSetter<std::string, Label, &Label::SetText>;
using UIBindInputField = UIBindSetter<std::string, TextField, &TextField::SetText>;
using UIBindToggleValue = UIBindSetter<bool, Toggle, &Toggle::SetIsOn>;
using UIBindSliderValue = UIBindSetter<float, Slider, &Slider::SetValue>;
using UIBindRowSpacing = UIBindSetter<float, Row, &Row::SetSpacing>;

// Replaces only the alpha, so a colour set elsewhere keeps its red, green and blue.
class UIBindImageAlpha : public BaseUIBindData<float, Image> {
    void BindFunction(Cell& cell, const float& alpha) override;
};

class UIBindImageSpriteByIndex : public BaseUIBindData<int, Image> {
    void Describe(Fields& fields) override;
    // The value is a position counted from 0: with three sprites, 2 shows the last one, and the
    // view model must stay within 0 to 2.
    void BindFunction(Cell& cell, const int& index) override { cell.Component->SetSprite(Sprites[index]); }

    List<Ref<Sprite>> Sprites;
};

/// Shows no sprite for a name that the atlas lacks.
class UIBindImageSpriteByName : public BaseUIBindData<std::string, Image> {
public:
    // Read at each delivery, so an atlas assigned later is used from the next name onwards.
    Ref<Tamberlis::SpriteAtlas> SpriteAtlas;

private:
    void Describe(Fields& fields) override;
    void BindFunction(Cell& cell, const std::string& name) override;
};

class UIBindSelectableSpriteByName : public BaseUIBindData<std::string, Button> {
public:
    // The order is shared with the names in Describe and the pointers in BindFunction, which uses
    // the number as an index: Selected is 2 and picks the third pointer. A new state has to be
    // added in all three places.
    enum class SelectionState { Highlighted, Pressed, Selected, Disabled };

private:
    void Describe(Fields& fields) override;
    void BindFunction(Cell& cell, const std::string& name) override;

    Ref<Tamberlis::SpriteAtlas> SpriteAtlas;
    SelectionState State = SelectionState::Highlighted;
};

class UIBindTextFormatted : public BaseUIBindData<std::string, Label> {
    void Describe(Fields& fields) override;
    void BindFunction(Cell& cell, const std::string& text) override;

    // The pattern given to Format, with the bound text as its single argument.
    std::string format;
};

class UIBindDropDownOptions : public BaseUIBindData<Ref<List<DropdownOption>>, Dropdown> {
    void BindFunction(Cell& cell, const Ref<List<DropdownOption>>& options) override;
};

/// Restarts the clip at every value, the first included.
class UIBindAudioSourcePlay : public BaseUIBindData<bool, AudioSource> {
    void BindFunction(Cell& cell, const bool&) override;
};

} // namespace Tamberlis::inline UIBind
