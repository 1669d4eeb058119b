#pragma once
// Readable, stable names for the rows of parameterised suites. Without them GoogleTest numbers the rows and
// ctest lists the raw bytes of each row, which change between builds and cannot be picked with `ctest -R`.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace Tarvolin::Testing {

/// `text` as a test name, which may hold only letters, digits and '_': each word starts with a capital and
/// everything else is dropped ("bool as float" -> "BoolAsFloat", "0.5x" -> "05x").
std::string ToCaseName(std::string_view text);

/// Name generator for rows that carry a `name`:
/// `INSTANTIATE_TEST_SUITE_P(Cases, Suite, testing::ValuesIn(rows), Tarvolin::Testing::ByName{});`
struct ByName {
    template <typename Row>
    std::string operator()(const testing::TestParamInfo<Row>& info) const {
        return ToCaseName(info.param.name);
    }
};

}  // namespace Tarvolin::Testing
