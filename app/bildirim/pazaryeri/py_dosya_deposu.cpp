/*
 * Holds alert preferences and watermark traces in memory, backed by one JSON file that is read and
 * written on a background pool. The readers and writers of both sections first await oku, then
 * reach the content through alt; the writers end in kaydet. The pool jobs work on copies of the
 * path and text, never on members. Coroutines check a QPointer after an await, since the store may
 * be destroyed while they are suspended.
 */
#include "app/bildirim/pazaryeri/py_dosya_deposu.h"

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
    qDebug().noquote() << QStringLiteral("[pazaryeri-bildirim] ") + metin;
}

using DosyaOkumasi = PyDosyaOkumasi;

// A root that is valid JSON but not an object, such as [1], gives neither content nor an error, so
// the store starts empty without a log line.
DosyaOkumasi dosyaOku(const QString &yol) {
    const DosyaIcerigi dosya = dosyaIcerigiOku(yol);
    DosyaOkumasi sonuc{.icerik = std::nullopt, .hata = dosya.hata};
    if (!dosya.var || !dosya.hata.isEmpty())
        return sonuc;
    Json deger = jsonOku(std::string_view(dosya.icerik.constData(), size_t(dosya.icerik.size())));
    if (deger.is_discarded())
        sonuc.hata = QStringLiteral("geçersiz JSON");
    else if (deger.is_object())
        sonuc.icerik = std::move(deger);
    return sonuc;
}

// User 7 with company 3 gives "7:3"; the colon keeps 1 and 23 apart from 12 and 3.
std::string izAnahtari(qint64 kullaniciId, qint64 firmaId) {
    return std::to_string(kullaniciId) + ':' + std::to_string(firmaId);
}

} // namespace

PyDosyaDeposu::PyDosyaDeposu(Kapsayici &)
    : PyDosyaDeposu(QDir(uygulamaVeriKlasoru()).filePath(QString::fromLatin1(kDosyaAdi))) {}

PyDosyaDeposu::PyDosyaDeposu(QString yol, QObject *ust) : QObject(ust), yol_(std::move(yol)) {}

// Content that is not an object is replaced by an empty one, because setting a string key on an
// array or a number would throw.
QByteArray PyDosyaDeposu::kodla(Json icerik) {
    if (!icerik.is_object())
        icerik = Json::object();
    icerik["surum"] = 1;
    return QByteArray::fromStdString(icerik.dump());
}

QCoro::Task<> PyDosyaDeposu::oku() {
    if (okuma_ == Okuma::bitti)
        co_return;
    // The first caller starts the read; callers arriving while it runs skip this and share
    // okumaIsi_.
    if (okuma_ == Okuma::yok) {
        okuma_ = Okuma::suruyor;
        okumaIsi_ = QtConcurrent::run(arkaPlanHavuzu(), &dosyaOku, yol_);
    }
    // Every reader waits on the read itself, not on a signal of this store: a store that goes
    // while the file is read (the program ends) leaves no reader waiting for good. Whoever comes
    // back first takes the content in.
    QPointer<PyDosyaDeposu> ben(this);
    // The local copy keeps the shared result alive when the member is reset below or the store
    // goes away during the wait.
    QFuture<DosyaOkumasi> is = okumaIsi_;
    co_await is;
    // A later reader must not take the file's content in again: the first one may already have
    // changed icerik_.
    if (!ben || okuma_ == Okuma::bitti)
        co_return;
    DosyaOkumasi okuma = is.result();
    okumaIsi_ = {};
    if (!okuma.hata.isEmpty())
        logla(QStringLiteral("durum dosyası okunamadı (varsayılanla devam): ") + okuma.hata);
    // A failed read also ends with an object in place, so alt can dereference icerik_ once oku has
    // finished.
    icerik_ = okuma.icerik ? std::move(*okuma.icerik) : Json::object();
    yazilanTercihler_ = alt("tercihler");
    okuma_ = Okuma::bitti;
    Q_EMIT okumaBitti();
}

// Needs icerik_ to be set. A missing or wrongly typed section becomes an empty object, so callers
// can search or index it without checking its type.
Json &PyDosyaDeposu::alt(const char *anahtar) {
    Json &icerik = *icerik_;
    Json &deger = icerik[anahtar];
    if (!deger.is_object())
        deger = Json::object();
    return deger;
}

QCoro::Task<> PyDosyaDeposu::kaydet() {
    // Marked before the yaziliyor_ check: a caller that finds a write running leaves the mark
    // behind and returns without waiting for the disk. Three changes during one successful write
    // thus lead to one further write.
    kirli_ = true;
    if (yaziliyor_)
        co_return;
    QPointer<PyDosyaDeposu> ben(this);
    yaziliyor_ = true;
    while (kirli_) {
        // Cleared before the text is built, so a change made during the wait below sets it again
        // and causes another pass.
        kirli_ = false;
        (*icerik_)["surum"] = 1;
        const QByteArray metin = kodla(*icerik_);
        QFuture<bool> is =
            QtConcurrent::run(arkaPlanHavuzu(), [yol = yol_, metin] { return ozelDosyayaYaz(yol, metin); });
        const bool tamam = co_await is;
        if (!ben)
            co_return;
        ++yazimSayisi_;
        if (!tamam) {
            logla(QStringLiteral("durum dosyası yazılamadı: ") + yol_);
            alt("tercihler") = yazilanTercihler_;
            // Cleared before the signal, so a slot that saves again can start a new write.
            yaziliyor_ = false;
            Q_EMIT tercihYazilamadi();
            co_return;
        }
        yazilanTercihler_ = alt("tercihler");
    }
    yaziliyor_ = false;
}

QCoro::Task<PyTercih> PyDosyaDeposu::tercih(qint64 kullaniciId) {
    QPointer<PyDosyaDeposu> ben(this);
    co_await oku();
    if (!ben)
        co_return PyTercih{};
    // A user without an entry gets a default PyTercih, whereas iz returns none for a missing
    // trace, so its caller can tell that no watermark exists yet.
    const Json &tercihler = alt("tercihler");
    const auto it = tercihler.find(std::to_string(kullaniciId));
    co_return it == tercihler.end() ? PyTercih{} : PyTercih::coz(*it);
}

QCoro::Task<> PyDosyaDeposu::tercihYaz(qint64 kullaniciId, PyTercih tercih) {
    QPointer<PyDosyaDeposu> ben(this);
    co_await oku();
    if (!ben)
        co_return;
    alt("tercihler")[std::to_string(kullaniciId)] = tercih.json();
    co_await kaydet();
}

QCoro::Task<std::optional<PyIz>> PyDosyaDeposu::iz(qint64 kullaniciId, qint64 firmaId) {
    QPointer<PyDosyaDeposu> ben(this);
    co_await oku();
    if (!ben)
        co_return std::nullopt;
    const Json &izler = alt("izler");
    const auto it = izler.find(izAnahtari(kullaniciId, firmaId));
    co_return it == izler.end() ? std::nullopt : PyIz::coz(*it);
}

QCoro::Task<> PyDosyaDeposu::izYaz(qint64 kullaniciId, qint64 firmaId, PyIz iz) {
    QPointer<PyDosyaDeposu> ben(this);
    co_await oku();
    if (!ben)
        co_return;
    alt("izler")[izAnahtari(kullaniciId, firmaId)] = iz.json();
    co_await kaydet();
}

PyDosyaDeposu &pyDosyaDeposuProvider(Kapsayici &kapsayici) {
    return kapsayici.al<PyDosyaDeposu>();
}

} // namespace tarvix
