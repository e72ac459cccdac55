#include "riflelibrary.h"

#include "librarystore.h"
#include "riflefiles.h"

#include "toolkit/filedialog.h"
#include "toolkit/handover.h"
#include "toolkit/help.h"
#include "toolkit/messagebox.h"
#include "toolkit/program.h"
#include "toolkit/settings.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace trajectorywindow {

namespace {

toolkit::MainWindowPort* mainWindow()
{
    return toolkit::windowAs<toolkit::MainWindowPort>(QStringLiteral("Form1"));
}

QString text(const std::string& s)
{
    return QString::fromStdString(s);
}

} // namespace

frmRifleLibrary::frmRifleLibrary(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmRifleLibrary"));
    setWindowTitle(tr("Rifle Library"));
    toolkit::setHelpTopic(this, 14);

    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("tvwRifles"));
    m_tree->setHeaderLabels({tr("Rifle / load"), tr("Bullet"), tr("Muzzle velocity")});
    m_tree->setEditTriggers(QAbstractItemView::EditKeyPressed);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setAllColumnsShowFocus(true);
    m_tree->header()->setStretchLastSection(false);
    m_tree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_tree->setMinimumSize(440, 260);
    connect(m_tree, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) { renamed(item); });
    connect(m_tree, &QTreeWidget::itemSelectionChanged, this, &frmRifleLibrary::enableCommands);
    connect(m_tree, &QTreeWidget::itemActivated, this, [this] { cmdUse_Click(); });

    struct Command {
        const char* name;
        const char* caption;
        void (frmRifleLibrary::*handler)();
        bool needsChoice;
    };
    const Command commands[] = {
        {"cmdUse", QT_TR_NOOP("&Use"), &frmRifleLibrary::cmdUse_Click, true},
        {"cmdNewRifle", QT_TR_NOOP("&New Rifle"), &frmRifleLibrary::cmdNewRifle_Click, false},
        {"cmdNewLoad", QT_TR_NOOP("New &Load"), &frmRifleLibrary::cmdNewLoad_Click, true},
        {"cmdDuplicate", QT_TR_NOOP("D&uplicate"), &frmRifleLibrary::cmdDuplicate_Click, true},
        {"cmdRename", QT_TR_NOOP("&Rename"), &frmRifleLibrary::cmdRename_Click, true},
        {"cmdDelete", QT_TR_NOOP("&Delete"), &frmRifleLibrary::cmdDelete_Click, true},
        {"cmdImport", QT_TR_NOOP("&Import..."), &frmRifleLibrary::cmdImport_Click, false},
        {"cmdExport", QT_TR_NOOP("&Export..."), &frmRifleLibrary::cmdExport_Click, true},
    };
    auto* buttons = new QVBoxLayout;
    for (const Command& command : commands) {
        auto* button = new QPushButton(tr(command.caption), this);
        button->setObjectName(QString::fromLatin1(command.name));
        connect(button, &QPushButton::clicked, this, command.handler);
        buttons->addWidget(button);
        if (command.needsChoice)
            m_needChoice.append(button);
    }
    m_cmdNewLoad = findChild<QPushButton*>(QStringLiteral("cmdNewLoad"));
    buttons->addStretch();
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(close);

    // Keys the tree's own editing and Escape for the window, as a dialog has them.
    auto* remove = new QShortcut(QKeySequence::Delete, m_tree, nullptr, nullptr, Qt::WidgetShortcut);
    connect(remove, &QShortcut::activated, this, &frmRifleLibrary::cmdDelete_Click);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_tree, 1);
    layout->addLayout(buttons);
    setTabOrder(m_tree, m_needChoice.first());

    m_library = loadRifleLibrary(this);
    fillTree();
    toolkit::rememberWindowGeometry(this, objectName());
}

frmRifleLibrary::~frmRifleLibrary()
{
    // A name being typed when the window goes is not a rename: the tree is going too.
    m_filling = true;
}

void frmRifleLibrary::showEvent(QShowEvent* event)
{
    // Another window, or another run, may have changed the library since it was last shown.
    const std::optional<Choice> was = chosen();
    m_library = loadRifleLibrary(this);
    fillTree();
    if (was)
        select(was->rifle, was->load);
    m_tree->setFocus();
    QWidget::showEvent(event);
}

void frmRifleLibrary::fillTree()
{
    m_filling = true;
    m_tree->clear();
    for (const engine::LibraryRifle& rifle : m_library.Rifles) {
        auto* top = new QTreeWidgetItem(m_tree, {text(rifle.Name)});
        top->setFlags(top->flags() | Qt::ItemIsEditable);
        for (const engine::LibraryLoad& load : rifle.Loads) {
            const QString velocity =
                text(load.inputs.MuzzleVel) +
                (rifle.units == engine::Units::Metric ? QStringLiteral(" m/s") : QStringLiteral(" ft/s"));
            auto* item = new QTreeWidgetItem(top, {text(load.Name), text(load.BulletName), velocity});
            item->setFlags(item->flags() | Qt::ItemIsEditable);
        }
    }
    m_tree->expandAll();
    m_tree->resizeColumnToContents(1);
    m_tree->resizeColumnToContents(2);
    m_filling = false;
    if (m_tree->topLevelItemCount() > 0)
        m_tree->setCurrentItem(m_tree->topLevelItem(0));
    enableCommands();
}

