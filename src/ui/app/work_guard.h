// What keeps the user's work safe around the open file, beside the main
// frame: the autosave and the recovery of work a dead editor left behind,
// the watch on the open file (changed, deleted or renamed by someone else),
// and the lock that tells other editors the file is open here.
#pragma once

#include <QFileSystemWatcher>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "core/document/recovery_folder.h"

class CAutosave;
class CMainFrame;

namespace quill {
class CQuillandrixDoc;
class DocumentEditor;
class SettingsStore;
}  // namespace quill

class CWorkGuard : public QObject {
    Q_OBJECT
public:
    CWorkGuard(CMainFrame& frame, quill::DocumentEditor& editor, quill::SettingsStore& settings);
    ~CWorkGuard() override;

    // Turns on autosave, recovery and the open-file locks under dataFolder
    // (the user's data folder; tests give a temporary one). Without it the
    // editor keeps only the watch on the open file.
    void EnableDataFolder(const QString& dataFolder);
    CAutosave* Autosave() const { return m_autosave.get(); }

    // At start: offers the work dead editors left behind, in one dialog.
    void OfferRecovery();

    // Before a file replaces the document: when another editor has it open,
    // asks whether to open it read-only or anyway. False: do not open.
    bool MayOpen(const QString& path, bool& readOnly);
    // The document now holds the file at path (opened, or made new when
    // path is empty), unmodified.
    void DocumentReplaced(const QString& path, bool readOnly);
    bool ReadOnly() const { return m_readOnly; }
    // Before saving over path: asks when the file changed on disk since it
    // was read or written here. False: do not save.
    bool MaySaveOver(const QString& path);
    void Saved(const QString& path);
    // The user chose to drop the document's changes (closing, quitting).
    void ChangesDropped();
    // Looks at the open file now (the window came to the front; the watch
    // can miss changes on network and some synced folders).
    void CheckOpenFile();

private:
    void Watch(const QString& path);
    void OnFileChanged();
    bool TakeOpenLock(const QString& path, std::unique_ptr<QLockFile>& lock) const;
    QString OpenLockPath(const QString& path) const;
    QString Title() const;

    CMainFrame& m_frame;
    quill::DocumentEditor& m_editor;
    const quill::CQuillandrixDoc& m_doc;
    quill::SettingsStore& m_settings;
    QString m_dataFolder;
    std::unique_ptr<CAutosave> m_autosave;
    std::unique_ptr<QLockFile> m_openLock;
    QFileSystemWatcher m_watcher;
    QString m_watched;
    quill::FileStamp m_stamp;                       // the open file as last read or written here
    std::optional<quill::FileStamp> m_answeredFor;  // an outside version already answered or told of
    bool m_readOnly = false;
    bool m_asking = false;
    int m_viewId = 0;
};
