// Measures the game against one textured quad drawn in the same run; see docs/bench.md.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <thread>

#include "allocations.h"
#include "child.h"
#include "cpu_use.h"
#include "driver/angling.h"
#include "driver/journey.h"
#include "driver/shopping.h"
#include "driver/sight.h"
#include "duel.h"
#include "engine/core/engine.h"
#include "engine/time/frame_pacer.h"
#include "figures.h"
#include "floor.h"
#include "frame_meter.h"
#include "heaviest.h"
#include "model/game_data.h"
#include "platform/render/renderer.h"
#include "scenes/scene_context.h"
#include "scratch_cache.h"
#include "startup/scenes/scene_loader.h"
#include "town.h"

namespace brinvale::bench {
namespace {

constexpr glm::ivec2 windowSize{540, 1170};
constexpr int floorFrames = 300;
constexpr int restFrames = 120;
constexpr int startRuns = 5;
constexpr int sceneSwitches = 200;
constexpr int settledSwitches = 10;
constexpr int pacedRestFrames = 60;
/// Wall seconds at rest for the CPU the game takes, and for the floor's on either side of it.
constexpr double restCpuSeconds = 20;
constexpr double floorCpuSeconds = 10;
/// The software driver's drawing threads, for this process and its copies alike: its fill speeds
/// up with them and its memory grows with them, and the game's own work does neither, so every
/// figure would depend on the machine's cores.
constexpr auto driverThreads = "4";

template <class Field>
std::vector<double> Column(const std::vector<Frame>& frames, Field field) {
    std::vector<double> values;
    for (const Frame& frame : frames) values.push_back(static_cast<double>(frame.*field));
    return values;
}

/// The median frame, drawing included, and the median floor drawn after each.
struct Medians {
    double whole;
    double floor;

