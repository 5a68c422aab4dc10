#pragma once
// The checks of the input fields: what "Visa", Start and a refresh each refuse, and the first
// problem of the fields as they stand, in the words of the message line. An empty text means
// nothing is wrong.

#include <QString>

#include "model/params.h"
#include "model/trajectory.h"

namespace trindel {

// A block holds at least one step and at most 1,000,001 samples of three copies.
inline constexpr double GRAPH_TIME_MIN = 0.001;
inline constexpr double GRAPH_TIME_MAX = 1000.0;

// Copy 1's starting state as the starting-value fields give it (rad, rad/s; arm 2 relative):
// the sample 0 it would seed.
using StartValues = Sample;

// Everything the fields hold, read but not yet taken. A field whose text is no number holds
// NaN, and is refused by its name.
struct FieldReadings {
    ModelParams typed;    // the parameter fields as typed, with the friction fields and bars
    ModelParams inForce;  // the parameters in force, with the friction fields and bars
    StartValues start;    // the starting-value fields
    double startEntries[4] = {};  // those fields as read: the two angles, then the two rates
    double differences[4] = {};   // the four difference fields, as read
    bool butterflyOn = false;
};

// A parameter set read from the fields: per field in the window's order (arm 1, the graph
// time, arm 2) a value too large or a negative size, mass or friction, named by its field,
// or a graph time out of range; then coefficients too large or an arm 2 without mass.
QString parameterProblem(const ModelParams& p);

// A starting state with the friction of p: a value too large, a friction too large or
// negative, or energies that are not finite with the parameters p.
QString startProblem(const ModelParams& p, const StartValues& v);

// A difference too large, in butterfly mode only: only there do the differences count.
QString differenceProblem(const FieldReadings& r);

// What "Visa" refuses: the typed parameters, then the starting state with them, then (in
// butterfly mode) a difference. Whatever the message line says of the fields holds "Visa" back,
// so that nothing is taken while a field stands refused.
QString showRefusal(const FieldReadings& r);

// What Start refuses: the same as "Visa".
QString startRefusal(const FieldReadings& r);

// What a refresh refuses: the starting state with the parameters in force.
QString refreshRefusal(const FieldReadings& r);

// The message line: Start's refusal first, in its own order, then a starting state that the
// parameters in force cannot take. So whatever Start or "Visa" refuses is what the line says.
QString fieldProblem(const FieldReadings& r);

}  // namespace trindel
