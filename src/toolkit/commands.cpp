#include "commands.h"

#include "translations.h"
#include "twips.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QIconEngine>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <memory>

// The pictures live in a static library, whose resources must be pulled in by name, from outside
// any namespace.
static void initToolbarResource()
{
    Q_INIT_RESOURCE(toolbar);
}

namespace toolkit {

namespace {

// Shown only in a translated window, in its language.
const char* const helpInEnglishCaption = QT_TRANSLATE_NOOP("toolkit::Menus", "The help is in English");

// Draws the outline at the size asked for, so the picture is sharp at every scale; nothing is
// read or drawn until a button is first painted.
class OutlineIconEngine : public QIconEngine {
public:
    explicit OutlineIconEngine(QString file) : m_file(std::move(file)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap picture = scaledPixmap(rect.size() * ratio, mode, state, ratio);
        painter->drawPixmap(rect, picture);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // `size` is in device pixels already; `scale` is the ratio the picture will be shown at.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        const QSize pixels = size;
        QPixmap picture(pixels);
        picture.fill(Qt::transparent);
        if (!m_renderer)
            m_renderer = std::make_unique<QSvgRenderer>(m_file);
        {
            QPainter painter(&picture);
            m_renderer->render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
        }
        picture.setDevicePixelRatio(scale);
        if (mode == QIcon::Disabled || mode == QIcon::Selected) {
            QStyleOption option;
            option.palette = QApplication::palette();
            picture = QApplication::style()->generatedIconPixmap(mode, picture, &option);
        }
        return picture;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine* clone() const override { return new OutlineIconEngine(m_file); }
    QString key() const override { return QStringLiteral("KorvaneOutline"); }
    bool isNull() override { return m_file.isEmpty(); }

private:
    QString m_file;
    std::unique_ptr<QSvgRenderer> m_renderer;
};

class EscapeFilter : public QObject {
public:
    EscapeFilter(QWidget* window, std::function<void()> exitCommand)
        : QObject(window), m_window(window), m_exit(std::move(exitCommand))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A key press reaches the window only when the control with the focus has let it go.
        if (watched == m_window && event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
                m_exit();
                return true;
            }
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
    std::function<void()> m_exit;
};

} // namespace

QIcon toolbarIcon(const QString& picture)
{
    initToolbarResource();
    return QIcon(new OutlineIconEngine(QStringLiteral(":/korvane/toolbar/%1.svg").arg(picture)));
}

QHash<QString, QAction*> buildMenus(QMainWindow* window, const std::vector<MenuSpec>& menus,
                                    const char* context)
{
    QHash<QString, QAction*> actions;
    QMenuBar* bar = window->menuBar();
    for (const MenuSpec& entry : menus) {
        QMenu* menu = bar->addMenu(QCoreApplication::translate(context, entry.caption));
        menu->setObjectName(QString::fromLatin1(entry.name));
        // The help is written in English only: a translated window says so where the help is asked for.
        if (QLatin1String(entry.name) == QLatin1String("mnuHelp") && !windowsLanguage().isEmpty()) {
            QAction* note =
                menu->addAction(QCoreApplication::translate("toolkit::Menus", helpInEnglishCaption));
            note->setObjectName(QStringLiteral("mnuHelpInEnglish"));
            note->setEnabled(false);
            menu->addSeparator();
        }
        for (const MenuCommand& command : entry.commands) {
            if (QLatin1String(command.caption) == QLatin1String("-")) {
                QAction* sep = menu->addSeparator();
                if (command.name && *command.name)
                    sep->setObjectName(QString::fromLatin1(command.name));
                continue;
            }
            QAction* action = menu->addAction(QCoreApplication::translate(context, command.caption));
            action->setObjectName(QString::fromLatin1(command.name));
            actions.insert(action->objectName(), action);
        }
    }
    return actions;
}

QToolBar* buildToolbar(QMainWindow* window, int heightTwips, const std::vector<ToolbarButton>& buttons,
                       const char* context, std::function<void(const QString& key)> onClick)
{
    auto* bar = new QToolBar(window);
    bar->setObjectName(QStringLiteral("Toolbar1"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->setFixedHeight(twipsToPixelsY(heightTwips));
    // The picture takes what the caption and the button's frame leave of the bar's height.
    const int captionHeight = bar->fontMetrics().height();
    const int iconSide = std::clamp(twipsToPixelsY(heightTwips) - captionHeight - 12, 8, 32);
    bar->setIconSize(QSize(iconSide, iconSide));
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    bar->toggleViewAction()->setEnabled(false);
    window->addToolBar(Qt::TopToolBarArea, bar);
    for (const ToolbarButton& b : buttons) {
        const QIcon icon = toolbarIcon(QString::fromLatin1(b.picture));
        QAction* action = bar->addAction(icon, QCoreApplication::translate(context, b.caption));
        const QString key = QString::fromLatin1(b.key);
        action->setData(key);
        action->setObjectName(QStringLiteral("Toolbar1_") + key);
        action->setToolTip(QCoreApplication::translate(context, b.tooltip));
        if (QWidget* button = bar->widgetForAction(action)) {
            button->setAccessibleName(action->text());
            button->setAccessibleDescription(action->toolTip());
        }
        QObject::connect(action, &QAction::triggered, bar, [onClick, key] { onClick(key); });
    }
    return bar;
}

bool clickToolbarButton(QWidget* window, const QString& key)
{
    for (QToolBar* bar : window->findChildren<QToolBar*>()) {
        for (QAction* action : bar->actions()) {
            if (action->data().toString() == key) {
                action->trigger();
                return true;
            }
        }
    }
    return false;
}

void exitOnEscape(QWidget* window, std::function<void()> exitCommand)
{
    window->installEventFilter(new EscapeFilter(window, std::move(exitCommand)));
}

void makeResultBox(QLineEdit* box)
{
    box->setReadOnly(true);
    QPalette palette = box->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Base, palette.color(group, QPalette::Window));
    box->setPalette(palette);
}

void showStatusText(QMainWindow* window, const QString& text)
{
    if (text.isEmpty())
        window->statusBar()->clearMessage();
    else
        window->statusBar()->showMessage(text);
}

} // namespace toolkit
