#pragma once
// The texts a window writes on its drawn scene, kept once as data: where each one stands, what
// it says and whether it is shown now. The window draws them from here and its accessible
// objects read the same entries (ControlTable::AddReadouts), so what a screen reader says is
// always what is on the screen, and no readout is found again by where it was drawn.

#include <QRect>
#include <QString>
#include <vector>

namespace tk {

struct Readout {
    QString id;
    QRect place;    // design pixels; the text is written from its top-left corner
    QString text;   // as drawn
    QString spoken; // for a screen reader; empty: the drawn text
    bool shown = false;
    int style = 0; // the window's own choice of font and colour for it
    const QString& Spoken() const { return spoken.isEmpty() ? text : spoken; }
};

class ReadoutTable {
public:
    // A readout with its place, hidden until set; defining it again moves it and keeps the rest.
    // Drawing order is the order of defining.
    void Define(const QString& id, const QRect& place, int style = 0);
    // Shows the text (and what is said for it); an id never defined is ignored.
    void Set(const QString& id, const QString& text, const QString& spoken = {});
    void Hide(const QString& id);
    void HideAll();

    const std::vector<Readout>& All() const { return readouts_; }
    const Readout* Find(const QString& id) const;
    // The text shown under id, empty when it is hidden or unknown.
    QString Shown(const QString& id) const;

private:
    Readout* Entry(const QString& id);
    std::vector<Readout> readouts_;
};

} // namespace tk
