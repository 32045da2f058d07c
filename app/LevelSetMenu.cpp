/*
 * Builds the submenu from the choices passed in: the game's own levels first, then the player's
 * sets, then an entry for opening another file. The level entries share one exclusive group, so
 * picking one unchecks the last. Each action carries its own copy of the callback it runs.
 */
#include "app/LevelSetMenu.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QFileInfo>

namespace vo::app {
QMenu* addLevelSetMenu(QMenu& parent, const LevelSetChoices& choices) {
    QMenu* menu = parent.addMenu(QCoreApplication::translate("vo::app::LevelSetMenu", "Level set"));
    menu->setObjectName("LevelSetMenu");
    auto* group = new QActionGroup(menu);
    const auto add = [&](const QString& text, const QString& file, const QString& objectName) {
        QAction* a = menu->addAction(text);
        a->setObjectName(objectName);
        a->setCheckable(true);
        // An empty path stands for the game's own levels, so it is matched by emptiness; QFileInfo
        // compares only two real paths.
        a->setChecked(file.isEmpty() ? choices.current.isEmpty()
                                     : !choices.current.isEmpty() && QFileInfo(file) == QFileInfo(choices.current));
        a->setData(file);
        group->addAction(a);
        // Copies, since the choices may be gone when the player clicks. Being tied to triggered,
        // setChecked() never switches the set.
        QObject::connect(a, &QAction::triggered, menu, [choose = choices.choose, file] { choose(file); });
    };
    add(QCoreApplication::translate("vo::app::LevelSetMenu", "The game's own levels"), QString(), "OwnLevelsAction");
    if (!choices.playerSets.empty()) menu->addSeparator();
    for (std::size_t i = 0; i < choices.playerSets.size(); ++i) {
        add(choices.playerSets[i].name, choices.playerSets[i].file, QString("PlayerSetAction%1").arg(i));
    }
    menu->addSeparator();
    QAction* open = menu->addAction(QCoreApplication::translate("vo::app::LevelSetMenu", "Open..."));
    open->setObjectName("OpenLevelSetAction");
    QObject::connect(open, &QAction::triggered, menu, [openOther = choices.openOther] { openOther(); });
    return menu;
}

}  // namespace vo::app
