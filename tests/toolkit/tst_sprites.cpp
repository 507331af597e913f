// The sprite engine's rules, without a window.
#include "FramePace.h"
#include "FrameSteps.h"
#include "NumberText.h"
#include "SpriteEngine.h"

#include <QtTest>
#include <algorithm>
#include <clocale>
#include <cmath>
#include <functional>
#include <numeric>
#include <tuple>

using namespace tk;

// Test columns of this type pass through QVariant, which needs the type made known here. The macro
// specialises a template in the global namespace, so it must stand outside any namespace.
Q_DECLARE_METATYPE(tk::Due)
Q_DECLARE_METATYPE(tk::Language)

namespace {

// A picture of nothing but numbers: pattern size and count. That is enough for placing, animating
// and naming areas, and it lets a test choose sizes that make the arithmetic visible.
struct FakeImage : SpriteImage {
    FakeImage(int w, int h, int n) : w(w), h(h), n(n) {}
    int PatternWidth() const override { return w; }
    int PatternHeight() const override { return h; }
    int PatternCount() const override { return n; }
    int w, h, n;
};

// One drawn pattern, with the picture kept by address and the place in surface pixels after the
// engine's truncation and centring.
struct Call {
    const SpriteImage* image;
    int pattern, x, y;
};

// A recording surface of 800 x 600. The lists grow over successive frames until a test clears
// them, so a check on one frame must clear the list it reads first.
struct FakeCanvas : SpriteCanvas {
    int SurfaceWidth() const override { return 800; }
    int SurfaceHeight() const override { return 600; }
    // Calls are kept in drawing order, so the back of the list is what was drawn last, on top.
    void DrawPattern(const SpriteImage& image, int pattern, int x, int y) override
    {
        calls.push_back({&image, pattern, x, y});
    }
    void Changed(const Box& area) override { changed.push_back(area); }
    void PatternChanged(const SpriteImage& image, int from, int to, int x, int y,
                        const Box& area) override
    {
        animated.push_back(QStringLiteral("%1->%2 at %3,%4").arg(from).arg(to).arg(x).arg(y));
        // Passing the change on to the base keeps the box in `changed` too. The "a pattern change"
        // row of changedAreas expects the mover's box there, so without this call it would find no
        // area.
        SpriteCanvas::PatternChanged(image, from, to, x, y, area); // the whole box, by default
    }
    std::vector<Call> calls;
    std::vector<Box> changed;
    QStringList animated; // the pattern changes named as such
};

// A small scene for the change rules: a mover over a fixed picture, a tiled background below.
struct Scene {
    // Builds the scene and draws it once, so that what a later frame names comes from the change a
    // test makes and not from the sprites' first appearance.
    Scene()
    {
        background = e.Create<BackgroundSprite>();
        background->SetImage(&tile);
        background->SetMapSize(1, 1);
        background->Tile = true;
        background->SetZ(-2);
        fixed = Place(300, 200);
        mover = Place(10, 20);
        e.Draw(canvas); // the first frame names everything
        // Clears the boxes alone; a test that reads `animated` has to clear that list itself.
        canvas.changed.clear();
    }
    // No size is set here. The boxes expected below, such as (10,20)-(40,40) for the mover, show
    // that the sprite then covers one 30 x 20 pattern from its position.
    ImageSprite* Place(double x, double y)
    {
        auto* s = e.Create<ImageSprite>();
        s->SetImage(&sheet);
        s->X = x;
        s->Y = y;
        return s;
    }
    // The areas the next frame names, in any order.
    std::vector<Box> NextFrame()
    {
        canvas.changed.clear();
        // Frees the sprites marked dead before drawing. Until that happens a dead sprite is still
        // drawn, so the place it leaves could not be named.
        e.Dead();
        e.Draw(canvas);
        return canvas.changed;
    }
    SpriteEngine e;
    FakeImage tile{40, 40, 1};
    FakeImage sheet{30, 20, 4};
    FakeCanvas canvas;
    // The engine holds these sprites. After a change kills one and NextFrame frees it, or after
    // Clear, its pointer must not be used.
    BackgroundSprite* background;
    ImageSprite* fixed;
    ImageSprite* mover;
};

using Boxes = std::vector<Box>;
using Change = std::function<void(Scene&)>;

// The distinct areas, in a fixed order, as text a failure can show.
QString Areas(Boxes boxes)
{
    // Sorting serves two ends: the order in which the engine names areas does not matter to a
    // test, and equal boxes come to lie side by side, which std::unique needs to drop them.
    std::sort(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
        return std::tie(a.left, a.top, a.right, a.bottom) <
               std::tie(b.left, b.top, b.right, b.bottom);
    });
    // A box named twice counts once, so a comparison through this text says which areas were
    // named, not how often.
    boxes.erase(std::unique(boxes.begin(), boxes.end()), boxes.end());
    QStringList out;
    for (const Box& b : boxes)
        out << QStringLiteral("(%1,%2)-(%3,%4)").arg(b.left).arg(b.top).arg(b.right).arg(b.bottom);
    return out.join(QLatin1Char(' '));
}
} // namespace

// The two aliases live in the unnamed namespace but the macro must be used at global scope, which
// is why that namespace is closed here and opened again below.
Q_DECLARE_METATYPE(Boxes)
Q_DECLARE_METATYPE(Change)

