/*
 * Describes the label table: one row for each label with its type, sprites and names, and one
 * shared record with lists of label ids. Expense and income have separate lists and starting
 * labels throughout, so code that handles both has to pick the matching getter.
 */
#pragma once

#include "Scripts/Config/ConfigTable.h"

namespace Tamberlis::inline Config {

/// A label (category) of entries and fixed records.
struct BookkeepingLabelConfig : ConfigRow<BookkeepingLabelConfig> {
    static constexpr std::string_view Table = "BookkeepingLabel";

    // Expense is 1, Income 2 and Default 3; 0 has no name.
    enum class LabelTypoType : int32_t { Expense = 1, Income, Default };
    // clang-format off
    enum Alias : uint32_t {
        // The values count up by position and do not follow the digits in the names: bt1015 is 16,
        // bt1035 is 17 and bt1016 is 18. Likewise bt1036 is 36 and bt1034 is 37, and the last,
        // bt2008, is 45. Sorting the names or inserting one would therefore change the ids behind
        // them.
        bt0001 = 1, bt1001, bt1002, bt1003, bt1004, bt1005, bt1006, bt1007, bt1008, bt1009, bt1010,
        bt1011, bt1012, bt1013, bt1014, bt1015, bt1035, bt1016, bt1017, bt1018, bt1019, bt1020, bt1021,
        bt1022, bt1023, bt1024, bt1025, bt1026, bt1027, bt1028, bt1029, bt1030, bt1031, bt1032, bt1033,
        bt1036, bt1034, bt2001, bt2002, bt2003, bt2004, bt2005, bt2006, bt2007, bt2008,
    };
    // clang-format on

    uint32_t Id = Column("Id");
    LabelTypoType LabelTypo = Column("LabelTypo");
    std::string Name = Column("Name");
    /// The sprites at rest and pressed.
    std::string Icon1 = Column("Icon1");
    std::string Icon2 = Column("Icon2");
    // A row carries its names in all languages at once, and nothing here chooses between them.
    std::string Name_EN = Column("Name_EN");
    std::string Name_JP = Column("Name_JP");

    struct Globals : ConfigRecord {
        /// The labels that rank first before the user has used any.
        List<uint32_t> DefaultExpenseLabels = Column("DefaultExpenseLabels", Table);
        List<uint32_t> DefaultIncomeLabels = Column("DefaultIncomeLabels", Table);
        List<uint32_t> DreamExpenseLabels = Column("DreamExpenseLabels", Table);
        List<uint32_t> DreamIncomeLabels = Column("DreamIncomeLabels", Table);
        /// The labels that a new fixed record starts with.
        uint32_t ExpenseLabelBegin = Column("ExpenseLabelBegin", Table);
        uint32_t IncomeLabelBegin = Column("IncomeLabelBegin", Table);
        List<uint32_t> AllExpenseLabels = Column("AllExpenseLabels", Table);
        List<uint32_t> AllIncomeLabels = Column("AllIncomeLabels", Table);
    };

    // The list getters return references into the shared record, so no call copies a list.
    static const List<uint32_t>& DefaultExpenseLabels() { return TableGlobals().DefaultExpenseLabels; }
    static const List<uint32_t>& DefaultIncomeLabels() { return TableGlobals().DefaultIncomeLabels; }
    static const List<uint32_t>& DreamExpenseLabels() { return TableGlobals().DreamExpenseLabels; }
    static const List<uint32_t>& DreamIncomeLabels() { return TableGlobals().DreamIncomeLabels; }
    static uint32_t ExpenseLabelBegin() { return TableGlobals().ExpenseLabelBegin; }
    static uint32_t IncomeLabelBegin() { return TableGlobals().IncomeLabelBegin; }
    static const List<uint32_t>& AllExpenseLabels() { return TableGlobals().AllExpenseLabels; }
    static const List<uint32_t>& AllIncomeLabels() { return TableGlobals().AllIncomeLabels; }
};

namespace Internal {
using BookkeepingLabelConfigLoader = ConfigTableLoader<BookkeepingLabelConfig>;
}

} // namespace Tamberlis::inline Config
