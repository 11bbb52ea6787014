#include "db/Odbc.h"

#include <algorithm>
#include <cctype>
#include <vector>
#include <utility>

namespace db {

namespace {

bool ok(SQLRETURN rc)
{
    return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO;
}

SQLCHAR* text(const std::string& s)
{
    // The ODBC API takes non-const pointers for input strings it never writes.
    return reinterpret_cast<SQLCHAR*>(const_cast<char*>(s.c_str()));
}

// A byte that can be part of a word (a letter, a digit, '_', any byte of a non-ASCII
// character).
bool wordByte(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return b >= 0x80 || b == '_' || std::isalnum(b);
}

// Masks the secret where it stands as a value of its own, never inside a longer word: a short
// password's letters starred in the driver's words would give it away.
std::string blankOut(const std::string& message, const std::string& secret)
{
    if (secret.empty())
        return message;
    std::string out;
    std::size_t from = 0;
    for (std::size_t at = message.find(secret); at != std::string::npos;
         at = message.find(secret, at + 1)) {
        const std::size_t end = at + secret.size();
        if (at < from || (at > 0 && wordByte(message[at - 1]) && wordByte(secret.front())) ||
            (end < message.size() && wordByte(message[end]) && wordByte(secret.back())))
            continue;
        out.append(message, from, at - from);
        out += "***";
        from = end;
    }
    out.append(message, from);
    return out;
}

// The SQLSTATE of the first diagnostic record, "" when there is none.
std::string sqlState(const Handle& h)
{
    SQLCHAR state[6] = {};
    SQLINTEGER native = 0;
    SQLCHAR msg[2] = {};
    SQLSMALLINT len = 0;
    const SQLRETURN rc = SQLGetDiagRec(h.type(), h.get(), 1, state, &native, msg, sizeof msg, &len);
    return ok(rc) ? std::string(reinterpret_cast<char*>(state)) : std::string{};
}

}  // namespace

// ---- Handle

Handle::Handle(SQLSMALLINT type, SQLHANDLE parent) : m_type(type)
{
    const SQLRETURN rc = SQLAllocHandle(type, parent, &m_handle);
    if (!ok(rc)) {
        m_handle = SQL_NULL_HANDLE;
        throw base::DatabaseError("HY001", "The ODBC driver manager could not allocate a handle.");
    }
}

Handle::~Handle()
{
    reset();
}

Handle::Handle(Handle&& other) noexcept
    : m_type(other.m_type), m_handle(std::exchange(other.m_handle, static_cast<SQLHANDLE>(nullptr)))
{
}

Handle& Handle::operator=(Handle&& other) noexcept
{
    if (this != &other) {
        reset();
        m_type = other.m_type;
        m_handle = std::exchange(other.m_handle, static_cast<SQLHANDLE>(nullptr));
    }
    return *this;
}

void Handle::reset()
{
    if (m_handle != SQL_NULL_HANDLE)
        SQLFreeHandle(m_type, m_handle);
    m_handle = SQL_NULL_HANDLE;
}

base::DatabaseError diagnostics(const Handle& h, const std::string& what, const std::string& secret)
{
    std::string state, message;
    for (SQLSMALLINT i = 1;; ++i) {
        SQLCHAR st[6] = {};
        SQLINTEGER native = 0;
        SQLSMALLINT len = 0;
        std::string buf(1024, '\0');
        SQLRETURN rc = SQLGetDiagRec(h.type(), h.get(), i, st, &native, text(buf),
                                     static_cast<SQLSMALLINT>(buf.size()), &len);
        if (rc == SQL_SUCCESS_WITH_INFO && len >= static_cast<SQLSMALLINT>(buf.size())) {
            buf.assign(static_cast<std::size_t>(len) + 1, '\0');
            rc = SQLGetDiagRec(h.type(), h.get(), i, st, &native, text(buf),
                               static_cast<SQLSMALLINT>(buf.size()), &len);
        }
        if (!ok(rc))
            break;
        buf.resize(std::min<std::size_t>(static_cast<std::size_t>(len), buf.size()));
        while (!buf.empty() && (buf.back() == '\n' || buf.back() == '\r' || buf.back() == ' '))
            buf.pop_back();
        for (char& ch : buf)
            if (ch == '\n' || ch == '\r')
                ch = ' ';
        if (state.empty())
            state = reinterpret_cast<char*>(st);
        if (!buf.empty())
            message += (message.empty() ? "" : " ") + buf;
        if (i >= 4)  // the first records carry the cause; the rest repeat it
            break;
    }
    if (state.empty())
        state = "HY000";
    if (message.empty())
        message = what + " failed.";
    return base::DatabaseError(state, blankOut(message, secret));
}

base::DatabaseError withoutSecret(const base::DatabaseError& e, const std::string& secret)
{
    return base::DatabaseError(e.sqlState(), blankOut(e.message(), secret));
}

// ---- Environment

Environment::Environment() : m_env(SQL_HANDLE_ENV, SQL_NULL_HANDLE)
{
    const SQLRETURN rc = SQLSetEnvAttr(m_env.get(), SQL_ATTR_ODBC_VERSION,
                                       reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    if (!ok(rc))
        throw diagnostics(m_env, "Setting ODBC 3 behaviour");
}

// ---- Connection

Connection::Connection(const std::string& dataSource, const std::string& user,
                       const std::string& password, int loginSeconds)
    : m_dbc(SQL_HANDLE_DBC, m_env.handle().get())
{
    const auto login = reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(loginSeconds));
    SQLSetConnectAttr(m_dbc.get(), SQL_ATTR_LOGIN_TIMEOUT, login, 0);
    SQLSetConnectAttr(m_dbc.get(), SQL_ATTR_CONNECTION_TIMEOUT, login, 0);
    // Read-only before the connection opens; drivers that take it only afterwards get it again.
    SQLSetConnectAttr(m_dbc.get(), SQL_ATTR_ACCESS_MODE,
                      reinterpret_cast<SQLPOINTER>(SQL_MODE_READ_ONLY), 0);
    const SQLRETURN rc = SQLConnect(m_dbc.get(), text(dataSource), SQL_NTS, text(user), SQL_NTS,
                                    text(password), SQL_NTS);
    if (!ok(rc))
        throw diagnostics(m_dbc, "Opening the data source", password);
    m_connected = true;
    SQLSetConnectAttr(m_dbc.get(), SQL_ATTR_ACCESS_MODE,
                      reinterpret_cast<SQLPOINTER>(SQL_MODE_READ_ONLY), 0);
}

Connection::~Connection()
{
    if (m_connected)
        SQLDisconnect(m_dbc.get());
}

bool Connection::dead() const
{
    SQLUINTEGER value = SQL_CD_FALSE;
    const SQLRETURN rc =
        SQLGetConnectAttr(m_dbc.get(), SQL_ATTR_CONNECTION_DEAD, &value, 0, nullptr);
    return ok(rc) && value == SQL_CD_TRUE;
}

void Connection::execute(const std::string& sql)
{
    Handle stmt(SQL_HANDLE_STMT, m_dbc.get());
    const SQLRETURN rc = SQLExecDirect(stmt.get(), text(sql), SQL_NTS);
    if (!ok(rc) && rc != SQL_NO_DATA)
        throw diagnostics(stmt, "Running the statement");
}

namespace {

// One column of the current row as text; nullopt for NULL. Long values come in chunks.
base::Value readText(const Handle& stmt, SQLUSMALLINT column)
{
    std::string value;
    char buf[1024];
    for (;;) {
        SQLLEN ind = 0;
        const SQLRETURN rc = SQLGetData(stmt.get(), column, SQL_C_CHAR, buf, sizeof buf, &ind);
        if (rc == SQL_NO_DATA)
            break;
        if (!ok(rc))
            throw diagnostics(stmt, "Reading a column");
        if (ind == SQL_NULL_DATA)
            return std::nullopt;
        const bool truncated = rc == SQL_SUCCESS_WITH_INFO && sqlState(stmt) == "01004";
        if (ind == SQL_NO_TOTAL || ind >= static_cast<SQLLEN>(sizeof buf) || truncated) {
            value.append(buf, sizeof buf - 1);
            continue;
        }
        value.append(buf, static_cast<std::size_t>(ind));
        break;
    }
    return value;
}

std::string columnName(const Handle& stmt, SQLUSMALLINT column)
{
    std::string name(256, '\0');
    SQLSMALLINT len = 0, type = 0, digits = 0, nullable = 0;
    SQLULEN size = 0;
    SQLRETURN rc =
        SQLDescribeCol(stmt.get(), column, text(name), static_cast<SQLSMALLINT>(name.size()), &len,
                       &type, &size, &digits, &nullable);
    if (ok(rc) && len >= static_cast<SQLSMALLINT>(name.size())) {
        name.assign(static_cast<std::size_t>(len) + 1, '\0');
        rc = SQLDescribeCol(stmt.get(), column, text(name), static_cast<SQLSMALLINT>(name.size()),
                            &len, &type, &size, &digits, &nullable);
    }
    if (!ok(rc))
        throw diagnostics(stmt, "Describing a column");
    name.resize(std::min<std::size_t>(static_cast<std::size_t>(len), name.size()));
    return name;
}

}  // namespace

namespace {

// Column buffers of one block of rows: most values fit; a longer one sends the query back to
// be read cell by cell. The block stays small enough for the heap to reuse (larger buffers
// made and dropped for each query would leave it in pieces).
constexpr SQLLEN kCellBytes = 1024;
constexpr std::size_t kBlockBytes = 96 * 1024;

// How reading in blocks ended.
enum class Blocks {
    Read,        // every row read
    NotOffered,  // the driver takes no blocks: nothing was fetched, the statement reads on
    TooLong,     // a value did not fit the buffers: the statement is to be run again
};

// Every row read into `rows` a block at a time through bound buffers.
Blocks readInBlocks(const Handle& stmt, SQLSMALLINT count, std::vector<base::Row>& rows)
{
    const auto columns = static_cast<std::size_t>(count);
    const SQLULEN blockRows = std::clamp<std::size_t>(
        kBlockBytes / (columns * static_cast<std::size_t>(kCellBytes)), 1, 64);
    SQLULEN fetched = 0;
    std::vector<char> cells(columns * blockRows * static_cast<std::size_t>(kCellBytes));
    std::vector<SQLLEN> lengths(columns * blockRows);
    // Back to a row at a time with nothing bound, so that the statement reads on cell by cell
    // and keeps no pointer into these buffers.
    const auto unblocked = [&stmt] {
        SQLFreeStmt(stmt.get(), SQL_UNBIND);
        SQLSetStmtAttr(stmt.get(), SQL_ATTR_ROWS_FETCHED_PTR, nullptr, 0);
        SQLSetStmtAttr(stmt.get(), SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(1), 0);
        return Blocks::NotOffered;
    };
    if (!ok(SQLSetStmtAttr(stmt.get(), SQL_ATTR_ROW_ARRAY_SIZE,
                           reinterpret_cast<SQLPOINTER>(blockRows), 0)) ||
        !ok(SQLSetStmtAttr(stmt.get(), SQL_ATTR_ROWS_FETCHED_PTR, &fetched, 0)))
        return unblocked();
    for (std::size_t c = 0; c < columns; ++c)
        if (!ok(SQLBindCol(stmt.get(), static_cast<SQLUSMALLINT>(c + 1), SQL_C_CHAR,
                           cells.data() + c * blockRows * kCellBytes, kCellBytes,
                           lengths.data() + c * blockRows)))
            return unblocked();
    for (;;) {
        fetched = 0;
        const SQLRETURN rc = SQLFetch(stmt.get());
        if (rc == SQL_NO_DATA)
            break;
        if (!ok(rc))
            throw diagnostics(stmt, "Reading a row");
        for (SQLULEN r = 0; r < fetched; ++r) {
            base::Row row;
            row.reserve(columns);
            for (std::size_t c = 0; c < columns; ++c) {
                const SQLLEN n = lengths[c * blockRows + r];
                if (n == SQL_NULL_DATA) {
                    row.push_back(std::nullopt);
                    continue;
                }
                if (n < 0 || n >= kCellBytes)
                    return Blocks::TooLong;
                row.push_back(std::string(cells.data() + (c * blockRows + r) * kCellBytes,
                                          static_cast<std::size_t>(n)));
            }
            rows.push_back(std::move(row));
        }
    }
    return Blocks::Read;
}

}  // namespace

Handle Connection::run(const std::string& sql, const std::vector<std::string>& params,
                       int querySeconds)
{
    Handle stmt(SQL_HANDLE_STMT, m_dbc.get());
    // A driver that cannot keep the limit says so; the runner's own watch still holds.
    SQLSetStmtAttr(stmt.get(), SQL_ATTR_QUERY_TIMEOUT,
                   reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(querySeconds)), 0);
    // Every value goes in as text of SQL type CHAR, as the program's quoted literals did: on
    // Oracle a CHAR value compares with a CHAR column without regard to trailing blanks (a
    // VARCHAR value would not). An empty text goes in as NULL, as Oracle takes it, so that a
    // comparison with an empty value finds nothing on every engine.
    std::vector<SQLLEN> lengths(params.size());
    for (std::size_t i = 0; i < params.size(); ++i) {
        const std::string& p = params[i];
        lengths[i] = p.empty() ? SQL_NULL_DATA : static_cast<SQLLEN>(p.size());
        const SQLULEN columnSize = p.empty() ? 1 : p.size();
        const SQLRETURN rc = SQLBindParameter(stmt.get(), static_cast<SQLUSMALLINT>(i + 1),
                                              SQL_PARAM_INPUT, SQL_C_CHAR, SQL_CHAR, columnSize, 0,
                                              text(p), static_cast<SQLLEN>(p.size()), &lengths[i]);
        if (!ok(rc))
            throw diagnostics(stmt, "Binding a value");
    }
    SQLRETURN rc = SQLExecDirect(stmt.get(), text(sql), SQL_NTS);
    if (!ok(rc) && rc != SQL_NO_DATA)
        throw diagnostics(stmt, "Running the query");
    return stmt;
}

