#pragma once
// The test window: a borderless white window with the question, its choices, the pupil's
// answers and sixteen picture buttons drawn by hand on the window's own canvas.

#include "ControlTable.h"
#include "Controls.h"
#include "Form.h"
#include "TestModel.h"
#include "stale_modul9.h"

#include <QImage>
#include <QPointer>

#include <array>
#include <cstdint>

class QLabel;
class QLineEdit;
class QListWidget;
class QTextEdit;
class QTimer;

// A picture button drawn by hand; every button is a normal and a lit record at one place.
struct TPrzycisk {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    QImage Picture; // cut from the sheet, device pixels at the window's scale
    TFlag Selected = 0;
    TFlag Lit = 0;
    TFlag Shown = 0;
    int Width() const;
    int Height() const;
};

class TTesterekForm1 : public tk::Form {
    Q_OBJECT
public:
    explicit TTesterekForm1(QWidget* parent = nullptr);
    ~TTesterekForm1() override;

    // Controls, in the order of the window's description.
    tk::TImage* Image2; // the sprite sheet, never shown
    QTextEdit* RichEdit1;
    tk::TImage* Image3;
    tk::TImage* Image4;
    tk::TImage* Image5;
    tk::TImage* Image6;
    QLabel* Label1;
    QListWidget* ListBox1;
    QListWidget* ListBox2;
    QLineEdit* Edit1;
    QLabel* Label10;
    QLabel* Label11;
    tk::TImage* Image7;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label5;
    QLabel* Label4;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QTimer* Timer1;
    // The controls for the keyboard and screen readers.
    tk::ControlTable* Controls = nullptr;

    TPrzycisk BtnA, BtnALit, BtnB, BtnBLit, BtnC, BtnCLit, BtnD, BtnDLit;
    TPrzycisk BtnPrev, BtnPrevLit, BtnNext, BtnNextLit, BtnStart, BtnStartLit, BtnGrade,
        BtnGradeLit;
    QImage Blank;

    std::uint16_t Current = 0;
    std::int16_t ModuleFilter = 0;
    std::uint16_t QuestionCount = 0;
    TOrder Order{};
    TAnswers Answers{};
    std::uint8_t ChoiceCount = 0;

    // The bank the tests are built from (the lesson's own unless a test brings another).
    void UseBank(const TBank& bank) { bank_ = &bank; }
    const TBank& Bank() const { return *bank_; }

    // Events and operations.
    void FormCreate();
    void FormDestroy();
    void Timer1Timer();
    void Edit1Change();
    void FillCanvas(QImage& image, const QColor& colour);
    void CutButton(int x, int y, int w, int h, int srcX, int srcY, const QImage& source,
                   double scale, TPrzycisk& button);
    void CreateButtons();

    void NewTest();
    void ShuffleTest(int n);
    void PreviousQuestion();
    void NextQuestion();
    void ShowQuestion(); // shown and said
    void FillQuestion(); // shown only
    void SayQuestion();
    void BackToMenu();
    QString ChoiceText(int slot) const;
    // Spaces the question box's lines so that a whole question fits it.
    void SpaceLines();
    // Design pixels at the window's scale.
    int Scaled(int designPx) const;
    void HidePictures();
    void ShowChoices();
    void ShowPictures();
    void ShowTypedField();
    void ShowFramedField();
    void RefreshAnswerList();
    void RestoreAnswer();
    QString ProgramFolder() const;

    void ChooseAnswer(int slot);
    void GradeTest();

    // The pair of an answer slot 1..4 (normal, lit) and of its picture slot.
    TPrzycisk& AnswerButton(int slot);
    TPrzycisk& AnswerButtonLit(int slot);
    tk::TImage* PictureSlot(int slot) const;
    QLabel* LetterLabel(int slot) const;

    // Whether (x, y) hits the button, both ends inclusive.
    static bool Hit(const TPrzycisk& button, int x, int y);

    void FormPaint() override;
    void FormRescaled() override;
    void FormRetext() override;
    void FormMouseMove(Qt::MouseButtons buttons, int x, int y) override;
    void FormMouseDown(Qt::MouseButton button, Qt::MouseButtons buttons, int x, int y) override;

private:
    void DescribeControls();
    void RetextControls();
    void ClickAt(const TPrzycisk& button);
    void DrawButton(const TPrzycisk& button);
    void DrawImageAt(int x, int y, const QImage& image);
    void SetCaption(QLabel* label, const QString& text);
    void CaptionAnswers();
    void MoveLeft(QWidget* w, int left);
    bool LoadPicture(int picture, int slot, const QString& folder);
    const TPytanie& Question() const;

    const TBank* bank_ = &QuestionBank;
    int gradePoints_ = -1; // the points of the grade shown, for a re-text
};

extern QPointer<TTesterekForm1> TesterekForm1;
