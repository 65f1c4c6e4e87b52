#include "ui/app/work_guard.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSessionManager>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "core/document/document_editor.h"
#include "core/document/quillandrix_doc.h"
#include "ui/app/autosave.h"
#include "ui/app/main_frame.h"
#include "ui/app/recovery_dialog.h"
#include "ui/shared/user_prompts.h"
#include "ui/view/track_view.h"

namespace {

constexpr int kStatusMillis = 15000;

QString Native(const std::string& path) {
    return QDir::toNativeSeparators(QString::fromStdString(path));
}

std::unique_ptr<QLockFile> LockFileAt(const QString& path) {
    auto lock = std::make_unique<QLockFile>(path);
    // An editor holds its locks for hours: only a dead owner makes one stale.
    lock->setStaleLockTime(0);
    return lock;
}

}  // namespace

CWorkGuard::CWorkGuard(CMainFrame& frame, quill::DocumentEditor& editor, quill::SettingsStore& settings)
    : QObject(&frame), m_frame(frame), m_editor(editor), m_doc(editor.Document()), m_settings(settings) {
    m_viewId = m_doc.AddView([this] {
        if (m_autosave) m_autosave->NoteChange();
    });
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, [this] { CheckOpenFile(); });
    // Where the watch is unreliable (network and some synced folders), a look
    // whenever the editor comes to the front catches what it missed.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive) CheckOpenFile();
    });
    // Logging out is a road out too: ask as closing does. Where the session
    // allows no question, the recovery copy is brought up to date instead.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        if (!m_doc.IsModified()) return;
        if (!manager.allowsInteraction()) {
            if (m_autosave) m_autosave->WriteIfBehind(true);
            return;
        }
        const bool goOn = m_frame.SaveModified();
        manager.release();
        if (!goOn) return manager.cancel();
        if (m_doc.IsModified()) {  // the user chose to drop the changes: closing must not ask again
            ChangesDropped();
            m_editor.SetModified(false);
        }
    });
}

CWorkGuard::~CWorkGuard() {
    m_doc.RemoveView(m_viewId);
}

QString CWorkGuard::Title() const {
    return QString::fromStdString(m_doc.GetTitle());
}

void CWorkGuard::EnableDataFolder(const QString& dataFolder) {
    m_dataFolder = dataFolder;
    m_autosave = std::make_unique<CAutosave>(m_doc, m_settings, QDir(dataFolder).filePath("recovery"));
    connect(m_autosave.get(), &CAutosave::writeFailed, this, [this](const QString& message) {
        m_frame.statusBar()->showMessage(
            QStringLiteral("The recovery copy could not be written: %1").arg(message), kStatusMillis);
    });
    if (!m_autosave->Active())
        m_frame.statusBar()->showMessage(
            QStringLiteral("Autosave is off: %1 cannot be used.").arg(QDir::toNativeSeparators(dataFolder)),
            kStatusMillis);
    m_autosave->SetOriginalStamp(m_stamp);
}

QString CWorkGuard::OpenLockPath(const QString& path) const {
    // One lock per file, whatever name or link it was opened through.
    QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty()) canonical = QFileInfo(path).absoluteFilePath();
    const QByteArray hash = QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha1).toHex();
    return QDir(m_dataFolder).filePath(QStringLiteral("open/%1.lock").arg(QString::fromLatin1(hash)));
}

bool CWorkGuard::TakeOpenLock(const QString& path, std::unique_ptr<QLockFile>& lock) const {
    QDir().mkpath(QDir(m_dataFolder).filePath("open"));
    lock = LockFileAt(OpenLockPath(path));
    return lock->tryLock(0);
}

bool CWorkGuard::MayOpen(const QString& path, bool& readOnly) {
    readOnly = false;
    if (!m_autosave) return true;
    if (m_openLock && m_openLock->fileName() == OpenLockPath(path)) return true;  // open here already
    std::unique_ptr<QLockFile> probe;
    if (TakeOpenLock(path, probe) || probe->error() != QLockFile::LockFailedError) return true;
    const int answer = m_frame.Prompts().AskChoice(
        QStringLiteral("%1 is open in another Quillandrix window.\n"
                       "Open it here read-only, or anyway (then the window that saves last wins)?")
            .arg(QDir::toNativeSeparators(path)),
        {QStringLiteral("Open Read-Only"), QStringLiteral("Open Anyway"), QStringLiteral("Cancel")});
    readOnly = answer == 0;
    return answer == 0 || answer == 1;
}

