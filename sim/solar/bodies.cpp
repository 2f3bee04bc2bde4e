/*
 * Fills the table that tells the solar system's loops what each body weighs, how large it is and
 * which theory moves it. Small builder functions each write the fields that rows of one kind
 * share, so a row states only what differs; the Sun and the Moon fit no builder and are written
 * out in full. Rows refer to one another by position: a body's parent is an index into the same
 * table, and each parent stands before the bodies that move about it.
 */
#include "sim/solar/bodies.h"

#include <iterator>

namespace sim {
namespace {

// Stands in the elements slot of rows whose theory is not Elements. It has to be written out where
// a satellite number follows, because the fields are filled in order and elements comes before
// satellite.
constexpr OrbitalElements kNone{2000, 0, 0, 0, 0, 0, 0};

// Row numbers in kBodies, counted from 0, which nothing checks against the table. A row inserted
// or removed shifts every parent after it: one more moon after Phobos would put Jupiter at 10 and
// Vesta at 9, so Io would move about Vesta until kJupiter, kSaturn, kUranus and kNeptune were
// raised too.
enum : int { kSun = 0, kEarth = 3, kMars = 5, kJupiter = 9, kSaturn = 14, kUranus = 23, kNeptune = 29 };

// The numeric arguments are all doubles, so two of them swapped still compile; limit comes before
// sampling, as in BodyRecord.
BodyRecord Planet(const char* name, double mass, double size, const char* data, double limit, double sampling,
                  double radius_scale, Centre centre) {
    return {name, kSun, mass, size, Theory::Vsop87B, data, limit, sampling, radius_scale, centre, kNone};
}
// Takes the parent as an argument because not only moons use it: Vesta's is the Sun.
BodyRecord OnElements(const char* name, int parent, double mass, double size, OrbitalElements el) {
    // The orbit is wholly in el, so there is no data file and no truncation, and the sampling of 0
    // has the body evaluated every frame.
    return {name, parent, mass, size, Theory::Elements, nullptr, 0, 0, 0, Centre::AtSeries, el};
}
// Satellite numbers start at 1 here, but at 0 for Saturn's moons.
BodyRecord Galilean(const char* name, double mass, double size, double sampling, int satellite) {
    return {name, kJupiter,         mass,  size,     Theory::Galsat, "Jupiter/ephem_e15.dat", 0, sampling,
            0,    Centre::AtSeries, kNone, satellite};
}
// Numbers follow the theory, not the count of rows built here: Hyperion runs on elements instead,
// so 6 is skipped and Iapetus stays 7. Mimas's 0 is also the field's default, so a 0 means a moon
// only together with the theory.
BodyRecord Saturnian(const char* name, double mass, double size, double sampling, int satellite) {
    return {name, kSaturn,          mass,  size,     Theory::Tass17, "Saturn/tass17.dat", 0, sampling,
            0,    Centre::AtSeries, kNone, satellite};
}

}  // namespace

// Masses, radii, limits, intervals and elements as the simulator's
// Config/<Body>.cfg give them; each planet's radius scale as its module has
// it. Their atmospheres are sim/solar/air's.
const BodyRecord kBodies[] = {
    {"Sun", -1, 1.9889194444e30, 6.96e8, Theory::Vsop87E, "Sun/Vsop87E.dat", 1e-6, 1497, 1.0, Centre::AtSeries, kNone},
    Planet("Mercury", 3.301880e23, 2.4394e6, "Mercury/Vsop87B.dat", 1e-5, 39, 0.39, Centre::AtSeries),
    Planet("Venus", 4.86855374e24, 6.05184e6, "Venus/Vsop87B.dat", 1e-5, 211, 0.72, Centre::AtSeries),
    Planet("Earth", 5.973698968e24, 6.37101e6, "Earth/Vsop87B.dat", 1e-8, 79, 1.0, Centre::AtSeries),
    {"Moon", kEarth, 7.347673176382784e22, 1.738e6, Theory::Elp82, "Moon/ELP82.dat", 1e-5, 71, 0, Centre::AtSeries,
     kNone},
    Planet("Mars", 6.418542e23, 3.39e6, "Mars/Vsop87B.dat", 1e-5, 138, 1.5, Centre::SystemBarycentre),
    OnElements("Phobos", kMars, 10.8e15, 11.1e3,
               {2006.49555099247, 9373718.185, 1.67764797641549e-02, .447317844099851, 1.45112328382648,
                6.65884410217624, 7.0063164440015}),
    OnElements("Deimos", kMars, 1.8e15, 6.5e3,
               {2006.49555099247, 23457055.8, 5.38769300976509e-04, .478380963113499, 1.4132554296303, 6.74034890913685,
                7.1039181402634}),
    OnElements("Vesta", kSun, 2.59076e20, 2.6157e5,
               {2014.93634497, 353319239e3, 0.08874017, 0.124623967, 1.812548291, 4.451460420, 4.815603149}),
    Planet("Jupiter", 1.8986111e27, 6.9911e7, "Jupiter/Vsop87B.dat", 1e-6, 671, 5.2, Centre::ShiftedByMoonTheory),
    Galilean("Io", 8.933e22, 1.821e6, 100, 1),
    Galilean("Europa", 4.797e22, 1.565e6, 100, 2),
    Galilean("Ganymede", 1.482e23, 2.634e6, 400, 3),
    Galilean("Callisto", 1.076e23, 2.403e6, 300, 4),
    Planet("Saturn", 5.6846272e26, 5.8232e7, "Saturn/Vsop87B.dat", 1e-6, 1290, 9.6, Centre::ShiftedByTitanAndIapetus),
    Saturnian("Mimas", 3.80e19, 1.96e5, 49, 0),
    Saturnian("Enceladus", 7.30e19, 2.49e5, 99, 1),
    Saturnian("Tethys", 6.22e20, 5.30e5, 201, 2),
    Saturnian("Dione", 1.05e21, 5.60e5, 202, 3),
    Saturnian("Rhea", 2.49e21, 7.64e5, 391, 4),
    Saturnian("Titan", 1.35e23, 2.575e6, 349, 5),
    OnElements("Hyperion", kSaturn, 1.77e19, 143e3, {2010.0, 1.4772e9, 0.0757, 0.471841, 2.94786, 3.19212, 5.26393}),
    Saturnian("Iapetus", 1.6e21, 7.30e5, 721, 7),
    Planet("Uranus", 8.6832054e25, 2.5362e7, "Uranus/Vsop87B.dat", 1e-6, 3490, 19.2, Centre::SystemBarycentre),
    OnElements("Miranda", kUranus, 6.33e19, 235.8e3,
               {2010.0, 129.87e6, 0.0014, 1.683335, 2.853526, 4.228601, 2.496397}),
    OnElements("Ariel", kUranus, 1.27e21, 578.9e3, {2010.0, 190.95e6, 0.0007, 1.707333, 2.926778, 4.686122, 1.275696}),
    OnElements("Umbriel", kUranus, 1.27e21, 584.7e3,
               {2010.0, 266.01e6, 0.0034, 1.705187, 2.927598, 3.097645, 3.187024}),
    OnElements("Titania", kUranus, 3.49e21, 788.9e3,
               {2010.0, 436.15e6, 0.0013, 1.706565, 2.925469, 1.125598, 4.890308}),
    OnElements("Oberon", kUranus, 3.03e21, 761.4e3, {2010.0, 583.39e6, 0.0021, 1.708450, 2.927528, 0.154392, 4.560877}),
    Planet("Neptune", 1.024569e26, 2.4624e7, "Neptune/Vsop87B.dat", 1e-6, 5380, 30.1, Centre::SystemBarycentre),
    OnElements("Triton", kNeptune, 2.14e22, 1.3525e6, {2010.0, 354.99e6, 0.0004, 2.26456, 3.81265, 2.10010, 2.04781}),
    OnElements("Proteus", kNeptune, 2.346e19, 200e3,
               {2006.49555099247, 117646138.8, 7.21043486568402e-04, .50673265090984, .844501641369886,
                4.32758109853377, 4.80178725780075}),
    OnElements("Nereid", kNeptune, 1.317e19, 165e3,
               {2006.49555099247, 5515375933.0092, .747077257017379, 8.85104685561022e-02, 5.58688506093214,
                10.7610359309656, 11.9389813216087}),
};
// Taken from the array itself, so it follows when rows are added; the last valid index is one
// less.
const std::size_t kBodyCount = std::size(kBodies);

}  // namespace sim
