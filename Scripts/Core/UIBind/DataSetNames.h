#pragma once

#include "Scripts/Core/UIBind/DataSet.h"
#include "Scripts/Expressions/Interpreter.h"

namespace Tamberlis::inline UIBind {

/// An interpreter in which every member of the data set is a name, read anew at each evaluation. Expressions can reach
/// into the bound lists, and into the nested data sets that it holds now.
Expressions::Interpreter InterpreterOver(DataSet& dataSet);

} // namespace Tamberlis::inline UIBind
