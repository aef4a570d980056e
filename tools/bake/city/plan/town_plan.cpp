/*
 * Reads the town's description into one TownPlan and answers questions about its ground. The town
 * and places files are read from the origin, then each site's file gets a reader of its own, which
 * shifts the points by the site's `at` and appends to the same plan. Kinds, styles, surfaces and
 * the like are kept as pointers into the catalog, so the catalog must outlive the plan. Streets
 * and places keep the node they came from, so that later steps can blame it. Places have no lane
 * yet when reading ends; SettlePlaces finds it.
 */
#include "bake/city/plan/town_plan.h"

#include "engine/core/text.h"

#include <algorithm>
#include <ranges>

namespace city {
namespace {

using engine::Node;

// The order counts: PoseOf multiplies the value by 90 to get degrees, so west, the fourth, is 270.
enum class Compass { north, east, south, west };
BOOST_DESCRIBE_ENUM(Compass, north, east, south, west)

constexpr float streetBend = 40; // metres of radius
constexpr float driveBend = 18;
constexpr float islandBend = 1.4f;

// For lists that a file may leave out: without the key the span is empty and the caller's loop
// does nothing. The span owns nothing, so the file must stay alive while it is used.
std::span<const Node> ItemsOf(const Node& file, std::string_view key) {
    return file.Find(key) ? file[key].Items() : std::span<const Node>();
}

// The same for maps whose keys become the names of drives, bays and way points.
std::span<const Node> EntriesOf(const Node& file, std::string_view key) {
    return file.Find(key) ? file[key].Entries() : std::span<const Node>();
}

/// Reads one file into the plan. A site's file measures from its own `at`.
class PlanReader {
public:
    PlanReader(TownPlan& plan, const Catalog& catalog, Vec2 origin) : plan(plan), catalog(catalog), origin(origin) {}

    void ReadTown(const Node& town) {
        town.AllowKeys(
            {"bounds", "limits", "shore", "beach", "seaLevel", "slope", "streets", "districts", "tunnels", "hills"});
        plan.bounds = AreaOf(town["bounds"]);
        plan.limits = AreaOf(town["limits"]);
        plan.land = Region(PointsOf(town["shore"]));
        plan.beach = Path(PointsOf(town["beach"]));
        plan.seaLevel = town["seaLevel"].As<float>();
        // Pairs of z and height. HeightAt needs at least one of them, and needs them sorted from
        // the south.
        plan.slope = town["slope"].As<std::vector<Vec2>>();

        for (const Node& street : town["streets"].Entries())
            plan.streets.push_back({street.Key(), Path::Rounded(PointsOf(street), streetBend), false, street});
        // The order in the file matters: DistrictAt lets a later district win over an earlier one,
        // and falls back on the first where none contains the point. So there must be at least
        // one.
        for (const Node& district : town["districts"].Items())
            plan.districts.push_back({&catalog.districts[district["kind"]], AreaOf(district["area"])});
        for (const Node& tunnel : town["tunnels"].Items())
            plan.tunnels.push_back({PointOf(tunnel["from"]), PointOf(tunnel["to"]), tunnel["ridgeWidth"].As<float>(),
                                    &catalog.motifs[tunnel["sign"]]});
        for (const Node& hill : town["hills"].Items()) {
            hill.AllowKeys({"at", "radius", "height", "trees"});
            plan.hills.push_back(
                {PointOf(hill["at"]), hill["radius"].As<Vec2>(), hill["height"].As<float>(), hill.Get("trees", 0)});
        }
    }

    void ReadPlaces(const Node& file) {
        file.AllowKeys({"stops", "wayPoints"});
        // The lane is left at its default of 0, which means nothing until SettlePlaces has run.
        for (const Node& stop : file["stops"].Entries())
            plan.places.push_back({.name = stop.Key(), .kind = PlaceKind::Stop, .pose = PoseOf(stop), .source = stop});
        ReadWayPoints(file);
    }

