/*
 * Registers the colour and grey flag shared by drawn components.
 */
#include "Platform/Widgets/Graphic.h"

#include "Platform/Scene/Fields.h"

namespace Tamberlis {

void Graphic::Describe(Fields& fields) {
    fields.Add("color", color).Add("grey", grey);
}

} // namespace Tamberlis
