// The group filters and the group query, each a function of the document alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chargroups/GroupQueries.h"
#include "work/Document.h"

namespace test {
namespace {

using rl::chargroups::GroupFilters;
using rl::chargroups::GroupQuery;

// What the activity screen and the result page committed, and what the group screen and the
// activity's group query then ask of a group.
struct FilterCase {
    const char* what;
    bool sample;
    const char* category;
    const char* medium;
    int intent;  // 0 none, 1 individual, 2 taxon abundance, 3 tissue
    const char* community;
    const char* groupType;  // the bio group type's long name the result page committed
    GroupFilters filters;
    const char* where;  // the query's conditions after the organization's
    std::vector<std::string> values;
};

const char* const kTypeAndMedium = " AND fld_act_type_nm = ? AND medium_type_name = ?";

const std::vector<FilterCase>& filterCases()
{
    // One case a block: its document, then what it gives.
    // clang-format off
    static const std::vector<FilterCase> cases = {
        {"a field measurement, an earlier bio group type left",
         false, "Routine Msr/Obs", "Water", 0, "", "Multi-Taxon Population Census",
         {"Field Msr/Obs", "Water", "", "", ""},
         kTypeAndMedium, {"Field Msr/Obs", "Water"}},
        {"a replicate measurement keeps its category",
         false, "Replicate Msr/Obs", "Water", 0, "", "",
         {"Replicate Msr/Obs", "Water", "", "", ""},
         kTypeAndMedium, {"Field Msr/Obs", "Water"}},
        {"a portable logger keeps its category",
         false, "Portable Data Logger", "Water", 0, "", "",
         {"Portable Data Logger", "Water", "", "", ""},
         kTypeAndMedium, {"Field Msr/Obs", "Water"}},
        {"a habitat assessment has no medium",
         false, "Replicate Habitat Assessment", "", 0, "", "",
         {"Habitat", "", "", "", ""},
         kTypeAndMedium, {"Field Msr/Obs", ""}},
        {"a sample of sediment",
         true, "Routine Sample", "Sediment", 0, "", "",
         {"Sample", "Sediment", "", "", ""},
         kTypeAndMedium, {"Sample", "Sediment"}},
        {"an intent of a water sample is no filter",
         true, "Routine Sample", "Water", 2, "", "Single Taxon Group Summary",
         {"Sample", "Water", "", "", ""},
         kTypeAndMedium, {"Sample", "Water"}},
        {"a biological sample of no intent lists no habitat group",
         true, "Routine Sample", "Biological", 0, "", "",
         {"Sample", "Biological", "", "", ""},
         " AND fld_act_type_nm = ? AND medium_type_name = ? AND habitat_assess_ind = 'N'",
         {"Sample", "Biological"}},
        {"individuals",
         true, "Routine Sample", "Biological", 1, "", "Single Taxon Individuals",
         {"Sample", "Biological", "Individual", "", ""},
         " AND fld_act_type_nm = ? AND medium_type_name = ? AND intent_type_name = ?",
         {"Sample", "Biological", "Individual"}},
        {"tissue",
         true, "Field Replicate", "Biological", 3, "", "",
         {"Sample", "Biological", "Tissue", "", ""},
         " AND fld_act_type_nm = ? AND medium_type_name = ? AND intent_type_name = ?",
         {"Sample", "Biological", "Tissue"}},
        {"taxon abundance of a community by its bio group type",
         true, "Routine Sample", "Biological", 2, "Fish/Nekton", "Single Taxon Group Summary",
         {"Sample", "Biological", "Taxon Abundance", "Fish/Nekton", "Single Taxon Group Summary"},
         " AND fld_act_type_nm = ? AND medium_type_name = ? AND intent_type_name = ?"
         " AND community_name = ? AND res_grp_type_nm = ?",
         {"Sample", "Biological", "Taxon Abundance", "Fish/Nekton", "Single Taxon Group Summary"}},
        {"taxon abundance without a bio group type asks for none",
         true, "Routine Sample", "Biological", 2, "Benthic Macroinvertebrates", "",
         {"Sample", "Biological", "Taxon Abundance", "Benthic Macroinvertebrates", ""},
         " AND fld_act_type_nm = ? AND medium_type_name = ? AND intent_type_name = ?"
         " AND community_name = ? AND res_grp_type_nm = ?",
         {"Sample", "Biological", "Taxon Abundance", "Benthic Macroinvertebrates", ""}},
    };
    // clang-format on
    return cases;
}

// The document as the screens leave it for the case, in the format and mode given; a batch
// file has the activity's details block written, a KAV file none.
rl::work::Document documentOf(const FilterCase& c, bool kav, bool standAlone)
{
    rl::work::Document d;
    d.format = {.batch = !kav, .kav = kav, .saveKav = kav};
    d.mode = standAlone ? rl::work::Mode::StandAlone : rl::work::Mode::Connected;
    d.organization = rl::work::Organization("REEDBAY");
    rl::work::Activity& a = d.activity;
    a.sample = c.sample;
    a.field = !c.sample;
    a.category = c.category;
    a.medium = a.mediumShown = c.medium;
    a.individual = c.intent == 1;
    a.taxonAbundance = c.intent == 2;
    a.tissue = c.intent == 3;
    a.community = c.community;
    d.bioGroup.typeName = c.groupType;
    // A batch activity's details are in the file before its groups are offered; a KAV file has
    // none: the filters are the same.
    d.detailsWritten = !kav;
    return d;
}

TEST(GroupFilters, TheActivityDecidesTheFiltersAndTheQueryInEveryFormatAndMode)
{
    const std::string head =
        "SELECT id_code, tsrchgrp_is_number, tsrchgrp_org_id, name, fld_act_type_nm, "
        "habitat_assess_ind, char_defined_ind, medium_type_name, intent_type_name FROM tsrchgrp "
        "WHERE RTRIM(tsrchgrp_org_id) = ?";
    for (const FilterCase& c : filterCases()) {
        std::vector<std::string> values{"REEDBAY"};
        values.insert(values.end(), c.values.begin(), c.values.end());
        for (const bool kav : {false, true}) {
            for (const bool standAlone : {false, true}) {
                SCOPED_TRACE(std::string(c.what) + (kav ? ", KAV" : ", batch") +
                             (standAlone ? ", stand-alone" : ", connected"));
                const rl::work::Document d = documentOf(c, kav, standAlone);
                EXPECT_EQ(rl::chargroups::groupFilters(d), c.filters);
                const GroupQuery q =
                    rl::chargroups::activityGroups(rl::chargroups::activityCategories(d));
                EXPECT_EQ(q.sql, head + c.where + " ORDER BY id_code");
                EXPECT_EQ(q.values, values);
            }
        }
    }
}

// The group screen compares trimmed categories: a community and bio group type with blanks
// around them are needed without.
TEST(GroupFilters, TheBiologicalFiltersAreTrimmed)
{
    rl::work::Document d;
    d.activity = {.sample = true,
                  .category = "Routine Sample",
                  .medium = "Biological",
                  .taxonAbundance = true,
                  .community = " Fish/Nekton  "};
    d.bioGroup.typeName = "Multi-Taxon Population Census ";
    const GroupFilters f = rl::chargroups::groupFilters(d);
    EXPECT_EQ(f.community, "Fish/Nekton");
    EXPECT_EQ(f.resultGroup, "Multi-Taxon Population Census");
}

}  // namespace
}  // namespace test