    void ReadSite(const Node& site) {
        site.AllowKeys({"at", "plot", "mark", "drives", "yards", "islands", "patches", "paintwork", "lettering",
                        "carParks", "bays", "wayPoints", "buildings", "props", "fences", "signs"});
        if (const Node* plot = site.Find("plot"))
            plan.plots.push_back(AreaOf(*plot));
        // Without an `at` of its own the mark sits on the site's origin.
        if (const Node* mark = site.Find("mark"))
            plan.marks.push_back(
                {(*mark)["icon"].Text(), (*mark)["color"].As<Color>(), origin + mark->Get("at", Vec2(0))});
        ReadGround(site);
        ReadMarkings(site);
        ReadWayPoints(site);
        for (const Node& bay : EntriesOf(site, "bays"))
            ReadBay(bay);
        for (const Node& building : ItemsOf(site, "buildings"))
            ReadBuilding(building);
        for (const Node& row : ItemsOf(site, "props"))
            ReadProps(row);
        for (const Node& fence : ItemsOf(site, "fences"))
            plan.fences.push_back({&catalog.fences[fence["fence"]], Path(PointsOf(fence["through"]))});
        for (const Node& sign : ItemsOf(site, "signs")) {
            sign.AllowKeys({"sign", "at", "facing", "height"});
            plan.signs.push_back({&catalog.motifs[sign["sign"]], PoseOf(sign), sign.Get("height", 0.0f)});
        }
    }

private:
    void ReadGround(const Node& site) {
        // Drives join the same list as the town's streets, so the road network holds them to the
        // same rules: both ends must lie on another street. The flag keeps them out of traffic and
        // out of the count at a junction.
        for (const Node& drive : EntriesOf(site, "drives"))
            plan.streets.push_back({drive.Key(), Path::Rounded(PointsOf(drive), driveBend), true, drive});
        for (const Node& yard : ItemsOf(site, "yards"))
            plan.yards.push_back({&catalog.surfaces[yard["surface"]], ShapeOf(yard)});
        // Shrinking and then growing by the same amount leaves the straight sides where they were
        // and rounds the corners.
        for (const Node& island : ItemsOf(site, "islands"))
            plan.islands.push_back(Region(AreaOf(island)).Grown(-islandBend).Grown(islandBend));
        for (const Node& patch : ItemsOf(site, "patches"))
            plan.patches.push_back({&catalog.surfaces[patch["surface"]], ShapeOf(patch)});
    }

    void ReadMarkings(const Node& site) {
        for (const Node& patch : ItemsOf(site, "paintwork"))
            plan.paintwork.push_back({&catalog.surfaces[patch["surface"]], ShapeOf(patch)});
        for (const Node& words : ItemsOf(site, "lettering"))
            plan.lettering.push_back({words["text"], PoseOf(words), &catalog.surfaces[words["surface"]]});
        for (const Node& row : ItemsOf(site, "carParks"))
            plan.carParks.push_back({catalog.props.Several(row, "cars"), PoseOf(row), row["spaces"].As<int>()});
    }

    void ReadWayPoints(const Node& file) {
        // The kind is left at its default, WayPoint. No facing is read, because AddWayPoints takes
        // both directions from the street.
        for (const Node& point : EntriesOf(file, "wayPoints"))
            plan.places.push_back({.name = point.Key(), .pose = {PointOf(point)}, .source = point});
    }

    void ReadBay(const Node& bay) {
        bay.AllowKeys({"at", "facing", "reverse"});
        const PlaceKind kind = bay.Get("reverse", false) ? PlaceKind::ReverseBay : PlaceKind::Bay;
        plan.places.push_back({.name = bay.Key(), .kind = kind, .pose = PoseOf(bay), .source = bay});
    }

    void ReadBuilding(const Node& building) {
        building.AllowKeys({"style", "at", "facing", "size", "storeys", "sign"});
        const Style& style = catalog.styles[building["style"]];
        // Without `storeys` the building gets the first of the style's two numbers. The sign is
        // null when none is named, and Building then adds none.
        plan.buildings.push_back({&style, PoseOf(building), building["size"].As<Vec2>(),
                                  building.Get("storeys", int(style.storeys.x)),
                                  catalog.motifs.Optional(building, "sign")});
    }

    void ReadProps(const Node& row) {
        row.AllowKeys({"prop", "at", "facing", "lift", "count", "step"});
        Pose pose = PoseOf(row);
        // The first prop stands at `at` itself: a count of 3 with a step of [2, 0] puts them 0, 2
        // and 4 m along x. The step is in the town's axes and does not turn with `facing`. A count
        // of 0 or less adds nothing.
        for (int left = row.Get("count", 1); left > 0; --left) {
            plan.props.push_back({&catalog.props[row["prop"]], pose, row.Get("lift", 0.0f)});
            pose.position += row.Get("step", Vec2(0));
        }
    }

