// The rows of the tests' tables of cases go by their `name`: in test names and in failures.
#pragma once

#include <gtest/gtest.h>

#include <concepts>
#include <ostream>
#include <string>

namespace qem::test {

// Name generator for INSTANTIATE_TEST_SUITE_P.
struct RowName {
    template <typename Row>
    requires std::constructible_from<std::string, const decltype(Row::name)&> std::string
    operator()(const ::testing::TestParamInfo<Row>& info) const
    {
        return std::string(info.param.name);
    }
};
inline constexpr RowName rowName{};

template <typename Row>
concept NamedRow = requires(const Row& row, std::ostream& os)
{
    os << row.name;
};

// gtest finds this only by argument-dependent lookup, so the namespace holding the rows brings
// it in with `using qem::test::PrintTo;`. The constraint sits in a requires-clause so that the
// template counts as more constrained than gtest's own catch-all and wins over it.
template <typename Row>
requires NamedRow<Row>
void PrintTo(const Row& row, std::ostream* os)
{
    *os << row.name;
}

} // namespace qem::test