void CWorkGuard::DocumentReplaced(const QString& path, bool readOnly) {
    m_readOnly = readOnly;
    m_openLock.reset();
    if (!path.isEmpty() && !readOnly && m_autosave) {
        std::unique_ptr<QLockFile> lock;
        if (TakeOpenLock(path, lock)) m_openLock = std::move(lock);
    }
    m_stamp = path.isEmpty() ? quill::FileStamp{} : quill::StampOfFile(path.toStdString());
    m_answeredFor.reset();
    Watch(path);
    if (m_autosave) {
        m_autosave->SetOriginalStamp(m_stamp);
        m_autosave->Discard();  // the work it kept was saved or dropped by the user's choice
    }
    if (readOnly)
        m_frame.statusBar()->showMessage(
            QStringLiteral("%1 is open read-only here: Save asks for a new name.").arg(Title()),
            kStatusMillis);
}

bool CWorkGuard::MaySaveOver(const QString& path) {
    const std::string target = path.toStdString();
    const std::string open = m_doc.GetPathName();
    if (open.empty() || (target != open && !quill::IsSameFile(target, open))) return true;
    const quill::FileStamp now = quill::StampOfFile(target);
    // Deleted or renamed underneath: the save writes it anew.
    if (!now.exists || !m_stamp.exists || now == m_stamp) return true;
    return m_frame.Prompts().AskYesNo(
        QStringLiteral("%1 has changed on disk since it was opened or last saved here.\nSave over it anyway?")
            .arg(QDir::toNativeSeparators(path)));
}

void CWorkGuard::Saved(const QString& path) {
    DocumentReplaced(path, false);
}

void CWorkGuard::ChangesDropped() {
    if (m_autosave) m_autosave->Discard();
}

void CWorkGuard::Watch(const QString& path) {
    if (!m_watcher.files().isEmpty()) m_watcher.removePaths(m_watcher.files());
    m_watched = path;
    if (!path.isEmpty() && QFileInfo::exists(path)) m_watcher.addPath(path);
}

void CWorkGuard::CheckOpenFile() {
    if (m_asking || m_watched.isEmpty()) return;
    // A dialog works on the document as it is: look again once it has closed.
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(1000, this, &CWorkGuard::CheckOpenFile);
        return;
    }
    // A file replaced by a rename is a new file to the watch.
    if (m_watcher.files().isEmpty() && QFileInfo::exists(m_watched)) m_watcher.addPath(m_watched);
    const quill::FileStamp now = quill::StampOfFile(m_watched.toStdString());
    if (now == m_stamp || now == m_answeredFor) return;
    m_answeredFor = now;
    if (!now.exists) {
        m_frame.statusBar()->showMessage(
            QStringLiteral("%1 was deleted or renamed on disk. Save writes it anew.").arg(Title()),
            kStatusMillis);
        return;
    }
    if (m_doc.IsModified()) {
        m_asking = true;
        const int answer = m_frame.Prompts().AskChoice(
            QStringLiteral("%1 has changed on disk, and you have unsaved changes.").arg(Title()),
            {QStringLiteral("Reload (discard my changes)"), QStringLiteral("Keep my version")});
        m_asking = false;
        if (answer != 0) return;
    }
    const QString path = m_watched;
    const quill::Outcome outcome = m_editor.Open(path.toStdString());
    m_frame.ShowMessages(outcome.messages);
    if (!outcome.ok) return;  // the document is as it was
    DocumentReplaced(path, m_readOnly);
    m_stamp = now;  // what was read; a change during the read is seen next time
    m_doc.UpdateAllViews();
    m_frame.UpdateTitle();
    m_frame.statusBar()->showMessage(
        QStringLiteral("%1 changed on disk and was read again; the undo history starts afresh.").arg(Title()),
        kStatusMillis);
}

