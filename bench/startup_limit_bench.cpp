// The start-up's data work set against the least the same work can cost with the same libraries,
// interleaved, so that a busy machine slows both alike and the ratio stays meaningful.
//
// The project: the loading's three waves as its workers run them (tables and save database side by side,
// then the table indexes, then the default rows and the save in memory). The limit, written here from
// RapidJSON and SQLite alone: the twelve files, each read in one go, parsed in place into documents; the
// thirteen tables and the same default rows inserted with one prepared statement per table in one
// transaction; every row read back with prepared statements. A later start does the same on the save that
// is already there (the limit only parses and reads back).
//
// Each start runs in a process of its own, as a player's start does (see start()), and is timed twice: by
// the wall clock, and by the CPU time of every thread of its process (the tables and the save database are
// read side by side, so the wall clock alone hides part of the work; writes queued for the I/O thread are
// waited for and counted). On a shared machine the same start costs from one time to the next up to twice
// as much, on either side, even with nothing else running here: now and then a whole process runs about
// 1.6 times as fast as usual (the limit in 13 to 15 ms instead of 22 to 24). With three rounds, two such
// fast rounds of the limit were enough to take a repetition's ratio past 2 with the project unchanged; so a
// repetition runs every start in five rounds, in turn, takes each figure's median round, and takes each
// ratio as the median of its rounds' ratios.
//
//   startup_limit_bench [repetitions] [--one-process]     (15 by default; --one-process: every start in
//                                                          this process, one after the other)
#include <malloc.h>
#include <rapidjson/document.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "BenchFolder.h"
#include "CpuClock.h"
#include "DataSetWriter.h"
#include "app/LoadingScene.h"
#include "data/ConfigTableKeys.h"
#include "data/DBUtil.h"
#include "data/DataManager.h"
#include "data/DateUtils.h"
#include "engine/base/DeviceClock.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/TaskPool.h"
#include "state/GlobalData.h"
#include "state/SaveTableSchema.h"

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;

