#pragma once
// Words, colours, sizes and places of the menu.

#include <QColor>
#include <QPoint>
#include <QSize>
#include <QString>

inline const QString kLessonTitle = QStringLiteral("Pęd. Zasada zachowania pędu.");
inline const QString kTopic1Title = QStringLiteral("Dynamiczne skutki oddziaływania ciał");
inline const QString kTopic2Title = QStringLiteral("Zderzenia wózków");
inline const QString kTopic3Title = QStringLiteral("Test");
inline const QString kTopic1Text =
    QStringLiteral("DYNAMICZNE SKUTKI ODDZIAŁYWANIA CIAŁ. Symulacja doświadczenia z możliwością "
                   "opracowania wyników");
inline const QString kTopic2Text = QStringLiteral("SYMULACJA zderzeń wózków o różnych ciężarach.");
inline const QString kTopic3Text = QStringLiteral(
    "Sprawdź swoją wiedzę. Będziesz miał pewność, że zrozumiałeś treść lekcji i jesteś dobrze "
    "przygotowany do zajęć w szkole.");
inline const QString kOtherPrograms = QStringLiteral("Inne programy znajdziesz na");
inline const QString kResolutionCaption = QStringLiteral("Problem z uruchomieniem aplikacji");
inline const QString kResolutionText =
    QStringLiteral("Program wymaga większej rozdzielczości! Nie można uruchomić aplikacji.");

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
