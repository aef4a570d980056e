// Takes a picture of templates or of a scene, for whoever makes models and towns, and times its frames.

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/built_in_meshes.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/painter.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "platform/window/window.h"

#include <CLI/CLI.hpp>
#include <chrono>

using namespace engine;

namespace {

// Seconds of game time that passes in the one full step before the picture.
constexpr double frameTime = 1.0 / 60;

// The defaults hold for whatever the command line leaves out. A weather of 0 means that none was
// asked for, as the named ones run from 1 to 4, and 0 timed frames skips the timing.
struct Options {
    std::vector<std::string> subjects;
    std::array<float, 3> from{8, 3, 10};
    std::array<float, 3> at{0, 1, 0};
    std::array<int, 2> size{1280, 720};
    float fieldOfView = 55;
    int weather = 0;
    bool floor = false;
    bool card = false;
    int timedFrames = 0;
    std::string output = "picture.png";
};

Vec3 ToVec3(std::array<float, 3> values) {
    return {values[0], values[1], values[2]};
}

// Binds the options to the fields by reference, so nothing is written until the parse, and the
// struct has to outlive it.
void DescribeOptions(CLI::App& app, Options& options) {
    const std::map<std::string, int> weathers{{"clear", 1}, {"evening", 2}, {"rain", 3}, {"night", 4}};

    app.add_option("subjects", options.subjects, "Scenes, or templates as PATH or PATH@X,Y,Z or PATH@X,Y,Z,YAW");
    app.add_option("--from", options.from, "Where the camera stands: X,Y,Z")->delimiter(',');
    app.add_option("--at", options.at, "What it looks at: X,Y,Z")->delimiter(',');
    app.add_option("--fov", options.fieldOfView, "Degrees from top to bottom");
    app.add_option("--size", options.size, "WIDTHxHEIGHT")->delimiter('x');
    // The transformer turns a name into its number, so "rain" gives 3, and refuses words that are
    // not in the table.
    app.add_option("--weather", options.weather)->transform(CLI::CheckedTransformer(weathers));
    app.add_flag("--floor", options.floor, "Lay a grey floor at height 0");
    app.add_flag("--card", options.card, "Draw as on a graphics card, however long it takes");
    app.add_option("--frames", options.timedFrames, "Draw so many more frames, and print their median time");
    app.add_option("-o,--output", options.output, "The PNG file to write");
}

// A scene name wins over a template path of the same spelling. Scenes are added to what is already
// loaded, so several subjects can share one picture.
bool AddSubject(std::string_view subject) {
    if (Scenes::Exists(subject))
        return Scenes::Load(subject, LoadMode::Add);

    const auto parts = Split(subject, '@');
    Placement placement;
    // PATH@4,0,-2,90 is split at the @, and its second part is read as the list [4,0,-2,90]:
    // position (4, 0, -2), yaw 90.
    if (parts.size() > 1) {
        auto numbers = Node::Parse(fmt::format("[{}]", parts[1]), std::string(subject)).As<std::vector<float>>();
        // Numbers left out become 0, so PATH@4,0,-2 gets a yaw of 0, and those past the fourth are
        // dropped. The reads below rely on there being four.
        numbers.resize(4);
        placement.position = Vec3(numbers[0], numbers[1], numbers[2]);
        placement.rotation = FromAngles({0, numbers[3], 0});
    }
    return Instantiate(parts[0], placement) != nullptr;
}

void AddFloor() {
    constexpr float halfSize = 500;

    auto& floor = SceneObject::Create("Floor").Add<MeshRenderer>();
    floor.Pose().SetLocalScale(Vec3(halfSize));
    floor.mesh = built_in_meshes::Square();
    floor.material = Material::From(Node::Parse("{shader: ground, _Color: '#80838A'}", "floor"));
}

void AddCamera(const Options& options) {
    constexpr int aboveAllOthers = 1000;

    auto& camera = SceneObject::Create("Picture").Add<Camera>();
    camera.order = aboveAllOthers;
    camera.fieldOfView = options.fieldOfView;
    camera.Pose().SetPosition(ToVec3(options.from));
    // Face takes a direction, not a point: the defaults give (0, 1, 0) - (8, 3, 10) = (-8, -2,
    // -10). The two points must differ, as a zero vector has no direction.
    camera.Pose().Face(ToVec3(options.at) - ToVec3(options.from));
}

void AddWeather(int weather) {
    // Daylight is added only where no subject has brought a Sun, so a scene keeps its own light.
    if (weather == 0) {
        if (!FindObject("Sun"))
            Instantiate("World/Daylight");
        return;
    }

    if (!FindObject("Weather"))
        Instantiate("World/Weather");
    if (SceneObject* changer = FindObject("Weather"))
        changer->Send(fmt::format("SetWeather{}", weather));
}

void DrawFrame(Painter& painter, Pixels size) {
    UiDrawing ui;
    Ui::Draw(ui);
    painter.DrawFrame(size, ui);
}

// Needs at least one frame, which the caller checks, since the median and the minimum are read
// from the list without a test for emptiness.
void TimeFrames(Painter& painter, Pixels size, int frames) {
    std::vector<double> times;
    for (int frame = 0; frame < frames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        DrawFrame(painter, size);
        // Finish comes before the second look at the clock, so its time counts as part of the
        // frame.
        painter.Finish();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    // Sorted upwards, so the front is the quickest. Of five times the median is the third; of four
    // it is the upper of the middle two.
    fmt::print("{:.1f} ms a frame, the quickest {:.1f} ms\n", times[times.size() / 2], times.front());
}

// Window, engine and painter are locals made in this order, so they are destroyed in the reverse
// one. A subject that cannot be added gives false, while a file that cannot be written throws;
// main turns both into a failing exit code.
bool TakePicture(const Options& options) {
    const Pixels size{options.size[0], options.size[1]};
    const platform::Window window({.size = size, .offscreen = true});
    Engine engine({.contentFolders = {CONTENT_DIR, BAKED_DIR}});
    Input::SetScreenSize(size);

    for (const std::string& subject : options.subjects) {
        if (!AddSubject(subject))
            return false;
        engine.Frame(0);
    }
    if (options.floor)
        AddFloor();
    // This has to follow the subjects, because it looks for a Sun or a Weather object that one of
    // them may have brought.
    AddWeather(options.weather);
    AddCamera(options);
    engine.Frame(frameTime);

    Painter painter(options.card ? Painter::Hardware::GraphicsCard : Painter::Hardware::AsFound);
    DrawFrame(painter, size);
    // The counts are those of the last frame drawn, so they are printed, and the picture is read,
    // before any timed frames follow.
    fmt::print("{} meshes, {} triangles\n", painter.LastCounts().meshes, painter.LastCounts().triangles);
    if (!painter.ReadFrame().WritePng(options.output))
        throw std::runtime_error("cannot write " + options.output);
    if (options.timedFrames > 0)
        TimeFrames(painter, size, options.timedFrames);
    return true;
}

} // namespace

int main(int count, char** arguments) {
    Options options;
    CLI::App app("Takes a picture of templates or of a scene.");
    DescribeOptions(app, options);
    // On a parse error or --help the macro itself returns from main, so the code below sees only a
    // completed parse.
    CLI11_PARSE(app, count, arguments);

    try {
        return TakePicture(options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        LogError("{}", failure.what());
        return EXIT_FAILURE;
    }
}
