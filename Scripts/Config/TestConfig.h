/*
 * Declares a table whose rows mix texts, numbers, enums, records and lists, and whose Globals hold
 * values that belong to the table rather than to a row. Members of both kinds are initialised by
 * Column with a name. The static functions at the end read the Globals through TableGlobals, so a
 * caller needs no row for them.
 */
#pragma once

#include "Scripts/Config/ConfigTable.h"

namespace Tamberlis::inline Config {

/// A sample table with every kind of column.
struct TestConfig : ConfigRow<TestConfig> {
    static constexpr std::string_view Table = "Test";

    // A type apart from EnumBType despite the equal names and numbers, so the compiler rejects
    // mixing the two.
    enum class EnumAType : int32_t { Test = 1, Test2 };
    enum class EnumBType : int32_t { Test = 1, Test2 };
    // Starts at 0, unlike the enums above, so a zero here means A.
    enum class TestField6Type : int32_t { A, B, C };
    // Unscoped, so its names convert to uint32_t by themselves: TestConfig::Def can stand where
    // the number 2 is wanted.
    enum Alias : uint32_t { Abc = 1, Def };
    struct StructAType : ConfigRecord {
        int32_t A = Column("A");
        int32_t B = Column("B");
        std::string C = Column("C");
    };
    struct StructBType : ConfigRecord {
        int32_t A = Column("A");
        int32_t B = Column("B");
        std::string C = Column("C");
    };
    struct TestField5Type : ConfigRecord {
        uint32_t A = Column("A");
    };

    uint32_t Id = Column("Id");
    std::string Str = Column("Str");
    int32_t Int = Column("Int");
    float Flo = Column("Flo");
    List<std::string> StrA = Column("StrA");
    List<int32_t> IntA = Column("IntA");
    EnumAType EnumA = Column("EnumA");
    List<EnumBType> EnumB = Column("EnumB");
    StructAType StructA = Column("StructA");
    List<StructBType> StructB = Column("StructB");

    struct Globals : ConfigRecord {
        uint32_t TestField1 = Column("TestField1");
        List<int32_t> TestField2 = Column("TestField2");
        std::string TestField3 = Column("TestField3");
        List<std::string> TestField4 = Column("TestField4");
        TestField5Type TestField5 = Column("TestField5");
        TestField6Type TestField6 = Column("TestField6");
    };

    static uint32_t TestField1() { return TableGlobals().TestField1; }
    // Lists, texts and records come back as references into the globals; copy one that has to
    // outlast them.
    static const List<int32_t>& TestField2() { return TableGlobals().TestField2; }
    static const std::string& TestField3() { return TableGlobals().TestField3; }
    static const List<std::string>& TestField4() { return TableGlobals().TestField4; }
    static const TestField5Type& TestField5() { return TableGlobals().TestField5; }
    static TestField6Type TestField6() { return TableGlobals().TestField6; }
};

namespace Internal {
using TestConfigLoader = ConfigTableLoader<TestConfig>;
}

} // namespace Tamberlis::inline Config
