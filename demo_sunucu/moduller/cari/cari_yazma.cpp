/*
 * Registers the POST routes that change an account's type and state, book and delete its
 * movements, and close its invoices in bulk. A request goes through the permission check in yol,
 * then to its handler, directly or through tekrarsizYaz when it has a request id. Accounts,
 * invoices and movements are separate arrays of DemoVeri joined by ids: a closed invoice and its
 * movement point at each other, and a movement may also name an entry in DemoFinans. Deleting a
 * movement follows those links back. Balances are not stored here but worked out by Defter from
 * the current data, so they are asked for after the write.
 */
#include "demo_sunucu/moduller/cari/cari_yazma.h"

#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_tekrar.h"
#include "demo_sunucu/moduller/cari/cari_defter.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <optional>

namespace tarvix::demo::cari {

namespace {

const QString kYetkiYok = QStringLiteral("Bu işlem için yetkiniz yok.");

// One rule for the account writes and, through cariTekrarKurali, the classification writes. Both
// name the same document, so a request id used by one group is also known to the other.
const TekrarKurali kTekrar{.belge = QStringLiteral("cari/istekler"),
                           .alan = "istek_id",
                           .cakismaKodu = QStringLiteral("ISTEK_KIMLIGI_CAKISMA"),
                           .cakismaMesaji = QStringLiteral("Bu işlem numarası başka bir işlemde kullanıldı."),
                           .govdeyleKarsilastir = true,
                           .tekrarIsaretle = true};

// Refuses unless the user holds an "access" object of version 2 whose permissions contain exactly
// this key; there is no wider permission that includes it.
bool yetkili(const DemoIstek &istek, const char *anahtar) {
    const Json erisim = istek.kullanici.is_object() ? istek.kullanici.value("access", Json()) : Json();
    if (!erisim.is_object() || erisim.value("version", 0) != 2)
        return false;
    const Json izinler = erisim.value("permissions", Json::array());
    return std::find(izinler.begin(), izinler.end(), Json(anahtar)) != izinler.end();
}

// Reads an id from a whole number or numeric text. Null, fractional numbers and unreadable text
// give 0, which the handlers take as no link or no choice.
qint64 tam(const Json &v) {
    if (v.is_number_integer())
        return v.get<qint64>();
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>()).toLongLong();
    return 0;
}

// Rounds to two decimals, halves away from zero: 12.346 becomes 12.35.
double kurus(double x) {
    return std::round(x * 100.0) / 100.0;
}

// Gives the live array of a document and replaces anything that is not an array with an empty one,
// so callers can append and erase at once.
Json &dizi(DemoVeri &veri, const char *ad) {
    Json &b = veri.belge(QString::fromLatin1(ad));
    if (!b.is_array())
        b = Json::array();
    return b;
}

// One above the highest id present, or 1 for an empty list. Once the row with the highest id is
// deleted its number is given again, so links to a deleted row must be cleared with it.
qint64 yeniId(const Json &liste) {
    qint64 enBuyuk = 0;
    for (const Json &k : liste)
        enBuyuk = std::max(enBuyuk, tam(k.value("id", Json())));
    return enBuyuk + 1;
}

// Cancelled invoices count as not open, though they are not paid either. A missing "odendi" means
// unpaid.
bool acik(const Json &f) {
    return !Defter::iptal(f) && f.value("odendi", false) != true;
}

// Manual payments or collections linked to no invoice: closing the invoices as well would count
// the same money twice.
bool tasar(const DemoVeri &veri, qint64 cariId) {
    for (const Json &m : veri.belge(QStringLiteral("cari/hareketler"))) {
        const QString tur = jsonMetni(m.value("tur", Json()));
        if (tam(m.value("cari_id", Json())) == cariId && (tur == u"tahsilat" || tur == u"odeme") &&
            tam(m.value("fatura_id", Json())) == 0)
            return true;
    }
    return false;
}

// Books the invoice's whole amount as paid (purchase) or collected (sale), gunOnce days before
// today (its own date unless given), and marks it paid by that movement.
void faturayiKapat(DemoVeri &veri, Json &fatura, std::optional<qint64> gunOnce = std::nullopt) {
    Json &hareketler = dizi(veri, "cari/hareketler");
    const bool alis = jsonMetni(fatura.value("tur", Json())) == u"alis";
    // Taken before the append, because the movement and the invoice's "odeme_id" must carry the
    // same number.
    const qint64 id = yeniId(hareketler);
    const Json gun = gunOnce ? Json(*gunOnce) : fatura.value("gun_once", Json(0));
    hareketler.push_back(
        {{"id", id},
         {"cari_id", fatura.value("cari_id", Json())},
         {"tur", alis ? "odeme" : "tahsilat"},
         {"gun_once", gun},
         {"tutar", kurus(Defter::tlTutar(fatura))},
         {"aciklama", std8(jsonMetni(fatura.value("no", Json())) + QStringLiteral(" nolu fatura"))},
         {"belge_no", ""},
         {"fatura_id", fatura.value("id", Json())}});
    // The invoice keeps its own record of the movement besides the movement's "fatura_id"; the
    // delete route accepts either link when it reopens the invoice.
    fatura["odendi"] = true;
    fatura["odeme_id"] = id;
    fatura["odeme_gun_once"] = gun;
}

// Keeps the positive ids in the order sent, repeats included: 5, "7", 0 and "x" give 5 and 7. A
// value that is not an array gives an empty list.
QList<qint64> idler(const Json &v) {
    QList<qint64> sonuc;
    if (v.is_array())
        for (const Json &x : v)
            if (const qint64 id = tam(x); id > 0)
                sonuc.append(id);
    return sonuc;
}

// Counts the rows that name the account in the three documents, cancelled invoices included. Only
// a passive account with no such rows may be deleted for good. The refusal sends these counts
// along, so the caller can see what stands in the way.
Json engeller(const DemoVeri &veri, const Json &c) {
    const qint64 id = tam(c.value("id", Json()));
    const auto say = [&](const char *belge) {
        qint64 n = 0;
        for (const Json &k : veri.belge(QString::fromLatin1(belge)))
            if (tam(k.value("cari_id", Json())) == id)
                ++n;
        return n;
    };
    const bool pasif = jsonMetni(c.value("durum", Json())) == u"pasif";
    const qint64 fatura = say("faturalar"), hareket = say("cari/hareketler"), teklif = say("cari/teklifler");
    return {{"pasif", pasif},          {"fatura", fatura},
            {"hareket", hareket},      {"teklif", teklif},
            {"diger", Json::object()}, {"silinebilir", pasif && fatura == 0 && hareket == 0 && teklif == 0}};
}

} // namespace

