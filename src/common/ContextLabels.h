#pragma once

#include <utility>

#include "ui/ui.h"
#include "work/Document.h"

namespace rl {

// The labels a screen shows the work's context in; a screen without one of them leaves it null.
struct ContextLabels {
    ui::Label* trip = nullptr;
    ui::Label* station = nullptr;
    ui::Label* visit = nullptr;
    ui::Label* activity = nullptr;
    ui::Label* activityDate = nullptr;
};

// Draws the trip, station, visit, activity and its start date as the document holds them.
inline void drawContext(const work::ActivityContext& context, const ContextLabels& labels)
{
    const std::pair<ui::Label*, const std::string*> shown[] = {
        {labels.trip, &context.trip},
        {labels.station, &context.station},
        {labels.visit, &context.visit},
        {labels.activity, &context.activity},
        {labels.activityDate, &context.activityStartDate},
    };
    for (const auto& [label, value] : shown)
        if (label)
            label->setCaption(*value);
}

}  // namespace rl