namespace {

// Records what it meets and what happens to it.
class Probe : public ImageSprite {
public:
    // All probes of a test write to one log that the test owns, so the log shows the order of
    // meetings across sprites and has to outlive the engine's use of them.
    Probe(SpriteEngine& e, int id, std::vector<int>* log) : ImageSprite(e), id(id), log(log) {}
    // Runs on the sprite that asked, once for each partner it meets. The cast is unchecked, so
    // whatever can collide with a Probe in these tests has to be a Probe as well.
    void Collide(Sprite& other, bool& done) override
    {
        log->push_back(static_cast<Probe&>(other).id);
        // Counts the entries of the shared log, not this sprite's own hits; 0 means no limit.
        if (stopAfter > 0 && int(log->size()) >= stopAfter)
            done = true;
        // Marks the asking sprite dead in the middle of its own query and leaves `done` alone, so
        // the test can tell whether death by itself ends the query.
        if (dieOnHit)
            Dead();
    }
    // Adds up milliseconds, not calls: after Move(7) it holds 7. The base Step is not called.
    void Step(int lag) override
    {
        steps += lag;
        // The flag is cleared before creating, so one child is born however often Step runs.
        // Create is called here while the engine is still going through its sprites, which is the
        // case under test.
        if (spawn) {
            spawn = false;
            Engine().Create<Probe>(100, log);
        }
    }
    int id;
    std::vector<int>* log;
    int stopAfter = 0;
    bool dieOnHit = false;
    bool spawn = false;
    int steps = 0;
};

// Makes a probe with an explicit box and no picture, enough for moving and colliding. The order of
// calls matters: Item(i) and the collision order follow creation, not `id`.
Probe* Make(SpriteEngine& e, int id, std::vector<int>* log, double x, double y, int w, int h)
{
    Probe* p = e.Create<Probe>(id, log);
    p->X = x;
    p->Y = y;
    p->Width = w;
    p->Height = h;
    return p;
}

} // namespace

class TestSprites : public QObject {
    Q_OBJECT
private slots:
    // The C library's number formats as the program has them (QApplication takes the user's
    // locale): under a Polish locale a formatter that follows it would write a comma.
    void initTestCase() { std::setlocale(LC_ALL, ""); }

    // Boxes are half-open and their positions are truncated to whole pixels before comparing. A
    // box at 0 of width 10 ends at 10, where the fixed one begins, so the two touch without
    // overlapping.
    void overlap_data()
    {
        QTest::addColumn<double>("ax");
        QTest::addColumn<double>("ay");
        QTest::addColumn<int>("aw");
        QTest::addColumn<int>("ah");
        QTest::addColumn<bool>("expected");
        // Against a fixed 10 x 10 box at (10, 10).
        QTest::newRow("touching left edge") << 0.0 << 10.0 << 10 << 10 << false;
        QTest::newRow("touching bottom edge") << 10.0 << 20.0 << 10 << 10 << false;
        QTest::newRow("one pixel in") << 1.0 << 10.0 << 10 << 10 << true;
        // 0.99 becomes 0, so the right edge is 10 and just touches. Rounding to nearest would put
        // it at 11 and report a hit.
        QTest::newRow("fraction truncated away") << 0.99 << 10.0 << 10 << 10 << false;
        // -0.5 becomes 0, and a width of 11 reaches 11, one pixel in. Rounding down would give -1
        // and a right edge of 10, with no overlap.
        QTest::newRow("negative truncates toward zero") << -0.5 << 10.0 << 11 << 10 << true;
        // An empty box acts as a point under strict comparisons: 10 < 15 and 15 < 20 hold, so it
        // hits. On the left edge 10 < 10 fails, so the rows on edges and corners expect no hit.
        QTest::newRow("point strictly inside") << 15.0 << 15.0 << 0 << 0 << true;
        QTest::newRow("point on left edge") << 10.0 << 15.0 << 0 << 0 << false;
        QTest::newRow("point on bottom edge") << 15.0 << 20.0 << 0 << 0 << false;
        QTest::newRow("point at top-left corner") << 10.0 << 10.0 << 0 << 0 << false;
        QTest::newRow("box around") << 0.0 << 0.0 << 40 << 40 << true;
    }
    void overlap()
    {
        QFETCH(double, ax);
        QFETCH(double, ay);
        QFETCH(int, aw);
        QFETCH(int, ah);
        QFETCH(bool, expected);
        SpriteEngine e;
        std::vector<int> log;
        Probe* a = Make(e, 1, &log, ax, ay, aw, ah);
        Make(e, 2, &log, 10, 10, 10, 10);
        // The engine's query and the free Overlap function are held to the same table, so the two
        // cannot drift apart in their edge rules.
        QCOMPARE(a->Collision() > 0, expected);
        QCOMPARE(Overlap(a->BoundsRect(), e.Item(1)->BoundsRect()), expected);
    }

    // The numbers are the ids met, in order. The id 3 is missing because that sprite has its flag
    // off, and 6 because it lies outside the asker's box.
    void collisionQueryOrder_data()
    {
        QTest::addColumn<int>("stopAfter");
        QTest::addColumn<bool>("dieOnHit");
        QTest::addColumn<std::vector<int>>("expected");
        QTest::newRow("all, in creation order") << 0 << false << std::vector<int>{2, 4, 5};
        QTest::newRow("done flag ends it") << 2 << false << std::vector<int>{2, 4};
        // The first meeting, with 2, kills the asker, and the sprites 4 and 5 are then not
        // visited.
        QTest::newRow("own death ends it") << 0 << true << std::vector<int>{2};
    }
    void collisionQueryOrder()
    {
        QFETCH(int, stopAfter);
        QFETCH(bool, dieOnHit);
        QFETCH(std::vector<int>, expected);
        SpriteEngine e;
        std::vector<int> log;
        // Created before the asker, yet expected first in the log: the query covers sprites older
        // than the asker as well as newer ones.
        Make(e, 2, &log, 5, 5, 10, 10);
        Probe* self = Make(e, 1, &log, 0, 0, 20, 20);
        Make(e, 3, &log, 5, 5, 10, 10)->Collisioned = false; // takes no part
        Make(e, 4, &log, 5, 5, 10, 10);
        Make(e, 6, &log, 50, 50, 10, 10); // far away
        // Overlaps by a single pixel: the asker covers 0 to 20 and this box begins at 19.
        Make(e, 5, &log, 19, 19, 10, 10);
        self->stopAfter = stopAfter;
        self->dieOnHit = dieOnHit;
        self->Collision();
        QCOMPARE(log, expected);
    }

