#include "work/Slices.h"

namespace rl::work {

const std::string& fileOrganization(const Work& work)
{
    return standAlone(work) ? work.standAloneOrganization.id() : work.organization.id();
}

void takeCollection(Document& document, const Collection& collection)
{
    if (collection.procedure != document.collection.procedure ||
        collection.gear != document.collection.gear)
        document.gear = {};
    document.collection = collection;
}

void takeGroup(Document& document, const CharacteristicGroup& group)
{
    document.group = group;
    document.entered = {};
    // The limits start as the group's rows, up to the first without a row ID.
    document.lab.rows.clear();
    for (const GroupRow& row : group.rows) {
        if (row.rowId.empty())
            break;
        document.lab.rows.push_back({.rowId = row.rowId,
                                     .name = row.name,
                                     .units = row.units,
                                     .detection = {},
                                     .low = {},
                                     .high = {}});
    }
}

void takeLaboratory(Document& document, Laboratory lab)
{
    lab.organization = fileOrganization(document);
    document.lab = std::move(lab);
}

Laboratory carriedLaboratory(const Document& document)
{
    if (document.lab.organization != fileOrganization(document))
        return {};
    return document.lab;
}

void keepGroupRows(Laboratory& lab, const CharacteristicGroup& group)
{
    for (const GroupRow& row : group.rows) {
        if (row.rowId.empty())
            break;
        lab.rows.emplace_back();
    }
    for (LimitRow& row : lab.rows)
        row = {};
}

void beginActivity(Document& document)
{
    document.sampleLeftBack = false;
    document.depth = {};
    document.collection = {};
    document.sample = {};
    document.gear = {};
    document.group = {};
    document.entered = {};
    document.bioGroup = {};
}

void beginFile(Document& document)
{
    // No context or logger run of the last file carries over.
    document.context = {};
    document.logger = {};
    beginActivity(document);
    // The laboratory waits for the next file; carriedLaboratory offers it to the same
    // organization only.
}

}  // namespace rl::work
