/*
 * Reads a table of normalised gravity coefficients and turns it into the acceleration they add at
 * a position. Read must return true before Acceleration runs, since it fills the coefficients and
 * sizes the scratch arrays that every evaluation overwrites. Coefficients and Legendre values
 * share one triangular layout, index n(n+1)/2 + m, so one k picks matching entries of both. The
 * scratch belongs to the object, so two evaluations of one model must not overlap.
 */
#include "sim/solar/pines.h"

#include <cmath>
#include <cstdio>

#include "sim/text/number_text.h"
#include "sim/text/text_lines.h"

namespace sim {
namespace {

// A line's comma-separated numbers (Fortran's ".5E+01" read as 0.5E+01);
// empty when one does not read.
std::vector<double> Fields(std::string_view line) {
    std::vector<double> out;
    std::size_t from = 0;
    // The bound is <= so that an empty line or a trailing comma still yields a last field, and an
    // empty field counts as 0: "1,2," gives 1, 2, 0.
    while (from <= line.size()) {
        std::size_t comma = line.find(',', from);
        if (comma == std::string_view::npos) comma = line.size();
        const std::string_view field = Trim(line.substr(from, comma - from));
        double x = 0;
        if (!field.empty() && !ParseDouble(field, x)) {
            std::string fixed(field);
            if (fixed[0] == '.')
                fixed.insert(0, "0");
            else if (fixed.compare(0, 2, "-.") == 0)
                fixed.insert(1, "0");
            // One unreadable field discards the whole line, and the empty result then fails the
            // caller's size check.
            if (!ParseDouble(fixed, x)) return {};
        }
        out.push_back(x);
        from = comma + 1;
    }
    return out;
}

}  // namespace

bool PinesModel::Read(std::string_view text, int cutoff, std::string& error) {
    const std::vector<std::string_view> lines = SplitLines(text);
    if (lines.empty()) {
        error = "the file is empty";
        return false;
    }
    const std::vector<double> head = Fields(lines[0]);
    if (head.size() < 5) {
        error = "line 1: not \"radius, GM, -, order, degree, ...\"";
        return false;
    }
    radius_ = head[0];
    gm_ = head[1];
    const std::size_t order = static_cast<std::size_t>(head[3]), degree = static_cast<std::size_t>(head[4]);
    // The index of the last coefficient to keep: for cutoff 2 it is 2*3/2 + 2 = 5.
    std::size_t wanted = NM(static_cast<std::size_t>(cutoff), static_cast<std::size_t>(cutoff));
    cutoff_ = cutoff;
    const std::size_t held = NM(order, degree);
    if (held < wanted) {
        wanted = held;
        // Solves n(n+3)/2 = wanted for n: 5 gives (sqrt(49) - 3)/2 = 2.
        cutoff_ = static_cast<int>(std::lround((std::sqrt(9.0 + 8.0 * static_cast<double>(wanted)) - 3.0) / 2.0));
    }
    const std::size_t size = NM(static_cast<std::size_t>(cutoff) + 1, static_cast<std::size_t>(cutoff) + 1);
    C_.assign(size, 0.0);
    S_.assign(size, 0.0);
    // The line's position is the coefficient's index, so lines must run in order of n, then m:
    // (1,0) is 1, (1,1) is 2, (2,0) is 3. The n and m columns are not consulted, and coefficients
    // past the end of the text stay 0.
    for (std::size_t k = 1; k <= wanted && k < lines.size(); ++k) {
        const std::vector<double> f = Fields(lines[k]);
        if (f.size() < 4) {
            error = "line " + FormatInt(static_cast<long long>(k) + 1) + ": not \"n, m, C, S, ...\"";
            return false;
        }
        C_[k] = f[2];
        S_[k] = f[3];
    }
    // Acceleration fills this table two degrees past the cutoff, hence the larger size.
    A_.assign(NM(static_cast<std::size_t>(cutoff) + 3, static_cast<std::size_t>(cutoff) + 3), 0.0);
    R_.assign(static_cast<std::size_t>(cutoff) + 2, 0.0);
    I_.assign(static_cast<std::size_t>(cutoff) + 2, 0.0);
    return true;
}

VECTOR3 PinesModel::Acceleration(const VECTOR3& p) const {
    const int max_degree = cutoff_, max_order = cutoff_;
    const double r = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
    const double s = p.x / r, t = p.y / r, u = p.z / r;
    double rho = gm_ / (r * radius_);
    const double rhop = radius_ / r;
    std::vector<double>& A = A_;
    R_[0] = 0.0;
    I_[0] = 0.0;
    // Entry m holds the real and imaginary parts of (s + it)^(m-1), so entry 2 is s and t. The
    // zeros at entry 0 serve order 0, whose derivative vanishes.
    R_[1] = 1.0;
    I_[1] = 0.0;
    for (int m = 2; m <= max_order + 1; ++m) {
        R_[static_cast<std::size_t>(m)] = s * R_[m - 1] - t * I_[m - 1];
        I_[static_cast<std::size_t>(m)] = s * I_[m - 1] + t * R_[m - 1];
    }
    // The normalised associated Legendre functions of u, two degrees beyond.
    const int top = max_degree + 2;
    A[0] = std::sqrt(2.0);
    for (int m = 0; m <= top; ++m) {
        const std::size_t um = static_cast<std::size_t>(m);
        if (m != 0) A[NM(um, um)] = std::sqrt(1. + (1. / (2. * m))) * A[NM(um - 1, um - 1)];
        if (m != top) A[NM(um + 1, um)] = std::sqrt(2. * m + 3.) * u * A[NM(um, um)];
        if (m < max_degree + 1) {
            for (int n = m + 2; n <= top; ++n) {
                const std::size_t un = static_cast<std::size_t>(n);
                const double alpha_num = (2. * n + 1.) * (2. * n - 1.);
                const double alpha_den = (static_cast<double>(n) - m) * (static_cast<double>(n) + m);
                const double alpha = std::sqrt(alpha_num / alpha_den);
                const double beta_num =
                    (2. * n + 1.) * (static_cast<double>(n) - m - 1.) * (static_cast<double>(n) + m - 1.);
                const double beta_den = (2. * n - 3.) * (static_cast<double>(n) + m) * (static_cast<double>(n) - m);
                const double beta = std::sqrt(beta_num / beta_den);
                // Climbs a column from the two degrees below, which the diagonal and the entry
                // under it have already seeded.
                A[NM(un, um)] = alpha * u * A[NM(un - 1, um)] - beta * A[NM(un - 2, um)];
            }
        }
    }
    // Order 0 is scaled only now because the diagonal recursion starts from the unscaled sqrt(2);
    // A[0] becomes 1.
    for (int n = 0; n <= top; ++n)
        A[NM(static_cast<std::size_t>(n), 0)] = A[NM(static_cast<std::size_t>(n), 0)] * std::sqrt(0.5);
    double g1 = 0, g2 = 0, g3 = 0, g4 = 0;
    for (int n = 0; n <= max_degree; ++n) {
        const std::size_t un = static_cast<std::size_t>(n);
        double g1t = 0, g2t = 0, g3t = 0, g4t = 0, SM = 0.5;
        const int nmodel = n > max_order ? max_order : n;
        for (int m = 0; m <= nmodel; ++m) {
            const std::size_t um = static_cast<std::size_t>(m), k = NM(un, um);
            const double D = C_[k] * R_[um + 1] + S_[k] * I_[um + 1];
            const double E = C_[k] * R_[um] + S_[k] * I_[um];
            const double F = S_[k] * R_[um] - C_[k] * I_[um];
            // At m = n this is 0, which cancels the entry read at order n + 1: that index is
            // really the next degree's order 0, as (2,3) and (3,0) are both 6.
            const double alpha = std::sqrt(SM * (static_cast<double>(n) - m) * (static_cast<double>(n) + m + 1));
            g1t = g1t + A[k] * m * E;
            g2t = g2t + A[k] * m * F;
            g3t = g3t + alpha * A[NM(un, um + 1)] * D;
            g4t = g4t + ((static_cast<double>(n) + m + 1) * A[k] + alpha * u * A[NM(un, um + 1)]) * D;
            if (m == 0) SM = 1.0;
        }
        // Multiplied before use, so degree 0 gets GM/r^2 and each further degree another radius/r.
        rho = rhop * rho;
        g1 = g1 + rho * g1t;
        g2 = g2 + rho * g2t;
        g3 = g3 + rho * g3t;
        g4 = g4 + rho * g4t;
    }
    // g4 is the part along the unit vector (s, t, u), taken off the sums along the axes.
    return {g1 - g4 * s, g2 - g4 * t, g3 - g4 * u};
}

}  // namespace sim
