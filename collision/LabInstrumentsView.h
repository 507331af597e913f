#pragma once
// The laboratory's instruments on the collision scene: switches for the vectors, the centre of
// mass and the live energy bars, and each graph area's choice of quantity (real controls, so
// the keyboard and screen readers reach them as any other); what they show is drawn on the
// scene's canvas from the instruments' model (LabInstruments.h) every frame, and said on request.

#include "LabInstruments.h"

#include <QCoreApplication>

#include <QPointF>
#include <QString>
#include <array>
#include <functional>
#include <vector>

class QButtonGroup;
class QPushButton;
class QWidget;

namespace tk {
class Canvas;
class ControlTable;
class Form;
} // namespace tk

class TLabInstruments {
    Q_DECLARE_TR_FUNCTIONS(TLabInstruments)

public:
    explicit TLabInstruments(tk::Form& form);
    ~TLabInstruments();

    // Called after a switch or a choice changed (the window redraws and rewrites its readouts).
    std::function<void()> OnChange;

    void SetVisible(bool visible);
    void Rescale(double scale);
    // Sets every text again (the language changed).
    void Retext();
    // The laboratory's controls in reading order: the switches (above the panel), and the
    // graphs' choices (under their titles); the values the instruments show, as texts.
    void DescribeSwitches(tk::ControlTable& controls);
    void DescribeChoices(tk::ControlTable& controls);
    void DescribeValues(tk::ControlTable& controls);

    // Follows the pair after every step and change (tenths: the e a start would take).
    void Follow(const carts::CartPair& pair, int tenths);

    bool Vectors() const { return vectors_; }
    bool Centre() const { return centre_; }
    bool Energy() const { return energy_; }
    void SetVectors(bool on);
    void SetCentre(bool on);
    void SetEnergy(bool on);
    // The graph areas: 0 the left one (velocity by default), 1 the right one (position).
    static constexpr int kAreas = 2;
    lab::Quantity Chosen(int area) const { return chosen_[std::size_t(area)]; }
    void Choose(int area, lab::Quantity q);
    static lab::Quantity Default(int area);
    // Whether this draws an area's graph instead of the window: another quantity than the
    // window's own graph, or velocities with the centre of mass's line.
    bool DrawsGraph(int area) const
    {
        return Chosen(area) != Default(area) ||
               (centre_ && Chosen(area) == lab::Quantity::Velocity);
    }
    // The energy bars take the place of the readouts.
    bool BarsShown() const { return visible_ && energy_; }

    // Draws the axes of a graph and answers its scales (px per s, px per unit).
    using Axes =
        std::function<QPointF(int x0, int y0, int width, int height, double tMax, double yMax,
                              const QString& label, bool symmetric, int ticks)>;
    // The graphs of the areas that show another quantity, measured from the pair's motion;
    // `leastSpan`: the time axis before a run has a length.
    void DrawGraphs(tk::Canvas& c, const carts::CartPair& pair, double leastSpan,
                    const Axes& axes) const;
    // Arrows, the centre of mass and the bars, over the scene.
    void Draw(tk::Canvas& c) const;

    // What the instruments show now, as a sentence for the ear (t, velocities, momenta,
    // energies), and each instrument's values as a text.
    QString ValuesSentence() const;
    QString VectorsText() const;
    QString CentreText() const;
    QString EnergyText() const;
    // What an area's graph of another quantity shows now.
    QString GraphText(int area) const;

    const lab::Instruments& Gauges() const { return gauges_; }

    // The controls.
    QPushButton* VectorsSwitch = nullptr;
    QPushButton* CentreSwitch = nullptr;
    QPushButton* EnergySwitch = nullptr;
    std::array<std::array<QPushButton*, lab::kQuantities>, kAreas> Choices{};

private:
    void Changed();
    void DrawTitle(tk::Canvas& c, int area) const;
    void DrawArrows(tk::Canvas& c) const;
    void DrawCentre(tk::Canvas& c) const;
    void DrawBars(tk::Canvas& c) const;
    std::vector<QWidget*> all_;
    std::array<QButtonGroup*, kAreas> groups_{};
    lab::Instruments gauges_;
    bool visible_ = false;
    bool vectors_ = false, centre_ = false, energy_ = false;
    std::array<lab::Quantity, kAreas> chosen_{lab::Quantity::Velocity, lab::Quantity::Position};
    bool showing_ = false; // the controls are being set to the state, no handler runs
};
