#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <optional>

namespace tarvix {

class Kapsayici;

// The reminders this computer has shown as cards ("id|scheduled_at", oldest first, at most 500),
// so that a reminder that stays due is not shown again at every poll or after a restart. One per
// process, shared by every user who signs in; the file is read once and written by one writer at
// a time, each write replacing the file whole so that a crash leaves the old or the new one.
class GosterimKumesi : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype kSinir = 500;
    static constexpr const char *kDosyaAdi = "hatirlatma_gosterilen.json";

    // In the application-data folder.
    explicit GosterimKumesi(Kapsayici &kapsayici);
    explicit GosterimKumesi(QString yol, QObject *ust = nullptr);

    const QString &yol() const { return yol_; }
    const QStringList &anahtarlar() const { return anahtarlar_; }
    bool iceriyor(const QString &anahtar) const { return sirasi_.contains(anahtar); }

    // Reads the file the first time; later calls wait for that same read or return at once.
    QCoro::Task<> yukle();
    // Newest place (moved there when present); the oldest goes over the limit. Not saved.
    void ekle(const QString &anahtar);
    // Writes when something changed and no write runs; a running write picks the change up.
    QCoro::Task<> kaydet();

    // The file's content for these keys, and the keys of a file's content (none when it is not
    // JSON; an empty list when it holds no list).
    static QByteArray kodla(const QStringList &anahtarlar);
    // One whole write of the file, on the calling thread: a temporary file renamed over the old.
    static bool dosyayaYaz(const QString &yol, const QStringList &anahtarlar);
    static std::optional<QStringList> coz(const QByteArray &icerik);

Q_SIGNALS:
    void okumaBitti();

private:
    enum class Okuma { yok, suruyor, bitti };

    void yenidenSirala();
    void kirp();

    QString yol_;
    QStringList anahtarlar_;
    QHash<QString, bool> sirasi_;
    Okuma okuma_ = Okuma::yok;
    bool degisti_ = false;
    bool yaziyor_ = false;
};

GosterimKumesi &gosterimKumesiProvider(Kapsayici &kapsayici);

} // namespace tarvix