double since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Bytes the allocator hands out at the moment, in every arena.
double heapInUse() {
    struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

constexpr int kTaskYear = 2026, kTaskMonth = 3, kTaskDay = 1;

// One data set on disk: its asset root, its size, and a folder for each side's save file.
struct DataSet {
    std::string root;
    std::string projectSave;
    std::string limitSave;
    size_t bytes = 0;
    std::vector<std::string> files;  // full paths, in table order
};

DataSet makeDataSet(const std::string& root, const DataSetShape& shape) {
    DataSet set;
    set.root = root;
    set.projectSave = root + "/project/";
    set.limitSave = root + "/limit/";
    writeDataSet(root + "/res/AllRes/Data", shape);
    std::filesystem::create_directories(set.projectSave);
    std::filesystem::create_directories(set.limitSave);
    for (const ConfigTableKeys& table : ConfigTableKeys::all()) {
        const std::string file = root + "/res/AllRes/Data/" + table.name + ".json";
        set.bytes += std::filesystem::file_size(file);
        set.files.push_back(file);
    }
    return set;
}

// ---- The project -------------------------------------------------------------------------------------

struct ProjectRun {
    double total = 0, tables = 0, indexes = 0, save = 0;
    double cpu = 0;                                                      // every thread's CPU time, in ms
    double tablesCpu = 0, databaseCpu = 0, indexesCpu = 0, saveCpu = 0;  // each wave's worker, in ms
    double heap = 0;
    size_t rows = 0;
};

void endProjectProcess() {
    TaskPool::destroyInstance();
    DBUtil::closeDB();
    GlobalData::destroyGlobalData();
    DataManager::destroyInstance();
}

size_t projectSaveRows() {
    GlobalData* g = GlobalData::shareGlobalData();
    return g->userRows.size() + g->shopRows.size() + g->chapterRows.size() + g->foodRows.size() +
           g->equipmentRows.size() + g->interiorRows.size() + g->timeRows.size() + g->achieveRows.size() +
           g->achieveValueRows.size() + g->guideRows.size() + g->activityRows.size() + g->taskRows.size() +
           g->comActRows.size();
}

ProjectRun runProject(const DataSet& set, bool newInstall) {
    FileUtils* files = FileUtils::getInstance();
    files->setAssetRoot(set.root);
    files->setSearchPaths({"res/AllRes/Data"});
    files->setWritablePath(set.projectSave);
    if (newInstall) std::filesystem::remove(set.projectSave + "Save.db");

    ProjectRun run;
    const double before = heapInUse();
    DataManager::shareDataManager();
    GlobalData::shareGlobalData();
    const double cpuStart = processCpuSeconds();
    const auto start = Clock::now();
    std::thread tables([&run] {
        const double begin = threadCpuSeconds();
        LoadingScene::LoadData1(0);
        run.tablesCpu = (threadCpuSeconds() - begin) * 1000.0;
    });
    std::thread database([&run] {
        const double begin = threadCpuSeconds();
        LoadingScene::LoadData1(1);
        run.databaseCpu = (threadCpuSeconds() - begin) * 1000.0;
    });
    tables.join();
    database.join();
    run.tables = since(start);
    const auto indexes = Clock::now();
    double begin = threadCpuSeconds();
    LoadingScene::LoadData2(2);
    run.indexesCpu = (threadCpuSeconds() - begin) * 1000.0;
    run.indexes = since(indexes);
    const auto save = Clock::now();
    begin = threadCpuSeconds();
    LoadingScene::LoadData3(0);
    run.saveCpu = (threadCpuSeconds() - begin) * 1000.0;
    run.save = since(save);
    run.total = since(start);
    // The writes the start queued for the I/O thread are part of its work: every thread's CPU time is
    // read once they are done.
    TaskPool::getInstance()->drain(std::chrono::minutes(1));
    run.cpu = (processCpuSeconds() - cpuStart) * 1000.0;
    run.heap = heapInUse() - before;
    run.rows = projectSaveRows();
    endProjectProcess();
    return run;
}

// ---- The limit ---------------------------------------------------------------------------------------

// One stored value as SQLite hands it out.
struct Cell {
    int kind = SQLITE_NULL;
    sqlite3_int64 integer = 0;
    double real = 0;
    std::string text;
};
using Table = std::vector<std::vector<Cell>>;

// The statement texts, composed before any timing; the timed work is RapidJSON and SQLite only.
struct LimitStatements {
    std::vector<std::string> names;    // the thirteen tables in schema order
    std::vector<std::string> creates;  // the same order
};

LimitStatements limitStatements() {
    LimitStatements s;
    for (const SaveTableDescriptor& table : SaveTableSchema::tables()) {
        s.names.emplace_back(table.name);
        s.creates.push_back(SaveTableSchema::createStatement(table));
    }
    return s;
}

class Limit {
public:
    explicit Limit(const LimitStatements& statements) : m_statements(statements) {}
    ~Limit() { close(); }

    void close() {
        if (m_db) sqlite3_close(m_db);
        m_db = nullptr;
        m_documents.clear();
        m_texts.clear();
        m_tables.clear();
    }

    void parse(const std::vector<std::string>& files) {
        for (const std::string& path : files) {
            // Read in one go and parsed in place, as the project reads its files; the text stays with the
            // document, whose strings point into it.
            std::ifstream in(path, std::ios::binary | std::ios::ate);
            auto text = std::make_unique<std::string>(static_cast<size_t>(in.tellg()), '\0');
            in.seekg(0);
            in.read(text->data(), static_cast<std::streamsize>(text->size()));
            auto doc = std::make_unique<rapidjson::Document>();
            doc->ParseInsitu(text->data());
            m_documents.push_back(std::move(doc));
            m_texts.push_back(std::move(text));
        }
    }

    void open(const std::string& path) {
        sqlite3_open_v2(path.c_str(), &m_db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
        sqlite3_busy_timeout(m_db, 5000);
    }

    void createAndFill() {
        exec("begin;");
        for (const std::string& create : m_statements.creates) exec(create.c_str());
        for (const char* single : {"userdata", "timedata", "activitydata", "comactdata"})
            exec(("insert into " + std::string(single) + " default values;").c_str());

        const rapidjson::Value* shops = nullptr;
        for (const auto& group : table(0).GetArray()) {
            if (group["name"] == "shops") shops = &group["configuration"];
        }
        insert("insert into shopdata (shopid) values (?);", *shops, {"id"});
        insert("insert into chapterdata (chapterid,shopid) values (?,?);", table(3), {"lv", "sid"});
        insert("insert into fooddata (materialid,shopid) values (?,?);", table(4), {"ID", "sid"}, "name");
        insert("insert into equipmentdata (materialid,shopid) values (?,?);", table(5), {"ID", "sid"},
               "name");
        insert("insert into interiordata (materialid,shopid) values (?,?);", table(6), {"ID", "sid"}, "name");
        insert("insert into achievedata (achieveid,type,subtype) values (?,?,?);", table(9),
               {"id", "type", "subtype"});
        // One counter per (type, subtype), types in numeric order.
        std::set<std::pair<int, int>> pairs;
        for (const auto& row : table(9).GetArray())
            pairs.emplace(row["type"].GetInt(), row["subtype"].GetInt());
        sqlite3_stmt* counter = prepare("insert into achievevalue (type,subtype) values (?,?);");
        for (const auto& [type, subtype] : pairs) {
            sqlite3_bind_int(counter, 1, type);
            sqlite3_bind_int(counter, 2, subtype);
            sqlite3_step(counter);
            sqlite3_reset(counter);
        }
        sqlite3_finalize(counter);
        insert("insert into guidedata (shopid,chapterid) values (?,?);", table(10), {"sid", "lv"});
        for (const auto& day : table(11).GetArray()) {
            const auto& date = day["Date"];
            if (date["Year"] == kTaskYear && date["Month"] == kTaskMonth && date["Day"] == kTaskDay)
                insert("insert into taskdata (taskid) values (?);", day["configuration"], {"Taskid"});
        }
        exec("commit;");
    }

    void readBack() {
        for (const std::string& name : m_statements.names) {
            sqlite3_stmt* stmt = prepare(("select * from " + name + ";").c_str());
            Table rows;
            const int columns = sqlite3_column_count(stmt);
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                std::vector<Cell> row(static_cast<size_t>(columns));
                for (int j = 0; j < columns; ++j) {
                    Cell& cell = row[static_cast<size_t>(j)];
                    cell.kind = sqlite3_column_type(stmt, j);
                    if (cell.kind == SQLITE_INTEGER) cell.integer = sqlite3_column_int64(stmt, j);
                    if (cell.kind == SQLITE_FLOAT) cell.real = sqlite3_column_double(stmt, j);
                    if (cell.kind == SQLITE_TEXT)
                        cell.text.assign(reinterpret_cast<const char*>(sqlite3_column_text(stmt, j)),
                                         static_cast<size_t>(sqlite3_column_bytes(stmt, j)));
                }
                rows.push_back(std::move(row));
            }
            sqlite3_finalize(stmt);
            m_tables.push_back(std::move(rows));
        }
    }

    size_t rows() const {
        size_t n = 0;
        for (const Table& t : m_tables) n += t.size();
        return n;
    }

private:
    const rapidjson::Value& table(size_t index) const { return *m_documents[index]; }

    void exec(const char* sql) { sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr); }

    sqlite3_stmt* prepare(const char* sql) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(m_db, sql, -1, &stmt, nullptr);
        return stmt;
    }

    // One row per element of rows (only those holding the member "only", when given), the keys bound in
    // order.
    void insert(const char* sql, const rapidjson::Value& rows, std::initializer_list<const char*> keys,
                const char* only = nullptr) {
        sqlite3_stmt* stmt = prepare(sql);
        for (const auto& row : rows.GetArray()) {
            if (only && !row.HasMember(only)) continue;
            int position = 1;
            for (const char* key : keys) sqlite3_bind_int(stmt, position++, row[key].GetInt());
            sqlite3_step(stmt);
            sqlite3_reset(stmt);
        }
        sqlite3_finalize(stmt);
    }

    const LimitStatements& m_statements;
    std::vector<std::unique_ptr<rapidjson::Document>> m_documents;
    std::vector<std::unique_ptr<std::string>> m_texts;
    sqlite3* m_db = nullptr;
    std::vector<Table> m_tables;
};

