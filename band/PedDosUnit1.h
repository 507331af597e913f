#pragma once
// The window of the experiment "Dynamiczne skutki oddziaływania ciał": the air-track scene on
// a drawing surface above, the panel of controls below, full screen.

#include "ControlTable.h"
#include "CountingTimer.h"
#include "DXDraw.h"
#include "Form.h"
#include "FrameTimer.h"
#include "ImageList.h"
#include "PedDosScene.h"
#include "Przycisk.h"

#include <QPointer>
#include <QTimer>
#include <array>
#include <memory>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace tk {
class TImage;
}
namespace band {
class TSpeedButton;

// A captioned group of radio items; one item chosen.
struct TRadioGroup {
    QGroupBox* Box = nullptr;
    QButtonGroup* Group = nullptr;
    std::vector<QRadioButton*> Items;
    int ItemIndex() const;
    void SetItemIndex(int index);
};
} // namespace band

class TPedDosForm1 : public tk::Form, public TPedDosScene {
    Q_OBJECT
public:
    explicit TPedDosForm1(QWidget* parent = nullptr);
    ~TPedDosForm1() override;

    // Controls, with the names of the form's design.
    tk::DXDraw* DXDraw1 = nullptr;
    tk::ImageList DXImageList1;
    tk::FrameTimer DXTimer1;
    // The drop clocks' tick: it wakes the program only while a sled travels.
    tk::CountingTimer Timer1{int(PedDos::kTimer1Ms)};
    tk::TImage* Image1 = nullptr;
    tk::TImage* Image3 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    band::TRadioGroup RadioGroup1, RadioGroup2;
    std::array<band::TSpeedButton*, 5> SpeedButtons{}; // SpeedButton1..SpeedButton5
    QButtonGroup* SpeedButtonGroup = nullptr;

    band::TPrzycisk EndButton, EndButtonLit, StartButton, StartButtonLit;
    // The controls for the keyboard and screen readers.
    tk::ControlTable* Controls = nullptr;

    const tk::SpriteImage* Image(int index) const override;
    void SetTimer1Enabled(bool enabled) override;
    void CatchUpDropClocks() override;

    // Handlers.
    void FormCreate();
    void DXDraw1Initialize();
    void DXDraw1Finalize();
    // A lost surface needs nothing: every frame draws the whole scene anew.
    void DXDraw1RestoreSurface() {}
    // One frame: the move, the drawing; answers when the scene next changes.
    tk::Due DXTimer1Timer(int lag);
    void RadioGroup1Click();
    void RadioGroup2Click();
    void SpeedButtonClick(int n); // SpeedButton1Click .. SpeedButton5Click
    void FormMouseMove(Qt::MouseButtons shift, int x, int y) override;
    void FormMouseDown(Qt::MouseButton button, Qt::MouseButtons shift, int x, int y) override;
    void FormKeyDown(int key);
    void DXDraw1MouseDown(Qt::MouseButton button, Qt::MouseButtons shift, int x, int y);
    void DXDraw1MouseMove(Qt::MouseButtons shift, int x, int y);
    void DXDraw1MouseUp(Qt::MouseButton button, Qt::MouseButtons shift, int x, int y);

    void CreateButtons();
    void CutButton(int x, int y, band::TPrzycisk& button, const tk::Picture& sheet, int top,
                   int left, int height, int width);
    void DragRuler(int x, int y, Qt::MouseButtons shift);

    // Draws the frame's picture without moving anything (screenshots).
    void Redraw();

protected:
    void FormPaint() override;
    void FormClose() override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void FormLaidOut() override;
    void FormRetext() override;

private:
    void DescribeControls();
    // Items that would reach their group's frame share the room inside it instead.
    void KeepItemsInsideFrames();
    // A screen reader hears the run's events: the string burnt, the sleds off and stopped.
    void SayWhatChanged();
    void Say(const QString& sentence);
    // The mass buttons' names for screen readers.
    void SetMassNames();
    void MoveRulerToDrop(bool forward);
    struct Heard {
        int band = 1, movingL = 0, movingP = 0;
    } heard_;
    void DrawButton(const band::TPrzycisk& normal, const band::TPrzycisk& lit);
    void DrawScene();
};

// The most recently created window of this kind.
extern QPointer<TPedDosForm1> PedDosForm1;
