#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/QueryRunner.h"
#include "ui/Data.h"

namespace rl {

class Program;

// The data source every screen reads HALVEN through.
inline constexpr const char* kHalvenSource = "DSN=halven";

// The data source with the user and password the logon proved, for a query that needs no data control.
base::Connection halvenConnection(Program& program);

// Runs one SELECT straight on HALVEN, with no data control. Throws base::DatabaseError.
base::ResultSet selectFromHalven(Program& program, const std::string& sql,
                                 const std::vector<std::string>& params);

// Points a data control at HALVEN with the logon's user and password.
void connectToHalven(Program& program, ui::DataControl& data);

// Runs the bound query into the data control (connected as above). Returns the message of a
// database failure, worded one way for every screen, which leaves the rows shown before; nothing
// when the rows were read.
std::optional<std::string> runQuery(Program& program, ui::DataControl& data, const std::string& sql,
                                    std::vector<std::string> params = {});

}  // namespace rl