struct LimitRun {
    double total = 0, parse = 0, cpu = 0, parseCpu = 0, heap = 0;
    size_t rows = 0;
};

LimitRun runLimit(const DataSet& set, const LimitStatements& statements, bool newInstall) {
    const std::string path = set.limitSave + "Save.db";
    if (newInstall) std::filesystem::remove(path);
    LimitRun run;
    const double before = heapInUse();
    {
        Limit limit(statements);
        const double cpuStart = processCpuSeconds();
        const auto start = Clock::now();
        limit.parse(set.files);
        run.parse = since(start);
        run.parseCpu = (processCpuSeconds() - cpuStart) * 1000.0;
        limit.open(path);
        if (newInstall) limit.createAndFill();
        limit.readBack();
        run.total = since(start);
        run.cpu = (processCpuSeconds() - cpuStart) * 1000.0;
        run.heap = heapInUse() - before;
        run.rows = limit.rows();
    }
    return run;
}

// ---- Each start in a process of its own ------------------------------------------------------------

// A player's start is a new process. Run in this one instead, each start would begin on the free lists the
// previous one left behind: the thousands of small blocks a torn-down project frees slow the next project's
// allocations, while the limit's few large blocks come back whole. So every start runs in a child forked
// from this process, before which nothing here has started a thread or grown the heap, and hands its
// figures back through a pipe. With oneProcess, as before, in this process.
template <typename Work>
auto start(bool oneProcess, const Work& work) -> decltype(work()) {
    using Result = decltype(work());
    static_assert(std::is_trivially_copyable_v<Result>, "figures go through a pipe");
    if (oneProcess) return work();
    Result result{};
    int fds[2];
    if (pipe(fds) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        std::exit(1);
    }
    if (child == 0) {
        close(fds[0]);
        const Result figures = work();
        const bool sent = write(fds[1], &figures, sizeof figures) == static_cast<ssize_t>(sizeof figures);
        _exit(sent ? 0 : 1);
    }
    close(fds[1]);
    const bool received = read(fds[0], &result, sizeof result) == static_cast<ssize_t>(sizeof result);
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!received || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "a start in a child process failed\n");
        std::exit(1);
    }
    return result;
}

