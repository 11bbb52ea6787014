#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/QueryRunner.h"
#include "base/ResultSet.h"
#include "ui/Control.h"
#include "ui/Lists.h"

namespace ui {

// A data control: the screens set connection, user, password and record source, then refresh;
// the bound grids, lists and combos fill themselves from the rows.
class DataControl : public Control {
public:
    DataControl(Form& f, std::string name, Control* container = nullptr);

    const std::string& connectionString() const { return m_conn.connect; }
    void setConnectionString(const std::string& s) { m_conn.connect = s; }
    const std::string& userName() const { return m_conn.user; }
    void setUserName(const std::string& s) { m_conn.user = s; }
    // Shares the one kept copy of the password.
    void setPassword(const base::Secret& s) { m_conn.password = s; }
    const std::string& recordSource() const { return m_sql; }
    // The SELECT and the values bound to its '?' markers.
    void setRecordSource(const std::string& sql, std::vector<std::string> params = {});

    // Runs the record source; throws base::DatabaseError and leaves the last rows on failure.
    void refresh();
    const base::ResultSet& recordset() const { return m_rows; }
    // Called after every successful refresh, in the order of binding.
    void onRefresh(std::function<void()> f) { m_bound.push_back(std::move(f)); }

private:
    base::Connection m_conn;
    std::string m_sql;
    std::vector<std::string> m_params;
    base::ResultSet m_rows;
    std::vector<std::function<void()>> m_bound;
};

// DataCombo / DataList: one column of a data control's rows as the list.
class DataCombo : public ComboBox {
public:
    DataCombo(Form& f, std::string name, Control* container = nullptr);
    void setListField(const std::string& column) { m_field = column; }
    void bind(DataControl& source);

private:
    std::string m_field;
};

class DataList : public ListBox {
public:
    DataList(Form& f, std::string name, Control* container = nullptr);
    void setListField(const std::string& column) { m_field = column; }
    void bind(DataControl& source);

private:
    std::string m_field;
};

}  // namespace ui
