// The result types as the start-up screen leaves them.
#include "chargroups/frmResult.h"
#include "context/Program.h"

namespace rl {

void frmResult::clearResultTypes()
{
    // A habitat, individual or tissue type stays.
    if (m_resultType == ResultType::Samples || m_resultType == ResultType::Biological ||
        m_resultType == ResultType::Field)
        holdResultType(std::nullopt);
}

}  // namespace rl
