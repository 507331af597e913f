#pragma once
// What of a window's texts does not fit: a one-line text wider than its box (each line of a
// broken one), a description taller than its box, texts of the menu's page lying over each
// other, over its pictures or off the page. Measured with the fonts the window uses.

#include "Form.h"
#include "Unit1.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStringList>
#include <QTextDocument>

namespace fits {

// The faults found (empty when all fits); `checked` counts the texts measured.
inline QStringList Faults(QWidget* form, int* checked = nullptr)
{
    QStringList faults;
    int n = 0;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        QString text;
        int need = 0;
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap()) {
            text = l->text();
            need = tk::WidestLine(QFontMetrics(l->font()), text) + 2 * l->margin();
            const int lines = int(text.count(QLatin1Char('\n'))) + 1;
            const QFontMetrics fm(l->font());
            const int tall = fm.height() + (lines - 1) * fm.lineSpacing();
            // A text broken into lines has room for all of them.
            if (lines > 1 && !w->isHidden() && tall > w->height())
                faults << QStringLiteral("\"%1\" needs %2 px of height, has %3")
                              .arg(text)
                              .arg(tall)
                              .arg(w->height());
        } else if (auto* b = qobject_cast<QRadioButton*>(w)) {
            text = b->text();
            need = b->sizeHint().width();
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            text = g->title();
            need = g->minimumSizeHint().width();
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
            // The description cannot scroll: all of it shows.
            if (memo->isHidden() || memo->toPlainText().isEmpty())
                continue;
            QTextDocument doc;
            doc.setDefaultFont(memo->font());
            doc.setDocumentMargin(memo->document()->documentMargin());
            doc.setPlainText(memo->toPlainText());
            const QRect box = memo->contentsRect();
            doc.setTextWidth(box.width());
            const double tall = doc.documentLayout()->documentSize().height();
            ++n;
            if (tall > box.height())
                faults << QStringLiteral("\"%1\" needs %2 px of height, has %3")
                              .arg(memo->toPlainText())
                              .arg(tall)
                              .arg(box.height());
            continue;
        }
        if (text.isEmpty() || w->isHidden())
            continue;
        ++n;
        if (need > w->width())
            faults << QStringLiteral("\"%1\" needs %2 px, has %3 (%4 px font)")
                          .arg(text)
                          .arg(need)
                          .arg(w->width())
                          .arg(w->font().pixelSize());
    }
    if (auto* menu = qobject_cast<Tmodul1*>(form)) {
        // The page's texts and pictures: none over another, all on the page inside its border.
        // The publisher's address is placed as the build configures it, the same in every
        // language (its caption is not the lesson's), and left out.
        TFrame2* page = menu->ramka1;
        const QRect inside(page->Image2->geometry().right() + 1,
                           page->Image1->geometry().bottom() + 1,
                           page->Image3->x() - page->Image2->geometry().right() - 1,
                           page->height() - page->Image1->geometry().bottom() - 1);
        std::vector<QWidget*> parts;
        for (QLabel* l : page->findChildren<QLabel*>())
            if (!l->isHidden() && !l->text().isEmpty() && l != page->Label1 && l != page->Label8 &&
                l != page->Label7)
                parts.push_back(l);
        parts.push_back(page->Image5); // the logo
        parts.push_back(page->Image7); // the drawing by the title
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const auto* li = qobject_cast<QLabel*>(parts[i]);
            if (li && !inside.contains(parts[i]->geometry()))
                faults << QStringLiteral("\"%1\" leaves the page").arg(li->text());
            for (std::size_t j = i + 1; j < parts.size(); ++j)
                if (parts[i]->geometry().intersects(parts[j]->geometry()))
                    faults << QStringLiteral("%1 lies over %2")
                                  .arg(li ? li->text() : parts[i]->objectName(),
                                       qobject_cast<QLabel*>(parts[j])
                                           ? qobject_cast<QLabel*>(parts[j])->text()
                                           : QStringLiteral("a picture"));
        }
        // The language control stands in the window's left column, clear of the buttons, of
        // the page and of the test window's place over it, one name under another.
        const std::vector<QWidget*> column{menu->Image4, menu->Image5, menu->Image6, menu->Image7};
        for (std::size_t k = 0; k < menu->Languages.size(); ++k) {
            const QLabel* l = menu->Languages[k];
            if (l->geometry().right() >= page->x() || l->geometry().bottom() >= menu->height())
                faults << QStringLiteral("\"%1\" leaves the left column").arg(l->text());
            for (const QWidget* w : column)
                if (l->geometry().intersects(w->geometry()))
                    faults << QStringLiteral("\"%1\" lies over a button").arg(l->text());
            if (k > 0 && l->geometry().intersects(menu->Languages[k - 1]->geometry()))
                faults << QStringLiteral("\"%1\" lies over another language").arg(l->text());
        }
        // The credit line lies on the page's bottom border, within it.
        if (!page->rect().contains(page->Label8->geometry()))
            faults << QStringLiteral("\"%1\" leaves the frame").arg(page->Label8->text());
    }
    if (checked)
        *checked = n;
    return faults;
}

} // namespace fits