void CWorkGuard::OfferRecovery() {
    if (!m_autosave || !m_autosave->Active()) return;
    const quill::RecoveryFolder& folder = m_autosave->Folder();
    struct Left {
        quill::RecoveryFolder::Entry entry;
        std::unique_ptr<QLockFile> lock;  // held while offered, so no other editor offers it too
    };
    std::vector<Left> left;
    const std::vector<std::string> ids = folder.SessionIds();
    // The lock of an editor that died with nothing unsaved is all it left: tidy it away.
    for (const QFileInfo& lockFile : QDir(QString::fromStdString(quill::Utf8FromPath(folder.Dir())))
                                         .entryInfoList({"*.lock"}, QDir::Files)) {
        const std::string id = lockFile.completeBaseName().toStdString();
        if (id == m_autosave->SessionId() || std::find(ids.begin(), ids.end(), id) != ids.end()) continue;
        if (auto lock = LockFileAt(lockFile.filePath()); lock->tryLock(0)) lock->unlock();
    }
    for (const std::string& id : ids) {
        if (id == m_autosave->SessionId()) continue;
        auto lock = LockFileAt(QString::fromStdString(quill::Utf8FromPath(folder.LockPath(id))));
        if (!lock->tryLock(0)) continue;  // its editor runs
        left.push_back({folder.Read(id), std::move(lock)});
    }
    if (left.empty()) return;

    QList<CRecoveryDialog::Item> items;
    for (const Left& l : left) {
        const quill::RecoveryRecord& r = l.entry.record;
        CRecoveryDialog::Item item;
        if (!l.entry.problem.empty()) {
            item.track = Native(quill::Utf8FromPath(folder.TrackPath(l.entry.id)));
            item.problem = QString::fromStdString(l.entry.problem);
        } else {
            item.track = r.originalPath.empty() ? QStringLiteral("Untitled") : Native(r.originalPath);
            item.time = QLocale().toString(QDateTime::fromSecsSinceEpoch(r.savedAt), QLocale::ShortFormat);
            item.step = QString::fromStdString(r.lastStep);
        }
        items << item;
    }
    CRecoveryDialog dialog(
        items, [&](int i) { folder.Remove(left[size_t(i)].entry.id); }, &m_frame);
    m_frame.Prompts().RunDialog(dialog);
    if (dialog.Chosen() < 0 || !m_frame.SaveModified()) return;

    const Left& chosen = left[size_t(dialog.Chosen())];
    const quill::RecoveryRecord& record = chosen.entry.record;
    const std::string copy = quill::Utf8FromPath(folder.TrackPath(chosen.entry.id));
    const quill::Outcome outcome = m_editor.Open(copy);
    m_frame.ShowMessages(outcome.messages);
    if (!outcome.ok) {
        m_frame.Prompts().ShowMessage(
            QStringLiteral("The recovery copy %1 could not be read. It is kept.").arg(Native(copy)));
        return;
    }
    // Named as the original, with changes to save; no step of it is a saved state.
    const QString original = QString::fromStdString(record.originalPath);
    m_editor.SetPathName(record.originalPath);
    m_editor.SetModified(true);
    m_editor.StartHistoryHere();
    DocumentReplaced(original, false);
    m_stamp = record.original;  // Save asks when the original changed since the copy's editor read it
    if (!original.isEmpty()) m_answeredFor = quill::StampOfFile(original.toStdString());
    m_autosave->SetOriginalStamp(m_stamp);
    m_autosave->NoteChange();
    m_autosave->WriteIfBehind(true);  // this editor's copy first, then the old one goes
    if (m_autosave->HasCopy()) folder.Remove(chosen.entry.id);
    m_doc.UpdateAllViews();
    m_frame.UpdateTitle();
    if (m_frame.ZoomBestOnOpen()) m_frame.GetTrackView()->ZoomBestWhenShown();
    m_frame.statusBar()->showMessage(QStringLiteral("Recovered the unsaved work on %1 written %2.")
                                         .arg(Title(), items[dialog.Chosen()].time),
                                     kStatusMillis);
}
