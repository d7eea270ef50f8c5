#include "runtime/platform/WebPageInfo.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Params = std::map<std::string, std::string>;

struct QueryCase {
  const char* address;
  Params expected;
};

class StartParameters : public ::testing::TestWithParam<QueryCase> {};

TEST_P(StartParameters, AreReadFromThePageQuery) {
  EXPECT_EQ(rt::web::startParametersFromAddress(GetParam().address), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, StartParameters,
    ::testing::Values(
        QueryCase{"http://127.0.0.1:8000/full/index.html", {}},
        QueryCase{"http://h/p?language=RUS&log_type=message,error&log_class=all",
                  {{"language", "RUS"}, {"log_type", "message,error"}, {"log_class", "all"}}},
        // Escapes and "+" decode; a fragment is no part of the query.
        QueryCase{"http://h/p?log_class=Telvasso%20Api+x&language=ENG#language=UKR",
                  {{"log_class", "Telvasso Api x"}, {"language", "ENG"}}},
        // Only the game's names; the first of repeated names; an empty value counts.
        QueryCase{"http://h/p?debug=1&language=&language=RUS&log_type", {{"language", ""}, {"log_type", ""}}},
        // A broken escape leaves that parameter out, not the others.
        QueryCase{"http://h/p?language=%E&log_type=%zz1&log_class=a%2Cb", {{"log_class", "a,b"}}}));

struct HostCase {
  const char* host;
  const char* version;
  const char* os;
};

class Identity : public ::testing::TestWithParam<HostCase> {};

TEST_P(Identity, NamesTheHostAndNeverAMobileSystem) {
  auto id = rt::web::identityFor(GetParam().host, 2, 26, 5);
  EXPECT_EQ(id.version, GetParam().version);
  EXPECT_EQ(id.os, GetParam().os);
  // The platform layer reads "and" or "ios" anywhere in the lower-cased version as a phone.
  std::string lower;
  for (char c : id.version) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_EQ(lower.find("and"), std::string::npos);
  EXPECT_EQ(lower.find("ios"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Hosts, Identity,
                         ::testing::Values(HostCase{"Linux x86_64", "LNX 2,26,5,0", "Linux"},
                                           HostCase{"Win32", "WIN 2,26,5,0", "Windows"},
                                           HostCase{"MacIntel", "MAC 2,26,5,0", "Mac OS"},
                                           HostCase{"Linux armv8l", "LNX 2,26,5,0", "Linux"},  // a phone's browser
                                           HostCase{"iPhone", "WEB 2,26,5,0", "Web"},
                                           HostCase{"", "WEB 2,26,5,0", "Web"}));

}  // namespace
