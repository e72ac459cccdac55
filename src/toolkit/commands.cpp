#include "commands.h"

#include "twips.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace toolkit {

QHash<QString, QAction*> buildMenus(QMainWindow* window, const std::vector<MenuSpec>& menus)
{
    QHash<QString, QAction*> actions;
    QMenuBar* bar = window->menuBar();
    for (const MenuSpec& entry : menus) {
        QMenu* menu = bar->addMenu(QObject::tr(entry.caption));
        menu->setObjectName(QString::fromLatin1(entry.name));
        for (const MenuCommand& command : entry.commands) {
            if (QLatin1String(command.caption) == QLatin1String("-")) {
                QAction* sep = menu->addSeparator();
                if (command.name && *command.name)
                    sep->setObjectName(QString::fromLatin1(command.name));
                continue;
            }
            QAction* action = menu->addAction(QObject::tr(command.caption));
            action->setObjectName(QString::fromLatin1(command.name));
            actions.insert(action->objectName(), action);
        }
    }
    return actions;
}

QToolBar* buildToolbar(QMainWindow* window, int heightTwips, const std::vector<ToolbarButton>& buttons,
                       std::function<void(const QString& key)> onClick)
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
        const QIcon icon = window->style()->standardIcon(b.picture);
        QAction* action = bar->addAction(icon, QObject::tr(b.caption));
        const QString key = QString::fromLatin1(b.key);
        action->setData(key);
        action->setObjectName(QStringLiteral("Toolbar1_") + key);
        action->setToolTip(QObject::tr(b.tooltip));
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

} // namespace toolkit
