// The host's mesh files: what is read, what is reported, and the shared store.
#include <gtest/gtest.h>

#include "sim/formats/mesh_file.h"
#include "sim/world/mesh_store.h"
#include "support.h"
#include "support/vessel_fixture.h"

namespace {

// Group 0 has one vertex line of each accepted length: 3, 6 and 8 numbers. Group 1 follows a blank
// line and has no LABEL, so the reader has to cope with both. The store test writes this same text
// to disk and counts on its two groups.
const std::string kTwoGroups =
    "MSHX1\n"
    "GROUPS 2\n"
    "LABEL solar wing\n"
    "MATERIAL 1\n"
    "TEXTURE 0\n"
    "FLAG 2\n"
    "GEOM 3 1\n"
    "0 0 0\n"
    "1 0 0 0 0 1\n"
    "0 1 0 0 0 1 0.5 0.25\n"
    "0 1 2\n"
    "\n"
    "GEOM 4 2\n"
    "0 0 1\n1 0 1\n1 1 1\n0 1 1\n"
    "0 1 2\n0 2 3\n"
    "MATERIALS 1\n"
    "white\n"
    "MATERIAL white\n"
    "1 1 1 1\n1 1 1 1\n0 0 0 1 5\n0 0 0 1\n"
    "TEXTURES 1\n"
    "panel.dds\n";

TEST(MeshReader, ReadsGroupsLabelsAndGeometryAndSkipsTheRest) {
    sim::Mesh mesh;
    std::string error;
    ASSERT_TRUE(sim::ParseMesh(kTwoGroups, "m.msh", mesh, error)) << error;
    ASSERT_EQ(mesh.groups.size(), 2u);
    EXPECT_EQ(mesh.groups[0].label, "solar wing");
    ASSERT_EQ(mesh.groups[0].vertices.size(), 3u);
    // Vertex 2 comes from the eight-number line, so y = 1 shows that the position is its first
    // three numbers, whatever follows them.
    EXPECT_EQ(mesh.groups[0].vertices[2].y, 1.0);
    EXPECT_EQ(mesh.groups[0].triangles.size(), 1u);
    // A label belongs to one group and must not carry over to the next.
    EXPECT_EQ(mesh.groups[1].label, "");
    // Indices count from the group's own first vertex: 0 2 3 stays as written, not shifted by the
    // three vertices of group 0.
    EXPECT_EQ(mesh.groups[1].triangles[1], (std::array<int, 3>{0, 2, 3}));
}

TEST(MeshReader, MalformedInputIsReportedWithFileAndLine) {
    const std::string geom = "MSHX1\nGROUPS 1\nGEOM 2 1\n";
    struct Case {
        std::string text;
        int line;
        const char* says;
    } cases[] = {
        {"MESH\n", 1, "MSHX1"},
        {"", 1, "unexpected end of file"},
        {"MSHX1\nGROUPS -1\n", 2, "GROUPS COUNT"},
        {"MSHX1\nGROUPS 1\nLABEL x\n", 3, "GEOM of group 0"},
        {"MSHX1\nGROUPS 1\nGEOM 3\n", 3, "GEOM NVTX NTRI"},
        {geom + "0 0 0\n0 0\n", 5, "3, 6 or 8 numbers"},
        {geom + "0 0 0\n0 x 0\n", 5, "\"x\" is not a finite number"},
        {geom + "0 0 0\n0 inf 0\n", 5, "finite"},
        {geom + "0 0 0\n1 0 0\n0 1 2\n", 6, "\"2\" is not one of the group's 2 vertices"},
        {geom + "0 0 0\n1 0 0\n0 1\n", 6, "three vertex indices"},
        {geom + "0 0 0\n1 0 0\n", 5, "unexpected end of file: expected a triangle line"},
        {geom + "0 0 0\n1 0 0\n0 1 1\nGEOM 1 0\n", 7, "unexpected \"GEOM\" after the mesh"},
        {geom + "0 0 0\n1 0 0\n0 1 1\nMATERIALS 1\nm\nMATERIAL m\n1 1 1\n", 10, "r g b a"},
        {"MSHX1\nGROUPS 2\nGEOM 0 0\nMATERIALS 0\n", 4, "expected GEOM of group 1"},
        {geom + "0 0 0\n1 0 0\n0 1 1\nTEXTURES 2\na.dds\n", 8, "expected a texture name"},
        {geom + "0 0 0\n1 0 0\n0 1 1\nMATERIALS 1\nm\n", 8, "expected a MATERIAL block"},
        {geom + "0 0 0\n1 0 0\n0 1 1\nMATERIALS 2\nm\n", 8, "expected a material name"},
        {geom + "0 0 0\n", 4, "expected a vertex line"},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so an error left by the previous one cannot satisfy the checks.
        sim::Mesh mesh;
        std::string error;
        EXPECT_FALSE(sim::ParseMesh(c.text, "m.msh", mesh, error)) << c.text;
        const std::string where = "m.msh:" + std::to_string(c.line) + ": ";
        // Searching back from position 0 can match only there, so the message must begin with the
        // place.
        EXPECT_EQ(error.rfind(where, 0), 0u) << c.text << " -> " << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " -> " << error;
    }
}

// The shared store: a missing or malformed mesh gives a null handle and one
// warning naming the file, however many vessels ask for it.
class MeshStore : public vt::VesselTest {
protected:
    void SetUp() override {
        VesselTest::SetUp();
        world().reset();  // without the placeholder mesh
        saved_root_ = world().root();
        world().set_root(root_.path().string());
    }
    // The world outlives the fixture, so its root is put back before `root_` goes.
    void TearDown() override {
        world().set_root(saved_root_);
        VesselTest::TearDown();
    }
    simtest::ScratchDir root_;
    std::string saved_root_;
};

TEST_F(MeshStore, AMeshIsLoadedOnceAndShared) {
    root_.write("Meshes/Two.msh", kTwoGroups);
    MESHHANDLE first = world().meshes().load_global("Two");
    ASSERT_NE(first, nullptr);
    // This text would fail to parse, so the same handle, two groups and no warning show that the
    // second request never read the file again.
    root_.write("Meshes/Two.msh", "changed on disk\n");
    EXPECT_EQ(world().meshes().load_global("Two"), first);
    EXPECT_EQ(sim::MeshStore::of(first)->groups.size(), 2u);
    EXPECT_TRUE(world().warnings().all().empty());
}

TEST_F(MeshStore, AMissingOrMalformedMeshGivesNullAndOneWarningNamingTheFile) {
    root_.write("Meshes/Bad.msh", "MSHX1\nGROUPS 1\nGEOM 1 0\n1 2\n");
    struct Case {
        const char* name;
        const char* says;
    } cases[] = {{"Missing", "Meshes/Missing.msh: cannot open"}, {"Bad", "Meshes/Bad.msh:4:"}};
    for (const Case& c : cases) {
        // Cleared for each case, so that the count below is this mesh's alone.
        world().warnings().clear();
        EXPECT_EQ(world().meshes().load_global(c.name), nullptr);
        // The second request must fail as quietly as a remembered failure: null again, with no
        // second warning.
        EXPECT_EQ(world().meshes().load_global(c.name), nullptr);
        // Must stop the test on failure, as the next line reads element 0.
        ASSERT_EQ(world().warnings().all().size(), 1u) << c.name;
        EXPECT_NE(world().warnings().all()[0].find(c.says), std::string::npos) << world().warnings().all()[0];
    }
}

}  // namespace
