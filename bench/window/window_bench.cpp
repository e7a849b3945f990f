// The game against a minimal SDL2 program of its own (minimal_window), in
// windows under Xvfb, interleaved run by run, medians printed:
//   launch   launch -> first frame on screen, from the logo, from the title
//            (--scene 1) and for the minimal program, and the ratios;
//   idle     CPU of the title idling in 1920 x 1080 and 800 x 600 windows against the
//            minimal program's at the same size (and a second build's, --before), as ratios;
//   visit    a scripted windowed visit (title, opening, list card, big cart offer,
//            drinks purchase): the game's per-scene stats, its longest frame, frames over
//            16.7 and 33.3 ms and its peak resident memory against the minimal program's
//            (and a second build's, --before, run after it in every round);
//   drag     CPU while the shop floor is dragged back and forth, against the minimal program's;
//   capture  the same visit headless at 1920 x 1080 with a capture every second:
//            game seconds per wall second.
// Run it through bench/window_bench.sh, which starts Xvfb.
//   window_bench GAME MINIMAL VISIT_SCRIPT [--runs N] [--only launch|idle|visit|drag|capture] [--before GAME]
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A child process with its stdout and stderr on one pipe, read line by line.
class Child {
public:
    explicit Child(const std::vector<std::string>& args) {
        int fds[2];
        if (pipe(fds) != 0) return;
        started_ = Clock::now();
        pid_ = fork();
        if (pid_ == 0) {
            dup2(fds[1], 1);
            dup2(fds[1], 2);
            close(fds[0]);
            close(fds[1]);
            std::vector<char*> argv;
            for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(fds[1]);
        out_ = fds[0];
    }
    ~Child() {
        if (pid_ > 0 && !ended_) end();
        if (out_ >= 0) close(out_);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // Milliseconds from the start to the first line holding `marker`; none when
    // the child ends or `timeoutMs` passes first.
    std::optional<double> waitFor(const std::string& marker, double timeoutMs) {
        while (msSince(started_) < timeoutMs) {
            std::string line;
            if (!readLine(line, timeoutMs - msSince(started_))) return std::nullopt;
            if (line.find(marker) != std::string::npos) return msSince(started_);
        }
        return std::nullopt;
    }
    // Reads every line until the child closes its output.
    void drain() {
        std::string line;
        while (readLine(line, 600000)) {}
    }
    // Asks the child to stop (SIGTERM), reads what is left, and waits for it.
    void end() {
        if (pid_ <= 0 || ended_) return;
        kill(pid_, SIGTERM);
        drain();
        reap();
    }
    // Waits for the child to end by itself.
    void waitForExit() {
        drain();
        reap();
    }
    // CPU seconds the child has used so far (user + system).
    double cpuSeconds() const {
        std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        size_t close = text.rfind(')');
        if (close == std::string::npos) return 0;
        std::istringstream fields(text.substr(close + 2));
        std::string field;
        double user = 0, system = 0;
        for (int i = 3; fields >> field; ++i) {  // field 3 is the state
            if (i == 14) user = std::atof(field.c_str());
            if (i == 15) {
                system = std::atof(field.c_str());
                break;
            }
        }
        return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }
    double peakRssMb() const { return static_cast<double>(usage_.ru_maxrss) / 1024.0; }
    int exitStatus() const { return status_; }
    const std::vector<std::string>& lines() const { return lines_; }
    double elapsedMs() const { return msSince(started_); }

private:
    bool readLine(std::string& line, double timeoutMs) {
        while (true) {
            size_t newline = buffer_.find('\n');
            if (newline != std::string::npos) {
                line = buffer_.substr(0, newline);
                buffer_.erase(0, newline + 1);
                lines_.push_back(line);
                return true;
            }
            pollfd p{out_, POLLIN, 0};
            int ready = poll(&p, 1, static_cast<int>(std::max(timeoutMs, 0.0)));
            if (ready <= 0) return false;
            char chunk[4096];
            ssize_t n = read(out_, chunk, sizeof chunk);
            if (n <= 0) return false;
            buffer_.append(chunk, static_cast<size_t>(n));
        }
    }
    void reap() {
        wait4(pid_, &status_, 0, &usage_);
        ended_ = true;
    }

    pid_t pid_ = -1;
    int out_ = -1;
    bool ended_ = false;
    int status_ = 0;
    rusage usage_{};
    Clock::time_point started_;
    std::string buffer_;
    std::vector<std::string> lines_;
};

constexpr const char* kFirstFrame = "first frame on screen";

struct Programs {
    std::string game, minimal, script;
    std::string before;  // another build of the game, idled beside this one (--before)
    int runs = 6;
};

std::vector<std::string> gameArgs(const std::string& game, std::vector<std::string> extra) {
    std::vector<std::string> args{game};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

void launch(const Programs& p) {
    struct Start {
        const char* name;
        std::vector<std::string> args;
        std::vector<double> ms;
    };
    std::vector<Start> starts{
        {"minimal program", {p.minimal, "--size", "1920x1080"}, {}},
        {"game from the logo", gameArgs(p.game, {"--size", "1920x1080", "--scene", "0"}), {}},
        {"game from the title", gameArgs(p.game, {"--size", "1920x1080", "--scene", "1"}), {}},
    };
    std::printf("launch -> first frame on screen (ms), %d interleaved runs\n", p.runs);
    for (int run = 0; run < p.runs; ++run)
        for (Start& s : starts) {
            Child child(s.args);
            auto ms = child.waitFor(kFirstFrame, 20000);
            child.end();
            if (ms) s.ms.push_back(*ms);
            std::printf("  run %d  %-20s %s\n", run + 1, s.name, ms ? std::to_string(*ms).c_str() : "no frame");
        }
    double minimal = median(starts[0].ms);
    for (const Start& s : starts)
        std::printf("median %-20s %7.1f ms  (%.2f x the minimal program)\n", s.name, median(s.ms),
                    median(s.ms) / minimal);
}

// A program whose CPU is sampled: `wait` seconds after its first frame, over `over` seconds.
struct CpuSample {
    std::string name;
    std::vector<std::string> args;
    double wait = 3, over = 5;
    std::vector<double> cpuMsPerSecond;
};

// Runs the program once and keeps its CPU milliseconds per second; prints the run as `label`.
void sampleCpu(CpuSample& s, const std::string& label) {
    Child child(s.args);
    if (!child.waitFor(kFirstFrame, 20000)) {
        std::printf("  %s showed no frame\n", s.name.c_str());
        return;
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(s.wait));
    double before = child.cpuSeconds();
    auto t0 = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(s.over));
    double cpu = (child.cpuSeconds() - before) * 1000.0 / (msSince(t0) / 1000.0);
    child.end();
    s.cpuMsPerSecond.push_back(cpu);
    std::printf("  %s  %-16s %6.1f CPU ms/s\n", label.c_str(), s.name.c_str(), cpu);
}

// Each sample's median against the first's (the minimal program's).
void printRatios(const std::string& label, const std::vector<CpuSample>& samples) {
    double minimal = median(samples[0].cpuMsPerSecond);
    for (size_t k = 1; k < samples.size(); ++k) {
        double game = median(samples[k].cpuMsPerSecond);
        std::printf("%s median: minimal %.1f, %s %.1f CPU ms/s: %.2f x the minimal program\n", label.c_str(), minimal,
                    samples[k].name.c_str(), game, game / minimal);
    }
}

// CPU of the title idling against the minimal program's at the same window size, both sizes
// interleaved in every round; with a second build of the game (--before), that too, for a
// before-and-after measured side by side.
void idle(const Programs& p) {
    int runs = std::max(p.runs / 2, 1);
    std::printf("idling: CPU ms per second over 5 s, after 3 s; %d interleaved rounds\n", runs);
    for (const char* size : {"1920x1080", "800x600"}) {
        std::vector<CpuSample> idlers{{"minimal program", {p.minimal, "--size", size}},
                                      {"title", gameArgs(p.game, {"--size", size, "--scene", "1"})}};
        if (!p.before.empty()) idlers.push_back({"title (before)", gameArgs(p.before, {"--size", size, "--scene", "1"})});
        for (int run = 0; run < runs; ++run)
            for (CpuSample& i : idlers) sampleCpu(i, std::string(size) + " round " + std::to_string(run + 1));
        printRatios(size, idlers);
    }
}

// The department visit script filled in for seed 4: milk from the drinks
// fridge, whose icon is in slot 1 of the list bar.
std::string visitScript(const Programs& p, const std::filesystem::path& dir, bool captureEverySecond) {
    std::ifstream in(p.script);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (auto [from, to] : {std::pair<std::string, std::string>{"@SLOT@", "1"},
                            {"@PLAY@", "tap Milk\nwait 2.3\ntap LyingDrink"},
                            {"@DUMP@", (dir / "end.json").string()}})
        for (size_t at; (at = text.find(from)) != std::string::npos;) text.replace(at, from.size(), to);
    std::istringstream lines(text);
    std::ostringstream out;
    std::string line;
    int captures = 0;
    double carried = 0;  // game seconds since the last capture
    while (std::getline(lines, line)) {
        if (captureEverySecond && line.rfind("wait ", 0) == 0) {
            double seconds = std::atof(line.c_str() + 5);
            while (carried + seconds >= 1.0) {
                double step = 1.0 - carried;
                out << "wait " << step << "\ncapture " << (dir / ("frame" + std::to_string(captures++) + ".png")).string()
                    << "\n";
                seconds -= step;
                carried = 0;
            }
            if (seconds > 1e-6) out << "wait " << seconds << "\n";
            carried += seconds;
            continue;
        }
        out << line << "\n";
    }
    std::filesystem::path file = dir / (captureEverySecond ? "capture-visit.txt" : "visit.txt");
    std::ofstream(file) << out.str();
    return file.string();
}

double scriptSeconds(const std::string& file) {
    std::ifstream in(file);
    std::string line;
    double total = 0;
    while (std::getline(in, line))
        if (line.rfind("wait ", 0) == 0) total += std::atof(line.c_str() + 5);
    return total;
}

// A number that follows `label` in a scene stats line ("longest frame 21.3 ms": "longest frame ").
double numberAfter(const std::string& line, const std::string& label) {
    size_t at = line.find(label);
    return at == std::string::npos ? 0 : std::atof(line.c_str() + at + label.size());
}

// The windowed visit by one build: its longest frame, frames over 16.7 and 33.3 ms and peak memory, run by run.
struct VisitRuns {
    std::string name, game;
    std::vector<double> longest, over60Hz, over30Hz, peak;
};

void visitOnce(VisitRuns& v, const std::string& script, int run) {
    Child game(gameArgs(v.game, {"--size", "1920x1080", "--scene", "1", "--seed", "4", "--script", script}));
    game.waitForExit();
    double worst = 0, over60 = 0, over30 = 0;
    for (const std::string& line : game.lines())
        if (line.find("scene stats:") != std::string::npos) {
            std::printf("  run %d %s  %s\n", run + 1, v.name.c_str(), line.substr(line.find("scene stats:")).c_str());
            worst = std::max(worst, numberAfter(line, "longest frame "));
            over60 += numberAfter(line, "over 16.7 ms ");
            over30 += numberAfter(line, "over 33.3 ms ");
        }
    v.longest.push_back(worst);
    v.over60Hz.push_back(over60);
    v.over30Hz.push_back(over30);
    v.peak.push_back(game.peakRssMb());
    std::printf("  run %d %s  exit %d, longest frame %.1f ms, %.0f frames over 16.7 ms, %.0f over 33.3 ms, peak RSS %.0f MB\n",
                run + 1, v.name.c_str(), WEXITSTATUS(game.exitStatus()), worst, over60, over30, game.peakRssMb());
}

void visit(const Programs& p, const std::filesystem::path& dir) {
    std::string script = visitScript(p, dir, false);
    int runs = std::max(p.runs / 2, 1);
    std::vector<VisitRuns> builds{{"game", p.game, {}, {}, {}, {}}};
    if (!p.before.empty()) builds.push_back({"before", p.before, {}, {}, {}, {}});
    std::vector<double> minimalPeak;
    std::printf("a scripted visit in a 1920 x 1080 window (seed 4), %d rounds, each after a minimal program run\n", runs);
    for (int run = 0; run < runs; ++run) {
        {
            Child minimal({p.minimal, "--size", "1920x1080"});
            minimal.waitFor(kFirstFrame, 20000);
            std::this_thread::sleep_for(std::chrono::seconds(2));
            minimal.end();
            minimalPeak.push_back(minimal.peakRssMb());
        }
        for (VisitRuns& v : builds) visitOnce(v, script, run);
    }
    for (const VisitRuns& v : builds)
        std::printf("%s median: longest frame %.1f ms, %.0f frames over 16.7 ms, %.0f over 33.3 ms; peak RSS %.0f MB, "
                    "%.0f MB above the minimal program's %.0f MB\n",
                    v.name.c_str(), median(v.longest), median(v.over60Hz), median(v.over30Hz), median(v.peak),
                    median(v.peak) - median(minimalPeak), median(minimalPeak));
}

// Dragging the shop floor back and forth (1920 x 1080, after the opening and the big cart offer):
// the game's CPU over 8 s of drags against the minimal program's at the same size, interleaved.
void drag(const Programs& p, const std::filesystem::path& dir) {
    constexpr double kBeforeDrags = 27.5;  // game seconds of the script before its first drag
    std::ostringstream text;
    text << "wait 1\ntap StartButton\nwait 6.5\ntap yellowCar\nwait 17\ntap CloseButton\nwait 2\n";
    for (int i = 0; i < 12; ++i) text << "drag-at 1200 500 " << (i % 2 ? 500 : -500) << " 0 1\n";
    text << "quit\n";
    std::filesystem::path script = dir / "drag.txt";
    std::ofstream(script) << text.str();
    auto game = [&script](const std::string& build) {
        return gameArgs(build, {"--size", "1920x1080", "--scene", "1", "--seed", "4", "--script", script.string()});
    };
    std::vector<CpuSample> draggers{{"minimal program", {p.minimal, "--size", "1920x1080"}, 3, 8},
                                    {"game", game(p.game), kBeforeDrags + 1.5, 8}};
    if (!p.before.empty()) draggers.push_back({"before", game(p.before), kBeforeDrags + 1.5, 8});
    int runs = std::max(p.runs / 2, 1);
    std::printf("dragging the floor in a 1920 x 1080 window: CPU ms per second over 8 s of drags; %d interleaved rounds\n",
                runs);
    for (int run = 0; run < runs; ++run)
        for (CpuSample& d : draggers) sampleCpu(d, "round " + std::to_string(run + 1));
    printRatios("drag", draggers);
}

void capture(const Programs& p, const std::filesystem::path& dir) {
    std::string script = visitScript(p, dir, true);
    double seconds = scriptSeconds(script);
    int runs = std::max(p.runs / 2, 1);
    std::vector<double> speed;
    std::printf("the visit headless at 1920 x 1080, a capture every second (%.1f game seconds), %d runs\n", seconds,
                runs);
    for (int run = 0; run < runs; ++run) {
        Child game(gameArgs(p.game, {"--headless", "--size", "1920x1080", "--scene", "1", "--seed", "4", "--script", script,
                                "--out", dir.string()}));
        game.waitForExit();
        double wall = game.elapsedMs() / 1000.0;
        speed.push_back(seconds / wall);
        std::printf("  run %d  exit %d, %.2f s: %.1f x real time\n", run + 1, WEXITSTATUS(game.exitStatus()), wall,
                    seconds / wall);
    }
    std::printf("median %.1f x real time\n", median(speed));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: window_bench GAME MINIMAL VISIT_SCRIPT [--runs N] [--only launch|idle|visit|drag|capture] "
                             "[--before GAME]\n");
        return 2;
    }
    Programs p{argv[1], argv[2], argv[3]};
    std::string only;
    for (int i = 4; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--runs") == 0) p.runs = std::max(std::atoi(argv[i + 1]), 1);
        else if (std::strcmp(argv[i], "--only") == 0) only = argv[i + 1];
        else if (std::strcmp(argv[i], "--before") == 0) p.before = argv[i + 1];
    }
    signal(SIGPIPE, SIG_IGN);
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("window_bench." + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    if (only.empty() || only == "launch") launch(p);
    if (only.empty() || only == "idle") idle(p);
    if (only.empty() || only == "visit") visit(p, dir);
    if (only.empty() || only == "drag") drag(p, dir);
    if (only.empty() || only == "capture") capture(p, dir);
    std::filesystem::remove_all(dir);
    return 0;
}
