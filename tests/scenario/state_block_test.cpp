// The vessel's block in a scenario file: written, read back, and what reading does.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "module/codes.h"
#include "sim/math/rotation.h"
#include "support/test_hooks.h"
#include "support/vessel_fixture.h"

namespace {

// Every member of the vessel's own lines.
struct Saved {
    // The members stand in the order of the written lines. kDefaults, Read and the braced lists in
    // the tests fill them by position, so a member moved here has to move there too.
    int magnet_s;
    double magnet_p;
    int panel1_s;
    double panel1_p;
    int solar_s;
    double aux_p;
    int track_m;
    double track_p;
    int panelext_s;
    double panelext_p;
    int panelend_s;
    double panelend_p;
    int vhf_s;
    double vhf_p;
    int hf_s;
    double hf_p;
    int eng;
    // The comparison is exact, with no tolerance: expected values must already be rounded as the
    // file rounds them, and a block holding a NaN does not even equal itself.
    auto tie() const {
        return std::tie(magnet_s, magnet_p, panel1_s, panel1_p, solar_s, aux_p, track_m, track_p, panelext_s,
                        panelext_p, panelend_s, panelend_p, vhf_s, vhf_p, hf_s, hf_p, eng);
    }
    bool operator==(const Saved& o) const { return tie() == o.tie(); }
};

// GoogleTest finds this by the type's namespace and prints a failed comparison under the file's
// own keys; without it the message would show raw bytes.
std::ostream& operator<<(std::ostream& os, const Saved& s) {
    return os << "Magnet " << s.magnet_s << " " << s.magnet_p << ", PANEL1 " << s.panel1_s << " " << s.panel1_p
              << ", SOLP " << s.solar_s << " " << s.aux_p << " " << s.track_m << " " << s.track_p << ", PANELEXT "
              << s.panelext_s << " " << s.panelext_p << ", PANELEND " << s.panelend_s << " " << s.panelend_p << ", VHF "
              << s.vhf_s << " " << s.vhf_p << ", HF " << s.hf_s << " " << s.hf_p << ", eng_conf " << s.eng;
}

// A vessel created without a scenario block.
constexpr Saved kDefaults{MECH_RETRACTED, 0, MECH_DEPLOYED, 0, SOLAR_INITIAL, 0.25, TRACK_OFF, 0.25, MECH_DEPLOYED, 0,
                          MECH_DEPLOYED,  0, MECH_DEPLOYED, 0, MECH_DEPLOYED, 0,    0};

Saved Read(const Vantrel& v) {
    return {v.magnet_status, v.magnet_pos, v.panel1_status,   v.panel1_pos,   v.solar_status,    v.solar_aux_pos,
            v.track_mode,    v.track_pos,  v.panelext_status, v.panelext_pos, v.panelend_status, v.panelend_pos,
            v.vhf_status,    v.vhf_pos,    v.hf_status,       v.hf_pos,       v.eng_conf};
}

// Plain assignments with no range check between, so a test can store codes such as 7 or -3 and
// positions outside 0 to 1.
void Write(Vantrel& v, const Saved& s) {
    v.magnet_status = s.magnet_s, v.magnet_pos = s.magnet_p, v.panel1_status = s.panel1_s;
    v.panel1_pos = s.panel1_p, v.solar_status = s.solar_s, v.solar_aux_pos = s.aux_p, v.track_mode = s.track_m;
    v.track_pos = s.track_p, v.panelext_status = s.panelext_s, v.panelext_pos = s.panelext_p;
    v.panelend_status = s.panelend_s, v.panelend_pos = s.panelend_p, v.vhf_status = s.vhf_s, v.vhf_pos = s.vhf_p;
    v.hf_status = s.hf_s, v.hf_pos = s.hf_p, v.eng_conf = s.eng;
}

using vt::Load;
using vt::Save;

class StateBlock : public vt::InProcessVesselTest {};

// The text of kDefaults, with four decimals to each position. SOLP carries four values: status,
// position, track mode, track position. The blank after eng_conf's number belongs to the text and
// is compared too.
const std::vector<std::string> kNewVesselLines = {
    "  Magnet 0 0.0000",   "  PANEL1 1 0.0000",   "  SOLP 4 0.2500 0 0.2500",
    "  PANELEXT 1 0.0000", "  PANELEND 1 0.0000", "  VHF 1 0.0000",
    "  HF 1 0.0000",       "  eng_conf 0 ",
};

TEST_F(StateBlock, NewVesselWritesItsLinesThenTheHosts) {
    sim::Vessel* rec = Create();
    // The log starts after Create, so the calls made at creation are not counted.
    const vt::ScopedCallLog calls;
    const std::vector<std::string> written = Save(rec);
    // Stops the test here if lines are missing, since begin() + 8 and written[8] below would reach
    // past the end.
    ASSERT_GT(written.size(), 8u);
    EXPECT_EQ(std::vector<std::string>(written.begin(), written.begin() + 8), kNewVesselLines);
    EXPECT_EQ(written[8].rfind("  STATUS ", 0), 0u) << "the host's lines follow";
    // SaveDefaultState must be the last of the nine calls: it stands for the host's own lines,
    // which may come only after the vessel's eight.
    ASSERT_EQ(calls->calls().size(), 9u);
    EXPECT_EQ(calls->calls().back().op, "SaveDefaultState");
}

TEST_F(StateBlock, SaveThenLoadRestoresEveryMemberToFourPlaces) {
    sim::Vessel* a = Create("A");
    // Values that show the rounding and the lack of limits: 0.123456 comes back as 0.1235, 0.99996
    // and 1.00004 both as 1, while the positions -0.5 and 12.25 and the statuses 7 and -3 come
    // back unchanged.
    Write(Of(a), {3, 0.123456, 2, 0.99996, 0, 0.33333, 2, 0.7, 2, -0.5, 7, 12.25, 0, 1.00004, -3, 0.5, 2});
    a->angvel() = {0.5 * sim::kRadPerDeg, 0, 0};  // a VROT of 0.5000 deg/s
    const std::vector<std::string> written = Save(a);
    sim::Vessel* b = Create("B");
    Load(b, written);
    const Saved expected{3, 0.1235, 2, 1.0, 0, 0.3333, 2, 0.7, 2, -0.5, 7, 12.25, 0, 1.0, -3, 0.5, 2};
    EXPECT_EQ(Read(Of(b)), expected);
    const Vantrel& v = Of(b);
    // Loading has to move the animations as well as set the members. Each shows its key's rounded
    // position; the one for SOLP follows the track position, 0.7, not the 0.3333 before it.
    const std::pair<UINT, double> shown[] = {{v.anim_magnet, 0.1235}, {v.anim_panel1, 1.0},     {v.anim_panelext, -0.5},
                                             {v.anim_track, 0.7},     {v.anim_panelend, 12.25}, {v.anim_vhf, 1.0},
                                             {v.anim_hf, 0.5}};
    for (const auto& [anim, state] : shown) {
        ASSERT_LT(anim, b->animations.size());
        EXPECT_EQ(b->animations[anim].state, state) << "animation " << anim;
    }
    EXPECT_DOUBLE_EQ(b->angvel().x, 0.5 * sim::kRadPerDeg) << "the host's lines reach the host";
    // Precision is lost once only: 0.123456 is written as 0.1235, which reads back and is written
    // as 0.1235 again.
    EXPECT_EQ(Save(b), written) << "a reloaded block saves to the same text";
}

// Each line read sets the members of its key, and only those, from the
// values as far as they scan; the members of the keys it leaves out keep the
// constructor's defaults.
TEST_F(StateBlock, LinesSetOnlyTheirOwnMembers) {
    // Keys match in any case, and no gap is needed before the number. Scanning ends at the first
    // value that fails and keeps those before it: in "SOLP 0 0.3 99999999999 0.6" the mode
    // overflows an int, so 0 and 0.3 are set and 0.6 is never reached. "7,5" reads as 7.
    // "Magnetic" begins with a key, but "ic" is no number, so nothing changes.
    const struct {
        std::vector<std::string> lines;
        void (*change)(Saved& s);  // from the defaults
    } cases[] = {
        {{"magnet 3 0.5"}, [](Saved& s) { s.magnet_s = 3, s.magnet_p = 0.5; }},
        {{"MAGNET3\t0.5"}, [](Saved& s) { s.magnet_s = 3, s.magnet_p = 0.5; }},
        {{"PANEL1 2 0.1"}, [](Saved& s) { s.panel1_s = 2, s.panel1_p = 0.1; }},
        {{"PANELEXT 3 0.25"}, [](Saved& s) { s.panelext_s = 3, s.panelext_p = 0.25; }},
        {{"panelend 0 0.5"}, [](Saved& s) { s.panelend_s = 0, s.panelend_p = 0.5; }},
        {{"VHF 1 0.3"}, [](Saved& s) { s.vhf_s = 1, s.vhf_p = 0.3; }},
        {{"HF 0 0.7"}, [](Saved& s) { s.hf_s = 0, s.hf_p = 0.7; }},
        {{"SOLP 0 0.3 2 0.6"}, [](Saved& s) { s.solar_s = 0, s.aux_p = 0.3, s.track_m = 2, s.track_p = 0.6; }},
        {{"SOLP 0"}, [](Saved& s) { s.solar_s = 0; }},
        {{"SOLP 0 0.3 99999999999 0.6"}, [](Saved& s) { s.solar_s = 0, s.aux_p = 0.3; }},
        {{"Magnet 2147483648 0.5"}, [](Saved&) {}},  // too large for the status: nothing read
        {{"eng_conf 2"}, [](Saved& s) { s.eng = 2; }},
        {{"eng_conf 2 "}, [](Saved& s) { s.eng = 2; }},
        {{"eng_conf 28"}, [](Saved& s) { s.eng = 28; }},
        {{"ENG_CONF -1"}, [](Saved& s) { s.eng = -1; }},
        {{"PANEL1 2 7,5"}, [](Saved& s) { s.panel1_s = 2, s.panel1_p = 7; }},
        {{"Magnet"}, [](Saved&) {}},
        {{"PANEL"}, [](Saved&) {}},  // shorter than every key it begins
        {{"H"}, [](Saved&) {}},
        {{"RPOS 1 2 3"}, [](Saved&) {}},
        {{"Magnetic 1 0.5"}, [](Saved&) {}},
        // Separators a hand-edited or Windows-written file brings, and hexadecimal numbers.
        {{"Magnet\v3\f0.5\r", "eng_conf 2\r", "SOLP\r0\n0x1.Ap0 2 0XA.8p-4", "HF 1 0x1.fP+1"},
         [](Saved& s) {
             s.magnet_s = 3, s.magnet_p = 0.5, s.eng = 2;
             // The hexadecimal values by hand: 0x1.A is 1 + 10/16 = 1.625, and 0XA.8p-4 is 10.5 /
             // 16 = 0.65625. On the HF line, 0x1.fP+1 is (1 + 15/16) * 2 = 3.875.
             s.solar_s = 0, s.aux_p = 1.625, s.track_m = 2, s.track_p = 0.65625;
             s.hf_s = 1, s.hf_p = 3.875;
         }},
    };
    for (const auto& c : cases) {
        // A new vessel for each case: on a used one, members set by an earlier line would no
        // longer hold the defaults that expected starts from.
        sim::Vessel* rec = Create();
        Load(rec, c.lines);
        Saved expected = kDefaults;
        c.change(expected);
        EXPECT_EQ(Read(Of(rec)), expected) << '"' << c.lines[0] << '"';
        world().fleet().destroy(rec);
    }
}

TEST_F(StateBlock, EveryLineReappliesTheAnimationsAndTheEngineSelection) {
    sim::Vessel* rec = Create();
    Vantrel& v = Of(rec);
    // Distinct identifiers, so that the order of the calls shows.
    v.anim_magnet = 10, v.anim_panel1 = 11, v.anim_panelext = 12, v.anim_track = 13;
    v.anim_panelend = 14, v.anim_vhf = 15, v.anim_hf = 16;
    const vt::ScopedCallLog calls;
    Load(rec, {"Magnet 3 0.5", "eng_conf 2", "RVEL 0 0 1", "Magnet", "HF 1 0.75"});
    const std::vector<sim::HostCall> anims = calls->of("SetAnimation");
    ASSERT_EQ(anims.size(), 5u * 7u);
    const std::vector<std::vector<double>> last = {{10, 0.5}, {11, 0}, {12, 0},   {13, 0.25},
                                                   {14, 0},   {15, 0}, {16, 0.75}};
    // Each line sets seven animations, so the fifth line's calls start at 4 * 7 = 28. By then
    // Magnet shows the 0.5 of the first line, HF its new 0.75 and the track its default 0.25.
    for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(anims[28 + i].num, last[i]);
    EXPECT_EQ(anims[0].num, (std::vector<double>{10, 0.5})) << "after its own line";
    // One rebuild per line, for the code in force after that line.
    const std::vector<sim::HostCall> groups = calls->of("CreateThrusterGroup");
    ASSERT_EQ(groups.size(), 5u);
    // The first line is read while the engine code is still the default 0, which gives four
    // engines; from the second line, eng_conf 2, each rebuild has two.
    const double engines[] = {4, 2, 2, 2, 2};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(groups[i].num[0], engines[i]) << "line " << i;
    EXPECT_EQ(calls->count("ParseScenarioLineEx"), 5u);  // the host's line and the bare key too
    // Per line: the host parses it, then the animations, then the group.
    std::vector<std::string> order;
    // Animation 10, the magnet's, stands for all seven, so that each line leaves three entries and
    // five lines leave 15.
    for (const sim::HostCall& c : calls->calls())
        if (c.op == "ParseScenarioLineEx" || c.op == "CreateThrusterGroup" ||
            (c.op == "SetAnimation" && c.num[0] == 10))
            order.push_back(c.op);
    EXPECT_EQ(order.size(), 15u);
    // The bound i + 2 keeps the three reads inside the list even when the count above was wrong,
    // since that check does not end the test.
    for (std::size_t i = 0; i + 2 < order.size(); i += 3) {
        EXPECT_EQ(order[i], "ParseScenarioLineEx");
        EXPECT_EQ(order[i + 1], "SetAnimation");
        EXPECT_EQ(order[i + 2], "CreateThrusterGroup");
    }
}

TEST_F(StateBlock, EmptyBlockCallsNothing) {
    sim::Vessel* rec = Create();
    const vt::ScopedCallLog calls;
    Load(rec, {});
    EXPECT_EQ(calls->count("SetAnimation"), 0u);
    EXPECT_EQ(calls->count("CreateThrusterGroup"), 0u);
    EXPECT_EQ(calls->count("ParseScenarioLineEx"), 0u);
    // No group exists yet at this point; for a vessel that read no line it is built in
    // clbkPostCreation, as the next test shows.
    EXPECT_EQ(Of(rec).thg_main, nullptr);
}

// Once the host has created the vessel: a vessel that read no line builds its
// four-engine group; one that read lines (whatever group they left) makes no
// host call at all, so its calls stay those of the load.
TEST_F(StateBlock, AfterCreationOnlyAVesselThatReadNoLineBuildsItsGroup) {
    // The last two rows end the load with no group, just like a vessel that read nothing, yet
    // expect no call. So a null thg_main cannot decide whether to build: the vessel has to know
    // that it read a line.
    const struct {
        std::vector<std::string> lines;
        bool groups_fail;
        std::size_t calls;
    } cases[] = {
        {{}, false, 1},
        {{"Magnet 3 0.5"}, false, 0},
        {{"eng_conf 7"}, false, 0},  // loaded with no group
        {{"RPOS 1 2 3"}, true, 0},  // the host made no group while loading
    };
    for (const auto& c : cases) {
        sim::Vessel* rec = Create();
        vt::TestHooks().faults().thruster_group_null = c.groups_fail;
        Load(rec, c.lines);
        // Cleared before clbkPostCreation, so that a group could be made there and a count of 0
        // means that none was asked for. Left set, it would also spoil the following cases.
        vt::TestHooks().faults().thruster_group_null = false;
        {
            const vt::ScopedCallLog calls;
            rec->clbk()->clbkPostCreation();
            rec->clbk()->clbkPostCreation();  // and never a second time
            // The count covers both clbkPostCreation calls: a vessel with no lines gets 1 in all,
            // not 1 each time.
            EXPECT_EQ(calls->calls().size(), c.calls) << ::testing::PrintToString(c.lines);
            if (c.calls == 1) {
                const sim::HostCall& call = calls->calls()[0];
                EXPECT_EQ(call.op, "CreateThrusterGroup");
                // The numbers are the count of thrusters and the group type; the handles must be
                // the four main engines in their array order.
                EXPECT_EQ(call.num, (std::vector<double>{4, THGROUP_MAIN}));
                const Vantrel& v = Of(rec);
                EXPECT_EQ(call.handles,
                          (std::vector<const void*>{v.th_main[0], v.th_main[1], v.th_main[2], v.th_main[3]}));
                EXPECT_EQ(rec->group_of_type(THGROUP_MAIN), v.thg_main);
            }
        }
        world().fleet().destroy(rec);
    }
}

// A member that holds a huge or non-finite value is written whole; read
// back, such a line is read as if it were absent (see the next test).
TEST_F(StateBlock, HugeAndNonFinitePositionsKeepTheirFullText) {
    constexpr double kMax = std::numeric_limits<double>::max();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    sim::Vessel* a = Create("A");
    Vantrel& v = Of(a);
    v.magnet_pos = 1e300;
    v.solar_aux_pos = -kMax;
    v.track_pos = kMax;
    v.vhf_pos = kInf;
    v.hf_pos = std::nan("");
    v.panel1_status = std::numeric_limits<int>::min();
    const std::vector<std::string> written = Save(a);
    EXPECT_EQ(written[0].size(), std::string("  Magnet 0 ").size() + 301 + 5);
    EXPECT_EQ(written[5], "  VHF 1 inf");
    EXPECT_EQ(written[6], "  HF 1 nan");
    sim::Vessel* b = Create("B");
    Load(b, written);
    Saved expected = kDefaults;
    expected.panel1_s = std::numeric_limits<int>::min();  // a code is kept as read
    EXPECT_EQ(Read(Of(b)), expected);
}

// A line with a number that is no number (infinite, NaN, or beyond a
// double's range: a 400-digit one), or a position so large that no step
// could move the mechanism, is read as if it were absent: the mechanism
// keeps what it had and moves again when asked. A finite value the arrays
// only keep (SOLP's second) may be as large as it likes.
TEST_F(StateBlock, LinesWithNumbersNoStepCanMoveAreReadAsAbsent) {
    const std::string digits400(400, '9');
    const struct {
        std::vector<std::string> lines;
        void (*change)(Saved& s);  // from the defaults
    } cases[] = {
        {{"VHF 1 inf"}, [](Saved&) {}},
        {{"HF 1 -inf"}, [](Saved&) {}},
        {{"SOLP 0 nan 1 inf"}, [](Saved&) {}},
        {{"SOLP 0 0.3 1 1e300"}, [](Saved&) {}},
        {{"PANELEXT 1 1e300"}, [](Saved&) {}},
        {{"Magnet 3 " + digits400}, [](Saved&) {}},
        {{"Magnet 3 -1e7"}, [](Saved&) {}},
        // The line before stands; the bound itself is a position.
        {{"VHF 3 0.5", "VHF 1 nan"}, [](Saved& s) { s.vhf_s = 3, s.vhf_p = 0.5; }},
        {{"Magnet 3 1e6"}, [](Saved& s) { s.magnet_s = 3, s.magnet_p = 1e6; }},
        {{"SOLP 0 -1e300 1 0.5"}, [](Saved& s) { s.solar_s = 0, s.aux_p = -1e300, s.track_m = 1, s.track_p = 0.5; }},
    };
    for (const auto& c : cases) {
        sim::Vessel* rec = Create();
        Load(rec, c.lines);
        Saved expected = kDefaults;
        c.change(expected);
        EXPECT_EQ(Read(Of(rec)), expected) << '"' << c.lines.back() << '"';
        world().fleet().destroy(rec);
    }
}

// A decimal comma, for the C++ global locale.
struct CommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST_F(StateBlock, TextIsTheSameInEveryLocale) {
    sim::Vessel* a = Create("A");
    Write(Of(a), {3, 0.5, 2, 0.25, 0, 0.125, 1, 0.75, 2, 0.5, 1, 1, 3, 0.0625, 2, 0.375, 1});
    const std::vector<std::string> reference = Save(a);

