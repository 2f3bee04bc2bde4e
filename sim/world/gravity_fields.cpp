/*
 * Gives each body at most one field when a session starts, then turns that field into an
 * acceleration to add to the body's point-mass pull. start() must come before perturbation(),
 * which relies on the table and the attitude source kept there, and on the instant from
 * set_frame_start(). A field is either a model read from a file or a short run of zonal
 * coefficients. Both are evaluated from the vessel's place in the body's own frame, and the result
 * is returned along global axes.
 */
#include "sim/world/gravity_fields.h"

#include <cmath>
#include <cstring>
#include <iterator>

#include "sim/math/math.h"
#include "sim/math/portable_math.h"
#include "sim/solar/solar_system.h"
#include "sim/text/text_lines.h"

namespace sim {
namespace {

// As the simulator's Config/<Body>.cfg give them (GravModelPath,
// GravCoeffCutoff, JCoeff).
struct FieldRecord {
    const char* body;
    const char* model;  // in GravityModels/, or null
    int cutoff;
    // J2, J3 and J4 in that order; nj says how many of them count.
    double j[3];
    int nj;
};
// Vesta alone has both a model and a coefficient, so it alone has something to fall back on when
// its file cannot be read.
constexpr FieldRecord kFields[] = {
    {"Mercury", "jgmess_160a_sha.tab", 10, {0, 0, 0}, 0},
    {"Venus", "mod_shgj120p.a01", 10, {0, 0, 0}, 0},
    {"Earth", "egm96_to360.tab", 10, {0, 0, 0}, 0},
    {"Moon", "jgl165p1.sha", 10, {0, 0, 0}, 0},
    {"Mars", "jgmro_120f_sha.tab", 10, {0, 0, 0}, 0},
    {"Vesta", "JGDWN_VES20H_SHA.TAB", 10, {0.004, 0, 0}, 1},
    {"Jupiter", nullptr, 0, {0.01475, 0, 0}, 1},
    {"Saturn", nullptr, 0, {0.01645, 0, 0}, 1},
    {"Uranus", nullptr, 0, {0.012, 0, 0}, 1},
    {"Neptune", nullptr, 0, {0.004, 0, 0}, 1},
};

}  // namespace

std::vector<std::string> GravityFields::start(const std::string& root, bool on, BodyTurns& turns) {
    std::vector<std::string> notes;
    on_ = on;
    // Kept as a pointer, so the BodyTurns must outlive the use of these fields.
    turns_ = &turns;
    // Every body starts at Kind::None again, so nothing of an earlier session remains, even with
    // the option off.
    fields_.assign(kBodyCount, Field{});
    if (!on) return notes;
    for (const FieldRecord& r : kFields) {
        const int body = SolarSystem::Find(r.body);
        if (body < 0 || !turns.turns(body)) continue;
        Field& f = fields_[static_cast<std::size_t>(body)];
        if (r.model != nullptr) {
            const std::string path = root + "/GravityModels/" + r.model;
            std::string text, error;
            auto model = std::make_shared<PinesModel>();
            if (ReadTextFile(path, text, error) && model->Read(text, r.cutoff, error)) {
                f.kind = Kind::Pines;
                f.model = model;
                // A model that was read replaces the J coefficients; going on to the zonal branch
                // would overwrite its kind.
                continue;
            }
            // (A read error names the file itself.)
            std::string note = error.find(path) == std::string::npos ? path + ": " : std::string();
            note.append(error).append(": ").append(r.body).append("'s gravity model is not used");
            if (r.nj > 0) note.append(" (its J coefficients are)");
            notes.push_back(note);
        }
        if (r.nj > 0) {
            f.kind = Kind::Zonal;
            std::memcpy(f.j, r.j, sizeof f.j);
            f.nj = r.nj;
        }
    }
    return notes;
}

VECTOR3 GravityFields::perturbation(int body, const VECTOR3& rpos) {
    const Field& f = fields_[static_cast<std::size_t>(body)];
    const Mat3& rot = turns_->attitude(body, now_);
    if (f.kind == Kind::Pines) {
        // In the body's frame, right-handed, in km.
        VECTOR3 l = rot.transposed() * rpos;
        // The sign turns because rpos points from vessel to body and the model takes the vessel's
        // place seen from the body: -7000000 m becomes 7000 km. Swapping y and z on the way in,
        // and again on the way out, changes the handedness.
        l = {-l.x / 1000.0, -l.y / 1000.0, -l.z / 1000.0};
        VECTOR3 dg = f.model->Acceleration({l.x, l.z, l.y});
        dg = {dg.x, dg.z, dg.y};
        return rot * dg * 1000.0;
    }
    // The zonal terms, J2 (J3, J4), radial and polar.
    constexpr double eps = 1e-10;
    const BodyRecord& b = kBodies[static_cast<std::size_t>(body)];
    const double d = length(rpos);
    const double Rr = b.size / d;
    // The power of R/d that goes with J2; each higher term multiplies in one more Rr. For Jupiter
    // at two radii, Rrn is 0.25 and Jn_Rrn 0.01475 * 0.25 = 0.0036875.
    double Rrn = Rr * Rr;
    double gacc_r = 0.0, gacc_p = 0.0;
    double Jn_Rrn = f.j[0] * Rrn;
    // Terms of 1e-10 or less of the point-mass pull are left out, and a higher term is looked at
    // only when the one before it counted.
    if (!(std::fabs(Jn_Rrn) > eps)) return {0, 0, 0};
    const double il = 1.0 / length(rpos);
    const VECTOR3 er{rpos.x * il, rpos.y * il, rpos.z * il};
    const VECTOR3 loc = rot.transposed() * er;
    // er points down toward the body, hence the minus: a vessel on the +y side has a positive
    // latitude.
    const double lat = sim::asin(-loc.y), slat = sim::sin(lat), clat = sim::cos(lat);
    // Positive adds to the pull toward the body. With Jn_Rrn 0.0036875 this is 0.00553 over the
    // equator and -0.01106 over a pole.
    gacc_r += 1.5 * Jn_Rrn * (1.0 - 3.0 * slat * slat);
    gacc_p += 3.0 * Jn_Rrn * clat * slat;
    if (f.nj > 1) {
        Rrn *= Rr;
        Jn_Rrn = f.j[1] * Rrn;
        if (std::fabs(Jn_Rrn) > eps) {
            gacc_r += 2.0 * Jn_Rrn * slat * (3.0 - 5.0 * slat * slat);
            gacc_p += 1.5 * Jn_Rrn * clat * (-1.0 + 5.0 * slat * slat);
            if (f.nj > 2) {
                Rrn *= Rr;
                Jn_Rrn = f.j[2] * Rrn;
                if (std::fabs(Jn_Rrn) > eps) {
                    gacc_r += -0.625 * Jn_Rrn * (3.0 + slat * slat * (-30.0 + 35.0 * slat * slat));
                    gacc_p += 2.5 * Jn_Rrn * clat * slat * (-3.0 + 7.0 * slat * slat);
                }
            }
        }
    }
    const double GM = kGravitation * b.mass;
    // The sums so far are shares of the point-mass pull; T0 makes them m/s^2.
    const double T0 = GM / (d * d);
    const VECTOR3 axis = turns_->axis(body, now_);
    const auto crossp = [](const VECTOR3& a, const VECTOR3& c) {
        return VECTOR3{a.y * c.z - c.y * a.z, a.z * c.x - c.z * a.x, a.x * c.y - c.x * a.y};
    };
    const VECTOR3 ea = crossp(er, axis);
    const double lea = length(ea);
    // Crossing with er twice gives the unit vector along the meridian, pointing against the axis.
    // Over a pole er and the axis are parallel and ea has no direction to normalise, so the polar
    // part is dropped.
    const VECTOR3 ep = lea > eps ? crossp(er, VECTOR3{ea.x / lea, ea.y / lea, ea.z / lea}) : VECTOR3{0, 0, 0};
    return er * (T0 * gacc_r) + ep * (T0 * gacc_p);
}

}  // namespace sim
