/*
 * Builds the parameterized SQL the group screen runs against the group tables, and the column
 * names its grids are designed with. activityCategories turns the document's activity and bio
 * group into the values the list queries bind, while groupFilters derives the categories the
 * screen shows and compares group files with. Every list query starts from kGroupHead, which binds
 * the organization first; each clause added after it pushes its value right away, so the values
 * stay in marker order. The list ends with kGroupOrder. groupCharacteristics and habitatQuestions
 * take the organization and group ID directly.
 */
#include "chargroups/GroupQueries.h"

#include "base/Text.h"
#include "common/CategoryNames.h"
#include "work/Document.h"

namespace rl::chargroups {

namespace {

// Organization IDs are CHAR(8): compared without their padding on every engine.
const char* const kGroupHead =
    "SELECT id_code, tsrchgrp_is_number, tsrchgrp_org_id, name, fld_act_type_nm, "
    "habitat_assess_ind, char_defined_ind, medium_type_name, intent_type_name FROM tsrchgrp "
    "WHERE RTRIM(tsrchgrp_org_id) = ?";
// Binds two values, activity type then medium, so callers push them in that order after the
// organization.
const char* const kTypeAndMedium = " AND fld_act_type_nm = ? AND medium_type_name = ?";
const char* const kIntent = " AND intent_type_name = ?";
const char* const kCommunity = " AND community_name = ?";
const char* const kGroupType = " AND res_grp_type_nm = ?";
// Appended last by every list query, because a clause added after the ORDER BY would be invalid
// SQL.
const char* const kGroupOrder = " ORDER BY id_code";

// The intent marked, as the group tables name it.
std::string intentName(const work::Activity& activity)
{
    // When several marks are set, the first test wins: individual before taxon abundance before
    // tissue. With none set the intent is "".
    return activity.individual       ? "Individual"
           : activity.taxonAbundance ? "Taxon Abundance"
           : activity.tissue         ? "Tissue"
                                     : "";
}


}  // namespace

ActivityCategories activityCategories(const work::Document& document)
{
    const work::Activity& act = document.activity;
    // Sample is tested before field, so an activity marked both is a sample. This uses
    // mediumShown, while groupFilters uses the trimmed medium.
    return {.organization = document.organization.id(),
            .activityType = act.sample  ? kSampleType
                            : act.field ? "Field Msr/Obs"
                                        : "",
            .medium = act.mediumShown,
            .intent = intentName(act),
            .community = act.community,
            .groupType = document.bioGroup.typeName};
}

GroupFilters groupFilters(const work::Document& document)
{
    const work::Activity& act = document.activity;
    GroupFilters f;
    const std::string& category = act.category;
    // The tests run in order: a habitat category wins over sample, and the routine measurement
    // category maps to "Field Msr/Obs". Any other category passes through unchanged, so a category
    // that is neither habitat nor routine measurement, on an activity not marked sample, is its
    // own activity type.
    f.activityType = isHabitat(category)       ? "Habitat"
                     : act.sample              ? kSampleType
                     : category == kRoutineMsr ? "Field Msr/Obs"
                                               : category;
    f.medium = base::trim(act.medium);
    // Only a biological activity is looked for by its intent, and only a taxon abundance by its
    // community and bio group type.
    if (act.medium != kBiological)
        return f;
    f.intent = intentName(act);
    // The intent is filled for any biological activity, but the community and result group only
    // for a taxon abundance.
    if (act.taxonAbundance) {
        f.community = base::trim(act.community);
        f.resultGroup = base::trim(document.bioGroup.typeName);
    }
    return f;
}

GroupQuery habitatGroups(const ActivityCategories& a)
{
    return {std::string(kGroupHead) + " AND habitat_assess_ind = 'Y'" + kGroupOrder,
            {a.organization}};
}

GroupQuery loggerGroups(const ActivityCategories& a)
{
    return {std::string(kGroupHead) +
                " AND fld_act_type_nm = 'Data Logger' AND habitat_assess_ind = 'N'" + kGroupOrder,
            {a.organization}};
}

GroupQuery activityGroups(const ActivityCategories& a)
{
    GroupQuery q{std::string(kGroupHead) + kTypeAndMedium,
                 {a.organization, a.activityType, a.medium}};
    // The tests run in sequence and a later true test replaces an earlier one. Example: intent
    // "Taxon Abundance" gives GroupType even when a community is held without a group type. A
    // medium other than kBiological gives TypeAndMedium whatever came before. A biological
    // activity with no intent held keeps NoHabitat.
    enum { NoHabitat, Intent, Community, GroupType, TypeAndMedium } choice = NoHabitat;
    if (base::held(a.intent) && a.community.empty())
        choice = Intent;
    if (base::held(a.community) && a.groupType.empty())
        choice = Community;
    if (a.intent == "Taxon Abundance")
        choice = GroupType;
    if (a.medium != kBiological)
        choice = TypeAndMedium;
    // Intent, Community and GroupType share one cumulative path. GroupType binds intent, community
    // and group type; Community stops after the community; Intent stops after the intent. Each
    // value is pushed next to its clause, keeping marker order.
    switch (choice) {
        case NoHabitat:
            q.sql += " AND habitat_assess_ind = 'N'";
            break;
        case TypeAndMedium:
            break;
        case GroupType:
        case Community:
        case Intent:
            q.sql += kIntent;
            q.values.push_back(a.intent);
            if (choice == Intent)
                break;
            q.sql += kCommunity;
            q.values.push_back(a.community);
            if (choice == Community)
                break;
            q.sql += kGroupType;
            q.values.push_back(a.groupType);
            break;
    }
    q.sql += kGroupOrder;
    return q;
}

// The intent is always bound. The community is added when a group type is held, or when a
// community is held with no group type. Example: community "X" and group type "" give four clauses
// after the organization and five values.
GroupQuery biologicalGroups(const ActivityCategories& a)
{
    GroupQuery q{std::string(kGroupHead) + kTypeAndMedium + kIntent,
                 {a.organization, a.activityType, a.medium, a.intent}};
    const bool groupType = base::held(a.groupType);
    if (groupType || (base::held(a.community) && a.groupType.empty())) {
        q.sql += kCommunity;
        q.values.push_back(a.community);
    }
    if (groupType) {
        q.sql += kGroupType;
        q.values.push_back(a.groupType);
    }
    q.sql += kGroupOrder;
    return q;
}

// Joins the group to its characteristic assignments, definitions and characteristics within one
// organization. The row_id > ' ' test drops definitions whose row ID is empty or only blanks,
// which is how groups without row IDs come back with no rows.
GroupQuery groupCharacteristics(const std::string& organization, const std::string& groupId)
{
    return {
        "SELECT tsrccga.tsrchgrp_is_number, tsrccga.tsrchar_is_number, "
        "tsrccga.tsrccga_is_number, tsrccga.tsrccga_org_id, tsrccga.sequence_number, "
        "tsrchdef.tsrccga_is_number, tsrchdef.tsrchdef_is_number, tsrchdef.row_id, "
        "tsrchdef.uom_name, tsrchdef.smpl_frac_type_nm, tsrchdef.tsrchdef_org_id, "
        "tsrchgrp.tsrchgrp_is_number, tsrchgrp.id_code, tsrchgrp.tsrchgrp_org_id, "
        "tsrchgrp.fld_act_type_nm, tsrchgrp.medium_type_name, tsrchar.tsrchar_is_number, "
        "tsrchar.display_name, tsrchar.d_scr_type_cd "
        "FROM tsrccga, tsrchdef, tsrchgrp, tsrchar "
        "WHERE RTRIM(tsrchgrp.tsrchgrp_org_id) = ? "
        "AND tsrchgrp.tsrchgrp_org_id = tsrchdef.tsrchdef_org_id "
        "AND tsrchgrp.tsrchgrp_org_id = tsrccga.tsrccga_org_id "
        "AND tsrchgrp.tsrchgrp_is_number = tsrccga.tsrchgrp_is_number "
        "AND tsrchar.tsrchar_is_number = tsrccga.tsrchar_is_number "
        "AND tsrccga.tsrccga_is_number = tsrchdef.tsrccga_is_number "
        "AND tsrchgrp.id_code = ? AND tsrchdef.row_id > ' ' "
        "ORDER BY tsrccga.sequence_number",
        {organization, groupId}};
}

// DISTINCT removes repeats that the two-table join could yield. Questions are ordered by their
// tsrhcsc number.
GroupQuery habitatQuestions(const std::string& organization, const std::string& groupId)
{
    return {
        "SELECT DISTINCT tsrchgrp.tsrchgrp_org_id, tsrchgrp.tsrchgrp_is_number, "
        "tsrchgrp.id_code, tsrhcsc.tsrhcsc_org_id, tsrhcsc.tsrchgrp_is_number, "
        "tsrhcsc.characterstc_name, tsrhcsc.description_text, tsrhcsc.row_id, "
        "tsrhcsc.tsrhcsc_is_number, tsrchgrp.char_defined_ind FROM tsrchgrp, tsrhcsc "
        "WHERE RTRIM(tsrchgrp.tsrchgrp_org_id) = ? "
        "AND tsrchgrp.tsrchgrp_org_id = tsrhcsc.tsrhcsc_org_id "
        "AND tsrchgrp.tsrchgrp_is_number = tsrhcsc.tsrchgrp_is_number "
        "AND tsrchgrp.id_code = ? ORDER BY tsrhcsc.tsrhcsc_is_number",
        {organization, groupId}};
}

// These names match the keys fillGroupList reads from the recordset ("ID_CODE", "NAME",
// "CHAR_DEFINED_IND"), so renaming one here means changing it there too.
std::vector<std::string> groupListColumns()
{
    return {"ID_CODE",
            "NAME",
            "CHAR_DEFINED_IND",
            "TSRCHGRP_IS_NUMBER",
            "TSRCHGRP_ORG_ID",
            "FLD_ACT_TYPE_NM",
            "HABITAT_ASSESS_IND",
            "MEDIUM_TYPE_NAME",
            "INTENT_TYPE_NAME"};
}

std::vector<std::string> characteristicColumns()
{
    return {"ROW_ID",
            "DISPLAY_NAME",
            "UOM_NAME",
            "SMPL_FRAC_TYPE_NM",
            "TSRCHGRP_IS_NUMBER",
            "TSRCHAR_IS_NUMBER",
            "TSRCCGA_IS_NUMBER",
            "TSRCCGA_ORG_ID",
            "SEQUENCE_NUMBER",
            "TSRCHDEF_IS_NUMBER",
            "TSRCHDEF_ORG_ID",
            "ID_CODE",
            "TSRCHGRP_ORG_ID",
            "FLD_ACT_TYPE_NM",
            "MEDIUM_TYPE_NAME",
            "D_SCR_TYPE_CD"};
}

std::vector<std::string> habitatQuestionColumns()
{
    return {"ROW_ID",          "CHARACTERSTC_NAME",  "DESCRIPTION_TEXT",
            "TSRCHGRP_ORG_ID", "TSRCHGRP_IS_NUMBER", "ID_CODE",
            "TSRHCSC_ORG_ID",  "TSRHCSC_IS_NUMBER",  "CHAR_DEFINED_IND"};
}

}  // namespace rl::chargroups
