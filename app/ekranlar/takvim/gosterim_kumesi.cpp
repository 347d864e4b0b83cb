/*
 * Keeps an ordered list of shown reminder keys in memory, with a hash beside it for quick lookup,
 * and mirrors the list to a JSON file. File reads and writes run on a background pool, while the
 * coroutines change the members only before and after those waits. Loading merges the file with
 * keys added meanwhile; saving repeats until no change is pending. Every change to the list must
 * reach the hash too.
 */
#include "app/ekranlar/takvim/gosterim_kumesi.h"

#include "app/core/is_havuzlari.h"
#include "app/core/uygulama_veri_klasoru.h"
#include "app/tarvix_shared/core/json.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QDebug>
#include <QDir>
#include <QFuture>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>
#include <qcoro/qcorosignal.h>

namespace tarvix {

namespace {

void logla(const QString &metin) {
    qDebug().noquote() << QStringLiteral("[hatirlatma] ") + metin;
}

struct DosyaOkumasi {
    bool var = false;
    std::optional<QStringList> anahtarlar; // none: unreadable
    QString hata;
};

// Runs on a pool thread, so it takes the path by value of the call and touches no member. A
// missing file gives var false with no keys, which the loader treats differently from a file that
// exists but can't be parsed.
DosyaOkumasi dosyaOku(const QString &yol) {
    const DosyaIcerigi dosya = dosyaIcerigiOku(yol);
    DosyaOkumasi sonuc{.var = dosya.var, .anahtarlar = std::nullopt, .hata = dosya.hata};
    if (!dosya.var || !dosya.hata.isEmpty())
        return sonuc;
    sonuc.anahtarlar = GosterimKumesi::coz(dosya.icerik);
    if (!sonuc.anahtarlar)
        sonuc.hata = QStringLiteral("geçersiz JSON");
    return sonuc;
}

} // namespace

GosterimKumesi::GosterimKumesi(Kapsayici &)
    : GosterimKumesi(QDir(uygulamaVeriKlasoru()).filePath(QString::fromLatin1(kDosyaAdi))) {}

GosterimKumesi::GosterimKumesi(QString yol, QObject *ust) : QObject(ust), yol_(std::move(yol)) {}

bool GosterimKumesi::dosyayaYaz(const QString &yol, const QStringList &anahtarlar) {
    return ozelDosyayaYaz(yol, kodla(anahtarlar));
}

QByteArray GosterimKumesi::kodla(const QStringList &anahtarlar) {
    Json liste = Json::array();
    for (const QString &a : anahtarlar)
        liste.push_back(a.toStdString());
    const Json belge{{"surum", 1}, {"anahtarlar", std::move(liste)}};
    return QByteArray::fromStdString(belge.dump());
}

std::optional<QStringList> GosterimKumesi::coz(const QByteArray &icerik) {
    Json deger = jsonOku(std::string_view(icerik.constData(), size_t(icerik.size())));
    if (deger.is_discarded())
        return std::nullopt;
    if (deger.is_object()) {
        const auto it = deger.find("anahtarlar");
        // The element lives inside deger, so it is copied out before deger is overwritten. An
        // object without the key becomes null and ends as an empty list; a bare top-level array is
        // accepted as well.
        deger = it == deger.end() ? Json() : Json(*it);
    }
    QStringList sonuc;
    if (!deger.is_array())
        return sonuc;
    for (const Json &e : deger)
        if (e.is_string() && !e.get<std::string>().empty())
            sonuc << QString::fromStdString(e.get<std::string>());
    return sonuc;
}

void GosterimKumesi::yenidenSirala() {
    sirasi_.clear();
    for (const QString &a : std::as_const(anahtarlar_))
        sirasi_.insert(a, true);
}

void GosterimKumesi::kirp() {
    if (anahtarlar_.size() <= kSinir)
        return;
    // With 503 keys the first 3, the oldest, go. The hash is then rebuilt, or iceriyor would still
    // report the dropped keys.
    anahtarlar_.remove(0, anahtarlar_.size() - kSinir);
    yenidenSirala();
}

void GosterimKumesi::ekle(const QString &anahtar) {
    // The hash check spares the linear search for a new key; removing the old entry first keeps
    // each key in the list once.
    if (sirasi_.contains(anahtar))
        anahtarlar_.removeOne(anahtar);
    anahtarlar_.append(anahtar);
    sirasi_.insert(anahtar, true);
    kirp();
    degisti_ = true;
}

QCoro::Task<> GosterimKumesi::yukle() {
    if (okuma_ == Okuma::bitti)
        co_return;
    QPointer<GosterimKumesi> ben(this);
    if (okuma_ == Okuma::suruyor) {
        co_await qCoro(this, &GosterimKumesi::okumaBitti);
        co_return;
    }
    // Set before the first suspension, so a second caller waits for the signal instead of starting
    // another read.
    okuma_ = Okuma::suruyor;
    QFuture<DosyaOkumasi> is = QtConcurrent::run(arkaPlanHavuzu(), &dosyaOku, yol_);
    const DosyaOkumasi okuma = co_await is;
    if (!ben)
        co_return;
    if (okuma.var && !okuma.anahtarlar) {
        logla(QStringLiteral("gösterildi kümesi okunamadı: ") + okuma.hata);
    } else if (okuma.anahtarlar) {
        // Keys added while the file was read stand after the file's own.
        const QStringList bellekte = anahtarlar_;
        // File keys a, b and memory keys b, c give a, b, c: a key in both keeps its place from the
        // file.
        anahtarlar_.clear();
        sirasi_.clear();
        for (const QString &a : *okuma.anahtarlar)
            if (!sirasi_.contains(a)) {
                anahtarlar_.append(a);
                sirasi_.insert(a, true);
            }
        for (const QString &a : bellekte)
            if (!sirasi_.contains(a)) {
                anahtarlar_.append(a);
                sirasi_.insert(a, true);
            }
        kirp();
    }
    // Set after a failed read too, so the file is not read again.
    okuma_ = Okuma::bitti;
    Q_EMIT okumaBitti();
}

QCoro::Task<> GosterimKumesi::kaydet() {
    if (yaziyor_ || !degisti_)
        co_return;
    QPointer<GosterimKumesi> ben(this);
    yaziyor_ = true;
    while (degisti_) {
        // Cleared before the write starts: an ekle during the wait sets it again and the loop
        // writes once more. The worker has its own copy of the list, so that ekle can't disturb
        // it.
        degisti_ = false;
        QFuture<bool> is =
            QtConcurrent::run(arkaPlanHavuzu(), &GosterimKumesi::dosyayaYaz, yol_, anahtarlar_);
        const bool tamam = co_await is;
        if (!ben)
            co_return;
        if (!tamam) {
            logla(QStringLiteral("gösterildi kümesi yazılamadı: ") + yol_);
            break;
        }
    }
    yaziyor_ = false;
}

GosterimKumesi &gosterimKumesiProvider(Kapsayici &kapsayici) {
    return kapsayici.al<GosterimKumesi>();
}

} // namespace tarvix
