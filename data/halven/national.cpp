// A national-size HALVEN for the benchmarks: writes INSERT statements for the tables of
// schema.sql to standard output, the same rows on every run. Run after schema.sql on SQLite or
// PostgreSQL; it may also go next to demo.sql, as it shares no key with it.
//
//   halven_national [scale]     scale 1 (the default) is the national size; 0.02 a small copy
//
// At scale 1: 60 organizations (the first holds about a sixth of everything), 6,000 stations
// with their location points, 2,500 trips, 25,000 visits, 23,367 characteristics, 51,200 taxa,
// 521 units and 400 characteristic groups of 10 to 60 rows; labs, procedures, gear and people
// in proportion. The last lines are comments "-- rows <table> <count>" for checking a load.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

// A fixed sequence of numbers, the same on every machine (no library distribution).
class Sequence {
public:
    unsigned next()
    {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<unsigned>(m_state >> 33);
    }
    int below(int n) { return static_cast<int>(next() % static_cast<unsigned>(n)); }

private:
    unsigned long long m_state = 0x5eed;
};

std::string quoted(const std::string& s)
{
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("''") : std::string(1, c);
    return q + "'";
}

std::string padded(const std::string& s, std::size_t width)
{
    return quoted(s + std::string(width > s.size() ? width - s.size() : 0, ' '));
}

std::string num(long long n)
{
    return std::to_string(n);
}

std::string date(int year, int month, int day)
{
    char b[16];
    std::snprintf(b, sizeof b, "'%04d-%02d-%02d'", year, month, day);
    return b;
}

std::string code(const char* prefix, int n, int width)
{
    char b[32];
    std::snprintf(b, sizeof b, "%s%0*d", prefix, width, n);
    return b;
}

// Rows written as multi-row INSERTs, counted per table.
class Writer {
public:
    ~Writer() { flush(); }
    void row(const std::string& table, const std::vector<std::string>& values)
    {
        if (table != m_table || m_rows == kBatch)
            flush();
        m_table = table;
        std::fputs(m_rows == 0 ? ("INSERT INTO " + table + " VALUES\n(").c_str() : ",\n(", stdout);
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i)
                std::fputc(',', stdout);
            std::fputs(values[i].c_str(), stdout);
        }
        std::fputc(')', stdout);
        ++m_rows;
        ++counts[table];
    }
    void flush()
    {
        if (m_rows)
            std::fputs(";\n", stdout);
        m_rows = 0;
    }
    std::map<std::string, long long> counts;

private:
    static constexpr int kBatch = 200;
    std::string m_table;
    int m_rows = 0;
};

// Keys start here: clear of the small demo's.
constexpr int kBase = 100000;

int scaled(double scale, int n, int least)
{
    return std::max(least, static_cast<int>(n * scale + 0.5));
}

}  // namespace