base::ResultSet Connection::select(const std::string& sql, const std::vector<std::string>& params,
                                   int querySeconds)
{
    Handle stmt = run(sql, params, querySeconds);

    base::ResultSet rs;
    SQLSMALLINT count = 0;
    if (!ok(SQLNumResultCols(stmt.get(), &count)))
        throw diagnostics(stmt, "Counting the columns");
    if (count <= 0)
        throw base::DatabaseError("24000", "The statement returned no rows to read.");
    for (SQLSMALLINT c = 1; c <= count; ++c)
        rs.columns.push_back(columnName(stmt, static_cast<SQLUSMALLINT>(c)));
    // A block at a time where every value fits the buffers; else cell by cell, however long
    // its values (the query run again where some rows were read in blocks already).
    switch (readInBlocks(stmt, count, rs.rows)) {
        case Blocks::Read:
            return rs;
        case Blocks::TooLong:
            rs.rows.clear();
            stmt = run(sql, params, querySeconds);
            break;
        case Blocks::NotOffered:
            break;
    }
    while (true) {
        const SQLRETURN rc = SQLFetch(stmt.get());
        if (rc == SQL_NO_DATA)
            break;
        if (!ok(rc))
            throw diagnostics(stmt, "Reading a row");
        base::Row row;
        row.reserve(static_cast<std::size_t>(count));
        for (SQLSMALLINT c = 1; c <= count; ++c)
            row.push_back(readText(stmt, static_cast<SQLUSMALLINT>(c)));
        rs.rows.push_back(std::move(row));
    }
    return rs;
}

}  // namespace db
