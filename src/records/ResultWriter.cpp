#include "records/ResultWriter.h"

namespace rl::records {

void writeEnteredResults(Program&) {}

}  // namespace rl::records