    double Ratio() const { return whole / floor; }
};

/// Prints the medians and the number of the frames, each line led by `name`.
Medians PrintFrames(std::string_view name, const std::vector<Frame>& frames) {
    const Medians medians{Median(Column(frames, &Frame::whole)),
                          Median(Column(frames, &Frame::floor))};
    Print(fmt::format("{}_floor_ms", name), medians.floor);
    Print(fmt::format("{}_ms", name), medians.whole);
    Print(fmt::format("{}_frames", name), static_cast<double>(frames.size()));
    return medians;
}

double Largest(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::ranges::max_element(values);
}

constexpr std::string_view trianglesPrefix = "triangles_";

/// Counted by a copy, so that the scenes it loads leave nothing in the memory measured here.
std::string Heaviest() {
    std::string heaviest;
    double most = -1;
    for (const std::string& line : RunSelf("--location-triangles").lines) {
        fmt::print("{}\n", line);
        const size_t space = line.find(' ');
        const double triangles = std::stod(line.substr(space + 1));
        if (triangles <= most) continue;
        most = triangles;
        heaviest = line.substr(trianglesPrefix.size(), space - trianglesPrefix.size());
    }
    if (heaviest.empty()) throw std::runtime_error("the server hands out no location");
    return heaviest;
}

void TravelTo(Journey& journey, const std::string& location) {
    journey.Tap("WorldMapButton");
    journey.Reach("WorldMap/Close");
    journey.WaitFor("the world map's list", [&] { return journey.network.IsIdle(); });
    journey.Tap("Location_" + location);
    journey.Tap("SimpleDialog/Yes");
    journey.WaitFor("the arrival at " + location, [&] {
        return journey.IsPlaying() && !journey.Sees("WorldMap") &&
               WireName(journey.Data().startup.loadedLocation.playerLocation) == location;
    });
    WaitUntilAtRest(journey);
}

/// Frames a second that the main loop's pacing draws at rest, in real time.
double RestingRate(Journey& journey, FrameMeter& meter) {
    using Clock = FramePacer::Clock;
    std::vector<Frame> frames;
    meter.record = &frames;
    FramePacer pacer;
    auto start = Clock::now();
    for (int frame = 0; frame < FramePacer::stillFramesBeforeRest + pacedRestFrames; ++frame) {
        if (frame == FramePacer::stillFramesBeforeRest) start = Clock::now();
        journey.RunFrame();
        std::this_thread::sleep_until(pacer.Next(journey.GetRenderer()->IsAtRest(), Clock::now()));
    }
    meter.record = nullptr;
    const std::chrono::duration<double> taken = Clock::now() - start;
    // Whole frames: the clock's jitter is no figure of the game.
    return std::round(pacedRestFrames / taken.count());
}

struct RestCpu {
    double cores = 0;
    double framesPerSecond = 0;
    double floorCores = 0;
};

/// The CPU of the game at rest at the location and of the floor program at the same pace, both in
/// copies with the driver's threads as the game is started with: a floor before the game and one
/// after, so that both see the machine alike.
RestCpu MeasureRestCpu(const std::string& location) {
    const auto floorCores = [] {
        return ValueOf(RunSelf({"--floor-cpu"}, Environment::AsStarted), "cores");
    };
    RestCpu figures;
    figures.floorCores = floorCores();
    const ChildRun game = RunSelf({"--rest-cpu", location}, Environment::AsStarted);
    figures.floorCores = (figures.floorCores + floorCores()) / 2;
    figures.cores = ValueOf(game, "cores");
    figures.framesPerSecond = ValueOf(game, "fps");
    return figures;
}

/// Drags the open shop's page up and back, and lets it coast each time.
void ScrollShop(Journey& journey, const std::string& page) {
    constexpr float reach = 900;
    constexpr int strokes = 4;
    const Vector2 center = sight::CenterOf(journey.WaitFor(page));
    for (int stroke = 0; stroke < strokes; ++stroke) {
        const float way = stroke % 2 == 0 ? 1.0f : -1.0f;
        journey.Press(center - Vector2(0, way * reach / 2));
        journey.DragTo(center + Vector2(0, way * reach / 2), 0.6f);
        journey.Release();
        journey.RunFor(0.8f);
    }
}

/// Takes the game between the town and fishing, drawing once each arrival. Gives the resident
/// megabytes after each switch.
std::vector<double> SwitchScenes(Journey& journey, FrameMeter& meter, int count) {
    std::vector<double> resident;
    std::vector<Frame> arrivals;
    for (int done = 0; done < count; ++done) {
        journey.Context().services.sceneLoader->LoadScene(InTown(journey) ? fishingSceneName
                                                                          : townSceneName);
        journey.RunFrame();
        journey.WaitUntilPlaying();
        meter.record = &arrivals;
        journey.RunFrame();
        meter.record = nullptr;
        resident.push_back(ResidentMegabytes());
    }
    return resident;
}

struct Limited {
    const char* name;
    double value;
    double limit;
};

struct StartFigures {
    double milliseconds = 0;
    double peakMegabytes = 0;
};

/// The medians over a few fresh processes.
StartFigures MeasureStart(const std::string& mode) {
    std::vector<double> times;
    std::vector<double> peaks;
    for (int run = 0; run < startRuns; ++run) {
        const ChildRun child = RunSelf(mode);
        times.push_back(child.firstLineMilliseconds);
        peaks.push_back(ValueOf(child, "peak_mb"));
    }
    return {Median(times), Median(peaks)};
}

/// The medians of what a few fresh processes print, by name.
std::map<std::string, double> MeasureInCopies(const std::string& mode,
                                              const std::vector<std::string>& names) {
    std::map<std::string, std::vector<double>> values;
    for (int run = 0; run < startRuns; ++run) {
        const ChildRun child = RunSelf(mode);
        for (const std::string& name : names) values[name].push_back(ValueOf(child, name));
    }
    std::map<std::string, double> medians;
    for (const auto& [name, each] : values) medians[name] = Median(each);
    return medians;
}

/// The exit status of a run with a figure over its limit, told apart from a run that failed.
constexpr int overLimitStatus = 3;

int RunBench() {
    const std::string location = Heaviest();

    ScratchCache cache;
    Journey journey(
        {.starter = "veteran", .window = windowSize, .draw = true, .cache = &cache.Get()});
    // The development server stands in for another machine: its allocations are not the game's.
    journey.network.onServing = &AllocationCount::Pause;

    journey.Start();
    FrameMeter meter(journey);
    std::vector<Frame> warmUp;
    meter.record = &warmUp;
    TravelTo(journey, location);

    // The arrival's last pieces fade out and are freed in the first second or so: not yet rest.
    journey.RunFor(2);
    std::vector<Frame> rest;
    meter.record = &rest;
    for (int frame = 0; frame < restFrames; ++frame) journey.RunFrame();
    journey.Picture("bench_rest");
    const double restRate = RestingRate(journey, meter);

    std::vector<Frame> attempt;
    meter.record = &attempt;
    HookAFish(journey);
    const size_t fightStart = attempt.size();
    meter.PictureAt(fightStart + 120, "bench_fight");
    WinTheFight(journey);
    const std::vector<Frame> fight(attempt.begin() + static_cast<std::ptrdiff_t>(fightStart),
                                   attempt.end());
    Proceed(journey);
    WaitUntilAtRest(journey);

    meter.record = &warmUp;
    // A veteran's twentieth catch brings the boosters' tutorial, which has nothing to measure.
    journey.RunFor(1);
    if (journey.Sees("SkipTutorial")) journey.Tap("SkipTutorial");
    WaitUntilAtRest(journey);
    OpenShopOn(journey, "Baits");
    std::vector<Frame> shop;
    meter.record = &shop;
    meter.PictureAt(30, "bench_shop");
    ScrollShop(journey, "BaitsPage");
    meter.record = &warmUp;
    CloseShop(journey);
    WaitUntilAtRest(journey);

    HookAFishInADuel(journey);
    std::vector<Frame> duel;
    meter.record = &duel;
    meter.PictureAt(120, "bench_duel");
    WinTheFight(journey);
    meter.record = &warmUp;
    LeaveTheDuel(journey);

    GoToTown(journey);
    std::vector<Frame> town;
    meter.record = &town;
    meter.PictureAt(30, "bench_town");
    GlideTown(journey);
    meter.record = nullptr;

    const std::vector<double> resident = SwitchScenes(journey, meter, sceneSwitches);
    const double peak = PeakMegabytes();

    const StartFigures floorStart = MeasureStart("--floor-program");
    const StartFigures gameStart = MeasureStart("--first-frame");
    const std::map<std::string, double> townFirst =
        MeasureInCopies("--town-first", {"town_first_ms", "town_own_frame_ms"});
    const RestCpu restCpu = MeasureRestCpu(location);

    const std::vector<double> attemptFrames = Column(attempt, &Frame::whole);
    const double attemptMedian = Median(attemptFrames);
    const double attemptP99 = Percentile(attemptFrames, 0.99);
    const double logic = Median(Column(fight, &Frame::logic));

    Print("floor_ms", Median(Column(attempt, &Frame::floor)));
    const Medians fightFrames = PrintFrames("fight", fight);
    const Medians shopFrames = PrintFrames("shop", shop);
    const Medians duelFrames = PrintFrames("duel", duel);
    const Medians townFrames = PrintFrames("town", town);
    Print("attempt_median_ms", attemptMedian);
    Print("attempt_p99_ms", attemptP99);
    Print("attempt_max_ms", Largest(attemptFrames));
    Print("attempt_frames", static_cast<double>(attempt.size()));
    Print("logic_ms", logic);
    for (const auto& [name, value] : townFirst) Print(name, value);
    Print("rest_ms", Median(Column(rest, &Frame::whole)));
    Print("first_frame_ms", gameStart.milliseconds);
    Print("floor_first_frame_ms", floorStart.milliseconds);
    Print("peak_mb", peak);
    Print("floor_peak_mb", floorStart.peakMegabytes);
    Print("rss_at_switch_10_mb", resident[settledSwitches - 1]);
    Print("rss_at_switch_200_mb", resident.back());
    Print("rest_cpu_cores", restCpu.cores);
    Print("rest_cpu_fps", restCpu.framesPerSecond);
    Print("floor_cpu_cores", restCpu.floorCores);

    const Limited figures[] = {
        {"fight_ratio", fightFrames.Ratio(), 6},
        {"shop_ratio", shopFrames.Ratio(), 4},
        {"p99_ratio", attemptP99 / attemptMedian, 2.5},
        {"logic_ratio", logic / fightFrames.floor, 0.2},
        {"draw_calls", Largest(Column(fight, &Frame::drawCalls)), 60},
        {"idle_allocations", Largest(Column(rest, &Frame::allocations)), 0},
        {"first_frame_ratio", gameStart.milliseconds / floorStart.milliseconds, 2},
        {"rss_over_floor_mb", peak - floorStart.peakMegabytes, 80},
        {"rss_growth_mb", resident.back() - resident[settledSwitches - 1], 2},
        {"rest_fps", restRate, FramePacer::restingRate},
        {"town_ratio", townFrames.Ratio(), 5},
        {"duel_ratio", duelFrames.Ratio(), 6},
        {"town_first_ratio", townFirst.at("town_first_ms") / floorStart.milliseconds, 2},
        {"rest_cpu_ratio", restCpu.cores / restCpu.floorCores, 4},
    };
    for (const Limited& figure : figures) Print(figure.name, figure.value);
    bool over = false;
    for (const Limited& figure : figures) {
        if (figure.value <= figure.limit) continue;
        fmt::print("# {} is over its limit of {}\n", figure.name, figure.limit);
        over = true;
    }
    return over ? overLimitStatus : 0;
}

/// The floor as a program of its own: its first line marks its first frame.
void RunFloorProgram() {
    const Window window({.size = windowSize, .headless = true});
    FloorQuad quad;
    quad.Draw(window);
    glFinish();
    Print("first_frame", 1);
    for (int frame = 0; frame < floorFrames; ++frame) {
        quad.Draw(window);
        glFinish();
    }
    Print("peak_mb", PeakMegabytes());
}

/// The floor at the resting rate, for the CPU it takes.
void RunFloorCpu() {
    const Window window({.size = windowSize, .headless = true});
    FloorQuad quad;
    const CpuUse use = MeasurePacedFrames(floorCpuSeconds, [&] {
        quad.Draw(window);
        glFinish();
        return true;
    });
    Print("cores", use.cores);
}

/// A veteran rests at the location in real time, drawn and paced as the main loop does, for the
/// CPU it takes.
void RunRestCpu(const std::string& location) {
    using Clock = FramePacer::Clock;
    ScratchCache cache;
    Journey journey(
        {.starter = "veteran", .window = windowSize, .draw = true, .cache = &cache.Get()});
    journey.Start();
    TravelTo(journey, location);
    journey.RunFor(2);
    Renderer& renderer = *journey.GetRenderer();
    auto last = Clock::now();
    const CpuUse use = MeasurePacedFrames(restCpuSeconds, [&] {
        const auto now = Clock::now();
        journey.RunFrame(std::chrono::duration<float>(now - std::exchange(last, now)).count());
        renderer.Draw();
        renderer.Finish();
        return renderer.IsAtRest();
    });
    Print("cores", use.cores);
    Print("fps", use.framesPerSecond);
}

void PrintLocationTriangles() {
    for (const auto& [location, count] : DownloadedLocationTriangles())
        Print(fmt::format("{}{}", trianglesPrefix, location), static_cast<double>(count));
}

/// The game as far as its first frame, which its first line marks.
void RunToFirstFrame() {
    Journey journey({.window = windowSize, .draw = true});
    journey.Launch();
    journey.RunFrame();
    journey.GetRenderer()->Draw();
    journey.GetRenderer()->Finish();
    Print("first_frame", 1);
    Print("peak_mb", PeakMegabytes());
}

/// A veteran at rest in the fishing scene switches to the town. Prints the milliseconds from the
/// switch until the town's first frame is drawn, the cover's fade before it included.
void RunToTownsFirstFrame() {
    ScratchCache cache;
    Journey journey(
        {.starter = "veteran", .window = windowSize, .draw = true, .cache = &cache.Get()});
    journey.Start();
    FrameMeter meter(journey);
    // The fishing scene's first frames are drawn before the switch, as they would have been.
    std::vector<Frame> frames;
    meter.record = &frames;
    WaitUntilAtRest(journey);
    journey.RunFor(2);
    frames.clear();
    journey.Context().services.sceneLoader->LoadScene(townSceneName);
    journey.WaitFor("the town", [&] { return InTown(journey); });
    meter.record = nullptr;
    double taken = 0;
    for (const Frame& frame : frames) taken += frame.whole;
    Print("town_first_ms", taken);
    Print("town_own_frame_ms", frames.back().whole);
    Print("town_switch_frames", static_cast<double>(frames.size()));
}

}  // namespace
}  // namespace brinvale::bench

int main(int argc, char** argv) {
    using namespace brinvale::bench;
    const std::string_view mode = argc > 1 ? argv[1] : "";
    KeepStartingEnvironment();
    // Before the driver starts, and inherited by the copies, but for those that measure the CPU of
    // the game as it is played.
    if (mode != "--floor-cpu" && mode != "--rest-cpu") setenv("LP_NUM_THREADS", driverThreads, 1);
    try {
        if (mode == "--floor-program") {
            RunFloorProgram();
        } else if (mode == "--first-frame") {
            RunToFirstFrame();
        } else if (mode == "--location-triangles") {
            PrintLocationTriangles();
        } else if (mode == "--town-first") {
            RunToTownsFirstFrame();
        } else if (mode == "--floor-cpu") {
            RunFloorCpu();
        } else if (mode == "--rest-cpu" && argc > 2) {
            RunRestCpu(argv[2]);
        } else if (mode.empty()) {
            return RunBench();
        } else {
            fmt::print(stderr, "usage: brinvale-bench\n");
            return 2;
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "brinvale-bench: {}\n", error.what());
        return 1;
    }
    return 0;
}
