// What the collision window says to a screen reader: each change of the set-up and each event
// of a run as one short sentence, Polish numbers with their units. The window's state is
// compared with what was said last, once after every handler and every frame, so a change is
// said whichever way it came (mouse, key or screen reader) and never once a frame.
#include "ControlTable.h"
#include "LabPanel.h"
#include "NumberText.h"
#include "PedUnit1.h"

#include <QRegularExpression>
#include <QSlider>

namespace {

constexpr int kWeightGrams = 200;
constexpr double kWeightKg = 0.2;

QString Spoken(double value, int decimals)
{
    return QString::fromStdString(tk::SpokenText(value, decimals));
}

QString CartName(bool left)
{
    return left ? QStringLiteral("Wózek lewy") : QStringLiteral("Wózek prawy");
}

} // namespace

QString TPedForm1::CartSentence(bool left, bool place) const
{
    const carts::Cart& cart = left ? Pair.left : Pair.right;
    const int atMiddle = cart.AtMiddle;
    const int setting = cart.SpeedSetting;
    QString text = CartName(left) + QStringLiteral(": ");
    if (place) {
        if (atMiddle == 1)
            return text + QStringLiteral("na środku, stoi");
        text += QStringLiteral("przy wyrzutni, ");
    }
    return text + Spoken(setting / double(carts::kSettingsPerMetrePerSecond), 2) +
           QStringLiteral(" m/s");
}

QString TPedForm1::ImpactSentence() const
{
    const QString unit = QStringLiteral(" kg·m/s");
    const carts::Event* impact = Pair.FirstImpact();
    if (LabOpen && impact) {
        // As the readouts: the row of the impact the carts made.
        const lab::RunRow r = lab::RowOf(*impact);
        QString text = QStringLiteral("Zderzenie po %1 s. ").arg(Spoken(impact->time, 2));
        text += QStringLiteral("Pęd przed: %1 i %2; po zderzeniu: %3 i %4, razem %5%6. ")
                    .arg(Spoken(r.pLeft, 2), Spoken(r.pRight, 2), Spoken(r.pLeftAfter, 2),
                         Spoken(r.pRightAfter, 2), Spoken(r.PAfter(), 2), unit);
        text += QStringLiteral("Energia przed: %1 J, po: %2 J")
                    .arg(Spoken(r.energyBefore, 2), Spoken(r.energyAfter, 2));
        if (tk::FixedText(r.EnergyLoss(), 2) != "0.00")
            text += QStringLiteral(", strata energii: %1 J").arg(Spoken(r.EnergyLoss(), 2));
        return text + QLatin1Char('.');
    }
    // As the readouts: the masses now, the velocities the run started with.
    QString text = QStringLiteral("Zderzenie po %1 s. ").arg(Spoken(Run.ImpactTime, 2));
    const double pL = kWeightKg * Pair.left.MassUnits() * Run.VLeft;
    const double pP = kWeightKg * Pair.right.MassUnits() * Run.VRight;
    return text + QStringLiteral("Pęd przed: %1 i %2; po zderzeniu: %3%4")
                      .arg(Spoken(pL, 2), Spoken(pP, 2), Spoken(pL + pP, 2), unit);
}

QString TPedForm1::SpokenReadout(const QString& drawn)
{
    // Each decimal number written again by the one number writer, for the ear; "kgm/s" as
    // the unit it is.
    static const QRegularExpression number(QStringLiteral("(-?)(\\d+)\\.(\\d+)"));
    QString out;
    qsizetype from = 0;
    for (auto it = number.globalMatch(drawn); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += drawn.mid(from, m.capturedStart() - from);
        if (!out.isEmpty() && !out.endsWith(QLatin1Char(' ')))
            out += QLatin1Char(' ');
        out += Spoken(m.captured().toDouble(), int(m.capturedLength(3)));
        from = m.capturedEnd();
    }
    out += drawn.mid(from);
    out.replace(QStringLiteral("kgm/s"), QStringLiteral("kg·m/s"));
    return out;
}

