#include "app/fieldchecks.h"

#include <QCoreApplication>
#include <cmath>

#include "model/energy.h"

namespace trindel {

namespace {

// Why a field's value is refused, in the window's language.
struct Refusal {
    Q_DECLARE_TR_FUNCTIONS(Refusal)
};

// A field's caption as the window shows it beside the field.
QString captionOf(const char* caption) {
    return QCoreApplication::translate("frmTrindel", caption);
}

// One field of an arm: its caption in the window and its value in model units.
struct ArmField {
    const char* caption;
    double value;
};

// A field whose text is no number holds NaN, which no text reads as.
QString notANumber(const QString& caption, int arm) {
    return Refusal::tr("%1 för arm %2 är inget tal.").arg(caption).arg(arm);
}

QString armFieldProblem(const ArmField& f, int arm) {
    if (std::isnan(f.value))
        return notANumber(captionOf(f.caption), arm);
    if (!std::isfinite(f.value))
        return Refusal::tr("%1 för arm %2 är för stor.").arg(captionOf(f.caption)).arg(arm);
    if (f.value < 0)
        return Refusal::tr("%1 för arm %2 kan inte vara negativ.")
            .arg(captionOf(f.caption))
            .arg(arm);
    return {};
}

QString frictionProblem(const ModelParams& p) {
    for (int arm = 1; arm <= 2; ++arm) {
        const ArmParams& a = arm == 1 ? p.arm1 : p.arm2;
        const QString problem = armFieldProblem(
            {QT_TRANSLATE_NOOP("frmTrindel", "Friktion (1/s)"), a.frictionHalf}, arm);
        if (!problem.isEmpty())
            return problem;
    }
    return {};
}

QString graphTimeProblem(double graphTime) {
    if (std::isnan(graphTime))
        return Refusal::tr("GrafTid (s) är inget tal.");
    if (!(graphTime >= GRAPH_TIME_MIN))
        return Refusal::tr("GrafTid måste vara minst 0.001 s.");
    if (!(graphTime <= GRAPH_TIME_MAX))
        return Refusal::tr("GrafTid får vara högst %1 s.").arg(GRAPH_TIME_MAX);
    return {};
}

QString modelProblem(const ModelParams& p) {
    switch (checkModel(p)) {
        case ModelCheck::ok:
            return {};
        case ModelCheck::notFinite:
            return Refusal::tr("Parametrarna ger för stora värden.");
        case ModelCheck::singularMasses:
            return Refusal::tr("Arm 2 saknar massa: går inte att simulera.");
    }
    return {};
}

}  // namespace

QString parameterProblem(const ModelParams& p) {
    // The fields of each arm in the order the window lists them.
    const auto armProblem = [](const ArmParams& a, int arm, const double* counterMass) {
        const ArmField fields[] = {
            {QT_TRANSLATE_NOOP("frmTrindel", "Längd (mm)"), a.length},
            {QT_TRANSLATE_NOOP("frmTrindel", "Bredd (mm)"), a.width},
            {QT_TRANSLATE_NOOP("frmTrindel", "Massa (g)"), a.mass},
            {QT_TRANSLATE_NOOP("frmTrindel", "Extravikt (g)"), a.extraMass},
            {QT_TRANSLATE_NOOP("frmTrindel", "Friktion (1/s)"), a.frictionHalf}};
        for (const ArmField& f : fields) {
            if (QString problem = armFieldProblem(f, arm); !problem.isEmpty())
                return problem;
        }
        return counterMass
                   ? armFieldProblem({QT_TRANSLATE_NOOP("frmTrindel", "Motvikt (g)"), *counterMass},
                                     arm)
                   : QString();
    };
    for (const QString& problem : {armProblem(p.arm1, 1, &p.counterMass),
                                   graphTimeProblem(p.graphTime), armProblem(p.arm2, 2, nullptr)}) {
        if (!problem.isEmpty())
            return problem;
    }
    return modelProblem(p);
}

// The starting-value fields in the window's order: the angle frame, then the rotation frame.
QString startEntryProblem(const FieldReadings& r) {
    // Not captions of the window, which heads these fields with a frame's caption.
    const char* captions[] = {QT_TRANSLATE_NOOP("Refusal", "Läge (grader)"),
                              QT_TRANSLATE_NOOP("Refusal", "Läge (grader)"),
                              QT_TRANSLATE_NOOP("Refusal", "Rotation (varv/s)"),
                              QT_TRANSLATE_NOOP("Refusal", "Rotation (varv/s)")};
    for (int i = 0; i < 4; ++i) {
        if (std::isnan(r.startEntries[i]))
            return notANumber(Refusal::tr(captions[i]), i % 2 + 1);
    }
    return {};
}

QString startProblem(const ModelParams& p, const StartValues& v) {
    if (!std::isfinite(v.angle1) || !std::isfinite(v.angle2) || !std::isfinite(v.rate1) ||
        !std::isfinite(v.rate2)) {
        return Refusal::tr("Ett startvärde är för stort.");
    }
    if (QString problem = frictionProblem(p); !problem.isEmpty())
        return problem;
    if (!startEnergiesFinite(computeCoefficients(p), p, v.angle1, v.angle2, v.rate1, v.rate2))
        return Refusal::tr("Startvärdena ger oändlig energi.");
    return {};
}

QString differenceProblem(const FieldReadings& r) {
    if (!r.butterflyOn)
        return {};
    // Not captions of the window, which heads these fields with a frame's caption.
    const char* captions[] = {QT_TRANSLATE_NOOP("Refusal", "Differens i läge (grader)"),
                              QT_TRANSLATE_NOOP("Refusal", "Differens i läge (grader)"),
                              QT_TRANSLATE_NOOP("Refusal", "Differens i rotation (grad/s)"),
                              QT_TRANSLATE_NOOP("Refusal", "Differens i rotation (grad/s)")};
    for (int i = 0; i < 4; ++i) {
        if (std::isnan(r.differences[i]))
            return notANumber(Refusal::tr(captions[i]), i % 2 + 1);
        if (!std::isfinite(r.differences[i]))
            return Refusal::tr("En differens är för stor.");
    }
    return {};
}

QString showRefusal(const FieldReadings& r) {
    // One at a time: each check may rely on the fields before it being numbers.
    if (QString problem = parameterProblem(r.typed); !problem.isEmpty())
        return problem;
    if (QString problem = startEntryProblem(r); !problem.isEmpty())
        return problem;
    if (QString problem = startProblem(r.typed, r.start); !problem.isEmpty())
        return problem;
    return differenceProblem(r);
}

QString startRefusal(const FieldReadings& r) {
    return showRefusal(r);
}

QString refreshRefusal(const FieldReadings& r) {
    QString problem = startEntryProblem(r);
    return problem.isEmpty() ? startProblem(r.inForce, r.start) : problem;
}

QString fieldProblem(const FieldReadings& r) {
    QString problem = startRefusal(r);
    return problem.isEmpty() ? refreshRefusal(r) : problem;
}

}  // namespace trindel
