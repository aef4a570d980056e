#pragma once

#include "bake/city/scenery/works.h"

namespace city {

/// The folder that the game loads the town from.
class BakedFolder {
public:
    explicit BakedFolder(std::filesystem::path root) : root(std::move(root)) {}

    std::filesystem::path MeshFile(const std::string& path) const { return root / "meshes" / (path + ".glb"); }
    std::filesystem::path TextureFile(const std::string& path) const { return root / "textures" / (path + ".png"); }
    void WriteTemplate(const std::string& path, const engine::Node& object) const;
    void WriteData(const std::string& path, const engine::Node& data) const;
    void RemoveTemplatesIn(const std::string& folder) const;

private:
    std::filesystem::path root;
};

/// A map of the given entries. Values are nodes, or anything that can be written as one.
class Fields {
public:
    Fields& operator()(std::string key, engine::Node value);
    Fields& operator()(std::string key, const Fields& value) { return (*this)(std::move(key), value.node); }
    template <class T>
    requires requires(T value) { engine::WriteValue(value); }
    Fields& operator()(std::string key, const T& value) { return (*this)(std::move(key), engine::WriteValue(value)); }

    operator engine::Node() const { return node; }

private:
    engine::Node node = engine::Node::Map();
};

/// On the road, to the centimetre.
Vec3 OnRoad(const TownPlan& plan, Vec2 point);
/// The angles of something that stands on the road.
Vec3 AnglesOnRoad(const TownPlan& plan, Pose pose);

// What is written there.

/// The template Town/Scenery and its meshes.
void WriteScenery(const Works& works, const BakedFolder& baked);
/// The template Town/Colliders and its meshes.
void WriteColliders(const Works& works, const BakedFolder& baked);
/// The data file town_roads, and a template under Places/ for each place.
void WriteRoadData(const Works& works, const BakedFolder& baked);
/// The template Town/Traffic: the cars' lanes, and the points at which they appear.
void WriteTraffic(const Works& works, const BakedFolder& baked);
/// The template Town/Zones: the sea and the tunnels.
void WriteZones(const Works& works, const BakedFolder& baked);
/// The template Town/Minimap and its picture.
void WriteMinimap(const Works& works, const BakedFolder& baked);

} // namespace city
