#pragma once
// Words, colours, sizes and places of the menu.

#include "Language.h"

#include <QColor>
#include <QCoreApplication>
#include <QPoint>
#include <QSize>
#include <QString>

// The texts are Polish, marked for translation in the menu's context and translated where they
// are shown (MenuText).
inline constexpr const char* kMenuContext = "Tmodul1";
inline constexpr const char* kLessonTitle =
    QT_TRANSLATE_NOOP("Tmodul1", "Pęd. Zasada zachowania pędu.");
inline constexpr const char* kTopic1Title =
    QT_TRANSLATE_NOOP("Tmodul1", "Dynamiczne skutki oddziaływania ciał");
inline constexpr const char* kTopic2Title = QT_TRANSLATE_NOOP("Tmodul1", "Zderzenia wózków");
inline constexpr const char* kTopic3Title = QT_TRANSLATE_NOOP("Tmodul1", "Test");
inline constexpr const char* kTopic1Text =
    QT_TRANSLATE_NOOP("Tmodul1", "DYNAMICZNE SKUTKI ODDZIAŁYWANIA CIAŁ. Symulacja doświadczenia z "
                                 "możliwością opracowania wyników");
inline constexpr const char* kTopic2Text =
    QT_TRANSLATE_NOOP("Tmodul1", "SYMULACJA zderzeń wózków o różnych ciężarach.");
inline constexpr const char* kTopic3Text = QT_TRANSLATE_NOOP(
    "Tmodul1", "Sprawdź swoją wiedzę. Będziesz miał pewność, że zrozumiałeś treść lekcji i jesteś "
               "dobrze przygotowany do zajęć w szkole.");
inline constexpr const char* kOtherPrograms =
    QT_TRANSLATE_NOOP("Tmodul1", "Inne programy znajdziesz na");
inline constexpr const char* kResolutionCaption =
    QT_TRANSLATE_NOOP("Tmodul1", "Problem z uruchomieniem aplikacji");
inline constexpr const char* kResolutionText = QT_TRANSLATE_NOOP(
    "Tmodul1", "Program wymaga większej rozdzielczości! Nie można uruchomić aplikacji.");
// The build's default credit line (PED_CREDITS), so that it is translated; another line a
// publisher configures shows as given.
inline constexpr const char* kDefaultCredits =
    QT_TRANSLATE_NOOP("Tmodul1", "Autorzy: zespół lekcji fizyki");

// A menu text in the language in force.
inline QString MenuText(const char* source)
{
    return QCoreApplication::translate(kMenuContext, source);
}

// The language control: each language by its own name, never translated.
struct LanguageName {
    tk::Language language;
    const char* name;
};
inline constexpr LanguageName kLanguageNames[] = {
    {tk::Language::Polish, "Polski"},
    {tk::Language::Ukrainian, "Українська"},
    {tk::Language::English, "English"},
};

inline const QColor kNavy{0, 0, 128};
inline const QColor kLitBlue{0, 0, 255};
inline const QColor kMaroon{128, 0, 0};
inline const QColor kShadowGrey{223, 223, 223};
inline const QColor kPurple{128, 0, 128};
inline const QColor kSilver{192, 192, 192};
inline const QColor kDescriptionGrey{115, 115, 115};

constexpr int kTopicFontPx = 35;
constexpr int kTitleFontPx = 24;
constexpr int kWebFontPx = 16;
constexpr int kSmallFontPx = 11;
constexpr int kMemoFontPx = 13;
constexpr int kLanguageFontPx = 12;
// The smallest type a longer translation may step down to.
constexpr int kTopicMinFontPx = 26;
constexpr int kTitleMinFontPx = 20;

constexpr QSize kMenuOuterSize{800, 600};
constexpr QSize kFrameSize{686, 549};
constexpr QPoint kFramePos{100, 20};
constexpr int kMinScreenWidth = 800;
constexpr int kMinScreenHeight = 600;
constexpr int kTextureTile = 200;
constexpr int kTextureColumns = 4;
constexpr int kTextureRows = 3;

// Where the test window opens, relative to the main window's outer top-left, and its size.
constexpr int kTestOffsetLeft = 140;
constexpr int kTestOffsetTop = 130;
constexpr QSize kTestWindowSize{610, 403};
