#pragma once

#include "platform/host_test/TestHost.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace test_support {

// The bytes of a file, empty when there is none.
std::vector<std::uint8_t> ReadBytes(const std::string& path);
// Writes the first `n` bytes of `bytes` to `path`.
void WriteCut(const std::string& path, const std::vector<std::uint8_t>& bytes, std::size_t n);
// The last message box asked whether to take up the kept game, captioned
// with the program's `caption`.
void ExpectResumeQuestion(const host_test::TestHost& host, const std::string& caption);

} // namespace test_support