QString TPedForm1::GraphSentence(bool position) const
{
    // What each line of the graph does, as the graph draws it.
    const QString ms = QStringLiteral(" m/s");
    if (LabOpen) {
        const carts::Event* impact = Pair.FirstImpact();
        if (!impact)
            return QStringLiteral("Wykres: wózki jeszcze się nie zderzyły.");
        const double perPx = 1.0 / carts::kPxPerMetre;
        return QStringLiteral("Wykres %1: wózek lewy %2, prawy %3 do zderzenia po %4 s; potem "
                              "lewy %5, prawy %6 (linie jaśniejsze).")
            .arg(position ? QStringLiteral("położenia") : QStringLiteral("prędkości"),
                 Spoken(impact->vLeft * perPx, 2) + ms, Spoken(impact->vRight * perPx, 2) + ms,
                 Spoken(impact->time, 2), Spoken(impact->vLeftAfter * perPx, 2) + ms,
                 Spoken(impact->vRightAfter * perPx, 2) + ms);
    }
    const double t = Run.ImpactTime;
    const QString after = Run.VCommon == 0
                              ? QStringLiteral("potem razem stoją")
                              : QStringLiteral("potem razem %1 m/s").arg(Spoken(Run.VCommon, 2));
    if (!position)
        return QStringLiteral(
                   "Wykres prędkości: wózek lewy %1 m/s, wózek prawy %2 m/s do %3 s; %4.")
            .arg(Spoken(Run.VLeft, 2), Spoken(Run.VRight, 2), Spoken(t, 2), after);
    const double left0 = Pair.left.AtMiddle == 0 ? 0.0 : prediction::kMiddleMetres;
    const double right0 =
        Pair.right.AtMiddle == 0 ? prediction::kTrackMetres : prediction::kMiddleMetres;
    return QStringLiteral("Wykres położenia: wózek lewy od %1 do %2 m, wózek prawy od %3 do %4 m "
                          "w %5 s; %6.")
        .arg(Spoken(left0, 2), Spoken(left0 + Run.VLeft * t, 2), Spoken(right0, 2),
             Spoken(right0 + Run.VRight * t, 2), Spoken(t, 2), after);
}

QString TPedForm1::PlacesSentence() const
{
    const auto metres = [](double x) {
        return Spoken((x - carts::kLeftStartX) / carts::kPxPerMetre, 2) + QStringLiteral(" m");
    };
    return QStringLiteral("Wózek lewy na %1, wózek prawy na %2 toru.")
        .arg(metres(Pair.left.X), metres(Pair.right.X));
}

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
    if (!Controls)
        return;
    const Heard now = HeardNow();
    if (!heardKnown_) { // the window as it opens is said by its instruction
        heard_ = now;
        heardKnown_ = true;
        return;
    }
    const Heard& was = heard_;
    auto say = [this](const QString& topic, const QString& text) { Controls->Say(text, topic); };
    if (now.weightsLeft != was.weightsLeft)
        say(QStringLiteral("massLeft"), QStringLiteral("%1: %2 g")
                                            .arg(CartName(true))
                                            .arg(kWeightGrams * (now.weightsLeft + 1)));
    if (now.weightsRight != was.weightsRight)
        say(QStringLiteral("massRight"), QStringLiteral("%1: %2 g")
                                             .arg(CartName(false))
                                             .arg(kWeightGrams * (now.weightsRight + 1)));
    if (now.middleLeft != was.middleLeft || now.settingLeft != was.settingLeft)
        say(QStringLiteral("cartLeft"), CartSentence(true, now.middleLeft != was.middleLeft));
    if (now.middleRight != was.middleRight || now.settingRight != was.settingRight)
        say(QStringLiteral("cartRight"), CartSentence(false, now.middleRight != was.middleRight));
    if (now.lab != was.lab)
        say(QStringLiteral("lab"), now.lab ? QStringLiteral("Laboratorium otwarte.")
                                           : QStringLiteral("Laboratorium zamknięte."));
    if (now.restitution != was.restitution)
        say(QStringLiteral("restitution"),
            QStringLiteral("Współczynnik restytucji e = %1")
                .arg(Spoken(now.restitution / double(lab::kRestitutionSteps), 1)));
    if (now.lab && was.lab && now.paused != was.paused)
        say(QStringLiteral("pause"),
            now.paused ? QStringLiteral("Pauza.") : QStringLiteral("Ruch wznowiony."));
    if (now.lab && was.lab && now.slow != was.slow)
        say(QStringLiteral("slow"), now.slow ? QStringLiteral("Zwolnienie ×¼ włączone.")
                                             : QStringLiteral("Zwolnienie ×¼ wyłączone."));
    if (now.running == 1 && was.running != 1)
        say(QStringLiteral("run"), QStringLiteral("Start."));
    if (now.collided == 1 && was.collided != 1)
        say(QStringLiteral("impact"), ImpactSentence());
    heard_ = now;
}

void TPedForm1::SayStartRefused()
{
    if (Controls)
        Controls->Say(QStringLiteral("Start niemożliwy: wózki nie stoją na swoich miejscach. "
                                     "Wybierz wózek i ustaw go przy wyrzutni lub na środku."),
                      QStringLiteral("run"));
}
