/*
 * Runs the packing archive's queries and keeps its one open record, telling listeners of changes
 * through the degisti signal. A search text or a date range becomes a changed copy of the query at
 * page 1 and goes through sorguyla to the base list's oku. An opened record shows the row's own
 * fields at once and is then filled from the answer, which counts only if that record is still
 * open. A failed detail read is swallowed and leaves the row's fields; a failed protection change
 * is sent out as text.
 */
#include "app/ekranlar/paketleme/arsiv_denetleyici.h"

#include "app/core/tr_bicim.h"
#include "app/ekranlar/paketleme/paketleme_istemci.h"
#include "app/ekranlar/paketleme/pk_bicim.h"
#include "app/ekranlar/paketleme/pk_hata_metni.h"

#include <QPointer>

#include <algorithm>

namespace tarvix {

namespace {

// A detail answer without parts keeps the row's parts and fills its empty texts from the row.
PaketlemeKaydi birlestir(PaketlemeKaydi cevap, const PaketlemeKaydi &satir) {
    // An answer with parts is taken whole, and so is any answer when the row has no parts to lend.
    if (!cevap.videolar.isEmpty() || satir.videolar.isEmpty())
        return cevap;
    cevap.videolar = satir.videolar;
    for (auto alan : {&PaketlemeKaydi::pazaryeri, &PaketlemeKaydi::siparis_no, &PaketlemeKaydi::alici,
                      &PaketlemeKaydi::barkod, &PaketlemeKaydi::kargo_firma, &PaketlemeKaydi::durum,
                      &PaketlemeKaydi::sorun_nedeni, &PaketlemeKaydi::created_at, &PaketlemeKaydi::bitis,
                      &PaketlemeKaydi::isleme_al_sonuc, &PaketlemeKaydi::kullanici})
        if ((cevap.*alan).isEmpty())
            cevap.*alan = satir.*alan;
    if (!cevap.sure_sn)
        cevap.sure_sn = satir.sure_sn;
    if (!cevap.video_sayisi)
        cevap.video_sayisi = satir.video_sayisi;
    return cevap;
}

} // namespace

// The fetch function holds the parameter's address, since the base is built before istemci_ is
// bound. The client has to outlive this object.
ArsivDenetleyici::ArsivDenetleyici(PaketlemeIstemci &istemci, QObject *ust)
    : SayfaliListe([i = &istemci](PkKayitSorgusu s) { return i->kayitlar(std::move(s)); }, PkKayitSorgusu{},
                   ust),
      istemci_(istemci) {
    aramaBeklemesiAyarla(std::chrono::milliseconds(kAramaBeklemesiMs));
}

QString ArsivDenetleyici::hataMetni() const {
    const std::exception_ptr h = yuklemeHatasi();
    return yukleniyor() || !h ? QString() : pkHataMetni(h);
}

PkKayitSorgusu ArsivDenetleyici::aramayla(const PkKayitSorgusu &s, const QString &metin) const {
    PkKayitSorgusuDegisimi d;
    d.ara = metin;
    return s.copyWith(1, d);
}

void ArsivDenetleyici::aramaUygula(const QString &metin) {
    QCoro::Task<> t = sorguyla(aramayla(sorgu(), metin));
    Q_UNUSED(t)
}

std::optional<PaketVideo> ArsivDenetleyici::seciliVideo() const {
    if (!detay_ || detay_->videolar.isEmpty())
        return std::nullopt;
    // videoSec bounds the index only from below; the upper bound is applied here, where the parts
    // are known: index 3 with two parts gives the second.
    return detay_->videolar.at(std::clamp<qsizetype>(videoIndeksi_, 0, detay_->videolar.size() - 1));
}

QCoro::Task<> ArsivDenetleyici::yenile() {
    // The page shown stays until the answer replaces it.
    co_await oku(sorgu(), true);
}

QCoro::Task<> ArsivDenetleyici::sorguyla(PkKayitSorgusu sorgu) {
    co_await oku(std::move(sorgu), true);
}

QList<qint64> ArsivDenetleyici::kimlikler(const PkKayitSayfasi &s) const {
    QList<qint64> l;
    for (const PaketlemeKaydi &k : s.kayitlar)
        l.append(k.id);
    return l;
}

// The record is taken by value: it has to live across the wait, while the page it came from may be
// replaced.
QCoro::Task<> ArsivDenetleyici::kaydiAc(PaketlemeKaydi kayit) {
    QPointer<ArsivDenetleyici> ben(this);
    const qint64 id = kayit.id;
    sec(id);
    detay_ = kayit;
    videoIndeksi_ = 0;
    detayYukleniyor_ = true;
    Q_EMIT degisti();
    std::optional<PaketlemeKaydi> cevap;
    try {
        cevap = co_await istemci_.kayit(id);
    } catch (...) {
    }
    // Another record opened meanwhile, or the detail closed: the answer is not this one's.
    if (!ben || !detay_ || detay_->id != id)
        co_return;
    if (cevap)
        detay_ = birlestir(std::move(*cevap), kayit);
    detayYukleniyor_ = false;
    Q_EMIT degisti();
}

void ArsivDenetleyici::kapat() {
    sec(std::nullopt);
    detay_.reset();
    detayYukleniyor_ = false;
    Q_EMIT degisti();
}

void ArsivDenetleyici::videoSec(int indeks) {
    videoIndeksi_ = std::max(0, indeks);
    Q_EMIT degisti();
}

QCoro::Task<> ArsivDenetleyici::koru(qint64 videoId, bool koru) {
    QPointer<ArsivDenetleyici> ben(this);
    std::optional<bool> cevap;
    QString hata;
    try {
        cevap = co_await istemci_.videoKoru(videoId, koru);
    } catch (...) {
        hata = pkHataMetni(std::current_exception());
    }
    if (!ben)
        co_return;
    if (!cevap) {
        Q_EMIT koruHatasi(hata);
        co_return;
    }
    if (!detay_)
        co_return;
    // The answered value is stored, not the one asked for. If the part is not in the detail open
    // by now, nothing is changed.
    for (PaketVideo &v : detay_->videolar)
        if (v.id == videoId)
            v.koru = *cevap;
    Q_EMIT degisti();
}

qint64 ArsivDenetleyici::sayfaSayisi(const PkKayitSayfasi &s) {
    if (s.toplam <= 0)
        return 1;
    // A page size of 0 counts as 1, so the division holds. The sum rounds up: 26 records at 25 a
    // page give (26 + 24) / 25 = 2, and 25 records give 1.
    const qint64 adet = std::max<qint64>(1, s.adet);
    return (s.toplam + adet - 1) / adet;
}

QString ArsivDenetleyici::aralikMetni(const PkKayitSayfasi &s) {
    const qint64 adet = std::max<qint64>(1, s.adet);
    // Page 2 of 26 records at 25 a page holds one: bas is 26 and son is min(26, 25 + 1), which
    // reads 26–26 / 26. An empty page 3 has bas 51 and son 26, so it reads 51–51 / 26.
    const qint64 bas = (s.sayfa - 1) * adet + 1;
    const qint64 son = std::min(s.toplam, (s.sayfa - 1) * adet + qint64(s.kayitlar.size()));
    // A page past the end (records deleted between two loads) shows its own start alone.
    const qint64 gosterilenSon = std::max(bas, son);
    return QStringLiteral("%1–%2 / %3")
        .arg(std::min(bas, std::max<qint64>(s.toplam, bas)))
        .arg(gosterilenSon)
        .arg(s.toplam);
}

ArsivDenetleyici::TarihSecimi ArsivDenetleyici::tarihSecimi(const PkKayitSorgusu &sorgu, const QDate &bugun) {
    const auto gun = [&bugun](const QString &metin) {
        const std::optional<QDateTime> t = crTarihOku(metin);
        return t && t->isValid() ? t->date() : bugun;
    };
    return {QDate(bugun.year() - 2, 1, 1), bugun, gun(sorgu.tarih1), gun(sorgu.tarih2)};
}

QCoro::Task<> ArsivDenetleyici::tarihlerle(QDate baslangic, QDate bitis) {
    PkKayitSorgusu yeni = sorgu().copyWith(1, {.tarih1 = gunMetni(baslangic), .tarih2 = gunMetni(bitis)});
    co_await sorguyla(yeni);
}

} // namespace tarvix
