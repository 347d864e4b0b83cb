// The product desi of shipping management: the summary over the warehouse's cards, the list to
// fill in, the upload's preview and its write into the cards (through DemoStok), and the web
// store's product desi with its equalising from the cards. Which cards the store sells is a
// fixed rule (every card whose id is not a multiple of three), so the counts are the same on
// every day; half of the cards get measures by a fixed rule, and the store starts with some desi
// empty, some equal and some different.
#include "demo_sunucu/demo_cok_parca.h"
#include "demo_sunucu/demo_stok.h"
#include "demo_sunucu/demo_sunucu.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <memory>

namespace tarvix::demo::kargo_yonetim {

namespace {

const QString kYetkiYok = QStringLiteral("Bu işlem için yetkiniz yok.");
// The template writes a card's cells in this order, so it has to stay the same as the measure
// columns of the header row there (En, Boy, Yükseklik, Ağırlık, Desi); a key moved here alone
// would put values under the wrong heading.
const char *const kOlcular[] = {"en_cm", "boy_cm", "yukseklik_cm", "agirlik_kg", "desi"};

// Ids 4 and 5 are sold, 6 is not. The set-up, the summary, the template and both equalising routes
// ask this one function, so their counts agree with each other.
bool sitede(qint64 id) {
    return id % 3 != 0;
}

// Takes a JSON number, or a text with either decimal sign: "12,5" gives 12.5. Null, other types
// and text that does not parse give 0, so a caller cannot tell a missing measure from a zero one.
double sayi(const Json &v) {
    if (v.is_number())
        return v.get<double>();
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>()).trimmed().replace(u',', u'.').toDouble();
    return 0;
}

// A card counts as filled by its desi or its weight. Width, length and height alone do not make it
// filled, even though erpDesi could work out a volume from them.
bool dolu(const Json &o) {
    return sayi(o.value("desi", Json())) > 0 || sayi(o.value("agirlik_kg", Json())) > 0;
}

// The billable desi: the larger of the volumetric one and the weight; or the volumetric alone.
double erpDesi(const Json &o, bool ucretli) {
    // A stored desi above zero wins; the dimensions are used only when there is none. A card of 30
    // x 20 x 10 without a desi gives 6000 / 3000 = 2, and one missing dimension makes the whole
    // volume 0.
    double d = sayi(o.value("desi", Json()));
    if (d <= 0) {
        const double hacim = sayi(o.value("en_cm", Json())) * sayi(o.value("boy_cm", Json())) *
                             sayi(o.value("yukseklik_cm", Json())) / 3000.0;
        d = hacim;
    }
    // With a desi of 2 and a weight of 3.5 the billable answer is 3.5, while the volumetric one
    // stays 2.
    if (ucretli)
        d = std::max(d, sayi(o.value("agirlik_kg", Json())));
    // Two decimals are kept, so 2.346 becomes 2.35. The equalising compares such values with a
    // tolerance of half a hundredth.
    return std::round(d * 100) / 100;
}

struct DesiDurumu {
    QHash<qint64, double> siteDesi; // the store's cargo desi of its products; absent: empty
    // Set once and not reset here. Running the set-up a second time would put the starting desi
    // back over what the equalising has written.
    bool kuruldu = false;
};

QList<QStringList> tabloOku(const QByteArray &bayt) {
    QString m = QString::fromUtf8(bayt);
    // A byte order mark left at the front would become part of the first header cell, and a first
    // column "Stok Kodu" would then not be found by its name.
    if (m.startsWith(QChar(0xFEFF)))
        m.remove(0, 1);
    // Any of the three line endings is accepted. Empty lines are dropped before rows are numbered,
    // so the row numbers in the preview's messages count the kept lines.
    const QStringList satirlar =
        m.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")), Qt::SkipEmptyParts);
    // The first line decides for the whole table: one semicolon in it makes the semicolon the
    // separator, otherwise the comma is. A list with decimal commas therefore needs semicolons,
    // which is what csv writes.
    const QChar ayirici = !satirlar.isEmpty() && satirlar.first().contains(u';') ? u';' : u',';
    QList<QStringList> l;
    for (const QString &s : satirlar) {
        QStringList h = s.split(ayirici);
        for (QString &x : h)
            x = x.trimmed().remove(u'"');
        l << h;
    }
    return l;
}

QString csv(QList<QStringList> satirlar) {
    QStringList l;
    for (const QStringList &s : satirlar)
        l << s.join(u';');
    return l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// Null becomes an empty cell, which the upload reads as "leave unchanged". A whole number is
// written without decimals and others with a comma: 12.0 gives "12" and 12.5 gives "12,5".
QString metin(const Json &v) {
    if (v.is_null())
        return {};
    const double d = sayi(v);
    return d == std::floor(d) ? QString::number(qint64(d)) : QString::number(d).replace(u'.', u',');
}

} // namespace

// The state made here is one per call and is shared by the route handlers that capture it, so the
// preview sees what the equalising wrote. The handlers also keep a plain pointer to the server and
// must not run after it is gone.
void desiKaydet(DemoSunucu &sunucu) {
    auto d = std::make_shared<DesiDurumu>();
    DemoSunucu *sp = &sunucu;
    // The first time any of these is asked for: half of the warehouse's cards get measures of a
    // fixed rule (the demo's cards come without), and the store's desi is set up from them.
    const auto kur = [d, sp]() {
        // Without a stock the flag stays unset, so a later request tries the set-up again.
        if (d->kuruldu || !sp->stok())
            return;
        d->kuruldu = true;
        for (const Json &k : sp->stok()->kartlar()) {
            const qint64 id = k.value("id", qint64(0));
            const auto o = sp->stok()->olculer(id);
            // Odd ids, cards without a measures record and cards that already have measures are
            // passed over, so values that are already there are not overwritten.
            if (id % 2 != 0 || !o || dolu(*o))
                continue;
            // Id 44 gives 24 x 14 x 19 = 6384 and a weight of 8.5. Dividing by 30, rounding and
            // dividing by 100 is the divisor 3000 with two decimals kept: 212.8 becomes 213, so
            // the desi is 2.13.
            const double en = 10 + id % 30, boy = 10 + id % 20, yukseklik = 5 + id % 15;
            sp->stok()->olculeriYaz(id, Json{{"en_cm", en},
                                             {"boy_cm", boy},
                                             {"yukseklik_cm", yukseklik},
                                             {"agirlik_kg", 0.5 + double(id % 9)},
                                             {"desi", std::round(en * boy * yukseklik / 30.0) / 100},
                                             {"desi_manuel", false}});
        }
        // This pass reads the measures the loop above has just written, so it has to come after
        // it.
        for (const Json &k : sp->stok()->kartlar()) {
            const qint64 id = k.value("id", qint64(0));
            if (!sitede(id))
                continue;
            const auto o = sp->stok()->olculer(id);
            // Ids such as 10 and 26 have measures on the card but none on the store; these are the
            // products the equalising can fill in.
            if (!o || !dolu(*o) || id % 8 == 2)
                continue; // left empty on the store
            const double erp = erpDesi(*o, true);
            // Ids divisible by five start one too high and show up as different. Id 20, measured
            // by the rule above, has a desi of 1 and a weight of 2.5, so its card says 2.5 and the
            // store starts at 3.5.
            d->siteDesi.insert(id, id % 5 == 0 ? erp + 1 : erp);
        }
    };
    // An empty result means "go on"; a filled one is the refusal, which the route returns at once.
    // The routes call this before the set-up, so a refused request changes nothing.
    const auto okuma = [](const DemoIstek &istek) -> std::optional<DemoYanit> {
        if (!demoYetkili(istek, "cargo.view"))
            return zarfHata(403, kYetkiYok);
        return std::nullopt;
    };
    // The upload's preview asks for this right too, although it stores nothing from the file.
    const auto yazma = [](const DemoIstek &istek) -> std::optional<DemoYanit> {
        if (!demoYetkili(istek, "cargo.edit"))
            return zarfHata(403, kYetkiYok);
        return std::nullopt;
    };

    sunucu.yol("GET", "/kargo-yonetim/urun-desi-ozet", [sp, okuma, kur](const DemoIstek &istek) {
        if (auto red = okuma(istek))
            return *red;
        kur();
        int toplam = 0, dolular = 0, sitedeki = 0, sitedeDolu = 0;
        if (DemoStok *s = sp->stok())
            for (const Json &k : s->kartlar()) {
                const qint64 id = k.value("id", qint64(0));
                const auto o = s->olculer(id);
                const bool var = o && dolu(*o);
                ++toplam;
                dolular += var;
                if (sitede(id)) {
                    ++sitedeki;
                    sitedeDolu += var;
                }
            }
        // "sitede_dolu" counts store products whose warehouse card has measures. It does not look
        // at the store's own desi, so equalising leaves these numbers as they are. Without a stock
        // every count is 0.
        return zarfBasari(Json{{"toplam", toplam},
                               {"dolu", dolular},
                               {"sitede", sitedeki},
                               {"sitede_dolu", sitedeDolu},
                               {"sitede_eksik", sitedeki - sitedeDolu}});
    });

    sunucu.yol("GET", "/kargo-yonetim/urun-desi-sablon", [sp, okuma, kur](const DemoIstek &istek) {
        if (auto red = okuma(istek))
            return *red;
        kur();
        const QString kapsam = istek.sorguDegeri(QStringLiteral("kapsam"));
        QList<QStringList> satirlar{{QStringLiteral("Stok Kodu"), QStringLiteral("Ürün"),
                                     QStringLiteral("En"), QStringLiteral("Boy"), QStringLiteral("Yükseklik"),
                                     QStringLiteral("Ağırlık"), QStringLiteral("Desi")}};
        if (DemoStok *s = sp->stok())
            for (const Json &k : s->kartlar()) {
                const qint64 id = k.value("id", qint64(0));
                const Json o = s->olculer(id).value_or(Json::object());
                // "tum" lists every card and "site" every card the store sells. Any other value,
                // an absent one included, lists just the store's cards that still have no
                // measures, which is the list to fill in.
                if (kapsam != u"tum" && !sitede(id))
                    continue;
                if (kapsam != u"tum" && kapsam != u"site" && dolu(o))
                    continue;
                QStringList satir{QString::fromStdString(k.value("kod", std::string())),
                                  QString::fromStdString(k.value("ad", std::string()))};
                for (const char *a : kOlcular)
                    satir << metin(o.value(a, Json()));
                satirlar << satir;
            }
        // The byte order mark lets spreadsheet programs recognise the text as UTF-8, so the
        // Turkish letters of the headers survive; tabloOku copes with it when the list comes back.
        return DemoYanit::ham(QByteArray("\xEF\xBB\xBF") + csv(satirlar).toUtf8(), "text/csv; charset=utf-8");
    });

    sunucu.yol("POST", "/kargo-yonetim/urun-desi-onizle", [sp, yazma, kur](const DemoIstek &istek) {
        if (auto red = yazma(istek))
            return *red;
        kur();
        const auto parcalar = cokParca(istek);
        // Points into parcalar, which must live as long as it is used. Only a part named "dosya"
        // that has a file name counts, and the last such part wins.
        const DemoParca *dosya = nullptr;
        if (parcalar)
            for (const DemoParca &p : *parcalar)
                if (p.ad == u"dosya" && p.dosyaAdi)
                    dosya = &p;
        if (!dosya)
            return zarfHata(422, QStringLiteral("Dosya gönderilmedi."));
        // An .xlsx file is a ZIP archive and so begins with "PK". Looking at the content as well
        // catches a workbook that was renamed to .csv, which would otherwise be read as text.
        if (dosya->dosyaAdi->toLower().endsWith(u".xlsx") || dosya->veri.startsWith("PK"))
            return zarfHata(
                422,
                QStringLiteral("Bu sunucu Excel dosyası okuyamıyor; listeyi CSV olarak kaydedip yükleyin."));
        if (dosya->veri.size() > 10 * 1024 * 1024)
            return zarfHata(413, QStringLiteral("Dosya 10 MB'tan büyük olamaz."));
        const QList<QStringList> tablo = tabloOku(dosya->veri);
        if (tablo.isEmpty())
            return zarfHata(422, QStringLiteral("Dosya boş."));
        // Columns by their headers; "Stok Kodu" or "Barkod" names the card.
        QHash<QString, int> sutun;
        // Header names are compared in lower case and the columns may stand in any order. When a
        // name occurs twice, the later column replaces the earlier one.
        for (int i = 0; i < tablo.first().size(); ++i)
            sutun.insert(tablo.first().at(i).toLower(), i);
        // "Stok Kodu" is preferred when both columns exist; -1 means neither was found.
        const int kodSutunu =
            sutun.value(QStringLiteral("stok kodu"), sutun.value(QStringLiteral("barkod"), -1));
        if (kodSutunu < 0)
            return zarfHata(422, QStringLiteral("\"Stok Kodu\" ya da \"Barkod\" sütunu bulunamadı."));
        const std::pair<const char *, const char *> basliklar[] = {{"en", "en_cm"},
                                                                   {"boy", "boy_cm"},
                                                                   {"yükseklik", "yukseklik_cm"},
                                                                   {"ağırlık", "agirlik_kg"},
                                                                   {"desi", "desi"}};
        // Codes and barcodes share one index in lower case, so either kind of value finds the
        // card, whichever of the two headers it stands under. A later card with the same key
        // replaces the earlier one.
        QHash<QString, Json> kartlar;
        if (DemoStok *s = sp->stok())
            for (const Json &k : s->kartlar()) {
                kartlar.insert(QString::fromStdString(k.value("kod", std::string())).toLower(), k);
                if (const std::string b = k.value("barkod", std::string()); !b.empty())
                    kartlar.insert(QString::fromStdString(b).toLower(), k);
            }
        int guncellenecek = 0, ayni = 0, eslesmeyen = 0, hatali = 0, tekrar = 0;
        Json satirlar = Json::array(), hatalar = Json::array(), ornek = Json::array();
        QHash<qint64, int> gorulen;
        // Row 0 is the header. Adding 1 to the index gives the number shown to the user, so the
        // first data row is reported as row 2.
        for (qsizetype r = 1; r < tablo.size(); ++r) {
            const QStringList &satir = tablo.at(r);
            const QString kod = satir.value(kodSutunu).toLower();
            if (!kartlar.contains(kod)) {
                ++eslesmeyen;
                continue;
            }
            const Json kart = kartlar.value(kod);
            const qint64 id = kart.value("id", qint64(0));
            Json yeni = Json::object();
            bool bozuk = false;
            for (const auto &[baslik, anahtar] : basliklar) {
                const int c = sutun.value(QString::fromUtf8(baslik), -1);
                const QString hucre = c < 0 ? QString() : satir.value(c);
                // A missing column, a short row and a blank cell are treated alike: the measure is
                // left out of yeni and keeps its stored value. An upload cannot clear a measure by
                // leaving it blank; it has to send 0.
                if (hucre.isEmpty())
                    continue;
                bool ok = false;
                const double v = QString(hucre).replace(u',', u'.').toDouble(&ok);
                // One unreadable or negative cell rejects the whole row, its good cells included.
                // The loop stops there, so each bad row adds one message and "hata_sayisi" can be
                // taken from hatali.
                if (!ok || v < 0) {
                    bozuk = true;
                    hatalar.push_back((QStringLiteral("%1. satır: %2 okunamadı (\"%3\")")
                                           .arg(r + 1)
                                           .arg(QString::fromUtf8(baslik), hucre))
                                          .toStdString());
                    break;
                }
                yeni[anahtar] = v;
            }
            if (bozuk) {
                ++hatali;
                continue;
            }
            // A desi that came from the list is marked as entered by hand, while the set-up writes
            // false for the ones it calculates.
            if (yeni.contains("desi"))
                yeni["desi_manuel"] = true;
            // The stock is used without a null check because a row gets this far only if its card
            // is in the index, and the index is filled only when there is a stock.
            const Json eski = sp->stok()->olculer(id).value_or(Json::object());
            Json fark = Json::object();
            // Numbers closer than 1e-9 count as equal, so floating-point noise is not reported as
            // a change. Each entry of fark is a pair of old and new value, the old one null when
            // the card had none.
            for (const auto &[k, v] : yeni.items())
                if (eski.value(k, Json()) != v && !(eski.value(k, Json()).is_number() && v.is_number() &&
                                                    std::abs(sayi(eski.value(k, Json())) - sayi(v)) < 1e-9))
                    fark[k] = Json::array({eski.value(k, Json()), v});
            // A card named twice is counted here and still handled as usual. Both rows are
            // compared with the stored measures, not with each other, and stay in file order for
            // the write.
            if (gorulen.contains(id))
                ++tekrar;
            gorulen[id] = r;
            if (fark.empty()) {
                ++ayni;
                continue;
            }
            ++guncellenecek;
            satirlar.push_back(Json{{"kart_id", id}, {"olculer", yeni}});
            // Just the sample shown to the user stops at 25; satirlar keeps every row to be
            // written, because the client sends it back to the apply route.
            if (ornek.size() < 25)
                ornek.push_back(Json{{"satir", r + 1},
                                     {"kod", kart.value("kod", "")},
                                     {"ad", kart.value("ad", "")},
                                     {"fark", fark}});
        }
        // The header is not counted in "satir", and every data row ends in exactly one of
        // guncellenecek, ayni, eslesmeyen and hatali, so these four add up to it. "tekrar"
        // overlaps them and must not be added.
        return zarfBasari(Json{{"sayac",
                                {{"satir", tablo.size() - 1},
                                 {"guncellenecek", guncellenecek},
                                 {"ayni", ayni},
                                 {"eslesmeyen", eslesmeyen},
                                 {"belirsiz", 0},
                                 {"hatali", hatali},
                                 {"tekrar", tekrar}}},
                               {"hatalar", hatalar},
                               {"hata_sayisi", hatali},
                               {"ornek", ornek},
                               {"satirlar", satirlar}});
    });

    // Works on the rows the preview returned under "satirlar", without seeing the file or
    // comparing again.
    sunucu.yol("POST", "/kargo-yonetim/urun-desi-uygula", [sp, yazma](const DemoIstek &istek) {
        if (auto red = yazma(istek))
            return *red;
        const Json l = istek.alan("satirlar");
        if (!l.is_array())
            return zarfHata(422, QStringLiteral("Yazılacak satır yok."));
        int yazilan = 0;
        // Rows are written one by one with no undo. An entry that is not an object, or one
        // olculeriYaz answers with false, is left out of the count and the others still go
        // through.
        if (DemoStok *s = sp->stok())
            for (const Json &r : l)
                if (r.is_object() &&
                    s->olculeriYaz(r.value("kart_id", qint64(0)), r.value("olculer", Json::object())))
                    ++yazilan;
        return zarfBasari(Json{{"yazilan", yazilan}});
    });

    // Sorts each store product into one of four groups without changing any desi. It runs the
    // set-up itself, so the route that calls it does not need to.
    const auto onizleme = [d, sp, kur](bool ucretli) {
        kur();
        int site = 0, eslesen = 0, doldur = 0, farkli = 0, ayni = 0, erpYok = 0;
        Json od = Json::array(), of = Json::array(), oy = Json::array();
        if (DemoStok *s = sp->stok())
            for (const Json &k : s->kartlar()) {
                const qint64 id = k.value("id", qint64(0));
                if (!sitede(id))
                    continue;
                ++site;
                ++eslesen;
                const Json o = s->olculer(id).value_or(Json::object());
                const bool siteVar = d->siteDesi.contains(id);
                const Json siteDegeri = siteVar ? Json(d->siteDesi.value(id)) : Json();
                const Json oge{{"id", id},
                               {"ad", k.value("ad", "")},
                               {"site", siteDegeri},
                               {"erp", dolu(o) ? Json(erpDesi(o, ucretli)) : Json()}};
                // The order of the tests matters: a card without measures has nothing to give,
                // whatever the store holds, so it is taken out first. After that come an empty
                // store desi, a differing one and an equal one, and the four counts add up to
                // site.
                if (!dolu(o)) {
                    ++erpYok;
                    if (oy.size() < 15)
                        oy.push_back(oge);
                } else if (!siteVar) {
                    ++doldur;
                    if (od.size() < 15)
                        od.push_back(oge);
                } else if (std::abs(d->siteDesi.value(id) - erpDesi(o, ucretli)) > 0.005) {
                    ++farkli;
                    if (of.size() < 15)
                        of.push_back(oge);
                } else {
                    ++ayni;
                }
            }
        return Json{{"sayac",
                     {{"site", site},
                      {"eslesen", eslesen},
                      {"doldur", doldur},
                      {"farkli", farkli},
                      {"ayni", ayni},
                      {"erp_yok", erpYok},
                      {"eslesmeyen", 0}}},
                    {"ornek", {{"doldur", od}, {"farkli", of}, {"erp_yok", oy}}}};
    };

    sunucu.yol("GET", "/kargo-yonetim/desi-esitle-onizle", [okuma, onizleme](const DemoIstek &istek) {
        if (auto red = okuma(istek))
            return *red;
        // Only "hacimsel" selects the volumetric desi; a missing or unknown source means the
        // billable one. The equalising below reads the same word from the body, so the preview
        // matches it when both get the same source.
        return zarfBasari(onizleme(istek.sorguDegeri(QStringLiteral("kaynak")) != u"hacimsel"));
    });

    sunucu.yol("POST", "/kargo-yonetim/desi-esitle", [d, sp, yazma, kur](const DemoIstek &istek) {
        if (auto red = yazma(istek))
            return *red;
        kur();
        const bool ucretli =
            QString::fromStdString(istek.alan("kaynak").is_string() ? istek.alan("kaynak").get<std::string>()
                                                                    : "") != u"hacimsel";
        // Has to be the text "1"; the number 1 or true does not switch it on. Without it only
        // empty store values are filled and differing ones are kept.
        const bool farkli = istek.alan("farkli") == Json("1");
        int guncellenen = 0;
        if (DemoStok *s = sp->stok())
            for (const Json &k : s->kartlar()) {
                const qint64 id = k.value("id", qint64(0));
                const auto o = s->olculer(id);
                // Cards without measures are skipped, so a desi already on the store is not
                // replaced by zero.
                if (!sitede(id) || !o || !dolu(*o))
                    continue;
                const double erp = erpDesi(*o, ucretli);
                // A store value of 3.5 against a card's 2.5 changes only when farkli is set.
                // Values are written as calculated, so repeating the same request straight away
                // finds nothing to do and answers 0.
                if (!d->siteDesi.contains(id) || (farkli && std::abs(d->siteDesi.value(id) - erp) > 0.005)) {
                    d->siteDesi.insert(id, erp);
                    ++guncellenen;
                }
            }
        return zarfBasari(Json{{"guncellenen", guncellenen}});
    });
}

} // namespace tarvix::demo::kargo_yonetim
