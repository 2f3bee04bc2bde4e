// The host functions that are not vessel operations.
#include <sstream>
#include <string>

#include "host/oapi.h"
#include "sim/api/library_entry.h"
#include "sim/world/log_call.h"
#include "sim/text/number_text.h"
#include "sim/world/world.h"

void InitLib(HINSTANCE hModule) {
    // The seam is notified even while the log is off.
    sim::World::get().seam().init_lib_called(hModule);
    if (sim::logging()) sim::LogCall("InitLib", {}, {hModule});
}

// Words are split on white space, so the padded day of __DATE__ works too: "Aug  8 2016" gives
// 2016 * 10000 + 8 * 100 + 8 = 20160808. Null is read as empty text and gives 0.
int Date2Int(char* date) {
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // "Mon DD YYYY" as YYYYMMDD; anything else gives 0.
    int result = 0;
    std::istringstream in(date != nullptr ? date : "");
    std::string mon, day_text, year_text, rest;
    int day = 0, year = 0;
    // A fourth word makes the date invalid. The year limit keeps the result to eight digits at
    // most, which fits an int.
    if (in >> mon >> day_text >> year_text && !(in >> rest) && sim::ParseInt(day_text, day) &&
        sim::ParseInt(year_text, year) && day >= 1 && day <= 31 && year >= 0 && year <= 9999) {
        // Month names must match exactly, letter case included; with no match the result stays 0.
        for (int m = 0; m < 12; ++m)
            if (mon == months[m]) result = year * 10000 + (m + 1) * 100 + day;
    }
    if (sim::logging()) sim::LogCall("Date2Int", {double(result)}, {}, date ? date : "");
    return result;
}

// A null name is passed on as an empty one, so neither the loader nor the log gets a null pointer.
MESHHANDLE oapiLoadMeshGlobal(const char* fname) {
    MESHHANDLE h = sim::World::get().meshes().load_global(fname ? fname : "");
    if (sim::logging()) sim::LogCall("oapiLoadMeshGlobal", {}, {}, fname ? fname : "", h);
    return h;
}

double oapiGetSimStep() {
    const double dt = sim::World::get().clock().simstep;
    if (sim::logging()) sim::LogCall("oapiGetSimStep", {dt});
    return dt;
}

double oapiGetSimTime() {
    const double t = sim::World::get().clock().simt;
    if (sim::logging()) sim::LogCall("oapiGetSimTime", {t});
    return t;
}

double oapiGetSimMJD() {
    const double mjd = sim::World::get().clock().mjd;
    if (sim::logging()) sim::LogCall("oapiGetSimMJD", {mjd});
    return mjd;
}
