/*
 * Builds the sled experiment's sprites, puts them back to a starting state and steps them through
 * time. BuildScene and CreateCarts have to run first, because ResetExperiment, StartRun and
 * MoveFrame use the stored sprite pointers without checking them. A reset places the sleds by
 * TwoCarts, clears the blots and ties a new band; a run then takes its speed from the heavier sled
 * and sets both sleds moving. Sleds, band and drops are created with a reference to the scene, so
 * they share its flags, counts and drop clocks.
 */
#include "PedDosScene.h"

#include "FrameSteps.h"
#include "TDroga.h"
#include "TGuma.h"
#include "TKropelka.h"
#include "TLinijka.h"
#include "TObiekt.h"
#include "TWozek.h"
#include "TZapalka.h"

using namespace PedDos;
namespace img = PedDosImages;

namespace PedDosUnit1 {
TUnitState& State()
{
    // Built on the first call and kept until the program ends, so the speed and the spring
    // counters carry over from one window to the next.
    static TUnitState state;
    return state;
}

// The heavier the sled, the slower the run: each 50 g takes off 15 px/s, so 200 g gives 100 and
// 350 g gives 55. 0 means an unknown mass, not a speed.
int SpeedFactorFor(int heavierMass)
{
    switch (heavierMass) {
    case 200:
        return 100;
    case 250:
        return 85;
    case 300:
        return 70;
    case 350:
        return 55;
    case 400:
        return 40;
    default:
        return 0;
    }
}
} // namespace PedDosUnit1

namespace {

// A tile map of `columns` x `rows` cells of pattern 0.
tk::BackgroundSprite* AddMap(tk::SpriteEngine& engine, const tk::SpriteImage* image, int x, int y,
                             int columns, int rows, int z)
{
    auto* map = engine.Create<tk::BackgroundSprite>();
    map->SetImage(image);
    map->SetMapSize(columns, rows);
    map->X = x;
    map->Y = y;
    map->SetZ(z);
    map->Seamless = true;
    return map;
}

// Bench line: 17 pieces of 41 px from x 20.
constexpr int kBenchPieces = 17, kBenchX = 20, kBenchStep = 41, kBenchY = 232;
constexpr int kPaperX = 30, kPaperY = 240, kPaperCells = 17;
constexpr int kTextX = 720, kTextY = 330;
constexpr int kTapeX = 45, kTapeY = 182;
constexpr int kCompressorX = 730, kCompressorY = 92;
constexpr int kCapPX = 701, kCapLX = 17, kCapY = 98;
constexpr int kPipeX = 40, kPipeY = 100, kPipeCells = 220;
constexpr int kTitleX = 150, kTitleY = 20;

} // namespace

TPedDosScene::TPedDosScene(PedDosUnit1::TUnitState& unit) : Unit(unit), timer1_(true) {}

TPedDosScene::~TPedDosScene() = default;

void TPedDosScene::BuildScene()
{
    tk::SpriteEngine& e = DXSpriteEngine1;

    Match = e.Create<TZapalka>();
    Match->SetImage(Image(img::Zapalka));
    Match->X = kMatchHomeX;
    Match->Y = kMatchHomeY;
    Match->SetZ(kDepthTop);
    Match->AnimCount = kMatchPatterns;
    Match->AnimLooped = true;
    Match->AnimSpeed = kMatchSpeed;
    Match->AnimPos = 0;

    Ruler = e.Create<TLinijka>();
    Ruler->SetImage(Image(img::Linijka));
    Ruler->X = kRulerHomeX;
    Ruler->Y = kRulerHomeY;
    Ruler->SetZ(kDepthMiddle);

    // Pieces lie edge to edge: the last one, i = 16, starts at 20 + 41 * 16 = 676 and ends at 717.
    for (int i = 0; i < kBenchPieces; ++i) {
        auto* piece = e.Create<TDroga>();
        piece->SetImage(Image(img::Droga));
        piece->X = kBenchX + kBenchStep * i;
        piece->Y = kBenchY;
        piece->SetZ(kDepthMiddle);
        piece->Seamless = true;
    }

    AddMap(e, Image(img::TekstPrzepal), kTextX, kTextY, 1, 1, kDepthBack);
    AddMap(e, Image(img::Papier), kPaperX, kPaperY, kPaperCells, 1, kDepthBack);

    const auto stand = [&](double x) {
        auto* s = e.Create<TObiekt>();
        s->SetImage(Image(img::Stojak));
        s->Width = s->Height = 0;
        s->X = x;
        s->Y = kStandY;
        s->SetZ(kDepthBack);
        s->Seamless = true; // drawn like the fixed scene around it
        return s;
    };
    StandP = stand(kStandPX);
    StandL = stand(kStandLX);

    AddMap(e, Image(img::Miara), kTapeX, kTapeY, 1, 1, kDepthMiddle);
    AddMap(e, Image(img::DoSprezarki), kCompressorX, kCompressorY, 1, 1, kDepthBack);
    // The right cap shows pattern 1; the left one keeps pattern 0.
    AddMap(e, Image(img::Zaslepka), kCapPX, kCapY, 1, 1, kDepthBack)->SetCell(0, 0, 1);
    AddMap(e, Image(img::Zaslepka), kCapLX, kCapY, 1, 1, kDepthBack);
    AddMap(e, Image(img::ElementRury), kPipeX, kPipeY, kPipeCells, 1, kDepthBack);
    AddMap(e, Image(img::tytul), kTitleX, kTitleY, 1, 1, kDepthBack);
    AddMap(e, Image(img::Logo), 0, 0, 1, 1, kDepthBack);
    AddMap(e, Image(img::tlo), 0, 0, 1, 1, kDepthBack)->Tile = true;
}

