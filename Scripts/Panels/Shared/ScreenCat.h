#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "Platform/Scene/SceneObject.h"
#include "Platform/Tasks/Task.h"

namespace Tamberlis::Panels {

/// The current cat as one screen shows it. Each cat is loaded once, and kept for as long as the screen.
class ScreenCat : public Tracked {
public:
    /// The screen's form of a cat is the layout named by this prefix and the cat's skeleton.
    explicit ScreenCat(std::string prefix) : prefix(std::move(prefix)) {}

    /// Hides the other cats, shows the current one, which has this id, under the parent, and gives its object.
    Task<Handle<SceneObject>> Show(std::uint32_t catId, Handle<SceneObject> parent);

private:
    std::string prefix;
    std::map<std::uint32_t, Handle<SceneObject>> cats;
};

} // namespace Tamberlis::Panels
