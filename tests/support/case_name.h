#pragma once
// The name generator of every parameterized test: a case is named by its own `name` field,
// so that it reads "Cases/ParseAmountTest.ReadsTheValue/InParentheses" wherever tests are
// listed or filtered, rather than by the bytes of its parameter.
#include <gtest/gtest.h>

#include <string>

namespace nytax::testing {

struct CaseName {
  template <typename Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return info.param.name;
  }
};

}  // namespace nytax::testing