    /// A rectangle, an outline or a band along a line, its corners rounded to the radius `bend`.
    Region ShapeOf(const Node& patch) const {
        patch.AllowKeys({"surface", "area", "along", "width", "outline", "bend"});

        const float bend = patch.Get("bend", 0.0f);
        // The line comes first: if `along` is given, `area` and `outline` are not looked at. Here
        // the bend rounds the line before it is widened, rather than the corners of the finished
        // band.
        if (const Node* line = patch.Find("along"))
            return Region::Along(Path::Rounded(PointsOf(*line), bend), patch["width"].As<float>());
        const Region shape = patch.Find("area") ? Region(AreaOf(patch["area"])) : Region(PointsOf(patch["outline"]));
        return shape.Grown(-bend).Grown(bend);
    }

    // Only positions go through here. Sizes, radii and steps are read as plain vectors, since
    // adding the origin would spoil them.
    Vec2 PointOf(const Node& point) const { return origin + point.As<Vec2>(); }

    std::vector<Vec2> PointsOf(const Node& list) const {
        // AreaOf relies on this check when it takes the first two points unasked.
        if (list.Items().size() < 2)
            list.Fail("two points at least are needed");
        std::vector<Vec2> points;
        for (const Node& point : list.Items())
            points.push_back(PointOf(point));
        return points;
    }

    Area AreaOf(const Node& corners) const {
        const std::vector<Vec2> points = PointsOf(corners);
        // Any two opposite corners will do, in either order: [10, 0] and [4, 8] give a low corner
        // of [4, 0] and a high one of [10, 8].
        return {glm::min(points[0], points[1]), glm::max(points[0], points[1])};
    }

    /// `facing` is a point of the compass, or degrees from north towards east.
    Pose PoseOf(const Node& thing) const {
        // North, when the thing has no `facing`.
        float heading = 0;
        if (const Node* facing = thing.Find("facing")) {
            const std::optional<float> degrees = engine::ParseFloat(facing->Text());
            // A number is tried first, so "135" is taken as degrees, while "east" does not parse
            // and becomes 90.
            heading = degrees ? *degrees : 90 * int(facing->As<Compass>());
        }
        return Pose::FromHeading(PointOf(thing["at"]), heading);
    }

    TownPlan& plan;
    const Catalog& catalog;
    Vec2 origin;
};

} // namespace

TownPlan TownPlan::Read(const std::filesystem::path& folder, const Catalog& catalog) {
    TownPlan plan;
    PlanReader reader(plan, catalog, Vec2(0));
    reader.ReadTown(Node::ReadFile(folder / "town.yaml"));
    reader.ReadPlaces(Node::ReadFile(folder / "places.yaml"));
    for (const std::filesystem::path& file : FilesIn(folder / "sites")) {
        const Node site = Node::ReadFile(file);
        // The origin must be known before anything else in the site is read, so `at` is fetched
        // here, ahead of ReadSite.
        PlanReader(plan, catalog, site["at"].As<Vec2>()).ReadSite(site);
    }
    return plan;
}

// Starts from the southern height and adds, for each stretch, its rise times the share of it that
// lies south of the point. With (0, 2), (100, 6) and (200, 4), a point at 150 gets 2 + 4 - 1 = 5.
// This counts on ShareBetween staying within 0 and 1, so that stretches farther north add nothing
// and passed ones add their whole rise. The y of a Vec2 on the ground is the town's z.
float TownPlan::HeightAt(Vec2 point) const {
    float height = slope.front().y;
    for (size_t index = 1; index < slope.size(); ++index)
        height +=
            (slope[index].y - slope[index - 1].y) * engine::ShareBetween(slope[index - 1].x, slope[index].x, point.y);
    return height;
}

const DistrictKind& TownPlan::DistrictAt(Vec2 point) const {
    for (const District& district : districts | std::views::reverse)
        if (district.area.Contains(point))
            return *district.kind;
    return *districts.front().kind;
}

} // namespace city
