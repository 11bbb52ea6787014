#pragma once

namespace rl {

class Program;

namespace sample {

// The result page's "Save Activity Details", offered unless the activity's details were saved.
void offerActivitySave(Program& program);

}  // namespace sample
}  // namespace rl
