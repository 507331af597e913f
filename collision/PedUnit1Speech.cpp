// What the collision window says to a screen reader: each change of the set-up and each event
// of a run as one short sentence, numbers with their units as the language says them. The window's
// state is compared with what was said last, once after every handler and every frame, so a change
// is said whichever way it came (mouse, key or screen reader) and never once a frame.
#include "ControlTable.h"
#include "LabPanel.h"
#include "NumberText.h"
#include "PedUnit1.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSlider>

namespace {

// The same weight in grams and in kilograms: the mass sentences use the first, the momenta the
// second, so the two must change together.
constexpr int kWeightGrams = 200;
constexpr double kWeightKg = 0.2;

QString Spoken(double value, int decimals)
{
    return QString::fromStdString(tk::SpokenText(value, decimals));
}

// A free function has no tr() of its own, so the class is named as the translation context; the
// names then come from the same catalogue context as the window's other texts.
QString CartName(bool left)
{
    return left ? QCoreApplication::translate("TPedForm1", "Wózek lewy")
                : QCoreApplication::translate("TPedForm1", "Wózek prawy");
}

} // namespace

// `place` chooses the form: true names where the cart stands, false gives the speed alone. A cart
// in the middle is said to stand there, with no speed.
QString TPedForm1::CartSentence(bool left, bool place) const
{
    const carts::Cart& cart = left ? Pair.left : Pair.right;
    const int atMiddle = cart.AtMiddle;
    const int setting = cart.SpeedSetting;
    if (place && atMiddle == 1)
        return tr("%1: na środku, stoi").arg(CartName(left));
    // The cast keeps the fraction that a division of whole numbers could lose.
    const QString speed = Spoken(setting / double(carts::kSettingsPerMetrePerSecond), 2);
    return (place ? tr("%1: przy wyrzutni, %2 m/s") : tr("%1: %2 m/s")).arg(CartName(left), speed);
}

QString TPedForm1::ImpactSentence() const
{
    const carts::Event* impact = Pair.FirstImpact();
    // An open laboratory with no impact recorded yet falls through to the prediction in Run below.
    if (LabOpen && impact) {
        // As the readouts: the row of the impact the carts made.
        const lab::RunRow r = lab::RowOf(*impact);
        QString text = tr("Zderzenie po %1 s. ").arg(Spoken(impact->time, 2));
        text += tr("Pęd przed: %1 i %2; po zderzeniu: %3 i %4, razem %5 kg·m/s. ")
                    .arg(Spoken(r.pLeft, 2), Spoken(r.pRight, 2), Spoken(r.pLeftAfter, 2),
                         Spoken(r.pRightAfter, 2), Spoken(r.PAfter(), 2));
        const QString energy = Spoken(r.energyBefore, 2), energyAfter = Spoken(r.energyAfter, 2);
        // The loss is compared as rounded text, so one too small to show in two decimals, such as
        // 0.001 J, is not announced as a loss of zero.
        if (tk::FixedText(r.EnergyLoss(), 2) != "0.00")
            return text + tr("Energia przed: %1 J, po: %2 J, strata energii: %3 J.")
                              .arg(energy, energyAfter, Spoken(r.EnergyLoss(), 2));
        return text + tr("Energia przed: %1 J, po: %2 J.").arg(energy, energyAfter);
    }
    // As the readouts: the masses now, the velocities the run started with.
    QString text = tr("Zderzenie po %1 s. ").arg(Spoken(Run.ImpactTime, 2));
    // For example, 2 mass units at 0.5 m/s give 0.2 * 2 * 0.5 = 0.2 kg·m/s. Velocities are signed,
    // positive to the right, so the sum below is also the momentum of the coupled pair.
    const double pL = kWeightKg * Pair.left.MassUnits() * Run.VLeft;
    const double pP = kWeightKg * Pair.right.MassUnits() * Run.VRight;
    return text + tr("Pęd przed: %1 i %2; po zderzeniu: %3 kg·m/s")
                      .arg(Spoken(pL, 2), Spoken(pP, 2), Spoken(pL + pP, 2));
}

