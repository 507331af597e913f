#pragma once
// The collision experiment window: two carts on a track, their masses, starting places and
// speeds set with controls drawn on the surface, the predicted run's graphs and the momenta.

#include "ControlTable.h"
#include "DXDraw.h"
#include "Form.h"
#include "FrameTimer.h"
#include "ImageList.h"
#include "Input.h"
#include "LabModel.h"
#include "LabPanel.h"
#include "Prediction.h"
#include "ReadoutTable.h"
#include "SpriteEngine.h"
#include "typyDX_Ped2.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TPedForm1 : public tk::Form {
    Q_OBJECT
public:
    explicit TPedForm1(QWidget* parent = nullptr);
    ~TPedForm1() override;

    // Components.
    tk::DXDraw* DXDraw1 = nullptr;
    tk::ImageList DXImageList1;
    tk::Input* DXInput1 = nullptr;
    tk::SpriteEngine DXSpriteEngine1;
    tk::FrameTimer* DXTimer1 = nullptr;
    // The controls for the keyboard and screen readers.
    tk::ControlTable* Controls = nullptr;

    // State.
    std::uint8_t StartRequested = 0;
    double TimeSpan = 2.0;
    std::uint8_t LeftSelected = 1;
    // Slot k (1..5) holds the k-th weight's sprites; slot 0 is unused.
    std::array<tk::ImageSprite*, 6> LeftSmallWeights{}, RightSmallWeights{}, LeftBigWeights{},
        RightBigWeights{};
    tk::ImageSprite *LeftBigCart = nullptr, *RightBigCart = nullptr, *CartTick = nullptr,
                    *PositionTick = nullptr, *WeightButton = nullptr, *LeftLauncher = nullptr,
                    *RightLauncher = nullptr, *LeftKnob = nullptr, *RightKnob = nullptr;
    std::uint8_t Running = 0;
    TRunRecord Run;
    std::uint8_t Collided = 0;
    // The carts' physics and state; the sprites show where they are.
    carts::CartPair Pair;
    TWozek_L* LeftCart = nullptr;
    TWozek_P* RightCart = nullptr;

    // Laboratory mode. Closed, the window is exactly the coupling experiment.
    bool LabOpen = false;
    int Restitution = 0; // tenths; kept while the mode is closed
    // The end stops bounce (with StopRestitution, in tenths) or hold what reaches them.
    bool SpringyStops = false;
    int StopRestitution = 5;
    lab::LabClock LabClock1;
    lab::RunTable LabRuns;
    std::unique_ptr<TLabPanel> LabPanel;
    void ToggleLab();
    void SetRestitution(int tenths);
    void ToggleLabPause();
    void ToggleLabSlow();
    void LabStep();
    // While paused: the run's clock 20 ms back, its motion and record as they were then.
    void LabStepBack();
    void SetSpringyStops(bool on);
    void SetStopRestitution(int tenths);
    // The run of the table's row (index into LabRuns) set up again, ready to start.
    void ChooseRun(int row);
    void SaveRuns();
    // "Od nowa": both carts back to their chosen places and speeds, the run ended.
    void Restart();

    // Handlers.
    void FormCreate();
    void DXDraw1Initialize();
    void DXDraw1Finalize();
    // One frame: keys, the move, the drawing; answers when the scene next changes.
    tk::Due DXTimer1Timer(int lag);
    void DXDraw1MouseDown(Qt::MouseButton button, Qt::MouseButtons held, int x, int y);
    void DXDraw1MouseMove(Qt::MouseButtons held, int x, int y);
    void DXDraw1MouseUp(Qt::MouseButton button, Qt::MouseButtons held, int x, int y);

    // The window's own operations.
    void CreateCarts();
    void CreateScene();
    void StopCarts(std::uint8_t LeftChosen);
    void ChangeWeights(Qt::MouseButton button);
    double PredictRun();
    // The carts as a run starts from them.
    TRunStart RunStart() const;
    void DrawAxes(int x0, int y0, int width, int height, double tMax, double yMax,
                  const QString& hLabel, const QString& vLabel, tk::Canvas& canvas, bool symmetric,
                  int valueTicks = 4);
    void DrawGraphs();
    // Step 1 of DrawAxes: the scales of one coordinate system.
    void SetAxesScales(int width, int height, double tMax, double yMax);
    void DrawCheckHints();
    void DrawWeightHint();
    void DrawLitButtons();
    void DrawTexts();
    // The texts on the scene: the drawing and the accessible objects both read them.
    tk::ReadoutTable Readouts;
    // Writes the readouts from the window's state (after every handler and every step).
    void UpdateReadouts();
    // What DrawTexts writes, in drawing order.
    struct TextItem {
        QPoint at;
        QString text;
        QFont font;
        QColor colour;
    };
    std::vector<TextItem> Texts() const;
    // A drawn readout for the ear: its numbers with a decimal comma and "minus".
    static QString SpokenReadout(const QString& drawn);
    // Steps 5 to 8 of a frame: the whole surface drawn afresh and shown (the surface composes
    // and shows only what differs from the frame before).
    void DrawFrame();

    // The pointer's last position on the surface (hover feedback reads it every frame).
    QPoint PointerPos() const { return pointer_; }

    // The e that moves the carts now: the run's own while a laboratory run is on.
    int RestitutionTenths() const { return LabOpen ? Restitution : 0; }