void frmRifleLibrary::select(int rifle, std::optional<int> load)
{
    QTreeWidgetItem* item = m_tree->topLevelItem(rifle);
    if (item && load)
        item = item->child(*load);
    if (item)
        m_tree->setCurrentItem(item);
}

std::optional<frmRifleLibrary::Choice> frmRifleLibrary::chosen() const
{
    QTreeWidgetItem* item = m_tree->currentItem();
    if (!item || !item->isSelected())
        return std::nullopt;
    if (QTreeWidgetItem* parent = item->parent())
        return Choice{m_tree->indexOfTopLevelItem(parent), parent->indexOfChild(item)};
    return Choice{m_tree->indexOfTopLevelItem(item), std::nullopt};
}

std::optional<frmRifleLibrary::Choice> frmRifleLibrary::chosenLoad() const
{
    std::optional<Choice> choice = chosen();
    if (choice && !choice->load)
        choice->load = 0;
    return choice;
}

void frmRifleLibrary::enableCommands()
{
    const bool any = chosen().has_value();
    for (QPushButton* button : m_needChoice)
        button->setEnabled(any);
}

bool frmRifleLibrary::keep(engine::RifleLibrary library, Choice select)
{
    if (!saveRifleLibrary(this, library)) {
        fillTree(); // an edit in the tree itself goes back too
        return false;
    }
    m_library = std::move(library);
    fillTree();
    this->select(select.rifle, select.load);
    return true;
}

std::vector<std::string> frmRifleLibrary::rifleNames() const
{
    std::vector<std::string> names;
    for (const engine::LibraryRifle& rifle : m_library.Rifles)
        names.push_back(rifle.Name);
    return names;
}

std::vector<std::string> frmRifleLibrary::loadNames(int rifle) const
{
    std::vector<std::string> names;
    for (const engine::LibraryLoad& load : m_library.Rifles[std::size_t(rifle)].Loads)
        names.push_back(load.Name);
    return names;
}

QString frmRifleLibrary::loadName(const engine::Rifle& rifle) const
{
    const QString bullet = text(rifle.BulletName).trimmed();
    return bullet.isEmpty() ? tr("Load") : bullet;
}

void frmRifleLibrary::cmdNewRifle_Click()
{
    toolkit::MainWindowPort* main = mainWindow();
    if (!main)
        return;
    const engine::Rifle current = main->currentRifle();
    engine::RifleLibrary library = m_library;
    library.Rifles.push_back(
        engine::libraryRifleOf(current, engine::freeName(tr("New rifle").toStdString(), rifleNames()),
                               loadName(current).toStdString()));
    if (keep(std::move(library), {int(m_library.Rifles.size()), std::nullopt}))
        cmdRename_Click();
}

void frmRifleLibrary::cmdNewLoad_Click()
{
    toolkit::MainWindowPort* main = mainWindow();
    const std::optional<Choice> choice = chosen();
    if (!main || !choice)
        return;
    const engine::Rifle current = main->currentRifle();
    engine::RifleLibrary library = m_library;
    engine::LibraryRifle& rifle = library.Rifles[std::size_t(choice->rifle)];
    rifle.Loads.push_back(engine::libraryLoadOf(
        current, engine::freeName(loadName(current).toStdString(), loadNames(choice->rifle)), rifle.units));
    const int added = int(rifle.Loads.size()) - 1;
    if (keep(std::move(library), {choice->rifle, added}))
        cmdRename_Click();
}

void frmRifleLibrary::cmdDuplicate_Click()
{
    const std::optional<Choice> choice = chosen();
    if (!choice)
        return;
    engine::RifleLibrary library = m_library;
    engine::LibraryRifle& rifle = library.Rifles[std::size_t(choice->rifle)];
    if (choice->load) {
        engine::LibraryLoad copy = rifle.Loads[std::size_t(*choice->load)];
        copy.Name = engine::freeName(copy.Name, loadNames(choice->rifle));
        rifle.Loads.insert(rifle.Loads.begin() + *choice->load + 1, std::move(copy));
        keep(std::move(library), {choice->rifle, *choice->load + 1});
        return;
    }
    engine::LibraryRifle copy = rifle;
    copy.Name = engine::freeName(copy.Name, rifleNames());
    library.Rifles.insert(library.Rifles.begin() + choice->rifle + 1, std::move(copy));
    keep(std::move(library), {choice->rifle + 1, std::nullopt});
}

void frmRifleLibrary::cmdRename_Click()
{
    if (QTreeWidgetItem* item = m_tree->currentItem()) {
        m_tree->scrollToItem(item);
        m_tree->editItem(item, 0);
    }
}

