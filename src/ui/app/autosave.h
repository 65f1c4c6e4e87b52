// Autosave: while the document has unsaved changes, a copy of it goes to the
// recovery folder every N seconds ("Settings"/"AutosaveSeconds", 60 unless
// set, 0 turns it off, at least 5 when on). The window's thread only copies
// the track into a document of the autosave's own; the file is built from
// that copy and written to disk on a thread of its own, so neither a large
// track nor a slow disk stalls the window (bench/bench_ui_autosave). The session's
// lock is held for the editor's life: a copy whose lock nobody holds is work
// a dead editor left behind (recovery_offer.h).
#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <QTimer>
#include <future>
#include <memory>

#include "core/document/recovery_folder.h"
#include "core/document/settings_store.h"

namespace quill {
class CQuillandrixDoc;
}  // namespace quill

// The autosave interval in seconds as stored, brought into its range.
int AutosaveSeconds(const quill::SettingsStore& settings);
void SetAutosaveSeconds(quill::SettingsStore& settings, int seconds);

class CAutosave : public QObject {
    Q_OBJECT
public:
    // folder: the recovery folder (created as needed). Takes the session's
    // lock; Active() says whether that worked (without it nothing is written,
    // since another editor could take the copy for a dead one's).
    CAutosave(const quill::CQuillandrixDoc& doc, quill::SettingsStore& settings, const QString& folder,
              QObject* parent = nullptr);
    // Waits for a write in progress. The copy stays: only Discard removes it.
    ~CAutosave() override;

    bool Active() const { return m_lock.isLocked(); }
    const quill::RecoveryFolder& Folder() const { return m_folder; }
    std::string SessionId() const { return m_id; }
    // Reads the interval again (after Preferences).
    void ApplyInterval();
    QTimer& Timer() { return m_timer; }

    // The document's views were updated: the copy is behind.
    void NoteChange() { m_behind = true; }
    // How the original file looked when the editor last read or wrote it,
    // kept in the record so that a recovered track can tell an outside change.
    void SetOriginalStamp(const quill::FileStamp& stamp) { m_original = stamp; }
    // Writes a copy when the document has changes the copy lacks. wait: block
    // until it is on disk (before a recovery copy replaces another, at logout).
    void WriteIfBehind(bool wait = false);
    // The document was saved, or its changes dropped by the user's choice.
    void Discard();
    // Whether this session's copy exists on disk.
    bool HasCopy() const;

signals:
    // A write failed: the message says why. Shown once until one succeeds.
    void writeFailed(const QString& message);

private:
    void CollectWrite(bool wait);

    const quill::CQuillandrixDoc& m_doc;
    quill::SettingsStore& m_settings;
    quill::RecoveryFolder m_folder;
    std::string m_id;
    QLockFile m_lock;
    QTimer m_timer;
    quill::FileStamp m_original;
    bool m_behind = false;
    bool m_failureShown = false;
    // The copy the writing thread builds the file from; touched by this
    // thread only while no write runs.
    quill::MemorySettingsStore m_copySettings;
    std::unique_ptr<quill::CQuillandrixDoc> m_copy;
    std::future<quill::WriteReport> m_write;
};
