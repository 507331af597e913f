/*
 * Saves four pictures of one menu into the folder, first at rest, then with each topic lit through
 * its hover handler.
 */
#include "Screenshots.h"

#include "MenuTexts.h"
#include "Screenshot.h"
#include "Unit1.h"

#include <QCoreApplication>
#include <memory>

namespace shell {

void Screenshots(const QString& folder)
{
    auto menu = std::make_unique<Tmodul1>();
    const QSize size = menu->size();
    tk::SaveScreenshot(menu.get(), size, folder, QStringLiteral("menu-rest"));
    const char* names[] = {"menu-topic1", "menu-topic2", "menu-topic3"};
    for (int k = 0; k < 3; ++k) {
        // Lighting a topic leaves the others lit, so without this the second topic's picture would
        // show two lit buttons.
        menu->LeaveTopics();
        if (k == 0)
            menu->Image5MouseMove();
        else if (k == 1)
            menu->Image6MouseMove();
        else
            menu->Image7MouseMove();
        tk::SaveScreenshot(menu.get(), size, folder, QString::fromLatin1(names[k]));
    }
}

} // namespace shell
