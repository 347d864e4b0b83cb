/*
 * Takes a scan from raw text to an answered history entry. okut files a pending entry at once,
 * waits for the lookup, then finds the entry again by its number, because the list may have
 * changed meanwhile. gosterilen_ and gecIptali_ hold scan numbers rather than pointers, so a
 * removed entry simply reads as none. kaydet hands the list out and bildir announces a change;
 * both fall silent after birak.
 */
#include "app/ekranlar/siparis_kontrol/sk_istasyon.h"

#include "app/ekranlar/kasa/cekirdek/ks_barkod.h"
#include "app/ekranlar/siparis_kontrol/sk_hata.h"

#include <QPointer>
#include <QSet>

#include <algorithm>

namespace tarvix {

SkIstasyon::SkIstasyon(Arama ara, GecmisKaydet gecmisKaydet, SonucGeldi sonucGeldi, QObject *ust)
    : QObject(ust), ara_(std::move(ara)), gecmisKaydet_(std::move(gecmisKaydet)),
      sonucGeldi_(std::move(sonucGeldi)), saat_([] { return QDateTime::currentDateTime(); }) {}

// The first matching handler wins, so the specific types stand before std::exception. A null
// pointer skips the rethrow, which requires a real exception, and ends in skHataMetni like an
// unknown type does.
QString SkIstasyon::hataMetni(std::exception_ptr hata) {
    try {
        if (hata)
            std::rethrow_exception(hata);
    } catch (const SkHata &h) {
        return h.message();
    } catch (const ApiException &h) {
        return h.message();
    } catch (const std::exception &h) {
        QString m = QString::fromUtf8(h.what());
        // The prefix is 11 characters long, so "Exception: timeout" becomes "timeout".
        if (m.startsWith(QLatin1String("Exception: ")))
            m = m.mid(11);
        return m.isEmpty() ? skHataMetni(hata) : m;
    } catch (...) {
    }
    return skHataMetni(hata);
}

QCoro::Task<> SkIstasyon::okut(QString ham) {
    const QString kod = ksBarkodNormalize(ham);
    if (kod.isEmpty() || birakildi_)
        co_return;
    const int no = sira_.yeni();
    gecmis_.prepend(SkGecmisKaydi{.no = no, .barkod = kod, .zaman = saat_()});
    while (gecmis_.size() > kEnFazlaKayit)
        gecmis_.removeLast();
    gosterilen_ = no;
    bildir();

    SkSonuc sonuc;
    // 120 characters still go to the lookup, 121 do not; the error then takes the same path as an
    // answer.
    if (kod.size() > kEnUzunBarkod) {
        sonuc = SkSonuc::hata(kod, kCokUzun);
    } else {
        // The station can be destroyed during the wait; this pointer lives in the coroutine frame
        // and tells so before a member is touched. The copy of ara_ likewise keeps the callable
        // alive until the lookup ends.
        QPointer<SkIstasyon> ben(this);
        std::exception_ptr hata;
        try {
            Arama ara = ara_;
            sonuc = co_await ara(kod, no);
        } catch (...) {
            hata = std::current_exception();
        }
        if (!ben || birakildi_)
            co_return;
        if (hata)
            sonuc = SkSonuc::hata(kod, hataMetni(hata));
    }

    // Looked up only now, since a pointer taken before the wait could dangle. It is null when
    // newer scans pushed the entry out of the list.
    SkGecmisKaydi *kayit = bul(no);
    const QString anahtar = sonuc.siparisAnahtari();
    if (kayit) {
        kayit->sonuc = sonuc;
        // Only older, already answered entries count: scan 7 is a repeat if scan 4 was answered
        // with the same key. An empty key matches nothing, so failed lookups are not repeats.
        kayit->tekrar =
            !anahtar.isEmpty() && std::any_of(gecmis_.cbegin(), gecmis_.cend(), [&](const SkGecmisKaydi &k) {
                return k.no < no && k.sonuc && k.sonuc->siparisAnahtari() == anahtar;
            });
    }
    const bool guncel = sira_.guncel(no);
    if (kayit) {
        if (guncel)
            gosterilen_ = no;
        else if (sonuc.karar == SkKarar::iptal || sonuc.karar == SkKarar::iade)
            gecIptali_ = no;
    }
    if (sonucGeldi_)
        sonucGeldi_(sonuc, guncel);
    kaydet();
    bildir();
}

void SkIstasyon::gecmisiYukle(const QList<SkGecmisKaydi> &kayitlar) {
    QSet<int> numaralar;
    for (const SkGecmisKaydi &k : gecmis_)
        numaralar.insert(k.no);
    // An entry already in memory wins over a stored one with the same number.
    for (const SkGecmisKaydi &k : kayitlar)
        if (!numaralar.contains(k.no)) {
            gecmis_.append(k);
            numaralar.insert(k.no);
        }
    for (const SkGecmisKaydi &k : gecmis_)
        sira_.son = std::max(sira_.son, k.no);
    // The trim below cuts from the end, so the lowest numbers must be there first.
    std::stable_sort(gecmis_.begin(), gecmis_.end(),
                     [](const SkGecmisKaydi &a, const SkGecmisKaydi &b) { return a.no > b.no; });
    while (gecmis_.size() > kEnFazlaKayit)
        gecmis_.removeLast();
    if (gosterilen_ && !bul(*gosterilen_))
        gosterilen_.reset();
    if (gecIptali_ && !bul(*gecIptali_))
        gecIptali_.reset();
    bildir();
}

int SkIstasyon::kontrolSayisi() const {
    return int(std::count_if(gecmis_.cbegin(), gecmis_.cend(), [](const SkGecmisKaydi &k) {
        return k.sonuc && sk_karar::kontrol(k.sonuc->karar);
    }));
}

// Disjoint from kontrolSayisi, because sk_karar::kontrol is false for both of these decisions;
// pending entries count in neither.
int SkIstasyon::iptalSayisi() const {
    return int(std::count_if(gecmis_.cbegin(), gecmis_.cend(), [](const SkGecmisKaydi &k) {
        return k.sonuc && (k.sonuc->karar == SkKarar::iptal || k.sonuc->karar == SkKarar::iade);
    }));
}

std::optional<SkGecmisKaydi> SkIstasyon::kayit(std::optional<int> no) const {
    if (!no)
        return std::nullopt;
    for (const SkGecmisKaydi &k : gecmis_)
        if (k.no == *no)
            return k;
    return std::nullopt;
}

// The pointer goes into gecmis_ and holds only until the list is next changed.
SkGecmisKaydi *SkIstasyon::bul(int no) {
    for (SkGecmisKaydi &k : gecmis_)
        if (k.no == no)
            return &k;
    return nullptr;
}

void SkIstasyon::goster(int no) {
    if (!bul(no))
        return;
    gosterilen_ = no;
    if (gecIptali_ == no)
        gecIptali_.reset();
    bildir();
}

void SkIstasyon::gecIptaliKapat() {
    gecIptali_.reset();
    bildir();
}

void SkIstasyon::paneliTemizle() {
    gosterilen_.reset();
    bildir();
}

void SkIstasyon::gecmisiTemizle() {
    // A pending entry has to stay so that its okut can still find it when the answer comes.
    gecmis_.removeIf([](const SkGecmisKaydi &k) { return !k.bekliyor(); });
    if (gosterilen_ && !bul(*gosterilen_))
        gosterilen_.reset();
    if (gecIptali_ && !bul(*gecIptali_))
        gecIptali_.reset();
    kaydet();
    bildir();
}

void SkIstasyon::rafaDonduIsaretle(const QString &anahtar) {
    // Answers without an order number share the empty key, so without this check they would all be
    // marked.
    if (anahtar.isEmpty())
        return;
    for (SkGecmisKaydi &k : gecmis_)
        if (k.sonuc && k.sonuc->siparisAnahtari() == anahtar)
            k.rafaDondu = true;
    kaydet();
    bildir();
}

void SkIstasyon::birak() {
    birakildi_ = true;
}

void SkIstasyon::kaydet() {
    if (gecmisKaydet_ && !birakildi_)
        gecmisKaydet_(gecmis_);
}

void SkIstasyon::bildir() {
    if (!birakildi_)
        Q_EMIT degisti();
}

} // namespace tarvix