void TPedDosScene::CreateCarts()
{
    const auto setUp = [&](TWozek* cart, double x) {
        cart->SetImage(Image(img::SankiPow));
        cart->Width = kCartWidth;
        cart->Height = kCartHeight;
        cart->SetZ(kDepthMiddle);
        cart->AnimCount = kCartPatterns;
        // Mass and WeightPattern have to agree: 200 g is entry 0 of kMasses, hence pattern 0
        // below.
        cart->Mass = kEmptyCartMass;
        cart->Moving = 0;
        cart->SpringStep = 0;
        cart->WeightPattern = 0;
        cart->SetSpringRunning(false);
        cart->X = x;
        cart->Y = kCartY;
    };
    CartL = DXSpriteEngine1.Create<TWozekL>(*this);
    setUp(CartL, kCartRestL);
    CartP = DXSpriteEngine1.Create<TWozekP>(*this);
    setUp(CartP, kCartRestP);
    DropClockL = 0;
    DropClockP = 0;
}

void TPedDosScene::SetUpOneCart()
{
    CartL->X = kCartSetUpL;
    CartL->Y = kCartY;
    CartP->X = kCartRestP;
    CartP->Y = kCartY;
    CartL->Moving = 0;
    CartP->Moving = 0;
    // MoveStep turns step 4 into pattern 6 for the left sled; the right one waits by its stand
    // with step 0, which is pattern 1.
    CartL->SpringStep = kPressedSpringStep;
    CartP->SpringStep = 0;
}

void TPedDosScene::SetUpTwoCarts()
{
    // At 321 and 364 the 61 px wide sleds overlap by 18 px.
    CartL->X = kCartSetUpL;
    CartL->Y = kCartY;
    CartP->X = kCartSetUpP;
    CartP->Y = kCartY;
    CartL->Moving = 0;
    CartP->Moving = 0;
    CartL->SpringStep = kPressedSpringStep;
    CartP->SpringStep = kPressedSpringStep;
}

// Works from TwoCarts, so the caller sets that first. Masses are left alone: the chosen weights
// outlast a reset.
void TPedDosScene::ResetExperiment()
{
    if (TwoCarts == 1)
        SetUpTwoCarts();
    else
        SetUpOneCart();
    RemoveBlots();
    CreateBand();
    // The match goes home so that it does not lie at the new band and burn it again.
    Match->X = kMatchHomeX;
    Match->Y = kMatchHomeY;
}

void TPedDosScene::CreateBand()
{
    // The flag is tested as well as the pointer because Band is not set to null here when a band
    // goes.
    if (BandPresent == 1 && Band)
        Band->Dead();
    Band = DXSpriteEngine1.Create<TGuma>(*this);
    if (TwoCarts == 1) {
        Band->SetImage(Image(img::Guma2));
        Band->X = kBandTwoX;
        Band->Y = kBandTwoY;
    } else {
        Band->SetImage(Image(img::Guma1));
        Band->X = kBandOneX;
        Band->Y = kBandOneY;
    }
    Band->SetZ(kDepthTop);
    Band->BurnTime = 0;
    Band->Collisioned = true;
    BandPresent = 1;
}

void TPedDosScene::StartRun()
{
    SetTimer1Enabled(true);
    RemoveBlots();
    // The speed is worked out before Moving lets the sleds go.
    ComputeSpeedFactor();
    CartP->Moving = 1;
    CartP->SetSpringRunning(true);
    CartL->Moving = 1;
    CartL->SetSpringRunning(true);
}

