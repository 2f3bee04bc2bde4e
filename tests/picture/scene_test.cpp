// The scene of a picture: a vessel's meshes as the host poses them.
#include <gtest/gtest.h>

#include "picture/scene.h"
#include "sim/formats/mesh_file.h"
#include "sim/math/rotation.h"
#include "support/linked_class.h"

namespace {

// A triangle group of three corners at x = 1, 2, 3 [m].
sim::MeshGroup Triangle(int material) {
    sim::MeshGroup g;
    g.vertices = {{1, 0, 0}, {2, 0, 0}, {3, 1, 0}};
    g.triangles = {{0, 1, 2}};
    g.material = material;
    return g;
}

class PictureScene : public ::testing::Test {
protected:
    PictureScene() { v.state = &row; }
    void SetUp() override { vt::ResetWorldWithPlaceholderMesh(); }
    void TearDown() override { sim::World::get().reset(); }

    MESHHANDLE Register(std::vector<sim::MeshGroup> groups, const std::string& name) {
        sim::Mesh mesh;
        mesh.name = name;
        mesh.groups = std::move(groups);
        mesh.materials = {{"red", {1, 0, 0, 1}}, {"blue", {0, 0, 1, 1}}};
        return sim::World::get().meshes().add(std::move(mesh));
    }
    VECTOR3 Corner(const picture::Scene& s, std::size_t i) const {
        return {s.positions[3 * i], s.positions[3 * i + 1], s.positions[3 * i + 2]};
    }

    sim::StepState row;  // the record is in no fleet: its motion is kept here
    sim::Vessel v;
};

TEST_F(PictureScene, GroupsStandWhereTheirAnimationsPutThemAndMeshesAtTheirOffsets) {
    // Group 1 of mesh 1 turns a quarter revolution about +z through the origin.
    UINT groups[] = {1};
    MGROUP_ROTATE turn(1, groups, 1, {0, 0, 0}, {0, 0, 1}, float(3.14159265358979 / 2));
    v.animations.push_back({0.0, 1.0});
    v.components.push_back(std::make_unique<sim::AnimationComponent>(sim::AnimationComponent{0, 0, 1, &turn, nullptr}));
    v.meshes = {{Register({Triangle(1)}, "a"), {0, 0, 0}},
                {Register({Triangle(2), Triangle(0)}, "b"), {0, 0, 10}},
                {Register({Triangle(1)}, "cockpit"), {0, 0, 0}, MESHVIS_COCKPIT}};

    const picture::Scene s = picture::BuildScene(v);
    ASSERT_EQ(s.triangles(), 3u) << "the cockpit mesh is not seen from outside";
    const VECTOR3 turned = Corner(s, 6 + 2);  // mesh b, group 1, third corner: (3, 1, 0) turned, then shifted
    EXPECT_NEAR(turned.x, -1, 1e-6);
    EXPECT_NEAR(turned.y, 3, 1e-6);
    EXPECT_NEAR(turned.z, 10, 1e-6);
    EXPECT_NEAR(Corner(s, 3 + 2).x, 3, 1e-6) << "group 0 of mesh b is not listed: it stays";
    EXPECT_NEAR(s.radius_m, std::sqrt(9 + 1 + 100.0), 1e-6);
    // Colours: material 1 and 2 of each mesh's list, 0 the default grey.
    EXPECT_EQ(s.colours[0], 1.0f);
    EXPECT_EQ(s.colours[9 + 2], 1.0f);
    EXPECT_EQ(s.colours[18], 0.8f);
    // Face normals, one per corner: the turned triangle still lies in the x-y plane.
    EXPECT_NEAR(std::abs(s.normals[18 + 2]), 1, 1e-6);
}

TEST_F(PictureScene, AMeshFilesMaterialsColourItsGroups) {
    const std::string text =
        "MSHX1\nGROUPS 3\n"
        "MATERIAL 2\nGEOM 3 1\n0 0 0\n1 0 0\n0 1 0\n0 1 2\n"
        "LABEL plain\nGEOM 3 1\n0 0 1\n1 0 1\n0 1 1\n0 1 2\n"
        "MATERIAL 7\nGEOM 3 1\n0 0 2\n1 0 2\n0 1 2\n0 1 2\n"
        "MATERIALS 2\nhull\ncells\n"
        "MATERIAL hull\n0.9 0.3 0.3 1\n0.9 0.3 0.3 1\n0 0 0 1 5\n0 0 0 1\n"
        "MATERIAL cells\n0.1 0.2 0.45 1\n0.5 0.5 0.5 1\n0.6 0.6 0.7 1 40\n0 0 0 1\n";
    sim::Mesh mesh;
    std::string error;
    ASSERT_TRUE(sim::ParseMesh(text, "m.msh", mesh, error)) << error;
    v.meshes = {{sim::World::get().meshes().add(std::move(mesh)), {0, 0, 0}}};
    const picture::Scene s = picture::BuildScene(v);
    ASSERT_EQ(s.triangles(), 3u);
    // The second material's diffuse colour, the first of its four lines.
    EXPECT_EQ(s.colours[0], 0.1f);
    EXPECT_EQ(s.colours[1], 0.2f);
    EXPECT_EQ(s.colours[2], 0.45f);
    // No material, and one the file does not have: the default grey.
    EXPECT_EQ(s.colours[9], 0.8f);
    EXPECT_EQ(s.colours[18 + 2], 0.8f);
}

TEST_F(PictureScene, TheSunsDirectionIsInTheVesselsFrame) {
    v.set_pos({-3e11, 0, 0});  // the sun in +x of the global frame
    v.set_attitude(sim::rotation({0, 0, 1}, 3.14159265358979 / 2));  // vessel x along global y
    const picture::Scene s = picture::BuildScene(v);
    EXPECT_NEAR(s.sun_dir.x, 0, 1e-12);
    EXPECT_NEAR(s.sun_dir.y, -1, 1e-12);
    EXPECT_EQ(s.triangles(), 0u);
    v.set_pos({0, 0, 0});
    EXPECT_EQ(sim::length(picture::BuildScene(v).sun_dir), 0) << "at the sun: no direction";
}

}  // namespace
