/*
 * Keeps the export's choices as state and turns them into requests. The setters here change one
 * field and emit degisti, and sorgu() builds from those fields the query that the preview and the
 * download both send. yukle() has to succeed once before the server's choices and its preselected
 * columns are there. basla() lets one preview or download run at a time through mesgul_, which the
 * one that took it gives back after its answer. The coroutines hold a QPointer to the object and
 * stop after the wait if it has gone.
 */
#include "app/ekranlar/depo/aktarim/disa_aktarim.h"

#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/ekranlar/ortak/az_istemci.h"
#include "app/ekranlar/ortak/sorgu_alanlari.h"
#include "app/tarvix_shared/core/api/api_exception.h"

#include <QPointer>

namespace tarvix {

QString aktarimHataMetni(std::exception_ptr hata) {
    return api_hata::mesajOf(hata, QStringLiteral("İşlem tamamlanamadı, tekrar deneyin."));
}

DisaAktarimDenetleyici::DisaAktarimDenetleyici(AzIstemci &istemci, Sorular sorular, QObject *ust)
    : QObject(ust), istemci_(istemci), sorular_(std::move(sorular)) {}

void DisaAktarimDenetleyici::sutunSec(const QString &anahtar, bool secili) {
    // Removing first keeps a key from standing twice and moves a column chosen again to the end:
    // with ad, kod chosen, choosing ad gives kod, ad.
    secili_.removeAll(anahtar);
    if (secili)
        secili_.append(anahtar);
    Q_EMIT degisti();
}

void DisaAktarimDenetleyici::temizle() {
    secili_.clear();
    Q_EMIT degisti();
}

void DisaAktarimDenetleyici::bicimAyarla(const QString &bicim) {
    // Never left empty, because indir() also uses it as the extension of the file name.
    bicim_ = bicim.isEmpty() ? QStringLiteral("xlsx") : bicim;
    Q_EMIT degisti();
}

void DisaAktarimDenetleyici::durumAyarla(const QString &durum) {
    durum_ = durum;
    Q_EMIT degisti();
}

void DisaAktarimDenetleyici::stokTipiAyarla(const QString &tip) {
    stokTipi_ = tip;
    Q_EMIT degisti();
}

void DisaAktarimDenetleyici::depoAyarla(qint64 depo) {
    depo_ = depo;
    Q_EMIT degisti();
}

void DisaAktarimDenetleyici::siralaAyarla(const QString &sirala) {
    sirala_ = sirala.isEmpty() ? QStringLiteral("id_asc") : sirala;
    Q_EMIT degisti();
}

AzSorgu DisaAktarimDenetleyici::sorgu() const {
    AzSorgu s{{QStringLiteral("k"), secili_.join(u',')}, {QStringLiteral("bicim"), bicim_}};
    doluAlanlariEkle(s, {{"durum", durum_}, {"stok_tipi", stokTipi_}});
    // Zero means no warehouse was chosen, so the key is left out instead of being sent as 0.
    if (depo_ > 0)
        s.append({QStringLiteral("depo"), QString::number(depo_)});
    s.append({QStringLiteral("sirala"), sirala_});
    doluAlanlariEkle(s, {{"q", ara_.trimmed()}, {"adet", adet_.trimmed()}});
    return s;
}

QCoro::Task<> DisaAktarimDenetleyici::yukle() {
    QPointer<DisaAktarimDenetleyici> ben(this);
    yukleniyor_ = true;
    hata_.clear();
    Q_EMIT degisti();
    QString yol = QStringLiteral("/urun-aktarim/secim");
    QCoro::Task<IstekYaniti<Json>> gorev = yanitiBekle(istemci_.get(std::move(yol)));
    IstekYaniti<Json> yanit = co_await std::move(gorev);
    // After a failure this is a null Json, which the error branch below never reads.
    Json veri = std::move(yanit.deger).value_or(Json());
    const std::exception_ptr &hata = yanit.hata;
    if (!ben)
        co_return;
    if (hata) {
        hata_ = aktarimHataMetni(hata);
    } else {
        secim_ = AktarimSecimi::fromJson(veri);
        // A reload replaces the user's columns with the server's defaults, each kept once at its
        // first place: a, b, a becomes a, b. A failed load leaves both the choices and the columns
        // as they were.
        secili_.clear();
        for (const QString &k : secim_->varsayilan)
            if (!secili_.contains(k))
                secili_.append(k);
    }
    yukleniyor_ = false;
    Q_EMIT degisti();
}

bool DisaAktarimDenetleyici::basla() {
    // A second press during a request is dropped silently, while a missing column is told to the
    // user.
    if (mesgul_)
        return false;
    if (secili_.isEmpty()) {
        sorular_.hata(kSutunYok, QString());
        return false;
    }
    mesgul_ = true;
    Q_EMIT degisti();
    return true;
}

QCoro::Task<> DisaAktarimDenetleyici::onizle() {
    if (!basla())
        co_return;
    QPointer<DisaAktarimDenetleyici> ben(this);
    QString yol = QStringLiteral("/urun-aktarim/onizle");
    // Built before the wait, so a filter changed meanwhile does not alter this request.
    AzSorgu s = sorgu();
    QCoro::Task<IstekYaniti<Json>> gorev = yanitiBekle(istemci_.get(std::move(yol), std::move(s)));
    const IstekYaniti<Json> yanit = co_await std::move(gorev);
    if (!ben)
        co_return;
    mesgul_ = false;
    // A failed preview leaves the former one in place.
    if (!yanit.hata)
        onizleme_ = AktarimOnizlemesi::fromJson(*yanit.deger);
    Q_EMIT degisti();
    if (yanit.hata)
        sorular_.hata(QStringLiteral("Önizleme alınamadı"), aktarimHataMetni(yanit.hata));
}

QCoro::Task<> DisaAktarimDenetleyici::indir() {
    if (!basla())
        co_return;
    QPointer<DisaAktarimDenetleyici> ben(this);
    QString yol = QStringLiteral("/urun-aktarim/indir");
    AzSorgu s = sorgu();
    QString ad = QStringLiteral("depo_urunleri.") + bicim_;
    QCoro::Task<IstekYaniti<std::optional<QString>>> gorev = yanitiBekle(azIndirVeKaydet(
        istemci_, std::move(yol), std::move(s), std::move(ad), sorular_.baglam, sorular_.kayitYeri));
    const IstekYaniti<std::optional<QString>> yanit = co_await std::move(gorev);
    if (!ben)
        co_return;
    // Released before the messages below, so the panel is usable again by the time they appear.
    mesgul_ = false;
    Q_EMIT degisti();
    if (yanit.hata)
        sorular_.hata(QStringLiteral("Dosya indirilemedi"), aktarimHataMetni(yanit.hata));
    else if (*yanit.deger)
        sorular_.bildirim(QStringLiteral("Dosya kaydedildi"), **yanit.deger);
}

} // namespace tarvix
