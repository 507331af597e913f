// The menu's controls for the keyboard and for screen readers.
#include "ControlTable.h"
#include "MenuTexts.h"
#include "Translations.h"
#include "Unit1.h"

#include <algorithm>

namespace {

const QString kTopicIds[3] = {QStringLiteral("topic1"), QStringLiteral("topic2"),
                              QStringLiteral("topic3")};
const QString kAddressId = QStringLiteral("address");

// Where a child of the window lies, in the window's pixels.
QRect Within(const QWidget* window, const QWidget* w)
{
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

} // namespace

void Tmodul1::DescribeControls()
{
    // The menu's controls are widgets, found where the window has laid them out (its scale
    // and rounding included): their rectangles are the window's pixels already.
    Controls = new tk::ControlTable(this, [](const QRectF& r) { return r; });
    const char* const titles[3] = {kTopic1Title, kTopic2Title, kTopic3Title};
    const std::function<void()> opens[3] = {[this] { Image5Click(); }, [this] { Image6Click(); },
                                            [this] { Image7Click(); }};
    for (int k = 0; k < 3; ++k) {
        tk::ControlDesc topic;
        topic.id = kTopicIds[k];
        topic.nameOf = [title = titles[k]] { return MenuText(title); };
        topic.rectOf = [this, k] { return Within(this, TopicButton(k)); };
        topic.activate = opens[k];
        Controls->Add(topic);
    }
    tk::ControlDesc address;
    address.id = kAddressId;
    address.nameOf = [this] { return ramka1->Label7->text(); };
    address.rectOf = [this] { return Within(this, ramka1->Label7); };
    address.visible = [this] { return !ramka1->Label7->isHidden(); };
    address.activate = [this] { ramka1->Label7Click(); };
    Controls->Add(address);
    // The languages, by their own names; the one in force is checked.
    for (std::size_t k = 0; k < std::size(kLanguageNames); ++k) {
        tk::ControlDesc language;
        language.id = QStringLiteral("language-") +
                      QLatin1String(tk::LanguageCode(kLanguageNames[k].language).data());
        language.role = tk::ControlRole::RadioButton;
        language.name = QString::fromUtf8(kLanguageNames[k].name);
        language.rectOf = [this, k] { return Within(this, Languages[k]); };
        language.checked = [k] { return tk::CurrentLanguage() == kLanguageNames[k].language; };
        language.activate = [k] { tk::ChooseLanguage(kLanguageNames[k].language); };
        Controls->Add(language);
    }

    auto text = [this](const QString& id, std::function<const QWidget*()> widget,
                       std::function<QString()> name) {
        tk::ControlDesc d;
        d.id = id;
        d.role = tk::ControlRole::StaticText;
        d.focusable = false;
        d.nameOf = std::move(name);
        d.rectOf = [this, widget] { return Within(this, widget()); };
        d.visible = [widget] { return !widget()->isHidden(); };
        return d;
    };
    Controls->Add(text(
        QStringLiteral("title"), [this] { return ramka1->Label6; },
        [] { return MenuText(kLessonTitle); }));
    // The description box is made when a screen reader first asks where it is, if it is not
    // there yet; until then it is shown and empty.
    tk::ControlDesc description = text(
        QStringLiteral("description"), [this] { return ramka1->Memo1(); },
        [this] { return ramka1->Description(); });
    description.visible = [this] { return !ramka1->MemoMade() || !ramka1->Memo1()->isHidden(); };
    Controls->Add(description);
    Controls->Add(text(
        QStringLiteral("others"), [this] { return ramka1->Label4; },
        [] { return MenuText(kOtherPrograms); }));
    Controls->Add(text(
        QStringLiteral("credits"), [this] { return ramka1->Label8; },
        [this] { return ramka1->Label8->text(); }));

    // A focused topic is lit as the pointer lights it.
    Controls->OnFocusChanged = [this] {
        LeaveTopics();
        for (int k = 0; k < 3; ++k)
            if (Controls->IsFocused(kTopicIds[k]))
                LightTopic(k);
        Controls->Refresh();
    };
    // Up and Down step among the topics.
    auto step = [this](int by) {
        int at = -1;
        for (int k = 0; k < 3; ++k)
            if (Controls->IsFocused(kTopicIds[k]))
                at = k;
        const int to = at < 0 ? (by > 0 ? 0 : 2) : std::clamp(at + by, 0, 2);
        Controls->SetFocus(Controls->IndexOf(kTopicIds[to]));
    };
    Controls->BindKey(Qt::Key_Down, [step] { step(1); });
    Controls->BindKey(Qt::Key_Up, [step] { step(-1); });
    Controls->BindKey(Qt::Key_Space, [this] { Controls->ActivateFocused(); });
}
