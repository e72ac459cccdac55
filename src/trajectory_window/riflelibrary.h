#pragma once
// The rifle library's window, "frmRifleLibrary": the user's rifles and their loads, made from what
// the main window holds, brought in from rifle files and sent out as them, and handed back to the
// main window in one step. What it shows is what the library file holds: every change is saved at
// once (librarystore.h), and one that cannot be saved is undone.
#include "engine/files/library.h"

#include <QWidget>

#include <optional>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace trajectorywindow {

class frmRifleLibrary : public QWidget {
    Q_OBJECT
public:
    explicit frmRifleLibrary(QWidget* parent = nullptr);
    ~frmRifleLibrary() override;

    const engine::RifleLibrary& library() const { return m_library; }
    // Selects the rifle `rifle` (an index), or its load `load`.
    void select(int rifle, std::optional<int> load = std::nullopt);

public slots:
    void cmdNewRifle_Click();
    void cmdNewLoad_Click();
    void cmdDuplicate_Click();
    void cmdRename_Click();
    void cmdDelete_Click();
    void cmdImport_Click();
    void cmdExport_Click();
    void cmdUse_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Choice {
        int rifle = -1;
        std::optional<int> load; // nullopt: the rifle itself
    };
    std::optional<Choice> chosen() const;
    // The chosen load, or the chosen rifle's first.
    std::optional<Choice> chosenLoad() const;
    // Saves `library` and shows it with `select` chosen; false, the window as it was, when it cannot be
    // saved.
    bool keep(engine::RifleLibrary library, Choice select);
    void fillTree();
    void renamed(QTreeWidgetItem* item);
    void enableCommands();
    std::vector<std::string> rifleNames() const;
    std::vector<std::string> loadNames(int rifle) const;
    QString loadName(const engine::Rifle& rifle) const;

    engine::RifleLibrary m_library;
    QTreeWidget* m_tree = nullptr;
    QList<QPushButton*> m_needChoice;
    QPushButton* m_cmdNewLoad = nullptr;
    bool m_filling = false;
};

} // namespace trajectorywindow
