#pragma once
// What every fuzz target shares: the entry point libFuzzer calls, a private scratch folder and the
// input written into a file there (the readers under test read files, as in the program).
#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz {

// Inputs are cut at this length: larger ones cover no more of any reader.
constexpr size_t kMaxInput = 1 << 20;

// A folder of this process, made once, removed at exit; the debug stream is silenced with it.
QString Scratch();

// Writes the input to `name` in the scratch folder and returns the file's path.
QString WriteInput(const char* name, const uint8_t* data, size_t size);

}  // namespace fuzz
