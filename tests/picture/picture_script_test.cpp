// `picture` and `view` in flight scripts: how they read, what a program
// without pictures says, and vantrel-sim's PNG files.
#include <gtest/gtest.h>

#include <filesystem>

#include "no_pictures.h"
#include "picture/picture.h"
#include "sim/script/script.h"
#include "sim/script/script_runner.h"
#include "sim/support.h"
#include "support/linked_class.h"

namespace {

using sim::ScriptOp;

TEST(PictureScript, ReadsPictureAndViewWithTheirDefaults) {
    sim::Script s;
    std::string error;
    // Four lines in one script, so each command is checked with and without its optional part: the
    // first picture has no size, the second has one, the first view has no distance, the second
    // has one.
    ASSERT_TRUE(sim::ParseScript("picture a.png\npicture dir/B.PNG 320 200\nview -45 90\nview 10 -20.5 35\n", "f.txt",
                                 s, error))
        << error;
    ASSERT_EQ(s.commands.size(), 4u);
    const auto& c = s.commands;
    EXPECT_EQ(c[0].op, ScriptOp::Picture);
    EXPECT_EQ(c[0].text, "a.png");
    // A picture without W and H still carries a full size after parsing, so code that runs the
    // command needs no default of its own.
    EXPECT_EQ(c[0].width, 1024);
    EXPECT_EQ(c[0].height, 768);
    // An upper-case .PNG passes the extension check, and the path is kept as typed, folder and
    // case included.
    EXPECT_EQ(c[1].text, "dir/B.PNG");
    EXPECT_EQ(c[1].width, 320);
    EXPECT_EQ(c[1].height, 200);
    EXPECT_EQ(c[2].op, ScriptOp::View);
    // The angle is stored as written: -45 is not turned into 315.
    EXPECT_EQ(c[2].view.azimuth_deg, -45);
    EXPECT_EQ(c[2].view.elevation_deg, 90);
    EXPECT_EQ(c[2].view.distance_m, 0) << "no distance: the picture frames the vessel";
    EXPECT_EQ(c[3].view.elevation_deg, -20.5);
    EXPECT_EQ(c[3].view.distance_m, 35);
}

TEST(PictureScript, BadPicturesAndViewsNameFileAndLine) {
    struct Case {
        const char* text;
        const char* says;
    } cases[] = {
        {"picture\n", "usage: picture FILE.png [W H]"},
        {"picture a.png 640\n", "usage: picture FILE.png [W H]"},
        {"picture a.jpg\n", "ends in .png"},
        {"picture a.png 0 480\n", "width"},
        {"picture a.png 640 4097\n", "height"},
        {"view 30\n", "usage: view AZIMUTH ELEVATION [DISTANCE]"},
        {"view 30 91\n", "elevation must be from -90 to 90"},
        {"view inf 0\n", "not a number"},
        {"view 30 20 0\n", "distance must be more than 0"},
    };
    for (const Case& c : cases) {
        sim::Script s;
        std::string error;
        EXPECT_FALSE(sim::ParseScript(std::string("echo first\n") + c.text, "f.txt", s, error)) << c.text;
        // rfind with position 0 can only match at the start, so the file and line must open the
        // message.
        EXPECT_EQ(error.rfind("f.txt:2: ", 0), 0u) << c.text << " -> " << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " -> " << error;
    }
}

TEST(PictureScript, AProgramWithoutPicturesRefusesThemBeforeAnythingRuns) {
    vt::ResetWorldWithPlaceholderMesh();
    sim::World& world = sim::World::get();
    world.fleet().focus().set(world.fleet().create(vt::InProcessModule(), "Probe", "Vantrel"));
    sim::Script s;
    std::string error;
    ASSERT_TRUE(sim::ParseScript("view 0 0\nstep 1\npicture a.png\n", "f.txt", s, error)) << error;
    EXPECT_FALSE(sim::CheckScript(world, s, error));
    EXPECT_EQ(error, "f.txt:3: picture: this program was built without pictures (it needs OSMesa and cairo)");
    world.reset();
}

// vantrel-sim writes the PNG files.
class PictureFlight : public ::testing::Test {
protected:
    // A skip in SetUp also keeps the test body from running, so no flight starts in a build that
    // cannot draw.
    void SetUp() override {
        if (!picture::Built()) GTEST_SKIP() << pictest::kNoPictures;
    }
    // Each call writes the same two file names in the test's scratch folder, so a second flight
    // replaces the first one's script. Pictures that are to be compared need names of their own.
    simtest::Run Fly(const std::string& script) {
        const std::string scn = dir_.write("flight.scn", simtest::NewVesselScenario());
        const std::string scr = dir_.write("flight.txt", script);
        return simtest::RunSim("\"" + scn + "\" --script \"" + scr + "\"");
    }
    simtest::ScratchDir dir_;
};

// Width and height from a PNG file's header chunk (big-endian, after the signature).
std::pair<long, long> PngSize(const std::string& png) {
    // Bytes 00 00 04 00 give 4 << 8 = 1024. The cast keeps a byte of 0x80 or more from being
    // sign-extended where char is signed, which would spoil the higher bits.
    auto word = [&](std::size_t at) {
        long n = 0;
        for (std::size_t i = 0; i < 4; ++i) n = n << 8 | static_cast<unsigned char>(png[at + i]);
        return n;
    };
    // The 24 bytes are the signature (8), the chunk's length (4) and type (4), then width at 16
    // and height at 20. The size test comes first because word() does not check its range. The -1
    // pair matches no real size, so a bad file fails the caller's comparison.
    if (png.size() < 24 || png.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || png.compare(12, 4, "IHDR") != 0)
        return {-1, -1};
    return {word(16), word(20)};
}

TEST_F(PictureFlight, TheSameScriptGivesTheSamePngBytes) {
    const std::string a = dir_.file("a.png"), b = dir_.file("b.png"), small = dir_.file("small.png");
    const std::string flight = "press 1\nstep 0.1\npress 1\nrun 5 0.1\nview 200 30\n";
    // The small picture is drawn only in this flight and after the large one, so the two flights
    // are alike up to the picture compared.
    const simtest::Run first = Fly(flight + "picture " + a + "\npicture " + small + " 64 48\n");
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, "key 1 consumed\nkey 1 consumed\n") << "a picture prints nothing";
    const simtest::Run second = Fly(flight + "picture " + b + "\n");
    ASSERT_EQ(second.status, 0) << second.err;
    const std::string png = simtest::ReadFile(a);
    // This also guards the byte comparison below: two empty reads would be equal, but have no
    // valid header.
    EXPECT_EQ(PngSize(png), std::make_pair(1024L, 768L));
    EXPECT_EQ(PngSize(simtest::ReadFile(small)), std::make_pair(64L, 48L));
    EXPECT_TRUE(png == simtest::ReadFile(b)) << "two flights, two different pictures";
}

TEST_F(PictureFlight, APictureThatCannotBeWrittenStopsTheFlightWithItsLine) {
    const std::string nowhere = dir_.file("missing/folder/p.png");
    const simtest::Run r = Fly("step 1\npicture " + nowhere + "\necho after\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    // Searched for anywhere in the text, since the script is passed by its full path and the
    // folder may come first.
    EXPECT_NE(r.err.find("flight.txt:2: " + nowhere), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("cannot create a temporary file beside it"), std::string::npos) << r.err;
    // The failed write must not leave the absent folder behind.
    EXPECT_FALSE(std::filesystem::exists(dir_.file("missing")));
}

}  // namespace
