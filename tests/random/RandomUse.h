#pragma once
// Seeded random input for whole windows. Every check names its seed and event number so a
// failure can be replayed with PED_SEED=<seed>.

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <QtGlobal>
#include <QtTest>
#include <random>

namespace randomuse {

// Events per window: a few thousand in the normal run, PED_SOAK_EVENTS for a soak.
inline int EventCount(int normal)
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("PED_SOAK_EVENTS", &ok);
    return ok && n > 0 ? n : normal;
}

// The seeds to run: PED_SEED alone when given, else the fixed list.
inline std::vector<unsigned> Seeds(std::initializer_list<unsigned> fixed)
{
    bool ok = false;
    const int s = qEnvironmentVariableIntValue("PED_SEED", &ok);
    if (ok)
        return {unsigned(s)};
    return fixed;
}

class Dice {
public:
    explicit Dice(unsigned seed) : seed_(seed), rng_(seed) {}
    unsigned Seed() const { return seed_; }
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    double Real() { return std::uniform_real_distribution<double>(0, 1)(rng_); }
    bool Chance(double p) { return Real() < p; }
    QPoint Point(int w, int h) { return {Int(-5, w + 5), Int(-5, h + 5)}; }
    QPoint Near(QPoint p, int spread)
    {
        return p + QPoint(Int(-spread, spread), Int(-spread, spread));
    }
    // Lags from one to five seconds, most of them ordinary frames.
    int Lag()
    {
        const double r = Real();
        if (r < 0.7)
            return Int(1, 20);
        if (r < 0.9)
            return Int(21, 250);
        return Int(251, 5000);
    }
    // Text a pupil might type (a short burst) or paste (now and then a very long run):
    // Polish letters, digits, control characters.
    QString Text(bool pasted = false)
    {
        static const QString pool =
            QStringLiteral("0123456789,.- abcxyzĄĆĘŁŃÓŚŹŻąćęłńóśźż\t\r\n\x01\x7f");
        const int n = pasted && Chance(0.1) ? Int(500, 5000) : Int(0, 8);
        QString s;
        for (int i = 0; i < n; ++i)
            s += pool[Int(0, int(pool.size()) - 1)];
        return s;
    }
    int event = 0;

private:
    unsigned seed_;
    std::mt19937 rng_;
};

inline QByteArray Where(const Dice& d, const char* what)
{
    return QByteArray("seed ") + QByteArray::number(d.Seed()) + " event " +
           QByteArray::number(d.event) + ": " + what;
}

} // namespace randomuse

// Fails the test with the seed and event number when cond is false.
#define RANDOM_CHECK(dice, cond, what)                                                             \
    do {                                                                                           \
        if (!(cond))                                                                               \
            QFAIL(randomuse::Where(dice, what).constData());                                       \
    } while (0)
