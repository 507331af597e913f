#pragma once
// The record types of the test and its question bank, compiled into the program.

#include <QString>

#include <array>
#include <cstdint>

// Flags are single bytes holding 1 or 0; readers test them for equality with 1.
using TFlag = std::uint8_t;

// One multiple-choice answer (a choice).
struct TABCD {
    TFlag Present = 0;
    TFlag Correct = 0;
    QString Text;
};

// A picture that belongs to the choice with the same index.
struct TRysunek {
    TFlag Present = 0;
    QString FileName;
};

// A plain typed-answer field labelled "Odp.".
struct TPoleEdit {
    TFlag Present = 0;
    QString Expected;
};

// A typed-answer field framed by a label before it and a unit after it.
struct TPoleEditObramowane {
    TFlag Present = 0;
    QString Expected;
    TFlag LabelPresent = 0;
    QString LabelText;
    TFlag UnitPresent = 0;
    QString UnitText;
};

// One question. Arrays are 1-based in the lesson's terms: Choices[0] is choice 1.
struct TPytanie {
    std::int16_t Module = 0;
    std::uint16_t Id = 0;
    QString Text;
    std::array<TABCD, 4> Choices;
    std::array<TRysunek, 4> Pictures;
    TPoleEdit Typed;
    TPoleEditObramowane Framed;
};

constexpr int kBankSize = 12;
constexpr std::int16_t kTestModule = 9;

using TBank = std::array<TPytanie, kBankSize>;

// The twelve questions of the lesson, indexed by Id.
extern const TBank QuestionBank;

// A text of the bank (a question, a choice, a field's caption or unit) in the language in force:
// the bank holds the Polish texts, marked for translation.
QString BankText(const QString& text);

// How many records of `bank` belong to `module`.
int CountModule(const TBank& bank, std::int16_t module);