// Copies the text between matches unchanged and rewrites each match, keeping its number of
// decimals: "-1,50" is read as -1.5 and spoken with two. Whole numbers without a decimal part do
// not match and stay as drawn.
QString TPedForm1::SpokenReadout(const QString& drawn)
{
    // Each decimal number written again by the one number writer, for the ear; "kgm/s" as
    // the unit it is. The screen writes a point or a comma, as its language does.
    static const QRegularExpression number(QStringLiteral("(-?)(\\d+)[.,](\\d+)"));
    QString out;
    qsizetype from = 0;
    for (auto it = number.globalMatch(drawn); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += drawn.mid(from, m.capturedStart() - from);
        // Keeps a number from running into the sign or letter before it; at the very start no
        // space is added.
        if (!out.isEmpty() && !out.endsWith(QLatin1Char(' ')))
            out += QLatin1Char(' ');
        out += Spoken(m.captured().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(),
                      int(m.capturedLength(3)));
        from = m.capturedEnd();
    }
    // The tail after the last number, or the whole text when nothing matched.
    out += drawn.mid(from);
    out.replace(QStringLiteral("kgm/s"), QStringLiteral("kg·m/s"));
    return out;
}

QString TPedForm1::GraphSentence(bool position) const
{
    // What each line of the graph does, as the graph draws it.
    const auto ms = [](double v) { return tr("%1 m/s").arg(Spoken(v, 2)); };
    if (LabOpen) {
        const carts::Event* impact = Pair.FirstImpact();
        if (!impact)
            return tr("Wykres: wózki jeszcze się nie zderzyły.");
        // Events carry velocities in px/s; this factor turns them into m/s.
        const double perPx = 1.0 / carts::kPxPerMetre;
        return (position ? tr("Wykres położenia: wózek lewy %1, prawy %2 do zderzenia po %3 s; "
                              "potem lewy %4, prawy %5 (linie jaśniejsze).")
                         : tr("Wykres prędkości: wózek lewy %1, prawy %2 do zderzenia po %3 s; "
                              "potem lewy %4, prawy %5 (linie jaśniejsze)."))
            .arg(ms(impact->vLeft * perPx), ms(impact->vRight * perPx), Spoken(impact->time, 2),
                 ms(impact->vLeftAfter * perPx), ms(impact->vRightAfter * perPx));
    }
    const double t = Run.ImpactTime;
    // Comparing with exactly zero works because PredictRun computes VCommon from whole px/s
    // speeds, where equal and opposite momenta cancel without a remainder.
    const QString after = Run.VCommon == 0 ? tr("potem razem stoją")
                                           : tr("potem razem %1 m/s").arg(Spoken(Run.VCommon, 2));
    if (!position)
        return tr("Wykres prędkości: wózek lewy %1 m/s, wózek prawy %2 m/s do %3 s; %4.")
            .arg(Spoken(Run.VLeft, 2), Spoken(Run.VRight, 2), Spoken(t, 2), after);
    // The prediction's nominal places: the left cart starts at 0 or the middle, the right one at
    // the track's end or the middle.
    const double left0 = Pair.left.AtMiddle == 0 ? 0.0 : prediction::kMiddleMetres;
    const double right0 =
        Pair.right.AtMiddle == 0 ? prediction::kTrackMetres : prediction::kMiddleMetres;
    // Each end place is start plus velocity times time: from 0 m at 0.5 m/s for 2 s the left cart
    // reaches 1 m. The right cart's velocity is negative when it moves left, so its place
    // decreases.
    return tr("Wykres położenia: wózek lewy od %1 do %2 m, wózek prawy od %3 do %4 m w %5 s; %6.")
        .arg(Spoken(left0, 2), Spoken(left0 + Run.VLeft * t, 2), Spoken(right0, 2),
             Spoken(right0 + Run.VRight * t, 2), Spoken(t, 2), after);
}

QString TPedForm1::PlacesSentence() const
{
    // Metres are counted from the left cart's starting X, which reads as 0.
    const auto metres = [](double x) {
        return tr("%1 m").arg(Spoken((x - carts::kLeftStartX) / carts::kPxPerMetre, 2));
    };
    return tr("Wózek lewy na %1, wózek prawy na %2 toru.")
        .arg(metres(Pair.left.X), metres(Pair.right.X));
}