void frmRifleLibrary::renamed(QTreeWidgetItem* item)
{
    if (m_filling)
        return;
    const std::optional<Choice> choice = chosen();
    if (!choice || m_tree->currentItem() != item || std::size_t(choice->rifle) >= m_library.Rifles.size()) {
        fillTree();
        return;
    }
    const std::string name = item->text(0).trimmed().toStdString();
    engine::RifleLibrary library = m_library;
    engine::LibraryRifle& rifle = library.Rifles[std::size_t(choice->rifle)];
    std::string& named = choice->load ? rifle.Loads[std::size_t(*choice->load)].Name : rifle.Name;
    if (name == named) {
        fillTree(); // the name as kept, without the blanks typed around it
        select(choice->rifle, choice->load);
        return;
    }
    const std::vector<std::string> taken = choice->load ? loadNames(choice->rifle) : rifleNames();
    QString refusal;
    if (name.empty() || !engine::acceptableRifleText(name))
        refusal = tr("A name is a line of text of at most %1 bytes.").arg(engine::MaxRifleTextBytes);
    else if (std::find(taken.begin(), taken.end(), name) != taken.end())
        refusal = choice->load
                      ? tr("\"%1\" already has a load called \"%2\".").arg(text(rifle.Name), text(name))
                      : tr("The library already holds a rifle called \"%1\".").arg(text(name));
    if (!refusal.isEmpty()) {
        toolkit::showMessage(this, refusal, toolkit::MsgIcon::Warning);
        fillTree();
        select(choice->rifle, choice->load);
        return;
    }
    named = name;
    keep(std::move(library), *choice);
}

void frmRifleLibrary::cmdDelete_Click()
{
    const std::optional<Choice> choice = chosen();
    if (!choice)
        return;
    engine::RifleLibrary library = m_library;
    const engine::LibraryRifle& rifle = library.Rifles[std::size_t(choice->rifle)];
    // A rifle keeps at least one load: deleting its last deletes the rifle, and says so.
    const bool wholeRifle = !choice->load || rifle.Loads.size() == 1;
    const QString question =
        !wholeRifle ? tr("Delete the load \"%1\" of \"%2\"?")
                          .arg(text(rifle.Loads[std::size_t(*choice->load)].Name), text(rifle.Name))
        : choice->load ? tr("\"%1\" is the only load of \"%2\". Delete the rifle \"%2\"?")
                             .arg(text(rifle.Loads[0].Name), text(rifle.Name))
                       : tr("Delete the rifle \"%1\" and its loads?").arg(text(rifle.Name));
    if (toolkit::askQuestion(this, question, {tr("Delete"), tr("Keep")}, 1) != 0)
        return;
    Choice next{choice->rifle, std::nullopt};
    if (wholeRifle) {
        library.Rifles.erase(library.Rifles.begin() + choice->rifle);
        next.rifle = std::min(choice->rifle, int(library.Rifles.size()) - 1);
    } else {
        auto& loads = library.Rifles[std::size_t(choice->rifle)].Loads;
        loads.erase(loads.begin() + *choice->load);
        next.load = std::min(*choice->load, int(loads.size()) - 1);
    }
    keep(std::move(library), next);
}

void frmRifleLibrary::cmdImport_Click()
{
    const std::optional<QString> path = toolkit::askOpenFileName(this, tr("Import Rifle"), rifleOpenFilter());
    if (!path)
        return;
    const RifleFromFile read = readRifleAt(this, *path);
    if (!read.rifle)
        return;
    QString name = QFileInfo(*path).completeBaseName().trimmed();
    if (name.isEmpty() || !engine::acceptableRifleText(name.toStdString()))
        name = tr("Imported rifle");
    engine::RifleLibrary library = m_library;
    library.Rifles.push_back(engine::libraryRifleOf(*read.rifle,
                                                    engine::freeName(name.toStdString(), rifleNames()),
                                                    loadName(*read.rifle).toStdString()));
    keep(std::move(library), {int(m_library.Rifles.size()), std::nullopt});
}

void frmRifleLibrary::cmdExport_Click()
{
    const std::optional<Choice> choice = chosenLoad();
    if (!choice)
        return;
    const engine::LibraryRifle& rifle = m_library.Rifles[std::size_t(choice->rifle)];
    const engine::LibraryLoad& load = rifle.Loads[std::size_t(*choice->load)];
    const QString suggested = toolkit::safeFileName(text(rifle.Name + " " + load.Name), tr("rifle")) +
                              QLatin1Char('.') + rifleFileSuffix();
    if (const std::optional<QString> path = toolkit::askSaveFileName(this, tr("Export Rifle"), suggested,
                                                                     rifleSaveFilter(), rifleFileSuffix()))
        writeRifleAt(this, *path, engine::rifleOf(rifle, std::size_t(*choice->load)));
}

void frmRifleLibrary::cmdUse_Click()
{
    const std::optional<Choice> choice = chosenLoad();
    toolkit::MainWindowPort* main = mainWindow();
    if (!choice || !main)
        return;
    main->takeRifle(engine::rifleOf(m_library.Rifles[std::size_t(choice->rifle)], std::size_t(*choice->load)),
                    true);
    if (QWidget* window = toolkit::window(QStringLiteral("Form1")))
        toolkit::showWindow(window);
}

} // namespace trajectorywindow
