// The air about a vessel, against the simulator's own figures: the numbers
// below were flown in the 64-bit real host (a plugin printing the vessel's
// GetAltitude, GetAtmDensity, GetAtmTemperature, GetAtmPressure,
// GetDynPressure, GetMachNumber and GetAirspeedVector(FRAME_LOCAL) before the
// first frame) with one new Vantrel per scenario, MJD 60000, STATUS Orbiting
// BODY, RPOS X 0 0, RVEL 0 0 V, AROT 10 20 30, VROT 0.5 0.2 0.1.
#include <gtest/gtest.h>

#include <cmath>

#include "sim/math/rotation.h"
#include "sim/world/aerodynamics.h"
#include "sim/world/world.h"
#include "support.h"
#include "support/vessel_fixture.h"

namespace {

struct Flown {
    const char* body;
    double x, v;  // RPOS x [m], RVEL z [m/s]
    double alt, rho, T, p, q, mach;
    VECTOR3 airflow;  // vessel frame [m/s]
};

class Air : public vt::VesselTest {
protected:
    sim::Vessel* Placed(const char* body, double x, double v, const VECTOR3& angles_deg) {
        const sim::BodyState& b = world().body_now(sim::SolarSystem::Find(body));
        sim::Vessel* vessel = Create();
        vessel->set_pos(b.pos + VECTOR3{x, 0, 0});
        vessel->set_vel(b.vel + VECTOR3{0, 0, v});
        vessel->set_attitude(sim::AttitudeFromAngles(angles_deg * sim::kRadPerDeg));
        return vessel;
    }
    static void ExpectFlown(const sim::SurfaceAir& a, const Flown& f) {
        const auto agrees = [](double got, double want) { return std::fabs(got - want) <= 1e-12 * std::fabs(want); };
        ASSERT_TRUE(a.in_atmosphere) << f.body << " at " << f.alt;
        EXPECT_NEAR(a.altitude, f.alt, 1e-6) << f.body;
        EXPECT_PRED2(agrees, a.air.rho, f.rho) << f.body << " at " << f.alt;
        EXPECT_PRED2(agrees, a.air.T, f.T) << f.body << " at " << f.alt;
        EXPECT_PRED2(agrees, a.air.p, f.p) << f.body << " at " << f.alt;
        EXPECT_PRED2(agrees, a.dynamic_pressure, f.q) << f.body << " at " << f.alt;
        EXPECT_PRED2(agrees, a.mach, f.mach) << f.body << " at " << f.alt;
        EXPECT_NEAR(sim::length(a.airvel_ship - f.airflow), 0, 1e-9) << f.body << " at " << f.alt;
    }
};

// Each body's model where the simulator's root selects it: the Earth's J71G
// below and above 1000 km, the 2006 models of Venus and Mars, the
// exponential ones of the gas giants and Triton; the air turning with each
// body, whose rotation and axis are its own.
TEST_F(Air, IsTheSimulatorsAtEachBody) {
    const Flown flown[] = {
        {"Earth",
         6491010,
         7800,
         120000.0,
         2.5021177995705153e-08,
         339.1465067121352,
         0.0027720733020879223,
         0.6791920548994788,
         19.963049584974993,
         {2705.0670593975588, 298.95868220808563, 6847.087752950937}},
        {"Earth",
         7871010,
         7100,
         1500000.000000001,
         3.7670877214125504e-16,
         931.6794862314538,
         1.251130842997656e-09,
         8.148530937850883e-09,
         10.751812033523215,
         {2387.5023018475954, 320.00176723447015, 6120.386556066051}},
        {"Venus",
         6201840,
         7100,
         150000.0,
         2.238576634512653e-10,
         180.0,
         7.607579858748205e-06,
         0.005645281801942056,
         33.96462192605089,
         {2688.2195967638954, 128.01665178375148, 6572.171464689176}},
        {"Venus",
         6351840,
         7000,
         299999.99999999907,
         3.565215864176529e-26,
         180.0,
         1.2116031223699272e-21,
         8.739522025744429e-19,
         33.4865865705449,
         {2650.3845679945484, 126.21419898347517, 6479.67125643675}},
        {"Mars",
         3590000,
         3400,
         200000.0,
         5.231461865460077e-12,
         165.0,
         1.3501271041111205e-07,
         2.6330610150096084e-05,
         15.79679812828444,
         {1207.2082642144765, 44.651618566993875, 2933.7531842529143}},
        {"Jupiter",
         71911000,
         42000,
         2000000.0,
         1.8351669623918428e-15,
         288.16,
         2.7804304989522093e-09,
         6.850218020667173e-08,
         31.57333190615942,
         {3767.2287443202467, -903.0150896272803, 7723.181691771856}},
        {"Neptune",
         25624000,
         20000,
         1000000.0,
         4.820551310384771e-07,
         288.16,
         0.39185317936369435,
         74.50496928214801,
         74.50995702482459,
         {7031.722273722989, -453.7429813163081, 16107.851903227012}},
        {"Triton",
         1362500,
         1500,
         9999.999999999767,
         5.8370989588252446e-05,
         288.16,
         0.8463793490296604,
         66.95898500436178,
         4.375843793757313,
         {570.9036163202563, 32.17591038310503, 1402.6009326463854}},
    };
    for (const Flown& f : flown) ExpectFlown(world().air_of(*Placed(f.body, f.x, f.v, {10, 20, 30})), f);
    // Above the Earth's 2,500 km there is none.
    EXPECT_FALSE(world().air_of(*Placed("Earth", 9e6, 6600, {0, 0, 0})).in_atmosphere);
}

// A root chooses as the simulator's does: its Config/<Body>/Atmosphere.cfg
// first; an empty selection leaves the module the body's own configuration
// names (the Earth's J71G), or none, and then the configuration's values
// make an exponential atmosphere (Venus: 288.16 K at 150 km); a name the
// simulator does not have is reported with its file.
class AirOfARoot : public Air {
protected:
    void SetUp() override {
        Air::SetUp();
        saved_root_ = world().root();
    }
    void TearDown() override {
        world().set_root(saved_root_);
        Air::TearDown();
    }
    simtest::ScratchDir root_;
    std::string saved_root_;
};

TEST_F(AirOfARoot, ChoosesTheModelAsTheSimulatorDoes) {
    root_.write("Config/Earth/Atmosphere.cfg", "MODULE_ATM = EarthAtm2006\n");
    root_.write("Config/Venus/Atmosphere.cfg", "MODULE_ATM = \n");
    root_.write("Config/Venus.cfg", "Name = Venus\nAtmPressure0 = 9200e3\n");
    root_.write("Config/Mars/Atmosphere.cfg", "MODULE_ATM = MarsAtm2042 ; not shipped\n");
    world().set_root(root_.path().string());
    ExpectFlown(world().air_of(*Placed("Earth", 6491010, 7800, {10, 20, 30})),
                {"Earth",
                 0,
                 0,
                 120000.0,
                 1.6619123187904023e-08,
                 225.66,
                 0.0010764800860540039,
                 0.45112090368237684,
                 24.473341345460781,
                 {2705.0670593975588, 298.95868220808563, 6847.087752950937}});
    ExpectFlown(world().air_of(*Placed("Venus", 6201840, 7100, {10, 20, 30})),
                {"Venus",
                 0,
                 0,
                 150000.0,
                 0.0053760787922807855,
                 288.16000000000003,
                 760.92192136897268,
                 135574.89747710401,
                 26.843935674763504,
                 {2688.2195967638954, 128.01665178375148, 6572.171464689176}});
    const auto& warnings = world().warnings().all();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Config/Mars/Atmosphere.cfg: MODULE_ATM MarsAtm2042 is not an atmosphere"),
              std::string::npos)
        << warnings[0];
}