// ---- Figures -----------------------------------------------------------------------------------------

struct Spread {
    double median, low, high;
};

Spread spread(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {median, values.front(), values.back()};
}

std::string ratioText(const std::vector<double>& ratios) {
    const Spread s = spread(ratios);
    char text[96];
    std::snprintf(text, sizeof text, "%.2fx (%.2f-%.2f)", s.median, s.low, s.high);
    return text;
}

// The run whose every figure is the median of the rounds'.
template <typename Run>
Run medianRun(const std::vector<Run>& rounds, std::initializer_list<double Run::*> figures) {
    Run out = rounds.front();
    for (double Run::*figure : figures) {
        std::vector<double> values;
        for (const Run& round : rounds) values.push_back(round.*figure);
        out.*figure = spread(values).median;
    }
    return out;
}

ProjectRun medianRun(const std::vector<ProjectRun>& rounds) {
    return medianRun(
        rounds, {&ProjectRun::total, &ProjectRun::tables, &ProjectRun::indexes, &ProjectRun::save,
                 &ProjectRun::cpu, &ProjectRun::tablesCpu, &ProjectRun::databaseCpu, &ProjectRun::indexesCpu,
                 &ProjectRun::saveCpu, &ProjectRun::heap});
}

LimitRun medianRun(const std::vector<LimitRun>& rounds) {
    return medianRun(
        rounds, {&LimitRun::total, &LimitRun::parse, &LimitRun::cpu, &LimitRun::parseCpu, &LimitRun::heap});
}

constexpr int kRounds = 5;

// The median of the rounds' ratios, each round's two starts run one right after the other: a process that
// happens to run fast or slow then weighs on one round, where the ratio of the two sides' medians would
// mix rounds of different speeds.
template <typename A, typename B>
double medianRatio(const std::vector<A>& a, double A::*top, const std::vector<B>& b, double B::*bottom) {
    std::vector<double> ratios;
    for (size_t i = 0; i < a.size(); ++i) ratios.push_back(a[i].*top / (b[i].*bottom));
    return spread(ratios).median;
}

void line(const char* what, const char* unit, const std::vector<double>& project,
          const std::vector<double>& limit, const std::vector<double>& ratios) {
    std::printf("%-40s %10.2f %-3s %10.2f %-3s  %s\n", what, spread(project).median, unit,
                spread(limit).median, unit, ratioText(ratios).c_str());
}

}  // namespace

