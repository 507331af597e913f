#pragma once
// The laboratory mode's controls over the collision scene: the coefficient of restitution, the
// end stops' bounce, the time controls and the table of runs with its save button; a run of the
// table chosen sets that run up again. Real controls, so the keyboard and
// screen readers reach them as they reach any other; the form owns them and scales them.

#include "LabModel.h"

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <vector>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QSlider;
class QTableWidget;
class QWidget;

namespace tk {
class Form;
}

class TLabPanel {
    Q_DECLARE_TR_FUNCTIONS(TLabPanel)
public:
    explicit TLabPanel(tk::Form& form);

    std::function<void(int tenths)> OnRestitution;
    std::function<void()> OnPause, OnStep, OnStepBack, OnSlow, OnSave, OnRestart;
    std::function<void(bool on)> OnSpringyStops;
    std::function<void(int tenths)> OnStopRestitution;
    // A row of the table chosen (clicked, or Enter on it): its index in the table of runs.
    std::function<void(int row)> OnChooseRun;

    void SetVisible(bool visible);
    // Follows the form's scale (window pixels per design pixel).
    void Rescale(double scale);
    bool Visible() const { return visible_; }
    // What the controls show; setting them calls no handler.
    void ShowState(int restitutionTenths, bool paused, bool slow);
    // The end stops: bouncing or holding, and their e when they bounce.
    void ShowStops(bool springy, int stopTenths);
    void ShowRuns(const lab::RunTable& runs);
    // The words of the time state: "Pauza", "×¼", both or none.
    static QString StateText(bool paused, bool slow);
    // The table's cells of one run, in column order.
    static QStringList RowTexts(const lab::RunRow& row);

    QFrame* Backdrop = nullptr;
    QLabel* RestitutionLabel = nullptr;
    QSlider* Restitution = nullptr;
    QLabel* RestitutionValue = nullptr;
    QCheckBox* SpringyStops = nullptr;
    QSlider* StopRestitution = nullptr;
    QLabel* StopRestitutionValue = nullptr;
    QPushButton* Pause = nullptr;
    QPushButton* StepBack = nullptr;
    QPushButton* Step = nullptr;
    QPushButton* Slow = nullptr;
    QLabel* State = nullptr;
    QPushButton* Save = nullptr;
    QPushButton* Restart = nullptr;
    QTableWidget* Table = nullptr;

private:
    std::vector<QWidget*> all_;
    bool visible_ = false;
    bool showing_ = false; // ShowState is setting the controls
};
