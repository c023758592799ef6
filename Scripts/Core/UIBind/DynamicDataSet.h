#pragma once

#include "Platform/Base/OrderedMap.h"
#include "Scripts/Core/UIBind/DataSet.h"

namespace Tamberlis::inline UIBind {

/// A data set that takes any name, and announces nothing by itself.
class DynamicDataSet : public DataSet {
public:
    void Set(std::string_view key, const Object& value) override { objects[std::string(key)] = value; }
    Object Get(std::string_view key) const override { return objects.ValueOr(std::string(key)); }
    List<std::string> Keys() const override { return objects.Keys(); }

    /// The type of the stored value: Object when that is none, and void for a name that was never set.
    std::type_index GetType(std::string_view key) const override {
        const Object* value = objects.Find(std::string(key));
        if (!value) return typeid(void);
        return value->HasValue() ? value->Type() : typeid(Object);
    }

private:
    OrderedMap<std::string, Object> objects;
};

} // namespace Tamberlis::inline UIBind
