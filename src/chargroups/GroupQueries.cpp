#include "chargroups/GroupQueries.h"

#include "activity/frmActivity.h"
#include "base/Text.h"
#include "chargroups/frmResult.h"
#include "common/CategoryNames.h"
#include "context/Program.h"

namespace rl::chargroups {

namespace {

// Organization IDs are CHAR(8): compared without their padding on every engine.
const char* const kGroupHead =
    "SELECT id_code, tsrchgrp_is_number, tsrchgrp_org_id, name, fld_act_type_nm, "
    "habitat_assess_ind, char_defined_ind, medium_type_name, intent_type_name FROM tsrchgrp "
    "WHERE RTRIM(tsrchgrp_org_id) = ?";
const char* const kTypeAndMedium = " AND fld_act_type_nm = ? AND medium_type_name = ?";
const char* const kIntent = " AND intent_type_name = ?";
const char* const kCommunity = " AND community_name = ?";
const char* const kGroupType = " AND res_grp_type_nm = ?";
const char* const kGroupOrder = " ORDER BY id_code";

}  // namespace

ActivityCategories activityCategories(Program& program)
{
    frmActivity& act = program.frmActivity();
    ActivityCategories a;
    a.organization = program.work().organization.id();
    a.activityType = act.lblActivityType.caption();
    if (a.activityType == kFieldType)
        a.activityType = "Field Msr/Obs";
    a.medium = act.lblMediumDisplay.caption();
    a.intent = act.lblIntentDisplay.caption();
    a.community = act.lblCommunityView.caption();
    a.groupType = program.frmResult().groupTypeName();
    return a;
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
    enum { NoHabitat, Intent, Community, GroupType, TypeAndMedium } choice = NoHabitat;
    if (base::held(a.intent) && a.community.empty())
        choice = Intent;
    if (base::held(a.community) && a.groupType.empty())
        choice = Community;
    if (a.intent == "Taxon Abundance")
        choice = GroupType;
    if (a.medium != kBiological)
        choice = TypeAndMedium;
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