int main(int argc, char** argv) {
    int repetitions = 15;
    bool oneProcess = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--one-process") == 0)
            oneProcess = true;
        else
            repetitions = std::max(1, std::atoi(argv[i]));
    }
    Log::setQuiet(true);
    DeviceClock::setFixed(DateUtils::GetStampTime(kTaskYear, kTaskMonth, kTaskDay, 10, 0, 0));
    // The table manager's holder is made before the data sets, so it outlives them at exit.
    DataManager::destroyInstance();

    BenchFolder folder("startup-limit-bench");
    DataSetShape fourTimes;
    fourTimes.rawFoodsPerRestaurant *= 4;
    const DataSet one = makeDataSet(folder.path() + "one", DataSetShape());
    const DataSet four = makeDataSet(folder.path() + "four", fourTimes);
    const LimitStatements statements = limitStatements();

    // One unmeasured round warms the files (and, in one process, the allocator).
    start(oneProcess, [&] { return runProject(one, true); });
    start(oneProcess, [&] { return runLimit(one, statements, true); });

    std::vector<double> pFirst, lFirst, pLater, lLater, pHeap, lHeap, pLaterHeap, lLaterHeap;
    std::vector<double> pFirstCpu, lFirstCpu, pLaterCpu, lLaterCpu;
    // CPU of each wave's worker: first start, later start; the limit's parse and the rest.
    std::vector<double> fTables, fDatabase, fIndexes, fSave, lTables, lDatabase, lIndexes, lSave;
    std::vector<double> limitParseCpu, limitFirstRestCpu, limitLaterRestCpu;
    std::vector<double> oneFirst, fourFirst, oneIndexes, fourIndexes;
    std::vector<double> limitParse, waveTables, waveIndexes, waveSave, laterTables, laterSave;
    size_t projectRows = 0, limitRows = 0, fourRows = 0;
    // Per repetition, the median of its rounds' ratios (see medianRatio).
    std::vector<double> rFirst, rFirstCpu, rLater, rLaterCpu, rHeap, rLaterHeap, rFour, rFourIndexes;
    for (int r = 0; r < repetitions; ++r) {
        std::vector<ProjectRun> firsts, laters, fours;
        std::vector<LimitRun> limitFirsts, limitLaters;
        for (int round = 0; round < kRounds; ++round) {
            firsts.push_back(start(oneProcess, [&] { return runProject(one, true); }));
            limitFirsts.push_back(start(oneProcess, [&] { return runLimit(one, statements, true); }));
            laters.push_back(start(oneProcess, [&] { return runProject(one, false); }));
            limitLaters.push_back(start(oneProcess, [&] { return runLimit(one, statements, false); }));
            fours.push_back(start(oneProcess, [&] { return runProject(four, true); }));
        }
        rFirst.push_back(medianRatio(firsts, &ProjectRun::total, limitFirsts, &LimitRun::total));
        rFirstCpu.push_back(medianRatio(firsts, &ProjectRun::cpu, limitFirsts, &LimitRun::cpu));
        rLater.push_back(medianRatio(laters, &ProjectRun::total, limitLaters, &LimitRun::total));
        rLaterCpu.push_back(medianRatio(laters, &ProjectRun::cpu, limitLaters, &LimitRun::cpu));
        rHeap.push_back(medianRatio(firsts, &ProjectRun::heap, limitFirsts, &LimitRun::heap));
        rLaterHeap.push_back(medianRatio(laters, &ProjectRun::heap, limitLaters, &LimitRun::heap));
        rFour.push_back(medianRatio(fours, &ProjectRun::total, firsts, &ProjectRun::total));
        rFourIndexes.push_back(medianRatio(fours, &ProjectRun::indexes, firsts, &ProjectRun::indexes));
        const ProjectRun p = medianRun(firsts);
        const LimitRun l = medianRun(limitFirsts);
        const ProjectRun pl = medianRun(laters);
        const LimitRun ll = medianRun(limitLaters);
        const ProjectRun p4 = medianRun(fours);
        pFirst.push_back(p.total);
        fTables.push_back(p.tablesCpu);
        fDatabase.push_back(p.databaseCpu);
        fIndexes.push_back(p.indexesCpu);
        fSave.push_back(p.saveCpu);
        lTables.push_back(pl.tablesCpu);
        lDatabase.push_back(pl.databaseCpu);
        lIndexes.push_back(pl.indexesCpu);
        lSave.push_back(pl.saveCpu);
        limitParseCpu.push_back(ll.parseCpu);
        limitFirstRestCpu.push_back(l.cpu - l.parseCpu);
        limitLaterRestCpu.push_back(ll.cpu - ll.parseCpu);
        pFirstCpu.push_back(p.cpu);
        lFirstCpu.push_back(l.cpu);
        pLaterCpu.push_back(pl.cpu);
        lLaterCpu.push_back(ll.cpu);
        lFirst.push_back(l.total);
        pLater.push_back(pl.total);
        lLater.push_back(ll.total);
        pHeap.push_back(p.heap / 1048576.0);
        lHeap.push_back(l.heap / 1048576.0);
        pLaterHeap.push_back(pl.heap / 1048576.0);
        lLaterHeap.push_back(ll.heap / 1048576.0);
        oneFirst.push_back(p.total);
        fourFirst.push_back(p4.total);
        oneIndexes.push_back(p.indexes);
        fourIndexes.push_back(p4.indexes);
        limitParse.push_back(l.parse);
        waveTables.push_back(p.tables);
        waveIndexes.push_back(p.indexes);
        waveSave.push_back(p.save);
        laterTables.push_back(pl.tables);
        laterSave.push_back(pl.save);
        projectRows = p.rows;
        limitRows = l.rows;
        fourRows = p4.rows;
    }

    std::printf(
        "%d interleaved repetitions of %d rounds (each figure its median round, each ratio the median of "
        "the rounds' ratios) on the full-size data set "
        "(%zu bytes of JSON, %zu save rows), %s\n",
        repetitions, kRounds, one.bytes, projectRows,
        oneProcess ? "every start in this one process" : "each start in a process of its own");
    if (projectRows != limitRows)
        std::printf("warning: the limit read %zu save rows, the project %zu\n", limitRows, projectRows);
    std::printf("%-40s %14s %14s  %s\n", "what (medians)", "project", "limit",
                "ratio median (min-max), of the rounds' ratios");
    line("first start, data work (wall)", "ms", pFirst, lFirst, rFirst);
    line("first start, data work (CPU)", "ms", pFirstCpu, lFirstCpu, rFirstCpu);
    line("later start, data work (wall)", "ms", pLater, lLater, rLater);
    line("later start, data work (CPU)", "ms", pLaterCpu, lLaterCpu, rLaterCpu);
    line("heap held after a first start", "MiB", pHeap, lHeap, rHeap);
    line("heap held after a later start", "MiB", pLaterHeap, lLaterHeap, rLaterHeap);
    std::printf(
        "project's waves, first start: tables and schema %.2f ms, indexes %.2f ms, save %.2f ms; later "
        "start: %.2f, %.2f ms\n",
        spread(waveTables).median, spread(waveIndexes).median, spread(waveSave).median,
        spread(laterTables).median, spread(laterSave).median);
    std::printf("limit's parse: %.2f ms\n", spread(limitParse).median);
    auto median = [](const std::vector<double>& v) { return spread(v).median; };
    std::printf(
        "CPU of the workers, first start: tables %.2f ms, save database %.2f ms, indexes %.2f ms, save %.2f "
        "ms; later start: %.2f, %.2f, %.2f, %.2f ms\n",
        median(fTables), median(fDatabase), median(fIndexes), median(fSave), median(lTables),
        median(lDatabase), median(lIndexes), median(lSave));
    std::printf("CPU of the limit: parse %.2f ms, the rest %.2f ms (first start) and %.2f ms (later start)\n",
                median(limitParseCpu), median(limitFirstRestCpu), median(limitLaterRestCpu));
    std::printf("\nfour times the foods per restaurant (%.2fx the bytes, %.2fx the save rows):\n",
                static_cast<double>(four.bytes) / static_cast<double>(one.bytes),
                static_cast<double>(fourRows) / static_cast<double>(projectRows));
    std::printf("%-40s %10.2f ms %10.2f ms  %s\n", "first start, data work (four / one)",
                spread(fourFirst).median, spread(oneFirst).median, ratioText(rFour).c_str());
    std::printf("%-40s %10.2f ms %10.2f ms  %s\n", "index wave (four / one)", spread(fourIndexes).median,
                spread(oneIndexes).median, ratioText(rFourIndexes).c_str());
    return 0;
}
