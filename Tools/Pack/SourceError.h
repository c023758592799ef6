#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace Tamberlis::Pack {

/// A mistake in the content, worded as a compiler would: "file:line: message".
class SourceError : public std::runtime_error {
public:
    SourceError(const std::filesystem::path& file, int line, std::string_view message)
        : std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, message)) {}
};

} // namespace Tamberlis::Pack
