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

// The organization's trips, in the order the database gives them.
inline const std::string kTripQuery =
    "SELECT tsrtrip_org_id, id_code, name, start_date, tsrtrip_is_number FROM tsrtrip "
    "WHERE tsrtrip_org_id = ?";

// One trip's name and start date (organization, trip number): the trip of a file added to.
inline const std::string kTripOfFileQuery =
    "SELECT name, start_date FROM tsrtrip WHERE RTRIM(tsrtrip_org_id) = ? "
    "AND tsrtrip_is_number = ?";

// The projects of one existing trip (organization, organization, trip number).
inline const std::string kTripProjectQuery =
    "SELECT DISTINCT tsrtpa.tsrtrip_org_id, tsrtpa.tsrtrip_is_number, tsrtpa.tsmproj_is_number, "
    "tsrtpa.tsmproj_org_id, tsmproj.tsmproj_org_id, tsmproj.tsmproj_is_number, "
    "tsmproj.identification_cd, tsmproj.name FROM tsrtpa, tsmproj "
    "WHERE tsmproj.tsmproj_org_id = tsrtpa.tsmproj_org_id "
    "AND tsmproj.tsmproj_is_number = tsrtpa.tsmproj_is_number AND tsrtpa.tsrtrip_org_id = ? "
    "AND tsrtpa.tsmproj_org_id = ? AND tsrtpa.tsrtrip_is_number = ? "
    "ORDER BY tsmproj.identification_cd";

// The organization's projects a new trip can serve.
inline const std::string kNewTripProjectQuery =
    "SELECT DISTINCT tsmproj.tsmproj_is_number, tsmproj.identification_cd, tsmproj.name, "
    "tsmproj.tsmproj_org_id FROM tsmproj WHERE tsmproj.tsmproj_org_id = ? "
    "ORDER BY tsmproj.identification_cd";

}  // namespace rl
