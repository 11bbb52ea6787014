#pragma once

namespace rl {

// Where each kind of output file lives, as the program writes the paths.
inline constexpr const char* kBatchFolder = "c:\\reedlark\\batchfile\\";
inline constexpr const char* kKavFolder = "c:\\reedlark\\kav\\";
inline constexpr const char* kLoggerFolder = "c:\\reedlark\\loggerfile\\";

}  // namespace rl
