/*
 * Numbers the window's pictures and gives the sizes by which each is cut into patterns. An Index
 * value is both a row of kItems and a position in the window's image list, because the list is
 * filled by walking kItems in order.
 */
#pragma once
// The window's image list: names, pictures, pattern sizes and transparency of its 21 items.

#include <array>

namespace PedDosImages {

// A new name goes before kCount, with its row at the same place in kItems.
enum Index {
    tlo = 0,
    ElementRury,
    SankiPow,
    Zaslepka,
    DoSprezarki,
    Stojak,
    Miara,
    Droga,
    Papier,
    Ciezarki,
    kropelka,
    KleksCzerwony,
    Kleks,
    Linijka,
    Zapalka,
    TekstPrzepal,
    Dym,
    Guma2,
    Guma1,
    tytul,
    Logo,
    kCount
};

struct Item {
    const char* name;
    int patternWidth, patternHeight; // 0 x 0: the whole picture is one pattern
    int width, height;               // the picture
    bool transparent;
};

// The pattern counts follow from the sizes: SankiPow is 122 / 61 = 2 columns by 440 / 88 = 5 rows,
// the 10 of kCartPatterns. A row too many does not compile, but a missing one leaves a last item
// with a null name.
inline constexpr std::array<Item, kCount> kItems{{
    {"tlo", 40, 40, 40, 40, false},        {"ElementRury", 3, 10, 3, 10, false},
    {"SankiPow", 61, 88, 122, 440, true},  {"Zaslepka", 23, 13, 46, 13, true},
    {"DoSprezarki", 51, 15, 51, 15, true}, {"Stojak", 20, 180, 20, 180, true},
    {"Miara", 650, 19, 650, 19, false},    {"Droga", 0, 0, 41, 3, false},
    {"Papier", 40, 60, 40, 60, false},     {"Ciezarki", 20, 62, 100, 62, true},
    {"kropelka", 2, 3, 4, 3, true},        {"KleksCzerwony", 16, 14, 209, 15, true},
    {"Kleks", 16, 14, 209, 15, true},      {"Linijka", 210, 24, 210, 24, false},
    {"Zapalka", 30, 71, 181, 71, true},    {"TekstPrzepal", 0, 0, 67, 32, true},
    {"Dym", 14, 42, 84, 42, true},         {"Guma2", 55, 15, 55, 15, true},
    {"Guma1", 30, 18, 30, 18, true},       {"tytul", 0, 0, 479, 32, true},
    {"Logo", 0, 0, 40, 40, true},
}};

} // namespace PedDosImages
