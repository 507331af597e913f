#pragma once
// The main window: the textured menu with the three topics and the title frame.

#include "ControlTable.h"
#include "Controls.h"
#include "Form.h"
#include "Unit2.h"

#include <QMargins>
#include <QPointer>
#include <array>
#include <vector>

class Tmodul1 : public tk::Form {
    Q_OBJECT
public:
    explicit Tmodul1(QWidget* parent = nullptr);
    // Starts reading the pictures the menu shows first, while the rest of the start goes on;
    // and, once the translations are installed, translating their words.
    static void ReadPicturesAhead();
    static void TranslatePicturesAhead();

    // Hidden holders that only lend their pictures.
    tk::TImage* Image8;  // background texture
    tk::TImage* Image9;  // topic button, unlit
    tk::TImage* Image10; // topic button, lit
    tk::TImage* Image1;  // preview of topic 1
    tk::TImage* Image11; // preview of topic 2
    tk::TImage* Image12; // preview of topic 3
    // Visible controls.
    tk::TImage* Image4; // heading plaque
    tk::TImage* Image5; // topic buttons
    tk::TImage* Image6;
    tk::TImage* Image7;
    TFrame2* ramka1;
    // The language control: Polski, Українська, English, each by its own name.
    std::vector<QLabel*> Languages;
    // The controls for the keyboard and screen readers.
    tk::ControlTable* Controls = nullptr;

    // One flag per topic: its button shows the lit picture.
    std::array<bool, 3> Lit{};

    // The screen was too small: the program ends once the message is dismissed.
    bool Terminated() const { return terminated_; }

    void FormCreate();
    void Image5MouseMove() { LightTopic(0); }
    void Image6MouseMove() { LightTopic(1); }
    void Image7MouseMove() { LightTopic(2); }
    void Image5Click();
    void Image6Click();
    void Image7Click();
    // Moves over the window's or the frame's background.
    void LeaveTopics();

    QLabel* TitleLabel(int topic) const;
    tk::TImage* TopicButton(int topic) const;

protected:
    void FormPaint() override;
    void FormRetext() override;
    void FormMouseMove(Qt::MouseButtons, int, int) override { LeaveTopics(); }
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* e) override;

private:
    static QStringList PicturesShownFirst();
    void DescribeControls();
    void LightTopic(int topic);
    void LoadHoverPictures();
    bool hoverPictures_ = false;
    int described_ = -1; // the topic whose description the page shows
    // The outer size (frame included) at the window's scale, and placing by it: in the
    // screen's device pixels, since the frame is (whole scaled pixels reach only some sizes).
    QSize OuterDeviceSize() const;
    void PlaceOuter(QPoint deviceTopLeft);
    void FollowFrame();
    QPoint outerPos_;        // device pixels
    QMargins placedMargins_; // device pixels
    bool placedOnScreen_ = false;
    tk::Picture texture_;
    bool terminated_ = false;
};

extern QPointer<Tmodul1> modul1;