    // Lower depth is drawn first, and a sprite given a depth that others already have goes beneath
    // them.
    void drawOrderByDepth()
    {
        SpriteEngine e;
        std::vector<int> log;
        Probe* a = Make(e, 1, &log, 0, 0, 1, 1);
        a->SetZ(-2);
        Probe* b = Make(e, 2, &log, 0, 0, 1, 1);
        b->SetZ(-1);
        Probe* c = Make(e, 3, &log, 0, 0, 1, 1);
        c->SetZ(-2); // joins -2 beneath a
        Probe* d = Make(e, 4, &log, 0, 0, 1, 1);
        d->SetZ(-1);                             // joins -1 beneath b
        Probe* f = Make(e, 5, &log, 0, 0, 1, 1); // depth 0, on top
        // Listed from bottom to top. At -2 the later c lies under a, at -1 the later d lies under
        // b, and f keeps the starting depth of 0 above them all.
        const std::vector<Sprite*> expected{c, a, d, b, f};
        QCOMPARE(e.DrawOrder(), expected);
    }

    // Dead() on a sprite only marks it; Dead() on the engine frees the marked ones. In between,
    // the sprite is still stepped and drawn but no longer collides.
    void deadSpritesLiveUntilNextFree()
    {
        SpriteEngine e;
        std::vector<int> log;
        FakeImage img(4, 4, 1);
        Probe* p = Make(e, 1, &log, 10, 10, 4, 4);
        p->SetImage(&img);
        p->Dead();
        e.Move(7);
        FakeCanvas canvas;
        e.Draw(canvas);
        QCOMPARE(p->steps, 7);
        QCOMPARE(canvas.calls.size(), std::size_t(1));
        // A dead sprite is no partner in collisions any more.
        Probe* q = Make(e, 2, &log, 10, 10, 4, 4);
        QCOMPARE(q->Collision(), 0);
        // The count is static and shared by all engines, so the test compares a difference and not
        // an absolute number.
        const long before = SpriteEngine::LiveSprites();
        // From here `p` points to a freed sprite and must not be touched.
        e.Dead();
        QCOMPARE(e.Count(), std::size_t(1));
        QCOMPARE(SpriteEngine::LiveSprites(), before - 1);
    }

    // A sprite born during Move is in the engine at once but gets no step from that Move, so it is
    // not charged for time that passed before it existed.
    void spritesCreatedDuringMoveWaitForNextFrame()
    {
        SpriteEngine e;
        std::vector<int> log;
        Probe* p = Make(e, 1, &log, 0, 0, 1, 1);
        p->spawn = true;
        e.Move(5);
        QCOMPARE(e.Count(), std::size_t(2));
        auto* child = static_cast<Probe*>(e.Item(1));
        QCOMPARE(child->steps, 0);
        e.Move(5);
        QCOMPARE(child->steps, 5);
    }

    // Speed is in patterns per millisecond and the picture has four patterns, so 150 ms at 0.01
    // moves the position by 1.5.
    void animation_data()
    {
        QTest::addColumn<bool>("looped");
        QTest::addColumn<double>("speed");
        QTest::addColumn<int>("lag");
        QTest::addColumn<double>("pos");
        QTest::addColumn<double>("speedAfter");
        QTest::newRow("looped advances") << true << 0.01 << 150 << 1.5 << 0.01;
        // 450 ms gives 4.5, and taking away the four patterns leaves 0.5.
        QTest::newRow("looped wraps") << true << 0.01 << 450 << 0.5 << 0.01;
        QTest::newRow("one-shot advances") << false << 0.01 << 150 << 1.5 << 0.01;
        // 4.5 lies past the end, so the position is held at 3, the last pattern, and the speed is
        // set to 0 to mark the animation as finished.
        QTest::newRow("one-shot stops on last") << false << 0.01 << 450 << 3.0 << 0.0;
    }
    void animation()
    {
        QFETCH(bool, looped);
        QFETCH(double, speed);
        QFETCH(int, lag);
        QFETCH(double, pos);
        QFETCH(double, speedAfter);
        SpriteEngine e;
        FakeImage img(10, 10, 4);
        auto* s = e.Create<ImageSprite>();
        s->SetImage(&img);
        s->AnimLooped = looped;
        s->AnimSpeed = speed;
        e.Move(lag);
        // The position is a product of doubles, so it is compared with a tolerance and not bit for
        // bit.
        QVERIFY(qAbs(s->AnimPos - pos) < 1e-9);
        QCOMPARE(s->AnimSpeed, speedAfter);
        QCOMPARE(s->Pattern(), int(pos));
    }

