#pragma once

// Stops the fuzzer when a property of a reader does not hold. libFuzzer then
// keeps the input as a crash file, exactly as for a crash.
void fuzzRequire(bool condition, const char* what);
