/*
 * Feeds data controls' rows to the lists that show them. A DataControl starts hidden and, on
 * refresh, runs its SELECT through the environment's query runner, then calls each bound callback
 * in binding order. DataCombo and DataList register a callback that copies one column of every row
 * into their items.
 */
#include "ui/Data.h"

#include "ui/Form.h"

namespace ui {

DataControl::DataControl(Form& f, std::string name, Control* container)
    : Control(f, Kind::DataControl, std::move(name), container)
{
    setVisible(false);
}

void DataControl::setRecordSource(const std::string& sql, std::vector<std::string> params)
{
    m_sql = sql;
    m_params = std::move(params);
}

void DataControl::refresh()
{
    base::QueryRunner* q = form().env().queries;
    // Without a query runner, the refresh throws before the rows are touched.
    if (!q)
        throw base::noDatabase();
    // If select throws, m_rows and the bound lists keep their previous contents, because the
    // callbacks below never run.
    m_rows = q->select(m_conn, m_sql, m_params);
    touch();
    for (auto& f : m_bound)
        f();
}

DataCombo::DataCombo(Form& f, std::string name, Control* container)
    : ComboBox(f, std::move(name), container, Kind::DataCombo)
{
}

void DataCombo::bind(DataControl& source)
{
    source.onRefresh([this, &source] {
        std::vector<std::string> items;
        // m_field is read at each refresh, so setListField may be called after bind.
        for (std::size_t r = 0; r < source.recordset().rows.size(); ++r)
            items.push_back(source.recordset().text(r, m_field));
        replaceItems(items);
    });
}

DataList::DataList(Form& f, std::string name, Control* container)
    : ListBox(f, std::move(name), container, Kind::DataList)
{
}

void DataList::bind(DataControl& source)
{
    source.onRefresh([this, &source] {
        std::vector<std::string> items;
        for (std::size_t r = 0; r < source.recordset().rows.size(); ++r)
            items.push_back(source.recordset().text(r, m_field));
        replaceItems(items);
    });
}

}  // namespace ui