    // The drawn place is the truncated position plus (box - pattern) / 2 in whole numbers: a box
    // of 11 and a pattern of 4 give 20 + 3 = 23.
    void centredInBox_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("boxW");
        QTest::addColumn<int>("patternW");
        QTest::addColumn<int>("drawnX");
        QTest::newRow("box of one pattern") << 20.7 << 8 << 8 << 20;
        QTest::newRow("wider box, odd difference") << 20.0 << 11 << 4 << 23;
        // (0 - 5) / 2 is -2 in C++, so the pattern is drawn at 18; rounding down would give 17.
        QTest::newRow("0 x 0 box, odd pattern truncates toward zero") << 20.0 << 0 << 5 << 18;
    }
    void centredInBox()
    {
        QFETCH(double, x);
        QFETCH(int, boxW);
        QFETCH(int, patternW);
        QFETCH(int, drawnX);
        SpriteEngine e;
        FakeImage img(patternW, patternW, 1);
        auto* s = e.Create<ImageSprite>();
        s->SetImage(&img);
        s->X = x;
        s->Y = 30;
        s->Width = boxW;
        s->Height = boxW;
        FakeCanvas canvas;
        e.Draw(canvas);
        QCOMPARE(canvas.calls.size(), std::size_t(1));
        QCOMPARE(canvas.calls[0].x, drawnX);
        QCOMPARE(canvas.calls[0].y, 30 + (boxW - patternW) / 2);
    }

    // The surface's right edge is exclusive: its last column is 799, so a sprite at 800 shows
    // nothing and is not drawn at all.
    void offSurfaceNotDrawn()
    {
        SpriteEngine e;
        FakeImage img(10, 10, 1);
        auto* s = e.Create<ImageSprite>();
        s->SetImage(&img);
        s->X = 800;
        FakeCanvas canvas;
        e.Draw(canvas);
        QVERIFY(canvas.calls.empty());
    }

    // A tiled map repeats over the whole surface, while an untiled one is drawn just once from its
    // position.
    void backgroundTilesAndTakesNoPart()
    {
        SpriteEngine e;
        FakeImage img(80, 60, 1);
        auto* bg = e.Create<BackgroundSprite>();
        bg->SetImage(&img);
        bg->SetMapSize(1, 1);
        bg->Tile = true;
        std::vector<int> log;
        // This probe covers the whole surface, so it would hit the background if backgrounds took
        // part in collisions.
        Probe* p = Make(e, 1, &log, 0, 0, 800, 600);
        QCOMPARE(p->Collision(), 0);
        FakeCanvas canvas;
        e.Draw(canvas);
        // 800 / 80 by 600 / 60 is ten by ten, all from a map of a single cell.
        QCOMPARE(canvas.calls.size(), std::size_t(10 * 10));
        auto* strip = e.Create<BackgroundSprite>();
        strip->SetImage(&img);
        strip->SetMapSize(3, 1);
        strip->SetCell(2, 0, 5);
        strip->X = 10;
        strip->Y = 20;
        canvas.calls.clear();
        // Rendered directly and not through the engine, so that the tiled background's hundred
        // patterns stay out of the list.
        strip->Render(canvas);
        QCOMPARE(canvas.calls.size(), std::size_t(3));
        // Cells go from left to right, so the third call is cell 2, at 10 + 2 * 80 = 170. Its
        // pattern number is handed on as set.
        QCOMPARE(canvas.calls[2].x, 170);
        QCOMPARE(canvas.calls[2].pattern, 5);
    }

    // A map's cells change: its box is named once; a frame drawn before keeps the old cells.
    // A map of 10 x 10 cells, 5 columns by 4 rows, on a 30 x 20 surface.
    void cellsOnSurface_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QRect>("cells"); // columns [left, right) and rows [top, bottom)
        // QRect takes its second point as inclusive, but here it merely carries four numbers. Its
        // width() would be one too large; the comparison holds because `got` is built the same
        // way.
        const auto range = [](int l, int t, int r, int b) {
            return QRect(QPoint(l, t), QPoint(r, b));
        };
        QTest::newRow("at the origin") << 0 << 0 << range(0, 0, 3, 2);
        // Columns begin at 1, 11 and 21, and the next at 31 is off the surface, so three are seen;
        // rows begin at 1 and 11, so two are seen.
        QTest::newRow("a pixel in: one more column and row reach in")
            << 1 << 1 << range(0, 0, 3, 2);
        // Columns begin at -1, 9, 19 and 29, so a fourth comes in, and rows at -1, 9 and 19 make
        // three.
        QTest::newRow("a pixel out: the first cells reach one pixel in")
            << -1 << -1 << range(0, 0, 4, 3);
        // Column 0 covers -10 to 0 and ends exactly where the surface begins, so it is left out
        // and the range starts at 1.
        QTest::newRow("first cells' right edges on the surface's left")
            << -10 << -10 << range(1, 1, 4, 3);
        // Column 1 covers -5 to 5 and row 2 likewise, so they come first. The far ends are limited
        // by the map's 5 columns and 4 rows, not by the surface.
        QTest::newRow("cells partly left and above") << -15 << -25 << range(1, 2, 5, 4);
        QTest::newRow("starts on the surface's right edge") << 30 << 0 << QRect();
        QTest::newRow("starts a pixel before its right edge") << 29 << 19 << range(0, 0, 1, 1);
        QTest::newRow("wholly left") << -50 << 0 << QRect();
        // Column 4 starts at -41 + 40 = -1 and reaches 9, while column 3 ends at -1 and is out.
        QTest::newRow("last column just in") << -41 << 0 << range(4, 0, 5, 2);
        QTest::newRow("wholly below") << 0 << 20 << QRect();
    }
    void cellsOnSurface()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QRect, cells);
        FakeImage img(10, 10, 1);
        const auto grid = std::make_shared<const std::vector<int>>(20, 0);
        const CellRange r = CellsOnSurface(img, MapCells{grid, 5, 4, 1}, x, y, 30, 20);
        // An empty range may hold any bounds, so it is turned into a null QRect, the value the
        // rows for maps off the surface expect.
        const QRect got =
            r.Count() > 0 ? QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)) : QRect();
        QCOMPARE(got, cells);
    }

    // Changing a cell names the whole map's box, setting a cell to the value it has names nothing,
    // and a map handed out earlier is not altered by a later change.
    void mapCellChangeNamesItsBox()
    {
        SpriteEngine e;
        FakeImage img(10, 10, 6);
        auto* map = e.Create<BackgroundSprite>();
        map->SetImage(&img);
        map->SetMapSize(4, 1);
        map->X = 5;
        FakeCanvas canvas;
        e.Draw(canvas);
        canvas.changed.clear();
        e.Draw(canvas);
        QVERIFY(canvas.changed.empty());
        map->SetCell(1, 0, 0); // as it was: nothing changes
        e.Draw(canvas);
        QVERIFY(canvas.changed.empty());
        // A canvas that holds on to the cells it was given, as one that draws later would. It
        // still calls the base, so that drawing goes on as usual.
        struct Keeper : FakeCanvas {
            MapCells kept;
            void DrawMap(const SpriteImage& image, const MapCells& m, int x, int y,
                         bool seamless) override
            {
                kept = m;
                FakeCanvas::DrawMap(image, m, x, y, seamless);
            }
        } keeper;
        // Has to come before SetCell: the keeper must hold the old cells when the change arrives.
        e.Draw(keeper);
        map->SetCell(1, 0, 3);
        e.Draw(canvas);
        // Four cells of 10 from x = 5 end at 45.
        QCOMPARE(Areas(canvas.changed), Areas({{5, 0, 45, 10}}));
        // The kept cells still read 0 while the map itself reads 3, so SetCell must not write into
        // cells already handed to a canvas.
        QCOMPARE((*keeper.kept.cells)[1], 0);
        QCOMPARE(map->Cell(1, 0), 3);
        QCOMPARE(canvas.calls.back().pattern, 0); // the last cell
        // The last four calls are the cells 0 to 3 of this frame, so the third from the end is
        // cell 1.
        QCOMPARE(canvas.calls[canvas.calls.size() - 3].pattern, 3);
    }

    // Each change is made after the scene's first frame, and the boxes are what the next frame
    // must name. Too few would leave old pixels on a surface, too many would cost needless
    // painting.
    void changedAreas_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<Boxes>("named");
        const Box mover{10, 20, 40, 40}, fixed{300, 200, 330, 220};
        QTest::newRow("nothing") << Change([](Scene&) {}) << Boxes{};
        // 10 + 0.4 still truncates to 10, so nothing on the surface differs.
        QTest::newRow("a move within the same pixel")
            << Change([](Scene& s) { s.mover->X += 0.4; }) << Boxes{};
        QTest::newRow("a move: old and new place")
            << Change([](Scene& s) { s.mover->X = 100; }) << Boxes{mover, {100, 20, 130, 40}};
        QTest::newRow("a pattern change")
            << Change([](Scene& s) { s.mover->AnimPos = 2; }) << Boxes{mover};
        QTest::newRow("a depth change")
            << Change([](Scene& s) { s.fixed->SetZ(1); }) << Boxes{fixed};
        // The new picture is 40 x 40, so the box grows to (50,60); the old box is named as well.
        QTest::newRow("a new picture") << Change([](Scene& s) { s.mover->SetImage(&s.tile); })
                                       << Boxes{mover, {10, 20, 50, 60}};
        QTest::newRow("hidden") << Change([](Scene& s) { s.mover->Visible = false; })
                                << Boxes{mover};
        QTest::newRow("a death: where it was")
            << Change([](Scene& s) { s.fixed->Dead(); }) << Boxes{fixed};
        QTest::newRow("a birth beneath the others")
            << Change([](Scene& s) { s.Place(500, 500); }) << Boxes{{500, 500, 530, 520}};
        // The new place at 900 is outside the surface, so just the old one is named.
        QTest::newRow("gone off the surface")
            << Change([](Scene& s) { s.mover->X = 900; }) << Boxes{mover};
        // A tiled background covers the surface wherever it starts, so a shift of 5 pixels changes
        // all of it.
        QTest::newRow("the tiled background moved: all of it")
            << Change([](Scene& s) { s.background->X = 5; }) << Boxes{{0, 0, 800, 600}};
        QTest::newRow("all freed")
            << Change([](Scene& s) { s.e.Clear(); }) << Boxes{mover, {0, 0, 800, 600}, fixed};
    }
    void changedAreas()
    {
        QFETCH(Change, change);
        QFETCH(Boxes, named);
        Scene scene;
        change(scene);
        QCOMPARE(Areas(scene.NextFrame()), Areas(named));
        // What was named once is not named again while nothing changes.
        QCOMPARE(Areas(scene.NextFrame()), QString());
    }

    // A sprite that only changed its pattern is named as an animation (from which pattern to
    // which, where), so that a surface can name only where the two differ; any other change
    // names boxes.
    void patternChangesNamedAsSuch_data()
    {
        // The expected lists are in sorted order, because the test sorts what it saw; a new row
        // with several entries must follow that.
        QTest::addColumn<Change>("change");
        QTest::addColumn<QStringList>("animated");
        QTest::newRow("a pattern change")
            << Change([](Scene& s) { s.mover->AnimPos = 2; }) << QStringList{"0->2 at 10,20"};
        QTest::newRow("two sprites' patterns") << Change([](Scene& s) {
            s.mover->AnimPos = 3;
            s.fixed->AnimPos = 1;
        }) << QStringList{"0->1 at 300,200", "0->3 at 10,20"};
        // A move needs both the old and the new box, which a change of pattern at one place cannot
        // express, so nothing is named as an animation.
        QTest::newRow("a pattern change and a move") << Change([](Scene& s) {
            s.mover->AnimPos = 2;
            s.mover->X = 100;
        }) << QStringList{};
        QTest::newRow("a pattern change and a depth change") << Change([](Scene& s) {
            s.mover->AnimPos = 2;
            s.mover->SetZ(3);
        }) << QStringList{};
        QTest::newRow("the same pattern")
            << Change([](Scene& s) { s.mover->AnimPos = 0; }) << QStringList{};
    }
    void patternChangesNamedAsSuch()
    {
        QFETCH(Change, change);
        QFETCH(QStringList, animated);
        Scene scene;
        // The Scene constructor clears `changed` but not this list.
        scene.canvas.animated.clear();
        change(scene);
        scene.NextFrame();
        QStringList seen = scene.canvas.animated;
        seen.sort();
        QCOMPARE(seen, animated);
    }

    // On a surface the engine has not drawn before, all that is visible counts as changed. The
    // untiled map of two 40-pixel cells names one box of 80 x 40.
    void firstFrameNamesEverything()
    {
        SpriteEngine e;
        FakeImage tile(40, 40, 1), sheet(30, 20, 1);
        auto* bg = e.Create<BackgroundSprite>();
        bg->SetImage(&tile);
        bg->SetMapSize(2, 1);
        auto* s = e.Create<ImageSprite>();
        s->SetImage(&sheet);
        s->X = 50;
        FakeCanvas canvas;
        e.Draw(canvas);
        // A map names the box of its cells at once.
        QCOMPARE(Areas(canvas.changed), Areas({{50, 0, 80, 20}, {0, 0, 80, 40}}));
    }

    // Numbers are written by hand: half away from zero, no "-0", the separator asked for.
    void numberText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<char>("separator");
        QTest::addColumn<QString>("text");
        // 0.125 is exact in binary, so this is a true tie; rounding half to even would give 0.12.
        QTest::newRow("half up") << 0.125 << 2 << tk::kPoint << "0.13";
        QTest::newRow("half away below zero") << -0.125 << 2 << tk::kPoint << "-0.13";
        // The nearest double to 1.005 lies slightly below it, so plain printf rounding gives 1.00.
        // The expected 1.01 follows the decimal number as a person writes it.
        QTest::newRow("stored below its half") << 1.005 << 2 << tk::kPoint << "1.01";
        QTest::newRow("tiny negative is zero") << -0.004 << 2 << tk::kPoint << "0.00";
        QTest::newRow("comma") << -2.05 << 2 << tk::kComma << "-2,05";
        QTest::newRow("three decimals") << 0.025 << 3 << tk::kPoint << "0.025";
        QTest::newRow("no decimals") << -2.5 << 0 << tk::kPoint << "-3";
        // A value that is not a number is written as zero, so no "nan" can show up in a text.
        QTest::newRow("not a number") << std::nan("") << 2 << tk::kPoint << "0.00";
        // 1e20 is beyond a 64-bit integer, which ends near 9.2e18, so a formatter that goes
        // through one cannot produce these digits.
        QTest::newRow("huge") << 1e20 << 2 << tk::kComma << "100000000000000000000,00";
        QTest::newRow("huge, point") << -1e20 << 1 << tk::kPoint << "-100000000000000000000.0";
    }
    void numberText()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(char, separator);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(tk::FixedText(value, decimals, separator)), text);
    }

    // For the ear: what espeak-ng reads right, a comma and the word, never a bare "-".
    void spokenText_data()
    {
        QTest::addColumn<tk::Language>("language");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        constexpr auto pl = tk::Language::Polish, uk = tk::Language::Ukrainian,
                       en = tk::Language::English;
        QTest::newRow("pl negative") << pl << -0.4 << 2 << "minus 0,40";
        QTest::newRow("pl positive") << pl << 2.05 << 2 << "2,05";
        // -0.004 becomes 0,00 at two decimals, so the minus word has to depend on the rounded
        // value and not on the sign of the input.
        QTest::newRow("pl rounds to zero: no minus") << pl << -0.004 << 2 << "0,00";
        QTest::newRow("pl whole") << pl << -3.0 << 0 << "minus 3";
        QTest::newRow("uk negative") << uk << -0.4 << 2 << QStringLiteral("мінус 0,40");
        QTest::newRow("uk positive") << uk << 2.05 << 2 << "2,05";
        QTest::newRow("uk rounds to zero: no minus") << uk << -0.004 << 2 << "0,00";
        QTest::newRow("uk whole") << uk << -3.0 << 0 << QStringLiteral("мінус 3");
        QTest::newRow("en negative") << en << -0.4 << 2 << "minus 0.40";
        QTest::newRow("en positive") << en << 2.05 << 2 << "2.05";
        QTest::newRow("en rounds to zero: no minus") << en << -0.004 << 2 << "0.00";
        QTest::newRow("en whole") << en << -3.0 << 0 << "minus 3";
    }
    void spokenText()
    {
        QFETCH(tk::Language, language);
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(tk::SpokenText(value, decimals, language)), text);
        // Without a language named: the lesson's current one.
        const tk::Language before = tk::CurrentLanguage();
        tk::SetCurrentLanguage(language);
        const std::string current = tk::SpokenText(value, decimals);
        // The language is shared state and QCOMPARE returns from the function on failure, so it is
        // restored before the check; otherwise one failed row would change the language for later
        // tests.
        tk::SetCurrentLanguage(before);
        QCOMPARE(QString::fromStdString(current), text);
    }

    // A frame's lag is raised to at least 1 ms, cut to 250 ms and split into near-equal steps of
    // at most 20 ms.
    void lagSteps_data()
    {
        QTest::addColumn<int>("lag");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("count");
        QTest::newRow("zero becomes one") << 0 << 1 << 1;
        QTest::newRow("one frame at 60 Hz") << 17 << 17 << 1;
        QTest::newRow("exactly the step") << 20 << 20 << 1;
        QTest::newRow("just over") << 21 << 21 << 2;
        // 250 / 20 is 12.5, so 13 steps are needed: three of 20 ms and ten of 19 ms.
        QTest::newRow("the cap") << 250 << 250 << 13;
        QTest::newRow("five seconds capped") << 5000 << 250 << 13;
    }
    void lagSteps()
    {
        QFETCH(int, lag);
        QFETCH(int, total);
        QFETCH(int, count);
        const std::vector<int> steps = SplitLag(lag);
        QCOMPARE(int(steps.size()), count);
        QCOMPARE(std::accumulate(steps.begin(), steps.end(), 0), total);
        const auto [lo, hi] = std::minmax_element(steps.begin(), steps.end());
        QVERIFY(*hi <= kMaxStepMs);
        // The steps differ by at most 1 ms, so 21 ms becomes 10 and 11, not 20 and a leftover of
        // 1.
        QVERIFY(*hi - *lo <= 1);
    }

    // Frames at a display's pace, with the timer's own jitter: the whole-millisecond lags keep
    // real time, however far from a whole millisecond the frames fall.
    void lagClockKeepsRealTime_data()
    {
        QTest::addColumn<double>("frameMs");
        QTest::addColumn<double>("jitterMs");
        QTest::newRow("60 Hz") << 1000.0 / 60 << 0.0;
        QTest::newRow("59.94 Hz") << 1000.0 / 59.94 << 0.0;
        QTest::newRow("75 Hz") << 1000.0 / 75 << 0.0;
        QTest::newRow("144 Hz") << 1000.0 / 144 << 0.0;
        QTest::newRow("240 Hz") << 1000.0 / 240 << 0.0;
        QTest::newRow("a 16 ms timer firing late") << 16.7 << 0.3;
        QTest::newRow("60 Hz, jittery") << 1000.0 / 60 << 4.0;
        QTest::newRow("just over a millisecond") << 1.2 << 0.0;
        // Frames run from 0.8 to 2.2 ms. Those under a millisecond still count 1, so later frames
        // have to give the excess back.
        QTest::newRow("a millisecond and a half, some shorter than one") << 1.5 << 0.7;
    }
    void lagClockKeepsRealTime()
    {
        QFETCH(double, frameMs);
        QFETCH(double, jitterMs);
        LagClock clock;
        // A fixed seed makes the jitter the same in each run, so a failing frame can be found
        // again.
        std::uint32_t seed = 12345;
        const auto jitter = [&] { // -1 .. 1
            // Unsigned arithmetic wraps at 32 bits by definition. The upper 24 bits divided by
            // 2^23 give 0 up to just under 2, and taking away 1 centres the result on zero.
            seed = seed * 1664525u + 1013904223u;
            return (seed >> 8) / double(1u << 23) - 1.0;
        };
        std::int64_t real = 0, lags = 0;
        for (int i = 0; real < 30 * LagClock::kNsPerMs * 1000; ++i) {
            const auto ns = std::int64_t((frameMs + jitterMs * jitter()) * LagClock::kNsPerMs);
            real += ns;
            const int lag = clock.Take(ns);
            QVERIFY(lag >= 1 && lag <= kMaxFrameLagMs);
            lags += lag;
            // Never more than a millisecond apart, at any frame of a 30 s run.
            QVERIFY2(
                std::abs(lags * LagClock::kNsPerMs - real) < LagClock::kNsPerMs,
                qPrintable(
                    QStringLiteral("frame %1: lags %2 ms, real %3 ns").arg(i).arg(lags).arg(real)));
        }
    }

    // When an animation's next pattern is due, from its own data.
    void animationDue_data()
    {
        // The wait is the distance to the next whole position divided by the speed, rounded up to
        // a millisecond. Rounding down would wake the window while the old pattern still shows.
        QTest::addColumn<bool>("looped");
        QTest::addColumn<double>("speed");
        QTest::addColumn<double>("pos");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("ms"); // Due::kNeverMs for never
        // 1 / 0.015 is 66.7, so 67 ms: after 66 the position is 0.99 and after 67 it is 1.005.
        QTest::newRow("a flame's next picture") << true << 0.015 << 0.0 << 6 << 67;
        QTest::newRow("part way") << true << 0.01 << 0.5 << 4 << 50;
        // From 3.75 a quarter of a pattern is left before the wrap to 0, so 0.25 / 0.01 = 25 ms.
        QTest::newRow("looped wraps from the last") << true << 0.01 << 3.75 << 4 << 25;
        QTest::newRow("one-shot to its last") << false << 0.01 << 2.25 << 4 << 75;
        QTest::newRow("one-shot at its last") << false << 0.01 << 3.0 << 4 << Due::kNeverMs;
        QTest::newRow("standing still") << true << 0.0 << 1.0 << 4 << Due::kNeverMs;
        // Looping over a single pattern shows the same picture again, so no change is due.
        QTest::newRow("one pattern") << true << 0.01 << 0.0 << 1 << Due::kNeverMs;
        QTest::newRow("under a millisecond") << true << 0.01 << 0.9999 << 4 << 1;
    }
    void animationDue()
    {
        QFETCH(bool, looped);
        QFETCH(double, speed);
        QFETCH(double, pos);
        QFETCH(int, count);
        QFETCH(int, ms);
        SpriteEngine e;
        FakeImage img(10, 10, count);
        auto* s = e.Create<ImageSprite>();
        s->SetImage(&img);
        s->AnimLooped = looped;
        s->AnimSpeed = speed;
        s->AnimPos = pos;
        QCOMPARE(s->NextChange().Ms(), ms);
        QCOMPARE(e.NextChange().Ms(), ms);
        // A wait of 1 ms is left out, since there is no shorter move of a whole millisecond to try
        // first.
        if (ms != Due::kNeverMs && ms > 1) {
            // Due exactly then: a millisecond sooner shows the same pattern.
            const int before = s->Pattern();
            e.Move(ms - 1);
            QCOMPARE(s->Pattern(), before);
            e.Move(1);
            QVERIFY(s->Pattern() != before);
        }
    }

    // The engine: the earliest of its sprites, none from a sprite that is not moved, and every
    // frame while a dead sprite waits to be freed (its place is drawn anew then).
    void engineDue()
    {
        SpriteEngine e;
        FakeImage img(10, 10, 4);
        QVERIFY(e.NextChange().IsNever());
        auto* slow = e.Create<ImageSprite>();
        slow->SetImage(&img);
        slow->AnimLooped = true;
        slow->AnimSpeed = 0.001;
        auto* fast = e.Create<ImageSprite>();
        fast->SetImage(&img);
        fast->AnimLooped = true;
        fast->AnimSpeed = 0.01;
        QCOMPARE(e.NextChange(), Due::In(100));
        // A sprite that is not moved does not animate, so its 100 ms must not wake the window; the
        // slow one's 1 / 0.001 = 1000 ms remains.
        fast->Moved = false;
        QCOMPARE(e.NextChange(), Due::In(1000));
        e.Create<Sprite>()->Dead();
        QVERIFY(e.NextChange().IsEveryFrame());
        e.Dead();
        QCOMPARE(e.NextChange(), Due::In(1000));
        // The operator joins two due times into the earlier one: never gives way to any time, and
        // every frame wins over a time.
        QCOMPARE(Due::In(5) | Due::Never(), Due::In(5));
        QCOMPARE(Due::In(5) | Due::EveryFrame(), Due::EveryFrame());
    }

    // The next frame after one that said what is due, on a 16 ms display.
    void paceAfterFrame_data()
    {
        // The next frame comes at the due change but no sooner than one display frame. The
        // nanoseconds the lag clock carries shift it so that the whole-millisecond lag lands on
        // the change.
        QTest::addColumn<Due>("due");
        QTest::addColumn<qint64>("carriedNs");
        QTest::addColumn<qint64>("nextNs"); // after a frame at 1 s; -1 for none
        constexpr qint64 t = 1'000'000'000;
        QTest::newRow("moving: the display's pace") << Due::EveryFrame() << 0LL << t + 16'000'000;
        QTest::newRow("a change in 50 ms") << Due::In(50) << 0LL << t + 50'000'000;
        QTest::newRow("sooner than a frame: a frame") << Due::In(5) << 0LL << t + 16'000'000;
        // With 0.4 ms carried, 49.6 ms of waiting already makes a lag of 50.
        QTest::newRow("a carried fraction comes off") << Due::In(50) << 400'000LL << t + 49'600'000;
        // With 0.3 ms owed, the wait has to be 50.3 ms; after 50 the lag would be 49 and the old
        // picture would be drawn again.
        QTest::newRow("a short frame paid back") << Due::In(50) << -300'000LL << t + 50'300'000;
        QTest::newRow("still: none") << Due::Never() << 0LL << -1LL;
    }
    void paceAfterFrame()
    {
        QFETCH(Due, due);
        QFETCH(qint64, carriedNs);
        QFETCH(qint64, nextNs);
        FramePace pace(16'000'000);
        const qint64 next = pace.AfterFrame(1'000'000'000, due, carriedNs);
        QCOMPARE(next, nextNs < 0 ? FramePace::kNone : nextNs);
        QCOMPARE(pace.Next(), next);
        if (nextNs > 0) {
            // The lag of the frame at that moment reaches the change and no more.
            LagClock clock;
            // Brings a fresh clock to the row's carried value. Debt arises from a frame shorter
            // than 1 ms: 0.7 ms counts as 1 and leaves -0.3. Taking 15.7 ms instead would count 15
            // and carry 0.7.
            clock.Take(carriedNs < 0 ? 1'000'000 + carriedNs : 16'000'000 + carriedNs);
            QCOMPARE(clock.CarriedNs(), carriedNs);
            // A change due sooner than a display frame waits for that frame, hence the lower limit
            // of 16.
            QCOMPARE(clock.Take(next - 1'000'000'000), std::max(due.Ms(), 16));
        }
    }

    // Input to a still window: a frame at once, but never sooner than the display's pace after
    // the last one, and never later than a change already due.
    void paceAfterInput()
    {
        constexpr qint64 ms = FramePace::kNsPerMs;
        FramePace pace(16 * ms);
        pace.Restart(0);
        QCOMPARE(pace.Next(), 0);
        pace.AfterFrame(0, Due::Never(), 0);
        // The last frame was at 0, far more than 16 ms ago, so the input gets its frame at once.
        QCOMPARE(pace.AfterInput(500 * ms), 500 * ms);
        pace.AfterFrame(500 * ms, Due::Never(), 0);
        // The frame at 500 blocks the next until 516, and a second input at 510 does not push that
        // back.
        QCOMPARE(pace.AfterInput(505 * ms), 516 * ms); // a burst of input: one frame a display's
        QCOMPARE(pace.AfterInput(510 * ms), 516 * ms);
        pace.AfterFrame(516 * ms, Due::In(10), 0);
        // A change due in 10 ms would fall at 526, but the display's pace holds it until 516 + 16
        // = 532.
        QCOMPARE(pace.Next(), 532 * ms);
        QCOMPARE(pace.AfterInput(520 * ms), 532 * ms);
        pace.AfterFrame(532 * ms, Due::In(200), 0);
        // The change is due at 732 and the pace allows a frame from 548, so input at 600 brings
        // the frame forward.
        QCOMPARE(pace.AfterInput(600 * ms), 600 * ms);
    }

    // A window slowed to its scene's changes, on a clock of the test's own: a flame of six
    // pictures at 0.015 a millisecond wakes it 15 times a second, each frame shows the next
    // picture, and the lags still add up to the time that passed.
    void slowedWindowFollowsDueTimes()
    {
        SpriteEngine e;
        FakeImage img(10, 10, 6);
        auto* flame = e.Create<ImageSprite>();
        flame->SetImage(&img);
        flame->AnimLooped = true;
        flame->AnimSpeed = 0.015;
        FramePace pace(16'666'666);
        LagClock clock;
        pace.Restart(0);
        qint64 last = 0, lags = 0;
        int frames = 0, unchanged = 0;
        // Time jumps straight from one planned frame to the next, so three seconds run without
        // waiting. The order in the loop matters: take the lag, move the sprites, then ask what is
        // due from the new state.
        while (pace.Next() < 3'000'000'000LL) {
            const qint64 now = pace.Next();
            const int lag = clock.Take(now - last);
            last = now;
            lags += lag;
            const int before = flame->Pattern();
            for (int step : SplitLag(lag))
                e.Move(step);
            // The first frame is excused, since no time has passed to change the picture. The
            // increment stands before the && and so counts that frame too.
            if (frames++ > 0 && flame->Pattern() == before)
                ++unchanged;
            pace.AfterFrame(now, e.NextChange(), clock.CarriedNs());
        }
        QCOMPARE(unchanged, 0);
        // 3000 ms at about 66.7 ms a picture makes 45 frames, with one allowed either way.
        QVERIFY2(frames >= 44 && frames <= 46, qPrintable(QString::number(frames)));
        QVERIFY(std::abs(lags * 1'000'000 - last) < 1'000'000);
        // Once the flame is out nothing is due: no frame until input.
        flame->AnimSpeed = 0;
        QCOMPARE(pace.AfterFrame(last, e.NextChange(), clock.CarriedNs()), FramePace::kNone);
    }

    void lagClockShortFramesAndStalls()
    {
        LagClock clock;
        // Two frames 0.3 ms apart: the second still counts 1 ms; the next frame pays it back.
        QCOMPARE(clock.Take(16'300'000), 16);
        // 0.3 ms carried and 0.3 new make 0.6, but a frame counts at least 1, which leaves a debt
        // of 0.4 ms.
        QCOMPARE(clock.Take(300'000), 1);
        // 16.4 less the 0.4 owed is exactly 16, so nothing is carried on.
        QCOMPARE(clock.Take(16'400'000), 16);
        QCOMPARE(clock.CarriedNs(), 0);
        // A stall of 600 ms counts 250 and owes nothing after: slow motion, not a burst.
        QCOMPARE(clock.Take(600'500'000), kMaxFrameLagMs);
        QCOMPARE(clock.Take(16'000'000), 16);
        // A new run starts clean.
        QCOMPARE(clock.Take(700'000), 1);
        // Drops the 0.3 ms owed from the line above. Without this the carried value checked below
        // would be 600,000 and not 900,000.
        clock.Reset();
        QCOMPARE(clock.Take(16'900'000), 16);
        QCOMPARE(clock.CarriedNs(), 900'000);
        QCOMPARE(clock.Take(-5), 1); // a clock that went back counts nothing of its own
    }
};

// No application object is made, so nothing sets the C locale on the way in; initTestCase does it
// by hand.
QTEST_APPLESS_MAIN(TestSprites)
#include "tst_sprites.moc"
