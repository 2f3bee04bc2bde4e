// Jupiter's four large moons as the simulator moves them: Lieske's E5
// theory (Astronomy and Astrophysics 56, 333-352, 1977), jovicentric, in
// the ecliptic frame the simulator's port turns it to, and the shift of
// Jupiter from the system's barycentre. The theory keeps state as the
// simulator's does: its rotation to the ecliptic is reckoned again only when
// a date is asked 1e-4 days from the last, and the arguments that carry the
// great inequality of Jupiter and Saturn only when one is asked 50 days from
// the last revision, so that a session gives what the simulator's gives
// when its dates are asked in the same order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/api_export.h"
#include "sim/solar/body_state.h"

namespace sim {

class OAPIFUNC LieskeE5 {
public:
    // The theory's numbers, in the order of its data file (ephem_e15.dat):
    // false with error when the text does not read.
    bool Read(std::string_view text, std::string& error);

    // At a date [MJD]: satellite 1 to 4 (Io, Europa, Ganymede, Callisto)
    // relative to Jupiter's centre, or 0 for Jupiter relative to the
    // system's barycentre, in the host's axes [m, m/s].
    BodyState At(double mjd, int satellite);

private:
    struct Series {
        std::vector<double> amplitude, argument, rate;
        std::vector<int> codes;  // two a term: the angles its argument sums
    };
    struct Satellite {
        Series xi, z, v;  // the radius's, the latitude's and the longitude's terms
        int nxi = 0, nz = 0, nv = 0;  // terms summed
    };
    void Rotation(double t);
    void ReviseInequality(double t);
    void Moon(int k, double t, double rb[6]) const;
    void Barycentre(double t, double rb[6]) const;

    double earay_[28], baray_[22], paray_[28], trmcod_[53];
    double angcod_[99], ratcod_[99], ang_[22], rat_[23];
    double axis_[4];
    double epsln_;
    Satellite sats_[4];
    // Derived when read: the barycentre's series and the fixed rotations.
    double angbx_[14], angbz_[10], cofbx_[7], cofbz_[5];
    double cj_, sj_, ci_, si_, cn_, sn_;
    // The state the simulator's port keeps between dates [days since JD 2443000.5].
    double tlast_ = -2e20, tlastg_ = -6e20;
    double pos_rot_[9], vel_rot_[9];  // column-major
};

}  // namespace sim
