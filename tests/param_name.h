#pragma once
// Readable names for parameterised tests, so that ctest lists "Kinds/Replay.X/pos_t_Relativ"
// instead of a dump of the parameter's bytes.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

// The words of a description joined by underscores: "far outer equator, Baksida" becomes
// "far_outer_equator_Baksida". A test name may hold only letters, digits and underscores.
inline std::string paramName(std::string_view text) {
    std::string name;
    bool gap = false;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            if (gap && !name.empty())
                name += '_';
            name += c;
            gap = false;
        } else {
            gap = true;
        }
    }
    return name.empty() ? std::string("unnamed") : name;
}

// A name generator for INSTANTIATE_TEST_SUITE_P: a case is named by `describe(param)`, which
// each test file defines for its case types next to them (found by argument-dependent lookup).
struct DescribedName {
    template <class Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
        return paramName(describe(info.param));
    }
};
