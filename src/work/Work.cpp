#include "work/Work.h"

#include "base/Text.h"

namespace rl::work {

bool batchChosen(const Format& format)
{
    return format.batch;
}

bool kavChosen(const Format& format)
{
    return format.kav;
}

bool kavFile(const Format& format)
{
    return !format.batch && format.kav;
}

bool writesKav(const Format& format)
{
    return !format.batch && (format.kav || format.saveKav);
}

bool batchOnly(const Format& format)
{
    return format.batch && !format.saveKav && !format.kav;
}

Organization::Organization(std::string_view picked) : m_id(base::toUpper(base::trim(picked))) {}

std::string Organization::column() const
{
    return base::padRight(m_id, 8);
}

bool standAlone(const Work& work)
{
    return work.mode == Mode::StandAlone;
}

bool standAloneBatch(const Work& work)
{
    return standAlone(work) && batchChosen(work.format);
}

}  // namespace rl::work
