/*
 * Keeps the readouts in a vector in the order of defining and finds one by a linear search on its
 * id, through Entry for changes and Find for reading.
 */
#include "ReadoutTable.h"

namespace tk {

void ReadoutTable::Define(const QString& id, const QRect& place, int style)
{
    if (Readout* r = Entry(id)) {
        r->place = place;
        r->style = style;
        return;
    }
    Readout r;
    r.id = id;
    r.place = place;
    r.style = style;
    // May move the whole vector, so a pointer got from Find must not be kept across the Define of
    // a new id.
    readouts_.push_back(r);
}

void ReadoutTable::Set(const QString& id, const QString& text, const QString& spoken)
{
    if (Readout* r = Entry(id)) {
        r->text = text;
        r->spoken = spoken;
        r->shown = true;
    }
}

void ReadoutTable::Hide(const QString& id)
{
    // Text and spoken stay stored; only Shown answers as if they were empty.
    if (Readout* r = Entry(id))
        r->shown = false;
}

void ReadoutTable::HideAll()
{
    for (Readout& r : readouts_)
        r.shown = false;
}

const Readout* ReadoutTable::Find(const QString& id) const
{
    for (const Readout& r : readouts_)
        if (r.id == id)
            return &r;
    return nullptr;
}

QString ReadoutTable::Shown(const QString& id) const
{
    const Readout* r = Find(id);
    return r && r->shown ? r->text : QString();
}

Readout* ReadoutTable::Entry(const QString& id)
{
    for (Readout& r : readouts_)
        if (r.id == id)
            return &r;
    return nullptr;
}

} // namespace tk