// Reads an amount as typed in Turkish style, ignoring spaces and the lira sign. Empty text
// succeeds with 0, so callers that need an amount must check for it themselves. On failure *sonuc
// is left as it was.
bool turkceSayiOku(const QString &metin, double *sonuc) {
    QString t;
    for (QChar c : metin.trimmed())
        if (!c.isSpace() && c != u'₺')
            t += c;
    if (t.isEmpty()) {
        *sonuc = 0;
        return true;
    }
    static const QRegularExpression kBinlikli(QStringLiteral("^-?\\d{1,3}(\\.\\d{3})+$"));
    // A comma settles the reading: the dots are then thousands marks, so "1.234,56" becomes
    // 1234.56. Without a comma, dots count as thousands marks only if each is followed by a full
    // group of three, so "1.234.567" is 1234567 but "12.5" stays 12.5.
    if (t.contains(u',')) {
        t.remove(u'.');
        t.replace(u',', u'.');
    } else if (kBinlikli.match(t).hasMatch()) {
        t.remove(u'.');
    }
    static const QRegularExpression kSayi(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    if (!kSayi.match(t).hasMatch())
        return false;
    bool tamam = false;
    const double d = t.toDouble(&tamam);
    if (!tamam || !std::isfinite(d))
        return false;
    *sonuc = d;
    return true;
}

const TekrarKurali &cariTekrarKurali() {
    return kTekrar;
}

void yazmalariKaydet(DemoSunucu &sunucu, std::function<DemoVeri &()> hazirla, std::function<QDate()> bugun) {
    using Isleyici = std::function<DemoYanit(DemoVeri &, const DemoIstek &)>;
    // A write with "X-Istek-Kimligi" is carried out once per id: the same body again answers the
    // first result, another body under a used id is refused.
    const auto yol = [&sunucu, hazirla](const char *kalip, const char *yetki, Isleyici isleyici) {
        const QString tur = QString::fromLatin1(kalip);
        // The route outlives this call, so it holds copies. yetki is kept as a bare pointer, which
        // works because the callers pass string literals; a temporary string would dangle.
        sunucu.yol(QStringLiteral("POST"), tur, [hazirla, yetki, isleyici, tur](const DemoIstek &istek) {
            if (!yetkili(istek, yetki))
                return zarfHata(403, kYetkiYok);
            const QString id = QString::fromUtf8(istek.baslik("X-Istek-Kimligi")).trimmed();
            DemoVeri &veri = hazirla();
            if (id.isEmpty())
                return isleyici(veri, istek);
            return tekrarsizYaz(veri, kTekrar, tur, id, istek, QString(),
                                [&] { return isleyici(veri, istek); });
        });
    };
    // With :id, the account must exist.
    const auto cariyle = [](std::function<DemoYanit(DemoVeri &, const DemoIstek &, Json &)> f) {
        // Looks the account up again on each request and hands the handler a reference to the
        // stored row, so assignments to c change the data directly.
        return [f](DemoVeri &veri, const DemoIstek &istek) {
            Json *c = veri.kayit(QStringLiteral("cariler"),
                                 Json(istek.parametre(QStringLiteral("id")).toLongLong()));
            if (!c)
                return zarfHata(404, QStringLiteral("Cari bulunamadı."));
            return f(veri, istek, *c);
        };
    };
    // Builds a fresh Defter on each call, so the result depends on when it is called: before a
    // write it gives the old balance, after it the new one.
    const auto bakiye = [bugun](const DemoVeri &veri, qint64 cariId) {
        return Defter(veri, bugun()).hesap(cariId);
    };

    yol("/cari/:id/tip", "customers.edit", cariyle([](DemoVeri &, const DemoIstek &i, Json &c) {
            const QString tip = jsonMetni(i.alan("cari_tipi"));
            if (tip != u"musteri" && tip != u"tedarikci" && tip != u"her_ikisi")
                return zarfHata(422, QStringLiteral("Geçersiz cari tipi."));
            c["cari_tipi"] = std8(tip);
            return zarfBasari({{"id", c.value("id", Json())}, {"cari_tipi", std8(tip)}},
                              QStringLiteral("Cari tipi güncellendi."));
        }));
    yol("/cari/:id/durum", "customers.edit", cariyle([](DemoVeri &, const DemoIstek &, Json &c) {
            c["durum"] = "aktif";
            return zarfBasari({{"id", c.value("id", Json())}, {"durum", "aktif"}},
                              QStringLiteral("Cari aktif edildi."));
        }));
    // Only marks the account passive; its row and movements stay, and the "durum" route makes it
    // active again. Being passive is also the first condition for the permanent delete.
    yol("/cari/:id/sil", "customers.delete", cariyle([](DemoVeri &, const DemoIstek &, Json &c) {
            c["durum"] = "pasif";
            return zarfBasari({{"id", c.value("id", Json())}, {"durum", "pasif"}},
                              QStringLiteral("Cari pasife alındı."));
        }));
    yol("/cari/:id/kalici/sil", "customers.delete", cariyle([](DemoVeri &veri, const DemoIstek &, Json &c) {
            const Json e = engeller(veri, c);
            if (!e.value("pasif", false))
                return zarfHata(409, QStringLiteral("Kalıcı silme yalnız pasif carilerde yapılabilir."),
                                {{"data", e}});
            if (!e.value("silinebilir", false))
                return zarfHata(409, QStringLiteral("Cari silinemez; bağlı kayıtları var."), {{"data", e}});
            Json &cariler = dizi(veri, "cariler");
            // A copy is needed: c is a reference to the row being removed, and remove_if moves
            // rows over one another while the comparison is still running.
            const Json id = c.value("id", Json());
            cariler.erase(std::remove_if(cariler.begin(), cariler.end(),
                                         [&](const Json &k) { return k.value("id", Json()) == id; }),
                          cariler.end());
            return zarfBasari(Json::object(), QStringLiteral("Cari kalıcı olarak silindi."));
        }));

    // The finance part is asked for on each request and may be null, in which case movements are
    // still booked, but without an entry on the finance side.
    DemoSunucu *sunucuYeri = &sunucu;
    yol("/cari-hareket", "customers.edit", [bakiye, bugun, sunucuYeri](DemoVeri &veri, const DemoIstek &i) {
        // With an invoice id the request closes that invoice in full: account, direction and
        // amount come from the invoice, and only the date is read from the body. Otherwise a free
        // movement is booked from the body's fields.
        if (const qint64 faturaId = tam(i.alan("fatura_id")); faturaId > 0) {
            Json *f = veri.kayit(QStringLiteral("faturalar"), Json(faturaId));
            if (!f)
                return zarfHata(404, QStringLiteral("Fatura bulunamadı."));
            // Has to come before the acik check, which is false for cancelled invoices too and
            // would report them as already paid.
            if (Defter::iptal(*f))
                return zarfHata(409, QStringLiteral("Fatura iptal edilmiş; ödendi olarak işaretlenemez."));
            if (!acik(*f))
                return zarfHata(409, QStringLiteral("Fatura zaten ödendi olarak işaretli."));
            std::optional<qint64> gunOnce;
            if (const QString t = jsonMetni(i.alan("islem_tarihi")); !t.isEmpty()) {
                const QDate tarih = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
                if (!tarih.isValid())
                    return zarfHata(422, QStringLiteral("Lütfen alanları kontrol edin."),
                                    {{"hatalar", {{"islem_tarihi", "Geçerli bir tarih girin."}}}});
                // Dates are stored as days before today: a date three days ago gives 3, a future
                // one a negative number. Without a date the invoice's own day is used.
                gunOnce = tarih.daysTo(bugun());
            }
            faturayiKapat(veri, *f, gunOnce);
            const qint64 cariId = tam(f->value("cari_id", Json()));
            return zarfBasari({{"bakiye_ozet", bakiye(veri, cariId).ozetJson()}},
                              QStringLiteral("Fatura ödendi olarak işaretlendi."));
        }
        const qint64 cariId = tam(i.alan("cari_id"));
        if (!veri.kayit(QStringLiteral("cariler"), Json(cariId)))
            return zarfHata(404, QStringLiteral("Cari bulunamadı."));
        const QString tur = jsonMetni(i.alan("islem_turu"));
        if (tur != u"tahsilat" && tur != u"odeme" && tur != u"borc_fisi" && tur != u"alacak_fisi")
            return zarfHata(422, QStringLiteral("Lütfen alanları kontrol edin."),
                            {{"hatalar", {{"islem_turu", "Geçersiz işlem türü."}}}});
        // An empty amount reads as 0 without an error, so the comparison with zero is what refuses
        // it.
        double tutar = 0;
        if (!turkceSayiOku(jsonMetni(i.alan("tutar")), &tutar) || tutar <= 0)
            return zarfHata(422, QStringLiteral("Lütfen alanları kontrol edin."),
                            {{"hatalar", {{"tutar", "Tutar sıfırdan büyük olmalı."}}}});
        const QDate tarih =
            QDate::fromString(jsonMetni(i.alan("islem_tarihi")), QStringLiteral("yyyy-MM-dd"));
        if (!tarih.isValid())
            return zarfHata(422, QStringLiteral("Lütfen alanları kontrol edin."),
                            {{"hatalar", {{"islem_tarihi", "Geçerli bir tarih girin."}}}});
        // 0 means that no account was chosen, and the lookup result then does not matter. A chosen
        // account must be known to the finance part or, when there is none, to the demo's own
        // list.
        const qint64 hesapId = tam(i.alan("hesap_id"));
        DemoFinans *finans = sunucuYeri->finans();
        const bool hesapVar =
            finans ? finans->hesapVar(hesapId)
                   : veri.kayit(QStringLiteral("cari/finans_hesaplari"), Json(hesapId)) != nullptr;
        if (hesapId > 0 && !hesapVar)
            return zarfHata(422, QStringLiteral("Lütfen alanları kontrol edin."),
                            {{"hatalar", {{"hesap_id", "Hesap bulunamadı."}}}});
        // Must be read before the movement is added; afterwards the balance would already include
        // this collection and the warning below would compare with the wrong figure.
        const double once = bakiye(veri, cariId).bakiye();
        Json &hareketler = dizi(veri, "cari/hareketler");
        const qint64 id = yeniId(hareketler);
        Json h{{"id", id},
               {"cari_id", cariId},
               {"tur", std8(tur)},
               {"gun_once", tarih.daysTo(bugun())},
               {"tutar", kurus(tutar)},
               {"odeme_yontemi", std8(jsonMetni(i.alan("odeme_yontemi")))},
               {"aciklama", std8(jsonMetni(i.alan("aciklama")))},
               {"belge_no", std8(jsonMetni(i.alan("belge_no")))}};
        if (hesapId > 0)
            h["finans_hesap_id"] = hesapId;
        hareketler.push_back(h);
        // A collection or payment through an account moves its money there too.
        if (finans && hesapId > 0 && (tur == u"tahsilat" || tur == u"odeme")) {
            const Json *cari = veri.kayit(QStringLiteral("cariler"), Json(cariId));
            const QString ad = cari ? QString::fromStdString(cari->value("unvan", std::string())) : QString();
            // Written to the stored row, because push_back copied h and a change to h would be
            // lost. The delete route uses this id to take the finance entry back.
            hareketler.back()["finans_hareket_id"] = finans->hareketYaz(
                {.hesapId = hesapId,
                 .giris = tur == u"tahsilat",
                 .tutar = tutar,
                 .tarih = tarih,
                 .tur = tur,
                 .aciklama =
                     (tur == u"tahsilat" ? QStringLiteral("Tahsilat: ") : QStringLiteral("Ödeme: ")) + ad,
                 .kaynakRota = QStringLiteral("/musteriler/detay?id=%1").arg(cariId),
                 .kaynakAdi = ad});
        }
        // The summary already includes the new movement. The warning compares with the earlier
        // balance: with 100 owed, collecting 150 warns and collecting 100 does not. A balance
        // below zero counts as nothing owed, and the 0.004 margin, under half a kuruş, absorbs
        // rounding noise. The movement is saved either way.
        Json sonuc{{"id", id}, {"bakiye_ozet", bakiye(veri, cariId).ozetJson()}};
        // A collection above what the account owes leaves it in credit: worth a second look.
        if (tur == u"tahsilat" && tutar > std::max(0.0, once) + 0.004)
            sonuc["uyari"] = "Tahsilat carinin açık bakiyesini aşıyor; cari alacaklı duruma geçti.";
        return zarfBasari(sonuc, QStringLiteral("Hareket kaydedildi."));
    });
    yol("/cari-hareket/:id/sil", "customers.edit", [bakiye, sunucuYeri](DemoVeri &veri, const DemoIstek &i) {
        const qint64 id = i.parametre(QStringLiteral("id")).toLongLong();
        Json &hareketler = dizi(veri, "cari/hareketler");
        const auto it = std::find_if(hareketler.begin(), hareketler.end(),
                                     [&](const Json &m) { return tam(m.value("id", Json())) == id; });
        if (it == hareketler.end())
            return zarfHata(404, QStringLiteral("Hareket bulunamadı."));
        // Copied out now, since the answer needs the account after the movement is erased.
        const qint64 cariId = tam(it->value("cari_id", Json()));
        // The invoice it settled, by its link or by the invoice's own record, is open again.
        const qint64 faturaId = tam(it->value("fatura_id", Json()));
        for (Json &f : dizi(veri, "faturalar")) {
            if ((faturaId > 0 && tam(f.value("id", Json())) == faturaId) ||
                tam(f.value("odeme_id", Json())) == id) {
                // Clearing the flag and both payment keys makes the invoice open again for acik,
                // and it can then be closed by a new movement. Erasing a key that is absent does
                // nothing.
                f["odendi"] = false;
                f.erase("odeme_id");
                f.erase("odeme_gun_once");
            }
        }
        // The money it moved into or out of an account goes back with it.
        if (const qint64 finansId = tam(it->value("finans_hareket_id", Json())); finansId > 0)
            if (DemoFinans *finans = sunucuYeri->finans())
                finans->hareketKaldir(finansId);
        // Comes last because the links above are read through it; the balance is worked out after
        // the erase so that it no longer includes the movement.
        hareketler.erase(it);
        return zarfBasari({{"bakiye_ozet", bakiye(veri, cariId).ozetJson()}},
                          QStringLiteral("Hareket silindi."));
    });

    yol("/cari-odeme/acik-ode", "customers.edit", [](DemoVeri &veri, const DemoIstek &i) {
        const QList<qint64> secilen = idler(i.alan("cari_ids"));
        if (secilen.isEmpty())
            return zarfHata(422, QStringLiteral("Cari seçin."));
        const bool zorla = i.alan("zorla") == Json(true);
        qint64 kapanan = 0, atlanan = 0;
        for (qint64 id : secilen) {
            // An account with unlinked payments or collections is skipped, and "zorla" overrides
            // this only when a single account is chosen. With accounts 5 and 8 selected and a free
            // collection on 5, only the invoices of 8 are closed and "atlanan" is 1, even with
            // "zorla".
            if (tasar(veri, id) && !(zorla && secilen.size() == 1)) {
                ++atlanan;
                continue;
            }
            for (Json &f : dizi(veri, "faturalar"))
                if (tam(f.value("cari_id", Json())) == id && acik(f)) {
                    // Appends to the movements and only edits the invoice row, so the loop over
                    // the invoices stays valid.
                    faturayiKapat(veri, f);
                    ++kapanan;
                }
        }
        QString m = QStringLiteral("%1 fatura kapatıldı.").arg(kapanan);
        if (atlanan > 0)
            m += QStringLiteral(" %1 cari atlandı.").arg(atlanan);
        return zarfBasari({{"kapanan", kapanan}, {"atlanan", atlanan}}, m);
    });
    yol("/cari-odeme/oto-odendi", "customers.edit", [](DemoVeri &veri, const DemoIstek &i) {
        const QList<qint64> secilen = idler(i.alan("cari_ids"));
        const Json mod = i.alan("mod");
        // The type is tested first, since get<int> on text or null would throw. Nothing is written
        // unless the mode is 0, 1 or 2 and at least one account is given.
        if (secilen.isEmpty() || !mod.is_number_integer() || mod.get<int>() < 0 || mod.get<int>() > 2)
            return zarfHata(422, QStringLiteral("Geçersiz ayar."));
        qint64 kapanan = 0;
        for (qint64 id : secilen) {
            Json *c = veri.kayit(QStringLiteral("cariler"), Json(id));
            if (!c)
                continue;
            (*c)["oto_odendi_mod"] = mod;
            // The mode by itself only changes the setting. Existing invoices are closed just for
            // mode 1 together with "gecmis" true.
            if (mod.get<int>() == 1 && i.alan("gecmis") == Json(true))
                for (Json &f : dizi(veri, "faturalar"))
                    if (tam(f.value("cari_id", Json())) == id && acik(f)) {
                        faturayiKapat(veri, f);
                        ++kapanan;
                    }
        }
        QString m = QStringLiteral("%1 cari güncellendi.").arg(secilen.size());
        if (kapanan > 0)
            m += QStringLiteral(" %1 açık fatura kapatıldı.").arg(kapanan);
        return zarfBasari(Json::object(), m);
    });
    yol("/cari-odeme/firma", "customers.edit", [](DemoVeri &veri, const DemoIstek &i) {
        Json &ayar = veri.belge(QStringLiteral("cari/oto_odendi_firma"));
        // The old switches must be read before ayar is overwritten, as the loop below needs to
        // know which ones this request turns on. A missing document counts as both off.
        const bool eskiGelen = ayar.is_object() && ayar.value("gelen", false);
        const bool eskiGiden = ayar.is_object() && ayar.value("giden", false);
        const bool gelen = i.alan("gelen") == Json(true), giden = i.alan("giden") == Json(true);
        ayar = Json{{"gelen", gelen}, {"giden", giden}};
        qint64 kapanan = 0;
        if (i.alan("gecmis") == Json(true))
            for (Json &f : dizi(veri, "faturalar")) {
                const bool alis = jsonMetni(f.value("tur", Json())) == u"alis";
                // Only a direction that goes from off to on closes past invoices. If "gelen" was
                // already on and the body sends both as true, purchases are left alone and open
                // sales invoices are closed. Any type other than "alis" counts as a sale.
                const bool yeniAcilan = alis ? (gelen && !eskiGelen) : (giden && !eskiGiden);
                // Invoices without an account are passed over, since their movement would belong
                // to nobody.
                if (yeniAcilan && acik(f) && tam(f.value("cari_id", Json())) > 0) {
                    faturayiKapat(veri, f);
                    ++kapanan;
                }
            }
        return zarfBasari(Json::object(),
                          kapanan > 0
                              ? QStringLiteral("Ayar kaydedildi; %1 açık fatura kapatıldı.").arg(kapanan)
                              : QStringLiteral("Ayar kaydedildi."));
    });
}

} // namespace tarvix::demo::cari
