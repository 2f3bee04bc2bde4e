// The bodies' nonspherical gravity, as the simulator adds it to their point
// masses with its NonsphericalGravitySources option on: by Pines's method
// from a gravity model file of the root's GravityModels/ where the body's
// configuration names one (cut at its degree and order), else by its J2 to
// J4 coefficients where it gives them; in the body's attitude at the
// frame's start, for every stage of the frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/api_export.h"
#include "host/types.h"
#include "sim/solar/pines.h"
#include "sim/world/body_turns.h"

namespace sim {

class OAPIFUNC GravityFields {
public:
    // A session: with the option on, each body's model read from the root.
    // Returns what could not be read (the simulator logs it and flies the
    // body without its model), one a line.
    std::vector<std::string> start(const std::string& root, bool on, BodyTurns& turns);
    bool on() const { return on_; }
    bool has(int body) const {
        return on_ && body >= 0 && static_cast<std::size_t>(body) < fields_.size() &&
            fields_[static_cast<std::size_t>(body)].kind != Kind::None;
    }
    // The frame whose start the bodies' attitudes are taken at.
    void set_frame_start(Instant now) { now_ = now; }

    // The perturbation [m/s^2] at a vessel with `toward_body` the body's
    // position less the vessel's (global) [m].
    VECTOR3 perturbation(int body, const VECTOR3& toward_body);

private:
    enum class Kind { None, Pines, Zonal };
    struct Field {
        Kind kind = Kind::None;
        std::shared_ptr<PinesModel> model;
        double j[3] = {0, 0, 0};
        int nj = 0;
    };
    std::vector<Field> fields_;  // by body
    bool on_ = false;
    BodyTurns* turns_ = nullptr;
    Instant now_{0, 0};
};

}  // namespace sim
