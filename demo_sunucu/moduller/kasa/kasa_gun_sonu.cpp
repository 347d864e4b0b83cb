// The day end of the demo till: GET "/kasa/day-end" counts the receipts of "kasa/fisler" (the demo
// history, then every sale and return made) of one till since its last Z close, or of one past
// day; POST "/kasa/day-end/kapat" closes that open period once per transaction id, answering the
// closing, the Z receipt ("z") and the books' posting ("finans"), and refusing with "KAPANIS_BOS"
// when nothing was sold or returned since the last close. The closes are kept in the document
// "kasa/kapanislar" ({"islem_id", "kasa_id", "z_no", "tarih", "fis_konumu" (how many receipts
// "kasa/fisler" held when it closed), the amounts}); GET "/_demo/kasa/kapanislar" lists them.
// Users who may close the day or read reports see the whole till; those who may only sell see
// their own sales and returns ("kapsam": "kendi").
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/kasa/kasa_ortak.h"
#include "demo_sunucu/moduller/kasa/kasa_yetkisi.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QMap>

#include <cmath>

namespace tarvix::demo::kasa_gunsonu {

using namespace tarvix::demo::kasa;

namespace {

// A stored time ("yyyy-MM-dd HH:mm:ss") as a receipt prints it; any other text as it is.
QString okunurZaman(const std::string &metin) {
    const QString m = QString::fromStdString(metin);
    // The stored format, with a space between date and time, is tried first and ISO with its "T"
    // second. Text that fits neither, empty text included, comes back unchanged, so a receipt
    // without a readable time still prints. Seconds are dropped.
    QDateTime t = QDateTime::fromString(m, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!t.isValid())
        t = QDateTime::fromString(m, Qt::ISODate);
    return t.isValid() ? t.toString(QStringLiteral("dd.MM.yyyy HH:mm")) : m;
}

// Shown when kapat refuses a period that has no sale and no return.
const QString kBos = QStringLiteral("Son kapanıştan bu yana satış/iade yok; kapatılacak dönem yok.");

// Hands out the stored list itself, not a copy, so a push_back on the result is a change to the
// document. Anything that is not an array is replaced by an empty one first, because callers loop
// over it and append to it.
Json &kapanislar(DemoSunucu &s) {
    Json &liste = s.veri().belge(QStringLiteral("kasa/kapanislar"));
    if (!liste.is_array())
        liste = Json::array();
    return liste;
}

const Json &baslangic(DemoSunucu &s) {
    return s.veri().belge(QStringLiteral("kasa/baslangic"));
}

qint64 varsayilanKasa(DemoSunucu &s) {
    const Json &b = baslangic(s);
    // Json's value() throws on anything but an object, hence the check before it. A missing or
    // non-integer setting ends as till 1.
    const Json id = b.is_object() ? b.value("varsayilan_kasa_id", Json(1)) : Json(1);
    return id.is_number_integer() ? id.get<qint64>() : 1;
}

// The till's record, or null when the company has no such till.
Json kasaBul(DemoSunucu &s, qint64 id) {
    const Json &b = baslangic(s);
    if (b.is_object() && b.contains("kasalar") && b["kasalar"].is_array())
        for (const Json &k : b["kasalar"])
            if (k.value("id", Json(0)) == Json(id))
                return k;
    // Becomes a JSON null, since the return type is Json; callers test it with is_null(). A till
    // that is found is returned as a copy.
    return nullptr;
}

// The till id of a request: its own when above 0, else the company's default.
qint64 kasaIdOku(DemoSunucu &s, const Json &deger) {
    // The id may arrive as a number (the JSON body of the closing) or as text (the query of the
    // listing). toLongLong gives 0 for unreadable text, so "abc", "-3" and a missing value all end
    // at the default till. A positive id that does not exist is kept, and the caller's kasaBul
    // then refuses it.
    qint64 id = 0;
    if (deger.is_number_integer())
        id = deger.get<qint64>();
    else if (deger.is_string())
        id = QString::fromStdString(deger.get<std::string>()).toLongLong();
    return id > 0 ? id : varsayilanKasa(s);
}

// A receipt without a till belongs to the default one.
bool kasaninFisi(DemoSunucu &s, const Json &fis, qint64 kasaId) {
    // A till id that is missing, not an integer, or 0 or less counts as no till. Such receipts
    // follow the setting: changing the default till moves them to the new one.
    const Json k = fis.value("kasa_id", Json());
    const qint64 id = k.is_number_integer() ? k.get<qint64>() : 0;
    return id > 0 ? id == kasaId : kasaId == varsayilanKasa(s);
}

// The last match wins because kapat appends, so list order is closing order. Null means the till
// was never closed. The pointer refers into the stored array, and a push_back there can move its
// elements, so use it before adding a close.
const Json *sonKapanis(DemoSunucu &s, qint64 kasaId) {
    const Json *son = nullptr;
    for (const Json &k : kapanislar(s))
        if (k.value("kasa_id", Json(0)) == Json(kasaId))
            son = &k;
    return son;
}

// Maps the spellings of a payment type to the one key its money is summed under. ozetJson reads
// these same keys, so a new key here must be added there too or its amounts drop out of the
// summary. Unknown types go to "diger" and are still counted.
const char *odemeAlani(const QString &tip) {
    const QString t = tip.trimmed().toLower();
    if (t == u"nakit" || t == u"cash")
        return "nakit";
    if (t == u"kart" || t == u"card" || t == u"kredi_karti" || t == u"credit_card")
        return "kart";
    if (t == u"yemek_karti" || t == u"meal_card")
        return "yemek_karti";
    if (t == u"havale" || t == u"eft" || t == u"transfer")
        return "havale";
    if (t == u"cari" || t == u"veresiye")
        return "veresiye";
    return "diger";
}

// Raw sums for one set of receipts; rounding is left to ozetJson. Sales and returns are kept
// apart: toplam, brut and odemeler hold sales only, and nakitIade is the part of iadeToplam that
// was paid back in cash.
struct Rakamlar {
    qint64 satis = 0;
    qint64 iade = 0;
    double toplam = 0;
    double brut = 0;
    double iadeToplam = 0;
    double nakitIade = 0;
    QMap<QString, double> odemeler;
    QMap<QString, Json> kullanicilar; // by name: {"kullanici_adi", "satis", "iade"}
    QString ilk;                      // the first receipt's time
};

// The figures of the receipts that pass the filter.
Rakamlar say(const Json &fisler, const std::function<bool(const Json &, qsizetype)> &secili) {
    Rakamlar r;
    for (qsizetype i = 0; i < qsizetype(fisler.size()); ++i) {
        const Json &f = fisler[size_t(i)];
        if (!f.is_object() || !secili(f, i))
            continue;
        const bool iade = f.value("tip", "") == "iade";
        // The sign is dropped so that a return counts as a positive amount whichever way it was
        // stored; the subtraction happens later, in ozetJson.
        const double tutar = std::abs(sayi(f.value("total", Json(0))));
        if (r.ilk.isEmpty())
            r.ilk = metin(f.value("created_at", Json()));
        const QString ad = metin(f.value("kullanici_adi", Json()));
        // QMap's operator[] inserts a null Json for a new name, which is filled in just below. The
        // key is the name, not the user id, so two users with the same name share one row.
        Json &k = r.kullanicilar[ad];
        if (k.is_null())
            k = Json{{"kullanici_adi", ad.toStdString()}, {"satis", 0.0}, {"iade", 0.0}};
        if (iade) {
            ++r.iade;
            r.iadeToplam += tutar;
            k["iade"] = k["iade"].get<double>() + tutar;
            // Only cash returns lower the cash expected in the drawer; a return to a card counts
            // in iadeToplam alone.
            if (QString::fromLatin1(odemeAlani(metin(f.value("payment_method", Json())))) == u"nakit")
                r.nakitIade += tutar;
            continue;
        }
        ++r.satis;
        r.toplam += tutar;
        r.brut += sayi(f.value("subtotal", f.value("total", Json(0))));
        k["satis"] = k["satis"].get<double>() + tutar;
        // A split payment is spread over its parts: 100 paid as 60 cash and 40 card adds 60 to
        // "nakit" and 40 to "kart". Without a payments list the whole total goes to the receipt's
        // single payment_method.
        const Json odemeler = f.value("payments", Json::array());
        if (odemeler.is_array() && !odemeler.empty()) {
            for (const Json &o : odemeler)
                r.odemeler[QString::fromLatin1(odemeAlani(metin(o.value("type", Json()))))] +=
                    sayi(o.value("amount", Json(0)));
        } else {
            r.odemeler[QString::fromLatin1(odemeAlani(metin(f.value("payment_method", Json()))))] += tutar;
        }
    }
    return r;
}

// The open period of a till, for everyone or for one user.
Rakamlar acikDonem(DemoSunucu &s, qint64 kasaId, std::optional<qint64> kullanici) {
    const Json *son = sonKapanis(s, kasaId);
    // The stored count doubles as the index of the first open receipt: a close made with 12
    // receipts held leaves 0 to 11 closed and starts at 12. This holds only while receipts are
    // appended and none is removed or reordered. The list is shared by the tills, so the till is
    // checked as well.
    const qsizetype konum = son ? son->value("fis_konumu", Json(0)).get<qsizetype>() : 0;
    // Before the first close here, the demo history's earlier days count as closed: the open
    // period is today's.
    const std::string bugun = demoBugun().toString(QStringLiteral("yyyy-MM-dd")).toStdString();
    return say(fisler(s), [&](const Json &f, qsizetype i) {
        if (i < konum || !kasaninFisi(s, f, kasaId))
            return false;
        // rfind with position 0 matches only at the start of the text, so this asks whether the
        // time begins with today's date.
        if (!son && metin(f.value("created_at", Json())).toStdString().rfind(bugun, 0) != 0)
            return false;
        return !kullanici || f.value("kullanici", Json(0)) == Json(*kullanici);
    });
}

// Turns the sums into the answer's amounts. With 200 carried over, 100 of cash sales, 50 of card
// sales and 30 returned in cash, "total" is 150 - 30 = 120 and "expected_cash" is 200 + 100 - 30 =
// 270. A payment key with no sales reads as 0. The user rows come out in name order, as QMap
// iterates.
Json ozetJson(const Rakamlar &r, double devreden) {
    const auto odeme = [&r](const char *ad) {
        return yuvarla(r.odemeler.value(QString::fromLatin1(ad)));
    };
    Json kullanicilar = Json::array();
    for (const Json &k : r.kullanicilar) {
        Json satir = k;
        satir["satis"] = yuvarla(k["satis"].get<double>());
        satir["iade"] = yuvarla(k["iade"].get<double>());
        satir["net"] = yuvarla(k["satis"].get<double>() - k["iade"].get<double>());
        kullanicilar.push_back(std::move(satir));
    }
    return Json{{"sale_count", r.satis},
                {"refund_count", r.iade},
                {"total", yuvarla(r.toplam - r.iadeToplam)},
                {"gross", yuvarla(r.brut)},
                {"cash", odeme("nakit")},
                {"card", odeme("kart")},
                {"yemek_karti", odeme("yemek_karti")},
                {"havale", odeme("havale")},
                {"veresiye", odeme("veresiye")},
                {"diger", odeme("diger")},
                {"refund", yuvarla(r.iadeToplam)},
                {"expected_cash", yuvarla(devreden + odeme("nakit") - r.nakitIade)},
                {"devreden_nakit", yuvarla(devreden)},
                {"kafe_nakit", 0},
                {"hareket_var", r.satis + r.iade > 0},
                {"kullanicilar", std::move(kullanicilar)}};
}

// Any one of three rights opens the summary, and the right held decides how much is shown, so the
// check sits here and not in a wrapper at registration.
DemoYanit gunSonu(DemoSunucu &s, const DemoIstek &istek) {
    const bool kapatir = kasaHakkiVar(istek, KasaHakki::gunSonu);
    const bool rapor = kasaHakkiVar(istek, KasaHakki::rapor);
    if (!kapatir && !rapor && !kasaHakkiVar(istek, KasaHakki::satis))
        return *kasaYetkiReddi(istek, KasaHakki::gunSonu);
    const qint64 kasaId = kasaIdOku(s, Json(istek.sorguDegeri(QStringLiteral("kasa_id")).toStdString()));
    const Json kasa = kasaBul(s, kasaId);
    if (kasa.is_null())
        return zarfHata(404, QStringLiteral("Kasa bulunamadı."), Json{{"code", "KASA_YOK"}});
    const QString tarih = istek.sorguDegeri(QStringLiteral("tarih")).trimmed();
    QDate gun;
    if (!tarih.isEmpty()) {
        gun = QDate::fromString(tarih, QStringLiteral("yyyy-MM-dd"));
        if (!gun.isValid())
            return zarfHata(422, QStringLiteral("Geçersiz tarih."), Json{{"code", "TARIH_GECERSIZ"}});
    }
    // The sell right alone narrows the figures to the user's own receipts; either of the other
    // rights gives the whole till.
    const bool kendi = !kapatir && !rapor;
    const std::optional<qint64> kullanici = kendi ? istek.kullaniciId : std::nullopt;
    const Json *son = sonKapanis(s, kasaId);
    Json veri;
    // Today's date is answered as the open period, the same as no date, and so may reach back
    // before midnight or start after a close made today. Any other day is counted by calendar
    // date, whatever closes fell in it.
    if (gun.isValid() && gun != demoBugun()) {
        const std::string onek = gun.toString(QStringLiteral("yyyy-MM-dd")).toStdString();
        const Rakamlar r = say(fisler(s), [&](const Json &f, qsizetype) {
            if (!kasaninFisi(s, f, kasaId) ||
                metin(f.value("created_at", Json())).toStdString().rfind(onek, 0) != 0)
                return false;
            return !kullanici || f.value("kullanici", Json(0)) == Json(*kullanici);
        });
        // A calendar day carries no opening cash, so its expected cash is that day's cash sales
        // less its cash returns.
        veri = ozetJson(r, 0);
        veri["donem"] = Json{{"tip", "gun"}, {"baslangic", onek + " 00:00:00"}};
        veri["kapatabilir"] = false;
    } else {
        const Rakamlar r = acikDonem(s, kasaId, kullanici);
        // The cash left in the drawer belongs to the till, not to one user, so someone seeing only
        // their own sales gets 0 here.
        const double devreden = son && !kendi ? sayi(son->value("kasada_birakilan", Json(0))) : 0;
        veri = ozetJson(r, devreden);
        // The open period starts at the last close, or at its first counted receipt when there was
        // none; with neither, the text is empty.
        const std::string baslangicMetni = son ? son->value("tarih", "") : r.ilk.toStdString();
        veri["donem"] = Json{{"tip", "acik"}, {"baslangic", baslangicMetni}};
        veri["kapatabilir"] = kapatir && r.satis + r.iade > 0;
    }
    veri["ilk_z"] = son == nullptr;
    veri["kapsam"] = kendi ? "kendi" : "kasa";
    veri["kasa"] = Json{{"id", kasaId}, {"ad", kasa.value("ad", "")}};
    if (son)
        veri["son_kapanis"] = Json{{"z_no", son->value("z_no", "")}, {"tarih", son->value("tarih", "")}};
    // Only the reports right shows the figures per user; the right to close the day gives the
    // till's totals without them.
    if (!rapor)
        veri["kullanicilar"] = Json::array();
    return zarfBasari(std::move(veri));
}

// An amount as the receipt prints it: "1.250,50".
QString para(double x) {
    return QLocale(QLocale::Turkish, QLocale::Turkey).toString(yuvarla(x), 'f', 2);
}

// Closes the open period. Every check comes before sayacArtir and the push_back, so a refused
// request takes no Z number and leaves no close behind. It does not test the user's right itself:
// kaydet wraps it for that.
DemoYanit kapat(DemoSunucu &s, const DemoIstek &istek) {
    const qint64 kasaId = kasaIdOku(s, istek.alan("kasa_id"));
    const Json kasa = kasaBul(s, kasaId);
    if (kasa.is_null())
        return zarfHata(422, QStringLiteral("Kasa bulunamadı."), Json{{"code", "KASA_YOK"}});
    const Json sayilanJson = istek.alan("sayilan_nakit");
    const double sayilan = sayi(sayilanJson);
    // The count must be a JSON number; a missing field or a number sent as text is refused, so a
    // forgotten count is not taken as an empty drawer.
    if (!sayilanJson.is_number() || !std::isfinite(sayilan) || sayilan < 0)
        return zarfHata(422, QStringLiteral("Sayılan nakit tutarını girin."),
                        Json{{"code", "SAYIM_GECERSIZ"}});
    const double birakilan = sayi(istek.alan("kasada_birakilan"));
    // The 0.004 absorbs floating-point noise below half a kuruş: with 100 counted, leaving 100.003
    // passes and 100.01 is refused.
    if (!std::isfinite(birakilan) || birakilan < 0 || birakilan > sayilan + 0.004)
        return zarfHata(422, QStringLiteral("Kasada bırakılan tutar geçersiz."),
                        Json{{"code", "BIRAKILAN_GECERSIZ"}});
    const Json *son = sonKapanis(s, kasaId);
    const double acilis = sayi(istek.alan("acilis_nakdi"));
    // From the second close on, the opening cash is what the last close left in the drawer;
    // accepting an entered amount as well would count it twice.
    if (!std::isfinite(acilis) || acilis < 0 || (acilis > 0 && son))
        return zarfHata(422, QStringLiteral("Açılış nakdi yalnız kasanın ilk kapanışında girilir."),
                        Json{{"code", "ACILIS_GECERSIZ"}});
    const Rakamlar r = acikDonem(s, kasaId, std::nullopt);
    if (r.satis + r.iade == 0)
        return zarfHata(422, kBos, Json{{"code", "KAPANIS_BOS"}});

    const double devreden = son ? sayi(son->value("kasada_birakilan", Json(0))) : 0;
    const Json ozet = ozetJson(r, devreden);
    // On a first close with 200 opening cash, 100 cash sales and 30 cash returns, 270 is expected.
    // Counting 265 gives fark -5, and leaving 200 gives alinan 65. That 200 is then the next
    // period's devreden.
    const double beklenen = yuvarla(sayi(ozet["expected_cash"]) + acilis);
    const double fark = yuvarla(sayilan - beklenen);
    const double alinan = yuvarla(sayilan - birakilan);
    // Padded to four digits: 7 gives "Z-0007", while 12345 keeps all its digits.
    const std::string zNo =
        QStringLiteral("Z-%1").arg(sayacArtir(s, "z"), 4, 10, QLatin1Char('0')).toStdString();
    const std::string tarih = simdiMetni().toStdString();
    const Json kapatan = istek.kullanici.value("name", "");
    const Json kapanis{{"z_no", zNo},
                       {"beklenen_nakit", beklenen},
                       {"sayilan_nakit", yuvarla(sayilan)},
                       {"fark", fark},
                       {"devreden_nakit", yuvarla(devreden)},
                       {"kafe_nakit", 0},
                       {"kasada_birakilan", yuvarla(birakilan)},
                       {"kasadan_alinan", alinan},
                       {"kapatan", kapatan},
                       {"tarih", tarih}};
    const auto satir = [](const char *etiket, const QString &deger) {
        return Json{{"etiket", etiket}, {"deger", deger.toStdString()}};
    };
    Json ozetSatirlari = Json::array(
        {satir("Dönem başı", okunurZaman(son ? son->value("tarih", "") : r.ilk.toStdString())),
         satir("Satış adedi", QString::number(r.satis)), satir("Net satış", para(sayi(ozet["total"]))),
         satir("Nakit", para(sayi(ozet["cash"]))), satir("Kart", para(sayi(ozet["card"]))),
         satir("İade", para(r.iadeToplam)), satir("Beklenen nakit", para(beklenen)),
         satir("Sayılan nakit", para(sayilan)), satir("Fark", para(fark)),
         satir("Kasada bırakılan", para(birakilan)), satir("Kasadan alınan", para(alinan))});
    // No heading of its own: the till prints "Z RAPORU" as the heading of every Z report.
    const Json z{{"tur", "z"},
                 {"fis_no", zNo},
                 {"tarih", tarih},
                 {"kasiyer", kapatan},
                 {"kasa", kasa.value("ad", "")},
                 {"ozet", std::move(ozetSatirlari)},
                 {"alt_satirlar", Json::array({"Mali değeri yoktur."})}};
    Json finans{{"durum", "islendi"}};
    // A difference under half a kuruş prints as zero, so it raises no warning.
    if (std::abs(fark) >= 0.005)
        finans["uyari"] = QStringLiteral("Sayım farkı (%1 ₺) Kasa & Banka'ya fark kaydı olarak işlendi; "
                                         "muhasebede kontrol edin.")
                              .arg(para(fark))
                              .toStdString();
    // This append moves the period's boundary: fis_konumu makes the next period start after the
    // receipts held now, and kasada_birakilan becomes its opening cash. It comes after the last
    // use of son, which the append may leave dangling.
    kapanislar(s).push_back({{"islem_id", istek.alan("islem_id")},
                             {"kasa_id", kasaId},
                             {"z_no", zNo},
                             {"tarih", tarih},
                             {"fis_konumu", fisler(s).size()},
                             {"sayilan_nakit", yuvarla(sayilan)},
                             {"kasada_birakilan", yuvarla(birakilan)},
                             {"beklenen_nakit", beklenen},
                             {"kullanici", istek.kullaniciId.value_or(0)}});
    return zarfBasari(Json{{"kapanis", kapanis}, {"z", z}, {"finans", std::move(finans)}},
                      QStringLiteral("Gün sonu kapatıldı."));
}

} // namespace

// Handlers keep a pointer to the server, so it must stay alive and in place for as long as they
// can be called.
void kaydet(DemoSunucu &sunucu) {
    DemoSunucu *s = &sunucu;
    sunucu.yol("GET", "/kasa/day-end", [s](const DemoIstek &istek) { return gunSonu(*s, istek); });
    // The right is the outer wrapper and the transaction id the inner one, so kapat is reached
    // only through both. A repeat of an id would otherwise find the period already empty and be
    // refused with KAPANIS_BOS.
    sunucu.yol(
        "POST", "/kasa/day-end/kapat",
        kasaYetkili(KasaHakki::gunSonu,
                    idempotent(sunucu, QStringLiteral("kapanis"), QStringLiteral("Gün sonu kapatıldı."),
                               [s](const DemoIstek &istek) { return kapat(*s, istek); })));
    // The closes made so far, for the fault tests.
    sunucu.kokYol("GET", "/_demo/kasa/kapanislar", [s](const DemoIstek &) {
        const Json liste = kapanislar(*s);
        return zarfBasari(Json{{"kapanislar", liste}, {"adet", liste.size()}});
    });
}

} // namespace tarvix::demo::kasa_gunsonu