void TPedDosScene::ComputeSpeedFactor()
{
    // An unknown mass gives 0, which is dropped, so the last speed stays in force.
    const auto take = [this](int mass) {
        if (const int f = PedDosUnit1::SpeedFactorFor(mass))
            Unit.SpeedFactor = f;
    };
    // Equal masses count as the left one, so one of the two calls is made, not both: 250 g against
    // 400 g takes 400 and gives 40 px/s.
    if (CartL->Mass >= CartP->Mass)
        take(CartL->Mass);
    if (CartP->Mass > CartL->Mass)
        take(CartP->Mass);
}

void TPedDosScene::UpdateWeightPatterns()
{
    // The pattern is the mass's place in kMasses: 300 g is entry 2. A mass not listed leaves the
    // pattern as it was.
    for (TWozek* cart : {static_cast<TWozek*>(CartL), static_cast<TWozek*>(CartP)})
        for (std::size_t k = 0; k < kMasses.size(); ++k)
            if (cart->Mass == kMasses[k])
                cart->WeightPattern = static_cast<std::uint8_t>(k);
}

void TPedDosScene::RemoveBlots()
{
    // Slots run from 1 to the count, as AddBlotL and AddBlotP fill them. Dead() has to come before
    // the pointers are cleared, or nothing would be left to reach the sprites by.
    for (int i = 1; i <= BlotCountL; ++i)
        BlotsL[i]->Dead();
    for (int i = 1; i <= BlotCountP; ++i)
        BlotsP[i]->Dead();
    BlotsL.fill(nullptr);
    BlotsP.fill(nullptr);
    BlotCountL = 0;
    BlotCountP = 0;
}

void TPedDosScene::AddDropL(double x, double y)
{
    auto* drop = DXSpriteEngine1.Create<TKropelka_L>(*this);
    drop->SetImage(Image(img::kropelka));
    drop->Width += kDropWidenL;
    drop->Height += kDropHeighten;
    drop->X = x;
    drop->Y = y;
    drop->SetZ(kDepthTop);
    drop->AnimPos = 0;
    // The wait for the next drop is counted from this one.
    DropClockL = 0;
}

void TPedDosScene::AddDropP(double x, double y)
{
    auto* drop = DXSpriteEngine1.Create<TKropelka_P>(*this);
    drop->SetImage(Image(img::kropelka));
    drop->Width += kDropWidenP;
    drop->Height += kDropHeighten;
    drop->X = x;
    drop->Y = y;
    drop->SetZ(kDepthTop);
    drop->AnimCount = 2;
    // The right sled's drop is pattern 1 of the picture whose pattern 0 AddDropL uses.
    drop->AnimPos = 1.0;
    DropClockP = 0;
}

namespace {
TObiekt* NewBlot(tk::SpriteEngine& e, const tk::SpriteImage* image, double x, double y)
{
    auto* blot = e.Create<TObiekt>();
    blot->SetImage(image);
    blot->Width = blot->Height = 0;
    blot->X = x;
    blot->Y = y;
    blot->SetZ(kDepthMiddle);
    blot->AnimCount = kBlotPatterns;
    // The splash plays once and does not start over.
    blot->AnimLooped = false;
    blot->AnimSpeed = kBlotSpeed;
    blot->AnimPos = 0;
    return blot;
}
} // namespace

void TPedDosScene::AddBlotL(double x, double y)
{
    if (BlotCountL >= kMaxBlots)
        return; // the list is full; callers check first
    // Raised before use, so the first blot goes to slot 1 and the hundredth to slot 100, the last
    // of the array's 101.
    ++BlotCountL;
    BlotsL[BlotCountL] = NewBlot(DXSpriteEngine1, Image(img::KleksCzerwony), x, y);
}

void TPedDosScene::AddBlotP(double x, double y)
{
    if (BlotCountP >= kMaxBlots)
        return;
    ++BlotCountP;
    BlotsP[BlotCountP] = NewBlot(DXSpriteEngine1, Image(img::Kleks), x, y);
}

void TPedDosScene::Timer1Timer()
{
    // Ten ticks make up the 1000 ms of kDropIntervalMs.
    DropClockL += kTimer1Ms;
    DropClockP += kTimer1Ms;
}

void TPedDosScene::MoveFrame(int lag)
{
    for (int step : tk::SplitLag(lag))
        MoveStep(step);
}

void TPedDosScene::MoveStep(int lag)
{
    // SpringStep is an index into a table of 12, so it has to stay within 0 to 11.
    CartL->AnimPos = PedDosUnit1::SpringTableL[CartL->SpringStep];
    CartP->AnimPos = PedDosUnit1::SpringTableP[CartP->SpringStep];
    // Frees what was marked dead since the last step, so that a removed band or blot takes no part
    // in this move.
    DXSpriteEngine1.Dead();
    DXSpriteEngine1.Move(lag);
}