    // Copied into a string, because a later setlocale may overwrite the text that the returned
    // pointer leads to.
    const std::string c_locale = std::setlocale(LC_ALL, nullptr);
    const std::locale cpp_locale;
    // The locale owns the facet and deletes it. Having a replaced facet, it has no name, so making
    // it global is not certain to change the C locale; the loop below sets that one separately.
    std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    bool comma_c_locale = false;
    // Which locales are installed differs by system, so several names are tried, and the decimal
    // point is checked as well as the name being accepted.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8", "de_DE"})
        if (std::setlocale(LC_ALL, name) != nullptr && *std::localeconv()->decimal_point == ',') {
            comma_c_locale = true;
            break;
        }
    // Both directions run under the comma: writing here, then reading text that was written with a
    // point.
    const std::vector<std::string> written = Save(a);
    sim::Vessel* b = Create("B");
    Load(b, reference);
    const Saved loaded = Read(Of(b));
    // Both locales go back before the checks, so that failure messages and later tests do not run
    // under the comma.
    std::setlocale(LC_ALL, c_locale.c_str());
    std::locale::global(cpp_locale);

    EXPECT_EQ(std::vector<std::string>(written.begin(), written.begin() + 8),
              std::vector<std::string>(reference.begin(), reference.begin() + 8));
    EXPECT_EQ(written[0], "  Magnet 3 0.5000");
    // Equality can be exact as every position written above fits four decimals, down to 0.0625.
    EXPECT_EQ(loaded, Read(Of(a)));
    // Without such a locale only the C++ half was tested under a comma; the test still passes, and
    // the note tells the reader so.
    if (!comma_c_locale) std::cout << "note: no C locale with a decimal comma is installed\n";
}

}  // namespace
