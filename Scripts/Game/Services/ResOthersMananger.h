#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "Platform/Base/List.h"
#include "Platform/Base/Ref.h"
#include "Platform/Tasks/Task.h"

namespace Tamberlis::inline Logic {

/// The animations of the dialogue character for one mood.
struct Expression {
    std::string Act;
    std::string Eye;
    /// From the quietest to the loudest.
    List<std::string> Mouth;
};

/// The texts under "Res/Others": the character's expressions and the four documents. Each is none until it is loaded,
/// and when its resource is missing.
class ResOthersMananger {
public:
    using ExpressionTable = std::unordered_map<std::string, Ref<Expression>>;
    using Document = std::optional<std::string>;

    static Task<> Load();
    /// Reads lines of "key|remark|act|eye|mouth,mouth,…". A short or repeated one is logged and skipped.
    static Task<ExpressionTable> ExpressionLoad(std::string path);
    /// Joins a text's lines with nothing between them.
    static Task<Document> PrivateLoad(std::string path);

    static Ref<Expression> TryGetExpressionData(const std::string& key);
    static Document TryGetPrivateTxt() { return Loaded().PrivateTxt; }
    static Document TryGetUserTxt() { return Loaded().UserTxt; }
    static Document TryGetFuncTxt() { return Loaded().FuncTxt; }
    static Document TryGetRaiseCatTxt() { return Loaded().RaiseCatTxt; }

private:
    static ResOthersMananger& Loaded();

    ExpressionTable ExpressionData;
    Document PrivateTxt;
    Document UserTxt;
    Document FuncTxt;
    Document RaiseCatTxt;
};

} // namespace Tamberlis::inline Logic
