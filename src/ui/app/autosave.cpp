/*
 * Keeps a recovery copy of the open document on disk. A timer calls WriteIfBehind, which copies
 * the document into a private copy on the window's thread and hands it to a std::async task that
 * builds the track file and writes it under this session's id. CollectWrite picks up that task's
 * report on later calls and marks the copy behind after a failure.
 */
#include "ui/app/autosave.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <algorithm>

#include "core/document/quillandrix_doc.h"
#include "core/document/settings_store.h"
#include "core/document/track_file_writer.h"

namespace {

const char* const kSection = "Settings";
const char* const kAutosaveSeconds = "AutosaveSeconds";
constexpr int kDefaultSeconds = 60;
constexpr int kShortestSeconds = 5;  // more often would write all the time on a large track

}  // namespace

int AutosaveSeconds(const quill::SettingsStore& settings) {
    const int seconds = settings.GetInt(kSection, kAutosaveSeconds, kDefaultSeconds);
    // Zero or below turns autosave off, and any other value is raised to the floor: a stored 3
    // reads as 5, 120 stays 120 and -1 reads as 0.
    return seconds <= 0 ? 0 : std::max(seconds, kShortestSeconds);
}

void SetAutosaveSeconds(quill::SettingsStore& settings, int seconds) {
    settings.SetInt(kSection, kAutosaveSeconds, seconds <= 0 ? 0 : std::max(seconds, kShortestSeconds));
}

CAutosave::CAutosave(const quill::CQuillandrixDoc& doc, quill::SettingsStore& settings, const QString& folder,
                     QObject* parent)
    : QObject(parent),
      m_doc(doc),
      m_settings(settings),
      m_folder(quill::PathFromUtf8(folder.toStdString())),
      m_id(QStringLiteral("session-%1-%2")
               .arg(QCoreApplication::applicationPid())
               .arg(QDateTime::currentMSecsSinceEpoch(), 0, 16)
               .toStdString()),
      m_lock(QString::fromStdString(quill::Utf8FromPath(m_folder.LockPath(m_id)))) {
    QDir().mkpath(folder);
    // The lock lives as long as the editor: never stale by age, only when
    // its process has gone.
    m_lock.setStaleLockTime(0);
    // Tries once without waiting. If another process holds the file, Active() stays false and
    // ApplyInterval never starts the timer.
    m_lock.tryLock(0);
    m_copy = std::make_unique<quill::CQuillandrixDoc>(m_copySettings);
    m_copy->OnNewDocument();
    connect(&m_timer, &QTimer::timeout, this, [this] { WriteIfBehind(); });
    ApplyInterval();
}

CAutosave::~CAutosave() {
    // The writing thread reads *m_copy through a raw pointer, so it must finish before m_copy is
    // destroyed.
    if (m_write.valid()) m_write.wait();
}

void CAutosave::ApplyInterval() {
    const int seconds = AutosaveSeconds(m_settings);
    if (seconds == 0 || !Active()) {
        m_timer.stop();
        return;
    }
    m_timer.start(seconds * 1000);
}

void CAutosave::CollectWrite(bool wait) {
    if (!m_write.valid()) return;
    // Without wait, an unfinished write is left alone. get() can be called only once, since it
    // empties the future.
    if (!wait && m_write.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    const quill::WriteReport report = m_write.get();
    if (report.Ok()) {
        m_failureShown = false;
    } else if (!m_failureShown) {
        m_failureShown = true;
        m_behind = true;  // try again next time
        emit writeFailed(QString::fromStdString(report.message));
    } else {
        m_behind = true;
    }
}

void CAutosave::WriteIfBehind(bool wait) {
    CollectWrite(false);
    if (!Active()) return;
    if (!m_doc.IsModified()) {
        // Saved, or undone back to the saved state: the file on disk is the work.
        if (HasCopy()) Discard();
        return;
    }
    if (!m_behind && HasCopy()) return;
    if (m_write.valid()) {
        if (!wait) return;  // the last copy is still being written: the next tick takes this one
        CollectWrite(true);
    }
    // Cleared before copying, so a NoteChange during the write marks the copy behind again.
    // CopyForRecovery runs only when no write is in flight (checked above), so the thread never
    // reads m_copy while it is being changed.
    m_behind = false;
    quill::CopyForRecovery(m_doc, *m_copy);
    m_write = std::async(std::launch::async, [folder = m_folder, id = m_id, copy = m_copy.get(),
                                              record = quill::RecoveryRecordOf(
                                                  m_doc, m_original, QDateTime::currentSecsSinceEpoch())] {
        return folder.Write(
            id, quill::RecoverySnapshot{quill::BuildTrackFile(*copy, quill::DrawHistoryKey()), record});
    });
    if (wait) CollectWrite(true);
}

void CAutosave::Discard() {
    // Waits for any running write first; otherwise that write could recreate the file that is
    // about to be removed.
    CollectWrite(true);
    m_behind = false;
    m_folder.Remove(m_id);
}

bool CAutosave::HasCopy() const {
    std::error_code error;
    return std::filesystem::exists(m_folder.TrackPath(m_id), error);
}
