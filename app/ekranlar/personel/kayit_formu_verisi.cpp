/*
 * Turns a record, or the start day of a new one, into plain text and date inputs, checks them and
 * builds the JSON body. doldur sets the type first, because the flag methods that steer its later
 * steps read it; dogrula and govde then read the same inputs with the same number rules. govde
 * checks nothing and fills gaps with 0 or an empty string, so dogrula has to come back empty
 * before the body is used.
 */
#include "app/ekranlar/personel/kayit_formu_verisi.h"

#include "app/core/tr_bicim.h"
#include "app/ekranlar/ortak/pr_sayi.h"
#include "app/ekranlar/personel/personel_bicim.h"

#include <nlohmann/json.hpp>

namespace tarvix {

namespace {

std::optional<QDate> gunu(const QString &metin) {
    const std::optional<QDateTime> an = crTarihOku(metin);
    return an ? std::optional(an->date()) : std::nullopt;
}

std::string u8(const QString &s) {
    return s.toStdString();
}

} // namespace

KayitFormuVerisi KayitFormuVerisi::doldur(const KayitTuru &tur, const PersonelSecenekleri &secenekler,
                                          const std::optional<KayitSatiri> &mevcut, std::optional<QDate> bas,
                                          std::optional<QDate> bit) {
    KayitFormuVerisi v;
    v.tur = tur;
    if (mevcut) {
        v.id = mevcut->id;
        v.tutarGizli = mevcut->tutarGizli;
        v.baslik = mevcut->baslik;
        // A hidden amount leaves its input empty. tutarGoster is then false, so dogrula does not
        // ask for it and govde leaves the key out instead of sending a 0.
        v.tutar = mevcut->tutarGizli ? QString() : prSayiGirdisi(mevcut->tutar);
        v.puan = prSayiGirdisi(mevcut->puan);
        v.notlar = mevcut->notlar;
        v.personelId = mevcut->personelId;
        v.personelAd = mevcut->personelAd;
        v.izinTuru = mevcut->izinTuru;
        v.durum = mevcut->durum;
        v.bas = gunu(mevcut->baslangic);
        v.bit = gunu(mevcut->bitis);
    } else {
        v.bas = bas;
        // A new record given only a start day begins as a one-day record.
        v.bit = bit ? bit : bas;
    }
    if (v.izinTuru.isEmpty() && tur.izinTurlu && !secenekler.izinTurleri.isEmpty())
        v.izinTuru = secenekler.izinTurleri.first().first;
    if (v.durum.isEmpty()) {
        // An edited record without a status comes through here too. The type's first starting
        // status wins; its default serves only when that list is empty.
        const PrSozluk yeni = tur.yeniKayitDurumlari();
        v.durum = yeni.isEmpty() ? tur.varsayilanDurum : yeni.first().first;
    }
    if (v.saatli()) {
        const std::optional<QDateTime> b = mevcut ? crTarihOku(mevcut->baslangic) : std::nullopt;
        const std::optional<QDateTime> s = mevcut ? crTarihOku(mevcut->bitis) : std::nullopt;
        // Seconds are dropped: a start at 08:30:45 opens as 08:30. A new record, or an instant
        // that can't be read, gets 09:00 and 18:00.
        v.basSaat = b ? QTime(b->time().hour(), b->time().minute()) : QTime(9, 0);
        v.bitSaat = s ? QTime(s->time().hour(), s->time().minute()) : QTime(18, 0);
    }
    return v;
}

std::optional<QDateTime> KayitFormuVerisi::birlestir(const std::optional<QDate> &gun,
                                                     const std::optional<QTime> &saat, bool gunSonu) const {
    if (!gun)
        return std::nullopt;
    if (saatli())
        return QDateTime(*gun, saat ? QTime(saat->hour(), saat->minute()) : QTime(0, 0));
    // The clock times are ignored here. A leave on 3 May alone runs from 00:00:00 to 23:59:59, so
    // a one-day record passes the order check in dogrula.
    return QDateTime(*gun, gunSonu ? QTime(23, 59, 59) : QTime(0, 0));
}

std::optional<QDateTime> KayitFormuVerisi::basAni() const {
    return birlestir(bas, basSaat, false);
}

std::optional<QDateTime> KayitFormuVerisi::bitAni() const {
    return birlestir(bit ? bit : bas, bitSaat, true);
}

void KayitFormuVerisi::basAyarla(std::optional<QDate> gun) {
    bas = gun;
    // Only an end that would fall before the start moves. With 10 to 12 May, a start on the 15th
    // makes both the 15th, while a start on the 11th leaves the 12th.
    if (gun && bit && *bit < *gun)
        bit = gun;
}

std::optional<int> KayitFormuVerisi::isGunu() const {
    if (!tur.izinTurlu || !bas)
        return std::nullopt;
    return prIsGunu(*bas, bit ? *bit : *bas);
}

QString KayitFormuVerisi::isGunuIpucu() const {
    const std::optional<int> n = isGunu();
    return n ? QString::number(*n) +
                   QStringLiteral(" iş günü (hafta sonu hariç; resmi tatil sunucuda düşülür)")
             : QString();
}

DpxSayiKurali kayitTutarKurali() {
    return prSayiKurali(0);
}

DpxSayiKurali kayitPuanKurali() {
    DpxSayiKurali k = prSayiKurali(0, 100, {});
    k.enCokDahil = true;
    k.sabitOndalik = false;
    return k;
}

PrAlanHatalari KayitFormuVerisi::dogrula() const {
    PrAlanHatalari h;
    if (!personelId)
        h.append({QStringLiteral("personel_id"), QStringLiteral("Personel seçin.")});
    if (baslik.trimmed().isEmpty())
        h.append({QStringLiteral("baslik"), QStringLiteral("Başlık zorunludur.")});
    if (tur.tarihli) {
        if (!bas && tur.baslangicZorunlu)
            h.append({QStringLiteral("baslangic"), QStringLiteral("Başlangıç tarihi seçin.")});
        const std::optional<QDateTime> b = basAni(), s = bitAni();
        // Equal instants pass. Overtime from 22:00 to 02:00 without an end day is put on one day
        // and refused; it needs the next day as its end.
        if (b && s && *s < *b)
            h.append({QStringLiteral("bitis"), QStringLiteral("Bitiş, başlangıçtan önce olamaz.")});
    }
    if (tutarGoster()) {
        const DpxSayiOkumasi t = dpxSayiCoz(tutar, kayitTutarKurali());
        // The parser's message is for text that was typed but can't be read; an empty amount goes
        // on to the greater-than-zero check.
        if (!t.tamam() && !t.bos())
            h.append({QStringLiteral("tutar"), t.hata});
        else if (!(t.deger > 0))
            h.append({QStringLiteral("tutar"), QStringLiteral("Tutar 0'dan büyük olmalı.")});
    }
    // The score is optional: a blank one is accepted here and goes as an empty string in govde.
    if (tur.puanli && !puan.trimmed().isEmpty()) {
        if (const DpxSayiOkumasi p = dpxSayiCoz(puan, kayitPuanKurali()); !p.tamam())
            h.append({QStringLiteral("puan"), p.hata});
    }
    return h;
}

Json KayitFormuVerisi::govde() const {
    Json g = Json::object();
    g["tur"] = u8(tur.anahtar);
    g["personel_id"] = personelId.value_or(0);
    g["baslik"] = u8(baslik.trimmed());
    g["notlar"] = u8(notlar.trimmed());
    // The status goes only with a new record; the body of an edit has no such key.
    if (!duzenleme())
        g["durum"] = u8(durum);
    if (tur.izinTurlu)
        g["izin_turu"] = u8(izinTuru);
    if (tur.tarihli) {
        const std::optional<QDateTime> b = basAni();
        g["baslangic"] = b ? u8(prAn(*b)) : std::string();
        if (bitisVar()) {
            const std::optional<QDateTime> s = bitAni();
            g["bitis"] = s ? u8(prAn(*s)) : std::string();
        }
    }
    if (tutarGoster()) {
        const std::optional<double> t = prSayiOku(tutar, kayitTutarKurali());
        g["tutar"] = u8(t ? prSayiYaz(*t) : QStringLiteral("0"));
    }
    if (tur.puanli) {
        const std::optional<double> p = prSayiOku(puan, kayitPuanKurali());
        g["puan"] = p ? u8(prSayiYaz(*p)) : std::string();
    }
    return g;
}

void KayitFormuVerisi::sonrakiIcinBosalt() {
    baslik.clear();
    tutar.clear();
    puan.clear();
    notlar.clear();
}

} // namespace tarvix
