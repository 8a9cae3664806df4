#pragma once
// One update check: never shown itself, it runs the whole check in its constructor on the GUI
// thread, shows the update offer when a newer version is offered, and then stays as the offer's
// parent. A check the user asked for (gApp.UpdateCheckRequested) reports every other end.
#include <QDialog>
#include <QString>

class QCheckUpdate : public QDialog {
    Q_OBJECT
public:
    explicit QCheckUpdate(QWidget* parent);
    ~QCheckUpdate() override;

    // How the last check of this object ended.
    enum class End { NoNetwork, EmptyLink, NoUsableCopy, CopyCannotBeOpened, InstalledVersionMissing, NoNewerVersion, UpdateFound };
    End LastEnd() const { return m_End; }

private:
    void CheckForUpdate();
    void Finish(End end);

    QString m_VersionFileName;
    QString m_CopyPath;
    QString m_Line1;
    QString m_Line2;
    End m_End = End::NoNetwork;
};