// Takes the snapshot that SayWhatChanged compares. A field added to Heard must be filled here too,
// or it keeps its default and its changes are never noticed.
TPedForm1::Heard TPedForm1::HeardNow() const
{
    Heard h;
    h.weightsLeft = Pair.left.WeightCount;
    h.weightsRight = Pair.right.WeightCount;
    h.middleLeft = Pair.left.AtMiddle;
    h.middleRight = Pair.right.AtMiddle;
    h.settingLeft = Pair.left.SpeedSetting;
    h.settingRight = Pair.right.SpeedSetting;
    h.running = Running;
    h.collided = Collided;
    h.lab = LabOpen;
    h.restitution = Restitution;
    h.paused = LabClock1.Paused();
    h.slow = LabClock1.Slow();
    return h;
}

void TPedForm1::SayWhatChanged()
{
    // Nothing is remembered here, so the first call made once Controls exists still only records
    // the state.
    if (!Controls)
        return;
    const Heard now = HeardNow();
    if (!heardKnown_) { // the window as it opens is said by its instruction
        heard_ = now;
        heardKnown_ = true;
        return;
    }
    // A reference, not a copy: heard_ may be overwritten only after the last comparison.
    const Heard& was = heard_;
    auto say = [this](const QString& topic, const QString& text) { Controls->Say(text, topic); };
    if (now.weightsLeft != was.weightsLeft)
        say(QStringLiteral("massLeft"),
            tr("%1: %2 g").arg(CartName(true)).arg(kWeightGrams * (now.weightsLeft + 1)));
    if (now.weightsRight != was.weightsRight)
        say(QStringLiteral("massRight"),
            tr("%1: %2 g").arg(CartName(false)).arg(kWeightGrams * (now.weightsRight + 1)));
    // Place and speed share one sentence, so a move that alters both is said once; a new speed
    // alone leaves the place out.
    if (now.middleLeft != was.middleLeft || now.settingLeft != was.settingLeft)
        say(QStringLiteral("cartLeft"), CartSentence(true, now.middleLeft != was.middleLeft));
    if (now.middleRight != was.middleRight || now.settingRight != was.settingRight)
        say(QStringLiteral("cartRight"), CartSentence(false, now.middleRight != was.middleRight));
    if (now.lab != was.lab)
        say(QStringLiteral("lab"),
            now.lab ? tr("Laboratorium otwarte.") : tr("Laboratorium zamknięte."));
    if (now.restitution != was.restitution)
        say(QStringLiteral("restitution"),
            tr("Współczynnik restytucji e = %1")
                .arg(Spoken(now.restitution / double(lab::kRestitutionSteps), 1)));
    // Both snapshots must have the laboratory open, so a pause or slow motion that changes as the
    // mode opens or closes is not said on top of that.
    if (now.lab && was.lab && now.paused != was.paused)
        say(QStringLiteral("pause"), now.paused ? tr("Pauza.") : tr("Ruch wznowiony."));
    if (now.lab && was.lab && now.slow != was.slow)
        say(QStringLiteral("slow"),
            now.slow ? tr("Zwolnienie ×¼ włączone.") : tr("Zwolnienie ×¼ wyłączone."));
    // Only the change to running is said, not the end of a run. It comes before the impact, so if
    // both appear in one comparison the start is heard first.
    if (now.running == 1 && was.running != 1)
        say(QStringLiteral("run"), tr("Start."));
    if (now.collided == 1 && was.collided != 1)
        say(QStringLiteral("impact"), ImpactSentence());
    heard_ = now;
}

// Spoken directly, since Heard has no field by which a comparison could notice a refused start.
void TPedForm1::SayStartRefused()
{
    if (Controls)
        Controls->Say(tr("Start niemożliwy: wózki nie stoją na swoich miejscach. "
                         "Wybierz wózek i ustaw go przy wyrzutni lub na środku."),
                      QStringLiteral("run"));
}
