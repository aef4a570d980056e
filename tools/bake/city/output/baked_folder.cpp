/*
 * Writes nodes as YAML below the baked folder, and gives positions and angles on the road in the
 * rounded form that goes into them.
 */
#include "bake/city/output/baked_folder.h"

#include <fstream>

namespace city {
namespace {

void Write(const std::filesystem::path& file, const engine::Node& node) {
    std::filesystem::create_directories(file.parent_path());
    // Flushing within the condition makes a full disk show here, not unnoticed when the stream
    // closes.
    if (!(std::ofstream(file) << node.ToYaml() << std::flush))
        throw std::runtime_error(file.string() + " cannot be written");
}

Vec3 ToHundredths(Vec3 values) {
    return glm::round(values * 100.0f) / 100.0f;
}

} // namespace

void BakedFolder::WriteTemplate(const std::string& path, const engine::Node& object) const {
    Write(root / "templates" / (path + ".yaml"), object);
}

void BakedFolder::WriteData(const std::string& path, const engine::Node& data) const {
    Write(root / "data" / (path + ".yaml"), data);
}

void BakedFolder::RemoveTemplatesIn(const std::string& folder) const {
    std::filesystem::remove_all(root / "templates" / folder);
}

Fields& Fields::operator()(std::string key, engine::Node value) {
    node.Set(std::move(key), std::move(value));
    return *this;
}

Vec3 OnRoad(const TownPlan& plan, Vec2 point) {
    return ToHundredths(AtHeight(point, plan.HeightAt(point)));
}

Vec3 AnglesOnRoad(const TownPlan& plan, Pose pose) {
    // Taken over one metre, the difference is the slope itself: ground that is 0.1 m lower ahead
    // gives atan(0.1), about 5.71 degrees.
    const float fall = plan.HeightAt(pose.Point(0, -0.5f)) - plan.HeightAt(pose.Point(0, 0.5f));
    return ToHundredths({glm::degrees(std::atan(fall)), pose.Heading(), 0});
}

} // namespace city
