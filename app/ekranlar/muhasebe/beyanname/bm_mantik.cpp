/*
 * Pure rules over in-memory values: nothing here opens a window, sends a request or keeps state
 * between calls. The filter narrows a list already loaded, the rights computed from the user's and
 * the reply's permissions decide which row actions appear, and the form functions turn typed text
 * into messages or into a body of changed fields. Amount text goes through the same parsing rule
 * in the edit body and in the payment check, so both read a typed number alike.
 */
#include "app/ekranlar/muhasebe/beyanname/bm_mantik.h"

#include "app/core/tr_bicim.h"
#include "app/ekranlar/muhasebe/muhasebe_ortak.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_okuyucular.h"

#include <cmath>

namespace tarvix {

// An argument left out keeps the current value, while an empty text given on purpose overwrites
// it. Passing an empty tur therefore clears the type filter instead of leaving it alone.
MhSuzgec MhSuzgec::kopya(std::optional<QString> q_, std::optional<QString> durum_,
                         std::optional<QString> tur_, std::optional<QString> dosya_) const {
    MhSuzgec s = *this;
    if (q_)
        s.q = *q_;
    if (durum_)
        s.durum = *durum_;
    if (tur_)
        s.tur = *tur_;
    if (dosya_)
        s.dosya = *dosya_;
    return s;
}

// A search of spaces only counts as empty, matching uygula, which trims q before it searches.
bool MhSuzgec::bos() const {
    return q.trimmed().isEmpty() && durum == u"tumu" && tur.isEmpty() && dosya == u"tumu";
}

QStringList MhSuzgec::aramaMetinleri(const QList<MhBeyanname> &liste) {
    QStringList l;
    l.reserve(liste.size());
    // One text is made per item, in list order, because uygula pairs texts and items by index.
    for (const MhBeyanname &b : liste)
        l << crKucuk(b.baslik + u' ' + b.aciklama);
    return l;
}

QList<MhBeyanname> MhSuzgec::uygula(const QList<MhBeyanname> &liste, const QDate &bugun) const {
    // The texts are built only when there is something to search for; with a blank q the other
    // overload never reads them.
    return uygula(liste, q.trimmed().isEmpty() ? QStringList() : aramaMetinleri(liste), bugun);
}

QList<MhBeyanname> MhSuzgec::uygula(const QList<MhBeyanname> &liste, const QStringList &metinler,
                                    const QDate &bugun) const {
    const QString igne = crKucuk(q.trimmed());
    // The status test depends on the day, so one day is fixed before the loop and used for the
    // whole list.
    const QDate gun = bugun.isValid() ? bugun : rpBugun();
    QList<MhBeyanname> sonuc;
    for (qsizetype i = 0; i < liste.size(); ++i) {
        const MhBeyanname &b = liste.at(i);
        // metinler must come from this same list. An item without a text at its index cannot match
        // a search and is dropped, but without a search the texts may be empty.
        if (!igne.isEmpty() && (i >= metinler.size() || !metinler.at(i).contains(igne)))
            continue;
        // The comparison uses the status computed for gun, not the stored durum, so the same item
        // can pass on one day and fail on another.
        if (durum != u"tumu" && b.suzgecDurumu(gun) != durum)
            continue;
        if (!tur.isEmpty() && b.tur != tur)
            continue;
        if ((dosya == u"var" && !b.dosyaVar) || (dosya == u"yok" && b.dosyaVar))
            continue;
        sonuc.append(b);
    }
    return sonuc;
}

QString MhSuzgec::rotaDurumu(const QString &durum) {
    for (const char *d : {"bekliyor", "gecikti", "odendi", "iptal"})
        if (durum == QLatin1String(d))
            return durum;
    return QStringLiteral("tumu");
}

MhBeyannameHaklari MhBeyannameHaklari::hesapla(const RpYetki &yetki, const RpIzinler &iz,
                                               const std::optional<QList<MhHesap>> &hesaplar) {
    MhBeyannameHaklari h;
    h.gor = yetki.muhasebeGor;
    // This is settled first because buradaYukle, sil and hesabaIsle build on it. A value in the
    // reply wins over the user's own right, which serves only when the reply has none.
    h.duzenle =
        iz.oku({u"duzenle", u"edit", u"accounting.edit", u"muhasebe.edit"}).value_or(yetki.muhasebeDuzenle);
    h.buradaYukle = h.duzenle && iz.oku({u"yukle", u"upload"}).value_or(false);
    h.sil = iz.oku({u"sil", u"delete", u"cop", u"accounting.delete", u"muhasebe.delete"}).value_or(h.duzenle);
    if (h.duzenle) {
        // An explicit answer in the reply decides alone. Otherwise the user's finance right
        // counts, except when the reply carried an account list and it is empty, since there is
        // then no account to pay from.
        if (const auto v = iz.oku({u"kasaya_isle", u"hesaba_isle", u"nakit.create", u"finance.create"}))
            h.hesabaIsle = *v;
        else if (yetki.finansEkle)
            h.hesabaIsle = !hesaplar || !hesaplar->isEmpty();
    }
    h.isleGeriAl = iz.oku({u"kasa_geri_al", u"nakit.delete", u"finance.delete"}).value_or(false);
    return h;
}

QList<MhSatirEylemi> mhSatirEylemleri(const MhBeyanname &b, const MhBeyannameHaklari &h, bool cop) {
    QList<MhSatirEylemi> l;
    // In the bin, restoring is the sole action, and it needs the same right as deleting.
    if (cop) {
        if (h.sil)
            l.append(MhSatirEylemi::geriYukle);
        return l;
    }
    if (h.duzenle && b.durum != u"odendi" && b.durum != u"iptal")
        l.append(MhSatirEylemi::odendi);
    // A payment tied to a finance movement (finansHareketId of 1 or more) also needs isleGeriAl;
    // one without a movement needs just the edit right.
    if (h.duzenle && b.durum == u"odendi" && (b.finansHareketId < 1 || h.isleGeriAl))
        l.append(MhSatirEylemi::odenmedi);
    if (h.duzenle && b.durum != u"iptal")
        l.append(MhSatirEylemi::duzenle);
    if (h.sil)
        l.append(MhSatirEylemi::cope);
    return l;
}

MhEtiketler mhEtiketHaritasi(const MhEtiketler &sunucu) {
    MhEtiketler l = mhTurAdlari();
    for (const auto &[anahtar, etiket] : sunucu) {
        // The search also covers keys appended earlier in this loop, so a key the server sends
        // twice stays a single entry with the last label.
        auto it = std::find_if(l.begin(), l.end(), [&](const auto &p) { return p.first == anahtar; });
        if (it != l.end())
            it->second = etiket;
        else
            l.append({anahtar, etiket});
    }
    return l;
}

QString mhDosyaDenetle(const QString &ad, qint64 boyut) {
    const qsizetype nokta = ad.lastIndexOf(u'.');
    // The ending is lower-cased, so "rapor.PDF" passes as "pdf"; a name without a dot gives an
    // empty ending and is refused.
    const QString uzanti = nokta < 0 ? QString() : ad.mid(nokta + 1).toLower();
    static const QStringList izinli{"pdf", "jpg", "jpeg", "png", "webp"};
    if (!izinli.contains(uzanti))
        return QStringLiteral("Yalnız PDF, JPG, PNG ya da WEBP yüklenebilir.");
    if (boyut < 1)
        return QStringLiteral("Dosya boş.");
    // The limit itself is allowed: 10485760 bytes pass, 10485761 do not.
    if (boyut > kMhDosyaSiniri)
        return QStringLiteral("Dosya 10 MB sınırını aşıyor.");
    return {};
}

QString mhUzanti(const QString &icerikTuru) {
    // Parameters after the semicolon are cut, so "image/jpeg; q=1" still gives "jpg".
    const QString t = icerikTuru.section(u';', 0, 0).trimmed().toLower();
    if (t == u"application/pdf")
        return QStringLiteral("pdf");
    if (t == u"image/jpeg" || t == u"image/jpg")
        return QStringLiteral("jpg");
    if (t == u"image/png")
        return QStringLiteral("png");
    if (t == u"image/webp")
        return QStringLiteral("webp");
    return {};
}

QString mhIndirilenAd(const QString &sunucuAdi, qint64 id, const QString &uzanti) {
    QString kok = sunucuAdi;
    // The server's own ending counts only when it is the type's: "x.sh" of a PDF is "x.sh.pdf".
    if (const qsizetype nokta = kok.lastIndexOf(u'.'); nokta > 0) {
        const QString son = kok.mid(nokta + 1).toLower();
        // "jpeg" counts as the ending of type "jpg", so "fis.jpeg" becomes "fis.jpg" and not
        // "fis.jpeg.jpg".
        if (son == uzanti || (uzanti == u"jpg" && son == u"jpeg"))
            kok.truncate(nokta);
    }
    if (kok.isEmpty())
        kok = QStringLiteral("beyanname-%1").arg(id);
    return uzanti.isEmpty() ? kok : kok + u'.' + uzanti;
}

Json mhDuzenlemeGovdesi(const MhBeyanname &k, const MhFormGirdisi &g) {
    Json m = Json::object();
    const QString baslik = g.baslik.trimmed();
    if (baslik != k.baslik)
        m["baslik"] = baslik.toStdString();
    if (g.tur && *g.tur != k.tur)
        m["tur"] = g.tur->toStdString();
    // The stored date is cut to its first ten characters so that a time part does not count as a
    // change. An unset date sends nothing.
    if (g.sonOdeme && rpGun(*g.sonOdeme) != k.sonOdemeTarihi.left(10))
        m["son_odeme_tarihi"] = rpGun(*g.sonOdeme).toStdString();
    const QString tm = g.tutar.trimmed();
    const std::optional<double> yeni = dpxSayiOku(tm, mhTutarKurali());
    // The amount is sent when it appears, disappears or moves by more than 0.004: from 100,
    // 100.003 is left out and 100.01 is sent. Clearing the field sends null.
    if (yeni.has_value() != k.tutar.has_value() || (yeni && k.tutar && std::abs(*yeni - *k.tutar) > 0.004))
        m["tutar"] = yeni ? Json(*yeni) : Json(nullptr);
    const int yil = g.yil.value_or(0), ay = g.ay.value_or(0);
    // Year and month travel together even if one changed. Clearing the month of 3/2024 sends 2024
    // and null; 0 stands for unset in the comparison.
    if (yil != k.donemYil || ay != k.donemAy) {
        m["donem_yil"] = yil >= 1 ? Json(yil) : Json(nullptr);
        m["donem_ay"] = ay >= 1 ? Json(ay) : Json(nullptr);
    }
    const QString aciklama = g.aciklama.trimmed();
    if (aciklama != k.aciklama)
        m["aciklama"] = aciklama.toStdString();
    return m;
}

int mhVarsayilanAy(const QDate &bugun) {
    // January wraps to December, and mhVarsayilanYil steps back with it: 15 January 2025 gives 12
    // and 2024.
    return bugun.month() == 1 ? 12 : bugun.month() - 1;
}

int mhVarsayilanYil(const QDate &bugun) {
    return bugun.month() == 1 ? bugun.year() - 1 : bugun.year();
}

const char *const kMhAylar[12] = {"Ocak",   "Şubat",   "Mart",  "Nisan", "Mayıs", "Haziran",
                                  "Temmuz", "Ağustos", "Eylül", "Ekim",  "Kasım", "Aralık"};

QString mhBaslikOnerisi(const std::optional<QString> &tur, const std::optional<int> &ay,
                        const std::optional<int> &yil, const MhEtiketler &turler) {
    if (!tur)
        return {};
    QString donem;
    if (yil) {
        // A month counts only beside a year and within 1 to 12, which also guards the array index.
        // Month 3 of 2025 gives "Mart 2025 ", its trailing space joining the type's label.
        donem = ay && *ay >= 1 && *ay <= 12
                    ? QStringLiteral("%1 %2 ").arg(QString::fromUtf8(kMhAylar[*ay - 1])).arg(*yil)
                    : QStringLiteral("%1 ").arg(*yil);
    }
    if (*tur == u"generic")
        return donem + QStringLiteral("Beyanname");
    return donem + mhTurEtiketi(*tur, &turler) + QStringLiteral(" Beyannamesi");
}

MhEtiketler mhFormDenetle(const MhFormGirdisi &g, bool yeni, bool dosyaVar, const QString &dosyaHatasi) {
    // Checks do not stop at the first failure, so the form can mark all its wrong fields together.
    MhEtiketler h;
    if (yeni && !dosyaVar)
        h.append({QStringLiteral("dosya"),
                  dosyaHatasi.isEmpty() ? QStringLiteral("Beyanname dosyasını seçin.") : dosyaHatasi});
    if (!g.tur)
        h.append({QStringLiteral("tur"), QStringLiteral("Beyanname türünü seçin.")});
    if (g.baslik.trimmed().isEmpty())
        h.append({QStringLiteral("baslik"), QStringLiteral("Başlık zorunludur.")});
    if (!g.sonOdeme)
        h.append({QStringLiteral("son_odeme_tarihi"), QStringLiteral("Son ödeme tarihini seçin.")});
    if (const std::optional<QString> hata = mhTutarHatasi(g.tutar))
        h.append({QStringLiteral("tutar"), *hata});
    if (g.ay && !g.yil)
        h.append({QStringLiteral("donem_yil"), QStringLiteral("Ay seçildiyse yıl da seçilmeli.")});
    return h;
}

MhOdemeDenetimi mhOdemeDenetle(const QString &tutarMetni, bool hesabaIsle, std::optional<qint64> hesapId,
                               const QList<MhHesap> &hesaplar) {
    MhOdemeDenetimi d;
    if (const std::optional<QString> hata = mhTutarHatasi(tutarMetni)) {
        d.hata = *hata;
        return d;
    }
    // Text that yields no number becomes 0, which is accepted unless the payment is posted to an
    // account.
    d.tutar = dpxSayiOku(tutarMetni, mhTutarKurali()).value_or(0);
    if (hesabaIsle) {
        // The id must still be in the given list; a selection that has dropped out of it is
        // treated as no selection.
        const bool var = hesapId && std::any_of(hesaplar.begin(), hesaplar.end(),
                                                [&](const MhHesap &h) { return h.id == *hesapId; });
        if (!var)
            d.hata = QStringLiteral("Ödemenin çıkacağı kasa/banka hesabını seçin.");
        else if (d.tutar <= 0)
            d.hata = QStringLiteral("Hesaba işlemek için tutar girin.");
    }
    return d;
}

std::optional<qint64> mhVarsayilanHesap(const QList<MhHesap> &hesaplar) {
    // If several accounts are marked default, the first in list order wins.
    for (const MhHesap &h : hesaplar)
        if (h.varsayilan)
            return h.id;
    if (hesaplar.isEmpty())
        return std::nullopt;
    return hesaplar.first().id;
}

} // namespace tarvix