protected:
    void FormClose() override;
    void keyPressEvent(QKeyEvent* event) override;
    void FormRescaled() override;

private:
    bool labelsSettled_ = false; // a frame has been drawn since the surface came up
    void DescribeControls();
    void Act(const std::function<void()>& action);
    void ClickAt(QPoint at, Qt::MouseButton button);
    void DragKnob(bool left, double speed);
    void DefineReadouts();
    void PutReadout(const QString& id, QPoint at, int style, const QString& text);
    void DrawFocusMark();
    tk::ImageSprite* CreateImageSprite(const QString& name, int pattern, int x, int y, int z);
    tk::BackgroundSprite* CreateBackground(const QString& name, int pattern, int x, int y,
                                           int columns, int rows);
    void SetLeftHome();
    void SetLeftMiddle();
    void SetRightHome();
    void SetRightMiddle();
    // Takes TimeSpan as the time axis when it has a length.
    void UpdateAxisSpan();
    QPoint pointer_{-1, -1};
    // One frame of motion: as the frame's lag, or in the laboratory's uniform ticks.
    void MoveCarts(int lag);
    // Every change of the set-up, by mouse, key or screen reader, comes through here: it first
    // does what the press that begins a drag does (the run stops), then the change.
    // `pressed`: a mouse press (or the click a key stands for) has stopped the run already.
    void ChangeSetup(const std::function<void()>& change, bool pressed);
    void PlaceTicks(std::uint8_t LeftChosen);
    void AddOrTakeWeight(Qt::MouseButton button);
    // The sprites and knobs show the pair of carts.
    void ShowCarts();
    void TakeEvents(const std::vector<carts::Event>& events);
    void StartLabRun();
    void DrawLabGraphs(tk::Canvas& c);
    void DrawLabLegend();
    void LabReadouts();
    // Whether a press at (x, y) falls on one of the scene's controls.
    bool OnControl(int x, int y) const;
    // A drag puts the knob at knobX: the speed it stands for.
    void SetSpeedFromKnob(bool left, int knobX);
    bool labKeyHeld_ = false;

    // Speech (PedUnit1Speech.cpp): what was said last, and the sentences.
    struct Heard {
        int weightsLeft = 0, weightsRight = 0, middleLeft = 0, middleRight = 0;
        int settingLeft = 0, settingRight = 0, running = 0, collided = 0;
        bool lab = false, paused = false, slow = false;
        int restitution = 0;
    } heard_;
    bool heardKnown_ = false;
    bool startKeyHeld_ = false;
    Heard HeardNow() const;
    void SayWhatChanged();
    void SayStartRefused();
    QString CartSentence(bool left, bool place) const;
    QString ImpactSentence() const;
    QString GraphSentence(bool position) const;
    QString PlacesSentence() const;

    // The last time axis that had a length, kept for a start that predicts none.
    double axisSpan_ = 2.0;
};

// The most recently created window of this kind.
extern QPointer<TPedForm1> PedForm1;
