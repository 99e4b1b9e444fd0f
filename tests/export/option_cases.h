#pragma once

// The table rows of the option tests of kvantolab-export: a command line and what it must set,
// or a command line and the message it must be refused with.
#include "export/export_options.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace kvantolab {

using Args = std::vector<std::string>;

// `args` with `tail` after them.
inline Args Followed(Args args, const Args& tail) {
    args.insert(args.end(), tail.begin(), tail.end());
    return args;
}

struct GoodCase {
    const char* name;
    Args args;
    std::function<bool(const ExportRequest&)> holds;
};

struct RefusedCase {
    const char* name;
    Args args;
    std::string message;
};

inline void PrintTo(const GoodCase& c, std::ostream* os) {
    *os << c.name;
}

inline void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

// The command line is accepted and the request holds what the row says.
inline void ExpectSets(const GoodCase& c) {
    const ParsedArguments parsed = ParseExportArguments(c.args);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    EXPECT_TRUE(c.holds(parsed.request));
}

// The command line is refused with exactly the row's message.
inline void ExpectRefused(const RefusedCase& c) {
    const ParsedArguments parsed = ParseExportArguments(c.args);
    EXPECT_FALSE(parsed.ok);
    EXPECT_EQ(parsed.error, c.message);
}

// The test's name is the row's name.
struct CaseName {
    template <typename Info> std::string operator()(const Info& info) const {
        return info.param.name;
    }
};

} // namespace kvantolab
