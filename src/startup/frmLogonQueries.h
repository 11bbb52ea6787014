#pragma once

#include <string>
#include <vector>

namespace rl {

// Every organization but the placeholder "ZZZZZZZZ", by ID (grid columns: org_id, name).
inline const std::string kOrganizationQuery =
    "SELECT org_id, name FROM tsmorgan WHERE org_id < ? OR org_id > ? ORDER BY org_id";
inline const std::vector<std::string> kOrganizationQueryParams = {"ZZZZZZZZ", "ZZZZZZZZ"};

// All projects of one organization, for the KAV road (no trip narrows them).
inline const std::string kKavProjectQuery =
    "SELECT DISTINCT tsmproj.tsmproj_org_id, tsmproj.tsmproj_is_number, "
    "tsmproj.identification_cd, tsmproj.name FROM tsmproj "
    "WHERE tsmproj.tsmproj_org_id = ? ORDER BY tsmproj.identification_cd";

}  // namespace rl