// The Earth's NRLMSISE-00 air as a user selects it, through each of the
// model's layers: the troposphere, the stratosphere, the mesosphere and its
// mixing, the lower thermosphere's spline and above.
TEST_F(AirOfARoot, Nrlmsise00IsTheSimulatorsThroughEachLayer) {
    root_.write("Config/Earth/Atmosphere.cfg", "MODULE_ATM = EarthAtmNRLMSISE00\n");
    world().set_root(root_.path().string());
    const Flown flown[] = {
        {"Earth",
         6376010,
         7800,
         4999.9999999990687,
         0.70161036746571692,
         274.17841291554333,
         55265.822788055899,
         19084339.425742708,
         22.225527398597837,
         {2709.4503213218177, 296.15344030043627, 6853.6635522847764}},
        {"Earth",
         6411010,
         7800,
         40000,
         0.0039527338588106909,
         259.53692961533528,
         294.72984825298829,
         107449.89641839426,
         22.83666965560338,
         {2708.1162850839992, 297.00720957667738, 6851.662222052737}},
        {"Earth",
         6441010,
         7800,
         69999.999999999069,
         8.7141875364192656e-05,
         211.99676307855665,
         5.3099919857114735,
         2367.56290593634,
         25.261017213633988,
         {2706.972825451584, 297.73901181345548, 6849.946796139563}},
        {"Earth",
         6466010,
         7800,
         94999.999999999069,
         1.6364239695416707e-06,
         178.78785303016878,
         0.085051156520940363,
         44.440156952010014,
         27.501033088722352,
         {2706.0199424245711, 298.34884701077056, 6848.5172745452501}},
        {"Earth",
         6621010,
         7800,
         249999.99999999907,
         8.3768429922105368e-11,
         1079.1080091306208,
         3.8866868544012573e-05,
         0.0022685645881069948,
         11.178436544327074,
         {2700.1120676570922, 302.12982523412404, 6839.6542406605113}},
        {"Earth",
         8371010,
         7800,
         2000000,
         2.3521385661200307e-16,
         1132.5119072650261,
         8.2096188937037542e-10,
         6.1715167058173424e-09,
         10.740419685634725,
         {2633.4102557661936, 344.81828904617987, 6739.5877290586232}},
    };
    for (const Flown& f : flown) ExpectFlown(world().air_of(*Placed(f.body, f.x, f.v, {10, 20, 30})), f);
    EXPECT_TRUE(world().warnings().all().empty());
}

// The first frame's forces in the simulator's upper air 400 km above the
// Earth (its EarthOrbit scenario; flown: GetTorqueVector and the drag's
// size after the first 1 s frame): the nose turned into the airflow in
// pitch, and the drag of the cross sections against it.
TEST_F(Air, FirstFrameForcesAreTheSimulators) {
    sim::Vessel* v = Placed("Earth", 6771000, 7672, {0, 0, 0});
    const sim::SurfaceAir& a = world().air_of(*v);
    sim::Wrench w;
    sim::AddAirForces(v->caps, a, v->mass(), v->angvel(), w);
    EXPECT_NEAR(w.torque.x / v->mass(), 2.5895791683241575e-10, 1e-22);
    EXPECT_NEAR(w.torque.z, 0, 1e-30);
    const double drag = sim::length({1.1430487934424666e-05, -0.00027440787615903237, -0.01008641413553113});
    EXPECT_NEAR(sim::length(w.force), drag, 1e-15);
    EXPECT_NEAR(sim::dot(w.force, a.airvel_ship) / (sim::length(w.force) * a.airspeed), -1, 1e-12);
}

}  // namespace