int main(int argc, char** argv)
{
    const double scale = argc > 1 ? std::atof(argv[1]) : 1.0;
    if (!(scale > 0) || scale > 10) {
        std::fprintf(stderr, "usage: %s [scale]   (0 < scale <= 10; 1 is the national size)\n",
                     argv[0]);
        return 2;
    }
    Sequence seq;
    Writer w;
    const int orgs = scaled(scale, 60, 2);
    const int stations = scaled(scale, 6000, orgs);
    const int trips = scaled(scale, 2500, orgs);
    const int visits = scaled(scale, 25000, trips);
    const int characteristics = scaled(scale, 23367, 60);
    const int taxa = scaled(scale, 51200, 20);
    const int units = scaled(scale, 521, 10);
    const int groups = scaled(scale, 400, orgs);
    const int gear = scaled(scale, 60, 5);

    // The organization of the n-th station, trip, visit, ...: the first holds about a sixth.
    auto orgOf = [&](int n) { return (n * 7919) % 6 == 0 ? 0 : 1 + (n * 7919 / 6) % (orgs - 1); };
    std::vector<std::string> org(orgs);
    for (int o = 0; o < orgs; ++o) {
        org[o] = padded(code("NAT", o + 1, 3), 8);
        w.row("tsmorgan", {org[o], quoted("National monitoring organization " + num(o + 1))});
    }

    // Projects: eight per organization.
    constexpr int kProjects = 8;
    auto project = [&](int o, int p) { return kBase + o * kProjects + p; };
    for (int o = 0; o < orgs; ++o)
        for (int p = 0; p < kProjects; ++p)
            w.row("tsmproj", {num(project(o, p)), org[o], padded(code("PRJ", p + 1, 2), 8),
                              quoted("Project " + num(p + 1) + " of organization " + num(o + 1))});

    // Stations, each in one or two projects of its organization, with location points.
    std::vector<std::vector<int>> stationsOf(orgs);
    int alp = kBase;
    for (int s = 0; s < stations; ++s) {
        const int o = orgOf(s);
        const int id = kBase + s;
        stationsOf[o].push_back(id);
        w.row("tsmstatn", {num(id), org[o], padded(code("ST-", s + 1, 6), 15),
                           quoted("Station " + num(s + 1))});
        const int p = s % kProjects;
        w.row("tsmpsa", {num(id), org[o], num(project(o, p)), org[o]});
        if (s % 3 == 0)
            w.row("tsmpsa", {num(id), org[o], num(project(o, (p + 3) % kProjects)), org[o]});
        w.row("tsmalp", {num(alp++), org[o], "'STATION'", num(id), org[o], "0", "'Station point'",
                         "NULL", "NULL"});
        for (int k = 1; k <= s % 3; ++k)
            w.row("tsmalp", {num(alp++), org[o], "'SAMPLING'", num(id), org[o], num(k),
                             quoted("Sampling point " + num(k)), "NULL", "NULL"});
    }

    // Trips, each with two or three projects of its organization.
    std::vector<std::vector<int>> tripsOf(orgs);
    std::vector<int> tripOrg;
    for (int t = 0; t < trips; ++t) {
        const int o = orgOf(t + 1);
        const int id = kBase + t;
        tripsOf[o].push_back(id);
        tripOrg.push_back(o);
        w.row("tsrtrip",
              {num(id), org[o], quoted(code("TRIP-", t + 1, 5)), quoted("Trip " + num(t + 1)),
               date(2020 + t % 6, 1 + t % 12, 1 + t % 28)});
        for (int k = 0; k < 2 + t % 2; ++k)
            w.row("tsrtpa", {num(id), org[o], num(project(o, (t + k * 3) % kProjects)), org[o]});
    }

    // Visits: a trip's visits go to stations of its organization, numbered per station and
    // trip; one activity each.
    std::map<std::pair<int, int>, int> visitNumbers;
    for (int v = 0; v < visits; ++v) {
        const int t = v % trips;
        const int o = tripOrg[t];
        const auto& mine = stationsOf[o];
        if (mine.empty())
            continue;
        const int station = mine[seq.below(static_cast<int>(mine.size()))];
        const int number = ++visitNumbers[{kBase + t, station}];
        const std::string day = date(2020 + t % 6, 1 + t % 12, 1 + (t + v / trips) % 28);
        w.row("tsrstvst", {num(kBase + v), org[o], num(number), num(kBase + t), org[o],
                           num(station), org[o], day});
        w.row("tsrfdact", {num(kBase + v), org[o], quoted(code("A", v + 1, 6)), "'Field Msr/Obs'",
                           "'Routine Msr/Obs'", "'Water'", day, num(kBase + v), org[o]});
    }

    for (int m = 0; m < 20; ++m)
        w.row("tsrmatrx", {num(kBase + m), quoted("National matrix " + num(m + 1))});

    // Characteristics (one in twenty a permitted-value one, with 3 to 8 values), then taxa.
    int cpv = kBase;
    for (int c = 0; c < characteristics; ++c) {
        const bool pv = c % 20 == 19;
        const std::string name = "Characteristic " + num(c + 1) + (pv ? " (choice list)" : "");
        std::string search = name;
        std::transform(search.begin(), search.end(), search.begin(),
                       [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
        w.row("tsrchar", {num(kBase + c), quoted(name), quoted(search), pv ? "'PV'" : "'CHAR'"});
        if (pv)
            for (int k = 0; k < 3 + c % 6; ++k)
                w.row("tsrcpv", {num(cpv++), num(kBase + c), quoted("Value " + num(k + 1)),
                                 k % 2 ? "NULL" : quoted("Permitted value " + num(k + 1))});
    }
    const int firstTaxon = kBase + characteristics;
    for (int x = 0; x < taxa; ++x) {
        const std::string name = "Genus" + num(x / 8 + 1) + " species" + num(x % 8 + 1);
        std::string search = name;
        std::transform(search.begin(), search.end(), search.begin(),
                       [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
        w.row("tsrchar", {num(firstTaxon + x), quoted(name), quoted(search), "'TAXA'"});
    }

    static const char* const kUnitTypes[] = {"CONC", "TEMP", "LEN", "TIME", "SUBST", "COUNT"};
    for (int u = 0; u < units; ++u)
        w.row("tsruom", {num(kBase + u), quoted(kUnitTypes[u % 6]), quoted(code("u", u + 1, 4)),
                         quoted("Unit " + num(u + 1))});

    // Characteristic groups of 10 to 60 rows: field, sample and logger groups on water.
    static const char* const kGroupTypes[] = {"Field Msr/Obs", "Sample", "Data Logger"};
    int assignment = kBase;
    for (int g = 0; g < groups; ++g) {
        const int o = orgOf(g + 2);
        const int id = kBase + g;
        w.row("tsrchgrp",
              {num(id), org[o], quoted(code("GRP", g + 1, 5)), quoted("Group " + num(g + 1)),
               quoted(kGroupTypes[g % 3]), "'N'", "NULL", "'Water'", "NULL", "NULL", "NULL"});
        const int size = 10 + seq.below(51);
        const int first = seq.below(characteristics);
        for (int k = 0; k < size; ++k) {
            const int c = kBase + (first + k * 37) % characteristics;
            w.row("tsrccga", {num(assignment), org[o], num(id), num(c), num((k + 1) * 10)});
            w.row("tsrchdef",
                  {num(assignment), org[o], num(assignment), org[o], quoted(code("R", k + 1, 3)),
                   quoted(code("u", 1 + (c + k) % units, 4)), "NULL"});
            ++assignment;
        }
    }

    // Per organization: labs, transport procedures, people, collection procedures, gear
    // configurations; gear is shared.
    static const char* const kGearTypes[] = {"Water Bottle", "Core", "Net/Non-Tow", "Electroshock",
                                             "Trap/Substrate"};
    for (int g = 0; g < gear; ++g)
        w.row("tsrfldgr", {num(kBase + g), quoted(code("GEAR-", g + 1, 3)),
                           quoted(kGearTypes[g % 5]), quoted("Gear " + num(g + 1))});
    int n = kBase;
    for (int o = 0; o < orgs; ++o)
        for (int k = 0; k < 3; ++k, ++n)
            w.row("tsrlab", {num(n), org[o], quoted(code("LAB", k + 1, 2)),
                             quoted("Laboratory " + num(k + 1))});
    n = kBase;
    for (int o = 0; o < orgs; ++o)
        for (int k = 0; k < 4; ++k, ++n)
            w.row("tsrsdp", {num(n), org[o], quoted(code("SDP", k + 1, 2)),
                             quoted("Transport procedure " + num(k + 1))});
    n = kBase;
    for (int o = 0; o < orgs; ++o)
        for (int k = 0; k < 20; ++k, ++n)
            w.row("tsmpersn", {num(n), org[o], quoted("Surname" + num(n)), quoted("Given" + num(k)),
                               k % 5 == 4 ? "'N'" : "'Y'"});
    n = kBase;
    for (int o = 0; o < orgs; ++o)
        for (int k = 0; k < 9; ++k, ++n)
            w.row("tsrfldpr",
                  {num(n), org[o], quoted(code("PROC-", k + 1, 2)),
                   quoted("Collection procedure " + num(k + 1)), quoted(kGearTypes[k % 5])});
    n = kBase;
    for (int o = 0; o < orgs; ++o)
        for (int k = 0; k < 10; ++k, ++n)
            w.row("tsrgrcfg",
                  {num(n), org[o], quoted(code("CFG-", k + 1, 2)),
                   quoted("Gear configuration " + num(k + 1)), num(kBase + (o + k) % gear)});

    // A data logger at one station in twenty, with two operating periods.
    int logger = kBase;
    for (int o = 0; o < orgs; ++o)
        for (std::size_t k = 0; k < stationsOf[o].size(); k += 20, ++logger) {
            w.row("tsradl", {num(logger), org[o], quoted(code("LOG-", logger - kBase + 1, 5)),
                             num(stationsOf[o][k]), org[o], "'Sonde'"});
            for (int p = 0; p < 2; ++p)
                w.row("tsropprd", {num(logger * 2 + p), org[o], num(logger),
                                   quoted(code("LOG", (logger - kBase) * 2 + p, 6) + ".TXT"),
                                   date(2024, 1 + p * 6, 1), "NULL", "NULL", "NULL"});
        }
    w.flush();
    // A database of this size has its references indexed and its statistics gathered, as HALVEN
    // has: without them every visit check reads the whole visit table.
    std::fputs(
        "CREATE INDEX IF NOT EXISTS national_visit_trip ON tsrstvst (tsrtrip_is_number, "
        "tsrtrip_org_id);\n"
        "CREATE INDEX IF NOT EXISTS national_visit_station ON tsrstvst (tsmstatn_is_number, "
        "tsmstatn_org_id);\n"
        "CREATE INDEX IF NOT EXISTS national_activity_visit ON tsrfdact (tsrstvst_is_number, "
        "tsrstvst_org_id);\n"
        "CREATE INDEX IF NOT EXISTS national_psa_project ON tsmpsa (tsmproj_is_number, "
        "tsmproj_org_id);\n"
        "CREATE INDEX IF NOT EXISTS national_group_rows ON tsrccga (tsrchgrp_is_number, "
        "tsrccga_org_id);\n"
        "CREATE INDEX IF NOT EXISTS national_cpv_char ON tsrcpv (tsrchar_is_number);\n"
        "ANALYZE;\n",
        stdout);
    for (const auto& [table, count] : w.counts)
        std::printf("-- rows %s %lld\n", table.c_str(), count);
    return 0;
}
