#pragma once
// The title frame of the menu: the white page in its textured border, the lesson title,
// the three topic titles, the preview, the description, the publisher's logo and address.

#include "Controls.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QWidget>
#include <functional>

class TFrame2 : public QWidget {
    Q_OBJECT
public:
    explicit TFrame2(QWidget* parent = nullptr);
    // The pictures the frame shows from the start.
    static QStringList PicturesShownFirst();

    // Border strips, logo, experiment drawing, preview.
    tk::TImage* Image1;
    tk::TImage* Image2;
    tk::TImage* Image3;
    tk::TImage* Image4;
    tk::TImage* Image5;
    tk::TImage* Image7;
    QLabel* Label3;
    QLabel* Label5;
    QLabel* Label1;
    QLabel* Label6;
    tk::TImage* Image6;
    QLabel* Label2;
    QLabel* Label7;
    QLabel* Label4;
    QLabel* Label8;
    // The description box, empty at first: made when first needed (a description shown, a
    // screen reader asking where it is) or at the first idle moment after the frame is shown.
    QPlainTextEdit* Memo1();
    bool MemoMade() const { return memo_ != nullptr; }
    // What the description box holds, without making it.
    QString Description() const;

    // Moves over the frame's own background (the main window unlights the topics).
    std::function<void()> OnBackgroundMove;

    // Sets every text in the language in force, each fitted to its room.
    void Retext();

    void Label7Click();
    void Image5Click();

    // The publisher's address and how it reads; with no address the frame shows neither the
    // invitation nor an address, and the logo opens nothing.
    void SetWebAddress(const QString& address, const QString& caption = QString());
    QString WebAddress() const { return webAddress_; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPlainTextEdit* memo_ = nullptr;
    QString webAddress_;
    QString webCaption_;
};
